/*
 * Wraps a coroutine so that an outside driver can decide when it goes on. A co_await does no
 * timing itself: await_transform notes the kind of wait in the promise and suspends, and the
 * driver reads that note and calls resume when the wait is over. The Routine object is the single
 * owner of the coroutine frame and frees it on destruction, finished or not.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fb::engine {

// What a routine waits for before it resumes.
struct WaitSeconds {
    float seconds; // game time: stops while the time scale is 0
};
struct WaitRealSeconds {
    float seconds; // real time: runs on while paused
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition; // polled once a frame
};

// A routine that waits and resumes: a C++ coroutine started with Component::startRoutine.
//   Routine blink() { hide(); co_await WaitSeconds{0.5f}; show(); }
class Routine {
public:
    enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        // Seconds left to wait; set only by the two timed waits and stale for the other kinds.
        double remaining = 0;
        std::function<bool()> condition;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not begin until the first resume, so whatever a reference parameter refers
        // to must live at least that long.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() can still be asked;
        // destroy() frees it later.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // An exception that escapes a routine's body ends the program.
        void unhandled_exception() { std::terminate(); }

        // Once a promise has await_transform, each co_await goes through it, so awaiting anything
        // but the five wait types fails to compile.
        std::suspend_always await_transform(WaitSeconds w) {
            wait = WaitKind::GameSeconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitRealSeconds w) {
            wait = WaitKind::RealSeconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = WaitKind::NextFrame;
            return {};
        }
        std::suspend_always await_transform(EndOfFrame) {
            wait = WaitKind::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            condition = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    // Emptying the source leaves one owner, so the frame is not destroyed twice.
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        // Without this test a self-move would destroy the very frame it means to keep.
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // An empty routine counts as done, which makes resume() on it do nothing.
    bool done() const { return !handle_ || handle_.done(); }
    // Needs a valid() routine, as an empty handle has no promise.
    promise_type& promise() { return handle_.promise(); }
    void resume() {
        if (!done()) {
            // Cleared before the body runs, since the next co_await writes its own kind during
            // resume; a body that finishes leaves None.
            handle_.promise().wait = WaitKind::None;
            handle_.resume();
        }
    }

private:
    // The coroutine must be suspended here, so a routine may not destroy itself from its own
    // running body. Locals alive at the suspension point are destructed with the frame.
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_{};
};

} // namespace fb::engine
