/*
 * Draws the main menu's sprites from code and packs them into one atlas. The small functions at
 * the top each paint one symbol around a centre o, scaled by a radius r, with y growing downwards;
 * later fills cover earlier ones, so their order is the layering. definitions() ties these
 * painters to sprite names and sizes, and both build() and spriteNames() read that list. install()
 * registers build() with UiArt, which gives the density to draw at.
 */
#include "content/ui/MainMenuArt.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiArtKit.h"
#include "engine/core/MathConstants.h"
#include "engine/ui/ArtDensity.h"

#include <cmath>

namespace fb::content {
namespace {

using namespace artkit;
using S = SdfCanvas;

using engine::kPi;

// Angle 0 points right and, as y grows downwards, angles turn clockwise on screen: a quarter turn
// gives the point r below o.
V2 polar(V2 o, float r, float angle) {
    return o + V2(std::cos(angle), std::sin(angle)) * r;
}

// The teeth start at 0.62 r while the body reaches out to 0.72 r, so they overlap and no gap shows
// at the roots. The hub is subtracted from the body instead of painted over, which lets the
// background show through it.
void gear(S& c, V2 o, float r, C4 colour) {
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / teeth, w = 0.2f;
        c.fill(S::polygon({polar(o, r * 0.62f, a - w), polar(o, r, a - w * 0.6f), polar(o, r, a + w * 0.6f),
                           polar(o, r * 0.62f, a + w)}),
               colour);
    }
    c.fill(S::subtract(S::circle(o, r * 0.72f), S::circle(o, r * 0.3f)), colour);
}

void calendar(S& c, V2 o, float r) {
    const V2 lo = o + V2(-r * 0.72f, -r * 0.55f), hi = o + V2(r * 0.72f, r * 0.72f);
    c.fill(S::roundRect(lo + V2(0, 3), hi + V2(0, 3), r * 0.14f), withAlpha(kInk, 0.35f));
    c.fill(S::roundRect(lo, hi, r * 0.14f), S::vertical(lo.y, hi.y, kWhite, rgb(215, 225, 240)));
    // The red header is the page shape cut by a square-cornered strip, so its top corners follow
    // the page's rounding while its lower edge stays straight.
    c.fill(S::intersect(S::roundRect(lo, hi, r * 0.14f), S::roundRect(lo, V2(hi.x, lo.y + r * 0.36f), 0)),
           S::vertical(lo.y, lo.y + r * 0.36f, rgb(255, 110, 90), rgb(220, 50, 50)));
    for (float x : {-0.38f, 0.38f}) {
        c.fill(S::roundRect(o + V2(r * x - r * 0.07f, -r * 0.75f), o + V2(r * x + r * 0.07f, -r * 0.38f), 3),
               rgb(60, 70, 90));
    }
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const V2 p = o + V2((col - 1) * r * 0.42f, r * 0.1f + row * r * 0.34f);
            // The last of the six day squares is highlighted.
            const bool today = row == 1 && col == 2;
            c.fill(S::roundRect(p - V2(r * 0.13f), p + V2(r * 0.13f), 3),
                   today ? rgb(255, 170, 20) : rgb(150, 165, 190));
        }
    }
}

