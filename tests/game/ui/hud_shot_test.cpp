/*
 * Draws one frame of the match HUD over the arena in an offscreen context and checks that the
 * score board's pixels are dark. The match scene is built and ticked into its opening jump ball,
 * then given made-up scores, clocks and banners. The arena is rendered to an image first and hung
 * behind the HUD as a widget, so a single UI draw yields both. Engine, screen size, art density
 * and UI root are process-wide state, so set-up must come before loading and the end of the test
 * resets or clears what it changed.
 */
#include "content/models/DemoScene.h"
#include "content/models/RenderContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/DataFixtures.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/utils/MyScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace fb::test {
namespace {

// One in-play frame of the HUD over the arena at 1280 x 720.
TEST(HudShot, InPlayFrameOverTheArena) {
    engine::OffscreenContext gl;
    // The skip returns from the test before any global state has been touched, so it needs no
    // clean-up.
    if (!gl.open(1280, 720)) {
        GTEST_SKIP() << "no GL context: " << gl.error();
    }
    engine::Engine::reset();
    // A fixed seed makes the random choices of the match repeat from run to run.
    engine::Random::seed(7);
    MyScreen::reset();
    MyScreen::setScreenSize(1280, 720);
    MyScreen::init();
    engine::UiRoot& ui = engine::UiRoot::main();
    ui.setScreenSize(1280, 720);
    engine::ArtDensity::set(engine::ArtDensity::forDrawableHeight(720)); // as the window does
    loadAuthoredTables();
    LoadData::isLoaded = true;
    GameData::IsFinishTutorial = true;
    TutorialController::preTutorialType = TutorialType::NULL_;
    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    UIChooseTeam::indexInTeamData_User = 3;
    UIChooseTeam::indexInTeamData_Com = 7;
    content::registerRenderContent();

    MatchScene m;
    content::DemoScene demo;
    // The builder captures `m` and `demo` by reference and fills them when the scene is built, so
    // both have to be declared first and must not be used before the ticks below.
    engine::SceneManager::registerScene(4, "match", [&](engine::Scene& s) {
        demo = content::buildDemoScene(s);
        m = MatchSceneBuilder::build(s, false);
    });
    engine::SceneManager::loadScene(4);
    auto frame = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::tick(engine::Time::kFixedDeltaTime);
            ui.update(engine::Time::deltaTime(), engine::Time::kFixedDeltaTime);
        }
    };
    frame(2);
    ASSERT_TRUE(m.ui && m.ui->isBuilt());
    m.court->do_jumpball();
    frame(135);
    m.teamUser->Score = 24;
    m.teamComputer->Score = 21;
    m.court->ui_refreshScore();
    m.court->labelQuarterTime.text = "1:37";
    m.court->lableOffenseTime.text = "11";
    m.teamUser->setIcons(true);
    m.ui->show_event(true, 23, "3 PTS");
    m.court->showFloatingLabel("+3");
    m.court->labelShootPerecnt.position = {40, 60, 0};
    // These frames let the banner and floating label get under way before the shot.
    frame(20);

    auto backdrop = std::make_shared<engine::Image>(
        engine::renderFrame(*engine::SceneManager::active(), *demo.camera, 1280, 720));
    auto& back = ui.top().add<engine::TextureWidget>("backdrop", backdrop);
    back.size = ui.top().size;
    // A depth far below zero keeps the arena behind the HUD.
    back.depth = -100;

    engine::UiRenderer renderer;
    ASSERT_TRUE(renderer.init());
    gl.begin(0.08f, 0.1f, 0.16f, 1);
    renderer.draw(ui, gl.width(), gl.height());
    const engine::Image shot = gl.read();
    // The root is shared with other tests, so the backdrop must go; `back` is dangling from here
    // on.
    ui.top().removeChild(back);
    renderer.releaseTextures();
    // The HUD draws something in the score board's place (not the arena's colour alone).
    const std::uint8_t* board = shot.pixel(640, 40);
    // The three channels must sum to less than 360, a mean under 120 of 255.
    EXPECT_LT(board[0] + board[1] + board[2], 3 * 120) << "the score board is dark";
    engine::Engine::reset();
    MyScreen::reset();
    engine::ArtDensity::set(engine::ArtDensity::kDefault);
}

} // namespace
} // namespace fb::test
