#include "app/PreviewScene.h"

#include "engine/core/SceneManager.h"
#include "game/audio/AudioController.h"

namespace fb::app {

void registerPreviewScene() {
    engine::SceneManager::registerScene(1, "MainMenu", [](engine::Scene& scene) {
        engine::GameObject& sound = scene.createObject("AudioController");
        sound.addComponent<AudioController>().play(AudioType::Music_main);
    });
}

} // namespace fb::app
