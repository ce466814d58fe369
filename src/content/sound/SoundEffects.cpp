/*
 * Renders the court, crowd and menu sounds from oscillators, filters and noise, as mono float
 * buffers. An effect starts from a silent buffer, and the helpers mix layers into it at given
 * start times, lengthening it when a layer runs past its end. Reverb, trimming and edge fades come
 * after the layers they are meant to cover, so their order matters. Effects that use randomness
 * seed their own generator with a constant and pass it from layer to layer, so adding, removing or
 * reordering draws changes whatever is drawn later in that effect. The final peak level is set by
 * SoundBank, so gains here mainly balance layers against one another.
 */
#include "content/sound/SoundEffects.h"

#include <algorithm>

namespace fb::content::effects {
namespace {

using dsp::frames;
using dsp::kRate;
using dsp::kTwoPi;
using dsp::midiHz;
using dsp::Noise;
using dsp::OnePole;
using dsp::Osc;
using dsp::Svf;

float timeOf(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

// Bell-like chime: a few slightly stretched partials, the high ones dying first.
void bell(Buffer& b, float start, float hz, float gain, float decay, float bright = 1.0f) {
    // The ratios are not whole multiples of the fundamental, which gives a metallic ring instead
    // of one steady tone.
    const float ratios[] = {1.0f, 2.0f, 3.01f, 4.17f, 5.43f};
    const float amps[] = {1.0f, 0.45f, 0.25f, 0.12f, 0.06f};
    const float decays[] = {1.0f, 0.7f, 0.5f, 0.35f, 0.25f};
    std::size_t s0 = frames(start);
    // The length follows from the decay, not from the caller's buffer: a decay of 0.3 s takes 1.8
    // s of samples.
    std::size_t n = frames(decay * 6.0f);
    // Only ever grows the buffer: earlier layers keep their samples and the new part starts at
    // zero, so a layer may begin beyond the current end.
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    for (int p = 0; p < 5; ++p) {
        float f = hz * ratios[p];
        // Partials at or above half the sample rate would fold back as false tones. The ratios
        // rise, so once one is too high the rest are too and the loop can end.
        if (f > kRate * 0.45f) {
            break;
        }
        // Brightness scales the upper partials only; the fundamental keeps its full gain.
        float a = gain * amps[p] * (p == 0 ? 1.0f : bright);
        Osc osc;
        for (std::size_t i = 0; i < n; ++i) {
            b[s0 + i] += a * osc.sine(f) * dsp::attackDecay(timeOf(i), 0.002f, decay * decays[p]);
        }
    }
}

enum class Wave { Sine, Saw, Pulse, Triangle };

// One held note through a lowpass, with attack and release.
void note(Buffer& b, float start, float length, float hz, float gain, Wave wave, float attack, float release,
          float cutoff, float vibrato = 0.0f) {
    // The note occupies exactly this length. Nothing is written after it, so a release has no room
    // beyond the end.
    std::size_t s0 = frames(start);
    std::size_t n = frames(length);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    Osc osc;
    Osc lfo;
    Svf lp(cutoff, 0.8f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = timeOf(i);
        // Vibrato is a fraction of the pitch and grows in over the first third of a second, so
        // short notes hardly show it. A value of 0.003 sways the pitch by 0.3% either way.
        float f = hz * (1.0f + vibrato * std::min(1.0f, t * 3.0f) * lfo.sine(5.5f));
        float v = 0.0f;
        switch (wave) {
        case Wave::Sine:
            v = osc.sine(f);
            break;
        case Wave::Saw:
            v = osc.saw(f);
            break;
        case Wave::Pulse:
            v = osc.pulse(f, 0.3f);
            break;
        case Wave::Triangle:
            v = osc.triangle(f);
            break;
        }
        // The envelope is applied after the filter, so the filter's own ringing is shaped by the
        // gate too.
        b[s0 + i] += gain * lp.tick(v).low * dsp::gate(t, attack, length, release);
    }
}

// A sine whose pitch falls from `from` to `to`: kicks, thuds, bounces.
void thump(Buffer& b, float start, float from, float to, float sweep, float decay, float gain) {
    std::size_t s0 = frames(start);
    std::size_t n = frames(decay * 7.0f);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    Osc osc;
    for (std::size_t i = 0; i < n; ++i) {
        float t = timeOf(i);
        // The gap to the final pitch shrinks to about 37% in each `sweep` seconds. For the
        // dribble, 140 to 70 Hz with a sweep of 0.025 s, the pitch is about 96 Hz after 25 ms.
        float f = to + (from - to) * std::exp(-t / sweep);
        b[s0 + i] += gain * osc.sine(f) * dsp::attackDecay(t, 0.001f, decay);
    }
}

// Band-passed noise with an attack/decay envelope; `sweepTo` glides the band.
void noiseBurst(Buffer& b, Noise& rng, float start, float attack, float decay, float hz, float q, float gain,
                float sweepTo = 0.0f, float sweepTime = 0.1f) {
    std::size_t s0 = frames(start);
    // This length also decides how much noise is drawn from the shared generator, so changing
    // attack or decay alters the random layers that follow.
    std::size_t n = frames(attack + decay * 7.0f);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    Svf bp(hz, q);
    for (std::size_t i = 0; i < n; ++i) {
        float t = timeOf(i);
        // Zero means a fixed band. Otherwise the centre moves in a straight line and then stays
        // put: 2200 to 5200 Hz over 0.3 s passes 3700 Hz at 0.15 s.
        if (sweepTo > 0.0f) {
            bp.set(hz + (sweepTo - hz) * std::min(1.0f, t / sweepTime), q);
        }
        b[s0 + i] += gain * bp.tick(rng.white()).band * dsp::attackDecay(t, attack, decay);
    }
}

// A hand clap: a few quick spikes of mid noise, then a short tail.
void clap(Buffer& b, Noise& rng, float start, float gain) {
    // Spikes start at 0, 8 and 16 ms and the longer tail at 24 ms, close enough together to be
    // heard as one clap.
    for (int k = 0; k < 3; ++k) {
        noiseBurst(b, rng, start + 0.008f * k, 0.0005f, 0.004f, 1300.0f, 1.2f, gain * 0.8f);
    }
    noiseBurst(b, rng, start + 0.024f, 0.001f, 0.03f, 1100.0f, 1.0f, gain);
}

// Vowel formants (Hz) for crowd voices.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kOh{480, 850, 2450};
constexpr Vowel kAh{780, 1250, 2600};
constexpr Vowel kEe{320, 2100, 2900};
constexpr Vowel kEh{550, 1750, 2500};
constexpr Vowel kAw{620, 980, 2500};

// Describes one group of voices. A single crowd call draws each voice's pitch, onset and level at
// random within these limits.
struct CrowdStyle {
    int voices;
    float pitchLo, pitchHi; // fundamental range, Hz
    Vowel vowel;
    float chatter;  // 0 sustained shouting .. 1 broken talking syllables
    float glide;    // semitones over the length
    float spreadIn; // voices join over this many seconds
};

// Many people: each a buzzy source through three vowel formants, with its own pitch, wobble and
// timing. `shape` gives the crowd's overall loudness over time (0..1).
constexpr std::size_t kControl = 16;

// Renders the voices one after another, each over the whole length, and sums them into the buffer.
// `shape` receives seconds since `start`, not since the beginning of the buffer. Samples stop dead
// at `length`, so the shape or a later fade has to bring the sound down by then.
template <class Shape>
void crowd(Buffer& b, Noise& rng, float start, float length, const CrowdStyle& s, Shape shape) {
    std::size_t s0 = frames(start);
    std::size_t n = frames(length);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    // Independent voices add up in power rather than amplitude, so dividing by the square root
    // keeps the loudness similar for different crowd sizes: 25 voices get 0.2 each. The max avoids
    // dividing by zero.
    const float gain = 1.0f / std::sqrt(static_cast<float>(std::max(1, s.voices)));
    for (int v = 0; v < s.voices; ++v) {
        // A stop request can abandon the render here, between voices, so a large crowd does not
        // hold up shutdown until it is complete.
        dsp::checkpoint();
        float f0 = rng.range(s.pitchLo, s.pitchHi);
        // One factor moves the three formants together, so voices differ in timbre while the vowel
        // keeps its proportions.
        float jitter = rng.range(0.97f, 1.03f);
        Svf f1(s.vowel.f1 * jitter, 6.0f), f2(s.vowel.f2 * jitter, 8.0f), f3(s.vowel.f3 * jitter, 9.0f);
        Osc src(rng.range(0.0f, 1.0f));
        Osc wobble(rng.range(0.0f, 1.0f));
        float wobbleHz = rng.range(3.5f, 6.5f);
        float onset = rng.range(0.0f, s.spreadIn);
        float level = rng.range(0.5f, 1.0f);
        // Syllables for chatter: a random on/off pattern with a soft edge.
        float sylEnd = 0.0f, sylLevel = 0.0f, sylTarget = 0.0f, sylPitch = 1.0f;
        // Rounds off the steps between syllable levels, which would click if applied directly.
        OnePole sylSmooth(30.0f);
        // The pitch glide as a per-sample ratio, so no power is taken in the loop.
        const float glideStep = std::exp2(s.glide / 12.0f / (length * kRate));
        float glide = 1.0f;
        float wob = 1.0f;
        float shaped = shape(0.0f);
        for (std::size_t i = 0; i < n; ++i) {
            float t = timeOf(i);
            if (t < onset) {
                // The glide advances while the voice is still silent, so a late joiner enters at
                // the point the others have reached.
                glide *= glideStep;
                continue;
            }
            // Picks the next syllable: six in ten are voiced, the others are pauses, and they last
            // 80 to 280 ms. Since sylEnd starts at zero, the first is chosen as soon as the voice
            // enters. Sustained crowds skip this and draw nothing here.
            if (s.chatter > 0.0f && t >= sylEnd) {
                bool talking = rng.range(0.0f, 1.0f) < 0.6f;
                sylTarget = talking ? rng.range(0.4f, 1.0f) : 0.0f;
                sylPitch = rng.range(0.9f, 1.15f);
                sylEnd = t + rng.range(0.08f, 0.28f);
            }
            sylLevel = s.chatter > 0.0f ? sylSmooth.lowpass(sylTarget) : 1.0f;
            glide *= glideStep;
            // Slow controls are worked out every kControl samples; the ear cannot tell.
            if (i % kControl == 0) {
                // The wobble oscillator advances only once per kControl samples, so its rate is
                // multiplied by the same number: a 5 Hz wobble is stepped as 80 Hz, 16 times less
                // often. Changing one without the other would change the speed.
                wob = 1.0f + 0.015f * wobble.sine(wobbleHz * kControl);
                shaped = shape(t);
            }
            float pitch = f0 * sylPitch * glide * wob;
            // A little noise in the source gives the formants breath to colour as well as the
            // buzz.
            float x = src.saw(pitch) + 0.15f * rng.white();
            float y = f1.tick(x).band + 0.7f * f2.tick(x).band + 0.3f * f3.tick(x).band;
            // Fades the voice in over 60 ms from its own onset, so that joining does not click.
            float env = std::min(1.0f, (t - onset) / 0.06f);
            // Chatter sets how far a pause can dip: at 0.25 a silent syllable still leaves 0.75 of
            // the level, at 1 it falls to nothing, and at 0 syllables have no effect.
            b[s0 + i] += gain * level * env * (1.0f - s.chatter + s.chatter * sylLevel) * shaped * y;
        }
    }
}

// Room tone of a full arena: dark, slowly breathing noise.
void roomNoise(Buffer& b, Noise& rng, float start, float length, float gain, float cutoff) {
    dsp::checkpoint();
    std::size_t s0 = frames(start);
    std::size_t n = frames(length);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    // The lowpass darkens the noise, then the 120 Hz highpass takes out the rumble underneath.
    Svf lp(cutoff, 0.6f);
    OnePole hp(120.0f);
    Osc swell(rng.range(0.0f, 1.0f));
    for (std::size_t i = 0; i < n; ++i) {
        float v = hp.highpass(lp.tick(rng.white()).low);
        // The swell moves the level between 0.7 and 1.0 about once every 2.7 s, starting at a
        // random phase.
        b[s0 + i] += gain * v * (0.85f + 0.15f * swell.sine(0.37f));
    }
}

// Fingers-in-mouth whistle: up, then a long fall.
void wolfWhistle(Buffer& b, float start, float base, float gain) {
    std::size_t s0 = frames(start);
    std::size_t n = frames(0.75f);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    Osc osc;
    for (std::size_t i = 0; i < n; ++i) {
        float t = timeOf(i);
        // Both branches meet at 1.5 times the base at 0.22 s, so the pitch does not jump. A base
        // of 1800 Hz climbs to 2700 and is down to 1440 at 0.72 s.
        float f = t < 0.22f ? base * (1.0f + 0.5f * t / 0.22f) : base * (1.5f - 0.7f * (t - 0.22f) / 0.5f);
        // Two breaths over one continuous pitch curve. The second gate is handed negative times
        // for the first 0.24 s and has to be silent there.
        float env = dsp::gate(t, 0.03f, 0.2f, 0.04f) + dsp::gate(t - 0.24f, 0.03f, 0.5f, 0.2f);
        b[s0 + i] += gain * osc.sine(f) * env;
    }
}

// Zero seconds gives an empty buffer, which a helper then grows to exactly the length of its
// layer.
Buffer silence(float seconds) {
    return Buffer(frames(seconds), 0.0f);
}

} // namespace

// ---- Court ----------------------------------------------------------------------------------

Buffer ballDribble() {
    // The thump's decay makes it 0.385 s long, so the buffer outgrows its initial 0.3 s before the
    // reverb is added. The noise is the slap on the floor and the 330 Hz sine the ball's hollow
    // ring.
    Noise rng(0xd1bb1e);
    Buffer b = silence(0.3f);
    thump(b, 0.0f, 140.0f, 70.0f, 0.025f, 0.055f, 1.0f);
    noiseBurst(b, rng, 0.0f, 0.0005f, 0.01f, 900.0f, 1.2f, 0.9f);
    Buffer ring = silence(0.0f);
    note(ring, 0.0f, 0.2f, 330.0f, 0.22f, Wave::Sine, 0.002f, 0.15f, 2000.0f);
    dsp::addInto(b, ring, 0);
    dsp::addReverb(b, 0.12f, 0.5f, 0.4f, 0.2f);
    return b;
}

Buffer rimHit() {
    Noise rng(0x21a1);
    Buffer b = silence(0.9f);
    const float partials[] = {610, 1480, 2270, 3130, 4350};
    const float amps[] = {1.0f, 0.7f, 0.5f, 0.35f, 0.2f};
    const float decays[] = {0.32f, 0.22f, 0.16f, 0.11f, 0.08f};
    // Uses thump as a ringing metal partial: it starts 1% sharp and settles within a few
    // hundredths of a second, so 610 Hz begins near 616. Higher partials are quieter and die
    // sooner.
    for (int p = 0; p < 5; ++p) {
        Buffer part = silence(0.0f);
        thump(part, 0.0f, partials[p] * 1.01f, partials[p], 0.01f, decays[p], amps[p] * 0.45f);
        dsp::addInto(b, part, 0);
    }
    noiseBurst(b, rng, 0.0f, 0.0003f, 0.004f, 3200.0f, 1.0f, 1.2f);
    thump(b, 0.0f, 190.0f, 120.0f, 0.02f, 0.05f, 0.4f); // the backboard behind it
    dsp::addReverb(b, 0.2f, 0.6f, 0.4f, 0.3f);
    return b;
}

Buffer netSwish() {
    Noise rng(0x5e15);
    Buffer b = silence(0.55f);
    noiseBurst(b, rng, 0.0f, 0.06f, 0.09f, 2200.0f, 0.9f, 1.0f, 5200.0f, 0.3f);
    // The strings: tiny crackles riding the swish.
    for (int k = 0; k < 14; ++k) {
        // The start times fall within the 0.3 s during which the swish is still gliding upwards.
        noiseBurst(b, rng, rng.range(0.02f, 0.3f), 0.0005f, 0.003f, 4500.0f, 2.0f, 0.5f);
    }
    return b;
}

Buffer dunk() {
    Noise rng(0xd0c);
    Buffer b = silence(1.2f);
    thump(b, 0.0f, 95.0f, 45.0f, 0.05f, 0.22f, 1.0f);
    noiseBurst(b, rng, 0.0f, 0.001f, 0.06f, 500.0f, 0.7f, 1.2f);
    // The rim rattles after the hands let go.
    const float partials[] = {420, 1010, 1650, 2400};
    // The partials fade in turn, with decays of 0.35, 0.29, 0.23 and 0.17 s. Each is built in its
    // own buffer so that the tremolo below shakes the rim and leaves the thud alone.
    for (int p = 0; p < 4; ++p) {
        Buffer part = silence(0.0f);
        thump(part, 0.0f, partials[p] * 1.02f, partials[p], 0.01f, 0.35f - 0.06f * p, 0.35f / (1 + p));
        // A new oscillator per partial starts them in the same phase, so the whole rim shakes
        // together, 21 times a second, between 0.2 and 1.0 of its level.
        Osc rattle;
        for (std::size_t i = 0; i < part.size(); ++i) {
            part[i] *= 0.6f + 0.4f * rattle.sine(21.0f);
        }
        dsp::addInto(b, part, frames(0.01f));
    }
    dsp::addReverb(b, 0.3f, 0.85f, 0.35f, 0.6f);
    return b;
}

Buffer shotRelease() {
    Noise rng(0x1a7);
    Buffer b = silence(0.35f);
    // The slow 70 ms attack and the band rising from 600 to 1900 Hz suggest the arm's movement
    // through the air.
    noiseBurst(b, rng, 0.0f, 0.07f, 0.07f, 600.0f, 1.4f, 1.0f, 1900.0f, 0.18f);
    noiseBurst(b, rng, 0.0f, 0.0005f, 0.004f, 2200.0f, 1.5f, 0.5f); // fingertips
    return b;
}

Buffer shoeSqueak() {
    Noise rng(0x5c0e);
    Buffer b = silence(0.24f);
    Osc osc;
    Osc wobble;
    Svf body(2600.0f, 3.0f);
    OnePole grit(40.0f);
    // Writes straight into the buffer, so this duration must not exceed the one given to silence
    // above.
    for (std::size_t i = 0; i < frames(0.2f); ++i) {
        float t = timeOf(i);
        // The pitch climbs from 2000 to 2450 Hz while a 38 Hz wobble shakes it by up to 260 Hz
        // either way.
        float f = 2000.0f + 450.0f * t / 0.2f + 260.0f * wobble.sine(38.0f);
        float x = 0.6f * osc.sine(f) + 0.4f * osc.triangle(f);
        // The 40 Hz lowpass leaves only a small part of the noise, hence the factor of 8. A
        // filtered value of 0.1 gives 0.95; at -0.375 the level reaches zero, and the clamp below
        // keeps it from going negative and flipping the wave.
        float stick = 0.75f + 0.25f * grit.lowpass(rng.white()) * 8.0f; // the rubber grabs and slips
        b[i] = body.tick(x).band * 2.5f * std::clamp(stick, 0.0f, 1.2f) * dsp::gate(t, 0.012f, 0.2f, 0.06f);
    }
    return b;
}

Buffer catchBall() {
    Noise rng(0xca7c);
    Buffer b = silence(0.2f);
    // A short dull slap for the palms over a low thud for the weight of the ball.
    noiseBurst(b, rng, 0.0f, 0.0008f, 0.014f, 1200.0f, 0.8f, 1.0f);
    thump(b, 0.0f, 210.0f, 110.0f, 0.02f, 0.035f, 0.6f);
    return b;
}

Buffer refereeWhistle() {
    Noise rng(0x3b1);
    Buffer b = silence(0.7f);
    Osc osc;
    Osc pea;
    Svf breath(3000.0f, 2.0f);
    for (std::size_t i = 0; i < frames(0.6f); ++i) {
        float t = timeOf(i);
        // One trill drives both pitch and loudness, so they move together: 2740 to 2960 Hz, and
        // 0.56 to 1.0 of the tone's level. The breath noise is left steady.
        float trill = pea.sine(27.0f); // the pea spinning in the chamber
        float f = 2850.0f + 110.0f * trill;
        float tone = osc.sine(f) * (0.78f + 0.22f * trill);
        float air = breath.tick(rng.white()).band * 0.25f;
        b[i] = (tone + air) * dsp::gate(t, 0.02f, 0.6f, 0.1f);
    }
    dsp::addReverb(b, 0.25f, 0.8f, 0.3f, 0.4f);
    return b;
}

Buffer countdownBeep() {
    Buffer b = silence(0.25f);
    note(b, 0.0f, 0.2f, 880.0f, 0.8f, Wave::Sine, 0.004f, 0.05f, 5000.0f);
    // A quieter pulse at the same pitch adds overtones, giving the plain sine an edge.
    note(b, 0.0f, 0.2f, 880.0f, 0.25f, Wave::Pulse, 0.004f, 0.05f, 2500.0f);
    return b;
}

Buffer timeUpBuzzer() {
    Buffer b = silence(1.25f);
    // The two saws, 13 Hz apart, beat harshly against each other, and the pulse adds the octave
    // below.
    note(b, 0.0f, 1.15f, 220.0f, 0.4f, Wave::Saw, 0.01f, 0.08f, 2600.0f);
    note(b, 0.0f, 1.15f, 233.0f, 0.4f, Wave::Saw, 0.01f, 0.08f, 2600.0f);
    note(b, 0.0f, 1.15f, 110.0f, 0.3f, Wave::Pulse, 0.01f, 0.08f, 1800.0f);
    for (float& s : b) {
        // Squashes the peaks and adds harmonics: 0.2 becomes about 0.41 while 1.0 becomes only
        // 0.98. The gains of the notes above therefore set the amount of distortion, not just the
        // balance. It runs before the reverb so the tail stays undistorted.
        s = std::tanh(2.2f * s); // a horn driven hard
    }
    dsp::addReverb(b, 0.18f, 0.8f, 0.4f, 0.4f);
    return b;
}

// ---- Crowd ----------------------------------------------------------------------------------

Buffer crowdBed() {
    // Rendered past the loop end so the seam can be cross-faded away.
    const float loop = 6.0f;
    // The extra second is raw material for the cross-fade; the layers and the reverb have to cover
    // it as well.
    const float over = 1.0f;
    Noise rng(0xbed);
    Buffer b = silence(loop + over);
    // With no spread the voices are present from the beginning, as a bed that repeats must not
    // build up again on each pass.
    CrowdStyle talk{28, 100.0f, 260.0f, kEh, 1.0f, 0.0f, 0.0f};
    crowd(b, rng, 0.0f, loop + over, talk, [](float) { return 1.0f; });
    // This group swells and fades every 3.5 s, which does not divide the 6 s loop, so its level
    // differs at the two ends and relies on the cross-fade.
    CrowdStyle ooh{10, 110.0f, 230.0f, kOh, 0.6f, 0.0f, 0.0f};
    crowd(b, rng, 0.0f, loop + over, ooh,
          [](float t) { return 0.5f + 0.5f * std::sin(dsp::kTwoPi * t / 3.5f); });
    roomNoise(b, rng, 0.0f, loop + over, 0.5f, 900.0f);
    dsp::checkpoint();
    // The reverb is applied in place before the loop is cut, so its tail is blended across the
    // seam too and the buffer keeps the length the cross-fade needs.
    dsp::Reverb room(0.85f, 0.4f);
    for (float& s : b) {
        s += 0.35f * room.process(s);
    }
    return dsp::crossfadeLoop(b, frames(loop), frames(over));
}

Buffer crowdIntense() {
    Noise rng(0x1e75e);
    const float len = 3.6f;
    Buffer b = silence(len);
    // Rises over the first 1.2 s, holds, and falls to zero over the last second: 0.5 at 0.6 s and
    // again at 3.1 s.
    auto swell = [len](float t) { return std::min(1.0f, t / 1.2f) * std::min(1.0f, (len - t) / 1.0f); };
    CrowdStyle roar{36, 110.0f, 330.0f, kAh, 0.25f, 3.0f, 0.4f};
    crowd(b, rng, 0.0f, len, roar, swell);
    roomNoise(b, rng, 0.0f, len, 0.6f, 1800.0f);
    // Claps that gather into a beat.
    for (float t = 0.3f; t < len - 0.6f; t += 0.42f - 0.05f * (t / len)) {
        for (int k = 0; k < 6; ++k) {
            clap(b, rng, t + rng.range(0.0f, 0.04f), 0.25f * swell(t));
        }
    }
    dsp::addReverb(b, 0.3f, 0.85f, 0.4f, 0.3f);
    // Comes after the reverb, so that its tail also ends in silence instead of being cut off.
    dsp::fadeEdges(b, 0.05f, 0.3f);
    return b;
}

namespace {
// Shared by the short one-vowel reactions. Each caller passes its own seed, so the crowds do not
// repeat one another's random voices.
Buffer crowdShout(std::uint32_t seed, const CrowdStyle& style, float len, float attack, float decay) {
    Noise rng(seed);
    Buffer b = silence(len);
    crowd(b, rng, 0.0f, len, style, [=](float t) { return dsp::attackDecay(t, attack, decay); });
    roomNoise(b, rng, 0.0f, len, 0.2f, 1500.0f);
    dsp::addReverb(b, 0.3f, 0.85f, 0.4f, 0.3f);
    dsp::fadeEdges(b, 0.01f, 0.3f);
    return b;
}
} // namespace

// The low pitch range and the rise of 1.5 semitones make a deep shout; voices join over the same
// 0.15 s as the attack.
Buffer crowdMen() {
    return crowdShout(0x3e7, CrowdStyle{24, 95.0f, 165.0f, kOh, 0.0f, 1.5f, 0.15f}, 1.6f, 0.15f, 0.5f);
}

Buffer crowdWomen() {
    return crowdShout(0x303e7, CrowdStyle{24, 220.0f, 390.0f, kAh, 0.0f, 2.0f, 0.12f}, 1.6f, 0.12f, 0.5f);
}

Buffer cheerScore() {
    Noise rng(0xc4ee7);
    const float len = 2.6f;
    Buffer b = silence(len);
    // Shared by the voices, the hiss and the claps, so that the whole cheer rises and dies as one.
    auto shape = [](float t) { return dsp::attackDecay(t, 0.1f, 0.9f); };
    crowd(b, rng, 0.0f, len, CrowdStyle{26, 100.0f, 180.0f, kEh, 0.0f, 2.0f, 0.15f}, shape);
    crowd(b, rng, 0.0f, len, CrowdStyle{20, 230.0f, 420.0f, kEe, 0.0f, 2.0f, 0.15f}, shape);
    // The roar's hiss: breath and shouting above the vowels.
    Svf hiss(1800.0f, 0.5f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] += 0.35f * hiss.tick(rng.white()).band * shape(timeOf(i));
    }
    for (int k = 0; k < 40; ++k) {
        float t = rng.range(0.15f, 1.8f);
        // The clap's gain is read from the shape at its own start time, so late claps are softer.
        clap(b, rng, t, 0.15f * shape(t));
    }
    dsp::addReverb(b, 0.3f, 0.88f, 0.4f, 0.4f);
    dsp::fadeEdges(b, 0.01f, 0.4f);
    return b;
}

Buffer crowdWhistle() {
    Noise rng(0x3715);
    const float len = 1.9f;
    Buffer b = silence(len);
    crowd(b, rng, 0.0f, len, CrowdStyle{16, 110.0f, 300.0f, kAh, 0.3f, 1.0f, 0.2f},
          [len](float t) { return 0.5f * std::min(1.0f, t / 0.2f) * std::min(1.0f, (len - t) / 0.4f); });
    const float starts[] = {0.0f, 0.18f, 0.45f, 0.7f, 0.95f};
    // The starts are closer together than the 0.75 s a whistle lasts, so they overlap like several
    // people. The last ends at 1.7 s, inside the buffer.
    for (float s : starts) {
        wolfWhistle(b, s, rng.range(1500.0f, 2100.0f), 0.35f);
    }
    dsp::addReverb(b, 0.35f, 0.88f, 0.4f, 0.4f);
    dsp::fadeEdges(b, 0.01f, 0.3f);
    return b;
}

Buffer defenseChant() {
    Noise rng(0xdef);
    const float len = 2.6f;
    Buffer b = silence(len);
    // The chant is sung twice. Within a round, "dee" starts at 0, the f at 0.34, "fence" at 0.38,
    // the s at 0.75 and the claps from 0.95 s.
    for (float start : {0.0f, 1.25f}) {
        // "Dee" short, "fence" longer with its f and s.
        CrowdStyle dee{26, 105.0f, 150.0f, kEe, 0.0f, 0.0f, 0.03f};
        // Time in the shape counts from the start of the word, so the gate's length has to match
        // the length passed to crowd; the same goes for "fence" below.
        crowd(b, rng, start, 0.3f, dee, [](float t) { return dsp::gate(t, 0.03f, 0.3f, 0.08f); });
        noiseBurst(b, rng, start + 0.34f, 0.01f, 0.02f, 4000.0f, 0.8f, 0.4f);
        CrowdStyle fence{26, 95.0f, 140.0f, kEh, 0.0f, -1.0f, 0.03f};
        crowd(b, rng, start + 0.38f, 0.42f, fence, [](float t) { return dsp::gate(t, 0.03f, 0.42f, 0.12f); });
        noiseBurst(b, rng, start + 0.75f, 0.02f, 0.04f, 5500.0f, 1.0f, 0.45f);
        for (int k = 0; k < 8; ++k) {
            clap(b, rng, start + 0.95f + rng.range(0.0f, 0.03f), 0.2f);
        }
    }
    dsp::addReverb(b, 0.35f, 0.88f, 0.4f, 0.3f);
    dsp::fadeEdges(b, 0.005f, 0.3f);
    return b;
}

Buffer crowdWeak() {
    // The fall of five semitones, to about three quarters of the pitch, turns the shout into a
    // disappointed groan.
    return crowdShout(0xa33, CrowdStyle{30, 120.0f, 320.0f, kAw, 0.0f, -5.0f, 0.1f}, 1.7f, 0.12f, 0.6f);
}

// ---- Menus and rewards ----------------------------------------------------------------------

Buffer buttonTap() {
    Noise rng(0xb7);
    Buffer b = silence(0.09f);
    thump(b, 0.0f, 1500.0f, 900.0f, 0.012f, 0.018f, 0.9f);
    noiseBurst(b, rng, 0.0f, 0.0003f, 0.002f, 4000.0f, 1.0f, 0.3f);
    // The thump runs for 0.126 s and has stretched the buffer, so it is trimmed back to a short
    // tap. The fade has to follow, to smooth the new cut.
    b.resize(frames(0.09f));
    dsp::fadeEdges(b, 0.0f, 0.01f);
    return b;
}

Buffer tabTap() {
    Buffer b = silence(0.08f);
    // The releases take up nearly the whole of both notes, so they fade from the start like a
    // struck object.
    note(b, 0.0f, 0.06f, 1800.0f, 0.6f, Wave::Triangle, 0.001f, 0.05f, 6000.0f);
    note(b, 0.0f, 0.04f, 2700.0f, 0.3f, Wave::Sine, 0.001f, 0.035f, 8000.0f);
    return b;
}

Buffer dialogPop() {
    Buffer b = silence(0.3f);
    Osc osc;
    for (std::size_t i = 0; i < frames(0.14f); ++i) {
        float t = timeOf(i);
        float f = 450.0f + 500.0f * std::min(1.0f, t / 0.08f);
        // This assigns rather than adds, so it has to run before the bell is mixed in.
        b[i] = 0.8f * osc.sine(f) * dsp::gate(t, 0.005f, 0.14f, 0.06f);
    }
    bell(b, 0.05f, 1900.0f, 0.2f, 0.05f, 0.5f);
    dsp::addReverb(b, 0.15f, 0.5f, 0.5f, 0.15f);
    return b;
}

Buffer changeSlide() {
    Noise rng(0xc4a);
    Buffer b = silence(0.35f);
    noiseBurst(b, rng, 0.0f, 0.1f, 0.05f, 800.0f, 1.2f, 0.8f, 3000.0f, 0.2f);
    Osc osc;
    for (std::size_t i = 0; i < frames(0.25f); ++i) {
        float t = timeOf(i);
        // The tone slides from 500 to 800 Hz over its quarter of a second, following the rising
        // noise.
        b[i] += 0.25f * osc.sine(500.0f + 1200.0f * t) * dsp::gate(t, 0.05f, 0.25f, 0.1f);
    }
    // The noise layer extends to 0.45 s; the excess is cut here and the new edge is then faded
    // over 30 ms.
    b.resize(frames(0.35f));
    dsp::fadeEdges(b, 0.0f, 0.03f);
    return b;
}

namespace {
// A bright brass-like stab: detuned saws whose filter opens on the attack.
void brass(Buffer& b, float start, float length, float hz, float gain, float vibrato = 0.0f) {
    std::size_t s0 = frames(start);
    std::size_t n = frames(length);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    // The second saw runs 0.6% sharp of the first, about a tenth of a semitone, so the pair beats
    // slowly and sounds fuller.
    Osc a, c, lfo;
    Svf lp(800.0f, 1.2f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = timeOf(i);
        float vib = 1.0f + vibrato * std::min(1.0f, t * 2.0f) * lfo.sine(5.0f);
        // Retunes the filter only every eighth sample, which is often enough for this slow
        // envelope and saves work.
        if (i % 8 == 0) {
            lp.set(700.0f + 2600.0f * dsp::attackDecay(t, 0.03f, 0.25f), 1.2f);
        }
        float x = 0.5f * (a.saw(hz * vib) + c.saw(hz * vib * 1.006f));
        // The release is capped at 40% of the note so that it fits short ones: 0.056 s for a 0.14
        // s stab, 0.15 s for a long chord.
        b[s0 + i] += gain * lp.tick(x).low * dsp::gate(t, 0.02f, length, std::min(0.15f, length * 0.4f));
    }
}
void crash(Buffer& b, Noise& rng, float start, float gain, float decay) {
    std::size_t s0 = frames(start);
    std::size_t n = frames(decay * 6.0f);
    b.resize(std::max(b.size(), s0 + n), 0.0f);
    OnePole hp(5000.0f);
    for (std::size_t i = 0; i < n; ++i) {
        b[s0 + i] += gain * hp.highpass(rng.white()) * dsp::attackDecay(timeOf(i), 0.002f, decay);
    }
}
} // namespace

Buffer winSting() {
    Noise rng(0x3177);
    Buffer b = silence(2.2f);
    const float arp[] = {72, 76, 79};
    // Three rising notes 0.12 s apart, each overlapping the next slightly. The chord, crash and
    // thump at 0.36 s land where a fourth step would fall.
    for (int k = 0; k < 3; ++k) {
        brass(b, 0.12f * k, 0.14f, midiHz(arp[k]), 0.5f);
    }
    for (float m : {60.0f, 64.0f, 67.0f, 72.0f, 84.0f}) {
        brass(b, 0.36f, 1.3f, midiHz(m), 0.28f, 0.004f);
    }
    crash(b, rng, 0.36f, 0.35f, 0.4f);
    thump(b, 0.36f, 120.0f, 55.0f, 0.03f, 0.15f, 0.6f);
    dsp::addReverb(b, 0.3f, 0.85f, 0.4f, 0.5f);
    return b;
}

Buffer loseSting() {
    Buffer b = silence(2.3f);
    const float notes[] = {67, 66, 65};
    for (int k = 0; k < 3; ++k) {
        // Halving the frequency drops the notes an octave. They step down by semitones, and the
        // long wavering note at 1.14 s completes the descent on the same spacing.
        brass(b, 0.38f * k, 0.36f, midiHz(notes[k]) * 0.5f, 0.6f);
    }
    brass(b, 1.14f, 1.0f, midiHz(64) * 0.5f, 0.6f, 0.02f);
    dsp::addReverb(b, 0.25f, 0.8f, 0.4f, 0.4f);
    return b;
}

Buffer coinChime() {
    Buffer b = silence(0.6f);
    note(b, 0.0f, 0.07f, midiHz(83), 0.5f, Wave::Pulse, 0.002f, 0.01f, 5000.0f);
    // The second note, five semitones higher, is built alone and placed at 0.07 s, just as the
    // first ends; the bell doubles its pitch.
    Buffer second = silence(0.0f);
    note(second, 0.0f, 0.45f, midiHz(88), 0.5f, Wave::Pulse, 0.002f, 0.4f, 5000.0f);
    dsp::addInto(b, second, frames(0.07f));
    bell(b, 0.07f, midiHz(88), 0.3f, 0.12f, 0.6f);
    dsp::fadeEdges(b, 0.0f, 0.05f);
    return b;
}

Buffer gemChime() {
    Buffer b = silence(0.9f);
    const float arp[] = {88, 92, 95, 100};
    // The bells start 0.06 s apart but ring for 1.08 s, so the rising notes pile up into a chord.
    for (int k = 0; k < 4; ++k) {
        bell(b, 0.06f * k, midiHz(arp[k]), 0.4f, 0.18f, 0.8f);
    }
    dsp::addReverb(b, 0.3f, 0.7f, 0.3f, 0.3f);
    return b;
}

Buffer costCoin() {
    Noise rng(0xc057);
    Buffer b = silence(0.5f);
    const float times[] = {0.0f, 0.07f, 0.13f};
    const float pitches[] = {2500.0f, 2250.0f, 2050.0f};
    // Falling pitches and a click per coin, in contrast to the rising chime for coins gained.
    for (int k = 0; k < 3; ++k) {
        bell(b, times[k], pitches[k], 0.45f, 0.05f, 0.9f);
        noiseBurst(b, rng, times[k], 0.0003f, 0.003f, 5000.0f, 1.0f, 0.2f);
    }
    return b;
}

Buffer costGem() {
    Buffer b = silence(0.6f);
    // Three of the gem chime's notes in descending order, so that spending sounds like the reverse
    // of gaining.
    const float arp[] = {100, 95, 92};
    for (int k = 0; k < 3; ++k) {
        bell(b, 0.07f * k, midiHz(arp[k]), 0.4f, 0.1f, 0.7f);
    }
    dsp::addReverb(b, 0.25f, 0.6f, 0.3f, 0.2f);
    return b;
}

namespace {
void whoosh(Buffer& b, Noise& rng, float start, float length, float gain) {
    // The noise peaks at 60% of the length while the band is still climbing from 500 to 2800 Hz.
    // The decay then runs on past `length`, to about 1.65 times it.
    noiseBurst(b, rng, start, length * 0.6f, length * 0.15f, 500.0f, 1.0f, gain, 2800.0f, length);
}
} // namespace

Buffer normalCard() {
    Noise rng(0xca4d);
    Buffer b = silence(0.8f);
    whoosh(b, rng, 0.0f, 0.25f, 0.7f);
    // The whoosh peaks at 0.15 s, so the bell strikes just as it starts to die away.
    bell(b, 0.2f, midiHz(79), 0.5f, 0.14f, 0.6f);
    dsp::addReverb(b, 0.2f, 0.7f, 0.4f, 0.2f);
    return b;
}

Buffer specialCard() {
    Noise rng(0x5ca4d);
    Buffer b = silence(1.3f);
    whoosh(b, rng, 0.0f, 0.3f, 0.7f);
    const float arp[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        bell(b, 0.25f + 0.07f * k, midiHz(arp[k]), 0.4f, 0.2f, 0.7f);
    }
    // A soft held chord enters with the first bell and supports the run above it.
    for (float m : {60.0f, 67.0f, 72.0f}) {
        note(b, 0.25f, 0.9f, midiHz(m), 0.12f, Wave::Saw, 0.1f, 0.5f, 1800.0f, 0.003f);
    }
    dsp::addReverb(b, 0.3f, 0.8f, 0.4f, 0.4f);
    return b;
}

Buffer sCard() {
    Noise rng(0x5ca7d);
    Buffer b = silence(2.2f);
    // A rising rush into the hit.
    Svf bp(400.0f, 1.0f);
    for (std::size_t i = 0; i < frames(0.5f); ++i) {
        float t = timeOf(i);
        bp.set(400.0f + 3000.0f * t / 0.5f, 1.0f);
        // The squared ramp holds the rush back, at a quarter of its level halfway through, then
        // brings it to full strength at 0.5 s, where the hit takes over.
        b[i] += 0.6f * bp.tick(rng.white()).band * (t / 0.5f) * (t / 0.5f);
    }
    thump(b, 0.5f, 110.0f, 40.0f, 0.05f, 0.3f, 0.9f);
    crash(b, rng, 0.5f, 0.3f, 0.5f);
    for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) {
        brass(b, 0.5f, 1.2f, midiHz(m), 0.2f, 0.004f);
    }
    const float arp[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; ++k) {
        bell(b, 0.55f + 0.08f * k, midiHz(arp[k]), 0.25f, 0.25f, 0.7f);
    }
    dsp::addReverb(b, 0.35f, 0.88f, 0.4f, 0.5f);
    return b;
}

