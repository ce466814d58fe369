/*
 * Decides, step by step, what an AI-steered player does while his side attacks: dribble, cross
 * over, shoot, pass, get free, line up for free throws and go for rebounds. The state objects are
 * shared, so what must be remembered between steps lives in the PlayerAI passed in. The ai.do_
 * calls choose the next decision, while the player's own do_ calls choose what his body does, and
 * several states read the body to learn that an action has ended. time_Stop is one pause clock
 * used by several states, so a value set in one can still be running in the next.
 */
#include "engine/core/Random.h"
#include "game/ball/BallStates.h"
#include "game/data/DSS.h"
#include "game/data/GameData.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/ai/AIHelpers.h"
#include "game/player/ai/PlayerAIStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/MathHelper.h"

namespace fb {

using namespace ai;

namespace {
// Asks about the state of the body, not of the AI, so an AI state can tell whether the action it
// ordered is still going on.
template <class S> bool acting(const Player& p) {
    return p.isInState(S::getInstance());
}
} // namespace

// ---- Neutral -----------------------------------------------------------------------------------

void PlayerAIState_Idle::enter(PlayerAI& ai) {
    ai.player->do_idle();
}
void PlayerAIState_Idle::fixedUpdate(PlayerAI& /*ai*/) {}

void PlayerAIState_JumpBall::enter(PlayerAI& ai) {
    ai.player->do_jumpball();
}

void PlayerAIState_JumpBall::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // Both must be over, his own jump and the ball's toss, before he may leave; otherwise he would
    // run off in mid-jump or while the ball is still going up.
    if (p.IsPlayingAnimation(AnimationName::player_jumpball) || p.match().ballIsJumpBalled()) {
        return;
    }
    if (outsideTutorial(p)) {
        ai.do_chase_ball();
    } else {
        ai.do_idle();
    }
}

// ---- Dribble -----------------------------------------------------------------------------------

void PlayerAIState_Offense_Dribble::enter(PlayerAI& ai) {
    Player& p = *ai.player;
    p.do_dribble_run();
    ai.offense_dribble_is_shoot_without_defense = false;
    ai.offense_dribble_is_shoot_on_defense = false;
    ai.offense_dribble_is_ok_layup_or_dunk = false;
    ai.offense_dribble_time_ok_layup_or_dunk_keepmove = -1;
    // Short of half court he hesitates for up to 0.8 s. In the other cases time_Stop is left as it
    // is, so a think time set on the catch still counts down here.
    if (!p.IsCrossHalfCourt() && GameData::IsFinishTutorial) {
        ai.time_Stop = engine::Random::range(0.0f, 0.8f);
    }
}

