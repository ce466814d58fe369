#include "app/App.h"

#include "app/MenuScriptConditions.h"
#include "app/Options.h"
#include "app/ScriptConditions.h"
#include "app/Simulate.h"
#include "app/Window.h"
#include "content/models/RenderContent.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenFrame.h"
#include "engine/store/Store.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRoot.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/data/TableError.h"
#include "game/host/DesktopHost.h"
#include "game/host/HostFactory.h"
#include "game/host/Platform.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/SceneController.h"
#include "game/scene/SceneRegistry.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace fb::app {
namespace {

// Tables and saved progress, once the screen size is known. A bad table stops start-up.
bool loadGameData() {
    try {
        LoadData::LoadDataInResource();
    } catch (const TableError& e) {
        std::fprintf(stderr, "fastbreak: bad data table: %s\n", e.what());
        return false;
    }
    GameData::load();
    return true;
}

int runHeadless(const Options& o) {
    if (!loadGameData()) {
        return 1;
    }
    const float seconds = o.seconds.value_or(10.0f);
    engine::Engine::runFor(seconds);
    std::printf("headless run: %.2f s of game time, %lld fixed steps\n", engine::Time::time(),
                static_cast<long long>(engine::Time::fixedStepCount()));
    return 0;
}

// The data folder, the log, the calendar, the random seed, the saved progress, the host and the
// device class, before anything plays. A status when the program must stop here.
std::optional<int> startUp(const Options& o) {
    if (!o.dataDir.empty()) {
        engine::Paths::setDataDir(o.dataDir);
    }
    // Without a folder for the saves, or a store the game can write, every save would be lost:
    // say so and stop rather than play on.
    // The reason is printed here once; the log has no file yet and would echo it too.
    std::string why;
    engine::Log::setEchoEnabled(false);
    const bool folder = engine::Paths::ensureDataDir(&why);
    engine::Log::setEchoEnabled(true);
    if (!folder) {
        std::fprintf(stderr, "fastbreak: cannot use %s as the data folder: %s\n",
                     engine::Paths::dataDir().c_str(), why.c_str());
        return 1;
    }
    // The log is the game's own diary: it goes to its file, and to the terminal only when asked.
    // Without a file, errors still reach the terminal rather than nowhere.
    const bool logFile = engine::Log::openFile(engine::Paths::dataFile("fastbreak.log"));
    engine::Log::setEchoEnabled(o.verbose || !logFile);
    engine::Log::setEchoLevel(o.verbose ? engine::LogLevel::Info : engine::LogLevel::Error);
    if (o.clock) {
        engine::Clock::set(*o.clock);
    }
    engine::Random::seed(o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::time(nullptr)));
    // A damaged save is moved aside by the store itself; only a store we cannot write stops us.
    const std::string store = engine::Paths::dataFile("progress.db");
    if (!engine::Store::main().open(store)) {
        std::fprintf(stderr, "fastbreak: cannot open the saved progress %s: %s\n", store.c_str(),
                     engine::Store::main().openError().c_str());
        return 1;
    }
    Platform::setHost(makeHost(o.host));
    if (!o.quality.empty()) {
        MyScreen::overridePhoneType(o.quality == "low"      ? PhoneType::LOW
                                    : o.quality == "middle" ? PhoneType::MIDDLE
                                                            : PhoneType::HIGH);
    }
    return std::nullopt;
}

// A match or the engine run with no window at all: --simulate, --headless, or no display.
int runWithoutWindow(const Options& o, bool simulate) {
    MyScreen::setScreenSize(o.width, o.height);
    const int status = simulate ? runSimulate(o) : runHeadless(o);
    engine::SceneManager::reset();
    return status;
}

// The script is read and checked whole before anything opens. A status when it cannot run.
std::optional<int> loadScript(const Options& o, std::optional<engine::ScriptRunner>& script) {
    if (o.script.empty()) {
        return std::nullopt;
    }
    script.emplace(engine::Input::main(), engine::UiRoot::main());
    registerScriptConditions(*script);
    registerMenuScriptConditions(*script);
    if (!script->loadFile(o.script)) {
        std::fprintf(stderr, "fastbreak: %s\n", script->error().c_str());
        return 2;
    }
    return std::nullopt;
}

