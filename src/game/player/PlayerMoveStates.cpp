/*
 * Runs a player's movement and defence states: idle, walk, run, the opening walk to the jump ball,
 * both dribbles, the crossover, guarding, and short one-clip states such as the tumble. A state's
 * enter picks a clip and, where it matters, takes or releases the ball; fixedUpdate does the work
 * of each physics step and may move on to another state; exit stops the animation. Progress such
 * as stateTime, pos_pre and updownup_is_turnaround sits in fields of Player, which outlive a
 * state, so enter has to reset what its fixedUpdate reads. Ball, court, teams and tutorial are
 * reached through player.match(), while opponents are influenced directly through their AI.
 */
#include "engine/core/Time.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include "engine/core/Random.h"

namespace fb {

using AN = AnimationName;

namespace {

// Goes in as the last argument of playAnimation, where the other clips here pass a fade of 0.5 or
// 0.8.
constexpr float kAtOnce = -1;

float fixedDt() {
    return engine::Time::fixedDeltaTime();
}

// A loose ball within reach and below the height limit becomes this player's team's ball.
void pickUpLooseBall(Player& p, float heightLimit, bool userOnly) {
    // Idle and run pass true and defence passes false, so of these three states a player without
    // isUser() can gather the ball only while defending.
    if (userOnly && !p.isUser()) {
        return;
    }
    glm::vec3 ball;
    // The position is filled in by the second call, so ball may be read only after this test has
    // passed.
    if (!p.match().isBallInRebound() || !p.match().ballPosition(ball)) {
        return;
    }
    // The constant is compared with a squared distance, so it acts as the square of the reach: a
    // value of 4 would mean 2 units.
    if (MathHelper::getSqrDistance_vec2(p.getPosition(), ball) >= DSS::ReboundDistance) {
        return;
    }
    // The limit itself is already too high: with 1.5, a ball at 1.49 can be taken and one at 1.5
    // cannot.
    if (ball.y >= heightLimit || p.match().isCourtInFreeThrow()) {
        return;
    }
    p.match().courtOnGrabedRebound(&p);
}

// A player who lets go of a ball still in his hand makes it loose.
void dropBall(Player& p) {
    if (p.isBallInHand()) {
        // Let go first: a loose ball still parented to the hand would never fall.
        p.getBallOutHand();
        p.match().ballDoRebound();
    }
}

void goIdle(Player& p) {
    p.do_idle();
}

} // namespace

// Shared exit that many of the states below call explicitly. States that also undo mirroring or
// turn the player call stopAnimation themselves and add their own step.
void AbstractPlayerStateBehavior::exit(Player& player) {
    player.stopAnimation();
}

// ---- Idle, walk, run ---------------------------------------------------------------------------

void PlayerStateBehavior_Idle::enter(Player& player) {
    player.playAnimation(AN::player_idle, 0.5f, kAtOnce);
    // Idle has no handling for a held ball, so a player who should keep it must go to a dribble
    // state instead of this one.
    dropBall(player);
}
void PlayerStateBehavior_Idle::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}
void PlayerStateBehavior_Idle::fixedUpdate(Player& player) {
    // The reach in height is lower here than the 1.8 used while running or defending.
    pickUpLooseBall(player, 1.5f, true);
}

void PlayerStateBehavior_Walk::enter(Player& player) {
    // Unlike idle and run, walking neither releases a held ball on entry nor gathers a loose one.
    player.playAnimation(AN::player_walk, 1, 0.8f);
}
void PlayerStateBehavior_Walk::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}
void PlayerStateBehavior_Walk::fixedUpdate(Player& /*player*/) {}

void PlayerStateBehavior_Run::enter(Player& player) {
    const Team* para = player.getParaTeam();
    // The sprint clip needs all three: a speed value above 8, the opposing team on offense, and
    // IsCrossHalfCourt().
    if (player.getData_Speed() > 8 && player.match().isTeamOffense(para) && player.IsCrossHalfCourt()) {
        // The factor makes a speed value of 9 play at about normal rate (9 * 0.111 = 0.999), with
        // higher values proportionally faster.
        player.playAnimation(AN::player_run_fast, static_cast<float>(player.getData_Speed()) * 0.111f,
                             kAtOnce);
    } else {
        // The rate follows the move speed: 5 gives 5 * 1.5 * 0.2 = 1.5.
        player.playAnimation(AN::player_run, player.getMoveSpeed() * 1.5f * 0.2f, kAtOnce);
    }
    dropBall(player);
}
void PlayerStateBehavior_Run::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}
void PlayerStateBehavior_Run::fixedUpdate(Player& player) {
    pickUpLooseBall(player, 1.8f, true);
}

