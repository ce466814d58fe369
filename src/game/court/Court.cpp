/*
 * Runs a match: it links the two teams, keeps score, clocks and statistics, and drives the HUD
 * labels. The phases of play are states of stateMachine; the do_ methods store what the next state
 * needs and then switch to it. Events such as a shot, a basket or a gained ball arrive here and
 * are passed to both teams, with setIsOffense marking who has the ball. That mark also decides
 * whose shot clock runs in updateClocks. Both teams must be set before start, or the setup is
 * abandoned with an error.
 */
#include "game/court/Court.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchHud.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MathHelper.h"
#include "game/utils/MyScreen.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace fb {

Court::Court() : stateMachine(this) {}
Court::~Court() = default;

void Court::awake() {
    Instance<Court>::awake();
    // Paired with the stop in onDestroy.
    screenTap_.listen(engine::Input::main());
    // The tables are shared, so a later court finds them loaded. A failure is logged and the court
    // still comes up.
    if (!LoadData::isLoaded) {
        try {
            LoadData::LoadDataInResource();
        } catch (const std::exception& e) {
            LogUtils::Error(std::string("tables not loaded: ") + e.what());
        }
    }
}

void Court::start() {
    // Teams, levels and labels must be ready before the opening state is entered below.
    setUpTeamsAndHud();
    setHomeCourt();
    stateMachine.changeState(CourtStateOpening::getInstance());
    isUserWin = false;
    if (UIChooseMode::gameMode == GameMode::LEVELMODE) {
        // The chosen level is forced into the table's range, since it is used as an index right
        // after.
        const int level = std::clamp(UIChooseLevel::currentSelectLevel, 0, LoadData::LevelCount - 1);
        const auto& row = LoadData::levelDatas[level];
        mission2.setMission(row[2], row[3]);
        mission3.setMission(row[4], row[5]);
    }
    quarterScore = 0;
}

void Court::setUpTeamsAndHud() {
    if (!teamUser || !teamComputer) {
        LogUtils::Error("court without teams");
        return;
    }
    // Clamped because these rows are used as indexes into the team tables.
    teamUser->indexInTeamData = std::clamp(UIChooseTeam::indexInTeamData_User, 0, LoadData::TeamRows - 1);
    teamComputer->indexInTeamData = std::clamp(UIChooseTeam::indexInTeamData_Com, 0, LoadData::TeamRows - 1);
    teamUser->indexInClothe = UIChooseClothe::indexOfClothe_User;
    teamComputer->indexInClothe = UIChooseClothe::indexOfClothe_Com;
    quarter_time = UIChooseClothe::quarter_time;

    // National teams have no saved level; they play at level 1.
    const int userRow = teamUser->indexInTeamData;
    const int userLevel =
        userRow < static_cast<int>(GameData::TeamLevel.size()) ? GameData::TeamLevel[userRow] : 1;
    teamUser->OnLoadedData(userLevel);
    teamComputer->OnLoadedData(UIChooseTeam::comLevel);

    // Players with the same index in the two teams become each other's opponent; a gap on one side
    // leaves the other with null.
    for (int i = 0; i < Team::PlayerCount; ++i) {
        Player* u = teamUser->getPlayer(i);
        Player* c = teamComputer->getPlayer(i);
        if (u) {
            u->paraPlayer = c;
        }
        if (c) {
            c->paraPlayer = u;
        }
    }

    const int comRow = teamComputer->indexInTeamData;
    // Reads the teams' data, so it has to follow the two OnLoadedData calls.
    teamComData = GameHelper::getData(teamComputer->data.data_rate, UIChooseTeam::comLevel, comRow);
    teamUserData = GameHelper::getData(teamUser->data.data_rate, userLevel, userRow);

    lableTeamUserName.text = teamUser->data.data_name_abbr;
    lableTeamComputerName.text = teamComputer->data.data_name_abbr;
    // The scoreboard reads 0 - 0 from the tip, not blank until the first basket.
    ui_refreshScore();
    loadLogo(textureTeamUserLogo, textureTeamUserLogo_Pause, userRow, -1);
    loadLogo(textureTeamComLogo, textureTeamComLogo_Pause, comRow, 1);
    setAnimation(textureTeamUserLogo, 3, true);
    setAnimation(textureTeamComLogo, 3, false);
    quarter_timeRemaining = static_cast<float>(quarter_time);
    labelQuarterTime.text = MathHelper::floatToClockFormat(quarter_timeRemaining);
    count_PauseData_User.fill(0);
    count_PauseData_Com.fill(0);
    labelShootPerecnt.setActive(false);
}

