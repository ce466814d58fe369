/*
 * Numbers the contexts so that handles go stale without being visited: begin() raises the number,
 * and a handle holding an older one stops being valid.
 */
#include "engine/render/GpuHandle.h"

namespace fb::engine {
namespace {
std::uint32_t gGeneration = 0;
bool gAlive = false;
} // namespace

bool GpuHandle::valid() const {
    return id != 0 && gAlive && generation == gGeneration;
}

void GpuContext::begin() {
    ++gGeneration;
    gAlive = true;
}
void GpuContext::end() {
    gAlive = false;
}
bool GpuContext::alive() {
    return gAlive;
}
std::uint32_t GpuContext::generation() {
    return gGeneration;
}

} // namespace fb::engine
