/*
 * Turns player abilities, court position and match state into percent chances, and settles shots,
 * passes, steals, blocks and block fouls with a random draw against them. For each of these a
 * chance method works out the number and a matching yes-or-no method asks MathHelper::isInPercent,
 * after handling the training cases that need no draw. The dunk, lay-up and shooting-range tests
 * compare squared distances to the basket, so no square root is taken. The class keeps no state
 * between calls; what it needs comes from the player, his match and the global court data.
 */
#include "game/data/DSS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {

struct Area {
    float min, max;
};

// Indexed by the integer value of DunkType, so the rows must stay in the enum's order. Row 0 is
// the normal dunk, which IsCanDunk tests separately from the rest.
constexpr std::array<Area, 8> kDunkAreas{{
    {DSS::NPC_Dunk_SqrDistance_Min, DSS::NPC_Dunk_SqrDistance_Max},
    {DSS::NPC_Dunk_CloseTwoHand_SqrDistance_Min, DSS::NPC_Dunk_CloseTwoHand_SqrDistance_Max},
    {DSS::NPC_Dunk_CloseOneHand_SqrDistance_Min, DSS::NPC_Dunk_CloseOneHand_SqrDistance_Max},
    {DSS::NPC_Dunk_CrossLeg_SqrDistance_Min, DSS::NPC_Dunk_CrossLeg_SqrDistance_Max},
    {DSS::NPC_Dunk_TurnAround_SqrDistance_Min, DSS::NPC_Dunk_TurnAround_SqrDistance_Max},
    {DSS::NPC_Dunk_Back_SqrDistance_Min, DSS::NPC_Dunk_BACK_SqrDistance_Max},
    {DSS::NPC_Dunk_CrossLeg2_SqrDistance_Min, DSS::NPC_Dunk_CrossLeg2_SqrDistance_Max},
    {DSS::NPC_Dunk_FarOneHand_SqrDistance_Min, DSS::NPC_Dunk_FarOneHand_SqrDistance_Max},
}};

// Indexed by LayupType in the same way. The first row's limits are squared as well, whatever their
// names say: 15.21 to 34.81 means 3.9 to 5.9 units from the basket.
constexpr std::array<Area, 5> kLayupAreas{{
    {DSS::NPC_LayUp_SqrtDistance_Min, DSS::NPC_LayUp_SqrtDistance_Max},
    {DSS::NPC_LayUp_Back_SqrDistance_Min, DSS::NPC_LayUp_Back_SqrDistance_Max},
    {DSS::NPC_LayUp_EuroStep_SqrDistance_Min, DSS::NPC_LayUp_EuroStep_SqrDistance_Max},
    {DSS::NPC_LayUp_TurnAround_SqrDistance_Min, DSS::NPC_LayUp_TurnAround_SqrDistance_Max},
    {DSS::NPC_LayUp_Throw_SqrDistance_Min, DSS::NPC_LayUp_Throw_SqrDistance_Max},
}};

float sqrToBasket(const Player* player) {
    return MathHelper::getSqrDistance(player->getPosition(), player->getOffenseBasketPos());
}

// Angle test of the defence cones; skipped when either vector is zero.
bool withinAngle(const glm::vec3& u, const glm::vec3& v, float degrees) {
    const float lu = glm::length(u);
    const float lv = glm::length(v);
    if (lu < 1e-9f || lv < 1e-9f) {
        return true;
    }
    // Rounding can push the cosine of two parallel vectors just past 1, where acos gives NaN and
    // the comparison would fail for a target dead ahead.
    const float c = std::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f);
    return glm::degrees(std::acos(c)) < degrees;
}

// Both ends count as inside, so a player at a squared distance of exactly 9 can still do the
// normal dunk.
bool inArea(float d2, const Area& a) {
    return d2 >= a.min && d2 <= a.max;
}

} // namespace

