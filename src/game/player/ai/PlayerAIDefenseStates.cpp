/*
 * Runs the AI of players without the ball on defence: marking a man, stealing, helping, blocking,
 * rebounding, chasing a loose ball, getting up from a fall and lining up for free throws. Each
 * state starts an action on the player and watches that action, the ball and the team in
 * possession to decide when to hand over to the next state. The timers sit on the PlayerAI, and
 * time_Stop is shared by several states as a reaction pause, so a value left by one can delay
 * another.
 */
#include "game/ball/BallStates.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/ai/AIHelpers.h"
#include "game/player/ai/PlayerAIStates.h"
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
// Radius of the ring around the basket on which a defender waits for a man beyond the arc.
constexpr float kThreeRadius = 7.25f;
} // namespace

// ---- Man-to-man --------------------------------------------------------------------------------

void PlayerAIState_Defense_Defense::enter(PlayerAI& ai) {
    ai.player->do_defense();
}

// Picks a spot between the man and the basket, then holds it, waits out a reaction pause or runs
// to it. Two timers lead to a steal: one for how long the man has lingered outside, one for how
// long he has been guarded closely.
void PlayerAIState_Defense_Defense::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    Player* mu = p.paraPlayer;
    const Team* t = p.team;
    if (!mu || !t) {
        return;
    }
    const bool left = defendsLeftBasket(p);
    const glm::vec3 basket = p.getDefenseBasketPos();
    const glm::vec3 muPos = MathHelper::setY(mu->getPosition(), 0);
    const bool beyondArc = GameHelperCourt::IsInThreePointArea(muPos, left);
    glm::vec3 target;
    if (beyondArc) {
        if ((acting<PlayerStateBehavior_Dribble_Stay>(*mu) || acting<PlayerStateBehavior_UpDownUp>(*mu)) &&
            outsideTutorial(p)) {
            // Counts only while the man dribbles on the spot or does his up-down-up move outside,
            // and is kept if he starts running; coming inside the arc resets it.
            ai.defense_defense_time_chase += dt();
        }
        if (ai.defense_defense_time_chase >= t->time_out_three_to_steal) {
            target = DSS::GetDefensePos(muPos, left);
        } else {
            const float dz = muPos.z - basket.z;
            const float r = std::sqrt(muPos.x * muPos.x + dz * dz);
            // Scales the line from basket to man down to the ring. A man 6 across and 8 along from
            // the basket is 10 away, so the spot is 4.35 across and 5.8 along. The x value is used
            // directly, which takes the basket to lie at x 0.
            target = glm::vec3(muPos.x * kThreeRadius / r, 0, basket.z + dz * kThreeRadius / r);
            // A man less than 1 unit from the ring would have the defender standing on top of him,
            // so the usual guarding spot is used instead.
            if (floorSqr(target, muPos) < 1) {
                target = DSS::GetDefensePos(muPos, left);
            }
        }
    } else {
        target = DSS::GetDefensePos(muPos, left);
        ai.defense_defense_time_chase = 0;
    }
    ai.defense_defense_pos_target = target;

    if (floorSqr(p.getPosition(), target) < 0.1f) {
        if (!acting<PlayerStateBehavior_Defense>(p)) {
            // Loaded on arrival and counted down once the spot has moved away, so the defender
            // follows his man with a delay.
            ai.time_Stop = t->time_reaction_to_defensepos;
        }
        p.do_defense();
        if ((mu->isControlBall && !beyondArc) ||
            ai.defense_defense_time_chase >= t->time_out_three_to_steal) {
            ai.defense_defense_time_steal += dt();
        }
        // No steal from an inbounder walking the ball out: the ball is dead until the pass.
        if (ai.defense_defense_time_steal >= DSS::NPC_WaitStealTime && mu->isControlBall &&
            !ai.player->match().isCourtInBaseLine()) {
            // Start the wait over, or the next return to this state would try another steal at
            // once.
            ai.defense_defense_time_steal = 0;
            ai.do_defense_steal();
            return;
        }
    } else if (ai.time_Stop > 0) {
        if (t->is_to_defensepos_when_para_closer_to_basketry &&
            floorSqr(p.getPosition(), basket) > floorSqr(muPos, basket)) {
            // The man has got closer to the basket than the defender, so the pause is cut short.
            // The subtraction below takes it under zero and he runs from the next step.
            ai.time_Stop = 0;
        }
        ai.time_Stop -= dt();
        return;
    } else {
        if (floorSqr(p.getPosition(), target) < DSS::sqrDistanceForTurn) {
            GameHelperCourt::MoveTo(&p, target, p.getMoveSpeed(), false);
            p.LookAtSmooth(mu->getPosition());
        } else {
            GameHelperCourt::MoveTo(&p, target, p.getMoveSpeed(), true);
        }
        p.do_run();
        // Having to run means he is no longer guarding closely, so the wait for a steal begins
        // again.
        ai.defense_defense_time_steal = 0;
    }
    if (ai.player->match().tutorialStep() == TutorialType::Game_Steal && ai.player->match().isTraining()) {
        ai.do_idle();
    }
}

