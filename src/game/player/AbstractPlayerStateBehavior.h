#pragma once
#include "game/utils/State.h"

namespace fb {

class Player;

// Base of every action state: leaving a state stops the owner's clip unless the state says more.
class AbstractPlayerStateBehavior : public State<Player> {
public:
    void exit(Player& player) override;
};

#define FB_PLAYER_STATE(Name)                                                                                \
    class PlayerStateBehavior_##Name : public AbstractPlayerStateBehavior,                                   \
                                       public SharedState<PlayerStateBehavior_##Name> {                      \
    public:                                                                                                  \
        void enter(Player& player) override;                                                                 \
        void exit(Player& player) override;                                                                  \
        void fixedUpdate(Player& player) override;                                                           \
    };

// Moves.
FB_PLAYER_STATE(Idle)
FB_PLAYER_STATE(Walk)
FB_PLAYER_STATE(Run)
FB_PLAYER_STATE(Opening)
FB_PLAYER_STATE(Dribble_Stay)
FB_PLAYER_STATE(Dribble_Run)
FB_PLAYER_STATE(UpDownUp)
FB_PLAYER_STATE(Defense)
FB_PLAYER_STATE(Defense_Back)
FB_PLAYER_STATE(Tumble)
FB_PLAYER_STATE(Jump)
FB_PLAYER_STATE(CallBall)
// Shots.
FB_PLAYER_STATE(FreeThrow)
// Ball handling and contests.
FB_PLAYER_STATE(PassBall)
FB_PLAYER_STATE(CatchBall)
FB_PLAYER_STATE(BaseLineThrow)
FB_PLAYER_STATE(Steal)
FB_PLAYER_STATE(Rebound)
FB_PLAYER_STATE(JumpBall)
#undef FB_PLAYER_STATE

// Block: the outcome is drawn on entry; the hand meets the ball after blockLeftFrame steps.
class PlayerStateBehavior_Block : public AbstractPlayerStateBehavior,
                                  public SharedState<PlayerStateBehavior_Block> {
public:
    void enter(Player& player) override;
    void exit(Player& player) override;
    void fixedUpdate(Player& player) override;

    // Steps until the hand meets the ball from the block clip's normalised time.
    static int blockLeftFrame(float normalizedTime);
};

// The shot: jump shot, close shot, lay-up or dunk, chosen on entry.
class PlayerStateBehavior_Shoot : public AbstractPlayerStateBehavior,
                                  public SharedState<PlayerStateBehavior_Shoot> {
public:
    enum class Kind { JumpShot, LayUp, Dunk };

    void enter(Player& player) override;
    void exit(Player& player) override;
    void fixedUpdate(Player& player) override;

    // Which kind a shot from here takes, given the draw r in [0, 100].
    static Kind chooseKind(Player& player, bool canDunk, bool canLayUp, float r);
    void playAnimation_Shoot(Player& player);
    void checkIsMirror(Player& player, bool isDunk);
    // False when no lay-up kind may be played here.
    bool playAnimation_Layup(Player& player);
    bool playAnimation_Dunk(Player& player);
};

} // namespace fb
