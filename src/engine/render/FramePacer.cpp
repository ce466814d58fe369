#include "engine/render/FramePacer.h"

#include <GLES3/gl3.h>

#include <thread>

namespace fb::engine {

FramePacer::FramePacer(int maxFps) {
    if (maxFps > 0) {
        period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFps));
    }
    due_ = Clock::now();
}

FramePacer::~FramePacer() {
    for (void*& f : fences_) {
        if (f) {
            glDeleteSync(static_cast<GLsync>(f));
            f = nullptr;
        }
    }
}

void FramePacer::frameHanded() {
    // The slot of the frame handed over two frames ago: wait until it is drawn.
    void*& slot = fences_[next_];
    if (slot) {
        constexpr GLuint64 kSecond = 1000000000ull; // a lost GPU must not hang the loop
        glClientWaitSync(static_cast<GLsync>(slot), GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        glDeleteSync(static_cast<GLsync>(slot));
    }
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    next_ = (next_ + 1) % kFramesInFlight;

    if (period_ == Clock::duration::zero()) {
        return;
    }
    due_ += period_;
    const Clock::time_point now = Clock::now();
    if (due_ < now - period_) {
        due_ = now; // a stall (a dragged window, a slow frame) is not made up with a burst
    } else if (due_ > now) {
        std::this_thread::sleep_until(due_);
    }
}

} // namespace fb::engine
