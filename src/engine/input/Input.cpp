/*
 * Turns SDL mouse, touch and key events into one set of held pointers and keys, and tells
 * listeners of each change. handleEvent translates an event, then pointerEvent or keyEvent drops
 * what does not fit the current state, updates it and calls the listeners. Synthetic input is
 * built as SDL events and takes the same route, either directly or through SDL's queue. beginFrame
 * clears the key edges, so it has to run before the frame's events are handled, or their presses
 * would be lost.
 */
#include "engine/input/Input.h"

namespace fb::engine {

Input& Input::main() {
    static Input input;
    return input;
}

bool Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; the finger events already carry them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            // Other mouse buttons are reported as pointer events but change no pointer; the mouse
            // copy of a touch returns false.
            return e.button.which != SDL_TOUCH_MOUSEID;
        }
        pointerEvent(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                     {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        mouse_ = frame_.toFrame({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        // The position follows the mouse at all times, but listeners get moves only while the left
        // button is held.
        if (down_.count(0)) {
            pointerEvent(PointerPhase::Move, 0,
                         {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touches that SDL made up from the mouse would double the mouse pointer.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return false;
        }
        // SDL gives finger positions as fractions of the window: x 0.5 in a window 800 wide is
        // pixel 400.
        const glm::vec2 pixel{e.tfinger.x * frame_.windowWidth(), e.tfinger.y * frame_.windowHeight()};
        if (e.type == SDL_FINGERDOWN) {
            pointerEvent(PointerPhase::Down, fingerPointer(e.tfinger.fingerId, true), pixel);
        } else {
            const int id = fingerPointer(e.tfinger.fingerId, false);
            if (id < 0) {
                return true; // a finger we never saw land
            }
            if (e.type == SDL_FINGERUP) {
                // The id was looked up first, because erasing the finger loses it. From here on
                // the id is free for the next finger.
                fingers_.erase(e.tfinger.fingerId);
            }
            pointerEvent(e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, id, pixel);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        keyEvent(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases that happen while another window has the focus may not arrive here, so
            // everything held is let go now.
            releaseAll();
        }
        return false;
    default:
        return false;
    }
}

// Only a landing finger may create an id; for other events an unknown finger gives -1.
int Input::fingerPointer(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    std::set<int> used;
    for (const auto& entry : fingers_) {
        used.insert(entry.second);
    }
    // Counting starts at 1 because 0 is the mouse. With fingers 1 and 2 down, lifting the first
    // makes 1 the id of the next finger to land.
    int id = 1;
    while (used.count(id)) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void Input::pointerEvent(PointerPhase phase, int id, glm::vec2 pixel) {
    Pointer p{id, frame_.toFrame(pixel), pixel};
    if (id == 0) {
        mouse_ = p.position;
    }
    if (phase == PointerPhase::Down) {
        if (down_.count(id)) {
            return; // a second press without a release: keep the first
        }
        down_[id] = p;
    } else {
        // Moves and releases of a pointer that is not down are dropped, such as the real button
        // release that follows releaseAll.
        if (!down_.count(id)) {
            return;
        }
        if (phase == PointerPhase::Up) {
            down_.erase(id);
        } else {
            down_[id] = p;
        }
    }
    const PointerEvent event{phase, p};
    // A listener may add or remove listeners while we call them.
    const auto listeners = pointerListeners_;
    // The state is already updated here, so a listener told of an Up no longer finds that pointer.
    // A listener removed during this loop still gets this event, and one added gets the next.
    for (const auto& [lid, fn] : listeners) {
        (void)lid;
        fn(event);
    }
}

void Input::keyEvent(SDL_Keycode key, bool down, bool repeat) {
    if (repeat) {
        return;
    }
    if (down) {
        // insert reports false for a key already held, so a second key down without a release is
        // ignored.
        if (!held_.insert(key).second) {
            return;
        }
        // Kept apart from held_, so a key tapped within one frame still counts as pressed and
        // released although it is no longer held.
        pressed_.insert(key);
    } else {
        if (!held_.erase(key)) {
            return;
        }
        released_.insert(key);
    }
    const auto listeners = keyListeners_;
    for (const auto& [lid, fn] : listeners) {
        (void)lid;
        fn(key, down);
    }
}

void Input::injectMouseButton(glm::vec2 framePos, bool down) {
    const glm::vec2 px = frame_.toPixels(framePos);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // SDL mouse events carry whole pixels, so the fraction is cut off: 120.7 becomes 120, and the
    // frame position read back can differ slightly from the one given.
    e.button.x = static_cast<Sint32>(px.x);
    e.button.y = static_cast<Sint32>(px.y);
    inject(e);
}

void Input::injectMouseMove(glm::vec2 framePos) {
    const glm::vec2 px = frame_.toPixels(framePos);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = e.type;
    e.motion.which = 0;
    e.motion.state = down_.count(0) ? SDL_BUTTON_LMASK : 0;
    e.motion.x = static_cast<Sint32>(px.x);
    e.motion.y = static_cast<Sint32>(px.y);
    inject(e);
}

void Input::injectTouch(std::int64_t fingerId, glm::vec2 framePos, PointerPhase phase) {
    const glm::vec2 px = frame_.toPixels(framePos);
    SDL_Event e{};
    e.type = phase == PointerPhase::Down ? SDL_FINGERDOWN
             : phase == PointerPhase::Up ? SDL_FINGERUP
                                         : SDL_FINGERMOTION;
    e.tfinger.type = e.type;
    // This must differ from SDL_MOUSE_TOUCHID, or handleEvent would discard the touch as a copy of
    // the mouse.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    // Divided by the window size because handleEvent multiplies by it again: pixel 200 of 800
    // travels as 0.25.
    e.tfinger.x = px.x / static_cast<float>(frame_.windowWidth());
    e.tfinger.y = px.y / static_cast<float>(frame_.windowHeight());
    e.tfinger.pressure = 1;
    inject(e);
}

void Input::injectKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = 0;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    inject(e);
}

// Through the queue, the state changes only when the event loop hands the event back, so keyHeld
// right after injectKey still gives the old answer. Without the queue, the change is made before
// this returns.
void Input::inject(SDL_Event& e) {
    if (injectQueued_) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 only when the event was queued, 0 when a filter dropped it and a
        // negative value on failure.
        if (SDL_PushEvent(&e) == 1) {
            return;
        }
        // A full or filtered queue: the event must not be lost.
    }
    handleEvent(e);
}

void Input::beginFrame() {
    pressed_.clear();
    released_.clear();
}

std::vector<Pointer> Input::pointers() const {
    std::vector<Pointer> out;
    for (const auto& [id, p] : down_) {
        (void)id;
        out.push_back(p);
    }
    return out;
}

// The result points into down_, so it is valid only until that pointer is released; copy it to
// keep it longer.
const Pointer* Input::pointer(int id) const {
    auto it = down_.find(id);
    return it == down_.end() ? nullptr : &it->second;
}

int Input::addPointerListener(PointerListener listener) {
    // Both kinds of listener draw ids from one counter, so an id belongs to a single listener and
    // removeListener can simply try both maps.
    pointerListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

int Input::addKeyListener(KeyListener listener) {
    keyListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void Input::removeListener(int id) {
    pointerListeners_.erase(id);
    keyListeners_.erase(id);
}

void Input::releaseAll() {
    // pointerEvent erases from down_, so the loop needs a copy. Each Up is sent at the pointer's
    // last known pixel.
    const auto down = down_;
    for (const auto& [id, p] : down) {
        pointerEvent(PointerPhase::Up, id, p.pixel);
    }
    // A finger still on the glass is now unknown, so its later moves are ignored until it lands
    // again.
    fingers_.clear();
    const auto keys = held_;
    for (SDL_Keycode k : keys) {
        keyEvent(k, false, false);
    }
}

} // namespace fb::engine
