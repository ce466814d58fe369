#include "game/sim/InputBot.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/data/DSS.h"
#include "game/input/MyJoystick.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/UIGame.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace fb::sim {

namespace {
Court* court() {
    return Court::instance;
}
Ball* ball() {
    return Ball::instance;
}
UIGame* hud() {
    return UIGame::instance;
}
bool courtIn(const State<Court>* s) {
    return court() && court()->isInState(s);
}
bool ballIn(const State<Ball>* s) {
    return ball() && ball()->isInState(s);
}
float floorSqr(const glm::vec3& a, const glm::vec3& b) {
    return MathHelper::getSqrDistance_vec2(a, b);
}
glm::vec3 flatDir(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d = to - from;
    d.y = 0;
    const float len = glm::length(d);
    return len > 1e-4f ? d / len : glm::vec3(0);
}
Player* holderOf(const Team* t) {
    if (!t) {
        return nullptr;
    }
    for (Player* p : t->players()) {
        if (p && p->isControlBall) {
            return p;
        }
    }
    return nullptr;
}
Player* nearest(const Team* t, const Player& me) {
    Player* best = nullptr;
    float bestD = 0;
    if (!t) {
        return nullptr;
    }
    for (Player* p : t->players()) {
        if (p) {
            const float d = MathHelper::getSqrDistance(p->getPosition(), me.getPosition());
            if (!best || d < bestD) {
                best = p;
                bestD = d;
            }
        }
    }
    return best;
}
// Whether an opponent stands where he could block a shot from here by the time it leaves the
// hand: nearer the basket and within 2 m (the rules let him block from 1.5 m, and the jump shot
// gives him half a second to close in).
bool canBeBlocked(const Player& shooter, const Team* para, const glm::vec3& basket, float reach = 2) {
    if (!para) {
        return false;
    }
    const glm::vec3 pos = shooter.getPosition();
    const float d2 = floorSqr(pos, basket);
    for (const Player* p : para->players()) {
        if (p && floorSqr(p->getPosition(), pos) < reach * reach && floorSqr(p->getPosition(), basket) < d2) {
            return true;
        }
    }
    return false;
}
// The jump shot's odds from here as the rules would give them, the random parts at their mean:
// what the shooting bars and the percentage over the ball teach a player who watches them.
float jumpShotOdds(Player& shooter) {
    const glm::vec3 pos = shooter.getPosition();
    const float d = std::sqrt(floorSqr(pos, shooter.getOffenseBasketPos()));
    const int area = GameHelperCourt::getShootDistanceArea(d);
    float odds = area >= 1 ? GameHelperCourt::shootDistancePercent[static_cast<std::size_t>(area - 1)] : 0;
    odds += shooter.IsBeingDefense() ? -15.0f : 3.5f;
    if (shooter.match().teamDataType(shooter) == 1) {
        odds += 5;
    }
    if (GameHelperCourt::IsInThreePointArea(pos, shooter.isAttackLeft())) {
        odds += shooter.getData_Shoot(3) * 0.7f + (14 - std::fabs(pos.z) < 4 ? 10.0f : 0.0f);
        return std::clamp(odds, 5.0f, 80.0f);
    }
    return std::clamp(odds + shooter.getData_Shoot(2) * 0.7f, 20.0f, 95.0f);
}
bool chance(float percentPerSecond, float dt) {
    return MathHelper::isInPercent(percentPerSecond * dt);
}
} // namespace

// How well he plays, 0 to 1: the skill eased in, so that the middle of the scale is an average
// phone player and the gains come towards the top, as with people.
float InputBot::level() const {
    const float s = static_cast<float>(std::clamp(skill, 0, 100)) / 100.0f;
    return s * std::sqrt(s);
}

float InputBot::reaction() const {
    // A sharp player reacts in about 0.2 s, an average one in about 0.4 s, a beginner in 0.7 s.
    const float s = level();
    return engine::Random::range(0.1f, 0.25f) + (1 - s) * 0.7f;
}

float InputBot::jumpReaction() const {
    // He jumps when he sees "go": a sharp player 0.15 to 0.3 s after it, an average one about
    // 0.45 s, a beginner 0.6 to 0.75 s. The toss leaves the referee's hand at 0.45 s; the hand
    // meets the ball coming down for a jump from about 0.15 to 0.45 s after "go". (A reflex to
    // one signal: it follows the skill straight, not eased in.)
    const float s = static_cast<float>(std::clamp(skill, 0, 100)) / 100.0f;
    return engine::Random::range(0.15f, 0.3f) + (1 - s) * 0.45f;
}

