#include "app/ScriptConditions.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScriptRunner.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/team/TeamUser.h"
#include "game/ui/UIGame.h"
#include "game/view/MatchView.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace fb::app {

namespace {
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

const std::vector<std::pair<std::string, UIGame::Screen>>& hudScreens() {
    static const std::vector<std::pair<std::string, UIGame::Screen>> screens = {
        {"playing", UIGame::Screen::PLAYING},       {"pause", UIGame::Screen::PAUSE},
        {"quarterend", UIGame::Screen::QUARTEREND}, {"gameover", UIGame::Screen::GAMEOVER},
        {"reward", UIGame::Screen::REWARD},
    };
    return screens;
}
} // namespace

void registerScriptConditions(engine::ScriptRunner& script) {
    script.registerCondition("court_state", 1, [](const std::vector<std::string>& a) {
        if (!Court::instance) {
            return false;
        }
        for (const auto& [name, state] : courtStates()) {
            if (name == a[0]) {
                return Court::instance->isInState(state);
            }
        }
        return false;
    });
    script.registerCondition("hud_screen", 1, [](const std::vector<std::string>& a) {
        if (!UIGame::instance) {
            return false;
        }
        for (const auto& [name, screen] : hudScreens()) {
            if (name == a[0]) {
                return UIGame::instance->currentWidget == screen;
            }
        }
        return false;
    });
    // The match's ball wears the surface of ball N (the one equipped in team management).
    script.registerCondition("match_ball", 1, [](const std::vector<std::string>& a) {
        const engine::Scene* scene = engine::SceneManager::active();
        const MatchView* view = scene ? scene->findComponent<MatchView>() : nullptr;
        return view && view->ball.material && view->ball.material->mainTexture &&
               view->ball.material->mainTexture == engine::Resources::load<engine::Texture>("Ball/" + a[0]);
    });
    script.registerCondition("quarter", 1, [](const std::vector<std::string>& a) {
        return Court::instance && std::to_string(Court::instance->quarter_num) == a[0];
    });
    script.registerCondition("user_count", 2, [](const std::vector<std::string>& a) {
        const Court* c = Court::instance;
        if (!c || !c->teamUser) {
            return false;
        }
        int count = -1;
        if (a[0] == "shots") {
            count = c->count_PauseData_User[static_cast<int>(PauseDataType::SHOOTATTEMPTS)];
        } else if (a[0] == "passes") {
            count = c->count_pauseData_PassTotal_User;
        } else if (a[0] == "points") {
            count = c->teamUser->Score;
        }
        char* end = nullptr;
        const long at = std::strtol(a[1].c_str(), &end, 10);
        return count >= 0 && end && *end == '\0' && count >= at;
    });
}

} // namespace fb::app
