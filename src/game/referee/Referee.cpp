/*
 * Runs the official through a match: the opening toss, following play from the sideline, the
 * whistle and the free-throw hand-over. On each fixed step the ball holder is first put on the
 * hand of the current pose, then the active state acts. States start clips, and events in those
 * clips come back through onClipEvent to release the ball or play a sound. In free throws the
 * state of the ball, not a counter of his own, tells him which part of the job is next.
 */
#include "game/referee/Referee.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/player/Player.h"
#include "game/referee/RefereeStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MathHelper.h"

#include <cmath>

namespace fb {

namespace {
Ball* ball() {
    return Ball::instance;
}

// Silent when there is no audio controller, so callers need no check.
void play(AudioType t) {
    if (AudioController::instance) {
        AudioController::instance->play(t);
    }
}

// The ball's position dropped to the floor, to walk to or look at; the centre of the court when
// there is no ball.
glm::vec3 ballFloor() {
    return ball() ? MathHelper::setY(ball()->gameObject().position(), 0) : glm::vec3(0);
}

bool hasClip(const Referee& r, const char* name) {
    return r.myAnimation && r.myAnimation->hasClip(name);
}
} // namespace

Referee::Referee() : stateMachine(this) {}
Referee::~Referee() = default;

void Referee::awake() {
    Instance<Referee>::awake();
    if (myAnimation) {
        // The handler keeps a pointer to this referee, so the clip player must not fire events
        // after he is gone.
        myAnimation->setEventHandler([this](const std::string& e) { onClipEvent(e); });
    }
}

void Referee::start() {}

void Referee::fixedUpdate(float /*dt*/) {
    // Comes before the state, which may put the ball in the hand or let it go on this very step
    // and needs the holder in its current place.
    syncBallHolder();
    stateMachine.fixedUpdate();
}

void Referee::syncBallHolder() {
    // The toss and the hand-over release the ball where the clip holds it, so the holder follows
    // the ball bone of the pose.
    if (!myAnimation || !myAnimation->skeleton() || !trans_ball) {
        return;
    }
    if (followed_ != trans_ball) {
        // Remembered before the bone is looked up, so the holder is registered once and a skeleton
        // without the bone is not searched again on each step.
        followed_ = trans_ball;
        if (const int i = myAnimation->boneIndex(boneBall); i >= 0) {
            myAnimation->addFollower(*trans_ball, i);
        }
    }
    myAnimation->placeFollowers();
}

bool Referee::isInState(const State<Referee>* state) const {
    return stateMachine.isInState(state);
}
void Referee::changeState(State<Referee>* state) {
    stateMachine.changeState(state);
}
void Referee::do_opening() {
    changeState(RefereeStateOpening::getInstance());
}
void Referee::do_jumpball() {
    changeState(RefereeStateJumpBall::getInstance());
}
void Referee::do_playing() {
    changeState(RefereeStatePlaying::getInstance());
}
void Referee::do_whistle() {
    changeState(RefereeStateWhistle::getInstance());
}
void Referee::do_freethrow() {
    changeState(RefereeStateFreeThrow::getInstance());
}

void Referee::getBallOutHand() {
    if (ball()) {
        ball()->getBallOutHand();
    }
    // The whistle sounds with or without a ball to release.
    play(AudioType::Sound_whistle);
}

void Referee::playDribbleSound() {
    play(AudioType::Sound_ball_dribble);
}

void Referee::onClipEvent(const std::string& event) {
    if (event == "getBallOutHand") {
        getBallOutHand();
    } else if (event == "playDribbleSound") {
        playDribbleSound();
    }
}

void Referee::freethrow() {
    // Looked up again here because this runs seconds after it was scheduled, and the ball or its
    // shooter may have gone by then.
    if (ball() && ball()->shoot_player) {
        ball()->shoot_player->do_freethrow();
    } else {
        LogUtils::Error("not find player");
    }
}

bool Referee::moveTo(const glm::vec3& target, float speed) {
    const glm::vec3 p = getPosition();
    // An exact comparison, which works because the last step below lands on the target itself. It
    // also keeps a zero length out of the division.
    if (p == target) {
        return true;
    }
    LookAt(target);
    const glm::vec3 d = target - p;
    const float len = glm::length(d);
    const float step = speed * engine::Time::fixedDeltaTime();
    // Cut short so he cannot overshoot. At 0.1 per step and 0.25 to go, the third call puts him on
    // the target but still gives false; the fourth gives true.
    setPositon(len <= step ? target : p + d / len * step);
    return false;
}

// ---- States -------------------------------------------------------------------------------------

void RefereeStateOpening::enter(Referee& r) {
    r.setPositon(Global::pos_JumpBall);
    if (r.myAnimation) {
        // The toss clip is set just after its start, so he stands ready with the ball; the
        // jump-ball state then plays the same clip.
        r.myAnimation->setNormalizedTime(AnimationName::referee_jumpball, 0.01f);
    }
    r.playAnimation(AnimationName::referee_jumpball, 0, -1);
    r.LookAt({-1, 0, 0});
    if (ball()) {
        ball()->getBallInHand(r.trans_ball);
        ball()->do_dribble_stay();
    }
}

void RefereeStateJumpBall::enter(Referee& r) {
    r.setPositon(Global::pos_JumpBall);
    r.LookAt({-1, 0, 0});
    r.playAnimation(AnimationName::referee_jumpball, 1, -1);
    // Without the toss clip nothing would release the ball: let it go at once.
    if (!hasClip(r, AnimationName::referee_jumpball)) {
        r.getBallOutHand();
    }
}

void RefereeStateJumpBall::fixedUpdate(Referee& r) {
    if (!r.IsPlayingAnimation()) {
        r.changeState(RefereeStatePlaying::getInstance());
    }
}

void RefereeStatePlaying::fixedUpdate(Referee& r) {
    const glm::vec3 p = r.getPosition();
    const float speed = Global::MaxMoveSpeed_Referee;
    // He first walks out to the sideline. The goal of 8.2 lies past the limit of 8.1, so on
    // arrival this test stops holding and he can follow play.
    if (p.x < 8.1f) {
        r.moveTo({8.2f, p.y, p.z}, speed);
        r.playAnimation(AnimationName::referee_run, 1, -1);
        return;
    }
    const float camZ = CameraController::instance ? CameraController::instance->getCameraPos().z : 0;
    // One unit beyond the camera, away from the middle: a camera at 6 gives 7, one at -6 gives -7.
    const float wanted = camZ >= 0 ? camZ + 1 : camZ - 1;
    // Within half a unit he stays put, so small camera movements do not set him running.
    if (std::fabs(p.z - wanted) > 0.5f) {
        if (!r.moveTo({p.x, 0, wanted}, speed)) {
            r.playAnimation(AnimationName::referee_run, 1, 0.3f);
            return;
        }
    }
    r.playAnimation(AnimationName::referee_idle, 1, 0.3f);
    r.LookAt(ballFloor());
}

void RefereeStateWhistle::enter(Referee& r) {
    r.LookAt(ballFloor());
    r.playAnimation(AnimationName::referee_whistle, 1, 0.3f);
    play(AudioType::Sound_whistle);
    // A blocking foul goes straight to the free throws, without waiting for the whistle clip.
    if (Court::instance && Court::instance->foulType == FoulType::BLOCK) {
        r.changeState(RefereeStateFreeThrow::getInstance());
    }
}

void RefereeStateWhistle::fixedUpdate(Referee& r) {
    const bool done = !r.IsPlayingAnimation() ||
                      (r.myAnimation && r.myAnimation->normalizedTime(AnimationName::referee_whistle) > 0.9f);
    if (!done || !Court::instance) {
        return;
    }
    // These fouls return him to following play. With a different type he stays here until someone
    // else changes his state.
    const FoulType f = Court::instance->foulType;
    if (f == FoulType::BACKCOURT || f == FoulType::CHARGING || f == FoulType::STEAL ||
        f == FoulType::OUTSIDE) {
        r.changeState(RefereeStatePlaying::getInstance());
    }
}

void RefereeStateFreeThrow::fixedUpdate(Referee& r) {
    Court* court = Court::instance;
    Ball* b = ball();
    if (!court || !b) {
        return;
    }
    // No throws left to take, so he goes back to play before looking at the ball.
    if (court->count_FreeThrow == 0) {
        r.changeState(RefereeStatePlaying::getInstance());
        return;
    }
    const float speed = Global::MaxMoveSpeed_Referee;
    if (b->isInState(BallState_Rebound::getInstance()) || b->isInState(BallState_Idle::getInstance())) {
        // Once he can take it, the ball goes into the hand and into its running dribble, which
        // leads to the carrying branch on the next step. Until then he runs to the point below it.
        if (b->isGetBall(r.getPosition())) {
            b->getBallInHand(r.trans_ball);
            r.playAnimation(AnimationName::player_dribble_run, 1, -1);
            b->do_dribble_run();
        } else {
            r.moveTo(ballFloor(), speed);
            r.playAnimation(AnimationName::referee_run, 1, -1);
        }
        return;
    }
    if (b->isInState(BallState_Dribble_Run::getInstance())) {
        // The half of the court the ball is in decides which of the two spots he carries it to.
        const glm::vec3 spot = b->gameObject().position().z > 0 ? Global::pos_FreeThrow_Left_Referee
                                                                : Global::pos_FreeThrow_Right_Referee;
        if (r.moveTo(spot, speed)) {
            r.LookAt({0, 0, 0});
            r.playAnimation(AnimationName::referee_pass, 1, -1);
            // The shooter is named as receiver before the pass starts.
            b->pass_player_catch_ball = b->shoot_player;
            b->getBallInHand(r.trans_ball);
            b->do_pass(true);
            // Without the pass clip nothing would release the ball: hand it over at once.
            if (!hasClip(r, AnimationName::referee_pass)) {
                r.getBallOutHand();
            }
        }
        return;
    }
    // The ball is now held in a standing dribble. A computer shooter gets a delay of 2 seconds or
    // more, and isInvoking keeps later steps from scheduling a second throw; the user shoots in
    // his own time.
    if (b->isInState(BallState_Dribble_Stay::getInstance()) && b->shoot_player &&
        !b->shoot_player->isUser() && !r.isInvoking("freethrow")) {
        b->shoot_player->do_dribble_stay();
        const float wait = static_cast<float>(engine::Random::range(2, 4));
        r.invoke("freethrow", wait, [&r] { r.freethrow(); });
    }
}

void RefereeStateFreeThrow::exit(Referee& /*r*/) {
    if (ball()) {
        // Cleared on leaving, whatever the reason, so the mark does not carry over into play.
        ball()->isOutSide = false;
    }
}

} // namespace fb