// ---- Opening -----------------------------------------------------------------------------------

void PlayerStateBehavior_Opening::enter(Player& player) {
    // The special opening run is rolled only for the home side, so the visitors use the plain run
    // clip.
    if (player.match().isHomeCourt(player) && MathHelper::isInPercent(50)) {
        player.playAnimation(AN::player_run_opening, 1.3f, 0.8f);
    } else {
        player.playAnimation(AN::player_run, 1.2f, 0.8f);
    }
}

// Brings the player to his jump-ball spot in two phases: a plain approach from afar, then a
// slower-turning finish in which he faces the court centre.
void PlayerStateBehavior_Opening::fixedUpdate(Player& player) {
    // The player type is used directly as an index, so the order of PlayerType must match both
    // position tables.
    const int i = static_cast<int>(player.playerType);
    const glm::vec3 target =
        player.isAttackLeft() ? Global::posJumpBall_Right[i] : Global::posJumpBall_Left[i];
    // This is a squared distance, so the last phase begins within 2 units of the spot. The result
    // of MoveTo is ignored here because arrival is judged in the phase below.
    if (MathHelper::getSqrDistance(player.getPosition(), target) >= 4) {
        GameHelperCourt::MoveTo(&player, target, 4, true);
        return;
    }
    player.LookAtSmooth(glm::vec3(0));
    // A true result is taken as arrival. The court is told first, then the smooth turn is
    // completed at once before the player goes idle.
    if (GameHelperCourt::MoveTo(&player, target, 4, false)) {
        player.match().courtReadyToJumpBall();
        player.LookAt(glm::vec3(0));
        goIdle(player);
    }
}

void PlayerStateBehavior_Opening::exit(Player& player) {
    player.stopAnimation();
    // The centre ends up facing the camera instead of the court centre. The camera's height is
    // flattened to 0 so that he turns towards a point on the floor; without a camera position his
    // facing is left as it was.
    if (player.playerType == PlayerType::CENTER) {
        glm::vec3 cam;
        if (player.match().cameraPos(cam)) {
            player.LookAt(MathHelper::setY(cam, 0));
        }
    }
}

// ---- Standing dribble --------------------------------------------------------------------------

void PlayerStateBehavior_Dribble_Stay::enter(Player& player) {
    player.match().doTutorial(TutorialType::Game_Move);
    // The hand was chosen by the running dribble. Exit resets the mirroring but not this field, so
    // reapplying it here keeps the ball on the same side after a stop.
    if (player.isUserRightHand) {
        player.setMirrorAnimation();
    } else {
        player.setNormalAnimation();
    }
    player.getBallInHand();
    player.match().ballDoDribbleStay();
    player.stateTime = 0;
    // Free throws and baseline situations use one fixed clip; in open play one of two others is
    // drawn at random.
    if (player.match().isCourtInFreeThrow() || player.match().isCourtInBaseLine()) {
        player.playAnimation(AN::player_dribble_stay, 1, 0.5f);
    } else if (engine::Random::range(0, 2) == 1) {
        player.playAnimation(AN::player_dribble_stay3, 1, 0.5f);
    } else {
        player.playAnimation(AN::player_dribble_stay2, 1.2f, 0.5f);
    }
}

// Adds an occasional flourish to a long stand. After more than 2 seconds each roll has a 70%
// chance of a flourish, split evenly between two clips (35% each); a failed roll restarts the
// wait.
void PlayerStateBehavior_Dribble_Stay::fixedUpdate(Player& player) {
    player.stateTime += fixedDt();
    // While a flourish plays there is no new roll. The timer is not reset by a successful roll, so
    // the next one can come as soon as that clip is over.
    if (player.stateTime <= 2 || player.IsPlayingAnimation(AN::player_dribble_stay_back) ||
        player.IsPlayingAnimation(AN::player_dribble_stay_crossleg) || player.match().isCourtInFreeThrow()) {
        return;
    }
    if (MathHelper::isInPercent(70)) {
        player.playAnimation(MathHelper::isInPercent(50) ? AN::player_dribble_stay_crossleg
                                                         : AN::player_dribble_stay_back,
                             1, 0.8f);
    } else {
        player.stateTime = 0;
    }
}

void PlayerStateBehavior_Dribble_Stay::exit(Player& player) {
    player.stopAnimation();
    // Mirroring stays on the player until changed, so it is cleared here before the next state
    // plays its clip.
    player.setNormalAnimation();
}

// ---- Running dribble ---------------------------------------------------------------------------

void PlayerStateBehavior_Dribble_Run::enter(Player& /*player*/) {}

