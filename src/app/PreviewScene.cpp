#include "app/PreviewScene.h"

#include "content/anim/PlayerClipLibrary.h"
#include "content/anim/RefereeClipLibrary.h"
#include "content/models/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioController.h"

#include <array>

namespace fb::app {

void registerPreviewScene() {
    engine::SceneManager::registerScene(1, "MainMenu", [](engine::Scene& scene) {
        content::DemoScene demo = content::buildDemoScene(scene);
        // Each figure loops a clip of its own so the court looks alive.
        static const std::array<const char*, 5> moves = {"dribble_stay", "defense", "idle", "defense2", "idle_hand"};
        for (std::size_t i = 0; i < demo.players.size(); ++i) {
            engine::ClipPlayer* clips = demo.players[i].clips;
            if (!clips) {
                continue;
            }
            const bool referee = i + 1 == demo.players.size();
            clips->addClips(referee ? content::refereeClipLibrary() : content::playerClipLibrary());
            const char* clip = referee ? "referee_idle" : moves[i % moves.size()];
            if (clips->hasClip(clip)) {
                clips->play(clip);
                clips->setNormalizedTime(clip, static_cast<float>(i) * 0.13f);
            }
        }
        engine::GameObject& sound = scene.createObject("AudioController");
        sound.addComponent<AudioController>().play(AudioType::Music_main);
    });
}

} // namespace fb::app
