/*
 * Changes scene by storing the target in nextLevel and opening the loading scene, which reads it
 * later; the target must therefore be stored first.
 */
#include "game/scene/SceneController.h"

#include "engine/core/SceneManager.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/utils/Global.h"

namespace fb {

void SceneController::loadNextScene(int scene) {
    Platform::closeFeatureView();
    GameData::save();
    const int current = engine::SceneManager::activeIndex();
    if (scene == current) {
        return;
    }
    nextLevel = scene;
    preLevel = current;
    engine::SceneManager::loadScene(Global::sceneLoading);
}

void SceneController::backToPreScene() {
    GameData::save();
    // After going from 1 to 5 and back, preLevel is still 1, the scene now shown, so a second call
    // only saves.
    if (preLevel < 0 || preLevel == engine::SceneManager::activeIndex()) {
        return;
    }
    nextLevel = preLevel;
    engine::SceneManager::loadScene(Global::sceneLoading);
}

void SceneController::startUp(int scene) {
    nextLevel = scene;
    engine::SceneManager::loadScene(Global::sceneLoading);
}

void SceneController::reset() {
    nextLevel = 1;
    preLevel = -1;
}

} // namespace fb
