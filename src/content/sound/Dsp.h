#pragma once
#include "engine/core/MathConstants.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for the sounds we make in code: oscillators, envelopes, filters,
// noise and a room. Everything is deterministic: the noise is our own seeded generator.
namespace fb::content::dsp {

constexpr int kRate = 22050;
using engine::kPi;
using engine::kTwoPi;

using Buffer = std::vector<float>;

inline std::size_t frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate + 0.5f);
}
inline float midiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}
inline float dbGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// White noise from xorshift32; each sound seeds its own, so output never depends on call order.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t nextU32() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    float white() { return static_cast<float>(nextU32() >> 8) / 8388608.0f - 1.0f; }
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * (white() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

// One-pole smoother: lowpass output, or the highpass remainder.
class OnePole {
public:
    explicit OnePole(float hz = 1000.0f) { setCutoff(hz); }
    void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * hz / kRate); }
    float lowpass(float x) { return z_ += a_ * (x - z_); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_ = 0.0f;
    float z_ = 0.0f;
};

// State-variable filter (trapezoidal, stable under fast cutoff changes).
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Svf(float hz = 1000.0f, float q = 0.707f) { set(hz, q); }
    void set(float hz, float q) {
        hz = std::fmin(std::fmax(hz, 10.0f), kRate * 0.45f);
        g_ = std::tan(kPi * hz / kRate);
        k_ = 1.0f / q;
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    }
    Out tick(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + g_ * a1_ * v3;
        float v2 = ic2_ + g_ * v1;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float g_ = 0, k_ = 1, a1_ = 1, ic1_ = 0, ic2_ = 0;
};

// Band-limited oscillators (polyBLEP) so bright waves do not alias at our low sample rate.
class Osc {
public:
    explicit Osc(float phase = 0.0f) : phase_(phase) {}
    float sine(float hz) {
        float v = std::sin(kTwoPi * phase_);
        advance(hz);
        return v;
    }
    float saw(float hz) {
        float dt = hz / kRate;
        float v = 2.0f * phase_ - 1.0f - blep(phase_, dt);
        advance(hz);
        return v;
    }
    float pulse(float hz, float width = 0.5f) {
        float dt = hz / kRate;
        float v = phase_ < width ? 1.0f : -1.0f;
        v += blep(phase_, dt);
        float shifted = phase_ - width + (phase_ < width ? 1.0f : 0.0f);
        v -= blep(shifted, dt);
        advance(hz);
        return v;
    }
    float triangle(float hz) {
        float v = phase_ < 0.5f ? 4.0f * phase_ - 1.0f : 3.0f - 4.0f * phase_;
        advance(hz);
        return v;
    }
    float phase() const { return phase_; }

private:
    void advance(float hz) {
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
    }
    static float blep(float t, float dt) {
        if (dt <= 0.0f) {
            return 0.0f;
        }
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }
    float phase_;
};

// Linear attack then exponential decay (time constant `decay`), 0 before the start.
inline float attackDecay(float t, float attack, float decay) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

// Attack, hold at full level, then a release ramp to silence at `length`.
inline float gate(float t, float attack, float length, float release) {
    if (t < 0.0f || t >= length) {
        return 0.0f;
    }
    float v = t < attack ? t / attack : 1.0f;
    if (t > length - release) {
        v *= (length - t) / release;
    }
    return v;
}

// A small room: four damped combs into two allpasses (after the classic Schroeder layout).
class Reverb {
public:
    // `size` 0..1 sets the decay, `damp` 0..1 darkens it, `spread` offsets the right channel.
    explicit Reverb(float size = 0.8f, float damp = 0.3f, int spread = 0);
    float process(float x);

private:
    struct Line {
        std::vector<float> data;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    Line combs_[4];
    Line allpasses_[2];
    float feedback_;
    float damp_;
};

// Long renders call this now and then. On a thread given a stop flag that has been raised, it
// abandons the render by throwing Abandoned (the sound bank's warm-up workers catch it);
// anywhere else it does nothing.
struct Abandoned {};
void checkpoint();
// The flag this thread's renders watch (null: none).
void watchStopFlag(const std::atomic<bool>* flag);

// Buffer helpers.
void addInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f);
float peak(const Buffer& b);
// Scales so the loudest sample sits at `peakDb` dBFS (a silent buffer stays silent).
void normalise(Buffer& b, float peakDb);
void fadeEdges(Buffer& b, float inSeconds, float outSeconds);
// Room sound mixed under the dry signal; the buffer grows by `tailSeconds` to let it ring out.
void addReverb(Buffer& b, float wet, float size, float damp, float tailSeconds);
// Loops made from a longer render: what rang past the loop end folds back onto the start
// (a perfectly periodic result for sequenced music).
Buffer foldLoop(const Buffer& rendered, std::size_t loopFrames);
// Loops of steady textures: the overshoot is cross-faded (equal power) into the start.
Buffer crossfadeLoop(const Buffer& rendered, std::size_t loopFrames, std::size_t fadeFrames);
Buffer interleave(const Buffer& left, const Buffer& right);

} // namespace fb::content::dsp