void InputBot::drag(TeamUser& team, const glm::vec3& direction) {
    if (hud() && hud()->isLockJoystick) {
        return;
    }
    if (glm::length(direction) < 1e-4f) {
        release(team);
        return;
    }
    if (throughKeys) {
        dragging_ = true;
        holdArrows(direction);
        return;
    }
    if (!dragging_) {
        team.onDragStart();
        dragging_ = true;
        MyJoystick::isDragging = true; // the thumb is on the stick, as the rules ask
    }
    team.onDragging(1, direction);
}

void InputBot::key(int keycode, bool down) {
    engine::Input::main().injectKey(keycode, down);
}

void InputBot::holdArrows(const glm::vec3& direction) {
    // Up on the stick runs toward +x, right toward -z; a key for each component of the way
    // that counts.
    const glm::vec3 d = glm::normalize(glm::vec3(direction.x, 0, direction.z));
    const std::array<bool, 4> want = {d.x > 0.38f, d.x<-0.38f, d.z> 0.38f, d.z < -0.38f};
    const int keys[4] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    for (std::size_t k = 0; k < 4; ++k) {
        if (want[k] != arrowsHeld_[k]) {
            key(keys[k], want[k]);
            arrowsHeld_[k] = want[k];
        }
    }
}

// Runs for a loose ball. Someone standing in front stops a runner dead (nobody walks through a
// player); a person then steers round him rather than pushing on.
void InputBot::chase(TeamUser& team, Player& pc, const glm::vec3& target) {
    const glm::vec3 pos = pc.getPosition();
    if (sidestep_ > 0) {
        drag(team, sidestepDir_);
        lastChasePos_ = pos;
        return;
    }
    const bool moved = floorSqr(pos, lastChasePos_) > 1e-6f;
    lastChasePos_ = pos;
    pinnedSteps_ = dragging_ && !moved ? pinnedSteps_ + 1 : 0;
    const glm::vec3 toward = flatDir(pos, target);
    if (pinnedSteps_ >= 8) {
        pinnedSteps_ = 0;
        const glm::vec3 side(toward.z, 0, -toward.x);
        sidestepDir_ = glm::normalize(toward * 0.3f + (MathHelper::isInPercent(50) ? side : -side));
        sidestep_ = engine::Random::range(0.3f, 0.6f);
        drag(team, sidestepDir_);
        return;
    }
    drag(team, toward);
}

void InputBot::release(TeamUser& team) {
    if (throughKeys) {
        dragging_ = false;
        holdArrows(glm::vec3(0));
        return;
    }
    if (dragging_) {
        dragging_ = false;
        MyJoystick::isDragging = false;
        team.onDragEnd();
    }
}

void InputBot::onDestroy() {
    if (throughKeys) {
        return; // the keys go with the scene's input
    }
    if (dragging_) {
        MyJoystick::isDragging = false;
    }
}

bool InputBot::pressShoot(TeamUser& team) {
    if (!hud() || hud()->isLockShootBtn || holding_) {
        return false;
    }
    if (throughKeys) {
        key(SDLK_s, true);
    } else {
        hud()->isPressingShoot = true;
    }
    holding_ = true;
    holdSteps_ = 0;
    const float onTime = 50 + 50 * level();
    holdPlan_ = MathHelper::isInPercent(onTime) ? 1 : (MathHelper::isInPercent(50) ? 0 : 2);
    onTimeExtra_ = engine::Random::range(1, 4);
    if (!throughKeys) {
        team.onClickShoot();
    }
    return true;
}

bool InputBot::pressPass(TeamUser& team) {
    if (!hud() || hud()->isLockPassBtn) {
        return false;
    }
    if (throughKeys) {
        key(SDLK_SPACE, true);
        key(SDLK_SPACE, false);
    } else {
        team.onClickPass();
    }
    return true;
}

// Lets go of the shoot button by plan: at once, a few steps after the normal release shows, or
// only once the late release has started.
void InputBot::holdShot() {
    if (!holding_) {
        return;
    }
    ++holdSteps_;
    TeamUser* team = court() ? court()->teamUser : nullptr;
    Player* pc = team ? team->player_control : nullptr;
    bool letGo = holdSteps_ > 100;
    if (pc) {
        switch (holdPlan_) {
        case 0:
            letGo = letGo || holdSteps_ >= 2;
            break;
        case 1:
            if (pc->jumpShootLevel >= 2 && --onTimeExtra_ <= 0) {
                letGo = true;
            }
            letGo = letGo || holdSteps_ > 60;
            break;
        default:
            letGo = letGo || pc->jumpShootLevel >= 3;
            break;
        }
        if (!pc->isInState(PlayerStateBehavior_Shoot::getInstance()) && holdSteps_ > 2) {
            letGo = true;
        }
    } else {
        letGo = true;
    }
    if (letGo) {
        holding_ = false;
        if (throughKeys) {
            key(SDLK_s, false);
        } else if (hud()) {
            hud()->isPressingShoot = false;
        }
    }
}

