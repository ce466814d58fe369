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

template <class T> std::string stateName(const T* state) {
    if (!state) {
        return "none";
    }
    const char* raw = typeid(*state).name();
    int status = 0;
    char* d = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : raw;
    std::free(d);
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
                    "\n";
    if (Ball* b = Ball::instance) {
        s +=
            "  ball: " + stateName(b->stateMachine.getCurrentState()) + " at " + vec(b->getPosition()) + "\n";
    }
    const Team* teams[2] = {c.teamUser, c.teamComputer};
    for (const Team* t : teams) {
        if (!t) {
            continue;
        }
        s += std::string("  ") + (t == c.teamUser ? "user" : "computer") + " team: offence " +
             (t->isOffense ? "yes" : "no") + ", crossed " + (t->isCrossHalfCourt ? "yes" : "no") +
             ", shot clock " + std::to_string(t->time_offense) + "\n";
        for (const Player* p : t->players()) {
            if (!p) {
                continue;
            }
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

std::string MatchRunner::describeActors() {
    return Court::instance ? actorStates(*Court::instance) : std::string();
}

MatchResult MatchRunner::play(const MatchConfig& cfg) {
    MatchResult r;
    r.seed = cfg.seed;
    if (!LoadData::isLoaded) {
        try {
            LoadData::LoadDataInResource();
        } catch (const std::exception& e) {
            LogUtils::Error(std::string("tables not loaded: ") + e.what());
            return r;
        }
    }
    const Saved saved;
    // The obstacle rays from the players' capsules directly: the physics world would re-sync
    // every body for each of them. Put back when the match ends.
    GameHelperCourt::rayProbe = PlayerRayProbe::cast;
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
    UIChooseClothe::quarter_time = cfg.quarterTime == 120 ? 120 : 60;
    GameData::IsFinishTutorial = true;
    if (r.userRow < static_cast<int>(GameData::TeamLevel.size())) {
        GameData::TeamLevel[r.userRow] = r.userLevel;
    } else {
        // Only the clubs have a saved level: a national team on the user side plays at level 1.
        r.userLevel = 1;
    }

    engine::Engine::reset();
    engine::Random::seed(cfg.seed);
    engine::Scene* scene = buildMatchScene();
    Court* court = Court::instance;
    if (!scene || !court) {
        LogUtils::Error("no match scene");
        engine::Engine::reset();
        return r;
    }
    auto& botObject = scene->createObject("InputBot");
    botObject.addComponent<InputBot>().skill = std::clamp(cfg.botSkill, 0, 100);

    // Progress: court state, score, possession.
    const State<Court>* lastState = nullptr;
    int lastUser = -1, lastCom = -1;
    int lastOffense = -1;
    double lastProgress = 0;
    int lastQuarter = 1;
    std::array<int, 2> periodStart{0, 0};
    const auto fail = [&](const std::string& what) {
        if (r.invariantFailures.size() < 20) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "t=%.2f ", engine::Time::time());
            r.invariantFailures.push_back(buf + what);
        }
    };

    MatchTally tally;
    long long steps = 0;
    const long long maxSteps = static_cast<long long>(cfg.maxGameSeconds / engine::Time::fixedDeltaTime());
    while (steps < maxSteps) {
        engine::Engine::tick(engine::Time::fixedDeltaTime());
        ++steps;
        court = Court::instance;
        if (!court || !court->teamUser || !court->teamComputer) {
            LogUtils::Error("the match scene went away");
            break;
        }
        TeamUser& u = *court->teamUser;
        TeamComputer& c = *court->teamComputer;
        const double now = engine::Time::time();

        // Points by period: the quarter number moves on when a period ends.
        if (court->quarter_num != lastQuarter) {
            r.periodPoints.push_back({u.Score - periodStart[0], c.Score - periodStart[1]});
            periodStart = {u.Score, c.Score};
            lastQuarter = court->quarter_num;
        }
        if (auto wrong = tally.step(r); wrong && cfg.checkInvariants) {
            fail(*wrong);
        }
        const int offense = (u.isOffense ? 1 : 0) | (c.isOffense ? 2 : 0);
        const State<Court>* st = court->stateMachine.getCurrentState();
        if (st != lastState || u.Score != lastUser || c.Score != lastCom || offense != lastOffense) {
            lastProgress = now;
        }
        lastState = st;
        lastUser = u.Score;
        lastCom = c.Score;
        lastOffense = offense;

        if (cfg.checkInvariants) {
            if (Ball* b = Ball::instance) {
                const glm::vec3 p = b->getPosition();
                if (!(std::fabs(p.x) < 10 && std::fabs(p.z) < 16 && p.y > -0.5f && p.y < 20) ||
                    std::isnan(p.x)) {
                    fail("ball outside its box at " + vec(p));
                }
            }
            int holders = 0;
            for (const Team* t : {static_cast<const Team*>(&u), static_cast<const Team*>(&c)}) {
                for (const Player* p : t->players()) {
                    holders += p && p->isControlBall ? 1 : 0;
                }
            }
            if (holders > 1) {
                fail(std::to_string(holders) + " players control the ball");
            }
            if (u.isOffense && c.isOffense) {
                fail("both teams on offence");
            }
            for (int side = 0; side < 2; ++side) {
                const auto& a = side == 0 ? court->count_PauseData_User : court->count_PauseData_Com;
                if (a[1] > a[0]) {
                    fail("more field goals than shoot attempts");
                }
            }
        }
        if (onStep) {
            r.userScore = u.Score;
            r.comScore = c.Score;
            onStep(r);
        }
        if (court->isInState(CourtStateOver::getInstance())) {
            r.over = true;
            break;
        }
        if (now - lastProgress >= cfg.stuckSeconds) {
            r.stuck = true;
            r.stuckReport = actorStates(*court);
            break;
        }
    }
    court = Court::instance;
    if (court && court->teamUser && court->teamComputer) {
        r.userScore = court->teamUser->Score;
        r.comScore = court->teamComputer->Score;
        // The court moves the period number on as each period ends, the last one too; an
        // unfinished match still shows its period in progress.
        if (!r.over || r.periodPoints.size() < 4) {
            r.periodPoints.push_back({r.userScore - periodStart[0], r.comScore - periodStart[1]});
        }
        fillStats(*court, r);
        if (cfg.checkInvariants) {
            for (int side = 0; side < 2; ++side) {
                const int score = side == 0 ? r.userScore : r.comScore;
                const int counted = r.madeFreeThrows[side] + 2 * r.madeTwos[side] + 3 * r.madeThrees[side];
                if (score != counted) {
                    fail("score " + std::to_string(score) + " is not the " + std::to_string(counted) +
                         " the ball counted");
                }
            }
        }
    }
    r.gameSeconds = engine::Time::time();
    r.fixedSteps = steps;
    engine::Engine::reset();
    return r;
}

} // namespace fb::sim
