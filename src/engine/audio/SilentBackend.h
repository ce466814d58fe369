#pragma once
#include "engine/audio/AudioBackend.h"

#include <set>

namespace fb::engine {

// Used when no audio device can open. Keeps just enough state for callers that ask whether a
// looping source is running: loops "play" until stopped, one-shots end at once.
class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    bool audible() const override { return false; }
    Voice start(const AudioClip& clip, float volume, bool loop, AudioBus bus) override;
    void stop(Voice voice) override { loops_.erase(voice); }
    bool isPlaying(Voice voice) const override { return loops_.count(voice) > 0; }
    void setVolume(Voice, float) override {}
    void stopAll() override { loops_.clear(); }

private:
    Voice next_ = 1;
    std::set<Voice> loops_;
};

} // namespace fb::engine
