#pragma once
#include "engine/audio/AudioBackend.h"

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace fb::engine {

// The sound card through SDL2_mixer. Two channels are kept for music; the rest mix effects,
// and when all are busy the oldest one-shot gives way (never a looping bed).
class MixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannels = 2;

    // Opens the device; null with `error` set when it cannot.
    static std::unique_ptr<MixerBackend> open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    const char* name() const override { return "sdl2_mixer"; }
    bool audible() const override { return true; }
    Voice start(const AudioClip& clip, float volume, bool loop, AudioBus bus) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, float volume) override;
    void stopAll() override;
    void forget(std::uint64_t clipId) override;

private:
    MixerBackend() = default;
    struct Channel {
        Voice voice = 0;
        bool loop = false;
        std::uint64_t order = 0;
    };
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int pickChannel(AudioBus bus) const;
    int channelOf(Voice voice) const;

    std::map<std::uint64_t, Mix_Chunk*> chunks_;
    std::array<Channel, kChannels> channels_{};
    Voice nextVoice_ = 1;
    std::uint64_t nextOrder_ = 1;
};

} // namespace fb::engine
