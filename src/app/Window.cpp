#include "app/Window.h"

#include "app/FramePacer.h"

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
#include "engine/render/GlRenderer.h"
#include "engine/render/GlesAttributes.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/ui/UIGame.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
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
    engine::Log::info(std::string("GL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    presentBlankFrame();
    // No sound card is not a reason to stop: the device falls back to silence by itself, and the
    // person at the terminal hears why once (a silent driver asked for by name needs no word).
    const char* audioDriver = SDL_getenv("SDL_AUDIODRIVER");
    const bool silenceAsked = mute || (audioDriver && std::strcmp(audioDriver, "dummy") == 0);
    if (!engine::AudioDevice::open(mute) && !silenceAsked) {
        std::fprintf(stderr, "fastbreak: no sound device; playing silent\n");
    }
    audioOpen_ = true;
    // The sound bank is made on other cores while the first screens are built and drawn.
    content::SoundBank::startWarmUp();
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
    glViewport(0, 0, w, h);
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
}

void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

namespace {
engine::render::Quality qualityFor(PhoneType type) {
    switch (type) {
    case PhoneType::LOW:
        return engine::render::Quality::Low;
    case PhoneType::MIDDLE:
        return engine::render::Quality::Middle;
    case PhoneType::HIGH:
        return engine::render::Quality::High;
    }
    return engine::render::Quality::High;
}
} // namespace

int Window::loop(std::optional<float> seconds, engine::ScriptRunner* script, const Shot& shot) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    engine::Input& input = engine::Input::main();
    // Mouse and touch positions come in window coordinates, which differ from drawable pixels on
    // high-density screens.
    auto resizeInput = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        input.setWindowSize(w, h);
    };
    resizeInput();
    engine::UiRoot& ui = engine::UiRoot::main();
    ui.attach(input);
    content::registerRenderContent();
    engine::GlRenderer renderer;
    engine::UiRenderer uiRenderer;
    if (!uiRenderer.init()) {
        engine::Log::error("the UI renderer did not start; drawing no UI");
    }

    if (script) {
        script->setResizeHook([this](int width, int height) { SDL_SetWindowSize(window_, width, height); });
        script->setScreenshotHook([this](const std::string& path) {
            int w = 0, h = 0;
            drawableSize(w, h);
            return engine::readFramebuffer(w, h).savePng(path);
        });
    }
    // Scripted and bot input travels through SDL's queue with the window's own events.
    input.setInjectThroughQueue(true);
    if (uncapped) {
        SDL_GL_SetSwapInterval(0);
    }
    FramePacer pacer(uncapped ? 0 : maxFps);

    // The UI art follows the window's size: redrawn once a new size has held for a moment, as
    // dragging a window's edge sends a stream of sizes.
    // The UI art and the HUD's layout follow the game area's size: redrawn and laid out again
    // once a new size has held for a moment, as dragging a window's edge sends a stream of sizes.
    int drawnWidth = 0, drawnHeight = 0;
    drawableSize(drawnWidth, drawnHeight);
    float sizeSettle = 0;
    auto followSize = [&](int width, int height, float dt) {
        if (width != drawnWidth || height != drawnHeight) {
            drawnWidth = width;
            drawnHeight = height;
            sizeSettle = 0.3f;
            return;
        }
        if (sizeSettle <= 0 || (sizeSettle -= dt) > 0) {
            return;
        }
        const engine::GameArea area = engine::GameArea::of(width, height);
        const float density = engine::ArtDensity::forDrawableHeight(area.height);
        if (density != engine::ArtDensity::current()) {
            engine::ArtDensity::set(density);
            uiRenderer.releaseTextures(); // the old pictures go away with the old atlas
            content::UiArt::install();
        }
        MyScreen::resize(area.width, area.height);
        if (UIGame::instance) {
            UIGame::instance->relayout();
        }
    };

    while (running) {
        input.beginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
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
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = fixedFrameTime ? *fixedFrameTime : static_cast<float>((now - last) / freq);
        last = now;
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
        ui.update(engine::Time::deltaTime(), dt);

        int w = 0, h = 0;
        drawableSize(w, h);
        // A window narrower than 4:3 shows the game in a band across its middle.
        const engine::GameArea area = engine::GameArea::of(w, h);
        const engine::Viewport band{area.x, h - area.y - area.height, area.width, area.height};
        followSize(w, h, dt);
        glViewport(0, 0, w, h);
        if (band.height != h) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        engine::Scene* scene = engine::SceneManager::active();
        engine::Camera* camera = nullptr;
        if (scene) {
            if (MatchView* view = scene->findComponent<MatchView>()) {
                camera = view->camera();
            }
            if (!camera) {
                camera = scene->findComponent<engine::Camera>();
            }
        }
        if (camera) {
            // The renderer clears what its camera needs: a match camera's hall covers every pixel,
            // and a second colour clear would cost a whole-screen pass on a software rasteriser.
            renderer.quality = qualityFor(MyScreen::phoneType);
            renderer.render(*scene, *camera, band);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(band.x, band.y, band.width, band.height);
            glClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        if (uiRenderer.ready()) {
            uiRenderer.draw(ui, band.width, band.height, band.x, band.y);
        }
        if (!shot.path.empty() && engine::Time::time() >= shot.at) {
            std::string why;
            const bool saved = engine::saveScreenshot(shot.path, &why);
            if (saved) {
                std::printf("screenshot written: %s\n", shot.path.c_str());
            } else {
                std::fprintf(stderr, "fastbreak: screenshot failed: %s\n", why.c_str());
            }
            GameData::save();
            engine::SceneManager::reset();
            input.setInjectThroughQueue(false);
            ui.detach();
            return saved ? 0 : 1;
        }
        SDL_GL_SwapWindow(window_);
        if (seconds && engine::Time::time() >= *seconds) {
            running = false;
        }
        if (script && (script->failed() || script->finished() || script->quitRequested())) {
            running = false;
        }
        if (engine::Engine::quitRequested()) {
            running = false;
        }
        if (running) {
            pacer.frameHanded(); // the last frame waits for nothing: the window is leaving
        }
    }
    GameData::save();
    // Scenes go while the GL context and the game's registries still exist.
    engine::SceneManager::reset();
    input.setInjectThroughQueue(false);
    // The UI stops listening before the program's statics go, whichever of them came first.
    ui.detach();
    if (script && script->failed()) {
        std::fprintf(stderr, "fastbreak: %s\n", script->error().c_str());
        return script->exitCode();
    }
    return 0;
}

} // namespace fb::app
