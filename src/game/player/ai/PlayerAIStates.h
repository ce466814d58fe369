/*
 * Declares the decisions an AI-steered player can be in, each as one shared object with a step for
 * entering and a step for every fixed update. The PlayerAI comes in as an argument, which lets
 * several players be in the same state at once. The macro covers the states that need nothing
 * more; the three written out below it add a method or a field.
 */
#pragma once
#include "game/player/PlayerAI.h"
#include "game/utils/State.h"

#include <glm/glm.hpp>

namespace fb {

// The AI states: shared objects, per-player data in the PlayerAI.
#define FB_PLAYER_AI_STATE(Name)                                                                             \
    class PlayerAIState_##Name : public State<PlayerAI>, public SharedState<PlayerAIState_##Name> {          \
    public:                                                                                                  \
        void enter(PlayerAI& ai) override;                                                                   \
        void fixedUpdate(PlayerAI& ai) override;                                                             \
    };
// A name added here must get both an enter and a fixedUpdate body, even an empty one, or the
// program will not link.
FB_PLAYER_AI_STATE(Idle)
FB_PLAYER_AI_STATE(JumpBall)
FB_PLAYER_AI_STATE(BaseLine)
FB_PLAYER_AI_STATE(AcceptBaseLineBall)
FB_PLAYER_AI_STATE(Tumble)
FB_PLAYER_AI_STATE(ChaseBall)
FB_PLAYER_AI_STATE(Offense_Dribble)
FB_PLAYER_AI_STATE(Offense_Shoot)
FB_PLAYER_AI_STATE(Offense_FreeThrow)
FB_PLAYER_AI_STATE(Offense_CrossOver)
FB_PLAYER_AI_STATE(Offense_FindPos)
FB_PLAYER_AI_STATE(Offense_GetLoose)
FB_PLAYER_AI_STATE(Offense_Pass)
FB_PLAYER_AI_STATE(Offense_CatchBall)
FB_PLAYER_AI_STATE(Defense_Defense)
FB_PLAYER_AI_STATE(Defense_FreeThrow)
FB_PLAYER_AI_STATE(Defense_HelpDefense)
FB_PLAYER_AI_STATE(Defense_Steal)
FB_PLAYER_AI_STATE(Defense_Block)
FB_PLAYER_AI_STATE(QuarterEnd)
#undef FB_PLAYER_AI_STATE

class PlayerAIState_Offense_GrabRebound : public State<PlayerAI>,
                                          public SharedState<PlayerAIState_Offense_GrabRebound> {
public:
    // Leaves time_Stop as it was, so a pause still running is waited out before he goes for the
    // ball.
    void enter(PlayerAI& ai) override;
    void fixedUpdate(PlayerAI& ai) override;
    // The rebound is his: possession, then a put-back or a new dribble.
    void onSuccess(PlayerAI& ai);
};

// Fields written on entry by whichever player enters.
class PlayerAIState_AfterBaseLine : public State<PlayerAI>, public SharedState<PlayerAIState_AfterBaseLine> {
public:
    void enter(PlayerAI& ai) override;
    void fixedUpdate(PlayerAI& ai) override;
    // Held by the shared object, so there is one value for all players in this state, not one
    // each.
    glm::vec3 targetPos{0};
    void newTarget(PlayerAI& ai);
};
class PlayerAIState_Defense_GrabRebound : public State<PlayerAI>,
                                          public SharedState<PlayerAIState_Defense_GrabRebound> {
public:
    void enter(PlayerAI& ai) override;
    void fixedUpdate(PlayerAI& ai) override;
    // Shared in the same way: the last player to write it sets it for all.
    glm::vec3 pos{0};
};

} // namespace fb
