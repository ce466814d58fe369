// Cost of one frame of a live match as the window draws it: the match scene through the match
// camera, then the match HUD on top. Run with LP_NUM_THREADS=4 SDL_VIDEODRIVER=offscreen for the
// llvmpipe figures. The match is the window's watched one (seed 7) stopped at 26 s of game time.
#include "content/models/RenderContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"

#include "GlBench.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {
using namespace fb;

// The match `--watch` opens, on the window's own scene registration.
MatchView* startMatch(int width, int height) {
    if (!LoadData::isLoaded) {
        LoadData::LoadDataInResource();
    }
    MyScreen::phoneType = PhoneType::HIGH;
    GameData::IsFinishTutorial = true;
    content::registerRenderContent();
    engine::Engine::reset();
    engine::Random::seed(7);
    engine::UiRoot::main().setScreenSize(width, height);
    engine::ArtDensity::set(engine::ArtDensity::forDrawableHeight(height)); // as the window does
    GameSceneBuilder::setWatchMode(true);
    engine::SceneManager::registerScene(4, "Game", GameSceneBuilder::build);
    engine::SceneManager::loadScene(4);
    const float step = 1.0f / 60;
    for (float t = 0; t < 26; t += step) {
        engine::Engine::tick(step);
        engine::UiRoot::main().update(engine::Time::deltaTime(), step);
    }
    engine::Scene* scene = engine::SceneManager::active();
    return scene ? scene->findComponent<MatchView>() : nullptr;
}

void BM_MatchFrame(benchmark::State& state) {
    if (!bench::glContext()) {
        state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    MatchView* view = startMatch(w, h);
    engine::Scene* scene = engine::SceneManager::active();
    if (!view || !scene || !view->camera()) {
        state.SkipWithError("the match did not start");
        return;
    }
    engine::RenderTarget target(w, h);
    target.bind();
    engine::GlRenderer renderer;
    renderer.quality = MatchView::quality(MyScreen::phoneType);
    engine::UiRenderer ui;
    if (!ui.init()) {
        state.SkipWithError("the UI renderer did not start");
        return;
    }
    auto draw = [&] {
        renderer.render(*scene, *view->camera(), {0, 0, w, h});
        ui.draw(engine::UiRoot::main(), w, h);
    };
    if (const char* png = std::getenv("FB_MATCH_FRAME_PNG")) {
        // The frame being measured, to look at: FB_MATCH_FRAME_PNG=/tmp/frame- gives frame-1280.png.
        draw();
        engine::saveScreenshot(png + std::to_string(w) + ".png");
    }
    bench::timeFrames(state, draw);
    state.counters["draw_calls_3d"] = renderer.stats().drawCalls;
    state.counters["triangles_3d"] = renderer.stats().triangles;
    ui.releaseTextures();
    engine::RenderTarget::bindDefault();
    engine::Engine::reset();
}
} // namespace

BENCHMARK(BM_MatchFrame)->Args({800, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
