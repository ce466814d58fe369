/*
 * Assembles the drawn match: the audio object first, then the match, then the view, which needs
 * the finished match to attach to. Two static settings, made before the scene is built, decide
 * whether an input bot joins.
 */
#include "game/scene/GameSceneBuilder.h"

#include "engine/core/Scene.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/sim/InputBot.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/view/MatchView.h"

namespace fb {

void GameSceneBuilder::build(engine::Scene& scene) {
    TutorialController::isWatchedMatch = watch_;
    scene.createObject("AudioController").addComponent<AudioController>();
    MatchScene match = MatchSceneBuilder::build(scene, true);
    MatchView::attach(scene, match);
    if (watch_) {
        scene.createObject("InputBot").addComponent<sim::InputBot>();
        if (match.ui) {
            match.ui->isWatched = true;
        }
    } else if (autoplaySkill_ >= 0) {
        // Watch mode wins over autoplay. Skill 0 still counts as on; a negative value leaves the
        // keys to the person.
        auto& bot = scene.createObject("InputBot").addComponent<sim::InputBot>();
        bot.skill = autoplaySkill_;
        bot.throughKeys = true;
    }
}

void GameSceneBuilder::setWatchMode(bool watch) {
    watch_ = watch;
    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    UIChooseTeam::setQuickPlayComLevel();
    UIChooseClothe::setUpKits();
}

} // namespace fb
