/*
 * Hands out rising voice numbers from 1, remembering only those that loop.
 */
#include "engine/audio/SilentBackend.h"

namespace fb::engine {

AudioBackend::Voice SilentBackend::start(const AudioClip&, float, bool loop, AudioBus) {
    Voice v = next_++;
    if (loop) {
        loops_.insert(v);
    }
    return v;
}

} // namespace fb::engine