// Enter is empty, so clip, hand and ball are settled again each step and follow changes in speed,
// charging and direction while the state lasts.
void PlayerStateBehavior_Dribble_Run::fixedUpdate(Player& player) {
    const glm::vec3 pos = player.getPosition();
    // The team's flag is set together with the sound, which keeps the crowd from being started
    // again on every step beyond the first.
    if (player.isUser() && !player.match().teamIsPlayIntenseSound(player.team) &&
        !GameHelperCourt::IsInThreePointArea(pos, player.isAttackLeft())) {
        player.match().teamSetPlayIntenseSound(player.team);
        player.match().playSound("Sound_audience_playing_intense");
    }
    // Once a dunk or lay-up is possible, the tutorial moves on from its steal step.
    if (player.match().tutorialStep() == TutorialType::Game_Steal &&
        (DSS::IsCanDunk(&player) || DSS::IsCanLayUp(&player))) {
        player.match().doTutorial(TutorialType::Game_LayUp);
    }

    const char* clip = AN::player_dribble_run;
    float speed = player.getMoveSpeed() * 0.2f;
    float fade = 0.5f;
    // When charging, strength decides the clip: at 80 against 80 both are locked in the charging
    // clip, at 70 against 80 the dribbler is pushed back, and at 80 against 70 he keeps the normal
    // run chosen above.
    if (player.dribblerun_is_charging && player.paraPlayer) {
        const int mine = player.getData_Physical();
        const int theirs = player.paraPlayer->getData_Physical();
        if (mine == theirs) {
            clip = AN::player_dribble_charging;
            speed = 1.4f;
            fade = 0.8f;
        } else if (mine < theirs) {
            clip = AN::player_dribble_charging_back;
            speed = 1;
            fade = 0.8f;
        }
    }
    player.playAnimation(clip, speed, fade);

    player.getBallInHand();
    player.match().ballDoDribbleRun();

    const bool left = player.isAttackLeft();
    // The hand follows the movement along x since the last step, so pos_pre must be read before it
    // is overwritten. Attacking left, going from x 3.0 to 3.1 gives true and a mirrored clip. With
    // x unchanged both comparisons fail and the normal side is used.
    player.isUserRightHand = left ? pos.x > player.pos_pre.x : pos.x < player.pos_pre.x;
    player.pos_pre = pos;
    if (player.isUserRightHand) {
        player.setMirrorAnimation();
    } else {
        player.setNormalAnimation();
    }

    // An unguarded dribbler near the basket draws a second defender. The helper must exist and
    // differ from the dribbler's own opponent, and the trigger distance is compared with a squared
    // distance.
    if (!player.IsBeingDefense() && player.match().teamIsUseHelpDefense(player.team)) {
        Player* helper = player.match().teamHelpDefender(player.getParaTeam());
        if (helper && helper != player.paraPlayer &&
            MathHelper::getSqrDistance(pos, player.getOffenseBasketPos()) <
                player.match().teamDistanceGoHelpDefense(player.team)) {
            // Cleared before the change of state, so that a stop time set earlier does not carry
            // over into the help defence.
            helper->AI->time_Stop = 0;
            helper->AI->changeState(PlayerAIState_Defense_HelpDefense::getInstance());
        }
    }
}

void PlayerStateBehavior_Dribble_Run::exit(Player& player) {
    player.stopAnimation();
    player.setNormalAnimation();
}

// ---- Crossover ---------------------------------------------------------------------------------

