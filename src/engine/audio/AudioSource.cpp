/*
 * Plays one clip through the backend AudioDevice currently holds, keeping at most one voice.
 * play() stores the voice with the backend generation, and the other methods use it only while
 * that generation still matches.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace fb::engine {

AudioSource::AudioSource(std::shared_ptr<AudioClip> clip, float volume, bool loop, AudioBus bus)
    : clip_(std::move(clip)), volume_(std::clamp(volume, 0.0f, 1.0f)), loop_(loop), bus_(bus) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isPlaying()) {
        AudioDevice::backend().setVolume(voice_, volume_);
    }
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) {
        return;
    }
    // A running loop carries on untouched, while a one-shot is cut and started again.
    if (loop_ && isPlaying()) {
        return;
    }
    stop();
    voice_ = AudioDevice::backend().start(*clip_, volume_, loop_, bus_);
    generation_ = AudioDevice::generation();
}

void AudioSource::stop() {
    // After a backend change the old number could name another source's voice.
    if (voice_ != 0 && generation_ == AudioDevice::generation()) {
        AudioDevice::backend().stop(voice_);
    }
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && generation_ == AudioDevice::generation() &&
           AudioDevice::backend().isPlaying(voice_);
}

} // namespace fb::engine
