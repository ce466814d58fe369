#include "game/sim/MatchScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/ui/UIGame.h"
#include "game/utils/LogUtils.h"

namespace fb::sim {

engine::Scene* buildMatchScene() {
    engine::SceneManager::registerScene(4, "Game", [](engine::Scene& scene) {
        // Nobody plays this match: its end pays no one and moves no bracket.
        const MatchScene m = MatchSceneBuilder::build(scene, true, false);
        if (m.ui) {
            m.ui->isWatched = true;
        }
    });
    engine::SceneManager::loadScene(4);
    // The change happens at the end of this frame; a zero-length frame runs no fixed step.
    engine::Engine::tick(0);
    engine::Scene* scene = engine::SceneManager::active();
    if (!scene || scene->index() != 4) {
        LogUtils::Error("the match scene did not load");
        return nullptr;
    }
    return scene;
}

} // namespace fb::sim
