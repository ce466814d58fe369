/*
 * Declares the states of the ball, which the ball switches between by their shared instances from
 * getInstance. On a change, enter prepares the ball, fixedUpdate then drives it, and exit undoes
 * what must not outlast the state. Since instances are shared, what belongs to a play is kept in
 * Ball, apart from the flight data of the shot.
 */
#pragma once
#include "game/utils/State.h"

#include <glm/glm.hpp>

namespace fb {

class Ball;

class AbstractBallState : public State<Ball> {};

// For states with nothing to undo on leaving; those that need an exit are written out below.
#define FB_BALL_STATE(Name)                                                                                  \
    class Name : public AbstractBallState, public SharedState<Name> {                                        \
    public:                                                                                                  \
        void enter(Ball& ball) override;                                                                     \
        void fixedUpdate(Ball& ball) override;                                                               \
    };

FB_BALL_STATE(BallState_Idle)
FB_BALL_STATE(BallState_JumpBall)
FB_BALL_STATE(BallState_Rebound)
FB_BALL_STATE(BallState_ReboundInHand)
FB_BALL_STATE(BallState_Dribble_Stay)
FB_BALL_STATE(BallState_Dribble_Run)
FB_BALL_STATE(BallState_Steal)
FB_BALL_STATE(BallState_Steal_Grab)
FB_BALL_STATE(BallState_Catch)
#undef FB_BALL_STATE

// The blocker's hand carries the ball to where it meets it.
class BallState_Block : public AbstractBallState, public SharedState<BallState_Block> {
public:
    void enter(Ball& ball) override;
    void fixedUpdate(Ball& ball) override;
    void exit(Ball& ball) override;
};

// The inbound pass: its end clears the out-of-bounds call.
class BallState_BaseLine : public AbstractBallState, public SharedState<BallState_BaseLine> {
public:
    void enter(Ball& ball) override;
    void fixedUpdate(Ball& ball) override;
    void exit(Ball& ball) override;
};

// Needs an exit because entering shortens the camera's smoothing time.
class BallState_Pass : public AbstractBallState, public SharedState<BallState_Pass> {
public:
    void enter(Ball& ball) override;
    void fixedUpdate(Ball& ball) override;
    void exit(Ball& ball) override;
};

// One ball, so the flight data can live in the shared state.
class BallState_Shoot : public AbstractBallState, public SharedState<BallState_Shoot> {
public:
    void enter(Ball& ball) override;
    void fixedUpdate(Ball& ball) override;
    void exit(Ball& ball) override;

    // Chosen at the release, after the outcome has been decided.
    glm::vec3 posTarget{0};
    float timeTotal = 1;
    // Seconds since the launch, compared with timeTotal to tell when the flight should be over.
    float timeInAir = 0;
};

} // namespace fb
