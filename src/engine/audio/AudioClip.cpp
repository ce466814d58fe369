/*
 * Builds 16-bit PCM sounds in memory and writes them out as WAV bytes. Both ways of making a clip
 * end in the constructor, which corrects the format and takes a fresh id. The destructor passes
 * that id to AudioDevice, so the current backend can drop what it kept for the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace fb::engine {
namespace {
// Atomic, so clips built on different threads still get different ids.
std::atomic<std::uint64_t> nextClipId{1};

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}
} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)), id_(nextClipId++) {
    // Drops a trailing partial frame: 5 stereo samples become 4. The clamp of channels_ to 1 or 2
    // keeps the divisor from being zero.
    samples_.resize(samples_.size() - samples_.size() % channels_);
}

AudioClip::~AudioClip() {
    AudioDevice::clipDestroyed(id_);
}

std::shared_ptr<AudioClip> AudioClip::fromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinity become silence; clamp would let NaN through to lround, which has no
        // defined result for it.
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767.
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

float AudioClip::lengthSeconds() const {
    return static_cast<float>(frames()) / static_cast<float>(sampleRate_);
}

std::vector<std::uint8_t> AudioClip::toWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes, so the 44-byte header counts as 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<std::uint16_t>(channels_));
    put32(out, static_cast<std::uint32_t>(sampleRate_));
    // Bytes per second: 44100 Hz stereo gives 176400.
    put32(out, static_cast<std::uint32_t>(sampleRate_ * channels_ * 2));
    put16(out, static_cast<std::uint16_t>(channels_ * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : samples_) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

} // namespace fb::engine
