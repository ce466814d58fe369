#pragma once
#include "game/tutorial/TutorialType.h"

#include <glm/glm.hpp>

#include <array>

namespace fb {

namespace engine {
class GameObject;
}
class Player;
class Team;

// What the players read of the rest of the match (court, ball, teams, tutorial, selections),
// gathered in one place so the rules and the actor stay usable on their own (menu display
// models, rule tests without a match scene). With no match scene every answer is the neutral
// one: no ball, no tutorial step, no team data.
namespace match {

// The ball's world position, when there is a ball.
bool ballPosition(glm::vec3& out);
// The tutorial is unfinished and not in its real-game step.
bool isTutorialRunning();
TutorialType tutorialStep();
// Counts a steal attempt of the tutorial's steal step; answers the count before it.
int countTutorialSteal();
// The match's ability array of the player's team (null without a court).
const std::array<int, 8>* teamAbility(const Player& player);
// The player's team's row in the team table, or -1.
int teamRow(const Player& player);
// Team row type: 1 offensive, 2 control, 3 balance; 0 unknown.
int teamDataType(const Player& player);
// 1-based position of the team row's star, 0 unknown.
int teamDataStar(const Player& player);
int comLevel();
bool isUserTeam(const Player& player);
bool attacksLeft(const Player& player);
bool isUserControlPlayer(const Player& player);
bool isUserTeamAllAI();
bool isJoystickDragging();
bool isPressingShoot();
bool isCourtInFreeThrow();
void setBallShootPercent(int percent);

// Teams.
bool hasHair(const Player& player);
engine::GameObject* teamPlayEffect(const Player& player);
bool isTeamOffense(const Team* team);
// Crossovers per possession of the team profile for the player's height.
int teamCrossoverCount(const Player& player);
int teamOffensePosAvailableIndex(const Player& player);
bool isTeamCrossHalfCourt(const Team* team);
Player* teamPlayer(const Team* team, int index);
// The opponent nearest to the player.
Player* closestOpponent(const Player& player);

// Ball.
engine::GameObject* ballObject();
bool isBallInShot();
Player* ballShooter();
void ballInHand(engine::GameObject* holder);
void ballOutHand();

bool isBallInRebound();
bool isBallInShotState();
bool ballIsShooting();
bool ballIsHeld();
bool ballIsDunk();
bool ballIsLayUp();
bool ballIsRebounded();
void ballSetRebounded(bool value);
bool ballIsJumpBalled();
void ballSetJumpBalled(bool value);
glm::vec3 ballShootPos();
void ballSetPassReceiver(Player* receiver);
void ballSetBlock(Player* blocker, const glm::vec3& blockPoint, const glm::vec3& blockedBack);
void ballOnShoot(Player* shooter, bool isDunk, bool isLayUp, bool isFreeThrow);
void ballDoRebound();
void ballDoReboundInHand();
void ballDoDribbleStay();
void ballDoDribbleRun();
void ballDoPass();
void ballDoBaseline();
void ballDoSteal();
void ballDoBlock(int leftFrame);
// Velocity zeroed, then the impulse.
void ballTip(const glm::vec3& impulse);

// More of the teams.
struct ShotProfile {
    float percent_shootlayup_shoot = 0;
    float percent_shootdunk_shoot = 0;
    float percent_shootdunklayup_shoot = 0;
    float percent_shootdunklayup_layup = 0;
    float percent_shoot_close = 0;
};
ShotProfile teamShotProfile(const Player& player);
Player* teamCatchPassPlayer(const Player& passer);
Player* teamClosestTeammate(const Player& player);
Player* teamControlBallPlayer(const Team* team);
// Whether a player of the team controls the ball (the picker above falls back on a guess).
bool teamIsAnyOneControlBall(const Team* team);
Player* teamHelpDefender(const Team* team);
bool teamIsUseHelpDefense(const Team* team);
float teamDistanceGoHelpDefense(const Team* team);
bool teamIsPlayIntenseSound(const Team* team);
void teamSetPlayIntenseSound(Team* team);
void teamSetIsOffense(Team* team, bool isOffense);
Player* userControlPlayer();
void setUserControlPlayer(Player* player);
bool isHomeCourt(const Player& player);

// Court, HUD, tutorial, camera and sound.
enum class Stat : int { SHOOTATTEMPTS = 0, STEALS = 5, BLOCKS = 6, REBOUNDS = 7 };
void countStat(const Player& player, Stat stat);
void countShootAttempt(const Player& player);
void courtOnShoot(Player* player);
void courtOnGrabedRebound(Player* player);
void courtOnFreeThrowEnd();
void courtDoPlaying();
// A blocking foul by the player's team.
void courtDoFoulBlock(const Player& blocker);
void courtReadyToJumpBall();
void courtSetUserGetJumpBall(bool value);
bool isCourtInFoul();
bool isCourtInBaseLine();
int countFreeThrow();
void setCountFreeThrow(int count);
// The four HUD locks: pause, shoot, pass, joystick.
void setLocks(bool pause, bool shoot, bool pass, bool joystick);
void showEvent(bool isUsers, int number, const char* text);
void doTutorial(TutorialType step);
// The end of a steal during the tutorial's steal step.
void tutorialStealEnded(bool success);
bool cameraPos(glm::vec3& out);
void playSound(const char* audioType);

// Stands in for the match where there is none (menu display models, rule tests): what the
// court, the two teams and the HUD would answer. Team pointers are only compared, never used.
struct StandIn {
    Team* userTeam = nullptr;
    Team* comTeam = nullptr;
    std::array<int, 8> abilityUser{};
    std::array<int, 8> abilityCom{};
    int rowUser = -1;
    int rowCom = -1;
    int comLevel = 1;
    bool userAttacksLeft = false; // the computer attacks the other basket
    std::array<Player*, 5> user{};
    std::array<Player*, 5> com{};
    Player* userControl = nullptr;
    ShotProfile profileUser;
    ShotProfile profileCom;
    bool joystickDragging = false;
    bool pressingShoot = false;
    bool courtInFreeThrow = false;
    bool courtInBaseLine = false;
    TutorialType step = TutorialType::Game_RealGame;
};
inline StandIn* standIn = nullptr;

} // namespace match
} // namespace fb
