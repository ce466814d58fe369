#include "app/Window.h"

#include "content/models/RenderContent.h"
#include "content/sound/SoundBank.h"
#include "content/ui/UiArt.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlesAttributes.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowFrame.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/ui/UIGame.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fb::app {

Window::~Window() {
    // Clips still being made are finished, the rest left: nobody will play them now.
    content::SoundBank::finishWarmUp(true);
    if (audioOpen_) {
        engine::AudioDevice::close();
    }
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

bool Window::open(int width, int height, bool mute) {
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    const bool driverAsked = set("SDL_VIDEODRIVER");
    if (!driverAsked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error_ = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // With only an X display named, SDL would go on to try Wayland when X cannot be reached, and
    // the Wayland library complains on the terminal about a session that was never there.
    const bool onlyX = !driverAsked && set("DISPLAY") && !set("WAYLAND_DISPLAY");
    if (onlyX) {
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (onlyX) {
        unsetenv("SDL_VIDEODRIVER");
    }
    if (!started) {
        error_ = onlyX ? std::string("the X display ") + SDL_getenv("DISPLAY") + " cannot be reached"
                       : std::string(SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // A display that could not be reached leaves SDL with a window nobody sees, unless that was
    // asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && !driverAsked &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error_ = std::string("the display cannot be reached; SDL fell back to its ") + driver + " driver";
        return false;
    }
    engine::requestGlesContextAttributes();
    window_ = SDL_CreateWindow("Fastbreak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    engine::Log::info("GL: " + engine::glVersion());
    presentBlankFrame();
    // No sound card is not a reason to stop: the device falls back to silence by itself, and the
    // person at the terminal hears why once (a silent driver asked for by name needs no word).
    const char* audioDriver = SDL_getenv("SDL_AUDIODRIVER");
    const bool silenceAsked = mute || (audioDriver && std::strcmp(audioDriver, "dummy") == 0);
    const bool audible = engine::AudioDevice::open(mute);
    if (!audible && !silenceAsked) {
        std::fprintf(stderr, "fastbreak: no sound device; playing silent\n");
    }
    audioOpen_ = true;
    // The sound bank is made on other cores while the first screens are built and drawn. Playing
    // silent nothing is heard, and no worker is left to race the frames (or the exit) on a busy
    // machine: a clip is made when first asked for, on the frame that asks.
    if (audible) {
        content::SoundBank::startWarmUp();
    }
    // The UI art is drawn for the window's size, one texel per pixel.
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    engine::ArtDensity::set(
        engine::ArtDensity::forDrawableHeight(engine::GameArea::of(drawableWidth, drawableHeight).height));
    content::UiArt::install();
    return true;
}

void Window::presentBlankFrame() {
    int w = 0, h = 0;
    drawableSize(w, h);
    engine::clearViewport({0, 0, w, h}, kBackground[0], kBackground[1], kBackground[2]);
    SDL_GL_SwapWindow(window_);
}

void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

namespace {
// The camera a frame is drawn through: the match's while a match is on, else the scene's own.
engine::Camera* frameCamera(engine::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    if (MatchView* view = scene->findComponent<MatchView>()) {
        if (engine::Camera* camera = view->camera()) {
            return camera;
        }
    }
    return scene->findComponent<engine::Camera>();
}
} // namespace

// The UI art and the HUD's layout follow the game area's size: redrawn and laid out again once a
// new size has held for a moment, as dragging a window's edge sends a stream of sizes.
class Window::SizeFollower {
public:
    SizeFollower(int width, int height, engine::UiRenderer& ui) : width_(width), height_(height), ui_(ui) {}
    void update(int width, int height, float dt) {
        if (width != width_ || height != height_) {
            width_ = width;
            height_ = height;
            settle_ = 0.3f;
            return;
        }
        if (settle_ <= 0 || (settle_ -= dt) > 0) {
            return;
        }
        const engine::GameArea area = engine::GameArea::of(width, height);
        const float density = engine::ArtDensity::forDrawableHeight(area.height);
        if (density != engine::ArtDensity::current()) {
            engine::ArtDensity::set(density);
            ui_.releaseTextures(); // the old pictures go away with the old atlas
            content::UiArt::install();
        }
        MyScreen::resize(area.width, area.height);
        if (UIGame::instance) {
            UIGame::instance->relayout();
        }
    }

private:
    int width_, height_;
    float settle_ = 0;
    engine::UiRenderer& ui_;
};

// What a running loop draws with and keeps from frame to frame.
struct Window::Frame {
    engine::GlRenderer renderer;
    engine::UiRenderer uiRenderer;
    engine::FramePacer pacer;
    SizeFollower size;
    Uint64 last = SDL_GetPerformanceCounter();
    Frame(int maxFps, int width, int height) : pacer(maxFps), size(width, height, uiRenderer) {}
};

int Window::loop(std::optional<float> seconds, engine::ScriptRunner* script, const Shot& shot) {
    engine::Input& input = engine::Input::main();
    engine::UiRoot& ui = engine::UiRoot::main();
    resizeInput();
    ui.attach(input);
    content::registerRenderContent();
    int w = 0, h = 0;
    drawableSize(w, h);
    Frame frame(uncapped ? 0 : maxFps, w, h);
    if (!frame.uiRenderer.init()) {
        engine::Log::error("the UI renderer did not start; drawing no UI");
    }
    hookScript(script);
    // Scripted and bot input travels through SDL's queue with the window's own events.
    input.setInjectThroughQueue(true);
    if (uncapped) {
        SDL_GL_SetSwapInterval(0);
    }

    for (;;) {
        const bool closed = !pollEvents();
        const float dt = frameTime(frame);
        advance(dt, script);
        draw(frame, dt);
        if (!shot.path.empty() && engine::Time::time() >= shot.at) {
            const bool saved = writeShot(shot.path);
            stop();
            return saved ? 0 : 1;
        }
        SDL_GL_SwapWindow(window_);
        if (closed || done(seconds, script)) {
            if (script && (closed || engine::Engine::quitRequested())) {
                script->programEnded();
            }
            break; // the last frame waits for nothing: the window is leaving
        }
        frame.pacer.frameHanded();
    }
    stop();
    if (script && script->failed()) {
        std::fprintf(stderr, "fastbreak: %s\n", script->error().c_str());
        return script->exitCode();
    }
    return 0;
}

void Window::resizeInput() {
    // Mouse and touch positions come in window coordinates, which differ from drawable pixels on
    // high-density screens.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    engine::Input::main().setWindowSize(w, h);
}

void Window::hookScript(engine::ScriptRunner* script) {
    if (!script) {
        return;
    }
    script->setResizeHook([this](int width, int height) { SDL_SetWindowSize(window_, width, height); });
    script->setScreenshotHook([this](const std::string& path) {
        int w = 0, h = 0;
        drawableSize(w, h);
        return engine::readFramebuffer(w, h).savePng(path);
    });
}

bool Window::pollEvents() {
    engine::Input& input = engine::Input::main();
    input.beginFrame();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            open = false;
        } else if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                resizeInput();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Fingers and keys held when the window went away must not stay held.
                input.releaseAll();
                Platform::OnApplicationFocus(false);
                // The match never runs on while the window is in the background.
                if (UIGame::instance) {
                    UIGame::instance->onApplicationPause(true);
                }
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Platform::OnApplicationFocus(true);
            }
        } else {
            input.handleEvent(e);
        }
    }
    Platform::deliverQueued();
    return open;
}

float Window::frameTime(Frame& frame) const {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const float measured = static_cast<float>((now - frame.last) / freq);
    frame.last = now;
    return fixedFrameTime ? *fixedFrameTime : measured;
}

void Window::advance(float dt, engine::ScriptRunner* script) {
    if (script) {
        script->update(dt);
    }
    const std::uint64_t scenesBefore = engine::SceneManager::switchCount();
    engine::Engine::tick(dt);
    if (engine::SceneManager::switchCount() != scenesBefore) {
        // A scene that came in at the end of this frame is drawn once its objects have
        // started, never half set up (a blank logo, an empty scoreboard, the wrong buttons).
        engine::Engine::tick(0);
    }
    engine::UiRoot::main().update(engine::Time::deltaTime(), dt);
}

void Window::draw(Frame& frame, float dt) {
    int w = 0, h = 0;
    drawableSize(w, h);
    // A window narrower than 4:3 shows the game in a band across its middle.
    const engine::GameArea area = engine::GameArea::of(w, h);
    const engine::Viewport band{area.x, h - area.y - area.height, area.width, area.height};
    frame.size.update(w, h, dt);
    engine::beginWindowFrame(w, h, band);
    engine::Scene* scene = engine::SceneManager::active();
    if (engine::Camera* camera = frameCamera(scene)) {
        // The renderer clears what its camera needs: a match camera's hall covers every pixel,
        // and a second colour clear would cost a whole-screen pass on a software rasteriser.
        frame.renderer.quality = MatchView::quality(MyScreen::phoneType);
        frame.renderer.render(*scene, *camera, band);
    } else {
        engine::clearViewport(band, kBackground[0], kBackground[1], kBackground[2]);
    }
    if (frame.uiRenderer.ready()) {
        frame.uiRenderer.draw(engine::UiRoot::main(), band.width, band.height, band.x, band.y);
    }
}

bool Window::writeShot(const std::string& path) {
    std::string why;
    const bool saved = engine::saveScreenshot(path, &why);
    if (saved) {
        std::printf("screenshot written: %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "fastbreak: screenshot failed: %s\n", why.c_str());
    }
    return saved;
}

bool Window::done(std::optional<float> seconds, engine::ScriptRunner* script) const {
    if (seconds && engine::Time::time() >= *seconds) {
        return true;
    }
    if (script && (script->failed() || script->finished() || script->quitRequested())) {
        return true;
    }
    return engine::Engine::quitRequested();
}

void Window::stop() {
    GameData::save();
    // Scenes go while the GL context and the game's registries still exist.
    engine::SceneManager::reset();
    engine::Input::main().setInjectThroughQueue(false);
    // The UI stops listening before the program's statics go, whichever of them came first.
    engine::UiRoot::main().detach();
}

} // namespace fb::app