void InputBot::fixedUpdate(float dt) {
    Court* c = court();
    TeamUser* team = c ? c->teamUser : nullptr;
    holdShot();
    stealCooldown_ -= dt;
    guardLook_ -= dt;
    switchCooldown_ -= dt;
    think_ -= dt;
    sidestep_ -= dt;
    // A loose ball takes a person a moment to notice: the rim sound, then the thumb.
    if (ballIn(BallState_Rebound::getInstance())) {
        looseWait_ = looseSeen_ ? looseWait_ - dt : reaction() + 0.2f;
        looseSeen_ = true;
    } else {
        looseSeen_ = false;
    }
    // Between periods a person taps the screen to go on, after a look at the score: the enter
    // key, through the program's input as a keyboard's would come.
    if (courtIn(CourtStateQuarterEnd::getInstance()) && hud() &&
        hud()->currentWidget == UIGame::Screen::QUARTEREND) {
        tapWait_ += dt;
        if (tapWait_ > 2.0f) {
            tapWait_ = 0;
            engine::Input::main().injectKey(SDLK_RETURN, true);
            engine::Input::main().injectKey(SDLK_RETURN, false);
        }
    } else {
        tapWait_ = 0;
    }
    if (!team || !team->player_control || team->getIsAllAI()) {
        if (team) {
            release(*team);
        }
        return;
    }
    Player& pc = *team->player_control;

    // The opening tip: from the end of the countdown (the referee starts his toss) until the
    // ball is tipped.
    if (courtIn(CourtStateJumpBall::getInstance()) || (ball() && !ball()->isJumpBalled)) {
        if (!ballIn(BallState_JumpBall::getInstance()) && !ballIn(BallState_Rebound::getInstance())) {
            jumpPressed_ = false;
            jumpAt_ = 0;
            return;
        }
        if (jumpAt_ == 0) {
            jumpAt_ = jumpReaction();
        }
        jumpAt_ = std::max(0.001f, jumpAt_ - dt);
        if (!jumpPressed_ && jumpAt_ <= 0.001f) {
            jumpPressed_ = pressShoot(*team);
        }
        return;
    }
    jumpAt_ = 0;

    if (courtIn(CourtStateFreeThrow::getInstance())) {
        release(*team);
        const bool ready = c->count_FreeThrow > 0 && ballIn(BallState_Dribble_Stay::getInstance()) && hud() &&
                           !hud()->isLockShootBtn;
        if (!ready) {
            freeThrowWait_ = -1;
            return;
        }
        if (freeThrowWait_ < 0) {
            freeThrowWait_ = engine::Random::range(0.4f, 1.2f);
        }
        freeThrowWait_ -= dt;
        if (freeThrowWait_ <= 0 && pressShoot(*team)) {
            ++shotsPressed;
            freeThrowWait_ = -1;
        }
        return;
    }
    if (!courtIn(CourtStatePlaying::getInstance())) {
        release(*team);
        return;
    }
    if (team->getIsOffense()) {
        offence(*team, pc);
    } else {
        arcLook_ = nullptr;
        defence(*team, pc);
    }
}

