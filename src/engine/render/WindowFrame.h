#pragma once
#include "engine/render/Renderer.h"

#include <string>

namespace fb::engine {

// What the window's frame asks of GL around the renderers, so the program itself makes no GL calls.

// Starts a frame over the whole drawable, black wherever the game's band leaves room (a window
// narrower than 4:3 shows the game in a band across its middle).
void beginWindowFrame(int width, int height, const Viewport& band);
// Clears colour and depth inside the viewport only (a screen with no camera, the first frame).
void clearViewport(const Viewport& viewport, float r, float g, float b);
// The current context's GL version, for the log; empty with no context.
std::string glVersion();

} // namespace fb::engine