void PlayerAIState_Offense_Dribble::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (ai.time_Stop > 0) {
        ai.time_Stop -= dt();
        p.do_dribble_stay();
        return;
    }
    p.do_dribble_run();
    const Team* t = p.team;
    if (!t) {
        return;
    }
    // In the last second of the offense a team with this setting shoots at once, before any look
    // at defenders or range.
    if (t->is_shoot_at_offense_time_end && t->time_offense < 1) {
        ai.do_offense_shoot();
        return;
    }
    if (isSomeoneInFront(p)) {
        if (p.isSingleCrossOver) {
            ai.do_offense_crossover();
            return;
        }
        ai.offense_dribble_is_shoot_without_defense = false;
        // The draw for a contested shot is made once per spell with someone in front, on the first
        // step a shot is possible. Without the flag it would be repeated on each step, and even a
        // small percentage would soon come up. The flag is cleared once the way is free.
        if (!ai.offense_dribble_is_shoot_on_defense && DSS::IsCanShoot(&p)) {
            ai.offense_dribble_is_shoot_on_defense = true;
            if (MathHelper::isInPercent(t->percent_shoot_on_defense)) {
                ai.do_offense_shoot();
                return;
            }
        }
        // One of the two is always chosen, so with someone in front he never goes on to the
        // approach below.
        if (MathHelper::isInPercent(t->percent_pass_on_defense)) {
            ai.do_offense_pass();
        } else {
            ai.do_offense_crossover();
        }
        return;
    }
    ai.offense_dribble_is_shoot_on_defense = false;
    // The first step in layup or dunk range draws once: shoot now, or keep moving for
    // time_layupdunk_wait_trigger. On later steps that time runs down while he still heads for the
    // basket, and the shot comes when it drops below zero. With a wait of 0.5 s and steps of 0.02
    // s that is after about 26 steps.
    if (DSS::IsCanDunk(&p) || DSS::IsCanLayUp(&p)) {
        if (!ai.offense_dribble_is_ok_layup_or_dunk) {
            ai.offense_dribble_is_ok_layup_or_dunk = true;
            if (MathHelper::isInPercent(t->percent_layupdunk_trigger_shoot)) {
                ai.do_offense_shoot();
            } else {
                ai.offense_dribble_time_ok_layup_or_dunk_keepmove = t->time_layupdunk_wait_trigger;
            }
            return;
        }
        ai.offense_dribble_time_ok_layup_or_dunk_keepmove -= dt();
        if (ai.offense_dribble_time_ok_layup_or_dunk_keepmove < 0) {
            // The shot has started: no more approach, which could turn it into a pass.
            ai.do_offense_shoot();
            return;
        }
    } else if (!ai.offense_dribble_is_shoot_without_defense && DSS::IsCanShoot(&p) && !p.isSingleCrossOver) {
        // An open shot is also drawn once. The flag is reset when someone gets in front or the
        // state is entered again, so a defender who comes and goes brings a new draw.
        ai.offense_dribble_is_shoot_without_defense = true;
        if (MathHelper::isInPercent(t->percent_shoot_without_defense)) {
            ai.do_offense_shoot();
            return;
        }
        if (MathHelper::isInPercent(t->percent_pass_without_defense)) {
            ai.do_offense_pass();
            return;
        }
    }
    const glm::vec3 basket = p.getOffenseBasketPos();
    // The distance is squared, so 2 means about 1.41 units. Closer than that there is nowhere left
    // to drive, and he must shoot or pass.
    if (sqrToOffenseBasket(p) >= 2) {
        GameHelperCourt::MoveTo(&p, basket, p.getMoveSpeed(), true);
    } else if (MathHelper::isInPercent(t->percent_shoot_under_basketry)) {
        ai.do_offense_shoot();
    } else {
        ai.do_offense_pass();
    }
}

// ---- Crossover ---------------------------------------------------------------------------------

void PlayerAIState_Offense_CrossOver::enter(PlayerAI& ai) {
    const Player& p = *ai.player;
    // A single crossover has fixed times of 0.2. A normal one takes them from the team; without a
    // team both are 0, and the drive starts and ends on the first step.
    if (p.isSingleCrossOver) {
        ai.offense_crossover_time_wait = 0.2f;
        ai.offense_crossover_time_crossing = 0.2f;
    } else {
        ai.offense_crossover_time_wait = p.team ? p.team->time_think_at_offense : 0;
        ai.offense_crossover_time_crossing = p.team ? p.team->time_crossover : 0;
    }
    ai.offense_crossover_is_crossing = false;
}

void PlayerAIState_Offense_CrossOver::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // Checked before a drive starts, so the last crossover is never cut short.
    if (!ai.offense_crossover_is_crossing && ai.offense_crossover_count < 0) {
        // The allowance is used up, so the single-move mark is dropped too; left set, it would
        // steer the next dribble straight back into a crossover.
        p.isSingleCrossOver = false;
        const float zero = p.team ? p.team->percent_shoot_crossover_count_zero : 0;
        if (DSS::IsCanShoot(&p) && MathHelper::isInPercent(zero)) {
            ai.do_offense_shoot();
        } else {
            ai.do_offense_pass();
        }
        return;
    }
    if (!ai.offense_crossover_is_crossing) {
        ai.offense_crossover_time_wait -= dt();
        // Within rounding of zero: 0.2 s is ten steps, not eleven.
        if (ai.offense_crossover_time_wait <= 1e-4f) {
            ai.offense_crossover_is_crossing = true;
            // Counted when the move starts, and the limit is below zero, so a count of 2 allows
            // three crossovers: 2 to 1, 1 to 0, 0 to -1. The next entry then ends in a shot or a
            // pass.
            --ai.offense_crossover_count;
            // Turned once, before the drive, because the drive below follows his forward
            // direction.
            ai.turnDirection();
        } else {
            p.do_dribble_stay();
            // If the way clears while he is still waiting, he goes back to dribbling and the count
            // is not touched.
            if (!isSomeoneInFront(p)) {
                ai.do_offense_dribble();
            }
            return;
        }
    }
    if (p.isSingleCrossOver) {
        // The drive time of a single move marks whether its clip has been started.
        if (ai.offense_crossover_time_crossing >= 0) {
            p.do_updownup();
            ai.offense_crossover_time_crossing = -1;
        } else if (!acting<PlayerStateBehavior_UpDownUp>(p) || !p.IsPlayingAnimation()) {
            ai.do_offense_dribble();
        }
        return;
    }
    p.do_dribble_run();
    // The target is worked out again from his present position on each step, so he never arrives;
    // the crossing time alone ends the drive.
    const glm::vec3 ahead = p.getPosition() + p.myTransform->forward();
    GameHelperCourt::MoveTo(&p, ahead, p.getMoveSpeed(), true);
    ai.offense_crossover_time_crossing -= dt();
    if (ai.offense_crossover_time_crossing <= 0) {
        ai.do_offense_dribble();
    }
}

