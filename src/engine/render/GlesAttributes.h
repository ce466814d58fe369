#pragma once

namespace fb::engine {

// Asks SDL for the context every window and offscreen context of ours draws with: OpenGL ES 3.0,
// a 24-bit depth buffer, double-buffered. Call before the window is created.
void requestGlesContextAttributes();

} // namespace fb::engine