void tiles(S& c, V2 o, float r) {
    const C4 colours[] = {rgb(255, 200, 61), rgb(255, 90, 110), rgb(90, 230, 140), rgb(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the column and i / 2 the row: 0 is top left, 1 top right, 2
        // bottom left, 3 bottom right.
        const V2 p = o + V2((i % 2 ? 1 : -1) * r * 0.3f, (i / 2 ? 1 : -1) * r * 0.3f);
        c.fill(S::roundRect(p - V2(r * 0.24f), p + V2(r * 0.24f), r * 0.08f), colours[i]);
    }
}

// A white glove pointing up, its fingertip at the top centre.
void pointingHand(S& c, V2 o, float r) {
    const auto finger = S::roundRect(o + V2(-r * 0.17f, -r * 0.95f), o + V2(r * 0.17f, 0), r * 0.17f);
    const auto palm = S::roundRect(o + V2(-r * 0.2f, -r * 0.25f), o + V2(r * 0.75f, r * 0.8f), r * 0.28f);
    const auto thumb = S::roundRect(o + V2(-r * 0.62f, -r * 0.05f), o + V2(-r * 0.05f, r * 0.3f), r * 0.17f);
    // The parts are united before painting so that one outline runs around the whole hand, without
    // lines where finger, palm and thumb meet.
    const auto shape = S::unite(S::unite(finger, palm), thumb);
    // The outline goes first; the fill then covers whatever part of it lies inside the shape.
    c.fill(S::outline(shape, r * 0.09f), rgb(30, 40, 60));
    c.fill(shape, S::vertical(o.y - r, o.y + r, kWhite, rgb(210, 220, 235)));
    for (int i = 0; i < 3; ++i) {
        const float x = r * (0.18f + i * 0.19f);
        c.fill(S::segment(o + V2(x, -r * 0.05f), o + V2(x, r * 0.25f), r * 0.04f),
               withAlpha(rgb(30, 40, 60), 0.5f));
    }
    // The cuff comes last because it overlaps the lower end of the palm.
    c.fill(S::roundRect(o + V2(-r * 0.22f, r * 0.72f), o + V2(r * 0.77f, r * 0.95f), r * 0.08f),
           rgb(255, 150, 30));
}

// Each stem stands just inside the right edge of its head: the left head ends at -0.45 r + 0.24 r
// = -0.21 r and its stem is at -0.24 r. The slanted beam covers the tops of both stems, so moving
// a head means moving its stem and the beam too.
void note(S& c, V2 o, float r, C4 colour) {
    c.fill(S::circle(o + V2(-r * 0.45f, r * 0.5f), r * 0.24f), colour);
    c.fill(S::circle(o + V2(r * 0.45f, r * 0.35f), r * 0.24f), colour);
    c.fill(S::segment(o + V2(-r * 0.24f, r * 0.5f), o + V2(-r * 0.24f, -r * 0.55f), r * 0.12f), colour);
    c.fill(S::segment(o + V2(r * 0.66f, r * 0.35f), o + V2(r * 0.66f, -r * 0.7f), r * 0.12f), colour);
    c.fill(S::polygon({o + V2(-r * 0.3f, -r * 0.5f), o + V2(r * 0.72f, -r * 0.78f),
                       o + V2(r * 0.72f, -r * 0.5f), o + V2(-r * 0.3f, -r * 0.22f)}),
           colour);
}

void speaker(S& c, V2 o, float r, C4 colour) {
    c.fill(S::roundRect(o + V2(-r * 0.8f, -r * 0.25f), o + V2(-r * 0.4f, r * 0.25f), 2), colour);
    c.fill(S::polygon({o + V2(-r * 0.45f, -r * 0.25f), o + V2(r * 0.05f, -r * 0.7f),
                       o + V2(r * 0.05f, r * 0.7f), o + V2(-r * 0.45f, r * 0.25f)}),
           colour);
    // Both sound waves are full rings centred on the cone's front edge; this rectangle keeps only
    // the part to the right of it, leaving arcs.
    const auto right = S::roundRect(o + V2(r * 0.15f, -r), o + V2(r * 1.2f, r), 0);
    c.fill(S::intersect(S::ring(o + V2(r * 0.05f, 0), r * 0.35f, r * 0.1f), right), colour);
    c.fill(S::intersect(S::ring(o + V2(r * 0.05f, 0), r * 0.65f, r * 0.1f), right), colour);
}

void bell(S& c, V2 o, float r, C4 colour) {
    // The rectangle is as wide as the circle and starts at the height of its centre, so the round
    // top runs into straight sides without a step.
    const auto dome = S::unite(S::circle(o + V2(0, -r * 0.15f), r * 0.5f),
                               S::roundRect(o + V2(-r * 0.5f, -r * 0.15f), o + V2(r * 0.5f, r * 0.45f), 0));
    c.fill(dome, colour);
    c.fill(S::roundRect(o + V2(-r * 0.75f, r * 0.4f), o + V2(r * 0.75f, r * 0.58f), r * 0.08f), colour);
    c.fill(S::circle(o + V2(0, r * 0.72f), r * 0.15f), colour);
    c.fill(S::circle(o + V2(0, -r * 0.72f), r * 0.1f), colour);
}

// Sized from the canvas, so the on and off sprites differ only in colour and knob position.
void toggle(S& c, bool on) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const C4 base = on ? kGreen : rgb(120, 130, 148);
    c.fill(S::roundRect({1, 3}, {w - 1, h - 1}, h / 2 - 1), withAlpha(kInk, 0.5f));
    c.fill(S::roundRect({1, 1}, {w - 1, h - 4}, h / 2 - 2), S::vertical(1, h - 4, shade(base, 0.75f), base));
    c.fill(S::outline(S::roundRect({2, 2}, {w - 2, h - 5}, h / 2 - 3), 2), withAlpha(kWhite, 0.45f));
    const float kr = h / 2 - 6;
    // The track's face spans y from 1 to h - 4, so its middle is h / 2 - 1.5. On a 120 x 56 canvas
    // the knob has radius 22 and sits at (92, 26.5) when on and (28, 26.5) when off.
    const V2 k(on ? w - h / 2 : h / 2, h / 2 - 1.5f);
    c.fill(S::circle(k + V2(0, 2), kr), withAlpha(kInk, 0.45f));
    c.fill(S::circle(k, kr), S::vertical(k.y - kr, k.y + kr, kWhite, rgb(205, 215, 230)));
}

