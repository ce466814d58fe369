/*
 * Synthesises two looping background tracks, one brisk and one slow, as interleaved stereo
 * samples. Each loop function writes its notes and drum patterns into mono tracks; the instrument
 * functions add into a track from a start time in seconds and stop at its end, so notes may
 * overlap. Mix then pans the tracks, collects a reverb send and folds what rings past the loop's
 * end back onto its start. Each loop seeds one Noise shared by its drum calls, so reordering those
 * calls changes the samples, though repeated runs agree.
 */
#include "content/sound/MusicLoops.h"

#include <algorithm>

namespace fb::content::music {
namespace {

using dsp::Buffer;
using dsp::frames;
using dsp::kRate;
using dsp::midiHz;
using dsp::Noise;
using dsp::OnePole;
using dsp::Osc;
using dsp::Svf;

float timeOf(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

// A stereo mix being built: every instrument writes into a mono track, then the tracks are
// panned and sent to one shared room.
struct Mix {
    explicit Mix(float seconds)
        : left(frames(seconds), 0.0f), right(frames(seconds), 0.0f), send(left.size(), 0.0f) {}
    // pan must lie in -1 to 1, or a square root goes negative. Centre gives each side about 0.707
    // of the gain, which keeps the power even from left to right. The send ignores pan, and a
    // track longer than the mix is cut.
    void add(const Buffer& track, float gain, float pan, float reverbSend) {
        dsp::checkpoint();
        const float l = gain * std::sqrt(0.5f * (1.0f - pan));
        const float r = gain * std::sqrt(0.5f * (1.0f + pan));
        std::size_t n = std::min(track.size(), left.size());
        for (std::size_t i = 0; i < n; ++i) {
            left[i] += l * track[i];
            right[i] += r * track[i];
            send[i] += gain * reverbSend * track[i];
        }
    }
    // The room is run over the whole render (including the ring-out) before the loop is folded.
    Buffer finish(std::size_t loopFrames, float size) {
        dsp::checkpoint();
        // Eleven extra frames in the right room's delays make the two sides echo differently, so a
        // mono send still sounds wide. The reverb is added into left and right themselves, so
        // finish is called once, after the last add.
        dsp::Reverb roomL(size, 0.35f, 0), roomR(size, 0.35f, 11);
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] += roomL.process(send[i]);
            right[i] += roomR.process(send[i]);
        }
        return dsp::interleave(dsp::foldLoop(left, loopFrames), dsp::foldLoop(right, loopFrames));
    }
    // Keep left first: members are built in this order, and send takes its size from left.
    Buffer left, right, send;
};

Buffer track(float seconds) {
    return Buffer(frames(seconds), 0.0f);
}

void kick(Buffer& b, float at, float gain) {
    std::size_t s0 = frames(at);
    Osc osc;
    for (std::size_t i = 0; i < frames(0.35f) && s0 + i < b.size(); ++i) {
        float t = timeOf(i);
        // From 158 Hz the pitch falls to about 88 Hz after 0.03 s and settles at 48 Hz, which
        // makes the thump.
        float f = 48.0f + 110.0f * std::exp(-t / 0.03f);
        b[s0 + i] += gain * osc.sine(f) * dsp::attackDecay(t, 0.002f, 0.12f);
    }
}

void snare(Buffer& b, Noise& rng, float at, float gain) {
    std::size_t s0 = frames(at);
    Osc body;
    Svf bp(2200.0f, 0.7f);
    for (std::size_t i = 0; i < frames(0.3f) && s0 + i < b.size(); ++i) {
        float t = timeOf(i);
        float v = 0.5f * body.sine(190.0f) * dsp::attackDecay(t, 0.001f, 0.04f) +
                  bp.tick(rng.white()).band * dsp::attackDecay(t, 0.001f, 0.07f);
        b[s0 + i] += gain * v;
    }
}

void hat(Buffer& b, Noise& rng, float at, float gain, float decay) {
    std::size_t s0 = frames(at);
    OnePole hp(6500.0f);
    // Six decay times bring the level down to about 0.25%, so the cut is not heard.
    for (std::size_t i = 0; i < frames(decay * 6.0f) && s0 + i < b.size(); ++i) {
        b[s0 + i] += gain * hp.highpass(rng.white()) * dsp::attackDecay(timeOf(i), 0.001f, decay);
    }
}

// Plucked synth bass: saw plus sub, the filter closing after each hit.
void bass(Buffer& b, float at, float length, float note, float gain) {
    std::size_t s0 = frames(at);
    Osc saw, sub;
    Svf lp(600.0f, 1.1f);
    float hz = midiHz(note);
    for (std::size_t i = 0; i < frames(length) && s0 + i < b.size(); ++i) {
        float t = timeOf(i);
        if (i % 8 == 0) { // the filter moves at control rate
            // Setting the filter computes a tangent, so it is done once in 8 frames, about 2756
            // times a second. The cutoff jumps to about 1650 Hz and falls back to 250 Hz.
            lp.set(250.0f + 1400.0f * dsp::attackDecay(t, 0.003f, 0.08f), 1.1f);
        }
        float v = lp.tick(saw.saw(hz)).low * 0.7f + 0.5f * sub.sine(hz * 0.5f);
        b[s0 + i] += gain * v * dsp::gate(t, 0.004f, length, 0.03f);
    }
}

// The lead: a narrow pulse with a little vibrato once the note settles.
void lead(Buffer& b, float at, float length, float note, float gain) {
    std::size_t s0 = frames(at);
    Osc osc, lfo;
    Svf lp(3000.0f, 0.9f);
    float hz = midiHz(note);
    float vib = 1.0f, decay = 1.0f;
    for (std::size_t i = 0; i < frames(length + 0.08f) && s0 + i < b.size(); ++i) {
        float t = timeOf(i);
        if (i % 8 == 0) { // vibrato, filter and level move at control rate
            // The oscillator is stepped once per 8 frames, so 5.5 * 8 gives a true 5.5 Hz. Depth
            // grows from 0 at 0.15 s to 0.6% at 0.4 s, so short notes stay almost straight.
            vib = 1.0f + 0.006f * std::min(1.0f, std::max(0.0f, t - 0.15f) * 4.0f) * lfo.sine(5.5f * 8);
            lp.set(1500.0f + 2500.0f * dsp::attackDecay(t, 0.005f, 0.12f), 0.9f);
            decay = 0.7f + 0.3f * std::exp(-t / 0.1f);
        }
        float env = dsp::gate(t, 0.006f, length + 0.08f, 0.08f) * decay;
        b[s0 + i] += gain * lp.tick(osc.pulse(hz * vib, 0.25f)).low * env;
    }
}

// Soft pad chord: three detuned saws per note under a dark filter.
void pad(Buffer& b, float at, float length, std::initializer_list<float> notes, float gain) {
    std::size_t s0 = frames(at);
    for (float n : notes) {
        // Different start phases keep the three saws from peaking together at the onset; the 0.4%
        // detuning then makes them drift against each other.
        Osc a(0.1f), c(0.4f), d(0.7f);
        Svf lp(1100.0f, 0.7f);
        float hz = midiHz(n);
        for (std::size_t i = 0; i < frames(length) && s0 + i < b.size(); ++i) {
            float t = timeOf(i);
            float x = (a.saw(hz) + c.saw(hz * 1.004f) + d.saw(hz * 0.996f)) / 3.0f;
            b[s0 + i] += gain * lp.tick(x).low * dsp::gate(t, 0.25f, length, 0.3f);
        }
    }
}

// Electric-piano keys: two-operator FM whose brightness fades as the note rings.
void keys(Buffer& b, float at, float length, float note, float gain) {
    std::size_t s0 = frames(at);
    Osc mod, car;
    float hz = midiHz(note);
    for (std::size_t i = 0; i < frames(length) && s0 + i < b.size(); ++i) {
        float t = timeOf(i);
        float index = 1.6f * std::exp(-t / 0.25f);
        float m = mod.sine(hz) * index;
        // Phase modulation by hand: offset the carrier's phase by the modulator.
        float phase = car.phase();
        // Called only to advance the phase; its value is dropped. The phase has to be read before
        // this call.
        car.sine(hz);
        float v = std::sin(dsp::kTwoPi * phase + m);
        // An attack of 0 makes gate skip its division, leaving just the release ramp, which ends
        // the note without a click.
        b[s0 + i] += gain * v * dsp::attackDecay(t, 0.004f, 0.9f) * dsp::gate(t, 0.0f, length, 0.1f);
    }
}

void bellNote(Buffer& b, float at, float note, float gain) {
    std::size_t s0 = frames(at);
    const float ratios[] = {1.0f, 2.76f, 5.4f};
    const float amps[] = {1.0f, 0.35f, 0.12f};
    float hz = midiHz(note);
    for (int p = 0; p < 3; ++p) {
        Osc osc;
        for (std::size_t i = 0; i < frames(2.0f) && s0 + i < b.size(); ++i) {
            float t = timeOf(i);
            // Higher partials fade sooner, with time constants of 0.5, 0.25 and 0.17 s. The lowest
            // is down to about 2% when the 2 s limit cuts it.
            b[s0 + i] +=
                gain * amps[p] * osc.sine(hz * ratios[p]) * dsp::attackDecay(t, 0.003f, 0.5f / (1 + p));
        }
    }
}

// Start and length are in beats, the start counted from the beginning of the tune or half; pitch
// is a MIDI note number, where 69 is 440 Hz.
struct Note {
    float beat, length, pitch;
};

} // namespace

