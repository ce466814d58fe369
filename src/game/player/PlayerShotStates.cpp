/*
 * Carries a player's shot from the choice of its kind to the landing, with the free throw as a
 * simpler case. Entering rolls once, picks a jump shot, lay-up or dunk, starts a matching clip and
 * hands the ball to the match; the fixed steps then shift the body relative to the basket until
 * the clip ends and Idle takes over. What a shot must remember between steps lives on the Player:
 * the lay-up and dunk flags, the target squared distance and the far flag. Leaving settles
 * position, facing, mirroring and locks for the next action.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/utils/AnimationName.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <vector>

namespace fb {

using AN = AnimationName;

namespace {

// Pairs a clip with the squared distance to the basket that its body movement aims for;
// fixedUpdate stops moving the shooter once that distance is met.
struct ShotClip {
    const char* clip;
    float targetSqrDistance;
};

// The index is cast to LayupType when clips are picked, so the rows must stay in the order of that
// enum.
constexpr std::array<ShotClip, 5> kLayupClips{{
    {AN::player_shoot_layup, DSS::NPC_LayUp_SqrDistance_Stand},
    {AN::player_shoot_layup_back, DSS::NPC_LayUp_Back_SqrDistance_Stand},
    {AN::player_shoot_layup_eurostep, DSS::NPC_LayUp_EuroStep_SqrDistance_Stand},
    {AN::player_shoot_layup_turnaround, DSS::NPC_LayUp_TurnAround_SqrDistance_Stand},
    {AN::player_shoot_layup_throw, DSS::NPC_LayUp_Throw_SqrDistance_Stand},
}};

// Rows follow the order of DunkType for the same reason: the row number is the dunk kind that gets
// tested.
constexpr std::array<ShotClip, 8> kDunkClips{{
    {AN::player_shoot_dunk, DSS::NPC_Dunk_SqrDistance_Min},
    {AN::player_shoot_dunk_close_twohand, DSS::NPC_Dunk_CloseTwoHand_SqrDistance_Min},
    {AN::player_shoot_dunk_close_onehand, DSS::NPC_Dunk_CloseOneHand_SqrDistance_Min},
    {AN::player_shoot_dunk_crossleg, DSS::NPC_Dunk_CrossLeg_SqrDistance_Min},
    {AN::player_shoot_dunk_turnaround, DSS::NPC_Dunk_TurnAround_SqrDistance_Min},
    {AN::player_shoot_dunk_back, DSS::NPC_Dunk_Back_SqrDistance_Min},
    {AN::player_shoot_dunk_crossleg2, DSS::NPC_Dunk_CrossLeg2_SqrDistance_Min},
    {AN::player_shoot_dunk_far_onehand, DSS::NPC_Dunk_FarOneHand_SqrDistance_Min},
}};

// Compared with a squared distance, so 1.21 stands for 1.1 units.
constexpr float kCloseShotSqrDistance = 1.21f;

float sqrToBasket(const Player& p) {
    return MathHelper::getSqrDistance(p.getPosition(), p.getOffenseBasketPos());
}

bool tutorialShotStep(const Match& m) {
    const auto s = m.tutorialStep();
    return s == TutorialType::Game_LayUp || s == TutorialType::Game_Shoot;
}

// Looks for a Player on the object itself and then on its direct parent, no higher; a null object
// gives null.
Player* playerOf(engine::GameObject* o) {
    for (int i = 0; o && i < 2; ++i, o = o->parent()) {
        if (Player* p = o->getComponent<Player>()) {
            return p;
        }
    }
    return nullptr;
}

} // namespace

// Turns the roll r, from 0 to 100, into a shot kind using the team's percentages. A user on a fast
// break skips the jump shot whenever a lay-up or dunk is possible.
PlayerStateBehavior_Shoot::Kind PlayerStateBehavior_Shoot::chooseKind(Player& player, bool canDunk,
                                                                      bool canLayUp, float r) {
    const Match::ShotProfile prof = player.match().teamShotProfile(player);
    const bool userFastBreak = player.isUser() && player.IsFastBreak();
    if (!canDunk && !canLayUp) {
        return Kind::JumpShot;
    }
    if (canLayUp && !canDunk) {
        return !userFastBreak && r < prof.percent_shootlayup_shoot ? Kind::JumpShot : Kind::LayUp;
    }
    if (canDunk && !canLayUp) {
        return !userFastBreak && r < prof.percent_shootdunk_shoot ? Kind::JumpShot : Kind::Dunk;
    }
    if (userFastBreak) {
        return Kind::Dunk;
    }
    if (r < prof.percent_shootdunklayup_shoot) {
        return Kind::JumpShot;
    }
    // The two thresholds are cumulative, not separate shares. With 30 for the shot and 70 for the
    // lay-up, a roll of 20 is a jump shot, 50 a lay-up and 85 a dunk.
    return r < prof.percent_shootdunklayup_layup ? Kind::LayUp : Kind::Dunk;
}

void PlayerStateBehavior_Shoot::enter(Player& player) {
    // Both flags must start false, because the clip pickers set them on success and leave them
    // alone on failure; a fallback jump shot would otherwise pass for a lay-up or dunk.
    player.shoot_is_layup = false;
    player.shoot_is_dunk = false;
    player.match().countStat(player, Match::Stat::SHOOTATTEMPTS);

    const bool canDunk = DSS::IsCanDunk(&player);
    const bool canLayUp = DSS::IsCanLayUp(&player);
    const float r = engine::Random::range(0.0f, 100.0f);
    switch (chooseKind(player, canDunk, canLayUp, r)) {
    case Kind::JumpShot:
        playAnimation_Shoot(player);
        break;
    case Kind::LayUp:
        checkIsMirror(player, false);
        if (!playAnimation_Layup(player)) {
            // No lay-up kind may be played here (the tutorial allows none): take the jump shot.
            player.setNormalAnimation();
            playAnimation_Shoot(player);
        }
        break;
    case Kind::Dunk:
        checkIsMirror(player, true);
        if (!playAnimation_Dunk(player)) {
            // checkIsMirror ran before it was known whether a dunk clip exists, so its mirroring
            // is undone here; the jump shot decides its own.
            player.setNormalAnimation();
            playAnimation_Shoot(player);
        }
        break;
    }

    player.LookAt(player.getOffenseBasketPos());
    // The flags tell here whether a lay-up or dunk clip really started. A jump shot, chosen or
    // fallen back to, gets no root motion.
    if (player.shoot_is_layup || player.shoot_is_dunk) {
        player.isRootMotion = true;
        if (!player.isUser()) {
            player.startRootMotionCom();
        }
    }
    player.getBallInHand();
    // Reads the flags as well, so this has to come after the clip has been picked.
    player.match().ballOnShoot(&player, player.shoot_is_dunk, player.shoot_is_layup,
                               player.match().isCourtInFreeThrow());

    if (player.isUser()) {
        player.match().setLocks(false, true, true, true);
    }
    // Comes after the user's locks so that the full lock wins during the shooting steps of the
    // tutorial, whoever takes the shot.
    if (tutorialShotStep(player.match())) {
        player.match().setLocks(true, true, true, true);
    }
}

void PlayerStateBehavior_Shoot::playAnimation_Shoot(Player& player) {
    const Match::ShotProfile prof = player.match().teamShotProfile(player);
    // The close clip needs both a shooter within 1.1 units and a successful roll; otherwise the
    // ordinary shot plays, even right at the basket.
    if (sqrToBasket(player) <= kCloseShotSqrDistance && MathHelper::isInPercent(prof.percent_shoot_close)) {
        const float x = player.getPosition().x;
        // The sign of x tells on which side of the basket's centre line he stands, and the attack
        // direction decides which side is mirrored. At exactly 0 the clip is not mirrored.
        if ((player.isAttackLeft() && x < 0) || (!player.isAttackLeft() && x > 0)) {
            player.setMirrorAnimation();
        }
        player.playAnimation(AN::player_shoot_close, 1, 0.5f);
        return;
    }
    player.playAnimation(AN::player_shoot_early, 1, 0.5f);
}

// A dunk is mirrored by the side the player comes from, with the signs opposite to those of the
// close shot; a lay-up is mirrored at random, half the time.
void PlayerStateBehavior_Shoot::checkIsMirror(Player& player, bool isDunk) {
    if (isDunk) {
        const float x = player.getPosition().x;
        if ((player.isAttackLeft() && x > 0) || (!player.isAttackLeft() && x < 0)) {
            player.setMirrorAnimation();
        }
    } else if (MathHelper::isInPercent(50)) {
        player.setMirrorAnimation();
    }
}

// Gathers the kinds whose area holds the player and which he has, then draws one of them evenly.
// Returns false with the player untouched when there is none, so the caller can fall back.
bool PlayerStateBehavior_Shoot::playAnimation_Layup(Player& player) {
    std::vector<int> kinds;
    for (int i = 0; i < static_cast<int>(kLayupClips.size()); ++i) {
        const auto k = static_cast<LayupType>(i);
        if (DSS::IsInLayupArea(&player, k) && player.isHaveLayupType(k)) {
            kinds.push_back(i);
        }
    }
    if (kinds.empty()) {
        return false;
    }
    // The draw relies on the integer range leaving out its upper bound, since kinds[size()] would
    // lie past the end.
    const ShotClip& c = kLayupClips[kinds[engine::Random::range(0, static_cast<int>(kinds.size()))]];
    player.playAnimation(c.clip, 0.8f, 0.5f);
    player.shoot_target_sqr_distance = c.targetSqrDistance;
    player.shoot_is_layup = true;
    // Settled once at the start, so the movement keeps one direction. With a target of 4, a start
    // at 9 is far and drives in until 4 is reached, while a start at 2 backs away until 4.
    player.shoot_layup_is_far = sqrToBasket(player) > c.targetSqrDistance;
    return true;
}

// Works like the lay-up picker but sets no far flag: a dunk is moved forwards or not at all.
bool PlayerStateBehavior_Shoot::playAnimation_Dunk(Player& player) {
    std::vector<int> kinds;
    for (int i = 0; i < static_cast<int>(kDunkClips.size()); ++i) {
        const auto k = static_cast<DunkType>(i);
        if (DSS::IsInDunkArea(&player, k) && player.isHaveDunkType(k)) {
            kinds.push_back(i);
        }
    }
    if (kinds.empty()) {
        return false;
    }
    const ShotClip& c = kDunkClips[kinds[engine::Random::range(0, static_cast<int>(kinds.size()))]];
    player.playAnimation(c.clip, 0.8f, 0.5f);
    player.shoot_target_sqr_distance = c.targetSqrDistance;
    player.shoot_is_dunk = true;
    return true;
}

void PlayerStateBehavior_Shoot::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        // Gives up control before Idle begins, so that a search for the ball holder no longer
        // finds the shooter.
        player.isControlBall = false;
        player.changeState(PlayerStateBehavior_Idle::getInstance());
        return;
    }
    const glm::vec3 pos = player.getPosition();
    const glm::vec3 fwd = player.myTransform->forward();
    const float d2 = sqrToBasket(player);
    const float speed = Global::NormalMoveSpeed_Player;
    if (player.shoot_is_dunk) {
        if (d2 > player.shoot_target_sqr_distance) {
            // The goal is set anew from the current position at each step and so stays ahead of
            // him; it is the distance test that ends the drive, not arrival.
            GameHelperCourt::MoveTo(&player, pos + fwd, speed * 0.5f, true);
        }
    } else if (player.shoot_is_layup) {
        if (player.shoot_layup_is_far) {
            if (d2 > player.shoot_target_sqr_distance) {
                GameHelperCourt::MoveTo(&player, pos + fwd, speed * 0.333f, true);
            }
        } else if (d2 < player.shoot_target_sqr_distance) {
            // Steps backwards with turning switched off, so he keeps facing the basket while he
            // makes room.
            GameHelperCourt::MoveTo(&player, pos - fwd, speed * 0.25f, false);
        }
    }

    if (player.shoot_is_dunk) {
        // Lift small and lower big dunkers to the rim while the ball is still in the shot, then
        // bring them back once it has gone.
        glm::vec3 p = player.myTransform->position();
        const float rimY = Global::posBallIn_Left_Basketry.y;
        // After the ball has gone, the body is brought back only while the hand is more than 0.2
        // below the rim. Without a hand bone the body's own height stands in.
        const float handY = player.trans_RightHand ? player.trans_RightHand->position().y : p.y;
        const bool ballInShot = player.match().isBallInShot();
        if (player.heightType == HeightType::SMALL) {
            if (ballInShot) {
                if (p.y < Global::HeightOffest_Small) {
                    p.y = 0.02f;
                }
            } else if (p.y > -Global::HeightOffest_Small && handY < rimY - 0.2f) {
                p.y = -0.02f;
            }
        } else if (player.heightType == HeightType::BIG) {
            if (ballInShot) {
                if (p.y > -Global::HeightOffest_Big) {
                    p.y -= 0.02f;
                }
            } else if (p.y < Global::HeightOffest_Big && handY < rimY - 0.2f) {
                p.y += 0.02f;
            }
        }
        player.myTransform->setPosition(p);
    }

    if (player.isRootMotion) {
        // The clip moves the bones away from the transform, so the ray starts at the root bone,
        // where the body is seen to be.
        const glm::vec3 root = player.trans_RootBone ? player.trans_RootBone->position() : pos;
        const glm::vec3 from = MathHelper::setY(root, 1);
        const glm::vec3 to = MathHelper::setY(player.getOffenseBasketPos(), 1);
        const glm::vec3 d = to - from;
        const float len = glm::length(d);
        engine::GameObject* hit = nullptr;
        // Straight under the basket the direction has no length, and dividing by it would give no
        // usable ray. The ray reaches 0.9 units at height 1 and finds players in the shooter's
        // way.
        if (len > 1e-6f && GameHelperCourt::rayCast(from, d / len, 0.9f, player.myTransform, &hit)) {
            if (Player* other = playerOf(hit); other && other != &player) {
                // Moves the obstructing player towards the basket at full speed without turning
                // him, clearing the path of the shooter.
                GameHelperCourt::MoveTo(other, player.getOffenseBasketPos(), speed, false);
            }
        }
    }
}

void PlayerStateBehavior_Shoot::exit(Player& player) {
    player.stopAnimation();
    player.isRootMotion = false;
    if (!player.isUser()) {
        player.stopRootMotionCom();
    }
    if (player.trans_RootBone) {
        // Setting the height to 0 also removes whatever lift or drop the dunk steps have left in
        // the body.
        player.setPositon(MathHelper::setY(player.trans_RootBone->position(), 0));
        // The body is where the clip took it: a standing pose, so the bones stop carrying the
        // clip's travel on top (the next action may play nothing for a while, as a block waits).
        player.playAnimation(AN::player_idle, 1, -1); // at once
        player.syncBones();
    }
    player.LookAt(player.getOffenseBasketPos());
    player.setNormalAnimation();
    player.shoot_is_layup = false;
    player.shoot_is_dunk = false;
    // During free throws the locks stay as they are, because the free-throw state releases them
    // after the last throw.
    if (player.isUser() && !player.match().isCourtInFreeThrow()) {
        player.match().setLocks(false, false, false, false);
    }
    if (tutorialShotStep(player.match())) {
        player.match().setLocks(true, true, true, true);
    }
}

// ---- Free throw --------------------------------------------------------------------------------

void PlayerStateBehavior_FreeThrow::enter(Player& player) {
    player.match().countStat(player, Match::Stat::SHOOTATTEMPTS);
    player.playAnimation(AN::player_shoot_early, 1, 0.5f);
    player.getBallInHand();
    player.match().ballOnShoot(&player, false, false, true);
    // Read before it is lowered, so 1 means that this is the last throw. With two throws the first
    // reads 2 and stores 1; the second reads 1, stores 0 and ends the series.
    const int left = player.match().countFreeThrow();
    player.match().setCountFreeThrow(left - 1);
    if (left == 1) {
        player.match().teamSetIsOffense(player.team, true);
        player.match().courtOnFreeThrowEnd();
    }
}

void PlayerStateBehavior_FreeThrow::fixedUpdate(Player& player) {
    if (!player.IsPlayingAnimation()) {
        player.isControlBall = false;
        player.changeState(PlayerStateBehavior_Idle::getInstance());
    }
}

void PlayerStateBehavior_FreeThrow::exit(Player& player) {
    player.stopAnimation();
    // The count was already lowered on entry, so 0 here means the last throw has been played out
    // and normal play can resume. In training the locks are left alone.
    if (player.match().countFreeThrow() == 0) {
        player.match().courtDoPlaying();
        if (!player.match().isTraining()) {
            player.match().setLocks(false, false, false, false);
        }
    }
}

} // namespace fb