void InputBot::offence(TeamUser& team, Player& pc) {
    if (pc.isInState(PlayerStateBehavior_Shoot::getInstance()) || holding_) {
        return;
    }
    if (!pc.isControlBall) {
        // Without the ball: a loose ball is chased, otherwise he heads for the attacked end.
        if (ballIn(BallState_Rebound::getInstance())) {
            if (looseWait_ > 0) {
                return;
            }
            chase(team, pc, ball()->getPosition());
        } else {
            release(team);
        }
        return;
    }
    const float s = level();
    const glm::vec3 pos = pc.getPosition();
    const glm::vec3 basket = pc.getOffenseBasketPos();
    const float d2 = floorSqr(pos, basket);
    const Team* para = court() ? static_cast<Team*>(court()->teamComputer) : nullptr;
    Player* n = nearest(para, pc);
    const float nd2 = n ? floorSqr(n->getPosition(), pos) : 1e9f;
    const bool blocked = n && DSS::IsSomeOneFront(pc.myTransform, n->getPosition());
    const float clock = team.time_offense;

    if (sidestep_ > 0) {
        drag(team, sidestepDir_);
        return;
    }
    // Coming up to the arc he takes a look, as the computer's players do once they are in range.
    if (arcLook_ != &pc && d2 > 52.5625f && DSS::IsCanShoot(&pc) && pc.IsCrossHalfCourt()) {
        arcLook_ = &pc;
        think_ = 0;
    }
    if (think_ <= 0) {
        think_ = reaction();
        const bool inside = d2 < 52.5625f;
        // Where a drive ends in a lay-up (3.9 to 5.9 m out) or a dunk (1.7 to 3 m), when nobody
        // guards him close: the two finishes nobody can block.
        const bool finish =
            ((d2 >= 15.21f && d2 <= 34.81f) || (d2 >= 2.976f && d2 <= 9)) && !pc.IsBeingDefense();
        const bool open = nd2 > 2.25f + s * 2;
        // What the percentage over the ball says from here: a shooter who still sees a good one
        // with a hand up takes it, as people do.
        const float odds = jumpShotOdds(pc);
        const bool sureShot = odds >= 70;
        const float lastCall = 1.0f + 0.5f * (1 - s);
        if (clock > lastCall + 0.5f) {
            steppedBack_ = false;
        }
        if (clock < lastCall) {
            // With the clock nearly out and a hand that could block in his face, a player who has
            // learned the move takes one step back first (the defence is slow to follow) and
            // shoots over the gap.
            if (!sureShot && !steppedBack_ && clock > 0.6f && canBeBlocked(pc, para, basket, 1.75f) &&
                MathHelper::isInPercent(20 + 80 * s)) {
                steppedBack_ = true;
                sidestepDir_ = flatDir(basket, pos);
                sidestep_ = 0.3f;
                think_ = 0.3f;
                drag(team, sidestepDir_);
                return;
            }
            release(team);
            if (pressShoot(team)) {
                ++shotsPressed;
            }
            return;
        }
        // Patience: a good player waits for the drive or an open look; a poor one takes what
        // comes. A hand in his face (a defender who could block, or one guarding him close
        // enough to spoil the shot) a good player always sees, a beginner more often than not.
        // The long shot's slower wind-up lets a defender from farther off close out.
        const bool contested = pc.IsBeingDefense() || canBeBlocked(pc, para, basket, inside ? 2.0f : 2.75f);
        // (Most people see the man in their face on a long shot; fewer on a quick one inside.)
        const bool seesContest = contested && MathHelper::isInPercent(inside ? 60 + 40 * s : 85 + 15 * s);
        // A good player waits for a shot worth taking, less choosy as the shot clock runs down (and
        // sooner aware of it); a beginner often takes what comes.
        const float hurry = std::clamp((4 + 3 * s - clock) / (3 + 3 * s), 0.0f, 1.0f);
        const bool goodLook =
            odds >= (35 + 20 * s) * (1 - 0.5f * hurry) || MathHelper::isInPercent(60 * (1 - s));
        if (pc.IsCrossHalfCourt()) {
            float want = 0;
            if (finish && !blocked) {
                want = 40 + 30 * s;
            } else if (inside && open && !seesContest && goodLook) {
                want = 35 - 10 * s + 50 * hurry;
            } else if (!inside && !blocked && !seesContest && goodLook && DSS::IsCanShoot(&pc)) {
                // Most people like the long shot more than its odds deserve.
                want = 50 + 20 * s + 50 * hurry;
            } else if (blocked || seesContest) {
                // Forcing the shot into a hand is a beginner's habit; an average player does it only
                // when the percentage over the ball still looks good with the hand up.
                const float habit = (1 - s) * (1 - s);
                want = 6 * habit * (sureShot ? 1.0f : habit);
            }
            if (MathHelper::isInPercent(want)) {
                // On a drive the thumb stays on the stick, which is what lets him lay up or dunk.
                if (!finish) {
                    release(team);
                } else {
                    drag(team, flatDir(pos, basket));
                }
                if (pressShoot(team)) {
                    ++shotsPressed;
                }
                return;
            }
        }
        if (blocked || seesContest) {
            if (MathHelper::isInPercent(35 + 15 * s)) {
                if (pressPass(team)) {
                    ++passesPressed;
                }
                return;
            }
            // The flick move has no key of its own.
            if (!throughKeys && MathHelper::isInPercent(25)) {
                team.onUpDownUp();
                return;
            }
            // Step round the defender: across the line to the basket.
            const glm::vec3 toward = flatDir(pos, basket);
            const glm::vec3 side(toward.z, 0, -toward.x);
            sidestepDir_ = glm::normalize(toward * 0.4f + (MathHelper::isInPercent(50) ? side : -side));
            sidestep_ = engine::Random::range(0.3f, 0.7f);
            drag(team, sidestepDir_);
            return;
        }
        if (pc.IsCrossHalfCourt() && MathHelper::isInPercent(8)) {
            if (pressPass(team)) {
                ++passesPressed;
            }
            return;
        }
    }
    if (d2 < 1.5f) {
        release(team);
        return;
    }
    drag(team, flatDir(pos, basket));
}

