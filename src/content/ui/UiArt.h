#pragma once
#include "engine/ui/ArtDensity.h"
#include "engine/ui/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb::content {

// Our UI art, drawn by code at start-up into one atlas at the art density (texels per frame
// unit) of the window: buttons, match icons, currency icons, card backgrounds, countdown digits,
// win and lose titles, bars, frames, the joystick.
class UiArt {
public:
    // Draws every sprite of the match and the shared widgets and packs them into an atlas named
    // "ui".
    static std::shared_ptr<engine::SpriteAtlas> build(float density = engine::ArtDensity::kDefault);
    // The menus' own sprites (dialog panel, bar strips, corner buttons, menu icons) in an atlas
    // named "menu".
    static std::shared_ptr<engine::SpriteAtlas> buildMenu(float density = engine::ArtDensity::kDefault);
    // Builds both atlases at the current ArtDensity (once per density) and adds them to the
    // library (the program's by default), in place of older ones of the same names.
    static void install(engine::AtlasLibrary& library = engine::AtlasLibrary::main());
    // An atlas of a scene's own art, drawn when the scene first needs it rather than at start-up:
    // built now (once per density) and added to the library; install keeps it at the window's
    // density from then on.
    using AtlasBuilder = std::function<std::shared_ptr<engine::SpriteAtlas>(float density)>;
    static void installExtra(const std::string& name, AtlasBuilder builder,
                             engine::AtlasLibrary& library = engine::AtlasLibrary::main());
    // Every sprite name the atlas holds.
    static std::vector<std::string> spriteNames();
};

} // namespace fb::content