// Gives the pause copy the same logo and size as the scoreboard one. At a factor of 1.2 and a
// shift of -1 the copy moves 20 to the left. The shift is added to the current position, so a
// second call on the same widget would move it again.
void Court::loadLogo(HudWidget& widget, HudWidget& pause, int teamRow, float pauseShift) {
    widget.logo = LoadData::teamDatas[teamRow].data_number;
    pause.logo = widget.logo;
    pause.size = widget.size;
    // The pause copies sit further out on wide screens.
    pause.position.x += pauseShift * (MyScreen::factor - 1) * 100;
}

void Court::setHomeCourt() {
    if (!teamUser || !teamComputer) {
        return;
    }
    // Home court is a toss between the two teams.
    const bool userHome = engine::Random::range(0, 2) == 1;
    homeCourtIndex = userHome ? teamUser->indexInTeamData : teamComputer->indexInTeamData;
    setCourtColor(homeCourtIndex);

    // The view leaves out what the device cannot afford: the centre logo on LOW, the crowd below HIGH.
    look.showCentreLogo = MyScreen::phoneType != PhoneType::LOW;
    look.showPeople = MyScreen::phoneType == PhoneType::HIGH;
    // -1 stands for no logo.
    look.centreLogo = look.showCentreLogo ? LoadData::teamDatas[homeCourtIndex].data_number : -1;
    ++look.changes;
}

void Court::update(float dt) {
    // The state runs first so that it can still see this frame's tap, which is cleared at the end;
    // the labels then animate with what the state has just written.
    stateMachine.update(dt);
    for (HudWidget* w : {&lableTeamUserName, &lableTeamComputerName, &labelTeamUserScore,
                         &labelTeamComputerScore, &labelQuarterTime, &lableQuarterNum, &lableOffenseTime,
                         &labelShootPerecnt, &textureTeamUserLogo, &textureTeamComLogo}) {
        w->update(dt);
    }
    // A tap answers only the frame that saw it: one made too early on a card is not kept.
    screenTap_.clear();
}

void Court::onDestroy() {
    screenTap_.stop();
    Instance<Court>::onDestroy();
}

// ---- Transitions --------------------------------------------------------------------------------

bool Court::isInState(const State<Court>* state) const {
    return stateMachine.isInState(state);
}
void Court::changeState(State<Court>* state) {
    stateMachine.changeState(state);
}
void Court::do_opening() {
    changeState(CourtStateOpening::getInstance());
}
void Court::do_jumpball() {
    changeState(CourtStateJumpBall::getInstance());
}
void Court::do_playing() {
    changeState(CourtStatePlaying::getInstance());
}
void Court::do_freethrow() {
    changeState(CourtStateFreeThrow::getInstance());
}
void Court::do_quarter_end() {
    changeState(CourtStateQuarterEnd::getInstance());
}
void Court::OnQuarterEnd() {
    changeState(CourtStateQuarterEnd::getInstance());
}

void Court::do_over() {
    const int user = teamUser ? teamUser->Score : 0;
    const int com = teamComputer ? teamComputer->Score : 0;
    // A draw is not a win. The result is set before the change of state, so it is ready when the
    // final state is entered.
    isUserWin = com < user;
    changeState(CourtStateOver::getInstance());
}

bool Court::isTraining() {
    return TutorialController::isTraining();
}

