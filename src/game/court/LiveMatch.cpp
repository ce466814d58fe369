/*
 * Turns the players' questions and orders into calls on the court, the teams, the tutorial, the
 * HUD, the joystick, the camera and the sound player. It keeps no match state: answers are read
 * through court_ or a static at the moment of the call. Targets held by pointer are tested first,
 * so that a query without its target gives a neutral answer and an order does nothing. Calls on
 * the court itself need no test, because court_ is a reference.
 */
#include "game/court/LiveMatch.h"

#include "engine/core/Scene.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/court/MatchSelections.h"
#include "game/input/MyJoystick.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/MathHelper.h"

namespace fb {

TutorialType LiveMatch::tutorialStep() const {
    return TutorialController::preTutorialType;
}
// Asking is also counting: starting from 0, three calls return 0, 1 and 2 and leave the count at
// 3. Call it once per attempt. Without a tutorial it returns 0 and counts nothing.
int LiveMatch::countTutorialSteal() {
    // The count before this attempt: the third attempt is the one that succeeds.
    return court_.tutorial ? court_.tutorial->stealCount++ : 0;
}
void LiveMatch::doTutorial(TutorialType step) {
    if (court_.tutorial) {
        court_.tutorial->do_tutorial(step);
    }
}
void LiveMatch::tutorialStealEnded(bool success) {
    if (MatchHud::current) {
        MatchHud::current->tutorialStealEnded(success);
    }
}

void LiveMatch::tutorialStealReady() {
    if (MyJoystick::instance) {
        MyJoystick::instance->resetToCenterPos();
    }
    if (MatchHud::current) {
        MatchHud::current->tutorialStealReady();
    }
    // The floor ring has done its work once he stands at the holder.
    if (court_.ojTutorialCircleTip) {
        court_.gameObject().scene().destroy(*court_.ojTutorialCircleTip);
        // Cleared at once, so a repeated call skips this block instead of destroying the same
        // object twice.
        court_.ojTutorialCircleTip = nullptr;
    }
}

// The result points into the court's own array, so it must not be kept past the court's life, and
// later changes to the array show through it.
const std::array<int, 8>* LiveMatch::teamAbility(const Player& player) const {
    return player.isUser() ? &court_.teamUserData : &court_.teamComData;
}
int LiveMatch::teamRow(const Player& player) const {
    return player.team ? player.team->indexInTeamData : -1;
}
// Read straight from the menu's static, so a change to that static shows in the next call.
int LiveMatch::comLevel() const {
    return UIChooseTeam::comLevel;
}
bool LiveMatch::attacksLeft(const Player& player) const {
    return player.team && player.team->isAttackLeft();
}
// Players are compared by address. Without a user team the answer is false for everyone.
bool LiveMatch::isUserControlPlayer(const Player& player) const {
    return court_.teamUser && court_.teamUser->player_control == &player;
}
Player* LiveMatch::userControlPlayer() const {
    return court_.teamUser ? court_.teamUser->player_control : nullptr;
}
void LiveMatch::setUserControlPlayer(Player* player) {
    if (court_.teamUser) {
        court_.teamUser->setPlayer_ControlBall(player);
    }
}
bool LiveMatch::isUserTeamAllAI() const {
    return court_.teamUser && court_.teamUser->isAllAI;
}
bool LiveMatch::isTeamOffense(const Team* team) const {
    return team && team->getIsOffense();
}
bool LiveMatch::isTeamCrossHalfCourt(const Team* team) const {
    return team && team->getIsCrossHalfCourt();
}
void LiveMatch::teamSetIsOffense(Team* team, bool isOffense) {
    if (team) {
        team->setIsOffense(isOffense);
    }
}
// Slots run from 0 to 4; index -1 or 5, or a null team, gives null. A slot may itself be empty, so
// callers must test the result even for a good index.
Player* LiveMatch::teamPlayer(const Team* team, int index) const {
    return team && index >= 0 && index < 5 ? team->players()[index] : nullptr;
}
Team* LiveMatch::team(TeamType type) const {
    return court_.getTeam(type);
}
// The court's lookup by side comes first, and the base class answers only when that finds no team.
// closestOpponent below has no such fallback and returns null instead.
Team* LiveMatch::opponents(const Player& player) const {
    if (Team* t = court_.getParaTeam(player.teamType)) {
        return t;
    }
    return Match::opponents(player);
}
Player* LiveMatch::closestOpponent(const Player& player) const {
    const Team* t = court_.getParaTeam(player.teamType);
    if (!t) {
        return nullptr;
    }
    Player* best = nullptr;
    float bestD = 0;
    for (Player* p : t->players()) {
        if (!p) {
            continue;
        }
        // Comparing squares gives the same order as comparing distances and needs no root.
        const float d = MathHelper::getSqrDistance(p->getPosition(), player.getPosition());
        // The first player found is taken whatever his distance, so the starting 0 in bestD is
        // never compared. The strict < keeps the earlier player on a tie: squares of 9, 4 and 4
        // select the second.
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
}
int LiveMatch::teamCrossoverCount(const Player& player) const {
    const Team* t = player.team;
    if (!t) {
        return 0;
    }
    switch (player.heightType) {
    case HeightType::SMALL:
        return t->count_crossover_small;
    case HeightType::BIG:
        return t->count_crossover_big;
    // Heights other than SMALL and BIG share the normal count.
    default:
        return t->count_crossover_normal;
    }
}
int LiveMatch::teamOffensePosAvailableIndex(const Player& player) const {
    return player.team ? player.team->getOffensePosAvailableIndex() : 0;
}
Match::ShotProfile LiveMatch::teamShotProfile(const Player& player) const {
    if (!player.team) {
        return {};
    }
    const Team& t = *player.team;
    // Filled by position, so this order must follow the order of the fields in ShotProfile.
    // Swapping two values of the same type would still compile and quietly change the shot
    // choices.
    return {t.percent_shootlayup_shoot, t.percent_shootdunk_shoot, t.percent_shootdunklayup_shoot,
            t.percent_shootdunklayup_layup, t.percent_shoot_close};
}
// The team's lookup takes a non-const Player, hence the cast. The same is done to const teams
// below, so const on these queries does not promise that the team code leaves its objects
// untouched.
Player* LiveMatch::teamCatchPassPlayer(const Player& passer) const {
    return passer.team ? passer.team->getPlayer_CatchPass(const_cast<Player*>(&passer)) : nullptr;
}
Player* LiveMatch::teamClosestTeammate(const Player& player) const {
    return player.team ? player.team->getPlayer_ClosestTeammate(const_cast<Player*>(&player)) : nullptr;
}
Player* LiveMatch::teamControlBallPlayer(const Team* team) const {
    return team ? const_cast<Team*>(team)->getPlayer_ControlBall() : nullptr;
}
bool LiveMatch::teamIsAnyOneControlBall(const Team* team) const {
    return team && const_cast<Team*>(team)->IsAnyOneControlBall();
}
Player* LiveMatch::teamHelpDefender(const Team* team) const {
    return team ? const_cast<Team*>(team)->getPlayer_HelpDefense() : nullptr;
}
bool LiveMatch::teamIsUseHelpDefense(const Team* team) const {
    return team && team->is_use_helpdefense;
}
float LiveMatch::teamDistanceGoHelpDefense(const Team* team) const {
    return team ? team->distance_sqrt_go_help_defense : 0;
}
// A missing team counts as having had its sound, so a caller that plays it only on false stays
// quiet. teamSetPlayIntenseSound only raises the flag; nothing in this class lowers it.
bool LiveMatch::teamIsPlayIntenseSound(const Team* team) const {
    return team ? team->isPlayIntenseSound : true;
}
void LiveMatch::teamSetPlayIntenseSound(Team* team) {
    if (team) {
        team->isPlayIntenseSound = true;
    }
}

Ball* LiveMatch::ball() const {
    return Ball::instance;
}

// The phase tests compare the court's state with a phase's getInstance() object, so they hold no
// copy of the phase that could go stale.
bool LiveMatch::isCourtInPlaying() const {
    return court_.isInState(CourtStatePlaying::getInstance());
}
bool LiveMatch::isCourtInFreeThrow() const {
    return court_.isInState(CourtStateFreeThrow::getInstance());
}
bool LiveMatch::isCourtInFoul() const {
    return court_.isInState(CourtStateFoul::getInstance());
}
bool LiveMatch::isCourtInBaseLine() const {
    return court_.isInState(CourtStateBaseLine::getInstance());
}
// The numeric value of Stat is the index into the counters, so reordering that enum moves the
// totals. The conditional picks the court's array itself, not a copy, and the increment therefore
// lasts.
void LiveMatch::countTeamStat(const Player& player, Stat stat) {
    (player.isUser() ? court_.count_PauseData_User : court_.count_PauseData_Com)[static_cast<int>(stat)] += 1;
}
void LiveMatch::courtOnShoot(Player* player) {
    court_.OnShoot(player);
}
void LiveMatch::courtOnGrabedRebound(Player* player) {
    court_.OnGrabedRebound(player);
}
void LiveMatch::courtOnFreeThrowEnd() {
    court_.OnFreeThrowEnd();
}
void LiveMatch::courtDoPlaying() {
    court_.do_playing();
}
void LiveMatch::courtDoFoul(FoulType type, TeamType byTeam) {
    court_.do_foul(type, byTeam);
}
TeamType LiveMatch::courtFoulTeamType() const {
    return court_.foulTeamType;
}
// A plain tally with no record of who reported: a player who calls twice counts twice.
// courtReadyToFreeThrow works the same way.
void LiveMatch::courtReadyToJumpBall() {
    ++court_.count_ReadyToJumpBall;
}
void LiveMatch::courtReadyToFreeThrow() {
    ++court_.count_ReadyToFreeThrow;
}
void LiveMatch::courtSetUserGetJumpBall(bool value) {
    court_.isUserGetJumpBall = value;
}
int LiveMatch::countFreeThrow() const {
    return court_.count_FreeThrow;
}
void LiveMatch::setCountFreeThrow(int count) {
    court_.count_FreeThrow = count;
}

bool LiveMatch::isJoystickDragging() const {
    return MyJoystick::isDragging;
}
bool LiveMatch::isPressingShoot() const {
    return MatchHud::current && MatchHud::current->shootHeld();
}
void LiveMatch::setLocks(bool pause, bool shoot, bool pass, bool joystick) {
    if (MatchHud::current) {
        MatchHud::current->setLocks(pause, shoot, pass, joystick);
    }
}
// A std::string is built from text when a HUD exists, so text must not be null.
void LiveMatch::showEvent(bool isUsers, int number, const char* text) {
    if (MatchHud::current) {
        MatchHud::current->show_event(isUsers, number, text);
    }
}
// On false, out keeps the value the caller gave it, so test the result before using the position.
bool LiveMatch::cameraPos(glm::vec3& out) const {
    if (CameraController::instance) {
        out = CameraController::instance->getCameraPos();
        return true;
    }
    return false;
}
void LiveMatch::playSound(const char* audioType) {
    // Headless matches have no sound player; the drawn match has one per scene.
    if (AudioController::instance && audioType) {
        // A null name never reaches the conversion; the test above drops it silently.
        AudioController::instance->play(audioTypeFromName(audioType));
    }
}

} // namespace fb