// Starts from a percentage for the distance, then adds defence, team, ability and a little luck.
// Because luck is part of the result, two calls for the same shot can differ; IsWillScore
// therefore calls it once and uses that value for both the display and the draw.
float DSS::getScoreChance(Player* player, bool isLayUp, bool isFreeThrow) {
    if (!player) {
        engine::Log::error("not find player");
        return 0;
    }
    if (player->match().isTraining()) {
        return 100;
    }
    // The area lookup takes a plain distance, not a squared one.
    const float distance = std::sqrt(sqrToBasket(player));
    const int area = GameHelperCourt::getShootDistanceArea(distance);
    // Areas count from 1 and the table from 0, so area 1 reads entry 0. An area below 1 has no
    // entry and starts from 0 percent.
    float c = area >= 1 ? GameHelperCourt::shootDistancePercent[area - 1] : 0;
    // Free throws leave here, before defence, team and luck apply. A base of 40 with an ability of
    // 50 gives 40 + 35 = 75.
    if (isFreeThrow) {
        c += player->getData_Shoot(1) * 0.7f;
        return std::clamp(c, 20.0f, 95.0f);
    }
    if (isLayUp) {
        c += 15;
    } else if (player->jumpShootLevel == 1 || player->jumpShootLevel == 3) {
        c -= 5;
    }
    const float defence = player->IsBeingDefense() ? -15.0f : static_cast<float>(engine::Random::range(2, 6));
    float f = c + defence;
    if (player->match().teamDataType(*player) == 1) {
        f += 5;
    }
    if (GameHelperCourt::IsInThreePointArea(player->getPosition(), player->isAttackLeft())) {
        float g = f + player->getData_Shoot(3) * 0.7f;
        // A three-point shot taken less than 4 units from the end of the court along z gains 10.
        // With a half length of 14, a z of -11 leaves 3 units and qualifies.
        const float halfLength = Global::rectCourt.width * 0.5f;
        if (halfLength - std::fabs(player->getPosition().z) < 4) {
            g += 10;
        }
        g += static_cast<float>(engine::Random::range(-2, 3));
        // Three-pointers stay between 5 and 80 percent, while the closer shots below stay between
        // 20 and 95.
        return g < 5 ? 5.0f : std::min(g, 80.0f);
    }
    const float g = f + player->getData_Shoot(2) * 0.7f + static_cast<float>(engine::Random::range(-2, 3));
    return g < 20 ? 20.0f : std::min(g, 95.0f);
}

bool DSS::IsWillScore(Player* player, bool isLayUp, bool isFreeThrow) {
    const float chance = getScoreChance(player, isLayUp, isFreeThrow);
    // The ball shows whole percents, so 63.8 is shown as 63, but the draw below still uses 63.8.
    player->match().setBallShootPercent(static_cast<int>(chance));
    if (player->match().isTraining()) {
        return true;
    }
    return MathHelper::isInPercent(chance);
}

// The target must lie within 50 degrees of the object's forward direction and closer than the
// reach. With a reach of 1, a target 0.8 units straight ahead passes (0.64 < 1), and one 60
// degrees to the side fails at any distance.
bool DSS::IsSomeOneFront(const engine::GameObject* own, const glm::vec3& target) {
    if (!own) {
        return false;
    }
    const glm::vec3 u = target - own->position();
    if (!withinAngle(u, own->forward(), DefenseArea_Angle)) {
        return false;
    }
    return glm::dot(u, u) < distance_sqrt_judge_someone_front * distance_sqrt_judge_someone_front;
}

bool DSS::IsCanShoot(const Player* player) {
    // 68.0625 is 8.25 squared, so the player must be closer than 8.25 units.
    return player && sqrToBasket(player) < 68.0625f;
}

bool DSS::IsInDunkArea(const Player* player, DunkType dunkType) {
    const int i = static_cast<int>(dunkType);
    if (!player || i < 0 || i >= static_cast<int>(kDunkAreas.size())) {
        return false;
    }
    return inArea(sqrToBasket(player), kDunkAreas[i]);
}