void Court::do_foul(FoulType type, TeamType team) {
    // A call made in another phase, such as while a foul is already being dealt with, is dropped.
    if (!isInState(CourtStatePlaying::getInstance()) && !isInState(CourtStateQuarterEnd::getInstance())) {
        return;
    }
    if (isTraining()) {
        return;
    }
    // Counted after the checks above, so dropped calls and training do not add to the achievement.
    if (team == TeamType::USER) {
        GameData::Achieve_Foul += 1;
    }
    // Stored before the change, so the foul state finds them on entry.
    foulType = type;
    foulTeamType = team;
    changeState(CourtStateFoul::getInstance());
}

void Court::do_baseline(TeamType willOffenseTeam, const glm::vec3& targetPos) {
    // The side and the spot are stored first for the same reason as in do_foul.
    teamType_WillOffense = willOffenseTeam;
    posBaseLine_x = targetPos.x;
    posBaseLine_y = targetPos.y;
    posBaseLine_z = targetPos.z;
    changeState(CourtStateBaseLine::getInstance());
}

Team* Court::getTeam(TeamType type) const {
    // Whatever is not USER gives the computer team. The result may be null when that team is not
    // set.
    return type == TeamType::USER ? static_cast<Team*>(teamUser) : static_cast<Team*>(teamComputer);
}

Team* Court::getParaTeam(TeamType type) const {
    return getTeam(type == TeamType::USER ? TeamType::COMPUTER : TeamType::USER);
}

int Court::freeThrowCountFor(const glm::vec3& shootPos, bool isShootLeft) {
    return GameHelperCourt::IsInThreePointArea(shootPos, isShootLeft) ? 3 : 2;
}

// ---- Events -------------------------------------------------------------------------------------

void Court::OnShoot(Player* player) {
    // Which team is shooting is read from the offense marks, so they may be cleared only after
    // both teams have been told. With neither side marked, no team is told.
    if (teamUser && teamComputer) {
        if (teamUser->getIsOffense()) {
            teamUser->OnShoot(player);
            teamComputer->OnParaShoot();
        } else if (teamComputer->getIsOffense()) {
            teamComputer->OnShoot(player);
            teamUser->OnParaShoot();
        }
    }
    setNoOffenseTeam();
}

// Leaves the ball belonging to nobody. updateClocks then finds no team on offense and runs the
// quarter clock alone.
void Court::setNoOffenseTeam() {
    if (teamUser) {
        teamUser->setIsOffense(false);
    }
    if (teamComputer) {
        teamComputer->setIsOffense(false);
    }
}

// Gives the ball to the player's team, whichever way it was gained. The marks and the statistics
// are updated first, so the two team callbacks at the end already see the new situation.
void Court::OnGrabedRebound(Player* player) {
    if (!player || !player->team) {
        LogUtils::Error("not find player");
        return;
    }
    Team* own = player->team;
    Team* other = own == teamUser ? static_cast<Team*>(teamComputer) : static_cast<Team*>(teamUser);
    // A ball gained while an inbound was being set up is live: left in BaseLine, the court would
    // swallow the next basket's inbound.
    if (isInState(CourtStateBaseLine::getInstance())) {
        changeState(CourtStatePlaying::getInstance());
    }
    own->setIsOffense(true);
    if (other) {
        other->setIsOffense(false);
    }
    // The team that gained the ball has yet to bring it over the half court again.
    own->setIsCrossHalfCourt(false);
    // Gaining a missed shot is a rebound, however the ball was taken.
    if (Ball::instance && Ball::instance->isMissedShotLoose) {
        // Cleared at the first gain, so one missed shot yields one rebound.
        Ball::instance->isMissedShotLoose = false;
        (own == teamUser ? count_PauseData_User
                         : count_PauseData_Com)[static_cast<int>(PauseDataType::REBOUNDS)] += 1;
    }
    own->OnGetBall(player);
    if (other) {
        other->OnParaGetBall();
    }
}

