/*
 * Drives the AI while the ball is dead or has just come back into play: taking it out at the
 * baseline, receiving the inbound pass, moving up the court afterwards and walking off at the end
 * of a quarter. Each fixed step first checks whether another action or state has taken over, then
 * moves the player to a stored spot and sets his pose on arrival. The baseline and quarter-end
 * states both keep that spot in bassline_targetPos.
 */
#include "engine/core/Random.h"
#include "game/ball/BallStates.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/ai/AIHelpers.h"
#include "game/player/ai/PlayerAIStates.h"
#include "game/team/TeamUser.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <cmath>

namespace fb {

using namespace ai;

namespace {
template <class S> bool acting(const Player& p) {
    return p.isInState(S::getInstance());
}
Player* closestTeammate(Player& p) {
    return p.team ? p.team->getPlayer_ClosestTeammate(&p) : nullptr;
}
} // namespace

// ---- Taking the ball out -----------------------------------------------------------------------

void PlayerAIState_BaseLine::enter(PlayerAI& ai) {
    ai.player->dribblerun_is_charging = false;
}

void PlayerAIState_BaseLine::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // The throw is under way: the throw action moves the AI on.
    if (acting<PlayerStateBehavior_BaseLineThrow>(p)) {
        return;
    }
    // First phase: the ball still lies free, so he runs to the point below it and takes it up
    // within a squared distance of 1.2, about 1.1 units.
    if (ballIn(p, BallState_Rebound::getInstance()) || ballIn(p, BallState_Idle::getInstance())) {
        const glm::vec3 g = ballGround(p);
        GameHelperCourt::MoveTo(&p, g, p.getMoveSpeed(), true);
        p.do_run();
        if (floorSqr(p.getPosition(), g) < 1.2f) {
            p.do_dribble_run();
        }
        return;
    }
    // Second phase, carrying the ball to the spot, runs only while the ball is in its running
    // dribble; in other ball states he waits.
    if (!ballIn(p, BallState_Dribble_Run::getInstance())) {
        return;
    }
    const glm::vec3 target = p.bassline_targetPos;
    const bool near = floorSqr(p.getPosition(), target) < DSS::sqrDistanceForTurn;
    const bool reached = moveNear(p, target, p.getMoveSpeed());
    Player* mate = closestTeammate(p);
    if (near && mate) {
        p.LookAtSmooth(mate->getPosition());
    }
    // Arrival holds true for many steps; without the isInvoking test each of them could queue
    // another throw during the one-second wait.
    if (reached && !p.isInvoking("do_baseline")) {
        p.do_dribble_stay();
        if (mate) {
            p.LookAt(mate->getPosition());
        }
        // The callback keeps a plain pointer, so the player must still exist when the timer fires.
        Player* self = &p;
        p.invoke("do_baseline", 1.0f, [self] { self->do_baseline(); });
    }
}

// ---- Receiving it ------------------------------------------------------------------------------

void PlayerAIState_AcceptBaseLineBall::enter(PlayerAI& ai) {
    Player& p = *ai.player;
    // The spot is redrawn only in training, and only for a player who is not the user's and has a
    // team.
    if (!ai.player->match().isTraining() || p.isUser() || !p.team) {
        return;
    }
    const Player* holder = ballHolder(opponents(p));
    // A bounded number of draws: a spot is always found in practice, and the loop must end.
    for (int i = 0; i < 50 && holder && floorSqr(p.acceptbasslineball_targetPos, holder->getPosition()) < 2;
         ++i) {
        // A draw is repeated while the spot lies within a squared distance of 2, about 1.4 units,
        // of the opponent with the ball.
        p.acceptbasslineball_targetPos = p.team->getAccetpBaseLineBallPos(Global::posBaseLineRight);
    }
}

void PlayerAIState_AcceptBaseLineBall::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // The catch is already running, and moving or changing the pose now would break into it.
    if (acting<PlayerStateBehavior_CatchBall>(p)) {
        return;
    }
    if (moveNear(p, p.acceptbasslineball_targetPos, p.getMoveSpeed())) {
        p.do_idle();
    } else {
        p.do_run();
    }
    if (glm::vec3 b; p.match().ballPosition(b)) {
        p.LookAtSmooth(b);
    }
}