// ---- Shot, pass, catch -------------------------------------------------------------------------

void PlayerAIState_Offense_Shoot::enter(PlayerAI& ai) {
    ai.player->do_shoot();
    ai.offense_shoot_is_rebound = false;
}

void PlayerAIState_Offense_Shoot::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (p.match().ballIsDunk()) {
        // After a dunk he stays in this state until his body is idle again, so the dunk and
        // landing are not cut off by the switch to defense.
        if (acting<PlayerStateBehavior_Idle>(p)) {
            ai.do_defense_defense();
        }
        return;
    }
    // The draw is made once, when his shot first comes loose (missed or blocked): on the step
    // after the shot starts the ball is still in his hands, and a shooter who never follows his
    // shot stands beside a loose ball that nobody else may be sent for.
    if (!ai.offense_shoot_is_rebound && ballLoose(p)) {
        ai.offense_shoot_is_rebound = true;
        const float jump = p.team ? p.team->percent_be_blocked_jump : 0;
        if (MathHelper::isInPercent(jump)) {
            ai.do_offense_grabrebound();
        }
    }
}

void PlayerAIState_Offense_Pass::enter(PlayerAI& ai) {
    ai.player->do_pass();
}
// Nothing here leaves the state; whoever handles the pass must give him his next decision.
void PlayerAIState_Offense_Pass::fixedUpdate(PlayerAI& /*ai*/) {}

void PlayerAIState_Offense_CatchBall::enter(PlayerAI& ai) {
    // Only sets the clock. The pause itself is spent in a later state that counts time_Stop down,
    // such as the dribble.
    ai.time_Stop = ai.player->team ? ai.player->team->time_think_at_offense : 0;
}
void PlayerAIState_Offense_CatchBall::fixedUpdate(PlayerAI& /*ai*/) {}

// ---- Spots -------------------------------------------------------------------------------------

void PlayerAIState_Offense_FindPos::enter(PlayerAI& ai) {
    // Chosen once on entry, so he runs to one spot instead of changing his mind on each step.
    ai.offense_findpos_targetpos = ai.getAvailableOffensePos();
}

void PlayerAIState_Offense_FindPos::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    p.do_run();
    const glm::vec3 target = ai.offense_findpos_targetpos;
    bool reached = false;
    // On the last stretch he turns towards the teammate with the ball, so he arrives ready for a
    // pass.
    if (floorSqr(p.getPosition(), target) < DSS::sqrDistanceForTurn) {
        reached = GameHelperCourt::MoveTo(&p, target, p.getMoveSpeed(), false);
        if (const Player* h = teammateHolder(p)) {
            p.LookAtSmooth(h->getPosition());
        }
    } else {
        reached = GameHelperCourt::MoveTo(&p, target, p.getMoveSpeed(), true);
    }
    if (reached) {
        // Must be set before the switch: the next state does not set its own clock, and at zero or
        // less it would send him straight off to a new spot.
        ai.time_Stop = engine::Random::range(1.0f, 5.0f);
        ai.do_offense_getloose();
    }
}

void PlayerAIState_Offense_GetLoose::enter(PlayerAI& ai) {
    ai.player->do_idle();
}

void PlayerAIState_Offense_GetLoose::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (ai.time_Stop <= 0) {
        ai.do_offense_findpos();
        return;
    }
    // A call for the ball holds the clock.
    if (acting<PlayerStateBehavior_Idle>(p)) {
        ai.time_Stop -= dt();
    }
    if (const Player* h = teammateHolder(p)) {
        p.LookAtSmooth(h->getPosition());
        // The limit is compared with a squared distance. Standing too close to the ball holder
        // ends the wait early.
        if (floorSqr(h->getPosition(), p.getPosition()) < DSS::NPC_ChangeOffensePosSqrtDistance) {
            ai.do_offense_findpos();
        }
    }
}

