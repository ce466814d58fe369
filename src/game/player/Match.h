#pragma once
#include "game/tutorial/TutorialType.h"

#include <glm/glm.hpp>

#include <array>

namespace fb {

namespace engine {
class GameObject;
}
template <class T> class State;
enum class FoulType : int;
enum class TeamType : int;
class Ball;
class Court;
class Player;
class Team;

// The match as a player's rules see it: the court's phase and counts, the ball, the two teams
// and their players, the tutorial step, and what the HUD, camera and sound are told. The running
// match scene answers through LiveMatch; tests put a stand-in of their own in its place. A player
// with no match around him (a menu's display model) gets the neutral answers written here: no
// ball, no court, no team data, the real game.
class Match {
public:
    virtual ~Match() = default;

    // The neutral match.
    static Match& none();

    // ---- Tutorial ---------------------------------------------------------------------------
    virtual TutorialType tutorialStep() const { return TutorialType::Game_RealGame; }
    // The tutorial is unfinished and not in its real-game step: the rules bend for training.
    bool isTraining() const;
    // Counts a steal attempt of the tutorial's steal step; answers the count before it.
    virtual int countTutorialSteal() { return 0; }
    virtual void doTutorial(TutorialType /*step*/) {}
    // The end of a steal during the tutorial's steal step.
    virtual void tutorialStealEnded(bool /*success*/) {}
    // The user reached the ball holder during the tutorial's steal step: the steal hint.
    virtual void tutorialStealReady() {}

    // ---- Teams and players ------------------------------------------------------------------
    // The match's ability array of the player's team (null without one).
    virtual const std::array<int, 8>* teamAbility(const Player& /*player*/) const { return nullptr; }
    // The player's team's row in the team table, or -1.
    virtual int teamRow(const Player& /*player*/) const { return -1; }
    // Team row type: 1 offensive, 2 control, 3 balance; 0 unknown.
    int teamDataType(const Player& player) const;
    // 1-based position of the team row's star, 0 unknown.
    int teamDataStar(const Player& player) const;
    virtual int comLevel() const { return 1; }
    virtual bool attacksLeft(const Player& /*player*/) const { return false; }
    virtual bool isUserControlPlayer(const Player& /*player*/) const { return false; }
    virtual Player* userControlPlayer() const { return nullptr; }
    virtual void setUserControlPlayer(Player* /*player*/) {}
    virtual bool isUserTeamAllAI() const { return false; }
    virtual bool isTeamOffense(const Team* /*team*/) const { return false; }
    virtual bool isTeamCrossHalfCourt(const Team* /*team*/) const { return false; }
    virtual void teamSetIsOffense(Team* /*team*/, bool /*isOffense*/) {}
    // The team's player at an index (PlayerType order).
    virtual Player* teamPlayer(const Team* /*team*/, int /*index*/) const { return nullptr; }
    // The team of a side.
    virtual Team* team(TeamType /*type*/) const { return nullptr; }
    // The team the player plays against.
    virtual Team* opponents(const Player& player) const;
    // The opponent nearest to the player.
    virtual Player* closestOpponent(const Player& /*player*/) const { return nullptr; }
    // Crossovers per possession of the team profile for the player's height.
    virtual int teamCrossoverCount(const Player& /*player*/) const { return 0; }
    virtual int teamOffensePosAvailableIndex(const Player& /*player*/) const { return 0; }
    struct ShotProfile {
        float percent_shootlayup_shoot = 0;
        float percent_shootdunk_shoot = 0;
        float percent_shootdunklayup_shoot = 0;
        float percent_shootdunklayup_layup = 0;
        float percent_shoot_close = 0;
    };
    virtual ShotProfile teamShotProfile(const Player& /*player*/) const { return {}; }
    virtual Player* teamCatchPassPlayer(const Player& /*passer*/) const { return nullptr; }
    virtual Player* teamClosestTeammate(const Player& /*player*/) const { return nullptr; }
    virtual Player* teamControlBallPlayer(const Team* /*team*/) const { return nullptr; }
    // Whether a player of the team controls the ball (the picker above falls back on a guess).
    virtual bool teamIsAnyOneControlBall(const Team* /*team*/) const { return false; }
    virtual Player* teamHelpDefender(const Team* /*team*/) const { return nullptr; }
    virtual bool teamIsUseHelpDefense(const Team* /*team*/) const { return false; }
    virtual float teamDistanceGoHelpDefense(const Team* /*team*/) const { return 0; }
    virtual bool teamIsPlayIntenseSound(const Team* /*team*/) const { return true; }
    virtual void teamSetPlayIntenseSound(Team* /*team*/) {}
    // The team's play effect the player carries, if it has one.
    virtual engine::GameObject* teamPlayEffect(const Player& /*player*/) const { return nullptr; }
    virtual bool isHomeCourt(const Player& /*player*/) const { return false; }