void Court::OnBallIn(bool isUser, int score) {
    Ball* ball = Ball::instance;
    Team* scorer = getTeam(isUser ? TeamType::USER : TeamType::COMPUTER);
    Team* other = getTeam(isUser ? TeamType::COMPUTER : TeamType::USER);
    if (MatchHud::current) {
        const int num = ball && ball->shoot_player ? ball->shoot_player->number : 0;
        MatchHud::current->show_event(isUser, num, std::to_string(score) + (score == 1 ? " PT" : " PTS"));
    }
    // True for a free throw that is not the last one, going by count_FreeThrow, or while the court
    // is in the free throw state.
    const bool freeThrowOnly =
        (ball && ball->isFreeThrow && count_FreeThrow != 0) || isInState(CourtStateFreeThrow::getInstance());
    if (scorer) {
        scorer->Score += score;
    }
    // The points count in every case, but the teams are told to go on just in open play with time
    // left. A basket after the end of the quarter thus changes the score without starting an
    // inbound.
    if (!freeThrowOnly && quarter_timeRemaining > 0 && scorer && other) {
        scorer->OnBallIn();
        other->OnParaBallIn();
    }
    ui_refreshScore();
    showFloatingLabel("+" + std::to_string(score));
}

void Court::OnFreeThrowEnd() {
    // The end of the free throws is reported as a shot, which tells both teams and clears the
    // offense marks.
    OnShoot(Ball::instance ? Ball::instance->shoot_player : nullptr);
    if (teamUser) {
        teamUser->setIsAllAI(false);
    }
}

// ---- HUD ----------------------------------------------------------------------------------------

void Court::showFloatingLabel(const std::string& text) {
    // Shows a short text at the ball, or at the centre of the screen if there is no camera or
    // ball.
    labelShootPerecnt.setActive(true);
    labelShootPerecnt.text = text;
    glm::vec3 p{0};
    CameraController* cam = CameraController::instance;
    if (cam && cam->cameraMain && Ball::instance) {
        const glm::vec3 s = cam->cameraMain->worldToFrame(Ball::instance->gameObject().position());
        // Turns a place in the frame into label units with the origin at the centre: a quarter of
        // the way across gives 0.25 * 800 - 400 = -200.
        p = {s.x / engine::Camera::kFrameWidth * 800 - 400, s.y / engine::Camera::kFrameHeight * 480 - 240,
             0};
    }
    labelShootPerecnt.position = p;
    labelShootPerecnt.tweenPosition.play(p, p + glm::vec3(0, 15, 0), 1);
    labelShootPerecnt.alpha = 1;
    // The fade waits 0.7 seconds and takes 0.5, so the text is gone shortly after its one-second
    // rise has ended.
    labelShootPerecnt.tweenAlpha.play({1, 0, 0}, {0, 0, 0}, 0.5f, 0.7f);
}

void Court::ui_refreshScore() {
    labelTeamUserScore.text = std::to_string(teamUser ? teamUser->Score : 0);
    labelTeamComputerScore.text = std::to_string(teamComputer ? teamComputer->Score : 0);
}

std::string Court::ui_getPauseData(PauseDataType type, bool isUser) const {
    const auto& a = isUser ? count_PauseData_User : count_PauseData_Com;
    auto percent = [](int made, int total) {
        // No attempts reads as 0%, which also keeps zero out of the division.
        if (total <= 0) {
            return std::string("0%");
        }
        // The cast cuts the fraction off: 2 of 3 shows 66%.
        return std::to_string(static_cast<int>(static_cast<float>(made) / static_cast<float>(total) * 100)) +
               "%";
    };
    switch (type) {
    case PauseDataType::FIELDGOALS:
        return percent(a[static_cast<int>(PauseDataType::FIELDGOALS)],
                       a[static_cast<int>(PauseDataType::SHOOTATTEMPTS)]);
    case PauseDataType::PASSES:
        return percent(a[static_cast<int>(PauseDataType::PASSES)],
                       isUser ? count_pauseData_PassTotal_User : count_pauseData_PassTotal_Com);
    default:
        return std::to_string(a[static_cast<int>(type)]);
    }
}

