/*
 * Moves the ball between hands and free flight, and turns what happens to it into points, fouls
 * and restarts. Commands store what the next state needs and then switch the state machine, which
 * runs in both update and fixedUpdate. A free ball is moved by its physics body if it has one,
 * otherwise by integrate. A shot runs from OnShoot, which records the shooter, to OnBallIn, which
 * scores from that record and may schedule reStartGame for the inbound play.
 */
#include "game/ball/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "game/audio/AudioController.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

#include <cmath>

namespace fb {

namespace {
// Mass used for impulses when no physics body carries the ball (the body's default).
constexpr float kMass = 0.6f;

// Does nothing when the scene has no audio controller, so the ball also works without sound.
void play(AudioType t) {
    if (AudioController::instance) {
        AudioController::instance->play(t);
    }
}
} // namespace

Ball::Ball() : stateMachine(this) {}
Ball::~Ball() = default;

void Ball::awake() {
    Instance<Ball>::awake();
}

void Ball::start() {
    if (body) {
        body->setTriggerEnterHandler([this](const std::string& other) { OnTriggerEnter(other); });
        body->setContactHandler([this](const std::string& other) { OnCollisionEnter(other); });
    }
    // Set before the early returns below, so every phone class and every ball gets its texture
    // path.
    texturePath = "Ball/" + std::to_string(GameData::indexOfUseingBall);
    for (engine::GameObject* o : {ojEffect_Ice, ojEffect_Fire, ojEffect_Light}) {
        if (o) {
            o->setActive(false);
        }
    }
    if (MyScreen::phoneType != PhoneType::HIGH) {
        return;
    }
    // Points at the field for the chosen ball, so an object created below is stored in that field.
    // Ball 7, for example, fills ojEffect_Fire; a ball without an effect returns and leaves
    // ojEffect untouched.
    engine::GameObject** slot = nullptr;
    switch (GameData::indexOfUseingBall) {
    case 6:
        slot = &ojEffect_Ice;
        effectName = "Effect/partical_ball_ice";
        break;
    case 7:
        slot = &ojEffect_Fire;
        effectName = "Effect/partical_ball_fire";
        break;
    case 8:
        slot = &ojEffect_Light;
        effectName = "Effect/partical_ball_light";
        break;
    default:
        return;
    }
    if (!*slot) {
        *slot = &gameObject().scene().createObject(effectName, &gameObject());
    }
    (*slot)->setLocalPosition(glm::vec3(0));
    (*slot)->setActive(true);
    ojEffect = *slot;
}

void Ball::update(float dt) {
    // The state runs first, so if it shifts a held ball within the hand, the check below puts the
    // ball back in the same frame.
    stateMachine.update(dt);
    if (isInSomeOneHand && gameObject().localPosition() != glm::vec3(0) && gameObject().parent() &&
        gameObject().parent() != courtObject) {
        gameObject().setLocalPosition(glm::vec3(0));
    }
}

void Ball::fixedUpdate(float dt) {
    // The state goes before the movement, so a velocity it sets is already used in this step.
    stateMachine.fixedUpdate();
    if (!body && !isInSomeOneHand) {
        integrate(dt);
    }
}

void Ball::integrate(float dt) {
    glm::vec3 p = gameObject().position() + velocity_ * dt;
    // Without a physics world the floor is the only thing the ball meets.
    if (p.y < 0) {
        p.y = 0;
        if (velocity_.y < 0) {
            // The bounce keeps 60 percent of the speed, and a rebound slower than 0.5 is dropped
            // so the ball comes to rest. Falling at 5 it leaves at 3; falling at 0.8 it would
            // leave at 0.48, so it stops. Sideways speed is kept.
            velocity_.y = -velocity_.y * 0.6f;
            if (velocity_.y < 0.5f) {
                velocity_.y = 0;
            }
        }
    }
    gameObject().setPosition(p);
}

void Ball::onDestroy() {
    // The handlers set in start capture this ball, so they are removed before it goes; otherwise
    // the body could call into a destroyed object.
    if (body) {
        body->setTriggerEnterHandler(nullptr);
        body->setContactHandler(nullptr);
    }
    Instance<Ball>::onDestroy();
}

// ---- Commands -----------------------------------------------------------------------------------

void Ball::changeState(State<Ball>* state) {
    stateMachine.changeState(state);
}
bool Ball::isInState(const State<Ball>* state) const {
    return stateMachine.isInState(state);
}
void Ball::do_idle() {
    isMissedShotLoose = false;
    changeState(BallState_Idle::getInstance());
}
// Leaves isMissedShotLoose as it was, whereas OnBallOut enters the same state but marks the ball
// as a loose miss.
void Ball::do_rebound() {
    changeState(BallState_Rebound::getInstance());
}
void Ball::OnBallOut() {
    isMissedShotLoose = true;
    changeState(BallState_Rebound::getInstance());
}
void Ball::do_jumpball() {
    isMissedShotLoose = false;
    changeState(BallState_JumpBall::getInstance());
}
void Ball::do_baseline() {
    isMissedShotLoose = false;
    changeState(BallState_BaseLine::getInstance());
}
void Ball::do_rebound_inhand() {
    changeState(BallState_ReboundInHand::getInstance());
}
void Ball::do_dribble_run() {
    changeState(BallState_Dribble_Run::getInstance());
}
void Ball::do_dribble_stay() {
    changeState(BallState_Dribble_Stay::getInstance());
}
void Ball::do_block() {
    changeState(BallState_Block::getInstance());
}
void Ball::do_steal() {
    isMissedShotLoose = false;
    changeState(BallState_Steal::getInstance());
}
void Ball::do_steal_grab() {
    isMissedShotLoose = false;
    changeState(BallState_Steal_Grab::getInstance());
}
void Ball::do_catch() {
    changeState(BallState_Catch::getInstance());
}
void Ball::do_shoot() {
    changeState(BallState_Shoot::getInstance());
}

// Fills in the whole shot record before changing state, so the shoot state starts with complete
// data. The position is copied, so the two or three point decision in OnBallIn uses the spot of
// the shot even if the shooter has moved since.
void Ball::OnShoot(Player* player, bool dunk, bool layUp, bool freeThrow) {
    if (!player) {
        LogUtils::Error("not find player");
        return;
    }
    isMissedShotLoose = false;
    isUserShoot = player->isUser();
    isShootLeft = player->isAttackLeft();
    const glm::vec3 p = player->getPosition();
    pos_Shoot_x = p.x;
    pos_Shoot_y = p.y;
    pos_Shoot_z = p.z;
    shoot_player = player;
    isDunk = dunk;
    isLayUp = layUp;
    isFreeThrow = freeThrow;
    changeState(BallState_Shoot::getInstance());
}

// The caller must set pass_player_catch_ball first; without a receiver the state does not change.
// Success is decided here, before the flight, from the distance and the receiver's pass value.
void Ball::do_pass(bool referee) {
    isMissedShotLoose = false;
    isRerferPass = referee;
    Player* receiver = pass_player_catch_ball;
    if (!receiver) {
        LogUtils::Error("not find player");
        return;
    }
    const glm::vec3 b = gameObject().position();
    const glm::vec3 r = receiver->getPosition();
    isPassSuccess = DSS::IsPassSuccess(glm::distance(b, r), static_cast<float>(receiver->getData_Pass()));
    const float side = engine::Random::range(0, 2) == 0 ? -1.0f : 1.0f;
    // The wrong direction aims beside the receiver, on a randomly chosen side. It is worked out
    // for successful passes too, so the fields always belong to the latest pass.
    const glm::vec3 miss = r + receiver->gameObject().right() * side;
    const glm::vec3 d = miss - b;
    const float len = glm::length(d);
    // A ball already at the aim point would mean dividing by zero, so the direction becomes zero
    // instead.
    const glm::vec3 dir = len < 0.00001f ? glm::vec3(0) : d / len;
    pass_wrong_direction_x = dir.x;
    pass_wrong_direction_y = dir.y;
    pass_wrong_direction_z = dir.z;
    changeState(BallState_Pass::getInstance());
}

// ---- Holding and moving -------------------------------------------------------------------------

void Ball::getBallInHand(engine::GameObject* hand) {
    if (!hand) {
        LogUtils::Error("no hand to hold the ball");
        return;
    }
    // A repeated call with the same hand ends here and leaves velocity and flags alone.
    if (gameObject().parent() == hand) {
        return;
    }
    setVelocityZero();
    gameObject().setParent(hand, false);
    gameObject().setLocalPosition(glm::vec3(0));
    isInSomeOneHand = true;
    if (body) {
        body->setHeld(true);
    }
}

void Ball::setTouchesNothing(bool on) {
    if (body && gameObject().parent() == courtObject) {
        body->setHeld(on);
    }
}

void Ball::getBallOutHand() {
    // A ball already lying on the court may still be flagged as held by a state's enter; the
    // release always clears that, so a flight can start.
    isInSomeOneHand = false;
    if (body) {
        body->setHeld(false);
    }
    if (gameObject().parent() == courtObject) {
        return;
    }
    gameObject().setParent(courtObject, true);
}

void Ball::setVelocityZero() {
    setVelocity(glm::vec3(0));
}

glm::vec3 Ball::GetVelocity() const {
    return body ? body->velocity() : velocity_;
}

void Ball::setVelocity(const glm::vec3& v) {
    // The ball's own copy is written even when a body exists, so both hold the same value after a
    // set.
    velocity_ = v;
    if (body) {
        body->setVelocity(v);
    }
}

void Ball::addImpulse(const glm::vec3& impulse) {
    if (body) {
        body->addImpulse(impulse);
        velocity_ = body->velocity();
    } else {
        // An impulse changes speed by impulse divided by mass: 3 on a mass of 0.6 adds 5.
        velocity_ += impulse / kMass;
    }
}

// Adds one fixed step of gravity, so call it once per fixed step; with a step of 0.02 the downward
// speed grows by 0.196. StandardBallPos may then correct the position, and a correction goes to
// the object and the body alike so they do not drift apart.
void Ball::useGravity() {
    const float dt = engine::Time::fixedDeltaTime();
    setVelocity(GetVelocity() + glm::vec3(0, -9.8f * dt, 0));
    glm::vec3 p = gameObject().position();
    const glm::vec3 before = p;
    GameHelperCourt::StandardBallPos(p);
    if (p != before) {
        gameObject().setPosition(p);
        if (body) {
            body->setPosition(p);
        }
    }
}

// Height is ignored: both points are put on the floor and must be less than 1 apart. Offsets of
// 0.6 and 0.7 give 0.36 + 0.49 = 0.85, which counts as reached.
bool Ball::isGetBall(const glm::vec3& playerPosition) const {
    const glm::vec3 floor = MathHelper::setY(gameObject().position(), 0);
    return MathHelper::getSqrDistance(floor, MathHelper::setY(playerPosition, 0)) < 1;
}

void Ball::setPosOut(const glm::vec3& p) {
    pos_Out_x = p.x;
    pos_Out_y = p.y;
    pos_Out_z = p.z;
}

void Ball::IsBallOutSide() {
    if (isOutSide) {
        return;
    }
    const glm::vec3 p = gameObject().position();
    if (!GameHelperCourt::IsOutside(p)) {
        return;
    }
    Court* court = Court::instance;
    // Balls leaving after the quarter's time is up, or outside normal play, are not called.
    if (!court || court->quarter_timeRemaining <= 0 || !court->isInState(CourtStatePlaying::getInstance())) {
        return;
    }
    // Set before the foul is reported, so further calls return at the top and one ball out gives
    // one foul.
    isOutSide = true;
    glm::vec3 out = p;
    // Moves the restart point to a fixed distance beyond the line, keeping the side through the
    // sign. A ball out at x 7.6, z -5 is put at x 8.3, z -5; in a corner both values are replaced.
    if (std::fabs(out.x) >= 7) {
        out.x = std::copysign(8.3f, out.x);
    }
    if (std::fabs(out.z) >= 13) {
        out.z = std::copysign(14.5f, out.z);
    }
    out.y = 0;
    setPosOut(out);
    TeamType fouling = TeamType::USER;
    int number = 0;
    if (player_make_ball_outside) {
        fouling = player_make_ball_outside->isUser() ? TeamType::USER : TeamType::COMPUTER;
        number = player_make_ball_outside->number;
    } else {
        LogUtils::Error("not find player");
        // With nobody recorded as the last to touch the ball, the foul goes to the side on
        // offense.
        fouling =
            court->teamComputer && court->teamComputer->getIsOffense() ? TeamType::COMPUTER : TeamType::USER;
    }
    if (MatchHud::current) {
        MatchHud::current->show_event(fouling == TeamType::USER, number, "Out Of Bound");
    }
    court->do_foul(FoulType::OUTSIDE, fouling);
}

// ---- Scoring ------------------------------------------------------------------------------------

bool Ball::launchTo(const glm::vec3& target, float& timeTotal) {
    const glm::vec3 b = gameObject().position();
    const float c = glm::length(glm::vec2(target.x - b.x, target.z - b.z));
    const float d = target.y - b.y;
    const float e = 2 * d / c + 1;
    const glm::vec3 aim = target + glm::vec3(0, c * e - d, 0);
    const float g = 9.8f;
    const float k = c * c * g / (2 * (c * e - d));
    const float v = std::sqrt(k + e * e * k);
    const glm::vec3 dir = glm::normalize(aim - b);
    timeTotal = c / std::sqrt(k);
    // A target straight above or below gives c = 0, and one too far below makes k negative. Both
    // end in values that are not finite, which must not reach the velocity.
    const bool ok = std::isfinite(c) && std::isfinite(d) && std::isfinite(e) && std::isfinite(k) &&
                    std::isfinite(v) && std::isfinite(dir.x) && std::isfinite(dir.y) && std::isfinite(dir.z);
    if (!std::isfinite(timeTotal)) {
        timeTotal = 1;
    }
    setVelocityZero();
    if (ok) {
        setVelocity(dir * v);
    }
    return ok;
}

// A basket counts only when the volumes are entered in the order up, middle, down. A ball coming
// from below meets the lower volume first, and that entry alone sets nothing.
void Ball::OnTriggerEnter(const std::string& other) {
    auto has = [&](const char* s) { return other.find(s) != std::string::npos; };
    if (has("Left_Up") || has("Right_Up")) {
        isReachUpSideOfBasketry = true;
    } else if (has("Left_Middle") || has("Right_Middle")) {
        if (isReachUpSideOfBasketry) {
            isReachMiddleSideOfBasketry = true;
        }
    } else if (has("Left_Down") || has("Right_Down")) {
        if (isReachMiddleSideOfBasketry) {
            isMeetScoreCondition = true;
        }
    }
}

void Ball::OnCollisionEnter(const std::string& other) {
    if (other == "ground" &&
        (isInState(BallState_Idle::getInstance()) || isInState(BallState_Rebound::getInstance()))) {
        play(AudioType::Sound_ball_dribble);
    } else if (other == "basketframe" && !isWillScore) {
        // A shot already due to score makes no rim sound.
        play(AudioType::Sound_ballhitbasketry);
    }
}

void Ball::OnBallIn() {
    Court* court = Court::instance;
    if (!court) {
        LogUtils::Error("no court");
        return;
    }
    auto& stats = isUserShoot ? court->count_PauseData_User : court->count_PauseData_Com;
    auto scheduleRestart = [this] {
        isInvokeingRestartGame = true;
        invoke("reStartGame", 2, [this] { reStartGame(); });
    };
    auto fieldGoal = [&] {
        if (GameHelperCourt::IsInThreePointArea(getPosShoot(), isShootLeft)) {
            court->OnBallIn(isUserShoot, 3);
            stats[static_cast<int>(PauseDataType::THREEPOINTS)] += 1;
        } else {
            court->OnBallIn(isUserShoot, 2);
        }
        do_idle();
    };
    // Tested before the court state, so a free throw made during CourtStateFreeThrow gives one
    // point instead of being taken for the fouled shot.
    if (isFreeThrow) {
        court->OnBallIn(isUserShoot, 1);
        do_idle();
        // The restart waits for the last free throw; while some remain, no inbound play is
        // scheduled.
        if (court->count_FreeThrow == 0) {
            scheduleRestart();
        }
    } else if (court->isInState(CourtStateFreeThrow::getInstance())) {
        // The fouled shot went in anyway: its points and one free throw.
        court->count_FreeThrow = 1;
        fieldGoal();
    } else {
        fieldGoal();
        scheduleRestart();
    }
    stats[static_cast<int>(PauseDataType::FIELDGOALS)] += 1;
    const bool attacksRight =
        shoot_player && shoot_player->team && shoot_player->team->offenseDirection == OffenseDirection::RIGHT;
    lastSwishRight = attacksRight;
    ++netSwishes;
    if (isDunk && CameraController::instance) {
        CameraController::instance->playDunk();
    }
    play(AudioType::Sound_cheer_score);
    play(AudioType::Sound_net);
}

void Ball::reStartGame() {
    // Cleared before the checks, so the flag does not stay set when the quarter has ended and no
    // restart follows.
    isInvokeingRestartGame = false;
    Court* court = Court::instance;
    if (!court || court->quarter_timeRemaining <= 0 || court->isInState(CourtStateOver::getInstance()) ||
        court->isInState(CourtStateQuarterEnd::getInstance())) {
        return;
    }
    // The side that conceded gets the ball, at the end where the shot was taken. Both values are
    // read when the delayed call fires, so a new OnShoot in between would change them.
    court->do_baseline(isUserShoot ? TeamType::COMPUTER : TeamType::USER,
                       isShootLeft ? Global::posBaseLineLeft : Global::posBaseLineRight);
}

} // namespace fb
