#pragma once
#include "game/player/PlayerAI.h"
#include "game/utils/State.h"

#include <glm/glm.hpp>

namespace fb {

// The AI states. They share the base behaviour (nothing) until the AI work fills them in; each is
// its own shared object so that machines can tell them apart.
#define FB_PLAYER_AI_STATE(Name)                                                                        \
    class PlayerAIState_##Name : public State<PlayerAI>, public SharedState<PlayerAIState_##Name> {};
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
FB_PLAYER_AI_STATE(Offense_GrabRebound)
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


// Fields written on entry by whichever player enters.
class PlayerAIState_AfterBaseLine : public State<PlayerAI>, public SharedState<PlayerAIState_AfterBaseLine> {
public:
    glm::vec3 targetPos{0};
};
class PlayerAIState_Defense_GrabRebound : public State<PlayerAI>,
                                          public SharedState<PlayerAIState_Defense_GrabRebound> {
public:
    glm::vec3 pos{0};
};

#undef FB_PLAYER_AI_STATE

} // namespace fb
