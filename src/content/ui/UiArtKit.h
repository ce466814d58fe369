#pragma once
#include "content/ui/SdfCanvas.h"
#include "engine/ui/SpriteAtlas.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb::content::artkit {

// The pieces the UI art is drawn with, shared by every atlas of it: one palette, the glossy
// buttons and round faces, the currency and game icons, and the packer.
using V2 = glm::vec2;
using C4 = glm::vec4;

// One sprite: its size in design pixels, its nine-slice border (l, b, r, t; zero for unsliced
// art) and how to draw it.
struct SpriteDef {
    std::string name;
    int w, h;
    glm::vec4 border;
    std::function<void(SdfCanvas&)> draw;
};

// The palette: one set of bright colours on a deep navy.
inline const C4 kNavy = rgb(22, 34, 64);
inline const C4 kNavyLight = rgb(44, 66, 112);
inline const C4 kOrange = rgb(255, 138, 31);
inline const C4 kBlue = rgb(46, 139, 255);
inline const C4 kGreen = rgb(46, 204, 113);
inline const C4 kRed = rgb(255, 77, 77);
inline const C4 kGold = rgb(255, 200, 61);
inline const C4 kCyan = rgb(0, 229, 240);
inline const C4 kPurple = rgb(155, 89, 255);
inline const C4 kGrey = rgb(140, 150, 165);
inline const C4 kWhite = rgb(255, 255, 255);
inline const C4 kInk = rgb(22, 30, 39);

C4 shade(C4 c, float k);
C4 tintTo(C4 c, C4 to, float k);
C4 withAlpha(C4 c, float a);

// A glossy rounded button face filling the canvas.
void glossy(SdfCanvas& c, C4 base, float radius);
// A round face button of the menus, filling the canvas.
void roundFace(SdfCanvas& c, C4 base);
void basketball(SdfCanvas& c, V2 o, float r, C4 colour, C4 seams);
void arrow(SdfCanvas& c, V2 from, V2 to, float thickness, float head, C4 colour);
void coin(SdfCanvas& c, V2 o, float r);
void gem(SdfCanvas& c, V2 o, float r);
void starIcon(SdfCanvas& c, V2 o, float r, C4 top, C4 bottom);
void trophy(SdfCanvas& c, V2 o, float r);
void eye(SdfCanvas& c, V2 o, float r);
void cart(SdfCanvas& c, V2 o, float r);

// Draws every definition at `density` and packs them into one atlas named `name`.
std::shared_ptr<engine::SpriteAtlas> pack(const std::string& name, const std::vector<SpriteDef>& defs,
                                          float density);

} // namespace fb::content::artkit
