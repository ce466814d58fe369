/*
 * Moves the ball step by step according to the state it is in. Held states just mark it as in a
 * hand, loose ones let gravity act, and the inbound, pass, block and shot states carry it to a
 * point. Jump ball, inbound, pass and shot begin with isInSomeOneHand set and wait until that flag
 * is cleared, so the release is the real start of their motion. The result then goes to the
 * receiver, the court or the ball, while jump balls and blocks hand over to Rebound.
 */
#include "game/ball/BallStates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/player/Player.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <cmath>

namespace fb {

namespace {
// Without an AudioController the sound is skipped and the state carries on.
void play(AudioType t) {
    if (AudioController::instance) {
        AudioController::instance->play(t);
    }
}

float dt() {
    return engine::Time::fixedDeltaTime();
}

// One fixed step of the ball toward target at speed, landing on it when closer.
void moveToward(Ball& ball, const glm::vec3& target, float speed) {
    const glm::vec3 p = ball.gameObject().position();
    const glm::vec3 d = target - p;
    const float len = glm::length(d);
    const float step = speed * dt();
    // With a step of 0.2 and 0.15 left to go the ball is put exactly on the target, so it cannot
    // overshoot and swing back. The 1e-6 test keeps a near-zero length out of the division.
    ball.gameObject().setPosition(len <= step || len < 1e-6f ? target : p + d / len * step);
}

// The flight of a pass toward its receiver; true on arrival.
bool flyToReceiver(Ball& ball, Player* receiver) {
    // A missing receiver gives false, so callers may use the receiver without a check of their own
    // once this returns true.
    if (!receiver) {
        return false;
    }
    // The flight is made by setting positions, so leftover velocity would add a motion of its own.
    ball.setVelocityZero();
    const glm::vec3 target = MathHelper::setY(receiver->getPosition(), 0.8f);
    moveToward(ball, target, static_cast<float>(Global::speed_ball_pass));
    // The limit is a squared distance: 4 means the catch begins within 2 units of the receiver,
    // before the ball has reached the target point.
    return MathHelper::getSqrDistance_vec2(ball.gameObject().position(), receiver->getPosition()) <= 4;
}

// Decides how the receiver will catch: below level 6 it is a normal catch, from level 6 up it is
// one in half of the cases.
void setCatchStyle(Player* receiver) {
    if (!receiver) {
        return;
    }
    bool normal = true;
    // A missing court or user team, or a team row past the end of the saved levels, counts as
    // level 1.
    const int userLevel =
        Court::instance && Court::instance->teamUser &&
                Court::instance->teamUser->indexInTeamData < static_cast<int>(GameData::TeamLevel.size())
            ? GameData::TeamLevel[Court::instance->teamUser->indexInTeamData]
            : 1;
    if ((!receiver->isUser() && UIChooseTeam::comLevel >= 6) || (receiver->isUser() && userLevel >= 6)) {
        normal = MathHelper::isInPercent(50);
    }
    receiver->catch_is_normal_catch = normal;
}

// Builds a state in which the ball does no moving of its own: entering marks it as held, and the
// fixed step is left empty.
#define FB_HELD_STATE(Name)                                                                                  \
    void Name::enter(Ball& ball) {                                                                           \
        ball.isInSomeOneHand = true;                                                                         \
    }                                                                                                        \
    void Name::fixedUpdate(Ball&) {}

} // namespace

FB_HELD_STATE(BallState_ReboundInHand)
FB_HELD_STATE(BallState_Dribble_Stay)
FB_HELD_STATE(BallState_Steal)
FB_HELD_STATE(BallState_Steal_Grab)
FB_HELD_STATE(BallState_Catch)
#undef FB_HELD_STATE

void BallState_Dribble_Run::enter(Ball& ball) {
    // Written out because, unlike the other held states, it also drops leftover velocity and plays
    // a sound, once per entry and not once per step.
    ball.isInSomeOneHand = true;
    ball.setVelocityZero();
    play(AudioType::Sound_shoerubground);
}
void BallState_Dribble_Run::fixedUpdate(Ball&) {}

// ---- Dead and loose balls -----------------------------------------------------------------------

void BallState_Idle::enter(Ball& ball) {
    ball.getBallOutHand();
}

// Keeps an idle ball loose: if the held flag is found set during a step, the ball is released
// again.
void BallState_Idle::fixedUpdate(Ball& ball) {
    ball.useGravity();
    if (ball.isInSomeOneHand) {
        ball.getBallOutHand();
    }
}

void BallState_Rebound::enter(Ball& ball) {
    ball.isRebounded = false;
}

void BallState_Rebound::fixedUpdate(Ball& ball) {
    // Gravity and the out-of-court check are both suspended while the ball is held.
    if (ball.isInSomeOneHand) {
        return;
    }
    ball.useGravity();
    ball.IsBallOutSide();
}

// ---- Jump ball ----------------------------------------------------------------------------------

void BallState_JumpBall::enter(Ball& ball) {
    ball.isJumpBalled = false;
    // Setting the flag here makes fixedUpdate wait until the ball is let go.
    ball.isInSomeOneHand = true;
}

void BallState_JumpBall::fixedUpdate(Ball& ball) {
    if (ball.isInSomeOneHand) {
        return;
    }
    // The state changes right after this impulse, so the upward push is given once and Rebound's
    // gravity takes over.
    ball.addImpulse({0, 2.8f, 0});
    ball.changeState(BallState_Rebound::getInstance());
}

// ---- Inbound pass -------------------------------------------------------------------------------

void BallState_BaseLine::enter(Ball& ball) {
    ball.isInSomeOneHand = true;
    if (ball.pass_player_catch_ball) {
        // An inbound pass does not go through setCatchStyle, so a style left from an earlier pass
        // has to be overwritten here.
        ball.pass_player_catch_ball->catch_is_normal_catch = true;
    }
}

void BallState_BaseLine::fixedUpdate(Ball& ball) {
    if (ball.isInSomeOneHand) {
        return;
    }
    Player* receiver = ball.pass_player_catch_ball;
    if (flyToReceiver(ball, receiver)) {
        if (Court::instance) {
            // The court is sent into play before the receiver's catch is handled.
            Court::instance->do_playing();
        }
        receiver->OnCatchBall();
    }
}

void BallState_BaseLine::exit(Ball& ball) {
    // Cleared on exit and not on the catch, so the flag falls however the ball leaves this state.
    ball.isOutSide = false;
}

// ---- Passes -------------------------------------------------------------------------------------

void BallState_Pass::enter(Ball& ball) {
    ball.isInSomeOneHand = true;
    if (!ball.isRerferPass) {
        ball.setVelocityZero();
    }
    // Armed again for each pass; fixedUpdate uses it to count a completed pass once.
    ball.isCatchedPass = false;
    setCatchStyle(ball.pass_player_catch_ball);
    // Attempts are counted at the start, before it is known whether the pass arrives. With
    // completions counted on the catch, 3 caught out of 4 shows as 75% in the pause data.
    if (!ball.isRerferPass && ball.pass_player_catch_ball && Court::instance) {
        if (ball.pass_player_catch_ball->isUser()) {
            Court::instance->count_pauseData_PassTotal_User += 1;
        } else {
            Court::instance->count_pauseData_PassTotal_Com += 1;
        }
    }
    // The camera reads this as its smoothing time, so it turns faster during a pass; exit puts
    // back 0.8.
    CameraController::timeMoveCamera = 0.5f;
}

void BallState_Pass::fixedUpdate(Ball& ball) {
    if (ball.isInSomeOneHand) {
        return;
    }
    Player* receiver = ball.pass_player_catch_ball;
    if (!receiver) {
        return;
    }
    if (ball.isRerferPass) {
        // Overrides the style drawn in enter. Passes of this kind count neither as attempts nor as
        // completions.
        receiver->catch_is_normal_catch = true;
        if (flyToReceiver(ball, receiver)) {
            receiver->OnCatchBall();
        }
        return;
    }
    if (ball.isPassSuccess) {
        if (flyToReceiver(ball, receiver)) {
            receiver->OnCatchBall();
            // The flag stops a second count if another step runs in this state after the catch.
            if (!ball.isCatchedPass && Court::instance) {
                ball.isCatchedPass = true;
                auto& stats = receiver->isUser() ? Court::instance->count_PauseData_User
                                                 : Court::instance->count_PauseData_Com;
                stats[static_cast<int>(PauseDataType::PASSES)] += 1;
            }
        }
        return;
    }
    // A pass that will not succeed flies straight on along the stored wrong direction, with no end
    // point. The vector is not normalized here, so its length scales the speed.
    ball.setVelocityZero();
    const glm::vec3 dir{ball.pass_wrong_direction_x, ball.pass_wrong_direction_y,
                        ball.pass_wrong_direction_z};
    ball.gameObject().setPosition(ball.gameObject().position() +
                                  dir * static_cast<float>(Global::speed_ball_pass) * dt());
    // Recorded before the check below, so the name is in place if the ball turns out to have
    // crossed the line.
    ball.player_make_ball_outside = receiver;
    ball.IsBallOutSide();
}

void BallState_Pass::exit(Ball&) {
    CameraController::timeMoveCamera = 0.8f;
}

// ---- Block --------------------------------------------------------------------------------------

void BallState_Block::enter(Ball& ball) {
    // The blocked ball leaves the shooter's hand at once. On its way to the blocker's hand it
    // touches nothing: a shot taken from under the basket rises behind the board, and a ball
    // pushed into the board's back would never reach a hand in front of it.
    ball.getBallOutHand();
    ball.setVelocityZero();
    ball.setTouchesNothing(true);
    const glm::vec3 point{ball.block_block_point_x, ball.block_block_point_y, ball.block_block_point_z};
    // At least one frame, so the division below cannot be by zero. Over 3 units with 10 frames
    // left and a step of 0.02 seconds the speed is 3 / 10 / 0.02 = 15, or 0.3 units a step.
    const int frames = std::max(1, ball.block_leftframe);
    ball.block_move_speed =
        glm::distance(ball.gameObject().position(), point) / static_cast<float>(frames) / dt();
}

void BallState_Block::fixedUpdate(Ball& ball) {
    const glm::vec3 point{ball.block_block_point_x, ball.block_block_point_y, ball.block_block_point_z};
    // Squared again: 0.01 means within 0.1 units. The test comes before the move, so a ball that
    // lands on the point in one step is handled in the next.
    if (MathHelper::getSqrDistance(ball.gameObject().position(), point) < 0.01f) {
        if (Court::instance) {
            // With neither team on offense, the court's shot clock stands still while the ball is
            // loose.
            Court::instance->setNoOffenseTeam();
        }
        ball.setTouchesNothing(false);
        glm::vec3 back{ball.block_blocked_back_x, ball.block_blocked_back_y, ball.block_blocked_back_z};
        // Normalizing a zero vector would give invalid numbers, so a block without a direction
        // gets no push.
        back = glm::length(back) > 1e-6f ? glm::normalize(back) : glm::vec3(0);
        ball.addImpulse(back * static_cast<float>(engine::Random::range(1, 6)));
        // Lets the court count the next gain of this ball as a rebound.
        ball.isMissedShotLoose = true;
        ball.changeState(BallState_Rebound::getInstance());
        const bool comBlocker = ball.player_make_ball_outside && !ball.player_make_ball_outside->isUser();
        if (comBlocker) {
            play(AudioType::Sound_weak);
        } else {
            play(engine::Random::range(0, 2) == 0 ? AudioType::Sound_audience_women
                                                  : AudioType::Sound_audience_man);
        }
        play(AudioType::Sound_catch);
        return;
    }
    ball.setVelocityZero();
    moveToward(ball, point, ball.block_move_speed);
}

void BallState_Block::exit(Ball& ball) {
    // Repeated here because the block can also end before the ball reaches the point, and the ball
    // must collide again in that case too.
    ball.setTouchesNothing(false);
}

// ---- Shots --------------------------------------------------------------------------------------

void BallState_Shoot::enter(Ball& ball) {
    ball.player_make_ball_outside = ball.shoot_player;
    ball.isInSomeOneHand = true;
    // Leftovers from the last shot must go: a stale isMeetScoreCondition would score the next good
    // shot one step after its launch.
    ball.isReachUpSideOfBasketry = false;
    ball.isReachMiddleSideOfBasketry = false;
    ball.isMeetScoreCondition = false;
    timeInAir = 0;
}

// Runs in two phases split by isShooting. Before the launch it waits for the release, then either
// scores a dunk at once or decides the outcome and launches; afterwards it watches the flight for
// a score, a miss or a ball that hangs on the rim.
void BallState_Shoot::fixedUpdate(Ball& ball) {
    if (!ball.isShooting) {
        if (ball.isInSomeOneHand) {
            return;
        }
        if (ball.isDunk) {
            Court* court = Court::instance;
            ball.OnBallIn();
            ball.setVelocity({0, -3, 0});
            if (court) {
                auto& stats = ball.isUserShoot ? court->count_PauseData_User : court->count_PauseData_Com;
                stats[static_cast<int>(PauseDataType::SLAMDUNKS)] += 1;
            }
            play(AudioType::Sound_dunk);
            return;
        }
        // The outcome is settled at the release, and the aim follows from it: a good shot is sent
        // to the hoop, a miss to one of the points beside it.
        ball.isWillScore = DSS::IsWillScore(ball.shoot_player, ball.isLayUp, ball.isFreeThrow);
        if (ball.isWillScore) {
            posTarget =
                (ball.isShootLeft ? Global::posBallIn_Left_Basketry : Global::posBallIn_Right_Basketry) -
                glm::vec3(0, 0.1f, 0);
            // Three in ten good layups go in off the backboard instead.
            if (ball.isLayUp && MathHelper::isInPercent(30)) {
                posTarget = (ball.isShootLeft ? Global::posBallIn_Left_Backboard
                                              : Global::posBallIn_Right_Backboard) -
                            glm::vec3(0, 0.1f, 0);
            }
        } else {
            const auto& edges = ball.isShootLeft ? Global::posBallOut_Left : Global::posBallOut_Right;
            posTarget = edges[engine::Random::range(0, 4)];
        }
        ball.isShooting = true;
        ball.launchTo(posTarget, timeTotal);
        timeInAir = 0;
        if (Court::instance) {
            Court::instance->showFloatingLabel(std::to_string(ball.shootPercent) + "%");
        }
        play(AudioType::Sound_layup);
        return;
    }
    // Both flags are needed, so a ball decided as a miss does not score even if it meets the hoop
    // condition.
    if (ball.isMeetScoreCondition && ball.isWillScore) {
        ball.OnBallIn();
        return;
    }
    // The flight time must be over and the ball below 2.9; one still bouncing at 3.0 is left to
    // play on.
    if (timeInAir >= timeTotal && ball.gameObject().position().y < 2.9f) {
        if (!TutorialController::isFinished() &&
            TutorialController::preTutorialType == TutorialType::Game_Shoot &&
            TutorialController::isTraining()) {
            // In shooting practice a shot that would end as a miss is turned into a basket.
            ball.isWillScore = true;
            ball.isMeetScoreCondition = true;
            ball.isShooting = false;
            ball.OnBallIn();
            return;
        }
        ball.isShooting = false;
        if (!(ball.isMeetScoreCondition && ball.isWillScore)) {
            ball.OnBallOut();
        }
        return;
    }
    // A ball come to rest on the rim would keep the shot in the air for ever: two seconds after
    // its flight should have ended it is tipped into the hoop, where the decided outcome holds.
    if (timeInAir >= timeTotal + 2 && ball.gameObject().position().y >= 2.9f) {
        const glm::vec3 rim =
            ball.isShootLeft ? Global::posBallIn_Left_Basketry : Global::posBallIn_Right_Basketry;
        glm::vec3 in = rim - ball.gameObject().position();
        // The push is level, and gravity does the rest. A ball already right above the hoop has no
        // level direction left and is not pushed.
        in.y = 0;
        if (glm::length(in) > 1e-4f) {
            ball.setVelocity(glm::normalize(in) * 1.0f);
        }
    }
    timeInAir += dt();
    ball.useGravity();
}

void BallState_Shoot::exit(Ball& ball) {
    // Also covers a shot cut short. If the flag stayed set, the next shot would skip its release
    // phase and the camera would still see a shot in flight.
    ball.isShooting = false;
}

} // namespace fb