bool DSS::IsInLayupArea(const Player* player, LayupType layupType) {
    const int i = static_cast<int>(layupType);
    if (!player || i < 0 || i >= static_cast<int>(kLayupAreas.size())) {
        return false;
    }
    return inArea(sqrToBasket(player), kLayupAreas[i]);
}

// Tells whether at least one dunk is possible here, not which one. The normal dunk is open to
// everyone inside its area; the others also need the player to have that type.
bool DSS::IsCanDunk(Player* player) {
    if (!player) {
        return false;
    }
    if (player->match().tutorialStep() == TutorialType::Game_Shoot) {
        return false;
    }
    if (player->IsBeingDefense()) {
        return false;
    }
    // A user's player dunks only while the joystick is being dragged, except in training, where
    // this is not required.
    if (player->isUser() && !player->match().isJoystickDragging() && !player->match().isTraining()) {
        return false;
    }
    if (IsInDunkArea(player, DunkType::NORMAL)) {
        return true;
    }
    for (int i = 1; i < static_cast<int>(kDunkAreas.size()); ++i) {
        const auto kind = static_cast<DunkType>(i);
        if (player->isHaveDunkType(kind) && IsInDunkArea(player, kind)) {
            return true;
        }
    }
    return false;
}

bool DSS::IsCanLayUp(Player* player) {
    if (!player) {
        return false;
    }
    if (player->match().tutorialStep() == TutorialType::Game_Shoot) {
        return false;
    }
    if (player->IsBeingDefense()) {
        return false;
    }
    // Unlike in IsCanDunk, training does not lift the joystick condition here.
    if (player->isUser() && !player->match().isJoystickDragging()) {
        return false;
    }
    if (IsInLayupArea(player, LayupType::NORMAL)) {
        return true;
    }
    for (int i = 1; i < static_cast<int>(kLayupAreas.size()); ++i) {
        const auto kind = static_cast<LayupType>(i);
        if (player->isHaveLayupType(kind) && IsInLayupArea(player, kind)) {
            return true;
        }
    }
    return false;
}

// The defender counts when, seen from the player, he stands within 50 degrees of the line to the
// basket and close by. The 1.2 is already squared, a reach of about 1.1 units, so a defender
// exactly one unit away, as GetDefensePos places him, is still inside it.
bool DSS::IsBeingDefense(const Player* player, const glm::vec3& defensePos) {
    if (!player) {
        return false;
    }
    const glm::vec3 pos = player->getPosition();
    const glm::vec3 u = defensePos - pos;
    const glm::vec3 v = player->getOffenseBasketPos() - pos;
    if (!withinAngle(u, v, DefenseArea_Angle)) {
        return false;
    }
    return glm::dot(u, u) < 1.2f;
}

// Gives the spot one unit from the target towards the basket.
glm::vec3 DSS::GetDefensePos(const glm::vec3& target, bool isLeft) {
    const glm::vec3& basket = isLeft ? Global::posBallIn_Left_Ground : Global::posBallIn_Right_Ground;
    const glm::vec3 d = basket - target;
    const float len = glm::length(d);
    // On top of the basket there is no direction to move in, and dividing by the length would give
    // NaN or huge coordinates.
    if (len < 0.00001f) {
        return target;
    }
    return target + d / len;
}

// Higher means closer to the basket: 3 units away gives 50 - 9 = 41, and 8 units gives -14, so
// callers must expect negative values.
float DSS::GetThreaten(const glm::vec3& position, bool isLeft) {
    const glm::vec3& basket = isLeft ? Global::posBallIn_Left_Ground : Global::posBallIn_Right_Ground;
    return 50 - MathHelper::getSqrDistance(position, basket);
}

float DSS::getPassChance(float distance, float passAbility) {
    if (distance <= 7 || TutorialController::isTraining()) {
        return 100;
    }
    float p = passAbility + 70;
    // Distances up to 7 have already returned, so this halves passes longer than 20. An ability of
    // 20 gives 90 percent at 15 units and 45 at 25.
    if (!(distance > 7 && distance <= 20)) {
        p *= 0.5f;
    }
    return p;
}