void check(S& c, V2 o, float r) {
    // A darker disc set slightly lower shows as a thin rim under the badge.
    c.fill(S::circle(o + V2(0, r * 0.06f), r), shade(kGreen, 0.5f));
    c.fill(S::circle(o, r), S::vertical(o.y - r, o.y + r, rgb(120, 240, 160), rgb(20, 160, 80)));
    c.fill(S::ring(o, r * 0.84f, r * 0.08f), withAlpha(kWhite, 0.7f));
    // The two strokes share the point (-0.1 r, 0.38 r), which forms the corner of the tick.
    c.fill(S::segment(o + V2(-r * 0.45f, 0), o + V2(-r * 0.1f, r * 0.38f), r * 0.16f), kWhite);
    c.fill(S::segment(o + V2(-r * 0.1f, r * 0.38f), o + V2(r * 0.5f, -r * 0.4f), r * 0.16f), kWhite);
}

// The aerials are painted first and meet on the top edge of the case, which then covers their
// lower ends.
void television(S& c, V2 o, float r) {
    c.fill(S::segment(o + V2(-r * 0.35f, -r * 0.85f), o + V2(0, -r * 0.55f), r * 0.07f), rgb(220, 225, 235));
    c.fill(S::segment(o + V2(r * 0.35f, -r * 0.85f), o + V2(0, -r * 0.55f), r * 0.07f), rgb(220, 225, 235));
    c.fill(S::roundRect(o + V2(-r * 0.9f, -r * 0.55f), o + V2(r * 0.9f, r * 0.75f), r * 0.2f),
           S::vertical(o.y - r * 0.55f, o.y + r * 0.75f, rgb(70, 80, 110), rgb(30, 36, 60)));
    c.fill(S::roundRect(o + V2(-r * 0.72f, -r * 0.38f), o + V2(r * 0.72f, r * 0.58f), r * 0.1f),
           S::vertical(o.y - r * 0.38f, o.y + r * 0.58f, rgb(90, 200, 255), rgb(30, 110, 220)));
    c.fill(S::polygon(
               {o + V2(-r * 0.2f, -r * 0.15f), o + V2(r * 0.32f, r * 0.1f), o + V2(-r * 0.2f, r * 0.35f)}),
           kWhite);
}

