#pragma once
#include "engine/input/ScreenFrame.h"

#include <SDL.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace fb::engine {

enum class PointerPhase { Down, Move, Up };

// One touch point in the layout frame. The mouse (left button) is pointer 0; SDL touch fingers
// get the ids 1, 2, ... in the order they land, reusing the lowest free id.
struct Pointer {
    int id = 0;
    glm::vec2 position{0}; // frame units, origin at the centre, y up
    glm::vec2 pixel{0};    // window pixels, origin top-left, y down
};

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Pointer pointer;
};

// Touches, mouse and keys from SDL events through one path. Synthetic events (scripts, tests)
// are built as SDL events and fed through the same handleEvent, so they behave exactly like
// real ones; where a window polls SDL's queue they are pushed there instead, to arrive with the
// next frame's events as a person's would. Pointer listeners are called as each event arrives.
class Input {
public:
    using PointerListener = std::function<void(const PointerEvent&)>;
    using KeyListener = std::function<void(SDL_Keycode key, bool down)>;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The program's input (the event loop feeds it).
    static Input& main();

    void setWindowSize(int width, int height) { frame_.resize(width, height); }
    const ScreenFrame& frame() const { return frame_; }

    // Returns true when the event was a pointer or key event.
    bool handleEvent(const SDL_Event& event);

    // A window's event loop feeds this input: synthetic events go into SDL's event queue.
    void setInjectThroughQueue(bool queued) { injectQueued_ = queued; }

    // Synthetic events at frame positions.
    void injectMouseButton(glm::vec2 framePos, bool down);
    void injectMouseMove(glm::vec2 framePos);
    void injectTouch(std::int64_t fingerId, glm::vec2 framePos, PointerPhase phase);
    void injectKey(SDL_Keycode key, bool down);

    // Start of every frame: forgets this frame's key presses and releases.
    void beginFrame();

    bool keyHeld(SDL_Keycode key) const { return held_.count(key) > 0; }
    bool keyPressed(SDL_Keycode key) const { return pressed_.count(key) > 0; }   // went down this frame
    bool keyReleased(SDL_Keycode key) const { return released_.count(key) > 0; } // went up this frame

    // Pointers touching now, by id.
    std::vector<Pointer> pointers() const;
    const Pointer* pointer(int id) const;
    bool anyPointerDown() const { return !down_.empty(); }
    glm::vec2 mousePosition() const { return mouse_; }

    int addPointerListener(PointerListener listener);
    int addKeyListener(KeyListener listener);
    void removeListener(int id);

    // Releases every pointer and key (focus lost); listeners see the releases.
    void releaseAll();

private:
    void pointerEvent(PointerPhase phase, int id, glm::vec2 pixel);
    void keyEvent(SDL_Keycode key, bool down, bool repeat);
    int fingerPointer(SDL_FingerID finger, bool create);
    void inject(SDL_Event& event);

    ScreenFrame frame_;
    std::map<int, Pointer> down_;
    std::map<SDL_FingerID, int> fingers_;
    glm::vec2 mouse_{0};
    std::set<SDL_Keycode> held_, pressed_, released_;
    std::map<int, PointerListener> pointerListeners_;
    std::map<int, KeyListener> keyListeners_;
    int nextListener_ = 1;
    bool injectQueued_ = false;
};

} // namespace fb::engine
