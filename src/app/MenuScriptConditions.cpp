#include "app/MenuScriptConditions.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/scene/Loading.h"
#include "game/utils/Global.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace fb::app {
namespace {

// Lit stars among the shown widgets under `w`.
int litStars(const engine::Widget& w) {
    if (!w.visible) {
        return 0;
    }
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&w);
    int n = sprite && sprite->spriteName() == "sprite_achievement_star" ? 1 : 0;
    for (const auto& child : w.children()) {
        n += litStars(*child);
    }
    return n;
}

// A width, a count or a sum: finite, from 0 to 10000.
bool number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out) && out >= 0 && out <= 10000;
}

// "" when `s` is such a number, else why not; `whole` asks for a whole one.
std::string numberCheck(const std::string& s, const char* what, bool whole = false) {
    float v = 0;
    if (number(s, v) && (!whole || v == std::floor(v))) {
        return "";
    }
    return std::string(what) + " must be a " + (whole ? "whole " : "") + "number from 0 to 10000, not \"" +
           s.substr(0, 40) + "\"";
}

} // namespace

void registerMenuScriptConditions(engine::ScriptRunner& script) {
    script.registerCondition(
        "wider", 2,
        [](const std::vector<std::string>& a) {
            const engine::Widget* w = engine::UiRoot::main().findShown(a[0]);
            float least = 0;
            return w && number(a[1], least) && w->size.x > least;
        },
        [](const std::vector<std::string>& a) { return numberCheck(a[1], "the width"); });
    // No widget of that name on screen (the advert button without a host).
    script.registerCondition("hidden", 1, [](const std::vector<std::string>& a) {
        return engine::UiRoot::main().findShown(a[0]) == nullptr;
    });
    // The coach's values of player P (1 to 5) add up to at least N.
    script.registerCondition(
        "coach_points", 2,
        [](const std::vector<std::string>& a) {
            float p = 0, least = 0;
            if (!number(a[0], p) || !number(a[1], least) || p < 1 || p > 5) {
                return false;
            }
            int sum = 0;
            for (int v : GameData::CoachAdd[static_cast<std::size_t>(p) - 1]) {
                sum += v;
            }
            return static_cast<float>(sum) >= least;
        },
        [](const std::vector<std::string>& a) {
            const bool player = a[0].size() == 1 && a[0][0] >= '1' && a[0][0] <= '5';
            return player ? numberCheck(a[1], "the sum")
                          : "the player must be 1 to 5, not \"" + a[0].substr(0, 40) + "\"";
        });
    // The shown widget holds that many lit stars, or at least that many ("1+"): a level on the map,
    // the quest's missions.
    script.registerCondition(
        "lit_stars", 2,
        [](const std::vector<std::string>& a) {
            const engine::Widget* w = engine::UiRoot::main().findShown(a[0]);
            if (!w) {
                return false;
            }
            const int n = litStars(*w);
            // "2+": at least two.
            if (!a[1].empty() && a[1].back() == '+') {
                float least = 0;
                return number(a[1].substr(0, a[1].size() - 1), least) && static_cast<float>(n) >= least;
            }
            return std::to_string(n) == a[1];
        },
        [](const std::vector<std::string>& a) {
            const bool atLeast = !a[1].empty() && a[1].back() == '+';
            return numberCheck(atLeast ? a[1].substr(0, a[1].size() - 1) : a[1], "the stars", true);
        });
    // A label's text with spaces in it, each written as "_" ("text_spaced labelStarCount x_3").
    script.registerCondition("text_spaced", 2, [](const std::vector<std::string>& a) {
        const auto* label = dynamic_cast<const engine::Label*>(engine::UiRoot::main().findShown(a[0]));
        std::string want = a[1];
        std::replace(want.begin(), want.end(), '_', ' ');
        return label && label->text() == want;
    });
    // The game's scenes only: a script waiting for one it cannot reach is refused as it loads.
    script.registerCondition(
        "scene", 1,
        [](const std::vector<std::string>& a) {
            return a[0] == std::to_string(engine::SceneManager::activeIndex());
        },
        [](const std::vector<std::string>& a) {
            return engine::ScriptRunner::wholeNumberCheck(a[0], "the scene", 0, Global::sceneChooseLevel);
        });
    // The loading scene shows the tip of that number.
    script.registerCondition(
        "tip", 1,
        [](const std::vector<std::string>& a) {
            const engine::Scene* scene = engine::SceneManager::active();
            const Loading* loading = scene ? scene->findComponent<Loading>() : nullptr;
            return loading && std::to_string(loading->tipShown()) == a[0];
        },
        [](const std::vector<std::string>& a) {
            return engine::ScriptRunner::wholeNumberCheck(a[0], "the tip", 0, Loading::kTipCount - 1);
        });
}

} // namespace fb::app