void giftBadge(S& c, V2 o, float r) {
    c.fill(S::star(o, r, r * 0.78f, 14), S::vertical(o.y - r, o.y + r, rgb(255, 110, 90), rgb(210, 30, 60)));
    const V2 lo = o + V2(-r * 0.5f, -r * 0.18f), hi = o + V2(r * 0.5f, r * 0.55f);
    c.fill(S::roundRect(lo, hi, r * 0.08f), S::vertical(lo.y, hi.y, rgb(190, 140, 255), rgb(110, 50, 210)));
    c.fill(S::roundRect(o + V2(-r * 0.58f, -r * 0.38f), o + V2(r * 0.58f, -r * 0.12f), r * 0.06f),
           S::vertical(o.y - r * 0.38f, o.y - r * 0.12f, rgb(210, 170, 255), rgb(140, 80, 230)));
    // The ribbon spans from the top of the lid to the bottom of the box, so it has to follow both.
    // The two rings above it form the bow and just touch the lid.
    c.fill(S::roundRect(o + V2(-r * 0.1f, -r * 0.38f), o + V2(r * 0.1f, r * 0.55f), 2), kGold);
    c.fill(S::ring(o + V2(-r * 0.2f, -r * 0.5f), r * 0.13f, r * 0.07f), kGold);
    c.fill(S::ring(o + V2(r * 0.2f, -r * 0.5f), r * 0.13f, r * 0.07f), kGold);
}

void clockFace(S& c, V2 o, float r) {
    c.fill(S::circle(o + V2(0, r * 0.06f), r), withAlpha(kInk, 0.4f));
    c.fill(S::circle(o, r), S::vertical(o.y - r, o.y + r, kWhite, rgb(210, 220, 238)));
    c.fill(S::ring(o, r * 0.92f, r * 0.12f), rgb(46, 139, 255));
    // The longer hand points up and the shorter one right, so the clock reads three; the red hub
    // hides where they join.
    c.fill(S::segment(o, o + V2(0, -r * 0.55f), r * 0.12f), kInk);
    c.fill(S::segment(o, o + V2(r * 0.4f, 0), r * 0.12f), kInk);
    c.fill(S::circle(o, r * 0.1f), kRed);
}

// A foil pack of cards: crimped ends, a ball emblem and a band for its name.
void cardPack(S& c, C4 base, C4 band) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    std::vector<V2> outline;
    const int teeth = 9;
    // The outline runs left to right along the top and then right to left along the bottom, so the
    // polygon closes without crossing itself. Odd points lie 6 units further out than even ones at
    // both ends, which makes the zigzag; on a pack 128 wide they are 112 / 18, about 6.2 units,
    // apart.
    for (int i = 0; i <= teeth * 2; ++i) {
        outline.push_back({8 + (w - 16) * i / (teeth * 2.0f), (i % 2 ? 4.0f : 10.0f)});
    }
    for (int i = teeth * 2; i >= 0; --i) {
        outline.push_back({8 + (w - 16) * i / (teeth * 2.0f), h - (i % 2 ? 6.0f : 12.0f)});
    }
    const auto pack = S::polygon(outline);
    c.fill(S::outline(pack, 3), shade(base, 0.45f));
    c.fill(pack, S::vertical(0, h, tintTo(base, kWhite, 0.35f), shade(base, 0.7f)));
    // This slanted sheen is laid on before the emblem and the band, so it brightens the foil but
    // not them.
    c.fill(S::polygon({{8, h * 0.55f}, {w - 8, h * 0.25f}, {w - 8, h * 0.36f}, {8, h * 0.66f}}),
           withAlpha(kWhite, 0.2f));
    const V2 e(w / 2, h * 0.42f);
    c.fill(S::circle(e, w * 0.3f), withAlpha(kWhite, 0.25f));
    basketball(c, e, w * 0.24f, rgb(255, 120, 20), rgb(90, 30, 0));
    c.fill(S::roundRect({10, h * 0.72f}, {w - 10, h * 0.86f}, 4), band);
    c.fill(S::star(V2(w * 0.2f, h * 0.14f + 6), 7, 3), withAlpha(kWhite, 0.8f));
    c.fill(S::star(V2(w * 0.8f, h * 0.2f + 6), 5, 2), withAlpha(kWhite, 0.7f));
}

