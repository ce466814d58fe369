/*
 * Implements the shared reverb, the stop check and the whole-buffer steps that finish a rendered
 * sound. Reverb keeps its delay lines between samples, so one instance serves one continuous
 * signal. addReverb lengthens the buffer, runs the room over it and fades the end; the two loop
 * makers take a render longer than the loop and work its surplus into the start.
 */
#include "content/sound/Dsp.h"

#include <algorithm>

namespace fb::content::dsp {

// Feedback runs from 0.7 to 0.98 for size 0 to 1; at a feedback of 1 the echoes would not die
// away.
Reverb::Reverb(float size, float damp, int spread) : feedback_(0.7f + 0.28f * size), damp_(damp) {
    // Delays tuned for our rate; mutually prime so the echoes do not stack up.
    const int combLengths[4] = {557, 593, 641, 677};
    const int allpassLengths[2] = {277, 219};
    for (int i = 0; i < 4; ++i) {
        combs_[i].data.assign(static_cast<std::size_t>(combLengths[i] + spread), 0.0f);
    }
    for (int i = 0; i < 2; ++i) {
        allpasses_[i].data.assign(static_cast<std::size_t>(allpassLengths[i] + spread), 0.0f);
    }
}

float Reverb::process(float x) {
    float out = 0.0f;
    for (Line& c : combs_) {
        // Reading before writing gives a delay of the whole line, so with no spread the first echo
        // comes after 557 frames, about 25 ms. Only the wet signal is returned.
        float y = c.data[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.data[c.pos] = x + c.store * feedback_;
        c.pos = (c.pos + 1) % c.data.size();
        out += y;
    }
    out *= 0.25f;
    for (Line& a : allpasses_) {
        float buffered = a.data[a.pos];
        float y = buffered - out;
        a.data[a.pos] = out + buffered * 0.5f;
        a.pos = (a.pos + 1) % a.data.size();
        out = y;
    }
    return out;
}

namespace {
thread_local const std::atomic<bool>* stopFlag = nullptr;
} // namespace

void checkpoint() {
    if (stopFlag && stopFlag->load(std::memory_order_relaxed)) {
        throw Abandoned{};
    }
}

void watchStopFlag(const std::atomic<bool>* flag) {
    // Only the pointer is kept, so the flag must outlive its use; pass null before it goes.
    stopFlag = flag;
}

void addInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += src[i] * gain;
    }
}

float peak(const Buffer& b) {
    float p = 0.0f;
    for (float s : b) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

void normalise(Buffer& b, float peakDb) {
    float p = peak(b);
    if (p <= 0.0f) {
        return;
    }
    float g = dbGain(peakDb) / p;
    for (float& s : b) {
        s *= g;
    }
}

void fadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    std::size_t in = std::min(b.size(), frames(inSeconds));
    std::size_t out = std::min(b.size(), frames(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        // The ramp starts at 0, so the outermost sample becomes silent; a zero-length fade skips
        // the loop and with it the division.
        b[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void addReverb(Buffer& b, float wet, float size, float damp, float tailSeconds) {
    checkpoint();
    b.resize(b.size() + frames(tailSeconds), 0.0f);
    Reverb room(size, damp);
    for (float& s : b) {
        s += wet * room.process(s);
    }
    fadeEdges(b, 0.0f, std::min(tailSeconds, 0.3f));
}

Buffer foldLoop(const Buffer& rendered, std::size_t loopFrames) {
    Buffer out(loopFrames, 0.0f);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        // loopFrames must be above 0. With 4, samples 4 and 5 of the render add onto 0 and 1.
        out[i % loopFrames] += rendered[i];
    }
    return out;
}

Buffer crossfadeLoop(const Buffer& rendered, std::size_t loopFrames, std::size_t fadeFrames) {
    // The render must hold at least loopFrames samples, since this copy and the unsigned
    // subtraction below assume them.
    Buffer out(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(loopFrames));
    fadeFrames = std::min({fadeFrames, loopFrames, rendered.size() - loopFrames});
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fadeFrames);
        float in = std::sin(0.5f * kPi * t);
        float over = std::cos(0.5f * kPi * t);
        // At i = 0 this is almost wholly the sample that follows the loop's last one, so the jump
        // back is smooth.
        out[i] = rendered[i] * in + rendered[loopFrames + i] * over;
    }
    return out;
}

Buffer interleave(const Buffer& left, const Buffer& right) {
    std::size_t n = std::max(left.size(), right.size());
    Buffer out(2 * n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = i < left.size() ? left[i] : 0.0f;
        out[2 * i + 1] = i < right.size() ? right[i] : 0.0f;
    }
    return out;
}

} // namespace fb::content::dsp
