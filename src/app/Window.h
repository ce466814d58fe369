#pragma once
#include <optional>
#include <string>

struct SDL_Window;

namespace fb::engine {
class ScriptRunner;
}

namespace fb::app {

// The SDL2 window with its OpenGL ES 3.0 context, and the real-time loop around the engine:
// events into input, the engine's frame, then the 3D frame and the UI on top.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool open(int width, int height, bool mute);
    // Runs until the window closes, `seconds` of game time have passed or the script ends.
    // Returns the exit status (a failed script gives 1).
    struct Shot {
        std::string path; // empty: none
        float at = 1;
    };
    int loop(std::optional<float> seconds, engine::ScriptRunner* script, const Shot& shot);
    // Every frame advances the game by exactly this much instead of the measured time, so a seed
    // replays the same match frame for frame (a 60 Hz display keeps it at real speed).
    std::optional<float> fixedFrameTime;
    // No waiting for the display between frames: with a fixed frame time, faster than real time.
    bool uncapped = false;
    // At most this many frames a second (0: no cap); uncapped lifts it too.
    int maxFps = 60;
    const std::string& error() const { return error_; }
    void drawableSize(int& w, int& h) const;

    // The colour behind a screen with no camera, and of the first frame.
    static constexpr float kBackground[3] = {0.08f, 0.1f, 0.16f};

private:
    class SizeFollower;
    struct Frame;
    // A frame in the background colour, on screen before the heavy start-up work.
    void presentBlankFrame();
    void resizeInput();
    // The script resizes the window and reads back its frames.
    void hookScript(engine::ScriptRunner* script);
    // SDL's events into input and the host; false once the window is asked to close.
    bool pollEvents();
    // The game time this frame advances: measured, or the fixed frame time.
    float frameTime(Frame& frame) const;
    // The script's next steps, the engine's frame, the UI's.
    void advance(float dt, engine::ScriptRunner* script);
    // The 3D frame in the game's band, then the UI over it.
    void draw(Frame& frame, float dt);
    static bool writeShot(const std::string& path);
    // The game time ran out, the script ended or the game asked to quit.
    bool done(std::optional<float> seconds, engine::ScriptRunner* script) const;
    // Saves, closes the scenes and lets go of the input, while the GL context still exists.
    void stop();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool audioOpen_ = false;
    std::string error_;
};

} // namespace fb::app