// The list behind both the atlas and the name query. Each entry holds a name, a size and a
// function that paints the sprite, so building the list draws nothing yet.
std::vector<SpriteDef> definitions() {
    std::vector<SpriteDef> d;
    auto icon = [&](const std::string& name, int s, std::function<void(S&, V2, float)> f) {
        // f and s are captured by value because the stored function outlives this call. The radius
        // leaves a margin of 3 units: a 64 unit icon is centred on 32 with r = 29.
        d.push_back({name, s, s, {}, [f, s](S& c) { f(c, V2(s / 2.0f), s / 2.0f - 3); }});
    };
    // The top row's round buttons, drawn at twice the size they show.
    auto face = [&](const std::string& name, C4 base, std::function<void(S&, V2, float)> f) {
        // The symbol gets radius 34 on a face whose centre is 56 units from the edge, which leaves
        // the button's rim visible around it.
        d.push_back({name, 112, 112, {}, [base, f](S& c) {
                         roundFace(c, base);
                         f(c, V2(56, 56), 34);
                     }});
    };
    face("sprite_main_settings", kNavyLight, [](S& c, V2 o, float r) { gear(c, o, r, kWhite); });
    face("sprite_main_bonus", kOrange, calendar);
    face("sprite_main_achieve", kPurple, trophy);
    face("sprite_main_shop", kGreen, cart);
    face("sprite_main_more", kBlue, tiles);
    face("sprite_main_watch", kNavyLight, eye);

    auto button = [&](const std::string& name, C4 base) {
        d.push_back({name, 160, 80, {30, 34, 30, 30}, [base](S& c) { glossy(c, base, 26); }});
    };
    button("sprite_btn_purple", kPurple);
    button("sprite_btn_teal", rgb(0, 180, 190));

    icon("sprite_main_hand", 96, pointingHand);
    icon("sprite_icon_music", 64, [](S& c, V2 o, float r) { note(c, o, r, kWhite); });
    icon("sprite_icon_sound", 64, [](S& c, V2 o, float r) { speaker(c, o, r, kWhite); });
    icon("sprite_icon_bell", 64, [](S& c, V2 o, float r) { bell(c, o, r, kWhite); });
    icon("sprite_icon_clock", 64, clockFace);
    icon("sprite_icon_advert", 96, television);
    icon("sprite_day_claimed", 64, check);
    icon("sprite_offer_badge", 128, giftBadge);
    d.push_back({"sprite_switch_on", 120, 56, {}, [](S& c) { toggle(c, true); }});
    d.push_back({"sprite_switch_off", 120, 56, {}, [](S& c) { toggle(c, false); }});

    // Calendar days: a light tile, today's gold frame and the dark cover of a day gone by.
    d.push_back(
        {"sprite_day_bg", 80, 80, {24, 24, 24, 24}, [](S& c) {
             // The shadow reaches down to 79 and the tile only to 76, so a strip of 3 units stays
             // visible under the tile.
             c.fill(S::roundRect({1, 3}, {79, 79}, 16), withAlpha(kInk, 0.3f));
             c.fill(S::roundRect({1, 1}, {79, 76}, 16), S::vertical(1, 76, kWhite, rgb(214, 226, 244)));
             c.fill(S::outline(S::roundRect({2, 2}, {78, 75}, 15), 2), withAlpha(rgb(120, 150, 200), 0.6f));
         }});
    d.push_back({"sprite_day_today", 80, 80, {26, 26, 26, 26}, [](S& c) {
                     // Four outlines along the same path get narrower (7, 5.5, 4, 2.5) and more
                     // opaque (0.25 up to 0.85), which builds a glow that is strongest in the
                     // middle of the line. The inside stays unpainted, so the frame can lie over a
                     // day tile.
                     for (int i = 0; i < 4; ++i) {
                         c.fill(S::outline(S::roundRect({5, 5}, {75, 75}, 16), 7 - i * 1.5f),
                                withAlpha(kGold, 0.25f + i * 0.2f));
                     }
                 }});
    d.push_back({"sprite_day_cover", 80, 80, {24, 24, 24, 24}, [](S& c) {
                     // Same rectangle and corner radius as the face of sprite_day_bg, so the cover
                     // fits it exactly; change both together.
                     c.fill(S::roundRect({1, 1}, {79, 76}, 16), withAlpha(kInk, 0.62f));
                 }});

    d.push_back(
        {"sprite_package_normal", 128, 172, {}, [](S& c) { cardPack(c, kBlue, rgb(255, 255, 255)); }});
    d.push_back({"sprite_package_advance", 128, 172, {}, [](S& c) { cardPack(c, kPurple, kGold); }});

    // Light for the package opening: rays, a soft white glow to tint and a spark.
    d.push_back({"sprite_rays", 256, 256, {}, [](S& c) {
                     const V2 o(128, 128);
                     // Sixteen wedges stand about 0.39 radians apart and are 0.18 wide, so the
                     // gaps are a little wider than the rays. The wedges run out to 140, past the
                     // canvas, but the fade reaches zero at 126, so no cut edge shows; halfway, at
                     // 63, the opacity is 0.275.
                     for (int i = 0; i < 16; ++i) {
                         const float a = 2 * kPi * i / 16.0f;
                         c.fill(S::polygon({o, polar(o, 140, a - 0.09f), polar(o, 140, a + 0.09f)}),
                                [o](glm::vec2 p) {
                                    const float k = std::max(0.0f, 1 - glm::length(p - o) / 126);
                                    return withAlpha(kWhite, 0.55f * k);
                                });
                     }
                 }});
    d.push_back({"sprite_glow_soft", 128, 128, {}, [](S& c) {
                     const V2 o(64, 64);
                     c.fill(S::circle(o, 63), [o](glm::vec2 p) {
                         // Squaring k makes the glow fall off quickly near the centre and fade
                         // gently at the rim: at half the radius the opacity is 0.25 * 0.9 =
                         // 0.225. The clamp matters because squaring a negative k would brighten
                         // again outside the circle.
                         const float k = std::max(0.0f, 1 - glm::length(p - o) / 63);
                         return withAlpha(kWhite, k * k * 0.9f);
                     });
                 }});
    icon("sprite_sparkle", 48, [](S& c, V2 o, float r) {
        c.fill(S::star(o, r, r * 0.22f, 4), withAlpha(rgb(255, 250, 220), 0.95f));
        c.fill(S::circle(o, r * 0.25f), kWhite);
    });
    return d;
}

} // namespace

// The definitions are made anew for each call; density goes only to pack(), so the sizes in the
// list stay the same at every density.
std::shared_ptr<engine::SpriteAtlas> MainMenuArt::build(float density) {
    return pack("mainmenu", definitions(), density);
}

// Passes the function itself, not a finished atlas, under the same name that build() packs with.
void MainMenuArt::install() {
    UiArt::installExtra("mainmenu", build);
}

// Taken from the list that build() packs, so a sprite added there appears here too, in the same
// order; no sprite is painted for it.
std::vector<std::string> MainMenuArt::spriteNames() {
    std::vector<std::string> names;
    for (const SpriteDef& d : definitions()) {
        names.push_back(d.name);
    }
    return names;
}

} // namespace fb::content
