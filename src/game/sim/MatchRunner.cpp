/*
 * Plays one whole match without a window and returns what happened as a MatchResult. It saves the
 * global selections, sets its own, seeds the random numbers, builds the scene with a bot on the
 * user side, then ticks the engine one fixed step at a time. After each tick small watchers look
 * at the court for period points, tallies, progress and broken rules, until the match is over,
 * stuck or out of steps. The final figures are copied out while the court still exists, and only
 * then is the engine reset.
 */
#include "game/sim/MatchRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/sim/InputBot.h"
#include "game/sim/MatchChecks.h"
#include "game/sim/MatchScene.h"
#include "game/sim/MatchTally.h"
#include "game/sim/PlayerRayProbe.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/LogUtils.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace fb::sim {

namespace {

// Dereferencing inside typeid gives the class of the actual state object, not of the State base
// the pointer is declared with.
template <class T> std::string stateName(const T* state) {
    if (!state) {
        return "none";
    }
    const char* raw = typeid(*state).name();
    int status = 0;
    // The demangler allocates its buffer with malloc, so the text is copied into a string before
    // the buffer is freed. If demangling fails, the raw name is used and free gets a null pointer,
    // which is harmless.
    char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : raw;
    std::free(d);
    // Searching from position 0 matches only at the very start, so fb::CourtStateOver is shortened
    // to CourtStateOver while a later fb:: stays.
    if (s.rfind("fb::", 0) == 0) {
        s = s.substr(4);
    }
    return s;
}

std::string vec(const glm::vec3& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

std::string actorStates(const Court& c) {
    std::string s = "  court: " + stateName(c.stateMachine.getCurrentState()) + " quarter " +
                    std::to_string(c.quarter_num) + " clock " + std::to_string(c.quarter_timeRemaining) +
                    ", free throws left " + std::to_string(c.count_FreeThrow) + ", ready " +
                    std::to_string(c.count_ReadyToFreeThrow) + "\n";
    if (Ball* b = Ball::instance) {
        s +=
            "  ball: " + stateName(b->stateMachine.getCurrentState()) + " at " + vec(b->getPosition()) + "\n";
    }
    // Unlike the match loop, this accepts a court with a team missing, because describeActors
    // checks only that a court exists.
    const Team* teams[2] = {c.teamUser, c.teamComputer};
    for (const Team* t : teams) {
        if (!t) {
            continue;
        }
        s += std::string("  ") + (t == c.teamUser ? "user" : "computer") + " team: offence " +
             (t->isOffense ? "yes" : "no") + ", crossed " + (t->isCrossHalfCourt ? "yes" : "no") +
             (t->getIsAllAI() ? ", all AI" : "") + ", shot clock " + std::to_string(t->time_offense) + "\n";
        for (const Player* p : t->players()) {
            if (!p) {
                continue;
            }
            // A player without an AI passes a null state on and is shown as "none".
            s += "    " + std::to_string(static_cast<int>(p->playerType)) + " action " +
                 stateName(p->stateMachine.getCurrentState()) + ", AI " +
                 stateName(p->AI ? p->AI->stateMachine.getCurrentState() : nullptr) + ", at " +
                 vec(p->getPosition()) + (p->isControlBall ? ", controls the ball" : "") +
                 (t == c.teamUser && c.teamUser->player_control == p ? ", steered" : "") + "\n";
        }
    }
    return s;
}

// The process-wide settings a match reads, put back when it ends.
struct Saved {
    // These initialisers read the globals at the moment the object is made, so it has to be
    // constructed before anything changes them.
    int userRow = UIChooseTeam::indexInTeamData_User;
    int comRow = UIChooseTeam::indexInTeamData_Com;
    int comLevel = UIChooseTeam::comLevel;
    int clotheUser = UIChooseClothe::indexOfClothe_User;
    int clotheCom = UIChooseClothe::indexOfClothe_Com;
    int quarter = UIChooseClothe::quarter_time;
    GameMode mode = UIChooseMode::gameMode;
    bool finished = GameData::IsFinishTutorial;
    decltype(GameData::TeamLevel) levels = GameData::TeamLevel;
    GameHelperCourt::RayProbe probe = GameHelperCourt::rayProbe;
    // Being a destructor, this restores the settings on every way out of play, early returns and
    // exceptions included.
    ~Saved() {
        GameHelperCourt::rayProbe = probe;
        UIChooseTeam::indexInTeamData_User = userRow;
        UIChooseTeam::indexInTeamData_Com = comRow;
        UIChooseTeam::comLevel = comLevel;
        UIChooseClothe::indexOfClothe_User = clotheUser;
        UIChooseClothe::indexOfClothe_Com = clotheCom;
        UIChooseClothe::quarter_time = quarter;
        UIChooseMode::gameMode = mode;
        GameData::IsFinishTutorial = finished;
        GameData::TeamLevel = levels;
    }
};

void fillStats(const Court& c, MatchResult& r) {
    for (int i = 0; i < 8; ++i) {
        r.userStats[i] = c.ui_getPauseData(static_cast<PauseDataType>(i), true);
        r.comStats[i] = c.ui_getPauseData(static_cast<PauseDataType>(i), false);
    }
    r.userCounts = c.count_PauseData_User;
    r.comCounts = c.count_PauseData_Com;
    r.userPassTotal = c.count_pauseData_PassTotal_User;
    r.comPassTotal = c.count_pauseData_PassTotal_Com;
}

} // namespace

// Gives an empty string when there is no court.
std::string MatchRunner::describeActors() {
    return Court::instance ? actorStates(*Court::instance) : std::string();
}

namespace {

bool tablesLoaded() {
    if (LoadData::isLoaded) {
        return true;
    }
    // A failed load is logged and turned into false, so play returns a result holding little more
    // than its seed instead of throwing.
    try {
        LoadData::LoadDataInResource();
        return true;
    } catch (const std::exception& e) {
        LogUtils::Error(std::string("tables not loaded: ") + e.what());
        return false;
    }
}

// The selections the match scene copies when it starts: a quick match of the two rows after the
// tutorial, the user's club at its level.
void selectMatch(const MatchConfig& cfg, MatchResult& r) {
    // The clamped values go into the result first and the globals are set from there, so the
    // result names the rows and levels really played, not the ones asked for.
    r.userRow = std::clamp(cfg.userRow, 0, LoadData::TeamRows - 1);
    r.comRow = std::clamp(cfg.comRow, 0, LoadData::TeamRows - 1);
    r.userLevel = std::clamp(cfg.userLevel, 1, 10);
    r.comLevel = std::clamp(cfg.comLevel, 1, 10);
    r.userName = LoadData::teamDatas[r.userRow].data_name;
    r.comName = LoadData::teamDatas[r.comRow].data_name;

    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    UIChooseTeam::indexInTeamData_User = r.userRow;
    UIChooseTeam::indexInTeamData_Com = r.comRow;
    UIChooseTeam::comLevel = r.comLevel;
    UIChooseClothe::indexOfClothe_User = 0;
    UIChooseClothe::indexOfClothe_Com = 1;
    // Only 60 and 120 are accepted; a request for 90 plays as 60.
    UIChooseClothe::quarter_time = cfg.quarterTime == 120 ? 120 : 60;
    GameData::IsFinishTutorial = true;
    if (r.userRow < static_cast<int>(GameData::TeamLevel.size())) {
        GameData::TeamLevel[r.userRow] = r.userLevel;
    } else {
        // Only the clubs have a saved level: a national team on the user side plays at level 1.
        r.userLevel = 1;
    }
}

// Whether the match still moves on: a change of court state, score or possession.
class ProgressWatch {
public:
    void step(const Court& court, double now) {
        const TeamUser& u = *court.teamUser;
        const TeamComputer& c = *court.teamComputer;
        // One bit per side: 0 for nobody on offence, 1 for the user, 2 for the computer, 3 for
        // both. A single comparison then catches any change of possession.
        const int offense = (u.isOffense ? 1 : 0) | (c.isOffense ? 2 : 0);
        const State<Court>* st = court.stateMachine.getCurrentState();
        // The remembered values start at null and -1, so the first call normally counts as
        // progress and starts the waiting time from there.
        if (st != lastState_ || u.Score != lastUser_ || c.Score != lastCom_ || offense != lastOffense_) {
            lastProgress_ = now;
        }
        lastState_ = st;
        lastUser_ = u.Score;
        lastCom_ = c.Score;
        lastOffense_ = offense;
    }
    bool stuck(double now, float seconds) const { return now - lastProgress_ >= seconds; }

private:
    const State<Court>* lastState_ = nullptr;
    int lastUser_ = -1, lastCom_ = -1;
    int lastOffense_ = -1;
    double lastProgress_ = 0;
};

// Points by period: the court moves the quarter number on as each period ends.
class PeriodPoints {
public:
    void step(const Court& court, MatchResult& r) {
        // The remembered quarter starts at 1, so nothing is added until the court first moves past
        // it.
        if (court.quarter_num != lastQuarter_) {
            add(court, r);
            lastQuarter_ = court.quarter_num;
        }
    }
    // The period in progress when the match ends, unless its end was counted (the last one too).
    void finish(const Court& court, MatchResult& r) {
        // A match cut short adds its unfinished period: stopped in the third, it has two entries
        // and gets a third. A match that is over with four entries already has its last period and
        // must not get an extra, empty one.
        if (!r.over || r.periodPoints.size() < 4) {
            add(court, r);
        }
    }

private:
    void add(const Court& court, MatchResult& r) {
        const int user = court.teamUser->Score, com = court.teamComputer->Score;
        // Scores run on through the match, so a period is the difference from its start. With 12-9
        // after the first and 20-21 after the second, the second is stored as 8 and 12.
        r.periodPoints.push_back({user - start_[0], com - start_[1]});
        start_ = {user, com};
    }
    int lastQuarter_ = 1;
    std::array<int, 2> start_{0, 0};
};

// Returns a court only when both teams are set, so the callers can dereference them without
// checking again.
Court* liveCourt() {
    Court* court = Court::instance;
    return court && court->teamUser && court->teamComputer ? court : nullptr;
}

} // namespace

MatchResult MatchRunner::play(const MatchConfig& cfg) {
    MatchResult r;
    r.seed = cfg.seed;
    if (!tablesLoaded()) {
        return r;
    }
    // Must come before the ray probe and the selections are changed, or the changed values would
    // be the ones put back.
    const Saved saved;
    // The obstacle rays from the players' capsules directly: the physics world would re-sync
    // every body for each of them. Put back when the match ends.
    GameHelperCourt::rayProbe = PlayerRayProbe::cast;
    selectMatch(cfg, r);

    engine::Engine::reset();
    // Seeded before the scene is built, so that draws made during building follow the seed as well
    // as those made in play.
    engine::Random::seed(cfg.seed);
    engine::Scene* scene = buildMatchScene();
    if (!scene || !Court::instance) {
        LogUtils::Error("no match scene");
        engine::Engine::reset();
        return r;
    }
    auto& botObject = scene->createObject("InputBot");
    botObject.addComponent<InputBot>().skill = std::clamp(cfg.botSkill, 0, 100);

    MatchChecks checks(r);
    MatchTally tally;
    ProgressWatch progress;
    PeriodPoints periods;
    long long steps = 0;
    // The limit is game time turned into whole steps: 600 seconds at a step of 0.02 make about
    // 30000. It ends a match that keeps moving but never finishes.
    const long long maxSteps = static_cast<long long>(cfg.maxGameSeconds / engine::Time::fixedDeltaTime());
    while (steps < maxSteps) {
        engine::Engine::tick(engine::Time::fixedDeltaTime());
        ++steps;
        // Fetched again after each tick, since a pointer kept from before could outlive its scene.
        Court* court = liveCourt();
        if (!court) {
            LogUtils::Error("the match scene went away");
            break;
        }
        const double now = engine::Time::time();
        // Runs before the test for the end of the match, so a quarter change in the last step is
        // recorded before finish decides whether a period is still owed.
        periods.step(*court, r);
        // The tally steps even with the checks switched off, because it takes part in filling the
        // result; only the reporting of its complaint depends on the setting.
        if (auto wrong = tally.step(r); wrong && cfg.checkInvariants) {
            checks.fail(*wrong);
        }
        progress.step(*court, now);
        if (cfg.checkInvariants) {
            checks.step(*court);
        }
        // The running scores are copied here just for the callback; without one they are filled in
        // after the loop.
        if (onStep) {
            r.userScore = court->teamUser->Score;
            r.comScore = court->teamComputer->Score;
            onStep(r);
        }
        // Tested before the stuck check, so a match that ends in this very step is reported as
        // over.
        if (court->isInState(CourtStateOver::getInstance())) {
            r.over = true;
            break;
        }
        if (progress.stuck(now, cfg.stuckSeconds)) {
            r.stuck = true;
            // Written at once, while the actors still stand as they were when the match stalled.
            r.stuckReport = actorStates(*court);
            break;
        }
    }
    // Reached after a finish, a stall or the step limit alike. The scores are set first because
    // finalScore compares them with the counted baskets, so a match cut short is checked too.
    if (Court* court = liveCourt()) {
        r.userScore = court->teamUser->Score;
        r.comScore = court->teamComputer->Score;
        periods.finish(*court, r);
        fillStats(*court, r);
        if (cfg.checkInvariants) {
            checks.finalScore();
        }
    }
    r.gameSeconds = engine::Time::time();
    r.fixedSteps = steps;
    engine::Engine::reset();
    return r;
}

} // namespace fb::sim