// Above 3 seconds whole seconds are shown, cut and not rounded, so 14.9 reads 14. From 3 down
// tenths appear, and a clock that has run below zero reads 0.0.
std::string Court::offenseTimeText(float t) {
    if (t > 3) {
        return std::to_string(static_cast<int>(t));
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", std::max(0.0f, t));
    return buf;
}

// Prepares the clock and labels for a new period and closes the account of the last one. Quarters
// 1 to 4 use the chosen length; another number counts as overtime and lasts 60 seconds.
void Court::resetQuarterTime() {
    quarter_timeRemaining = static_cast<float>(quarter_time);
    if (quarter_num >= 1 && quarter_num <= 4) {
        lableQuarterNum.text = Global::str_quarter[quarter_num - 1];
    } else {
        lableQuarterNum.text = "OT" + std::to_string(OTCount);
        quarter_timeRemaining = 60;
    }
    labelQuarterTime.text = MathHelper::floatToClockFormat(quarter_timeRemaining);
    // This is just the label; the teams' own time_offense is not touched here.
    lableOffenseTime.text = "15";
    lableOffenseTime.setActive(true);
    const int userScore = teamUser ? teamUser->Score : 0;
    // quarterScore holds the user's total at the last reset. With 12 then and 30 now, the period
    // brought 18 points, which is kept if it beats the best so far.
    if (userScore - quarterScore > quarterScore_Max) {
        quarterScore_Max = userScore - quarterScore;
    }
    quarterScore = userScore;
}

void Court::setAnimation(HudWidget& logo, float delay, bool isUser) {
    // The logo grows out of zero height while it slides in; the two sides mirror each other in x.
    logo.tweenSize.play({logo.size, 0}, {25, 25, 0}, 0.5f, delay);
    logo.tweenPosition.play(isUser ? glm::vec3(-10, -220, 0) : glm::vec3(10, -220, 0),
                            isUser ? glm::vec3(5, 4, 0) : glm::vec3(-5, 4, 0), 0.5f, delay);
}

void Court::showGameOver() {
    if (MatchHud::current) {
        MatchHud::current->show_gameover(true);
    }
    for (Team* t : {static_cast<Team*>(teamUser), static_cast<Team*>(teamComputer)}) {
        if (!t) {
            continue;
        }
        for (Player* p : t->players()) {
            if (p) {
                p->hide();
            }
        }
    }
}

// ---- Clocks -------------------------------------------------------------------------------------

void Court::updateClocks(float dt) {
    // Both clocks stand still during a restart and in training.
    if ((Ball::instance && Ball::instance->isInvokeingRestartGame) || isTraining()) {
        return;
    }
    quarter_timeRemaining -= dt;
    labelQuarterTime.text = MathHelper::floatToClockFormat(quarter_timeRemaining);
    // Checked before the shot clock, so when both run out together the quarter ends and no
    // violation is called.
    if (quarter_timeRemaining <= 0) {
        changeState(CourtStateQuarterEnd::getInstance());
        return;
    }
    // The countingDown test starts the countdown once and not on each step of the last three
    // seconds.
    if (quarter_timeRemaining <= 3 && MatchHud::current && !MatchHud::current->countingDown()) {
        MatchHud::current->show_countdown();
    }
    Team* off = nullptr;
    if (teamUser && teamUser->getIsOffense()) {
        off = teamUser;
    } else if (teamComputer && teamComputer->getIsOffense()) {
        off = teamComputer;
    }
    // With the ball in the air or loose there is no shot clock to run.
    if (!off) {
        return;
    }
    off->time_offense -= dt;
    // The shot clock cannot outlast the quarter: with 14 seconds on it and 10 left to play it is
    // cut to 10 and its label hidden, as the quarter clock now tells the same.
    if (off->time_offense > quarter_timeRemaining) {
        off->time_offense = quarter_timeRemaining;
        lableOffenseTime.setActive(false);
    }
    lableOffenseTime.text = offenseTimeText(off->time_offense);
    if (off->time_offense <= 0) {
        const bool isUser = off == teamUser;
        int num = 0;
        if (isUser) {
            num = teamUser->player_control ? teamUser->player_control->number : 0;
        } else {
            // The event names the player with the ball; if nobody is marked as having it, the
            // point guard's number is used, and 0 if there is none.
            Player* carrier = nullptr;
            for (Player* p : off->players()) {
                if (p && p->isControlBall) {
                    carrier = p;
                    break;
                }
            }
            carrier = carrier ? carrier : off->playerPG;
            num = carrier ? carrier->number : 0;
        }
        if (MatchHud::current) {
            MatchHud::current->show_event(isUser, num, "Shot Clock Violation");
        }
        do_foul(FoulType::BACKCOURT, off->teamType);
    }
}

// The periods alternate. The side that won the jump ball inbounds when q is odd, the other when it
// is even, so with the user winning the tip, q = 2 gives COMPUTER.
TeamType Court::teamTypeToInboundAt(int q) const {
    const bool odd = q % 2 == 1;
    const bool userInbounds = isUserGetJumpBall ? odd : !odd;
    return userInbounds ? TeamType::USER : TeamType::COMPUTER;
}

// Holds for the frame of the tap, until update clears it.
bool Court::isScreenTouched() const {
    return screenTap_.tapped();
}

// Starts a period by way of an out-of-bounds call against the other team, so the normal inbound
// steps pick the players. It then skips the walk to the line by placing inbounder, ball and camera
// directly. do_foul drops the call unless the court is playing or at a quarter end, so this must
// be called from one of those.
void Court::startNextPeriod() {
    if (MatchHud::current) {
        MatchHud::current->stopCountdown();
        MatchHud::current->show_playing();
    }
    const TeamType t = teamTypeToInboundAt(quarter_num);
    Team* team = getTeam(t);
    if (!team) {
        return;
    }
    const bool attacksLeft = team->isAttackLeft();
    if (Ball::instance) {
        // The ball goes out behind the end the team defends, and this is set before the call below
        // starts the inbound.
        Ball::instance->setPosOut(
            MathHelper::setY(attacksLeft ? Global::posBaseLineRight : Global::posBaseLineLeft, 0));
    }
    do_foul(FoulType::OUTSIDE, t == TeamType::USER ? TeamType::COMPUTER : TeamType::USER);

    Player* inbounder = nullptr;
    for (Player* p : team->players()) {
        // Depends on the call above having put one of the team's players in the baseline state. If
        // none is found, ball and camera stay where they are.
        if (p && p->AI->isInState(PlayerAIState_BaseLine::getInstance())) {
            inbounder = p;
            break;
        }
    }
    if (!inbounder) {
        return;
    }
    inbounder->setPositon(inbounder->bassline_targetPos);
    if (Ball::instance) {
        // The inbounder is moved first, so the ball is put into a hand that is already at the
        // line.
        Ball::instance->getBallInHand(inbounder->trans_ball);
    }
    inbounder->do_dribble_run();
    if (Player* receiver = team->getPlayer_AcceptBaseLine()) {
        inbounder->LookAt(receiver->getPosition());
    }
    if (CameraController* cam = CameraController::instance; cam && cam->transCamera) {
        glm::vec3 e = cam->transCamera->localEulerAngles();
        // Set outright with no easing. 120 and 60 are the widest turns getTargetYawAndFov gives,
        // and 30 is its zoom for the ends, so the camera does not swing away when it starts
        // following again.
        e.y = attacksLeft ? 120.0f : 60.0f;
        cam->transCamera->setLocalEulerAngles(e);
        cam->setFieldOfView(30);
        cam->transCamera->setLocalPosition(attacksLeft ? Global::cameraPos_Right : Global::cameraPos_Left);
    }
}

} // namespace fb
