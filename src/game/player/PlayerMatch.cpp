#include "game/player/PlayerMatch.h"

#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/utils/MathHelper.h"

// The match side (court, ball, teams, tutorial, HUD, sound) is wired in here as it lands; until
// then every answer is the neutral one of a player with no match around him.

namespace fb::match {

bool ballPosition(glm::vec3& /*out*/) { return false; }
bool isTutorialRunning() { return !GameData::IsFinishTutorial && tutorialStep() != TutorialStep::Game_RealGame; }
TutorialStep tutorialStep() { return standIn ? standIn->step : TutorialStep::Game_RealGame; }
int countTutorialSteal() { return 0; }
const std::array<int, 8>* teamAbility(const Player& player) {
    if (standIn) {
        return player.isUser() ? &standIn->abilityUser : &standIn->abilityCom;
    }
    return nullptr;
}
int teamRow(const Player& player) {
    if (standIn) {
        return player.isUser() ? standIn->rowUser : standIn->rowCom;
    }
    return -1;
}

int teamDataType(const Player& player) {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_type : 0;
}

int teamDataStar(const Player& player) {
    const int row = teamRow(player);
    return row >= 0 && row < LoadData::TeamRows ? LoadData::teamDatas[row].data_star : 0;
}

int comLevel() { return standIn ? standIn->comLevel : 1; }
bool isUserTeam(const Player& player) { return player.isUser(); }
bool attacksLeft(const Player& player) {
    if (standIn) {
        return player.isUser() == standIn->userAttacksLeft;
    }
    return false;
}
bool isUserControlPlayer(const Player& player) { return standIn && standIn->userControl == &player; }
bool isUserTeamAllAI() { return false; }
bool isJoystickDragging() { return standIn && standIn->joystickDragging; }
bool isPressingShoot() { return standIn && standIn->pressingShoot; }
bool isCourtInFreeThrow() { return standIn && standIn->courtInFreeThrow; }
void setBallShootPercent(int /*percent*/) {}

bool hasHair(const Player& player) { return player.trans_hair != nullptr; }
engine::GameObject* teamPlayEffect(const Player& /*player*/) { return nullptr; }
bool isTeamOffense(const Team* /*team*/) { return false; }
bool isTeamCrossHalfCourt(const Team* /*team*/) { return false; }
int teamCrossoverCount(const Player& /*player*/) { return 0; }
int teamOffensePosAvailableIndex(const Player& /*player*/) { return 0; }
Player* teamPlayer(const Team* team, int index) {
    if (!standIn || !team || index < 0 || index >= 5) {
        return nullptr;
    }
    if (team == standIn->userTeam) {
        return standIn->user[index];
    }
    return team == standIn->comTeam ? standIn->com[index] : nullptr;
}
Player* closestOpponent(const Player& player) {
    if (!standIn) {
        return nullptr;
    }
    Player* best = nullptr;
    float bestD = 0;
    for (Player* p : player.isUser() ? standIn->com : standIn->user) {
        if (!p) {
            continue;
        }
        const float d = MathHelper::getSqrDistance(p->getPosition(), player.getPosition());
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
}

engine::GameObject* ballObject() { return nullptr; }
bool isBallInShot() { return false; }
Player* ballShooter() { return nullptr; }
void ballInHand(engine::GameObject* /*holder*/) {}
void ballOutHand() {}

bool isBallInRebound() { return false; }
bool isBallInShotState() { return false; }
bool ballIsShooting() { return false; }
bool ballIsHeld() { return false; }
bool ballIsDunk() { return false; }
bool ballIsLayUp() { return false; }
bool ballIsRebounded() { return false; }
void ballSetRebounded(bool /*value*/) {}
bool ballIsJumpBalled() { return false; }
void ballSetJumpBalled(bool /*value*/) {}
glm::vec3 ballShootPos() { return glm::vec3(0); }
void ballSetPassReceiver(Player* /*receiver*/) {}
void ballSetBlock(Player* /*blocker*/, const glm::vec3& /*blockPoint*/, const glm::vec3& /*blockedBack*/) {}
void ballOnShoot(Player* /*shooter*/, bool /*isDunk*/, bool /*isLayUp*/, bool /*isFreeThrow*/) {}
void ballDoRebound() {}
void ballDoReboundInHand() {}
void ballDoDribbleStay() {}
void ballDoDribbleRun() {}
void ballDoPass() {}
void ballDoBaseline() {}
void ballDoSteal() {}
void ballDoBlock(int /*leftFrame*/) {}
void ballTip(const glm::vec3& /*impulse*/) {}

ShotProfile teamShotProfile(const Player& player) {
    if (standIn) {
        return player.isUser() ? standIn->profileUser : standIn->profileCom;
    }
    return {};
}
Player* teamCatchPassPlayer(const Player& /*passer*/) { return nullptr; }
Player* teamClosestTeammate(const Player& /*player*/) { return nullptr; }
Player* teamControlBallPlayer(const Team* /*team*/) { return nullptr; }
Player* teamHelpDefender(const Team* /*team*/) { return nullptr; }
bool teamIsUseHelpDefense(const Team* /*team*/) { return false; }
float teamDistanceGoHelpDefense(const Team* /*team*/) { return 0; }
bool teamIsPlayIntenseSound(const Team* /*team*/) { return true; }
void teamSetPlayIntenseSound(Team* /*team*/) {}
void teamSetIsOffense(Team* /*team*/, bool /*isOffense*/) {}
Player* userControlPlayer() { return standIn ? standIn->userControl : nullptr; }
void setUserControlPlayer(Player* /*player*/) {}
bool isHomeCourt(const Player& /*player*/) { return false; }

void countStat(const Player& /*player*/, Stat /*stat*/) {}
void countShootAttempt(const Player& player) { countStat(player, Stat::SHOOTATTEMPTS); }
void courtOnShoot(Player* /*player*/) {}
void courtOnGrabedRebound(Player* /*player*/) {}
void courtOnFreeThrowEnd() {}
void courtDoPlaying() {}
void courtDoFoulBlock(const Player& /*blocker*/) {}
void courtReadyToJumpBall() {}
void courtSetUserGetJumpBall(bool /*value*/) {}
bool isCourtInFoul() { return false; }
bool isCourtInBaseLine() { return false; }
int countFreeThrow() { return 0; }
void setCountFreeThrow(int /*count*/) {}
void setLocks(bool /*pause*/, bool /*shoot*/, bool /*pass*/, bool /*joystick*/) {}
void showEvent(bool /*isUsers*/, int /*number*/, const char* /*text*/) {}
void doTutorial(TutorialStep /*step*/) {}
void tutorialStealEnded(bool /*success*/) {}
bool cameraPos(glm::vec3& /*out*/) { return false; }
void playSound(const char* /*audioType*/) {}

} // namespace fb::match
