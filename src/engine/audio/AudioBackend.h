#pragma once
#include <cstdint>

namespace fb::engine {

class AudioClip;

// Music runs on channels of its own, so a burst of effects never cuts it off.
enum class AudioBus { Effects, Music };

// What actually makes (or pretends to make) the sound. Voices are numbered from 1; 0 means
// "nothing started".
class AudioBackend {
public:
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // True when started voices reach a speaker.
    virtual bool audible() const = 0;

    // Starts the clip from its beginning; returns 0 when it could not start.
    virtual Voice start(const AudioClip& clip, float volume, bool loop, AudioBus bus) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stopAll() = 0;
    // A clip is going away: drop anything kept for it.
    virtual void forget(std::uint64_t clipId) {}
};

} // namespace fb::engine
