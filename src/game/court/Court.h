#pragma once
#include "game/court/CourtLook.h"
#include "game/court/HudWidget.h"
#include "game/court/LiveMatch.h"
#include "game/data/Mission.h"
#include "game/input/ScreenTap.h"
#include "game/utils/Instance.h"
#include "game/utils/StateMachine.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>

namespace fb {

namespace engine {
class GameObject;
} // namespace engine

class TeamUser;
class TeamComputer;
class Team;
class Player;
class TutorialController;

enum class TeamType : int { USER = 0, COMPUTER = 1 };
// LEFT attacks the basket at z = +12.325, RIGHT the one at z = -12.325.
enum class OffenseDirection : int { LEFT = 0, RIGHT = 1 };
// Nothing raises CHARGING or STEAL; they are kept for their values.
enum class FoulType : int { BACKCOURT = 0, CHARGING = 1, STEAL = 2, BLOCK = 3, OUTSIDE = 4 };
enum class PauseDataType : int {
    SHOOTATTEMPTS = 0,
    FIELDGOALS = 1,
    THREEPOINTS = 2,
    SLAMDUNKS = 3,
    PASSES = 4,
    STEALS = 5,
    BLOCKS = 6,
    REBOUNDS = 7
};

// The match controller: phases, game clock and shot clock, score, statistics, fouls, inbounds,
// free throws, periods and the winner; it also dresses the arena for the home team.
class Court : public Instance<Court> {
public:
    Court();
    ~Court() override;

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    StateMachine<Court> stateMachine;
    // The match as this court's players see it.
    LiveMatch liveMatch{*this};
    TeamUser* teamUser = nullptr;
    TeamComputer* teamComputer = nullptr;
    std::array<int, 8> teamUserData{};
    std::array<int, 8> teamComData{};

    int quarter_time = 60;
    float quarter_timeRemaining = 60;
    int quarter_num = 1;
    int OTCount = 0;
    FoulType foulType = FoulType::BACKCOURT;
    TeamType foulTeamType = TeamType::USER;
    TeamType teamType_WillOffense = TeamType::USER;
    float posBaseLine_x = 0, posBaseLine_y = 0, posBaseLine_z = 0;
    int count_FreeThrow = 0;
    int count_ReadyToJumpBall = 0;
    int count_ReadyToFreeThrow = 0;
    bool isUserGetJumpBall = false;
    bool isShowedQuarterEnd = false;
    std::array<int, 8> count_PauseData_User{};
    std::array<int, 8> count_PauseData_Com{};
    int count_pauseData_PassTotal_User = 0;
    int count_pauseData_PassTotal_Com = 0;
    int homeCourtIndex = 0;
    Mission mission2;
    Mission mission3;
    int quarterScore = 0;
    int quarterScore_Max = 0;
    static inline bool isUserWin = false;

    // HUD labels and pictures the court owns.
    HudWidget lableTeamUserName{"lableTeamUserName"};
    HudWidget lableTeamComputerName{"lableTeamComputerName"};
    HudWidget labelTeamUserScore{"labelTeamUserScore"};
    HudWidget labelTeamComputerScore{"labelTeamComputerScore"};
    HudWidget labelQuarterTime{"labelQuarterTime"};
    HudWidget lableQuarterNum{"lableQuarterNum"};
    HudWidget lableOffenseTime{"lableOffenseTime"};
    HudWidget labelShootPerecnt{"labelShootPerecnt"};
    HudWidget textureTeamUserLogo{"textureTeamUserLogo"};
    HudWidget textureTeamComLogo{"textureTeamComLogo"};
    HudWidget textureTeamUserLogo_Pause{"textureTeamUserLogo_Pause"};
    HudWidget textureTeamComLogo_Pause{"textureTeamComLogo_Pause"};

    // Scene objects (may be null in a bare scene).
    TutorialController* tutorial = nullptr;
    engine::GameObject* ojTutorialCircleTip = nullptr;

    // The arena's dressing for the home team (colours, scheme, advert board, centre logo); the
    // view paints it.
    CourtLook look;
    std::array<engine::GameObject*, 3> particalFlashLight{};

    // Transitions.
    void do_opening();
    void do_jumpball();
    void do_playing();
    void do_foul(FoulType foulType, TeamType foulTeamType);
    void do_baseline(TeamType willOffenseTeam, const glm::vec3& targetPos);
    void do_freethrow();
    void do_quarter_end();
    void OnQuarterEnd();
    void do_over();
    bool isInState(const State<Court>* state) const;
    void changeState(State<Court>* state);

    // Events.
    void OnShoot(Player* player);
    void OnGrabedRebound(Player* player);
    void OnBallIn(bool isUser, int score);
    void OnFreeThrowEnd();
    void setNoOffenseTeam();

    // Queries and HUD helpers.
    std::string ui_getPauseData(PauseDataType pauseDataType, bool isUser) const;
    void ui_refreshScore();
    void resetQuarterTime();
    void setAnimation(HudWidget& textureLogo, float delay, bool isUser);
    void showGameOver();
    // The floating "+n" / "n%" label over the ball.
    void showFloatingLabel(const std::string& text);

    // Every frame of Playing: game clock and shot clock.
    void updateClocks(float dt);
    // From QuarterEnd: the alternating inbound of the next period.
    void startNextPeriod();
    // The team that inbounds at the start of period q.
    TeamType teamTypeToInboundAt(int q) const;
    Team* getTeam(TeamType type) const;
    Team* getParaTeam(TeamType type) const;
    // Free throws a blocking foul on a shot from shootPos gives: 3 beyond the arc, else 2.
    static int freeThrowCountFor(const glm::vec3& shootPos, bool isShootLeft);
    // Shot-clock label text for a value.
    static std::string offenseTimeText(float timeOffense);
    // Whether the tutorial bends the rules now.
    static bool isTraining();
    // Whether a finger, the left mouse button, space or enter went down since the last frame.
    bool isScreenTouched() const;

    // Dressing.
    void setCourtColor(int index);
    engine::Routine changeUv();
    engine::Routine getFlashLight();
    glm::vec3 getFlashLightPos();
    // Builds a flash effect object on first use; without one it is an empty named object.
    engine::GameObject* makeFlashLight(int index);
    // Texture numbers of the scheme of a team row: basketry, bench, upper stand, billboard.
    static bool getSchemeTextures(int index, std::array<int, 4>& out);

private:
    void setUpTeamsAndHud();
    void setHomeCourt();
    void loadLogo(HudWidget& widget, HudWidget& pause, int teamRow, float pauseShift);
    int flashIndex_ = 0;
    ScreenTap screenTap_;
};

} // namespace fb