Buffer unlock() {
    Noise rng(0x0c1c);
    Buffer b = silence(1.0f);
    // Two clicks 60 ms apart, the second lower, like a latch turning before the bells.
    noiseBurst(b, rng, 0.0f, 0.0003f, 0.004f, 3000.0f, 1.5f, 0.8f);
    noiseBurst(b, rng, 0.06f, 0.0003f, 0.004f, 2200.0f, 1.5f, 0.8f);
    const float arp[] = {79, 86, 91};
    for (int k = 0; k < 3; ++k) {
        bell(b, 0.12f + 0.09f * k, midiHz(arp[k]), 0.4f, 0.16f, 0.6f);
    }
    dsp::addReverb(b, 0.25f, 0.75f, 0.4f, 0.3f);
    return b;
}

Buffer levelUp() {
    Buffer b = silence(1.5f);
    const float arp[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) {
        // The run moves in steps of 0.07 s, so the bell chord at 0.35 s arrives exactly on the
        // next step.
        note(b, 0.07f * k, 0.09f, midiHz(arp[k]), 0.35f, Wave::Pulse, 0.003f, 0.03f, 4000.0f);
    }
    for (float m : {72.0f, 76.0f, 79.0f, 84.0f}) {
        bell(b, 0.35f, midiHz(m), 0.3f, 0.3f, 0.6f);
    }
    dsp::addReverb(b, 0.3f, 0.8f, 0.4f, 0.4f);
    return b;
}

Buffer achieveStar() {
    Noise rng(0x57a4);
    Buffer b = silence(1.0f);
    bell(b, 0.0f, midiHz(96), 0.45f, 0.2f, 0.7f);
    bell(b, 0.08f, midiHz(100), 0.4f, 0.2f, 0.7f);
    // Faint sparkles scattered at random over the two main bells. The latest ends by 0.8 s, so
    // they never lengthen the sound.
    for (int k = 0; k < 8; ++k) {
        bell(b, rng.range(0.1f, 0.5f), rng.range(3000.0f, 4800.0f), 0.12f, 0.05f, 0.3f);
    }
    dsp::addReverb(b, 0.3f, 0.8f, 0.3f, 0.3f);
    return b;
}

} // namespace fb::content::effects
