#pragma once
#include <cstdint>

namespace fb::engine {

// A GL object name that remembers which context made it. CPU-side assets outlive contexts (tests
// open several), so a handle from an older context is treated as absent and uploaded again.
struct GpuHandle {
    unsigned id = 0;
    std::uint32_t generation = 0;

    bool valid() const;
    void reset() { id = 0, generation = 0; }
};

class GpuContext {
public:
    // Called when a context becomes current for the first time, and when it goes away.
    static void begin();
    static void end();
    static bool alive();
    static std::uint32_t generation();
};

} // namespace fb::engine
