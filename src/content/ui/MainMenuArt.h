#pragma once
#include "engine/ui/SpriteAtlas.h"

#include <memory>
#include <string>
#include <vector>

namespace fb::content {

// The main menu's own sprites, drawn by code in an atlas named "mainmenu" when the main menu first
// opens: the round buttons of its top row (settings, daily bonus, achievements, shop, more games,
// watch), the tutorial's pointing hand, the setting switches and icons, the calendar's tiles and
// claimed mark, the advert and offer badges, and the light rays, glow and sparks of a package
// opening.
class MainMenuArt {
public:
    static std::shared_ptr<engine::SpriteAtlas> build(float density);
    // Adds the atlas to the program's library (once per density).
    static void install();
    static std::vector<std::string> spriteNames();
};

} // namespace fb::content