bool DSS::IsPassSuccess(float distance, float passAbility) {
    if (distance <= 7 || TutorialController::isTraining()) {
        return true;
    }
    return MathHelper::isInPercent(getPassChance(distance, passAbility));
}

// Picks a base chance from the ability band, adjusts it and halves it at the end. A grab steal
// with s = 50 for team type 2 gives (30 + 5) / 2 = 17.5.
float DSS::getStealChance(Player* player, float s, bool isGrabSteal) {
    if (!player) {
        return 0;
    }
    float b = 0;
    if (isGrabSteal) {
        if (MyScreen::phoneType == PhoneType::LOW) {
            return 0;
        }
        b = s <= 20 ? 10 : s <= 40 ? 20 : s <= 65 ? 30 : 35;
        if (player->match().teamDataType(*player) == 2) {
            b += 5;
        }
    } else {
        b = s <= 20 ? 25 : s <= 40 ? 30 : s <= 65 ? 35 : 50;
        // For the player under user control the ability band is ignored: 50 halves to 25 percent.
        // For others the floor of 30 lifts only the lowest band, giving at least 15.
        if (player->match().isUserControlPlayer(*player)) {
            b = 50;
        } else {
            b = std::max(b, 30.0f);
        }
    }
    return b * 0.5f;
}

bool DSS::IsStealSuccess(Player* player, float steal, bool isGrabSteal) {
    // Must come before the general training test, which refuses every steal. In this step the
    // count alone decides, without a draw.
    if (player->match().tutorialStep() == TutorialType::Game_Steal && player->match().isTraining()) {
        return player->match().countTutorialSteal() == 2;
    }
    if (player->match().isTraining()) {
        return false;
    }
    if (isGrabSteal && MyScreen::phoneType == PhoneType::LOW) {
        return false;
    }
    return MathHelper::isInPercent(getStealChance(player, steal, isGrabSteal));
}

float DSS::getBlockChance(Player* player) {
    if (!player) {
        return 0;
    }
    if (player->match().isUserControlPlayer(*player)) {
        return 100;
    }
    float x = static_cast<float>(player->getData_Block()) + 10;
    if (player->match().teamDataType(*player) == 2) {
        x += 5;
    }
    // Keeps other players between 25 and 45 percent: a block ability of 10 gives 20 and is raised
    // to 25, while 50 gives 60 and is cut to 45.
    return std::clamp(x, 25.0f, 45.0f);
}

bool DSS::IsBlockSuccess(Player* player) {
    // Training is tested before user control, so even the user's player, whose chance is 100,
    // blocks nothing there.
    if (!player || player->match().isTraining()) {
        return false;
    }
    if (player->match().isUserControlPlayer(*player)) {
        return true;
    }
    return MathHelper::isInPercent(getBlockChance(player));
}

float DSS::getBlockFoulChance(Player* offense, Player* defense) {
    if (!offense || !defense) {
        return 0;
    }
    // Only the size of the gap matters, not who is stronger: 6 against 3 and 3 against 6 both read
    // entry 3.
    const int diff = std::abs(offense->getData_Physical() - defense->getData_Physical());
    // The table stops at a difference of 5; anything larger is at least as clear a mismatch, so
    // it keeps the last entry.
    const int i = std::min(diff, static_cast<int>(GameHelperCourt::blockFoulPercent.size()) - 1);
    return GameHelperCourt::blockFoulPercent[i];
}

bool DSS::IsBlockFoul(Player* offense, Player* defense) {
    if (!offense || !defense) {
        engine::Log::error("not find player");
        return false;
    }
    if (offense->match().isTraining()) {
        return false;
    }
    return MathHelper::isInPercent(getBlockFoulChance(offense, defense));
}

} // namespace fb
