/*
 * Connects each scene index in Global with a name and the function that fills the scene.
 * SceneController asks for scenes by index alone, so this has to run before its first call.
 */
#include "game/scene/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "game/scene/ChooseClotheSceneBuilder.h"
#include "game/scene/ChooseLevelSceneBuilder.h"
#include "game/scene/ChooseModeSceneBuilder.h"
#include "game/scene/ChooseTeamSceneBuilder.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/LoadingSceneBuilder.h"
#include "game/scene/MainMenuSceneBuilder.h"
#include "game/scene/ShopSceneBuilder.h"
#include "game/scene/TeamManageSceneBuilder.h"
#include "game/utils/Global.h"

namespace fb {

void SceneRegistry::registerAll() {
    using engine::SceneManager;
    // Each builder is passed as a function, not called here. Every change made through
    // SceneController opens this entry first, so the other scenes depend on it.
    SceneManager::registerScene(Global::sceneLoading, "Loading", LoadingSceneBuilder::build);
    SceneManager::registerScene(Global::sceneMainmenu, "MainMenu", MainMenuSceneBuilder::build);
    SceneManager::registerScene(Global::sceneChooseTeam, "ChooseTeam", ChooseTeamSceneBuilder::build);
    SceneManager::registerScene(Global::sceneChooseClothe, "ChooseClothe", ChooseClotheSceneBuilder::build);
    // MatchSceneBuilder::build could not be passed here directly: default arguments are lost
    // through a function pointer, so it would still demand all three.
    SceneManager::registerScene(Global::sceneGame, "Game", GameSceneBuilder::build);
    SceneManager::registerScene(Global::sceneChooseMode, "ChooseMode", ChooseModeSceneBuilder::build);
    SceneManager::registerScene(Global::sceneTeamManage, "TeamManage", TeamManageSceneBuilder::build);
    SceneManager::registerScene(Global::sceneShop, "Shop", ShopSceneBuilder::build);
    SceneManager::registerScene(Global::sceneChooseLevel, "ChooseLevel", ChooseLevelSceneBuilder::build);
}

} // namespace fb
