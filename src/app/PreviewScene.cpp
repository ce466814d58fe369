/*
 * Registers two scenes with the scene manager: number 1, a demo court with music and two start
 * buttons, and number 4, the match. A button first calls setWatchMode, which stores the choice in
 * gWatch and sets up a quick match, and then loads scene 4. That scene's builder reads gWatch to
 * decide on an input bot. Both scenes have to be registered before a button can lead from one to
 * the other.
 */
#include "app/PreviewScene.h"

#include "content/anim/PlayerClipLibrary.h"
#include "content/anim/RefereeClipLibrary.h"
#include "content/models/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSceneBuilder.h"
#include "game/court/MatchSelections.h"
#include "game/sim/InputBot.h"
#include "game/view/MatchView.h"

#include <array>

namespace fb::app {
namespace {

// Lives outside the scenes because it is set in one and read while another is built. It starts
// false, so a match loaded without setWatchMode gets no bot.
bool gWatch = false;

// Returns the new button so that the caller can set its onClick, the one thing that is not shared
// between the two.
engine::Button& menuButton(engine::Widget& parent, const char* name, const char* sprite, const char* caption,
                           glm::vec2 pos) {
    auto& b = parent.add<engine::Button>(name, sprite);
    b.position = pos;
    b.size = {190, 62};
    auto& l = b.add<engine::Label>("", caption, 26);
    l.setFace(engine::FontFace::Bold);
    l.position = {0, 2};
    l.effect = engine::Label::Effect::Shadow;
    l.effectColour = {0, 0, 0, 0.35f};
    return b;
}

void buildStartButtons(engine::Scene& scene) {
    engine::GameObject& menu = scene.createObject("StartMenu");
    engine::Widget& root = menu.addComponent<engine::UiLayer>().widget();
    auto& title = root.add<engine::Label>("", "FASTBREAK", 56);
    title.setFace(engine::FontFace::Bold);
    title.position = {0, 178};
    title.colour = {1, 0.86f, 0.3f, 1};
    title.effect = engine::Label::Effect::Outline;
    title.effectColour = {0.1f, 0.1f, 0.25f, 1};
    auto& hint =
        root.add<engine::Label>("", "Arrows move  -  S shoots (hold)  -  Space passes  -  Esc pauses", 15);
    hint.position = {0, -214};
    hint.effect = engine::Label::Effect::Shadow;
    // The two buttons are 220 apart and 190 wide, which leaves a gap of 30 between them.
    auto& play = menuButton(root, "BTN_START_PLAY", "sprite_dialog_btn", "PLAY", {-110, -150});
    play.onClick = [] {
        // Needed even though the flag starts false, because an earlier WATCH leaves it true. It
        // comes before the load, as the scene's builder reads the flag.
        setWatchMode(false);
        engine::SceneManager::loadSceneAsync(4);
    };
    auto& watch = menuButton(root, "BTN_START_WATCH", "sprite_dialog_btn3", "WATCH", {110, -150});
    watch.onClick = [] {
        setWatchMode(true);
        engine::SceneManager::loadSceneAsync(4);
    };
}

} // namespace

// Does more than set the flag: it overwrites the static choices of mode, computer level and kits,
// so call it before the match scene is built and not during a match.
void setWatchMode(bool watch) {
    gWatch = watch;
    // Until the team and kit selections exist: the quick match they would set up from their
    // first choices, the computer's level drawn by the quick-play rules.
    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    UIChooseTeam::setQuickPlayComLevel();
    UIChooseClothe::setUpKits();
}

void registerPreviewScene() {
    engine::SceneManager::registerScene(1, "MainMenu", [](engine::Scene& scene) {
        content::DemoScene demo = content::buildDemoScene(scene);
        // Each figure loops a clip of its own so the court looks alive.
        static const std::array<const char*, 5> moves = {"dribble_stay", "defense", "idle", "defense2",
                                                         "idle_hand"};
        for (std::size_t i = 0; i < demo.players.size(); ++i) {
            engine::ClipPlayer* clips = demo.players[i].clips;
            if (!clips) {
                continue;
            }
            // The last figure is taken for the referee, so this relies on the order in which
            // buildDemoScene lists them.
            const bool referee = i + 1 == demo.players.size();
            clips->addClips(referee ? content::refereeClipLibrary() : content::playerClipLibrary());
            // The list of moves starts again after five figures, so figure 5 gets the clip of
            // figure 0 if it is not the referee.
            const char* clip = referee ? "referee_idle" : moves[i % moves.size()];
            if (clips->hasClip(clip)) {
                clips->play(clip);
                // Shifts each figure by 0.13 of its clip, so two with the same clip are out of
                // step: figure 0 starts at 0 and figure 5 at 0.65.
                clips->setNormalizedTime(clip, static_cast<float>(i) * 0.13f);
            }
        }
        buildStartButtons(scene);
        engine::GameObject& sound = scene.createObject("AudioController");
        sound.addComponent<AudioController>().play(AudioType::Music_main);
    });
}

void registerMatchScene() {
    engine::SceneManager::registerScene(4, "Game", [](engine::Scene& scene) {
        scene.createObject("AudioController").addComponent<AudioController>();
        // The view is attached to the match that the builder returns, so the build comes first.
        MatchScene match = MatchSceneBuilder::build(scene, true);
        MatchView::attach(scene, match);
        // Read each time the builder runs and not at registration, so the latest button press
        // counts.
        if (gWatch) {
            scene.createObject("InputBot").addComponent<sim::InputBot>();
        }
    });
}

} // namespace fb::app
