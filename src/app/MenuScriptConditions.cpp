#include "app/MenuScriptConditions.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/scene/Loading.h"

#include <charconv>
#include <string>
#include <vector>

namespace fb::app {
namespace {

bool number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

} // namespace

void registerMenuScriptConditions(engine::ScriptRunner& script) {
    script.registerCondition("wider", 2, [](const std::vector<std::string>& a) {
        const engine::Widget* w = engine::UiRoot::main().findShown(a[0]);
        float least = 0;
        return w && number(a[1], least) && w->size.x > least;
    });
    // No widget of that name on screen (the advert button without a host).
    script.registerCondition("hidden", 1, [](const std::vector<std::string>& a) {
        return engine::UiRoot::main().findShown(a[0]) == nullptr;
    });
    // The coach's values of player P (1 to 5) add up to at least N.
    script.registerCondition("coach_points", 2, [](const std::vector<std::string>& a) {
        float p = 0, least = 0;
        if (!number(a[0], p) || !number(a[1], least) || p < 1 || p > 5) {
            return false;
        }
        int sum = 0;
        for (int v : GameData::CoachAdd[static_cast<std::size_t>(p) - 1]) {
            sum += v;
        }
        return static_cast<float>(sum) >= least;
    });
    script.registerCondition("tip", 1, [](const std::vector<std::string>& a) {
        const engine::Scene* scene = engine::SceneManager::active();
        const Loading* loading = scene ? scene->findComponent<Loading>() : nullptr;
        return loading && std::to_string(loading->tipShown()) == a[0];
    });
}

} // namespace fb::app