// ---- Free throws -------------------------------------------------------------------------------

void PlayerAIState_Offense_FreeThrow::enter(PlayerAI& ai) {
    if (!ai.player->isUser()) {
        ai.player->match().ballCancelRestart();
    }
    ai.time_Stop = 0;
    // Drawn once per line-up, so a player keeps or skips the gesture for the whole of it.
    ai.freethrow_isHandAnimation = MathHelper::isInPercent(50);
    ai.freethrow_isReported = false;
}

void PlayerAIState_Offense_FreeThrow::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    // MoveTo gives true once he has arrived, so everything below runs only for a player on his
    // spot.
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
    // A computer player whose body is already in the free throw is left alone, since going idle
    // would break it off.
    if (p.isUser() || !acting<PlayerStateBehavior_FreeThrow>(p)) {
        p.do_idle();
    }
    p.LookAt(ai.freethrow_direction);
    if (ai.freethrow_isHandAnimation && acting<PlayerStateBehavior_Idle>(p)) {
        playOnce(p, AnimationName::player_idle_freethrow, 1, 0.8f);
    }
    // When the user is the shooter, his team leaves all-AI mode once he is in place and turned the
    // right way.
    if (p.isUser() && p.match().ballShooter() == &p && p.team) {
        p.team->setIsAllAI(false);
    }
}

// ---- Offensive rebound -------------------------------------------------------------------------

void PlayerAIState_Offense_GrabRebound::enter(PlayerAI& /*ai*/) {}

void PlayerAIState_Offense_GrabRebound::fixedUpdate(PlayerAI& ai) {
    Player& p = *ai.player;
    if (ai.time_Stop > 0) {
        ai.time_Stop -= dt();
        p.do_idle();
        return;
    }
    // The order of these checks matters: a ball already in hand counts as a rebound before the
    // change of possession is looked at, and a jump under way is not disturbed by new orders.
    if (acting<PlayerStateBehavior_Dribble_Stay>(p)) {
        onSuccess(ai);
        return;
    }
    if (isOpponentsOffense(p)) {
        ai.do_defense_defense();
        return;
    }
    if (acting<PlayerStateBehavior_Rebound>(p)) {
        return;
    }
    const bool loose = ballLoose(p);
    if (loose && ballWithinReach(p)) {
        const float h = ballHeight(p);
        // A ball above the jump height is jumped for and one below 1.8 is taken standing. In
        // between he waits for it to drop.
        if (h > DSS::NPC_BallToJumpHeight) {
            p.do_rebound();
        } else if (h < 1.8f) {
            onSuccess(ai);
        }
        return;
    }
    const glm::vec3 g = ballGround(p);
    const glm::vec3 basket = p.getOffenseBasketPos();
    // While the ball is not yet loose he goes only if it is nearer the basket than he is. With the
    // ball 3 units away and him 5, 9 < 25 sends him in; the other way round he waits 0.5 s and
    // looks again. A loose ball is always chased.
    if (!(floorSqr(g, basket) < floorSqr(p.getPosition(), basket)) && !loose) {
        p.do_idle();
        ai.time_Stop = 0.5f;
    } else {
        GameHelperCourt::MoveTo(&p, g, p.getMoveSpeed(), true);
        p.do_run();
    }
}

void PlayerAIState_Offense_GrabRebound::onSuccess(PlayerAI& ai) {
    Player& p = *ai.player;
    // Reported for the user as well, before the early return; only the choice of what to do next
    // is skipped for him.
    p.match().courtOnGrabedRebound(&p);
    if (p.isUser()) {
        return;
    }
    const float d2 = sqrToOffenseBasket(p);
    // The bounds that count are 1 and 30, both squared: from 1 to about 5.5 units out he may shoot
    // at once. Nearer or farther he turns and dribbles.
    if (d2 >= 0.5f && MathHelper::isInPercent(25) && d2 > 1 && d2 < 30) {
        ai.do_offense_shoot();
    } else {
        ai.turnDirection();
        ai.do_offense_dribble();
    }
}

} // namespace fb