    // ---- The ball ---------------------------------------------------------------------------
    // The match's ball, or null; the questions below read it and are neutral without one.
    virtual Ball* ball() const { return nullptr; }
    bool ballPosition(glm::vec3& out) const;
    engine::GameObject* ballObject() const;
    bool isBallIn(const State<Ball>* state) const;
    bool isBallInShot() const;
    bool isBallInRebound() const;
    // Within reach of a player standing at `position`.
    bool isBallWithinReach(const glm::vec3& position) const;
    Player* ballShooter() const;
    bool ballIsShooting() const;
    bool ballIsHeld() const;
    bool ballIsDunk() const;
    bool ballIsLayUp() const;
    bool ballIsRebounded() const;
    bool ballIsJumpBalled() const;
    glm::vec3 ballShootPos() const;
    void ballSetRebounded(bool value);
    void ballSetJumpBalled(bool value);
    void setBallShootPercent(int percent);
    void ballInHand(engine::GameObject* holder);
    void ballOutHand();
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
    // A free throw's shooter calls off the restart the ball has timed.
    void ballCancelRestart();

    // ---- The court --------------------------------------------------------------------------
    virtual bool isCourtInPlaying() const { return false; }
    virtual bool isCourtInFreeThrow() const { return false; }
    virtual bool isCourtInFoul() const { return false; }
    virtual bool isCourtInBaseLine() const { return false; }
    enum class Stat : int { SHOOTATTEMPTS = 0, STEALS = 5, BLOCKS = 6, REBOUNDS = 7 };
    // Counts one of the player's team's statistics. A rebound caught in the air is counted once,
    // not again when possession follows.
    void countStat(const Player& player, Stat stat);
    virtual void courtOnShoot(Player* /*player*/) {}
    virtual void courtOnGrabedRebound(Player* /*player*/) {}
    virtual void courtOnFreeThrowEnd() {}
    virtual void courtDoPlaying() {}
    // A foul or violation by a side; the side of the last one.
    virtual void courtDoFoul(FoulType /*type*/, TeamType /*byTeam*/) {}
    virtual TeamType courtFoulTeamType() const;
    // A blocking foul by the blocker's team.
    void courtDoFoulBlock(const Player& blocker);
    virtual void courtReadyToJumpBall() {}
    virtual void courtReadyToFreeThrow() {}
    virtual void courtSetUserGetJumpBall(bool /*value*/) {}
    virtual int countFreeThrow() const { return 0; }
    virtual void setCountFreeThrow(int /*count*/) {}

    // ---- HUD, input, camera and sound -------------------------------------------------------
    virtual bool isJoystickDragging() const { return false; }
    virtual bool isPressingShoot() const { return false; }
    // The four HUD locks: pause, shoot, pass, joystick.
    virtual void setLocks(bool /*pause*/, bool /*shoot*/, bool /*pass*/, bool /*joystick*/) {}
    virtual void showEvent(bool /*isUsers*/, int /*number*/, const char* /*text*/) {}
    virtual bool cameraPos(glm::vec3& /*out*/) const { return false; }
    virtual void playSound(const char* /*audioType*/) {}

private:
    virtual void countTeamStat(const Player& /*player*/, Stat /*stat*/) {}
};

} // namespace fb