// ---- Steal -------------------------------------------------------------------------------------

void PlayerAIState_Defense_Steal::enter(PlayerAI& ai) {
    Player& p = *ai.player;
    float s = static_cast<float>(p.getData_Steal());
    if (p.paraPlayer && acting<PlayerStateBehavior_UpDownUp>(*p.paraPlayer) && !p.isUser()) {
        // An AI defender gets 20 points more against a man in his up-down-up move: a steal value
        // of 50 counts as 70.
        s += 20;
    }
    // The outcome is settled before the action starts, and fixedUpdate uses it to tell a miss from
    // a success.
    p.steal_is_success = DSS::IsStealSuccess(&p, s, false);
    p.do_steal();
}

void PlayerAIState_Defense_Steal::fixedUpdate(PlayerAI& ai) {
    // Also for the user's AI-driven defenders: they would otherwise stand still after a miss.
    Player& p = *ai.player;
    // A miss is over when its clip ends; a success waits until the action itself has changed to
    // Defense or Idle.
    if (acting<PlayerStateBehavior_Defense>(p) || (!p.steal_is_success && !p.IsPlayingAnimation()) ||
        acting<PlayerStateBehavior_Idle>(p)) {
        ai.do_defense_defense();
    }
}

// ---- Help defence ------------------------------------------------------------------------------

void PlayerAIState_Defense_HelpDefense::enter(PlayerAI& /*ai*/) {}

void PlayerAIState_Defense_HelpDefense::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (ai.time_Stop > 0) {
        ai.time_Stop -= dt();
        return;
    }
    Player* holder = ballHolder(opponents(p));
    // The holder's own marker is within about 1.4 units of the helper, so help is no longer needed
    // and he returns to his man. This also holds when the helper is that marker.
    if (holder && holder->paraPlayer && floorSqr(holder->paraPlayer->getPosition(), p.getPosition()) < 2) {
        ai.time_Stop = 0;
        ai.do_defense_defense();
        return;
    }
    if (holder) {
        p.LookAt(holder->getPosition());
        // With nobody holding the ball, as during a pass, the last spot stays in force.
        ai.defense_defense_pos_target =
            DSS::GetDefensePos(MathHelper::setY(holder->getPosition(), 0), defendsLeftBasket(p));
    }
    if (!GameHelperCourt::MoveTo(&p, ai.defense_defense_pos_target, p.getMoveSpeed(), true)) {
        p.do_run();
        return;
    }
    ai.time_Stop = p.team ? p.team->time_reaction_to_defensepos : 0;
    p.do_defense();
    if (holder) {
        p.LookAt(holder->getPosition());
    }
}

// ---- Block and defensive rebound ---------------------------------------------------------------

void PlayerAIState_Defense_Block::enter(PlayerAI& ai) {
    ai.player->do_block();
}

void PlayerAIState_Defense_Block::fixedUpdate(PlayerAI& ai) {
    // A user player's failed block ends standing (Idle) rather than in Defense: he goes for the
    // rebound all the same, or he would stand there until the ball changes hands, and a ball
    // nobody else chases would never change hands.
    if (acting<PlayerStateBehavior_Defense>(*ai.player) ||
        (ai.player->isUser() && acting<PlayerStateBehavior_Idle>(*ai.player))) {
        ai.do_defense_grabrebound();
    }
}

void PlayerAIState_Defense_GrabRebound::enter(PlayerAI& ai) {
    pos = ai.player->getDefenseBasketPos();
    // Cleared so that the half-second pause below happens once in each rebound.
    ai.defense_rebound_is_toBall = false;
}