// No display: a script or a screenshot asked for cannot be done, which is a failure; otherwise
// the person at the terminal gets a headless demo match.
int withoutDisplay(const Options& o, const Window& window, bool scripted) {
    if (scripted) {
        std::fprintf(stderr, "fastbreak: no display (%s) to run the script in\n", window.error().c_str());
        return 1;
    }
    // A picture asked for and never taken would be a failure reported as success.
    if (!o.screenshot.empty()) {
        std::fprintf(stderr, "fastbreak: no display (%s) to take the screenshot in\n",
                     window.error().c_str());
        return 1;
    }
    std::fprintf(stderr, "fastbreak: no display (%s); playing a headless demo match instead\n",
                 window.error().c_str());
    return runWithoutWindow(o, true);
}

// The game's tables, art and scenes for the window's shape, and its first scene. False when a
// table is bad.
bool startGame(const Options& o, Window& window) {
    int w = 0, h = 0;
    window.drawableSize(w, h);
    const engine::GameArea area = engine::GameArea::of(w, h);
    MyScreen::setScreenSize(area.width, area.height);
    if (!loadGameData()) {
        return false;
    }
    // The menus' cards show the teams' badges before any match has dressed them.
    content::registerRenderContent();
    MatchView::registerTeamArt();
    SceneRegistry::registerAll();
    GameSceneBuilder::setWatchMode(o.watch);
    if (o.autoplay && !o.watch) {
        GameSceneBuilder::setAutoplay(o.skill);
    }
    UIChooseClothe::quarter_time = o.quarter;
    UIChooseClothe::startQuarterTime = o.quarter;
    SceneController::startUp(o.watch ? Global::sceneGame : Global::sceneMainmenu);
    return true;
}

// How the window's frames follow time: a given frame time, one frame's worth a frame for a seeded
// run or a screenshot, else the clock under the frame cap.
void paceFrames(const Options& o, Window& window) {
    window.maxFps = o.fps;
    if (o.frameTime) {
        window.fixedFrameTime = *o.frameTime;
        window.uncapped = true;
    } else if (o.seedGiven || !o.screenshot.empty()) {
        // One frame's worth of game time a frame: under the cap a seeded match plays at real
        // speed, frame for frame the same each time. A screenshot needs no waiting.
        window.fixedFrameTime = 1.0f / static_cast<float>(o.fps > 0 ? o.fps : 60);
        window.uncapped = !o.screenshot.empty();
    }
}

// The window, the game in it and its loop, to the end of the run.
int playInWindow(const Options& o, engine::ScriptRunner* script) {
    Window window;
    if (!window.open(o.width, o.height, o.mute)) {
        return withoutDisplay(o, window, script != nullptr);
    }
    if (!startGame(o, window)) {
        return 1;
    }
    paceFrames(o, window);
    // Purchases and adverts on the desktop show on the host's own sheets in the window.
    if (auto* desktop = dynamic_cast<DesktopHost*>(&Platform::host())) {
        desktop->useSheets(engine::UiRoot::main());
    }
    const int status = window.loop(o.seconds, script, Window::Shot{o.screenshot, o.screenshotAt});
    // The host's sheet lives in the window's UI and goes before it.
    Platform::setHost(nullptr);
    engine::Store::main().close();
    return status;
}

} // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "fastbreak: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    if (const std::optional<int> stop = startUp(o)) {
        return *stop;
    }
    if (o.simulate || o.headless) {
        return runWithoutWindow(o, o.simulate);
    }
    std::optional<engine::ScriptRunner> script;
    if (const std::optional<int> stop = loadScript(o, script)) {
        return *stop;
    }
    return playInWindow(o, script ? &*script : nullptr);
}

} // namespace fb::app
