#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>

namespace fb::engine {

class AudioClip;

// A component that plays one clip with a volume and a loop flag, like a speaker on its object.
// It stops when its object is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(std::shared_ptr<AudioClip> clip, float volume, bool loop, AudioBus bus = AudioBus::Effects);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    AudioBus bus() const { return bus_; }
    void setBus(AudioBus bus) { bus_ = bus; }

    // Starts the clip from the top. A looping source that is already running carries on, so
    // asking twice for the same bed or track never makes it jump back.
    void play();
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioBus bus_ = AudioBus::Effects;
    AudioBackend::Voice voice_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace fb::engine
