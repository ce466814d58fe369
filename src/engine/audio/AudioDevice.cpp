#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>

namespace fb::engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    std::uint64_t generation = 1;
};
// Never destroyed: clips held in static caches may die after any ordinary static would.
State& state() {
    static State* s = new State();
    return *s;
}
} // namespace

bool AudioDevice::open(bool mute) {
    if (mute) {
        useBackend(nullptr);
        Log::warning("audio: muted, running silent");
        return false;
    }
    useBackend(nullptr); // closes a device that is already open before reopening
    std::string error;
    std::unique_ptr<MixerBackend> mixer = MixerBackend::open(error);
    if (!mixer) {
        Log::warning("audio: no device (" + error + "), running silent");
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        mixer.reset();
        Log::warning("audio: dummy driver, running silent");
        return false;
    }
    Log::info(std::string("audio: opened through driver ") + (driver ? driver : "?"));
    useBackend(std::move(mixer));
    return true;
}

void AudioDevice::close() {
    useBackend(nullptr);
}

AudioBackend& AudioDevice::backend() {
    return *state().backend;
}

void AudioDevice::useBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = state();
    s.backend.reset(); // the old device closes before a new one takes over
    s.backend = backend ? std::move(backend) : std::make_unique<SilentBackend>();
    ++s.generation;
}

std::uint64_t AudioDevice::generation() {
    return state().generation;
}

void AudioDevice::clipDestroyed(std::uint64_t clipId) {
    state().backend->forget(clipId);
}

} // namespace fb::engine
