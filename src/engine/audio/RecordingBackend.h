#pragma once
#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace fb::engine {

// A backend for tests: writes down every start and stop with the clip, loop flag and volume.
// Voices stay playing until stopped or until finishOneShots() lets the one-shots end.
class RecordingBackend : public AudioBackend {
public:
    enum class Kind { Start, Stop };
    struct Event {
        Kind kind;
        std::string clip;
        bool loop;
        float volume;
        AudioBus bus;
        Voice voice;
    };

    const char* name() const override { return "recording"; }
    bool audible() const override { return true; }
    Voice start(const AudioClip& clip, float volume, bool loop, AudioBus bus) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override { return playing_.count(voice) > 0; }
    void setVolume(Voice voice, float volume) override;
    void stopAll() override;

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    int starts(const std::string& clip) const;
    int stops(const std::string& clip) const;
    // Whether some voice of this clip is running now.
    bool isPlaying(const std::string& clip) const;
    int playingCount() const { return static_cast<int>(playing_.size()); }
    void finishOneShots();

private:
    struct Running {
        std::string clip;
        bool loop;
        float volume;
        AudioBus bus;
    };
    Voice next_ = 1;
    std::map<Voice, Running> playing_;
    std::vector<Event> events_;
};

} // namespace fb::engine