void InputBot::defence(TeamUser& team, Player& pc) {
    if (holding_) {
        return;
    }
    const float s = level();
    const float dt = 0.02f;
    const glm::vec3 pos = pc.getPosition();
    Team* para = court() ? static_cast<Team*>(court()->teamComputer) : nullptr;

    // A shot going up: one try at the block when in range.
    if (ballIn(BallState_Shoot::getInstance())) {
        if (shotSeen_ != ball()->shoot_player) {
            shotSeen_ = ball()->shoot_player;
            blockTried_ = false;
        }
        if (!blockTried_ && pc.IsCanBlock()) {
            blockTried_ = true;
            if (MathHelper::isInPercent(5 + 45 * s) && pressShoot(team)) {
                ++defenceButtonsPressed;
            }
        }
        // Until the ball leaves the shooter's hands he closes out on him, hand up; then he heads
        // for the basket to rebound.
        const Player* shooter = ball()->shoot_player;
        if (shooter && !ball()->isShooting && floorSqr(pos, shooter->getPosition()) < 9) {
            const glm::vec3 t =
                DSS::GetDefensePos(MathHelper::setY(shooter->getPosition(), 0), !pc.isAttackLeft());
            if (floorSqr(pos, t) > 0.1f) {
                drag(team, flatDir(pos, t));
            } else {
                release(team);
            }
            return;
        }
        drag(team, flatDir(pos, pc.getDefenseBasketPos()));
        return;
    }
    shotSeen_ = nullptr;
    if (ballIn(BallState_Rebound::getInstance())) {
        if (looseWait_ > 0) {
            return;
        }
        const glm::vec3 b = ball()->getPosition();
        if (floorSqr(pos, b) < 1 && b.y > 1.8f && b.y < 3.4f && think_ <= 0) {
            think_ = reaction();
            if (pressShoot(team)) {
                ++defenceButtonsPressed;
            }
            return;
        }
        chase(team, pc, b);
        return;
    }
    Player* h = holderOf(para);
    if (!h) {
        // The ball is in the air on a pass: keep with the match-up.
        if (pc.paraPlayer) {
            const glm::vec3 t =
                DSS::GetDefensePos(MathHelper::setY(pc.paraPlayer->getPosition(), 0), !pc.isAttackLeft());
            if (floorSqr(pos, t) > 0.5f) {
                drag(team, flatDir(pos, t));
            } else {
                release(team);
            }
        }
        return;
    }
    const float hd2 = floorSqr(h->getPosition(), pos);
    if (switchCooldown_ <= 0 && hd2 > 64 && MathHelper::isInPercent(30 + 40 * s)) {
        switchCooldown_ = 2.5f;
        release(team);
        if (pressPass(team)) {
            ++switchesPressed;
        }
        return;
    }
    if (hd2 < 2 && h->isInState(PlayerStateBehavior_Dribble_Stay::getInstance()) && stealCooldown_ <= 0 &&
        chance(10 + 30 * s, dt)) {
        stealCooldown_ = 1.2f + (1 - s);
        release(team);
        if (pressShoot(team)) {
            ++defenceButtonsPressed;
        }
        return;
    }
    // He steers for the spot between the dribbler and the basket as he last saw it: a sharp
    // player looks again every fifth of a second, a beginner every two thirds, and the dribbler
    // gets away from him meanwhile.
    if (guardLook_ <= 0) {
        guardLook_ = reaction();
        guardSpot_ = DSS::GetDefensePos(MathHelper::setY(h->getPosition(), 0), !pc.isAttackLeft());
    }
    if (floorSqr(pos, guardSpot_) > 0.3f) {
        drag(team, flatDir(pos, guardSpot_));
    } else {
        release(team);
    }
}

} // namespace fb::sim