void PlayerAIState_Defense_GrabRebound::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (ai.time_Stop > 0) {
        ai.time_Stop -= dt();
        return;
    }
    // Dribbling on the spot shows that he already has the ball, so the court is told. That report
    // may change possession or this AI's state, which is why both are checked afterwards.
    if (acting<PlayerStateBehavior_Dribble_Stay>(p)) {
        p.match().courtOnGrabedRebound(&p);
    }
    if (isOpponentsOffense(p)) {
        ai.do_defense_defense();
        return;
    }
    if (acting<PlayerStateBehavior_Rebound>(p) || !ai.isInState(this)) {
        return;
    }
    const bool loose = ballLoose(p);
    if (loose && ballWithinReach(p)) {
        const float h = ballHeight(p);
        // A high ball is jumped for and one below 1.8 is simply taken; anything between is left to
        // drop while he stands under it.
        if (h > DSS::NPC_BallToJumpHeight) {
            p.do_rebound();
        } else if (h < 1.8f) {
            p.match().courtOnGrabedRebound(&p);
        }
        return;
    }
    // Read from the player: the shared field belongs to whoever entered last.
    const glm::vec3 basket = p.getDefenseBasketPos();
    // The ball is no nearer to the basket than he is and not yet loose, so he holds his inside
    // position. With squared distances of 9 for the ball and 4 for him he waits; with 1 for the
    // ball he goes in.
    if (!(floorSqr(ballGround(p), basket) < floorSqr(p.getPosition(), basket)) && !loose) {
        if (!ai.defense_rebound_is_toBall) {
            ai.defense_rebound_is_toBall = true;
            p.do_idle();
            ai.time_Stop = 0.5f;
        }
        p.LookAt(basket);
        return;
    }
    GameHelperCourt::MoveTo(&p, ballGround(p), p.getMoveSpeed(), true);
    p.do_run();
}

// ---- Loose ball and falls ----------------------------------------------------------------------

void PlayerAIState_ChaseBall::enter(PlayerAI& ai) {
    ai.player->do_run();
}

void PlayerAIState_ChaseBall::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (acting<PlayerStateBehavior_Dribble_Stay>(p)) {
        p.match().courtOnGrabedRebound(&p);
    }
    // The report above can already have moved the AI to another state, and going on would override
    // that choice.
    if (!ai.isInState(this)) {
        return;
    }
    if (isOpponentsOffense(p)) {
        ai.do_defense_defense();
        return;
    }
    // A chase begun before the ball went out (a block's hand-off comes late) ends with the
    // inbound: the ball is dead and a chaser standing over it keeps the inbounder from it.
    if (p.match().isCourtInBaseLine() && !acting<PlayerStateBehavior_Rebound>(p)) {
        ai.do_offense_findpos();
        return;
    }
    if (acting<PlayerStateBehavior_Rebound>(p)) {
        return;
    }
    if (ballLoose(p) && ballWithinReach(p)) {
        // Unlike the defensive rebound, this takes any ball up to the jump height directly,
        // without waiting for it to drop.
        if (ballHeight(p) <= DSS::NPC_BallToJumpHeight) {
            p.match().courtOnGrabedRebound(&p);
        } else {
            p.do_rebound();
        }
        return;
    }
    GameHelperCourt::MoveTo(&p, ballGround(p), p.getMoveSpeed(), true);
    p.do_run();
}

void PlayerAIState_Tumble::enter(PlayerAI& ai) {
    ai.player->do_tumble();
}

void PlayerAIState_Tumble::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // The fall ends in Idle; until then the AI must not give the player another action.
    if (!acting<PlayerStateBehavior_Idle>(p)) {
        return;
    }
    if (p.team && p.team->getIsOffense()) {
        ai.do_offense_findpos();
    } else {
        ai.do_defense_defense();
    }
}

// ---- Free throws -------------------------------------------------------------------------------

void PlayerAIState_Defense_FreeThrow::enter(PlayerAI& ai) {
    // Drops a pause left over from an earlier state.
    ai.time_Stop = 0;
    // Rolled once per line-up, so a player does not switch between the two poses from step to
    // step.
    ai.freethrow_isHandAnimation = MathHelper::isInPercent(50);
    ai.freethrow_isReported = false;
}

void PlayerAIState_Defense_FreeThrow::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // Also run after arrival, so a player pushed off his spot walks back to it without reporting a
    // second time.
    if (!GameHelperCourt::MoveTo(&p, ai.freethrow_pos, p.getMoveSpeed(), true)) {
        p.do_run();
        return;
    }
    // Once per player: one already standing on his spot when the line-up starts counts too,
    // or the shooter would wait for a report that never comes.
    if (!ai.freethrow_isReported) {
        ai.freethrow_isReported = true;
        p.match().courtReadyToFreeThrow();
    }
    p.do_idle();
    p.LookAt(ai.freethrow_direction);
    if (ai.freethrow_isHandAnimation) {
        playOnce(p, "idle_freethrow", 1, 0.8f);
    }
}

} // namespace fb
