#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fb::engine {

// A sound held as 16-bit PCM in memory (interleaved when stereo). Our sounds are made by code,
// so a clip is built from samples rather than loaded from a file.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Converts floats in [-1, 1] (clamped) to a clip.
    static std::shared_ptr<AudioClip> fromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    float lengthSeconds() const;
    // Unique for the life of the program; backends key their converted copies by it.
    std::uint64_t id() const { return id_; }

    // The clip as a complete RIFF/WAVE file image.
    std::vector<std::uint8_t> toWav() const;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    std::uint64_t id_;
};

} // namespace fb::engine