Buffer menuLoop() {
    const float beat = 0.5f; // 120 BPM
    const int bars = 8;
    const float loop = bars * 4 * beat;
    // Room for sounds that outlast the loop: the last fill snare starts at 15.875 s and runs to
    // 16.175 s, and its end folds onto the first beat.
    const float tail = 2.0f;
    Noise rng(0x3a1f);
    Buffer drums = track(loop + tail), hats = track(loop + tail), low = track(loop + tail);
    Buffer melody = track(loop + tail), chords = track(loop + tail);

    const float roots[4] = {45, 41, 48, 43}; // A minor, F, C, G
    const std::initializer_list<float> chordNotes[4] = {
        {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    const float sixteenth = beat / 4.0f;
    for (int bar = 0; bar < bars; ++bar) {
        dsp::checkpoint();
        float t0 = bar * 4 * beat;
        for (int s : {0, 7, 8, 10}) {
            kick(drums, t0 + s * sixteenth, 0.9f);
        }
        for (int s : {4, 12}) {
            snare(drums, rng, t0 + s * sixteenth, 0.55f);
        }
        if (bar == bars - 1) { // a fill back into the top
            for (int s : {13, 14, 15}) {
                snare(drums, rng, t0 + s * sixteenth, 0.35f);
            }
        }
        for (int s = 0; s < 16; s += 2) {
            bool open = (s == 14 && bar % 2 == 1);
            hat(hats, rng, t0 + s * sixteenth, s % 4 == 2 ? 0.3f : 0.18f, open ? 0.08f : 0.015f);
        }
        float root = roots[bar % 4];
        const float pattern[8] = {0, 0, 12, 0, 0, 7, 12, 7};
        for (int e = 0; e < 8; ++e) {
            // Eighth notes of 0.25 s sound for 0.2125 s, so they stay apart. The pattern adds
            // semitones: root 45 with 12 gives 57, an octave up.
            bass(low, t0 + e * 2 * sixteenth, 2 * sixteenth * 0.85f, root + pattern[e], 0.5f);
        }
        pad(chords, t0, 4 * beat, chordNotes[bar % 4], 0.12f);
    }
    const Note phrase[] = {
        {0, 0.5f, 76},     {0.5f, 0.5f, 74}, {1, 1, 72},       {2, 0.5f, 74}, {2.5f, 0.5f, 76},
        {3, 1, 69},        {4, 0.5f, 72},    {4.5f, 0.5f, 74}, {5, 1, 77},    {6, 1, 76},
        {7, 1, 72},        {8, 0.5f, 79},    {8.5f, 0.5f, 76}, {9, 1, 72},    {10, 0.5f, 74},
        {10.5f, 0.5f, 76}, {11, 1, 79},
    };
    const Note endingA[] = {{12, 1.5f, 74}, {13.5f, 0.5f, 72}, {14, 1, 71}, {15, 1, 74}};
    const Note endingB[] = {{12, 0.5f, 79}, {12.5f, 0.5f, 81}, {13, 1, 79}, {14, 2, 76}};
    for (int half = 0; half < 2; ++half) {
        float t0 = half * 16 * beat;
        for (const Note& n : phrase) {
            lead(melody, t0 + n.beat * beat, n.length * beat * 0.9f, n.pitch, 0.3f);
        }
        // Both endings must have the same number of notes, since the conditional needs one array
        // type for the loop to walk.
        for (const Note& n : half == 0 ? endingA : endingB) {
            lead(melody, t0 + n.beat * beat, n.length * beat * 0.9f, n.pitch, 0.3f);
        }
    }

    Mix mix(loop + tail);
    mix.add(drums, 1.0f, 0.0f, 0.08f);
    mix.add(hats, 1.0f, 0.3f, 0.05f);
    mix.add(low, 1.0f, 0.0f, 0.0f);
    mix.add(chords, 1.0f, -0.2f, 0.3f);
    mix.add(melody, 1.0f, -0.1f, 0.25f);
    return mix.finish(frames(loop), 0.75f);
}

Buffer calmLoop() {
    const float beat = 60.0f / 84.0f;
    const int bars = 4;
    const float loop = bars * 4 * beat;
    const float tail = 3.0f;
    Noise rng(0xca1f);
    Buffer drums = track(loop + tail), shaker = track(loop + tail), low = track(loop + tail);
    Buffer piano = track(loop + tail), bells = track(loop + tail);

    const float roots[4] = {41, 40, 38, 36}; // Fmaj7, Em7, Dm7, Cmaj7
    const std::initializer_list<float> chordNotes[4] = {
        {53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
    for (int bar = 0; bar < bars; ++bar) {
        dsp::checkpoint();
        float t0 = bar * 4 * beat;
        kick(drums, t0, 0.45f);
        kick(drums, t0 + 2.5f * beat, 0.35f);
        for (float b : {1.0f, 3.0f}) {
            hat(drums, rng, t0 + b * beat, 0.12f, 0.05f); // a soft brush
        }
        for (int e = 0; e < 8; ++e) {
            hat(shaker, rng, t0 + e * 0.5f * beat, e % 2 ? 0.08f : 0.05f, 0.02f);
        }
        // Indexed without a modulo, unlike menuLoop, so bars must not exceed the four entries.
        float root = roots[bar];
        bass(low, t0, 1.8f * beat, root, 0.35f);
        bass(low, t0 + 2.0f * beat, 0.9f * beat, root + 7, 0.28f);
        bass(low, t0 + 3.0f * beat, 0.9f * beat, root + 12, 0.25f);
        for (float n : chordNotes[bar]) {
            keys(piano, t0, 2.3f * beat, n, 0.09f);
            // The second chord falls together with the second kick at beat 2.5 and ends at 3.9,
            // just before the bar does.
            keys(piano, t0 + 2.5f * beat, 1.4f * beat, n, 0.06f);
        }
    }
    const Note tune[] = {{0, 1, 76}, {1.5f, 1, 72}, {3, 1, 69},  {4.5f, 1, 74}, {6, 1, 71},
                         {8, 1, 72}, {9.5f, 1, 69}, {11, 1, 65}, {12, 1, 67},   {14, 1, 71}};
    for (const Note& n : tune) {
        // The last bell starts at beat 14, which is 10 s, and rings until 12 s, past the loop's
        // 11.43 s, so its end returns under the opening.
        bellNote(bells, n.beat * beat, n.pitch, 0.12f);
    }

    Mix mix(loop + tail);
    mix.add(drums, 1.0f, 0.0f, 0.1f);
    mix.add(shaker, 1.0f, 0.35f, 0.1f);
    mix.add(low, 1.0f, 0.0f, 0.0f);
    mix.add(piano, 1.0f, -0.15f, 0.35f);
    mix.add(bells, 1.0f, 0.2f, 0.5f);
    return mix.finish(frames(loop), 0.85f);
}

} // namespace fb::content::music
