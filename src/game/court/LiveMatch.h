/*
 * Declares the Match that forwards to a real court, so that player code can depend on the abstract
 * interface alone. Pointers it hands out are borrowed: callers must not delete them, and several
 * can be null, which the matching method answers with when a team or player is absent. Its sole
 * field is the court reference, so the object is cheap but tied to that court's life.
 */
#pragma once
#include "game/player/Match.h"

namespace fb {

// The running match scene as its players' rules see it: the court it belongs to, the scene's
// ball and teams, the tutorial, the HUD, the camera and the sound player. The court owns it
// and the scene gives it to every player of the two teams.
class LiveMatch final : public Match {
public:
    // Stores the reference without using it, so it may be built while the court is still being set
    // up. The court must outlive this object.
    explicit LiveMatch(Court& court) : court_(court) {}

    TutorialType tutorialStep() const override;
    // Changes the count on each call during a tutorial; it is not a plain getter.
    int countTutorialSteal() override;
    void doTutorial(TutorialType step) override;
    void tutorialStealEnded(bool success) override;
    void tutorialStealReady() override;

    const std::array<int, 8>* teamAbility(const Player& player) const override;
    // -1 when the player has no team, so check it before using it as a row index.
    int teamRow(const Player& player) const override;
    int comLevel() const override;
    bool attacksLeft(const Player& player) const override;
    bool isUserControlPlayer(const Player& player) const override;
    // Null when there is no user team, and possibly also when that team has no controlled player.
    Player* userControlPlayer() const override;
    void setUserControlPlayer(Player* player) override;
    bool isUserTeamAllAI() const override;
    bool isTeamOffense(const Team* team) const override;
    bool isTeamCrossHalfCourt(const Team* team) const override;
    void teamSetIsOffense(Team* team, bool isOffense) override;
    Player* teamPlayer(const Team* team, int index) const override;
    Team* team(TeamType type) const override;
    Team* opponents(const Player& player) const override;
    // Null when the opposing team is not found or has no players in its slots.
    Player* closestOpponent(const Player& player) const override;
    int teamCrossoverCount(const Player& player) const override;
    int teamOffensePosAvailableIndex(const Player& player) const override;
    ShotProfile teamShotProfile(const Player& player) const override;
    Player* teamCatchPassPlayer(const Player& passer) const override;
    Player* teamClosestTeammate(const Player& player) const override;
    Player* teamControlBallPlayer(const Team* team) const override;
    bool teamIsAnyOneControlBall(const Team* team) const override;
    Player* teamHelpDefender(const Team* team) const override;
    bool teamIsUseHelpDefense(const Team* team) const override;
    float teamDistanceGoHelpDefense(const Team* team) const override;
    // True for a null team, unlike the other yes-or-no team queries, which answer false.
    bool teamIsPlayIntenseSound(const Team* team) const override;
    void teamSetPlayIntenseSound(Team* team) override;

    Ball* ball() const override;

    bool isCourtInPlaying() const override;
    bool isCourtInFreeThrow() const override;
    bool isCourtInFoul() const override;
    bool isCourtInBaseLine() const override;
    void courtOnShoot(Player* player) override;
    void courtOnGrabedRebound(Player* player) override;
    void courtOnFreeThrowEnd() override;
    void courtDoPlaying() override;
    void courtDoFoul(FoulType type, TeamType byTeam) override;
    TeamType courtFoulTeamType() const override;
    void courtReadyToJumpBall() override;
    void courtReadyToFreeThrow() override;
    void courtSetUserGetJumpBall(bool value) override;
    int countFreeThrow() const override;
    void setCountFreeThrow(int count) override;

    bool isJoystickDragging() const override;
    bool isPressingShoot() const override;
    void setLocks(bool pause, bool shoot, bool pass, bool joystick) override;
    void showEvent(bool isUsers, int number, const char* text) override;
    // Writes out only when it returns true.
    bool cameraPos(glm::vec3& out) const override;
    void playSound(const char* audioType) override;

private:
    // Private here, so it cannot be called on a LiveMatch directly, only by way of the Match base.
    void countTeamStat(const Player& player, Stat stat) override;

    // A reference cannot be pointed elsewhere, so one LiveMatch serves one court for good.
    Court& court_;
};

} // namespace fb