// ---- After the inbound pass --------------------------------------------------------------------

namespace {
// Chooses whom to run ahead of: for a user player the controlled man, then the team's ball holder,
// then the team's first player. The result can be p himself, or null without a team.
Player* afterBaseLineTarget(Player& p) {
    if (p.isUser()) {
        auto* user = dynamic_cast<TeamUser*>(p.team);
        if (user && user->player_control) {
            return user->player_control;
        }
    }
    if (Player* h = ballHolder(p.team)) {
        return h;
    }
    return p.team ? p.team->getPlayer(0) : nullptr;
}
} // namespace

// Draws a spot at a random place across the court, at least 3 units ahead of the followed player.
// Attacking left runs towards positive z: with him at z 2 and a draw of 3, the spot is at 5, or at
// -1 when attacking right.
void PlayerAIState_AfterBaseLine::newTarget(PlayerAI& ai) {
    Player& p = *ai.player;
    const Player* t = afterBaseLineTarget(p);
    const float tz = t ? t->getPosition().z : p.getPosition().z;
    const float half = Global::rectCourt.height * 0.5f;
    const int ahead = engine::Random::range(3, 5);
    targetPos.x = engine::Random::range(-half, half);
    targetPos.y = 0;
    targetPos.z = p.isAttackLeft() ? tz + ahead : tz - ahead;
}

void PlayerAIState_AfterBaseLine::enter(PlayerAI& ai) {
    newTarget(ai);
    // The ball may have crossed half court before this state begins, in which case there is
    // nothing to wait for.
    if (ai.player->IsTeamCrossHalfCourt() || (ai.player->team && ai.player->team->getIsCrossHalfCourt())) {
        ai.do_offense_findpos();
    }
}

void PlayerAIState_AfterBaseLine::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (p.team && p.team->getIsCrossHalfCourt()) {
        ai.do_offense_findpos();
        return;
    }
    // Taken before the move: a player who was already close turns smoothly, one who has just
    // arrived snaps round.
    const bool near = floorSqr(p.getPosition(), targetPos) < DSS::sqrDistanceForTurn;
    if (!moveNear(p, targetPos, p.getMoveSpeed())) {
        p.do_run();
        return;
    }
    const Player* t = afterBaseLineTarget(p);
    if (!t) {
        p.do_idle();
        return;
    }
    const float dz = std::fabs(p.getPosition().z - t->getPosition().z);
    // The followed player keeps moving, so a spot less than 1 or more than 5 units from him along
    // the court is given up for a new one. If he is followed by himself the gap is 0 and a new
    // spot is drawn on each arrival.
    if (dz < 1 || dz > 5) {
        newTarget(ai);
        return;
    }
    p.do_idle();
    if (near) {
        p.LookAtSmooth(t->getPosition());
    } else {
        p.LookAt(t->getPosition());
    }
}

// ---- Quarter end -------------------------------------------------------------------------------

void PlayerAIState_QuarterEnd::enter(PlayerAI& ai) {
    Player& p = *ai.player;
    // The player type is the index into the line-up spots, so both arrays need an entry for each
    // type in play.
    const int i = static_cast<int>(p.playerType);
    p.bassline_targetPos = p.isAttackLeft() ? Global::posQuarterEnd_Right[i] : Global::posQuarterEnd_Left[i];
    p.do_walk();
}

void PlayerAIState_QuarterEnd::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (!GameHelperCourt::MoveTo(&p, p.bassline_targetPos, Global::NormalWalkSpeed_Player, true)) {
        p.do_walk();
        return;
    }
    // Facing and pose are set once: later steps find him in Idle and leave the running clip alone.
    if (!acting<PlayerStateBehavior_Idle>(p)) {
        p.LookAt(p.isAttackLeft() ? Global::posQuarterEndLook_Right : Global::posQuarterEndLook_Left);
        p.do_idle();
        p.playAnimation(AnimationName::player_idle_hand, 1, 0.8f);
    }
}

} // namespace fb
