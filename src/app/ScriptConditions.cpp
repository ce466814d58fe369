/*
 * Lets input scripts wait for, and steer by, what happens in a match. registerScriptConditions
 * gives the runner named points, which yield a place in the frame, and named conditions. Most
 * conditions come as two functions: the first answers from the game's present state, the second
 * returns an empty string for good arguments or the reason for refusing them. The name tables at
 * the top serve both, so a name that passes the check is also one the test can find. The match is
 * reached through static pointers that are tested before use, so without a match those conditions
 * are false.
 */
#include "app/ScriptConditions.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScriptRunner.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/view/MatchView.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace fb::app {

namespace {
// Pairs the word a script writes with the state object that court_state hands to isInState. The
// table is built on the first call, so it does not depend on the order in which static objects of
// other source files are set up.
const std::vector<std::pair<std::string, const State<Court>*>>& courtStates() {
    static const std::vector<std::pair<std::string, const State<Court>*>> states = {
        {"Opening", CourtStateOpening::getInstance()},
        {"JumpBall", CourtStateJumpBall::getInstance()},
        {"Playing", CourtStatePlaying::getInstance()},
        {"Foul", CourtStateFoul::getInstance()},
        {"BaseLine", CourtStateBaseLine::getInstance()},
        {"FreeThrow", CourtStateFreeThrow::getInstance()},
        {"QuarterEnd", CourtStateQuarterEnd::getInstance()},
        {"Over", CourtStateOver::getInstance()},
    };
    return states;
}

// The words are matched exactly, so a script has to write them in small letters.
const std::vector<std::pair<std::string, UIGame::Screen>>& hudScreens() {
    static const std::vector<std::pair<std::string, UIGame::Screen>> screens = {
        {"playing", UIGame::Screen::PLAYING},       {"pause", UIGame::Screen::PAUSE},
        {"quarterend", UIGame::Screen::QUARTEREND}, {"gameover", UIGame::Screen::GAMEOVER},
        {"reward", UIGame::Screen::REWARD},
    };
    return screens;
}

// The names a condition knows, for the message that refuses another.
template <class Named> std::string oneOf(const std::string& given, const Named& named) {
    // The list grows during the search and is dropped once the name is found. For "dunks" among
    // the user counts the result is: "dunks" is none of shots, passes, points.
    std::string list;
    for (const auto& entry : named) {
        if (entry.first == given) {
            return "";
        }
        // The comma goes before every name but the first, so none is left at the end.
        list += (list.empty() ? "" : ", ") + entry.first;
    }
    // Only the first 40 characters of the given word are quoted, which keeps the message short.
    return "\"" + given.substr(0, 40) + "\" is none of " + list;
}

// A whole number from lo to hi, or why not.
std::string wholeNumber(const std::string& s, const char* what, long lo, long hi) {
    // A minus sign can be read here, so "-1" is refused by `lo` and not by the parser. "3.5" is
    // refused because reading stops at the point, short of the end.
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) {
        return std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
               std::to_string(hi) + ", not \"" + s.substr(0, 40) + "\"";
    }
    return "";
}

// The enumerator is written NULL_ because NULL is a macro, while a script writes plain "NULL".
const std::vector<std::pair<std::string, TutorialType>>& tutorialSteps() {
    static const std::vector<std::pair<std::string, TutorialType>> steps = {
        {"NULL", TutorialType::NULL_},
        {"Main_Welcome", TutorialType::Main_Welcome},
        {"Game_JumpBall", TutorialType::Game_JumpBall},
        {"Game_Move", TutorialType::Game_Move},
        {"Game_Pass", TutorialType::Game_Pass},
        {"Game_Shoot", TutorialType::Game_Shoot},
        {"Game_Steal", TutorialType::Game_Steal},
        {"Game_LayUp", TutorialType::Game_LayUp},
        {"Game_RealGame", TutorialType::Game_RealGame},
        {"Main_GetCard", TutorialType::Main_GetCard},
        {"Main_League", TutorialType::Main_League},
    };
    return steps;
}

// Where the match camera shows a court point, in the frame (only directions between two of them
// are used); false behind the camera or without a match.
bool onScreen(const glm::vec3& world, glm::vec2& frame) {
    const CameraController* cam = CameraController::instance;
    if (!cam || !cam->cameraMain) {
        return false;
    }
    // The x and y of the result are the place in the frame, and z tells whether the point is in
    // front of the camera.
    const glm::vec3 s = cam->cameraMain->worldToFrame(world);
    // Moves the origin to the middle of the frame, so a point seen exactly there becomes 0, 0.
    // `frame` is written even when the point is behind the camera, so the returned value decides
    // whether it counts.
    frame = {s.x - engine::Camera::kFrameWidth / 2, s.y - engine::Camera::kFrameHeight / 2};
    return s.z > 0;
}

// Null without a match, without the user's team, or while that team has no controlled player.
const Player* controlledPlayer() {
    return Court::instance && Court::instance->teamUser ? Court::instance->teamUser->player_control : nullptr;
}

// Returns the first computer player who has the ball by either of the two signs, and null when
// none has, for example while the user's side holds it.
const Player* computerBallHolder() {
    const TeamComputer* com = Court::instance ? Court::instance->teamComputer : nullptr;
    if (!com) {
        return nullptr;
    }
    for (const Player* p : com->players()) {
        // Entries of the list may be null, so the pointer is tested before its members.
        if (p && (p->isControlBall || p->isBallInHand())) {
            return p;
        }
    }
    return nullptr;
}