void PlayerStateBehavior_UpDownUp::enter(Player& player) {
    // The moves in fixedUpdate follow the player's forward and right axes, so facing the basket
    // first gives them their direction.
    player.LookAt(player.getOffenseBasketPos());
    player.getBallInHand();
    player.updownup_is_turnaround = false;

    // A turnaround comes up 30% of the time, and without a roll mattering for a non-user player
    // with isSingleCrossOver set. Otherwise one of the simple crossovers below is played.
    const bool turnaround = MathHelper::isInPercent(30) || (!player.isUser() && player.isSingleCrossOver);
    if (turnaround) {
        player.updownup_is_turnaround = true;
        const int level = player.getData_Level();
        // For whole-number levels both tests mean 7 or less. Such players get the back crossover
        // every time, while higher levels have an even chance of the turnaround. The opponent's
        // stop time is 2 for the former and 1 for the latter.
        const bool weak = player.isUser() ? level < 8 : level <= 7;
        if (weak || !MathHelper::isInPercent(50)) {
            player.playAnimation(AN::player_dribble_run_back_crossover, 0.8f, 0.8f);
            if (player.paraPlayer) {
                player.paraPlayer->AI->time_Stop = 2;
            }
        } else {
            if (player.paraPlayer) {
                player.paraPlayer->AI->time_Stop = 1;
            }
            player.playAnimation(AN::player_dribble_run_turnaround, 1, 0.8f);
        }
        const glm::vec3 p = player.getPosition();
        bool mirror;
        // Near the sidelines, beyond 11 in z, the court quarter alone fixes the side, whatever the
        // opponent does.
        if (p.x > 0 && p.z < -11) {
            mirror = true;
        } else if (p.x > 0 && p.z > 11) {
            mirror = false;
        } else if (p.x <= 0 && p.z > 11) {
            mirror = true;
        } else if (p.x <= 0 && p.z < -11) {
            mirror = false;
        } else {
            const glm::vec3 q = player.getParaPlayerPositon();
            // Elsewhere the sign of a cross product tells on which side of the line from the court
            // centre through the player the opponent stands. With the player at x 5, z 0 and the
            // opponent at x 7, z 1 it is 0 * 7 - 5 * 1 = -5, so the clip is mirrored; at z -1 it
            // is 5 and is not. Zero counts as mirrored.
            mirror = !(p.z * q.x - p.x * q.z > 0);
        }
        if (mirror) {
            player.setMirrorAnimation();
        } else {
            player.setNormalAnimation();
        }
        // Turnarounds end here, so they cannot also send the opponent into a tumble.
        return;
    }

    player.setNormalAnimation();
    switch (engine::Random::range(0, 3)) {
    case 0:
        player.playAnimation(AN::player_dribble_run_crossleg, 1, 0.8f);
        break;
    // Half of these are mirrored; the reset before the switch guarantees the other half play
    // normally.
    case 1:
        if (MathHelper::isInPercent(50)) {
            player.setMirrorAnimation();
        }
        player.playAnimation(AN::player_dribble_run_crossleg2, 1, 0.8f);
        break;
    default:
        player.playAnimation(AN::player_dribble_run_back, 1, 0.8f);
        break;
    }
    // Half of the simple crossovers make a guarding opponent fall.
    if (MathHelper::isInPercent(50) && player.IsBeingDefense() && player.paraPlayer) {
        player.paraPlayer->AI->changeState(PlayerAIState_Tumble::getInstance());
    }
}

// Moves the player in time with the turnaround clips. Each target is one step away from the
// current position and is recomputed every time, so it sets a direction rather than a place to
// arrive at.
void PlayerStateBehavior_UpDownUp::fixedUpdate(Player& player) {
    const glm::vec3 pos = player.getPosition();
    const glm::vec3 fwd = player.myTransform->forward();
    const glm::vec3 right = player.myTransform->right();
    const float speed = Global::NormalMoveSpeed_Player;
    if (player.IsPlayingAnimation(AN::player_dribble_run_turnaround)) {
        const float t = player.myAnimation->normalizedTime(AN::player_dribble_run_turnaround);
        // The turnaround stands still up to 0.3 of the clip, slides sideways until 0.6, then goes
        // forward. At 0.5 a mirrored clip moves to the right, a normal one to the left.
        if (t > 0.3f && t <= 0.6f) {
            GameHelperCourt::MoveTo(&player, player.isMirror ? pos + right : pos - right, speed, false);
        } else if (t > 0.6f) {
            GameHelperCourt::MoveTo(&player, pos + fwd, speed, false);
        }
    }
    if (player.IsPlayingAnimation(AN::player_dribble_run_back_crossover) &&
        player.myAnimation->normalizedTime(AN::player_dribble_run_back_crossover) > 0.6f) {
        GameHelperCourt::MoveTo(&player, player.isMirror ? pos + fwd - right : pos + fwd + right, speed + 3,
                                false);
    }
    // Only a user's turnaround outside a single crossover returns to the standing dribble here, at
    // 90% of the clip or when nothing is playing. In the other cases this function does not change
    // the state.
    if (player.updownup_is_turnaround && player.isUser() && !player.isSingleCrossOver) {
        const bool done = !player.IsPlayingAnimation() ||
                          (player.IsPlayingAnimation(AN::player_dribble_run_turnaround) &&
                           player.myAnimation->normalizedTime(AN::player_dribble_run_turnaround) > 0.9f) ||
                          (player.IsPlayingAnimation(AN::player_dribble_run_back_crossover) &&
                           player.myAnimation->normalizedTime(AN::player_dribble_run_back_crossover) > 0.9f);
        if (done) {
            player.do_dribble_stay();
        }
    }
}

void PlayerStateBehavior_UpDownUp::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// ---- Defence -----------------------------------------------------------------------------------

