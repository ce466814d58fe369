#pragma once
#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>

namespace fb::engine {

// The one place sound goes. Until open() succeeds (and whenever it cannot) a silent backend
// stands in, so callers never check for a device.
class AudioDevice {
public:
    // Opens the sound card. With `mute`, no device, or the dummy driver, the game runs silent
    // after one warning. Returns whether sound is audible.
    static bool open(bool mute = false);
    // Closes the device and goes back to silence.
    static void close();

    static AudioBackend& backend();
    static bool audible() { return backend().audible(); }
    // Replaces the backend (tests install a RecordingBackend). Null means silent.
    static void useBackend(std::unique_ptr<AudioBackend> backend);
    // Changes every time the backend is replaced, so sources can tell their voices are gone.
    static std::uint64_t generation();

    static void clipDestroyed(std::uint64_t clipId);
};

} // namespace fb::engine
