#pragma once
#include "engine/render/Image.h"

#include <memory>

namespace fb::content {

// The big pictures of the menus, drawn by code at the UI's art density: the arena backdrop behind
// every menu screen and the loading scene, and the game's title.
class MenuArt {
public:
    // A backdrop `frameWidth` units wide and 480 high: a deep blue hall lit from above over a
    // wooden floor with the centre circle and key in perspective. Cached for the last width and
    // density asked for.
    static std::shared_ptr<engine::Image> backdrop(float frameWidth);
    // "FASTBREAK" in gold with a flying ball, 780 x 170 design pixels.
    static std::shared_ptr<engine::Image> title();
    static constexpr float kTitleWidth = 780, kTitleHeight = 170;
};

} // namespace fb::content