void PlayerStateBehavior_Defense::enter(Player& player) {
    player.playAnimation(MathHelper::isInPercent(50) ? AN::player_defense2 : AN::player_defense, 1, 0.8f);
    dropBall(player);
}

void PlayerStateBehavior_Defense::fixedUpdate(Player& player) {
    // The player under the user's control keeps his own facing; the others keep turning towards
    // their opponent.
    if ((!player.isUser() || !player.isUserControlPlayer()) && player.paraPlayer) {
        player.LookAtSmooth(player.paraPlayer->getPosition());
    }
    pickUpLooseBall(player, 1.8f, false);
}

void PlayerStateBehavior_Defense::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// Chooses the reaction to a charge by strength: the weaker defender is pushed back, the stronger
// one raises his hands. Equal strength, which is also assumed without an opponent, starts no clip
// and leaves the return to normal defence to fixedUpdate.
void PlayerStateBehavior_Defense_Back::enter(Player& player) {
    player.defense_is__will_handup = false;
    const int mine = player.getData_Physical();
    const int theirs = player.paraPlayer ? player.paraPlayer->getData_Physical() : mine;
    if (mine < theirs) {
        player.playAnimation(AN::player_defenseback, 1, 0.8f);
    } else if (mine > theirs) {
        player.playAnimation(AN::player_defensehandup, 1, 0.8f);
        player.defense_is__will_handup = true;
        // Both values may remain from an earlier hand-up and would otherwise cut short or skip the
        // hold.
        player.defense_is_handuped = false;
        player.defense_handup_time = 0;
    }
    player.LookAt(MathHelper::setY(player.getParaPlayerPositon(), 0));
}

// The hand-up runs in stages: raise the hands to 0.6 of the clip, hold for
// NPC_DefenseHandUpStopTime, play the rest, then return to defence. A defender without a hand-up
// goes straight to waiting for his clip to end.
void PlayerStateBehavior_Defense_Back::fixedUpdate(Player& player) {
    if (!player.defense_is__will_handup || player.defense_is_handuped) {
        if (!player.IsPlayingAnimation()) {
            player.isControlBall = false;
            player.changeState(PlayerStateBehavior_Defense::getInstance());
        }
        return;
    }
    if (player.IsPlayingAnimation(AN::player_defensehandup) &&
        player.myAnimation->normalizedTime(AN::player_defensehandup) > 0.6f) {
        // Stopping the clip is what starts the hold, since the timer below runs only while nothing
        // is playing.
        player.stopAnimation();
    }
    if (!player.IsPlayingAnimation()) {
        player.defense_handup_time += fixedDt();
        if (player.defense_handup_time >= DSS::NPC_DefenseHandUpStopTime) {
            // Marks the hold as done, so the next steps take the branch at the top; otherwise the
            // clip would be stopped again just past 0.6.
            player.defense_is_handuped = true;
            if (player.myAnimation) {
                // Set before playing, so that the clip resumes where it was halted rather than
                // raising the hands anew.
                player.myAnimation->setNormalizedTime(AN::player_defensehandup, 0.6f);
            }
            player.playAnimation(AN::player_defensehandup, 1, 0.8f);
        }
    }
}

void PlayerStateBehavior_Defense_Back::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// ---- Tumble, jump, call for the ball -----------------------------------------------------------

void PlayerStateBehavior_Tumble::enter(Player& player) {
    player.playAnimation(AN::player_tumble_steal, 1, 0.8f);
}
// Lasts as long as its clip. Going idle afterwards also releases a ball still in hand, as idle
// does on entry.
void PlayerStateBehavior_Tumble::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        goIdle(player);
    }
}
void PlayerStateBehavior_Tumble::exit(Player& player) {
    player.stopAnimation();
}

void PlayerStateBehavior_Jump::enter(Player& player) {
    player.playAnimation(AN::player_block_fail, 1, 0.8f);
}
void PlayerStateBehavior_Jump::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        goIdle(player);
    }
}
void PlayerStateBehavior_Jump::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

void PlayerStateBehavior_CallBall::enter(Player& player) {
    // A call while the ball is in the air or loose faces nobody.
    if (player.match().teamIsAnyOneControlBall(player.team)) {
        if (Player* carrier = player.match().teamControlBallPlayer(player.team);
            carrier && carrier != &player) {
            player.LookAt(carrier->getPosition());
        }
    }
    player.playAnimation(AN::player_callball, 1, 0.8f);
}
void PlayerStateBehavior_CallBall::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        goIdle(player);
    }
}
void PlayerStateBehavior_CallBall::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

} // namespace fb