// Each name here needs its own branch in user_count below. The numbers only complete the pairs,
// since oneOf expects entries with a `first`.
const std::vector<std::pair<std::string, int>>& userCounts() {
    static const std::vector<std::pair<std::string, int>> counts = {
        {"shots", 0}, {"passes", 1}, {"points", 2}};
    return counts;
}
} // namespace

void registerScriptConditions(engine::ScriptRunner& script) {
    // Points a thumb steers between (drag_toward).
    script.registerPoint("controlled", [](glm::vec2& at) {
        const Player* pc = controlledPlayer();
        // The player is tested first, so a missing one makes the point unavailable and its
        // position is not asked for.
        return pc && onScreen(pc->getPosition(), at);
    });
    // Follows whichever computer player has the ball at the moment of the call, so the point can
    // jump to another player after a pass and is unavailable when nobody on that side has it.
    script.registerPoint("ball_holder", [](glm::vec2& at) {
        const Player* holder = computerBallHolder();
        return holder && onScreen(holder->getPosition(), at);
    });
    script.registerCondition(
        "court_state", 1,
        [](const std::vector<std::string>& a) {
            if (!Court::instance) {
                return false;
            }
            for (const auto& [name, state] : courtStates()) {
                if (name == a[0]) {
                    return Court::instance->isInState(state);
                }
            }
            // Reached only for a name outside the table, which the check below refuses with the
            // list of known ones.
            return false;
        },
        [](const std::vector<std::string>& a) { return oneOf(a[0], courtStates()); });
    script.registerCondition(
        "hud_screen", 1,
        [](const std::vector<std::string>& a) {
            if (!UIGame::instance) {
                return false;
            }
            for (const auto& [name, screen] : hudScreens()) {
                if (name == a[0]) {
                    return UIGame::instance->currentWidget == screen;
                }
            }
            return false;
        },
        [](const std::vector<std::string>& a) { return oneOf(a[0], hudScreens()); });
    // The match's ball wears the surface of ball N (the one equipped in team management).
    script.registerCondition(
        "match_ball", 1,
        [](const std::vector<std::string>& a) {
            const engine::Scene* scene = engine::SceneManager::active();
            const MatchView* view = scene ? scene->findComponent<MatchView>() : nullptr;
            // Compares the two texture pointers and not their pictures, so it relies on a repeated
            // load of one path giving the same object. The test for a null mainTexture matters:
            // without it, a ball with no texture would equal a load that returned null.
            return view && view->ball.material && view->ball.material->mainTexture &&
                   view->ball.material->mainTexture ==
                       engine::Resources::load<engine::Texture>("Ball/" + a[0]);
        },
        [](const std::vector<std::string>& a) { return wholeNumber(a[0], "the ball", 0, 8); });
    // The tutorial's last step entered.
    script.registerCondition(
        "tutorial_step", 1,
        [](const std::vector<std::string>& a) {
            // Reads a static member, so unlike the court conditions it needs no match to be
            // running.
            for (const auto& [name, step] : tutorialSteps()) {
                if (name == a[0]) {
                    return TutorialController::preTutorialType == step;
                }
            }
            return false;
        },
        [](const std::vector<std::string>& a) { return oneOf(a[0], tutorialSteps()); });
    // Game time runs (the tutorial's frozen steps hold it at 0, as the pause screen does).
    script.registerCondition("time_frozen", 0,
                             [](const std::vector<std::string>&) { return engine::Time::timeScale() == 0; });
    // Four quarters and any number of overtimes.
    script.registerCondition(
        "quarter", 1,
        [](const std::vector<std::string>& a) {
            // Compares as text: in the first overtime the quarter number 5 becomes "5" and equals
            // the argument "5".
            return Court::instance && std::to_string(Court::instance->quarter_num) == a[0];
        },
        [](const std::vector<std::string>& a) { return wholeNumber(a[0], "the quarter", 1, 99); });
    script.registerCondition(
        "user_count", 2,
        [](const std::vector<std::string>& a) {
            const Court* c = Court::instance;
            if (!c || !c->teamUser) {
                return false;
            }
            // Stays -1 for a name that no branch knows, and the test at the end then gives false
            // even for a wanted count of 0.
            int count = -1;
            if (a[0] == "shots") {
                // Counts attempts, so a missed shot counts as well.
                count = c->count_PauseData_User[static_cast<int>(PauseDataType::SHOOTATTEMPTS)];
            } else if (a[0] == "passes") {
                count = c->count_pauseData_PassTotal_User;
            } else if (a[0] == "points") {
                count = c->teamUser->Score;
            }
            long at = 0;
            std::from_chars(a[1].data(), a[1].data() + a[1].size(), at);
            // The wanted count is a minimum: with "user_count shots 3" the condition holds at 3
            // attempts and still at 4, so a script that looks a little late does not miss it.
            return count >= 0 && count >= at;
        },
        [](const std::vector<std::string>& a) {
            // The name is checked first, and the number only when the name is good, so a script
            // with both wrong hears about the name.
            const std::string kind = oneOf(a[0], userCounts());
            return kind.empty() ? wholeNumber(a[1], "the count", 0, 100000) : kind;
        });
}

} // namespace fb::app
