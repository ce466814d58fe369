/*
 * Plays out the ball-related body states of a player: pass, catch, inbound throw, steal, block,
 * rebound and jump ball. On entry a state usually fixes the outcome and starts the clip; the fixed
 * step then watches the clip's progress and moves the ball or hands the player on, and the exit
 * undoes mirroring and button locks. Outcomes live in flags on the Player, since the state objects
 * are shared singletons, and the ball, court and HUD are reached through player.match(). isUser()
 * is true for the whole of the user's side, while isUserControlPlayer() picks out the one man
 * being steered.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

namespace fb {

using AN = AnimationName;
using Stat = Match::Stat;

namespace {

constexpr float kAtOnce = -1;

// The pass, catch and jump ball states ask this before they touch the button locks, so during
// training their locks are left as they are.
bool outsideTutorial(const Match& m) {
    return !m.isTraining();
}

// Shoot, pass and joystick are held while the first flag, pause, stays free, so the game can still
// be paused during a locked clip.
void lockControls(Match& m) {
    m.setLocks(false, true, true, true);
}
void unlockAll(Match& m) {
    m.setLocks(false, false, false, false);
}

// Without an animation the answer is 0, so tests such as "past 0.9" do not pass for a player with
// no clips.
float normalized(const Player& p, const char* clip) {
    return p.myAnimation ? p.myAnimation->normalizedTime(clip) : 0;
}

// Gives the origin when there is no ball. Code that must tell that apart from a real position
// calls ballPosition itself and checks its result.
glm::vec3 ballPos(const Match& m) {
    glm::vec3 b(0);
    m.ballPosition(b);
    return b;
}

// The distance is compared squared, so DSS::ReboundDistance must be a squared length too. The &&
// also matters: b is not initialised until ballPosition has returned true.
bool ballWithinReach(const Player& p) {
    glm::vec3 b;
    return p.match().ballPosition(b) &&
           MathHelper::getSqrDistance_vec2(p.getPosition(), b) < DSS::ReboundDistance;
}

bool inRebound(const Player* p) {
    return p && p->isInState(PlayerStateBehavior_Rebound::getInstance());
}

// Takes the lowest free slot, not the nearest man. A null among a, b and c excludes nobody,
// because p is known to be non-null by then; the result is null when all five are ruled out.
Player* firstOtherNotRebounding(const Match& m, const Team* team, const Player* a, const Player* b,
                                const Player* c) {
    for (int i = 0; i < 5; ++i) {
        Player* p = m.teamPlayer(team, i);
        if (p && p != a && p != b && p != c && !inRebound(p)) {
            return p;
        }
    }
    return nullptr;
}

// Accepts null so that the results of the team lookups can be passed straight in.
void chase(Player* p) {
    if (p) {
        p->AI->do_chase_ball();
    }
}

} // namespace

// ---- Pass --------------------------------------------------------------------------------------

void PlayerStateBehavior_PassBall::enter(Player& player) {
    Player* receiver = player.match().teamCatchPassPlayer(player);
    if (receiver) {
        player.LookAt(receiver->getPosition());
    }
    // The second clip is open only above level 3. The && means the 50 percent draw is not made at
    // all for lower levels.
    const bool twoClips = player.getData_Level() > 3;
    player.playAnimation(twoClips && MathHelper::isInPercent(50) ? AN::player_pass2 : AN::player_pass, 1,
                         kAtOnce);
    // The receiver is stored and the ball put in the hand before the ball starts its pass, so the
    // pass begins from the passer with its target already known. A null receiver is stored as well
    // and the pass still goes ahead.
    player.match().ballSetPassReceiver(receiver);
    player.getBallInHand();
    player.match().ballDoPass();
    player.match().playSound("Sound_layup");
    if (outsideTutorial(player.match()) && player.isUser()) {
        lockControls(player.match());
    }
}

void PlayerStateBehavior_PassBall::fixedUpdate(Player& player) {
    if (player.IsPlayingAnimation()) {
        return;
    }
    engine::GameObject* ball = player.match().ballObject();
    // A ball still held, or still parented to the passer when the clip ends, is let go here;
    // otherwise it would travel along with him into his next state.
    if (player.isBallInHand() || (ball && ball->parent() == player.myTransform)) {
        player.getBallOutHand();
    }
    // A computer player goes on looking for an open position, while a man on the user's side drops
    // to idle.
    if (!player.isUser()) {
        player.AI->changeState(PlayerAIState_Offense_FindPos::getInstance());
    } else {
        player.do_idle();
    }
}

void PlayerStateBehavior_PassBall::exit(Player& player) {
    player.stopAnimation();
    if (outsideTutorial(player.match()) && player.isUser()) {
        unlockAll(player.match());
    }
}

// ---- Catch -------------------------------------------------------------------------------------

void PlayerStateBehavior_CatchBall::enter(Player& player) {
    if (player.catch_is_normal_catch) {
        player.playAnimation(AN::player_catchball, 1, kAtOnce);
    } else {
        // The second catch clip is mirrored half of the time, and the exit sets the normal side
        // back.
        if (MathHelper::isInPercent(50)) {
            player.setMirrorAnimation();
        }
        player.playAnimation(AN::player_catchball2, 1, 0.2f);
    }
    // The ball's height is dropped to the floor so that he turns towards it without tilting up or
    // down.
    player.LookAt(MathHelper::setY(ballPos(player.match()), 0));
    if (!player.isUser()) {
        player.AI->changeState(PlayerAIState_Offense_CatchBall::getInstance());
    } else {
        // Control follows the ball: the man steered until now gets an AI state before the catcher
        // takes over, so he is not left standing without orders.
        if (Player* previous = player.match().userControlPlayer(); previous && previous != &player) {
            previous->AI->changeState(PlayerAIState_Offense_FindPos::getInstance());
        }
        player.match().setUserControlPlayer(&player);
        if (outsideTutorial(player.match())) {
            lockControls(player.match());
        }
    }
}

// Two things must both be done before he moves on: the clip has ended and the ball is in his hand.
// If the ball arrives late he waits in this state, even with the clip over.
void PlayerStateBehavior_CatchBall::fixedUpdate(Player& player) {
    glm::vec3 ball;
    // The limit is squared: 0.5 means about 0.71 units, measured with the ball lowered to the
    // floor, so a high ball above him counts as near.
    if (player.match().ballPosition(ball) &&
        MathHelper::getSqrDistance(player.getPosition(), MathHelper::setY(ball, 0)) < 0.5f &&
        !player.isBallInHand()) {
        player.getBallInHand();
    }
    if (player.IsPlayingAnimation() || !player.isBallInHand()) {
        return;
    }
    // With free throws still to be taken, a computer player does not start his dribbling AI; he
    // takes the other branch and stands with the ball.
    if (!player.isUser() && player.match().countFreeThrow() <= 0) {
        // During the shoot lesson, a catch by the computer moves the tutorial on to the steal
        // lesson. The long stop is written before the dribble state is entered, so it is already
        // in place there.
        if (player.match().tutorialStep() == TutorialType::Game_Shoot) {
            player.AI->time_Stop = 100000;
            player.match().doTutorial(TutorialType::Game_Steal);
        }
        player.AI->changeState(PlayerAIState_Offense_Dribble::getInstance());
    } else {
        player.do_dribble_stay();
        player.match().doTutorial(TutorialType::Game_Shoot);
    }
}

void PlayerStateBehavior_CatchBall::exit(Player& player) {
    player.stopAnimation();
    // A catch that belongs to a free throw leaves the locks on, since the shot that follows is not
    // open play.
    if (outsideTutorial(player.match()) && !player.match().isCourtInFreeThrow() && player.isUser()) {
        unlockAll(player.match());
    }
    player.setNormalAnimation();
}

// ---- Inbound pass ------------------------------------------------------------------------------

void PlayerStateBehavior_BaseLineThrow::enter(Player& player) {
    Player* receiver = nullptr;
    if (!player.isUser()) {
        // The computer's thrower looks for the teammate whose AI is already waiting for the
        // inbound, and the lowest slot wins if several are.
        for (int i = 0; i < 5 && !receiver; ++i) {
            Player* p = player.match().teamPlayer(player.team, i);
            if (p && p != &player && p->AI->isInState(PlayerAIState_AcceptBaseLineBall::getInstance())) {
                receiver = p;
            }
        }
    } else {
        receiver = player.match().teamClosestTeammate(player);
        // If the nearest teammate is the steered man, the user receives the ball himself. The AI
        // teammate who had been waiting for it is then released, so that two men do not go for the
        // same throw.
        if (receiver && receiver == player.match().userControlPlayer()) {
            for (int i = 0; i < 5; ++i) {
                Player* p = player.match().teamPlayer(player.team, i);
                if (p && p != &player && p != receiver &&
                    p->AI->isInState(PlayerAIState_AcceptBaseLineBall::getInstance())) {
                    p->AI->changeState(PlayerAIState_Offense_FindPos::getInstance());
                    break;
                }
            }
        }
    }
    if (!receiver) {
        // Nobody waits for the throw: give it to the nearest teammate rather than throw it to
        // no one, which would leave the inbound hanging for ever.
        engine::Log::error("not find player");
        receiver = player.match().teamClosestTeammate(player);
    }
    player.match().ballSetPassReceiver(receiver);
    // The fallback lookup can come back empty too; then only the turn towards him is skipped.
    if (receiver) {
        player.LookAt(receiver->getPosition());
    }
    player.playAnimation(AN::player_baseline, 1, kAtOnce);
    player.getBallInHand();
    player.match().ballDoBaseline();
}

// Both sides leave through the AI state machine here, the user's thrower included, once the
// throwing clip is over.
void PlayerStateBehavior_BaseLineThrow::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        player.AI->changeState(PlayerAIState_AfterBaseLine::getInstance());
    }
}

void PlayerStateBehavior_BaseLineThrow::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// ---- Steal -------------------------------------------------------------------------------------

void PlayerStateBehavior_Steal::enter(Player& player) {
    Player* holder = player.match().teamControlBallPlayer(player.getParaTeam());
    if (player.isUser()) {
        // The tests run from left to right: a holder must exist, be dribbling on the spot and
        // stand within a squared distance of 2, about 1.41 units. Only then is the chance drawn,
        // so a steal tried from too far off fails without a draw.
        player.steal_is_success =
            holder && holder->isInState(PlayerStateBehavior_Dribble_Stay::getInstance()) &&
            MathHelper::getSqrDistance(player.getPosition(), holder->getPosition()) < 2 &&
            DSS::IsStealSuccess(&player, static_cast<float>(player.getData_Steal()), false);
        if (player.steal_is_success || player.isUserControlPlayer()) {
            lockControls(player.match());
        }
    }
    if (holder) {
        player.LookAt(holder->getPosition());
    }
    if (!player.steal_is_success) {
        player.playAnimation(AN::player_steal_fail, 1.5f, 0.3f);
        return;
    }
    // The ball is in the thief's hand before it is told to start its steal state, and the robbed
    // player is sent tumbling after that.
    player.getBallInHand();
    player.playAnimation(AN::player_steal_success, 1, 0.5f);
    player.match().playSound("Sound_catch");
    player.match().ballDoSteal();
    if (player.isUser()) {
        player.isUserRightHand = false;
        Player* robbed = holder ? holder : player.match().closestOpponent(player);
        if (robbed) {
            robbed->AI->changeState(PlayerAIState_Tumble::getInstance());
        }
        player.match().countStat(player, Stat::STEALS);
        player.match().playSound(MathHelper::isInPercent(50) ? "Sound_audience_women" : "Sound_audience_man");
    } else {
        if (Player* userHolder = player.match().teamControlBallPlayer(player.getParaTeam())) {
            // The holder on the user's side gives up his claim to the ball before he falls, so he
            // no longer counts as its holder once he is tumbling.
            userHolder->isControlBall = false;
            userHolder->changeState(PlayerStateBehavior_Tumble::getInstance());
        }
        player.match().countStat(player, Stat::STEALS);
    }
}

void PlayerStateBehavior_Steal::fixedUpdate(Player& player) {
    // After a miss, a man of the user's side returns to defence when the clip ends; for a computer
    // player this step does nothing.
    if (!player.steal_is_success) {
        if (player.isUser() && !player.IsPlayingAnimation()) {
            player.isControlBall = false;
            player.changeState(PlayerStateBehavior_Defense::getInstance());
        }
        return;
    }
    const bool playing = player.IsPlayingAnimation(AN::player_steal_success);
    const float t = normalized(player, AN::player_steal_success);
    const glm::vec3 pos = player.getPosition();
    // A finished steal goes down the same road as a grabbed rebound, which gives possession to the
    // thief. The 0.9 mark cuts the tail of the clip, and a clip that is no longer playing counts
    // as finished too.
    if (!playing || t > 0.9f) {
        player.match().courtOnGrabedRebound(&player);
        return;
    }
    // The theft moves in two parts. From 0.4 to 0.5 of the clip he steps sideways, and from there
    // to 0.9 he runs for the basket he attacks; before 0.4 he stands.
    if (t > 0.4f && t <= 0.5f) {
        if (!player.isMirror) {
            const float x = pos.x;
            // Mirroring depends on the half he is in across x. Attacking left at x = 3, for
            // example, he is mirrored and steps against his own right; attacking left at x = -3 he
            // keeps the normal clip and steps to the right.
            if ((player.isAttackLeft() && x > 0) || (!player.isAttackLeft() && x < 0)) {
                player.setMirrorAnimation();
            }
        }
        const glm::vec3 right = player.myTransform->right();
        GameHelperCourt::MoveTo(&player, player.isMirror ? pos - right : pos + right,
                                Global::NormalMoveSpeed_Player + 2, false);
    } else if (t > 0.5f && t <= 0.9f) {
        GameHelperCourt::MoveTo(&player, player.getOffenseBasketPos(), Global::NormalMoveSpeed_Player, true);
    }
}

void PlayerStateBehavior_Steal::exit(Player& player) {
    player.stopAnimation();
    player.setNormalAnimation();
    if (player.isUserControlPlayer()) {
        unlockAll(player.match());
    }
    // The steal lesson learns the result on the way out, whatever ended the state, so it can react
    // to a miss as well as to a success.
    if (player.match().tutorialStep() == TutorialType::Game_Steal && player.match().isTraining()) {
        player.match().tutorialStealEnded(player.steal_is_success);
    }
}

// ---- Block -------------------------------------------------------------------------------------

int PlayerStateBehavior_Block::blockLeftFrame(float normalizedTime) {
    // Counts down to the middle of the clip at 60 frames for its whole length and falls back to 15
    // outside 0 to 15. At 0.25 it gives 30 - 15 = 15, at 0.5 it gives 0, and at 0.75 the -15
    // becomes 15 again.
    const int left = 30 - static_cast<int>(normalizedTime * 60);
    return left < 0 || left > 15 ? 15 : left;
}

void PlayerStateBehavior_Block::enter(Player& player) {
    Player* shooter = player.match().ballShooter();
    if (shooter) {
        player.LookAt(MathHelper::setY(shooter->getPosition(), 0));
    }
    // Both flags are cleared first because they stay on the player from his previous block, and
    // one of the paths below returns before setting them.
    player.block_is_handoff = false;
    player.block_is_foul = false;
    const bool dunkOrLayUp = player.match().ballIsDunk() || player.match().ballIsLayUp();
    // Dunks and lay-ups cannot be blocked, and for them the chance is not even drawn.
    player.block_is_success = !dunkOrLayUp && DSS::IsBlockSuccess(&player);
    const bool controlled = player.isUserControlPlayer();

    if (player.block_is_success) {
        // The steered man jumps at once. An AI blocker first holds a defence clip while wait_frame
        // runs down, and his jump starts in the fixed step.
        if (!controlled) {
            player.wait_frame = 15;
            player.playAnimation(AN::player_defense, 1, 0.8f);
        } else {
            player.wait_frame = 0;
            player.playAnimation(AN::player_block_success, 1, kAtOnce);
        }
        const glm::vec3 ball = ballPos(player.match());
        glm::vec3 point = player.trans_RightHand ? player.trans_RightHand->position() : player.getPosition();
        // The contact height comes from the player's height class, not from the animated hand;
        // only x and z are taken from the hand.
        point.y = player.heightType == HeightType::BIG      ? 3.14f
                  : player.heightType == HeightType::NORMAL ? 2.95f
                                                            : 2.85f;
        // This leaves the flat direction from the blocker to the ball, since y is zeroed right
        // after. A blocker at (2, 0, 1) and a ball at (3, 2.5, 1) give (1, 0, 0).
        glm::vec3 back = ball - MathHelper::setY(player.getPosition(), ball.y + 0.3f);
        back.y = 0;
        player.match().ballSetBlock(&player, point, back);
        player.match().countStat(player, Stat::BLOCKS);
        return;
    }

    if (!controlled) {
        // One AI blocker in four gives up the jump. He returns before the foul draw, so staying
        // down can never cost a foul.
        if (MathHelper::isInPercent(25)) {
            // He does not jump at all.
            player.AI->changeState(PlayerAIState_Defense_Defense::getInstance());
            return;
        }
        player.playAnimation(AN::player_block_fail, 1, 0.8f);
        // An AI blocker cannot foul on a dunk but can on a lay-up; the steered man is spared the
        // draw on both.
        if (player.match().ballIsDunk()) {
            return;
        }
    } else {
        player.playAnimation(AN::player_block_fail, 1, 0.8f);
        if (dunkOrLayUp) {
            return;
        }
    }
    player.block_is_foul = DSS::IsBlockFoul(player.paraPlayer, &player);
}

void PlayerStateBehavior_Block::fixedUpdate(Player& player) {
    const bool controlled = player.isUserControlPlayer();
    if (!player.block_is_success) {
        // The whistle waits until 0.7 of the failed jump and is held back while the court is
        // already dealing with a foul. Clearing the flag first makes sure one jump is punished
        // only once.
        if (player.block_is_foul && player.IsPlayingAnimation(AN::player_block_fail) &&
            normalized(player, AN::player_block_fail) > 0.7f && !player.match().isCourtInFoul()) {
            player.block_is_foul = false;
            // The shooter attacks the basket opposite to the blocker's own, so the side is
            // inverted before asking whether the shot came from three-point range. That decides
            // between three free throws and two.
            const bool shotAtLeft = !player.isAttackLeft();
            player.match().setCountFreeThrow(
                GameHelperCourt::IsInThreePointArea(player.match().ballShootPos(), shotAtLeft) ? 3 : 2);
            player.match().showEvent(player.isUser(), player.number, "Illegal Defense");
            player.match().courtDoFoulBlock(player);
            return;
        }
        if (!player.IsPlayingAnimation()) {
            // Only while still blocking: a dead ball in the meantime has given him a new job
            // (say, receiving the inbound), which the rebound hunt must not overwrite.
            if (!player.isUser()) {
                if (player.AI->isInState(PlayerAIState_Defense_Block::getInstance())) {
                    player.AI->changeState(PlayerAIState_Defense_GrabRebound::getInstance());
                } else {
                    player.do_idle();
                }
            } else {
                player.do_idle();
            }
        }
        return;
    }

    // From here on the block is over for this player; without this stop, the chase orders below
    // would be given again in each step.
    if (player.block_is_handoff) {
        return;
    }
    // Set to 15, the counter takes 16 steps to reach -1, and the jump starts in the step after
    // that. The value -2 then marks it as started, so the clip is not played a second time when it
    // ends.
    if (player.wait_frame >= 0 || (player.isUser() && controlled)) {
        --player.wait_frame;
    } else if (!player.IsPlayingAnimation(AN::player_block_success) && player.wait_frame != -2) {
        player.playAnimation(AN::player_block_success, 1, kAtOnce);
        player.wait_frame = -2;
    }

    // Repeated in each step while the ball counts as shooting, so the frames left are kept in line
    // with the clip until contact.
    if (player.match().ballIsShooting()) {
        player.match().ballDoBlock(blockLeftFrame(normalized(player, AN::player_block_success)));
    }

    // There are two ways to finish: the block clip is nearly over, or no clip is playing and the
    // ball is loose in its rebound state. The second keeps a blocker whose clip has already gone
    // from waiting for ever.
    const bool clipDone = player.IsPlayingAnimation(AN::player_block_success) &&
                          normalized(player, AN::player_block_success) > 0.9f;
    const bool looseAndIdle =
        !player.IsPlayingAnimation() && !player.match().ballIsHeld() && player.match().isBallInRebound();
    if (!clipDone && !looseAndIdle) {
        return;
    }
    // Set before the out-of-bounds check, so that leaving early there also rules out a later
    // hand-off.
    player.block_is_handoff = true;
    // Knocked out of bounds before the hand-off: the inbound has given every player his part, and
    // sending them after a dead ball would take the inbounder away from it.
    if (player.match().isCourtInBaseLine()) {
        return;
    }
    Player* matchUp = player.paraPlayer;
    Player* shooter = player.match().ballShooter();
    if (!player.isUser()) {
        player.AI->changeState(PlayerAIState_ChaseBall::getInstance());
        // If the opponent is the man the user steers, he is only set idle and left to the user;
        // his nearest teammate does the chasing.
        if (matchUp && matchUp->isUserControlPlayer()) {
            matchUp->do_idle();
            chase(player.match().teamClosestTeammate(*matchUp));
        } else {
            chase(matchUp);
        }
    } else if (controlled) {
        player.do_idle();
        Player* mate = player.match().teamClosestTeammate(player);
        // A teammate already going up for the rebound is not pulled out of it; the first man who
        // is free gets the order.
        if (inRebound(mate)) {
            chase(firstOtherNotRebounding(player.match(), player.team, &player, mate, nullptr));
        } else {
            chase(mate);
        }
        Player* chaser = matchUp;
        // The shooter has only just landed his attempt, so his nearest teammate chases in his
        // place. The second opponent is then chosen apart from both of them.
        if (matchUp && matchUp == shooter) {
            chaser = player.match().teamClosestTeammate(*matchUp);
        }
        chase(chaser);
        chase(firstOtherNotRebounding(player.match(), player.getParaTeam(), chaser, shooter, nullptr));
    } else {
        chase(&player);
        chase(matchUp && matchUp == shooter ? player.match().teamClosestTeammate(*matchUp) : matchUp);
    }
}

void PlayerStateBehavior_Block::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// ---- Rebound -----------------------------------------------------------------------------------

void PlayerStateBehavior_Rebound::enter(Player& player) {
    player.playAnimation(
        MathHelper::isInPercent(50) ? AN::player_grabrebound_new2 : AN::player_grabrebound_new, 1, kAtOnce);
    player.rebound_is_success = false;
    Player* rival = nullptr;
    for (int i = 0; i < 5 && !rival; ++i) {
        Player* p = player.match().teamPlayer(player.getParaTeam(), i);
        if (p && inRebound(p)) {
            rival = p;
        }
    }
    if (!ballWithinReach(player) || !player.match().isBallInRebound() || player.match().ballIsRebounded()) {
        return;
    }
    if (!rival) {
        player.rebound_is_success = true;
        return;
    }
    const float mine = static_cast<float>(player.getData_Rebound());
    const float theirs = static_cast<float>(rival->getData_Rebound());
    // The chance is his share of both ratings: 60 against 40 gives 60 percent. Two zero ratings
    // would divide by zero, so they count as even.
    const float chance = mine + theirs > 0 ? mine / (mine + theirs) * 100 : 50;
    player.rebound_is_success = MathHelper::isInPercent(chance);
    rival->rebound_is_success = !player.rebound_is_success;
}

void PlayerStateBehavior_Rebound::fixedUpdate(Player& player) {
    // A win holds only while the ball stays near. Once the ball is marked as rebounded this check
    // no longer applies, so carrying it cannot cancel the success.
    if (player.rebound_is_success && !ballWithinReach(player) && !player.match().ballIsRebounded()) {
        player.rebound_is_success = false;
    }
    glm::vec3 ball;
    const float handY =
        player.trans_RightHand ? player.trans_RightHand->position().y : player.getPosition().y;
    // The ball is taken when it has come down to within 0.1 above the right hand. ballPosition has
    // to stay first in the condition, as it fills the ball that the next test reads.
    if (player.match().ballPosition(ball) && ball.y < handY + 0.1f && player.rebound_is_success &&
        player.match().isBallInRebound()) {
        // Marked as rebounded before anything else, which shuts out anyone who goes up for it from
        // now on.
        player.match().ballSetRebounded(true);
        player.getBallInHand();
        player.match().ballDoReboundInHand();
        player.match().countStat(player, Stat::REBOUNDS);
        player.match().playSound("Sound_catch");
    }
    if (player.IsPlayingAnimation()) {
        return;
    }
    if (!player.rebound_is_success) {
        player.do_idle();
    } else if (player.isUser()) {
        player.match().courtOnGrabedRebound(&player);
    } else {
        player.do_dribble_stay();
    }
}

void PlayerStateBehavior_Rebound::exit(Player& player) {
    AbstractPlayerStateBehavior::exit(player);
}

// ---- Jump ball ---------------------------------------------------------------------------------

namespace {

// Without a hand bone the body position is used.
glm::vec3 leftHand(const Player& player) {
    return player.trans_LeftHand ? player.trans_LeftHand->position() : player.getPosition();
}

// All three must hold: the ball is above 2.8, the hand is at most 0.1 below it, and they are
// within a squared distance of 0.9, about 0.95 units.
bool reachesTip(const glm::vec3& hand, const glm::vec3& ball) {
    return ball.y > 2.8f && hand.y >= ball.y - 0.1f && MathHelper::getSqrDistance(hand, ball) < 0.9f;
}

// The point guard's position itself serves as the impulse, with h as its height, which sends the
// ball his way from a tip near the origin. A guard at (-4, 0, 2) with h = -0.6 gives (-4, -0.6,
// 2). With no guard the ball only gets the vertical part.
void tipBall(Player& player, float h) {
    player.match().courtSetUserGetJumpBall(player.isUser());
    // This flag ends the contest: both centres test it first in their fixed step, so the ball is
    // tipped once.
    player.match().ballSetJumpBalled(true);
    engine::Log::info(std::string("jump ball tipped by the ") + (player.isUser() ? "user's" : "computer's") +
                      " centre");
    Player* guard = player.match().teamPlayer(player.team, static_cast<int>(PlayerType::POINTGUARD));
    const glm::vec3 impulse = guard ? MathHelper::setY(guard->getPosition(), h) : glm::vec3(0, h, 0);
    player.match().ballTip(impulse);
    if (guard) {
        guard->AI->do_chase_ball();
    }
    player.match().playSound("Sound_cheer_score");
    player.match().playSound("Sound_catch");
}

} // namespace

void PlayerStateBehavior_JumpBall::enter(Player& player) {
    player.playAnimation(AN::player_jumpball, 1, 0.8f);
    if (player.isAttackLeft()) {
        player.setMirrorAnimation();
    } else {
        player.setNormalAnimation();
    }
    glm::vec3 cam;
    // With no camera, as in a headless match, he keeps the direction he had.
    if (player.match().cameraPos(cam)) {
        player.LookAt(MathHelper::setY(cam, 0));
    }
    if (outsideTutorial(player.match()) && player.isUser()) {
        lockControls(player.match());
    }
}

void PlayerStateBehavior_JumpBall::fixedUpdate(Player& player) {
    glm::vec3 ball;
    if (player.match().ballIsJumpBalled() || !player.match().ballPosition(ball)) {
        return;
    }
    // In the lesson the user cannot lose the jump. The computer's centre never tips, the user's
    // needs only a ball above 2.8, and if his clip ends with the ball already below 1 it is tipped
    // upwards so that the lesson goes on.
    if (player.match().tutorialStep() == TutorialType::Game_JumpBall && player.match().isTraining()) {
        if (!player.isUser()) {
            return;
        }
        if (ball.y > 2.8f) {
            tipBall(player, -0.5f);
        } else if (!player.IsPlayingAnimation() && ball.y < 1) {
            tipBall(player, 1);
        }
        return;
    }
    const glm::vec3 hand = leftHand(player);
    if (!reachesTip(hand, ball)) {
        return;
    }
    // Both centres can reach in the same step: the hand nearer the ball wins it, not whichever
    // side happens to step first.
    const Player* other = player.paraPlayer;
    // Only a strictly nearer rival takes the ball away, so at equal distance the centre who steps
    // first tips it.
    if (other && other->isInState(PlayerStateBehavior_JumpBall::getInstance())) {
        const glm::vec3 otherHand = leftHand(*other);
        if (reachesTip(otherHand, ball) &&
            MathHelper::getSqrDistance(otherHand, ball) < MathHelper::getSqrDistance(hand, ball)) {
            return;
        }
    }
    tipBall(player, -0.6f);
}

void PlayerStateBehavior_JumpBall::exit(Player& player) {
    player.stopAnimation();
    player.setNormalAnimation();
    // The second centre to leave closes the jump even when nobody touched the ball, so it does not
    // stay open for later.
    if (player.paraPlayer && !player.paraPlayer->isInState(PlayerStateBehavior_JumpBall::getInstance())) {
        player.match().ballSetJumpBalled(true);
    }
    if (outsideTutorial(player.match()) && player.isUser()) {
        unlockAll(player.match());
    }
}

} // namespace fb
