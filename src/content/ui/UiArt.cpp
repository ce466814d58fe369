#include "content/ui/UiArt.h"

#include "content/ui/UiArtKit.h"

#include "content/ui/SdfCanvas.h"
#include "engine/ui/ArtDensity.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>

namespace fb::content {
namespace artkit {

using engine::Image;

C4 shade(C4 c, float k) {
    return {glm::vec3(c) * k, c.a};
}
C4 tintTo(C4 c, C4 to, float k) {
    return c + (to - c) * k;
}
C4 withAlpha(C4 c, float a) {
    return {glm::vec3(c), a};
}

// A glossy rounded button: a darker lip below, a gradient face and a soft highlight on top.
void glossy(SdfCanvas& c, C4 base, float radius) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(SdfCanvas::roundRect({2, 6}, {w - 2, h - 2}, radius), shade(base, 0.62f));
    c.fill(SdfCanvas::roundRect({2, 2}, {w - 2, h - 8}, radius),
           SdfCanvas::vertical(2, h - 8, tintTo(base, kWhite, 0.25f), shade(base, 0.9f)));
    c.fill(SdfCanvas::roundRect({10, 6}, {w - 10, h * 0.45f}, radius * 0.7f), withAlpha(kWhite, 0.22f));
}

// A round match button with an icon drawn by `icon` on top.
void roundButton(SdfCanvas& c, C4 base, const std::function<void(SdfCanvas&, V2, float)>& icon) {
    const float s = static_cast<float>(c.width());
    const float u = s / 200; // the lip and rim keep their share of the button at any size
    const V2 o(s / 2, s / 2);
    const float r = s / 2 - 4 * u;
    c.fill(SdfCanvas::circle(o + V2(0, 3 * u), r), withAlpha(shade(base, 0.45f), 0.9f));
    c.fill(SdfCanvas::circle(o, r - 2 * u),
           SdfCanvas::vertical(o.y - r, o.y + r, tintTo(base, kWhite, 0.3f), shade(base, 0.8f)));
    c.fill(SdfCanvas::ring(o, r - 8 * u, 5 * u), withAlpha(kWhite, 0.55f));
    c.fill(SdfCanvas::roundRect(o - V2(r * 0.6f, r * 0.85f), o + V2(r * 0.6f, -r * 0.35f), r * 0.4f),
           withAlpha(kWhite, 0.16f));
    icon(c, o, r);
}

void basketball(SdfCanvas& c, V2 o, float r, C4 colour, C4 seams) {
    c.fill(SdfCanvas::circle(o, r),
           SdfCanvas::vertical(o.y - r, o.y + r, tintTo(colour, kWhite, 0.2f), shade(colour, 0.8f)));
    const float t = std::max(2.0f, r * 0.09f);
    c.fill(SdfCanvas::segment(o - V2(r, 0), o + V2(r, 0), t), seams);
    c.fill(SdfCanvas::segment(o - V2(0, r), o + V2(0, r), t), seams);
    // Side seams, kept inside the ball.
    const SdfCanvas::Sdf ball = SdfCanvas::circle(o, r);
    c.fill(SdfCanvas::intersect(SdfCanvas::ring(o - V2(r * 1.25f, 0), r * 0.95f, t), ball), seams);
    c.fill(SdfCanvas::intersect(SdfCanvas::ring(o + V2(r * 1.25f, 0), r * 0.95f, t), ball), seams);
}

void arrow(SdfCanvas& c, V2 from, V2 to, float thickness, float head, C4 colour) {
    const V2 d = glm::normalize(to - from), n(-d.y, d.x);
    const V2 base = to - d * head;
    c.fill(SdfCanvas::segment(from, base + d * 2.0f, thickness), colour);
    c.fill(SdfCanvas::polygon({to, base + n * head * 0.75f, base - n * head * 0.75f}), colour);
}

void hand(SdfCanvas& c, V2 o, float r, C4 colour) {
    const float f = r * 0.16f;
    c.fill(SdfCanvas::roundRect(o + V2(-r * 0.42f, -r * 0.1f), o + V2(r * 0.42f, r * 0.6f), r * 0.25f),
           colour);
    for (int i = 0; i < 4; ++i) {
        const float x = -r * 0.3f + i * r * 0.2f;
        const float top = i == 0 || i == 3 ? -r * 0.45f : -r * 0.62f;
        c.fill(SdfCanvas::segment(o + V2(x, top), o + V2(x, 0), f), colour);
    }
    c.fill(SdfCanvas::segment(o + V2(-r * 0.38f, r * 0.25f), o + V2(-r * 0.62f, -r * 0.05f), f), colour);
}

void coin(SdfCanvas& c, V2 o, float r) {
    c.fill(SdfCanvas::circle(o + V2(0, r * 0.08f), r), shade(kGold, 0.6f));
    c.fill(SdfCanvas::circle(o, r),
           SdfCanvas::vertical(o.y - r, o.y + r, rgb(255, 232, 140), rgb(240, 160, 20)));
    c.fill(SdfCanvas::ring(o, r * 0.72f, r * 0.1f), withAlpha(rgb(200, 120, 0), 0.8f));
    c.fill(SdfCanvas::star(o, r * 0.45f, r * 0.2f), rgb(255, 246, 200));
}

void gem(SdfCanvas& c, V2 o, float r) {
    const std::vector<V2> outer{o + V2(-r, -r * 0.35f), o + V2(-r * 0.5f, -r * 0.8f),
                                o + V2(r * 0.5f, -r * 0.8f), o + V2(r, -r * 0.35f), o + V2(0, r * 0.95f)};
    c.fill(SdfCanvas::polygon(outer),
           SdfCanvas::vertical(o.y - r, o.y + r, rgb(160, 250, 255), rgb(0, 150, 220)));
    c.fill(SdfCanvas::polygon({o + V2(-r * 0.5f, -r * 0.8f), o + V2(r * 0.5f, -r * 0.8f),
                               o + V2(r * 0.25f, -r * 0.35f), o + V2(-r * 0.25f, -r * 0.35f)}),
           withAlpha(kWhite, 0.55f));
    c.fill(SdfCanvas::polygon(
               {o + V2(-r * 0.25f, -r * 0.35f), o + V2(r * 0.25f, -r * 0.35f), o + V2(0, r * 0.95f)}),
           withAlpha(kWhite, 0.25f));
}

SdfCanvas::Sdf heartShape(V2 o, float r) {
    const float k = r * 0.52f;
    auto lobes = SdfCanvas::unite(SdfCanvas::circle(o + V2(-k, -r * 0.25f), k),
                                  SdfCanvas::circle(o + V2(k, -r * 0.25f), k));
    return SdfCanvas::unite(lobes, SdfCanvas::polygon({o + V2(-r * 1.02f, -r * 0.12f),
                                                       o + V2(r * 1.02f, -r * 0.12f), o + V2(0, r * 0.95f)}));
}

void heart(SdfCanvas& c, V2 o, float r) {
    c.fill(heartShape(o + V2(0, r * 0.06f), r), shade(kRed, 0.6f));
    c.fill(heartShape(o, r), SdfCanvas::vertical(o.y - r, o.y + r, rgb(255, 140, 140), rgb(220, 30, 60)));
    c.fill(SdfCanvas::circle(o + V2(-r * 0.45f, -r * 0.4f), r * 0.17f), withAlpha(kWhite, 0.6f));
}

void starIcon(SdfCanvas& c, V2 o, float r, C4 top, C4 bottom) {
    c.fill(SdfCanvas::star(o + V2(0, r * 0.06f), r, r * 0.48f), shade(bottom, 0.6f));
    c.fill(SdfCanvas::star(o, r, r * 0.48f), SdfCanvas::vertical(o.y - r, o.y + r, top, bottom));
}

void card(SdfCanvas& c, C4 base) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(SdfCanvas::roundRect({2, 2}, {w - 2, h - 2}, 26), shade(base, 0.55f));
    c.fill(SdfCanvas::roundRect({6, 6}, {w - 6, h - 6}, 22),
           SdfCanvas::vertical(6, h - 6, tintTo(base, kWhite, 0.3f), shade(base, 0.7f)));
    // A diagonal sweep of light across the upper half.
    c.fill(SdfCanvas::polygon({{6, h * 0.42f}, {w - 6, h * 0.18f}, {w - 6, h * 0.3f}, {6, h * 0.54f}}),
           withAlpha(kWhite, 0.18f));
    c.fill(SdfCanvas::roundRect({18, h * 0.66f}, {w - 18, h - 18}, 14), withAlpha(kNavy, 0.55f));
    c.fill(SdfCanvas::outline(SdfCanvas::roundRect({12, 12}, {w - 12, h - 12}, 18), 3),
           withAlpha(kWhite, 0.6f));
}

void pill(SdfCanvas& c, C4 base) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(SdfCanvas::roundRect({1, 1}, {w - 1, h - 1}, h / 2),
           SdfCanvas::vertical(1, h, tintTo(base, kWhite, 0.2f), shade(base, 0.8f)));
    c.fill(SdfCanvas::outline(SdfCanvas::roundRect({3, 3}, {w - 3, h - 3}, h / 2 - 2), 2),
           withAlpha(kWhite, 0.7f));
}

void digit(SdfCanvas& c, const std::string& d, C4 colour) {
    const float s = static_cast<float>(c.width());
    c.text(d, {s / 2 + 4, s / 2 + 6}, s * 0.9f, withAlpha(kInk, 0.5f), withAlpha(kInk, 0.5f), 10);
    c.text(d, {s / 2, s / 2}, s * 0.9f, colour, kNavy, 9);
}

void title(SdfCanvas& c, const std::string& t, C4 top, C4 bottom) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(SdfCanvas::roundRect({20, h * 0.2f}, {w - 20, h * 0.85f}, h * 0.3f), withAlpha(kNavy, 0.75f));
    c.text(t, {w / 2, h / 2}, h * 0.62f, top, shade(bottom, 0.45f), 7);
    // The lower half of the letters in the deeper colour.
    Image lower(c.image().width(), c.image().height());
    SdfCanvas(lower, c.scale()).text(t, {w / 2, h / 2}, h * 0.62f, bottom);
    c.composite(lower, c.height() / 2);
}

// A round face button of the menus with an icon on it.
void roundFace(SdfCanvas& c, C4 base) {
    const float s = static_cast<float>(c.width());
    const V2 o(s / 2, s / 2);
    const float r = s / 2 - 3;
    c.fill(SdfCanvas::circle(o + V2(0, 3), r), withAlpha(shade(base, 0.4f), 0.9f));
    c.fill(SdfCanvas::circle(o, r - 2),
           SdfCanvas::vertical(o.y - r, o.y + r, tintTo(base, kWhite, 0.3f), shade(base, 0.8f)));
    c.fill(SdfCanvas::ring(o, r - 5, 3), withAlpha(kWhite, 0.5f));
    c.fill(SdfCanvas::roundRect(o - V2(r * 0.55f, r * 0.82f), o + V2(r * 0.55f, -r * 0.3f), r * 0.35f),
           withAlpha(kWhite, 0.14f));
}

void trophy(SdfCanvas& c, V2 o, float r) {
    const auto gold = SdfCanvas::vertical(o.y - r, o.y + r, rgb(255, 240, 150), rgb(230, 140, 0));
    c.fill(SdfCanvas::ring(o + V2(-r * 0.55f, -r * 0.3f), r * 0.28f, r * 0.12f), rgb(230, 150, 10));
    c.fill(SdfCanvas::ring(o + V2(r * 0.55f, -r * 0.3f), r * 0.28f, r * 0.12f), rgb(230, 150, 10));
    c.fill(SdfCanvas::polygon({o + V2(-r * 0.6f, -r * 0.75f), o + V2(r * 0.6f, -r * 0.75f),
                               o + V2(r * 0.42f, -r * 0.05f), o + V2(r * 0.12f, r * 0.25f),
                               o + V2(-r * 0.12f, r * 0.25f), o + V2(-r * 0.42f, -r * 0.05f)}),
           gold);
    c.fill(SdfCanvas::roundRect(o + V2(-r * 0.12f, r * 0.2f), o + V2(r * 0.12f, r * 0.55f), 2),
           rgb(230, 150, 10));
    c.fill(SdfCanvas::roundRect(o + V2(-r * 0.45f, r * 0.55f), o + V2(r * 0.45f, r * 0.8f), r * 0.08f), gold);
    c.fill(SdfCanvas::star(o + V2(0, -r * 0.4f), r * 0.2f, r * 0.09f), withAlpha(kWhite, 0.8f));
}

void eye(SdfCanvas& c, V2 o, float r) {
    const auto lids = SdfCanvas::intersect(SdfCanvas::circle(o + V2(0, r * 0.75f), r * 1.2f),
                                           SdfCanvas::circle(o + V2(0, -r * 0.75f), r * 1.2f));
    c.fill(lids, kWhite);
    c.fill(SdfCanvas::circle(o, r * 0.36f), rgb(30, 90, 200));
    c.fill(SdfCanvas::circle(o, r * 0.17f), kInk);
    c.fill(SdfCanvas::circle(o + V2(-r * 0.12f, -r * 0.12f), r * 0.08f), kWhite);
}

void cart(SdfCanvas& c, V2 o, float r) {
    const float t = r * 0.13f;
    c.fill(SdfCanvas::segment(o + V2(-r * 0.85f, -r * 0.55f), o + V2(-r * 0.55f, -r * 0.55f), t), kWhite);
    c.fill(SdfCanvas::polygon({o + V2(-r * 0.58f, -r * 0.4f), o + V2(r * 0.85f, -r * 0.4f),
                               o + V2(r * 0.6f, r * 0.25f), o + V2(-r * 0.38f, r * 0.25f)}),
           kWhite);
    c.fill(SdfCanvas::circle(o + V2(-r * 0.3f, r * 0.58f), r * 0.15f), kWhite);
    c.fill(SdfCanvas::circle(o + V2(r * 0.45f, r * 0.58f), r * 0.15f), kWhite);
}

void power(SdfCanvas& c, V2 o, float r) {
    const float t = r * 0.16f;
    c.fill(SdfCanvas::subtract(SdfCanvas::ring(o + V2(0, r * 0.08f), r * 0.55f, t),
                               SdfCanvas::polygon({o, o + V2(-r * 0.45f, -r), o + V2(r * 0.45f, -r)})),
           kWhite);
    c.fill(SdfCanvas::segment(o + V2(0, -r * 0.7f), o + V2(0, -r * 0.05f), t), kWhite);
}

void bottle(SdfCanvas& c, V2 o, float r) {
    const auto glass =
        SdfCanvas::unite(SdfCanvas::circle(o + V2(0, r * 0.28f), r * 0.62f),
                         SdfCanvas::roundRect(o + V2(-r * 0.22f, -r * 0.8f), o + V2(r * 0.22f, 0), r * 0.1f));
    c.fill(SdfCanvas::outline(glass, r * 0.12f), rgb(60, 20, 90));
    c.fill(glass, SdfCanvas::vertical(o.y - r, o.y + r, rgb(220, 170, 255), rgb(140, 60, 230)));
    c.fill(SdfCanvas::roundRect(o + V2(-r * 0.3f, -r * 0.98f), o + V2(r * 0.3f, -r * 0.74f), r * 0.06f),
           rgb(190, 130, 70));
    c.fill(heartShape(o + V2(0, r * 0.3f), r * 0.32f), rgb(255, 90, 120));
    c.fill(SdfCanvas::circle(o + V2(-r * 0.28f, r * 0.05f), r * 0.1f), withAlpha(kWhite, 0.6f));
}

// Draws every definition at `density` and packs them into one atlas.
std::shared_ptr<engine::SpriteAtlas> pack(const std::string& name, const std::vector<SpriteDef>& defs,
                                          float density) {
    // The definitions are in design pixels: the art at the default density.
    const float k = density / engine::ArtDensity::kDefault;
    // Each picture is drawn on its own, so several cores draw them: this is the first screen's wait.
    std::vector<Image> pictures(defs.size());
    std::atomic<std::size_t> next{0};
    auto drawSome = [&] {
        for (std::size_t i; (i = next++) < defs.size();) {
            pictures[i].resize(static_cast<int>(std::lround(defs[i].w * k)),
                               static_cast<int>(std::lround(defs[i].h * k)));
            SdfCanvas canvas(pictures[i], k);
            defs[i].draw(canvas);
        }
    };
    const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
    std::vector<std::thread> pool;
    for (int t = 0; t < helpers; ++t) {
        try {
            pool.emplace_back(drawSome);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the ones started and this one draw the rest
        }
    }
    drawSome();
    for (std::thread& t : pool) {
        t.join();
    }
    // Pack with a gap so that filtering never mixes neighbours.
    constexpr int kPad = 4;
    const int atlasWidth = k > 1 ? 2048 : 1024;
    std::vector<stbrp_rect> rects(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        rects[i] = {};
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i].width() + kPad * 2;
        rects[i].h = pictures[i].height() + kPad * 2;
    }
    int height = 512;
    for (;; height *= 2) {
        std::vector<stbrp_node> nodes(atlasWidth);
        stbrp_context ctx;
        stbrp_init_target(&ctx, atlasWidth, height, nodes.data(), static_cast<int>(nodes.size()));
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) {
            break;
        }
    }
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    Image& img = atlas->image();
    img.resize(atlasWidth, height);
    for (const stbrp_rect& r : rects) {
        const SpriteDef& def = defs[static_cast<size_t>(r.id)];
        const Image& pic = pictures[static_cast<size_t>(r.id)];
        const int x0 = r.x + kPad, y0 = r.y + kPad;
        for (int y = 0; y < pic.height(); ++y) {
            std::copy(pic.pixel(0, y), pic.pixel(0, y) + pic.width() * 4, img.pixel(x0, y0 + y));
        }
        engine::SpriteFrame f;
        f.name = def.name;
        f.x = x0;
        f.y = y0;
        f.width = pic.width();
        f.height = pic.height();
        f.border = def.border * k;
        f.pixelsPerUnit = density;
        atlas->addFrame(f);
    }
    img.touch();
    return atlas;
}

} // namespace artkit

namespace {

using namespace artkit;
using Def = SpriteDef;

// The menus' own sprites, in an atlas of their own so that the match's stays small.
std::vector<Def> menuDefinitions() {
    std::vector<Def> d;
    auto icon = [&](const std::string& name, int s, std::function<void(SdfCanvas&, V2, float)> f) {
        d.push_back({name, s, s, {}, [f, s](SdfCanvas& c) { f(c, V2(s / 2.0f), s / 2.0f - 3); }});
    };
    // The dialog: a deep blue header over a light panel, nine-sliced so any size keeps its edges.
    d.push_back({"sprite_menu_dialog", 200, 200, {44, 44, 44, 100}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({2, 6}, {198, 198}, 34), withAlpha(kInk, 0.55f));
                     c.fill(SdfCanvas::roundRect({2, 2}, {198, 194}, 34),
                            SdfCanvas::vertical(2, 194, rgb(250, 252, 255), rgb(206, 218, 238)));
                     const auto header = SdfCanvas::intersect(SdfCanvas::roundRect({2, 2}, {198, 194}, 34),
                                                              SdfCanvas::roundRect({0, 0}, {200, 90}, 0));
                     c.fill(header,
                            SdfCanvas::vertical(2, 90, tintTo(kBlue, kWhite, 0.25f), shade(kBlue, 0.7f)));
                     c.fill(SdfCanvas::roundRect({14, 8}, {186, 38}, 14), withAlpha(kWhite, 0.18f));
                     c.fill(SdfCanvas::roundRect({2, 88}, {198, 93}, 0), withAlpha(kGold, 0.9f));
                     c.fill(SdfCanvas::outline(SdfCanvas::roundRect({3, 3}, {197, 193}, 33), 2),
                            withAlpha(kWhite, 0.8f));
                 }});
    // A dark glass strip for the currency bar and the screens' headers.
    d.push_back({"sprite_menu_pill", 128, 64, {32, 0, 32, 0}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({1, 3}, {127, 63}, 30), withAlpha(kInk, 0.5f));
                     c.fill(SdfCanvas::roundRect({1, 1}, {127, 60}, 29),
                            SdfCanvas::vertical(1, 60, rgb(30, 46, 84, 0.92f), rgb(12, 20, 42, 0.92f)));
                     c.fill(SdfCanvas::outline(SdfCanvas::roundRect({2, 2}, {126, 59}, 28), 2),
                            withAlpha(kCyan, 0.45f));
                     c.fill(SdfCanvas::roundRect({16, 6}, {112, 20}, 7), withAlpha(kWhite, 0.1f));
                 }});
    // A light card for tips and lists.
    d.push_back({"sprite_menu_card", 96, 96, {30, 30, 30, 30}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({1, 4}, {95, 95}, 24), withAlpha(kInk, 0.45f));
                     c.fill(SdfCanvas::roundRect({1, 1}, {95, 92}, 24),
                            SdfCanvas::vertical(1, 92, rgb(36, 56, 100, 0.94f), rgb(18, 28, 58, 0.94f)));
                     c.fill(SdfCanvas::outline(SdfCanvas::roundRect({3, 3}, {93, 90}, 22), 2),
                            withAlpha(kWhite, 0.22f));
                 }});
    d.push_back({"sprite_btn_close", 100, 100, {}, [](SdfCanvas& c) {
                     roundFace(c, kRed);
                     const V2 o(50, 50);
                     c.fill(SdfCanvas::segment(o - V2(16, 16), o + V2(16, 16), 10), kWhite);
                     c.fill(SdfCanvas::segment(o + V2(-16, 16), o + V2(16, -16), 10), kWhite);
                 }});
    d.push_back({"sprite_btn_back", 112, 112, {}, [](SdfCanvas& c) {
                     roundFace(c, kBlue);
                     arrow(c, V2(76, 56), V2(30, 56), 12, 24, kWhite);
                 }});
    d.push_back({"sprite_btn_quit", 112, 112, {}, [](SdfCanvas& c) {
                     roundFace(c, kNavyLight);
                     power(c, V2(56, 56), 30);
                 }});
    d.push_back({"sprite_btn_plus", 64, 64, {}, [](SdfCanvas& c) {
                     roundFace(c, kGreen);
                     const V2 o(32, 32);
                     c.fill(SdfCanvas::segment(o - V2(13, 0), o + V2(13, 0), 7), kWhite);
                     c.fill(SdfCanvas::segment(o - V2(0, 13), o + V2(0, 13), 7), kWhite);
                 }});
    // The glowing head of the loading line.
    d.push_back({"sprite_glow", 64, 64, {}, [](SdfCanvas& c) {
                     for (int i = 0; i < 8; ++i) {
                         c.fill(SdfCanvas::circle({32, 32}, 30 - i * 3.5f),
                                withAlpha(rgb(170, 230, 255), 0.1f + i * 0.03f));
                     }
                 }});
    icon("sprite_icon_trophy", 96, trophy);
    icon("sprite_icon_eye", 96, eye);
    icon("sprite_icon_cart", 96, cart);
    icon("sprite_icon_power", 96, power);
    icon("sprite_icon_bottle", 64, bottle);
    icon("sprite_card_upgrade", 48, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::circle(o, r),
               SdfCanvas::vertical(o.y - r, o.y + r, rgb(120, 240, 160), rgb(20, 160, 80)));
        arrow(c, o + V2(0, r * 0.55f), o + V2(0, -r * 0.6f), r * 0.28f, r * 0.5f, kWhite);
    });
    icon("sprite_card_tag", 48, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::circle(o, r),
               SdfCanvas::vertical(o.y - r, o.y + r, rgb(255, 230, 120), rgb(240, 150, 0)));
        c.fill(SdfCanvas::segment(o + V2(-r * 0.45f, 0), o + V2(-r * 0.1f, r * 0.38f), r * 0.22f), kWhite);
        c.fill(SdfCanvas::segment(o + V2(-r * 0.1f, r * 0.38f), o + V2(r * 0.5f, -r * 0.4f), r * 0.22f),
               kWhite);
    });
    // The glow round a card that can be upgraded, nine-sliced.
    d.push_back({"sprite_card_glow", 96, 96, {34, 34, 34, 34}, [](SdfCanvas& c) {
                     for (int i = 0; i < 6; ++i) {
                         c.fill(SdfCanvas::outline(SdfCanvas::roundRect({8, 8}, {88, 88}, 24), 14 - i * 2.0f),
                                withAlpha(rgb(120, 255, 170), 0.08f + i * 0.05f));
                     }
                 }});
    return d;
}

std::vector<Def> definitions() {
    std::vector<Def> d;
    auto button = [&](const std::string& name, C4 base) {
        d.push_back({name, 160, 80, {30, 34, 30, 30}, [base](SdfCanvas& c) { glossy(c, base, 26); }});
    };
    button("sprite_dialog_btn", kGreen);
    button("sprite_dialog_btn3", kGrey);
    button("sprite_btn_bg2", kOrange);
    button("sprite_teammanage_btn1", rgb(255, 236, 170));
    button("sprite_teammanage_btn2", kNavyLight);
    button("sprite_teammanage_btn3", kBlue);
    button("sprite_teammanage_btn4", kGold);
    button("sprite_achievement_btn1", kGold);
    button("sprite_achievement_btn2", kGrey);
    button("sprite_btn_blue", kBlue);
    button("sprite_btn_red", kRed);

    // Drawn at the sizes the match HUD shows them (the main button 112 units, the second 86, pause
    // 58), so that they stay one texel per pixel.
    auto round = [&](const std::string& name, C4 base, std::function<void(SdfCanvas&, V2, float)> icon,
                     int size = 224) {
        d.push_back(
            {name, size, size, {0, 0, 0, 0}, [base, icon](SdfCanvas& c) { roundButton(c, base, icon); }});
    };
    round("sprite_game_shoot", kOrange, [](SdfCanvas& c, V2 o, float r) {
        basketball(c, o + V2(0, r * 0.12f), r * 0.42f, rgb(255, 120, 20), rgb(90, 30, 0));
        arrow(c, o + V2(0, -r * 0.3f), o + V2(0, -r * 0.75f), r * 0.1f, r * 0.2f, kWhite);
    });
    round(
        "sprite_game_pass", kBlue,
        [](SdfCanvas& c, V2 o, float r) {
            c.fill(SdfCanvas::circle(o + V2(-r * 0.42f, r * 0.22f), r * 0.18f), kWhite);
            arrow(c, o + V2(-r * 0.2f, r * 0.1f), o + V2(r * 0.6f, -r * 0.3f), r * 0.14f, r * 0.3f, kWhite);
        },
        172);
    round("sprite_game_block", kRed,
          [](SdfCanvas& c, V2 o, float r) { hand(c, o + V2(0, r * 0.05f), r * 0.85f, kWhite); });
    round("sprite_game_steal", kPurple, [](SdfCanvas& c, V2 o, float r) {
        basketball(c, o + V2(r * 0.2f, 0), r * 0.34f, rgb(255, 120, 20), rgb(90, 30, 0));
        for (int i = -1; i <= 1; ++i) {
            c.fill(SdfCanvas::segment(o + V2(-r * 0.65f, i * r * 0.22f), o + V2(-r * 0.25f, i * r * 0.22f),
                                      r * 0.09f),
                   kWhite);
        }
    });
    round(
        "sprite_game_switch", kGreen,
        [](SdfCanvas& c, V2 o, float r) {
            const float rr = r * 0.48f;
            c.fill(SdfCanvas::subtract(SdfCanvas::ring(o, rr, r * 0.13f),
                                       SdfCanvas::polygon({o + V2(-r, -r * 0.12f), o + V2(r, r * 0.12f),
                                                           o + V2(r, r * 0.4f), o + V2(-r, -r * 0.4f)})),
                   kWhite);
            c.fill(SdfCanvas::polygon({o + V2(rr - r * 0.2f, -r * 0.1f), o + V2(rr + r * 0.2f, -r * 0.1f),
                                       o + V2(rr, r * 0.18f)}),
                   kWhite);
            c.fill(SdfCanvas::polygon({o + V2(-rr - r * 0.2f, r * 0.1f), o + V2(-rr + r * 0.2f, r * 0.1f),
                                       o + V2(-rr, -r * 0.18f)}),
                   kWhite);
        },
        172);
    round(
        "sprite_game_pause", kNavyLight,
        [](SdfCanvas& c, V2 o, float r) {
            c.fill(
                SdfCanvas::roundRect(o + V2(-r * 0.32f, -r * 0.4f), o + V2(-r * 0.1f, r * 0.4f), r * 0.06f),
                kWhite);
            c.fill(SdfCanvas::roundRect(o + V2(r * 0.1f, -r * 0.4f), o + V2(r * 0.32f, r * 0.4f), r * 0.06f),
                   kWhite);
        },
        116);

    d.push_back({"sprite_game_count3", 240, 240, {}, [](SdfCanvas& c) { digit(c, "3", kGold); }});
    d.push_back({"sprite_game_count2", 240, 240, {}, [](SdfCanvas& c) { digit(c, "2", kOrange); }});
    d.push_back({"sprite_game_count1", 240, 240, {}, [](SdfCanvas& c) { digit(c, "1", kRed); }});
    d.push_back({"sprite_gameover_win", 560, 160, {}, [](SdfCanvas& c) {
                     title(c, "YOU WIN", rgb(255, 240, 150), kOrange);
                 }});
    d.push_back({"sprite_gameover_lose", 560, 160, {}, [](SdfCanvas& c) {
                     title(c, "YOU LOSE", rgb(210, 225, 245), rgb(90, 110, 150));
                 }});

    auto icon = [&](const std::string& name, int s, std::function<void(SdfCanvas&, V2, float)> f) {
        d.push_back({name, s, s, {}, [f, s](SdfCanvas& c) { f(c, V2(s / 2.0f), s / 2.0f - 3); }});
    };
    icon("sprite_coingroup_coin", 64, coin);
    icon("sprite_coingroup_gem", 64, gem);
    icon("sprite_coingroup_heart", 64,
         [](SdfCanvas& c, V2 o, float r) { heart(c, o + V2(0, 2), r * 0.95f); });
    icon("sprite_achievement_star", 72,
         [](SdfCanvas& c, V2 o, float r) { starIcon(c, o, r, rgb(255, 245, 160), rgb(255, 170, 0)); });
    icon("sprite_achievement_star_gray", 72,
         [](SdfCanvas& c, V2 o, float r) { starIcon(c, o, r, rgb(200, 205, 215), rgb(110, 118, 130)); });
    icon("sprite_icon_star", 64,
         [](SdfCanvas& c, V2 o, float r) { starIcon(c, o, r, rgb(255, 245, 160), rgb(255, 170, 0)); });
    icon("sprite_icon_lock", 64, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::ring(o + V2(0, -r * 0.25f), r * 0.42f, r * 0.16f), rgb(200, 205, 215));
        c.fill(SdfCanvas::roundRect(o + V2(-r * 0.7f, -r * 0.2f), o + V2(r * 0.7f, r * 0.85f), r * 0.2f),
               SdfCanvas::vertical(o.y - r * 0.2f, o.y + r, kGold, rgb(220, 140, 0)));
        c.fill(SdfCanvas::circle(o + V2(0, r * 0.25f), r * 0.14f), kInk);
        c.fill(SdfCanvas::segment(o + V2(0, r * 0.3f), o + V2(0, r * 0.55f), r * 0.12f), kInk);
    });
    icon("sprite_icon_plus", 64, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::circle(o, r),
               SdfCanvas::vertical(o.y - r, o.y + r, rgb(120, 240, 160), rgb(20, 160, 80)));
        c.fill(SdfCanvas::segment(o - V2(r * 0.5f, 0), o + V2(r * 0.5f, 0), r * 0.26f), kWhite);
        c.fill(SdfCanvas::segment(o - V2(0, r * 0.5f), o + V2(0, r * 0.5f), r * 0.26f), kWhite);
    });
    icon("sprite_icon_ball", 64,
         [](SdfCanvas& c, V2 o, float r) { basketball(c, o, r, rgb(255, 120, 20), rgb(90, 30, 0)); });
    icon("sprite_dot", 32, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::circle(o, r), kRed);
        c.fill(SdfCanvas::ring(o, r - 2, 3), kWhite);
    });

    auto infoButton = [&](const std::string& name, C4 base) {
        icon(name, 72, [base](SdfCanvas& c, V2 o, float r) {
            c.fill(SdfCanvas::circle(o, r),
                   SdfCanvas::vertical(o.y - r, o.y + r, tintTo(base, kWhite, 0.3f), shade(base, 0.8f)));
            c.fill(SdfCanvas::ring(o, r - 3, 3), withAlpha(kWhite, 0.8f));
            c.fill(SdfCanvas::circle(o + V2(0, -r * 0.42f), r * 0.13f), kWhite);
            c.fill(SdfCanvas::segment(o + V2(0, -r * 0.12f), o + V2(0, r * 0.5f), r * 0.2f), kWhite);
        });
    };
    infoButton("sprite_teammanage_infobtn", kBlue);
    infoButton("sprite_teammanage_infobtn2", kGrey);
    icon("sprite_teammanage_clothe", 96, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::polygon({o + V2(-r * 0.35f, -r * 0.8f), o + V2(r * 0.35f, -r * 0.8f),
                                   o + V2(r * 0.9f, -r * 0.45f), o + V2(r * 0.65f, -r * 0.05f),
                                   o + V2(r * 0.45f, -r * 0.2f), o + V2(r * 0.45f, r * 0.85f),
                                   o + V2(-r * 0.45f, r * 0.85f), o + V2(-r * 0.45f, -r * 0.2f),
                                   o + V2(-r * 0.65f, -r * 0.05f), o + V2(-r * 0.9f, -r * 0.45f)}),
               SdfCanvas::vertical(o.y - r, o.y + r, rgb(90, 170, 255), rgb(30, 90, 200)));
        c.text("23", o + V2(0, r * 0.2f), r * 0.7f, kWhite);
    });
    icon("sprite_teammanage_ball", 96,
         [](SdfCanvas& c, V2 o, float r) { basketball(c, o, r * 0.9f, rgb(255, 120, 20), rgb(90, 30, 0)); });
    icon("sprite_teammanage_action", 96, [](SdfCanvas& c, V2 o, float r) {
        c.fill(SdfCanvas::polygon({o + V2(r * 0.2f, -r * 0.9f), o + V2(-r * 0.55f, r * 0.1f),
                                   o + V2(-r * 0.05f, r * 0.1f), o + V2(-r * 0.25f, r * 0.9f),
                                   o + V2(r * 0.55f, -r * 0.15f), o + V2(r * 0.05f, -r * 0.15f)}),
               SdfCanvas::vertical(o.y - r, o.y + r, rgb(255, 245, 150), kOrange));
    });
    // One picture per move: the hoop, the ball and the way it goes there (an arc for a lay-up, a
    // zigzag for the euro step, a turn for the spins, crossed legs), with one or two hands for dunks.
    struct Move {
        std::vector<V2> path; // in radii from the centre, y down; the arrow ends at the last point
        int hands;            // 0 lay-up, 1 one-hand dunk, 2 two-hand dunk
        bool turn, cross;
    };
    const std::vector<Move> moves = {
        {{{-0.75f, 0.7f}, {-0.45f, -0.2f}, {-0.05f, -0.55f}, {0.3f, -0.45f}}, 0, false, false},
        {{{0.05f, 0.5f}, {0.3f, -0.25f}, {0.42f, -0.3f}}, 1, false, false},
        {{{-0.85f, 0.75f}, {-0.6f, -0.3f}, {-0.1f, -0.75f}, {0.35f, -0.45f}}, 1, false, false},
        {{{0.2f, 0.75f}, {0.85f, 0.25f}, {0.55f, -0.3f}}, 1, false, false},
        {{{0.45f, 0.8f}, {0.9f, 0.1f}, {0.6f, -0.4f}}, 0, false, false},
        {{{0.05f, 0.5f}, {0.3f, -0.25f}, {0.42f, -0.3f}}, 2, false, false},
        {{{-0.8f, 0.8f}, {-0.35f, 0.45f}, {-0.7f, 0.1f}, {-0.15f, -0.2f}, {0.3f, -0.45f}}, 0, false, false},
        {{{-0.2f, 0.7f}, {0.3f, -0.3f}}, 1, true, false},
        {{{-0.2f, 0.7f}, {0.3f, -0.3f}}, 1, false, true},
        {{{-0.5f, 0.75f}, {0.2f, -0.4f}}, 0, true, false},
        {{{-0.2f, 0.7f}, {0.3f, -0.3f}}, 2, false, true},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move m = moves[i];
        icon("sprite_teammanage_action" + std::to_string(i + 1), 64, [m](SdfCanvas& c, V2 o, float r) {
            const auto at = [o, r](V2 p) { return o + p * r; };
            const C4 line = rgb(255, 235, 150);
            const float t = r * 0.075f;
            // Hoop: board, rim and net.
            c.fill(SdfCanvas::segment(at({0.85f, -0.9f}), at({0.85f, -0.2f}), t * 1.2f), kWhite);
            c.fill(SdfCanvas::segment(at({0.25f, -0.4f}), at({0.8f, -0.4f}), t * 1.1f), kOrange);
            for (float x : {0.3f, 0.52f, 0.75f}) {
                c.fill(
                    SdfCanvas::segment(at({x, -0.4f}), at({0.52f + (x - 0.52f) * 0.6f, -0.08f}), t * 0.45f),
                    withAlpha(kWhite, 0.8f));
            }
            for (std::size_t k = 0; k + 2 < m.path.size(); ++k) {
                c.fill(SdfCanvas::segment(at(m.path[k]), at(m.path[k + 1]), t), line);
            }
            const std::size_t n = m.path.size();
            arrow(c, at(m.path[n - 2]), at(m.path[n - 1]), t, r * 0.2f, line);
            if (m.turn) {
                c.fill(SdfCanvas::intersect(SdfCanvas::ring(at({-0.35f, 0.3f}), r * 0.42f, t),
                                            SdfCanvas::circle(at({-0.6f, 0.05f}), r * 0.5f)),
                       line);
                arrow(c, at({-0.72f, 0.38f}), at({-0.76f, 0.5f}), t, r * 0.16f, line);
            }
            if (m.cross) {
                c.fill(SdfCanvas::segment(at({-0.8f, 0.35f}), at({-0.35f, 0.85f}), t * 1.3f), kWhite);
                c.fill(SdfCanvas::segment(at({-0.35f, 0.35f}), at({-0.8f, 0.85f}), t * 1.3f), kWhite);
            }
            const V2 ballAt = m.hands > 0 ? V2(0.35f, -0.62f) : m.path.front();
            basketball(c, at(ballAt), r * 0.24f, rgb(255, 120, 20), rgb(90, 30, 0));
            for (int h = 0; h < m.hands; ++h) {
                hand(c, at({0.05f - 0.35f * static_cast<float>(h), -0.2f + 0.12f * static_cast<float>(h)}),
                     r * 0.36f, rgb(240, 190, 150));
            }
        });
    }
    auto package = [&](const std::string& name, C4 base, C4 ribbon) {
        icon(name, 128, [base, ribbon](SdfCanvas& c, V2 o, float r) {
            c.fill(
                SdfCanvas::roundRect(o + V2(-r * 0.8f, -r * 0.35f), o + V2(r * 0.8f, r * 0.85f), r * 0.12f),
                SdfCanvas::vertical(o.y - r * 0.35f, o.y + r, tintTo(base, kWhite, 0.2f), shade(base, 0.7f)));
            c.fill(SdfCanvas::roundRect(o + V2(-r * 0.9f, -r * 0.6f), o + V2(r * 0.9f, -r * 0.25f), r * 0.1f),
                   SdfCanvas::vertical(o.y - r * 0.6f, o.y - r * 0.25f, tintTo(base, kWhite, 0.35f), base));
            c.fill(SdfCanvas::roundRect(o + V2(-r * 0.14f, -r * 0.6f), o + V2(r * 0.14f, r * 0.85f), 2),
                   ribbon);
            c.fill(SdfCanvas::circle(o + V2(-r * 0.25f, -r * 0.72f), r * 0.18f), ribbon);
            c.fill(SdfCanvas::circle(o + V2(r * 0.25f, -r * 0.72f), r * 0.18f), ribbon);
        });
    };
    package("sprite_bounus_normal", kBlue, kWhite);
    package("sprite_bounus_advance", kPurple, kGold);
    icon("sprite_bounus_coin", 128, [](SdfCanvas& c, V2 o, float r) {
        coin(c, o + V2(-r * 0.35f, r * 0.25f), r * 0.48f);
        coin(c, o + V2(r * 0.35f, r * 0.25f), r * 0.48f);
        coin(c, o + V2(0, -r * 0.25f), r * 0.52f);
    });
    icon("sprite_bounus_gem", 128, [](SdfCanvas& c, V2 o, float r) {
        gem(c, o + V2(-r * 0.4f, r * 0.25f), r * 0.45f);
        gem(c, o + V2(r * 0.4f, r * 0.25f), r * 0.45f);
        gem(c, o + V2(0, -r * 0.2f), r * 0.55f);
    });

    d.push_back({"sprite_card_offesneBg", 240, 320, {}, [](SdfCanvas& c) { card(c, rgb(235, 60, 70)); }});
    d.push_back({"sprite_card_controlBg", 240, 320, {}, [](SdfCanvas& c) { card(c, rgb(0, 190, 215)); }});
    d.push_back({"sprite_card_balanceBg", 240, 320, {}, [](SdfCanvas& c) { card(c, rgb(255, 132, 0)); }});
    d.push_back({"sprite_teammanage_tagOffense", 120, 44, {20, 0, 20, 0}, [](SdfCanvas& c) {
                     pill(c, rgb(235, 60, 70));
                 }});
    d.push_back({"sprite_teammanage_tagControl", 120, 44, {20, 0, 20, 0}, [](SdfCanvas& c) {
                     pill(c, rgb(0, 190, 215));
                 }});
    d.push_back({"sprite_teammanage_tagBalance", 120, 44, {20, 0, 20, 0}, [](SdfCanvas& c) {
                     pill(c, rgb(255, 132, 0));
                 }});

    // Panels, frames and bars, all nine-sliced.
    d.push_back({"sprite_panel", 128, 128, {40, 40, 40, 40}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({2, 4}, {126, 126}, 30), withAlpha(kInk, 0.6f));
                     c.fill(SdfCanvas::roundRect({2, 2}, {126, 122}, 30),
                            SdfCanvas::vertical(2, 122, kNavyLight, kNavy));
                     c.fill(SdfCanvas::outline(SdfCanvas::roundRect({8, 8}, {120, 116}, 24), 3),
                            withAlpha(kCyan, 0.55f));
                 }});
    d.push_back({"sprite_dialog_bg", 128, 144, {40, 40, 40, 60}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({2, 4}, {126, 142}, 32), withAlpha(kInk, 0.7f));
                     c.fill(SdfCanvas::roundRect({2, 2}, {126, 138}, 32),
                            SdfCanvas::vertical(2, 138, rgb(250, 252, 255), rgb(210, 222, 240)));
                     c.fill(SdfCanvas::roundRect({2, 2}, {126, 56}, 32),
                            SdfCanvas::vertical(2, 56, tintTo(kBlue, kWhite, 0.2f), shade(kBlue, 0.85f)));
                     c.fill(SdfCanvas::roundRect({2, 36}, {126, 56}, 0),
                            SdfCanvas::vertical(36, 56, shade(kBlue, 0.9f), shade(kBlue, 0.85f)));
                 }});
    d.push_back(
        {"sprite_frame", 96, 96, {32, 32, 32, 32}, [](SdfCanvas& c) {
             c.fill(SdfCanvas::outline(SdfCanvas::roundRect({5, 5}, {91, 91}, 22), 6), kGold);
             c.fill(SdfCanvas::outline(SdfCanvas::roundRect({5, 5}, {91, 91}, 22), 2), rgb(255, 245, 190));
         }});
    d.push_back({"sprite_bar_bg", 96, 32, {16, 0, 16, 0}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({1, 1}, {95, 31}, 15), withAlpha(kInk, 0.85f));
                     c.fill(SdfCanvas::outline(SdfCanvas::roundRect({2, 2}, {94, 30}, 14), 2),
                            withAlpha(kWhite, 0.35f));
                 }});
    // The match scoreboard and its clock, drawn whole at the size they are shown.
    auto board = [&](const std::string& name, int w, int h, float radius) {
        d.push_back({name, w, h, {}, [radius](SdfCanvas& c) {
                         const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
                         c.fill(SdfCanvas::roundRect({1, 1}, {w - 1, h - 1}, radius), withAlpha(kInk, 0.85f));
                         c.fill(
                             SdfCanvas::outline(SdfCanvas::roundRect({3, 3}, {w - 3, h - 3}, radius - 2), 3),
                             withAlpha(kWhite, 0.35f));
                     }});
    };
    board("sprite_board_bg", 940, 120, 30);
    board("sprite_board_clock", 208, 104, 26);
    d.push_back({"sprite_bar_fill", 96, 32, {16, 0, 16, 0}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({4, 4}, {92, 28}, 12),
                            SdfCanvas::vertical(4, 28, rgb(140, 255, 170), rgb(20, 170, 80)));
                     c.fill(SdfCanvas::roundRect({10, 6}, {86, 13}, 4), withAlpha(kWhite, 0.35f));
                 }});
    d.push_back({"sprite_white", 8, 8, {2, 2, 2, 2}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({-1, -1}, {9, 9}, 0), kWhite);
                 }});
    d.push_back({"sprite_shade", 64, 64, {24, 24, 24, 24}, [](SdfCanvas& c) {
                     c.fill(SdfCanvas::roundRect({0, 0}, {64, 64}, 20), withAlpha(kInk, 0.75f));
                 }});
    d.push_back({"sprite_joystick_bg", 300, 300, {}, [](SdfCanvas& c) {
                     const V2 o(150, 150);
                     c.fill(SdfCanvas::circle(o, 146), withAlpha(kNavy, 0.45f));
                     c.fill(SdfCanvas::ring(o, 140, 6), withAlpha(kWhite, 0.6f));
                     c.fill(SdfCanvas::ring(o, 90, 2), withAlpha(kWhite, 0.25f));
                     for (int i = 0; i < 4; ++i) {
                         const float a = i * 1.5707963f;
                         const V2 dir(std::cos(a), std::sin(a)), n(-dir.y, dir.x);
                         c.fill(SdfCanvas::polygon({o + dir * 128.0f, o + dir * 108.0f + n * 14.0f,
                                                    o + dir * 108.0f - n * 14.0f}),
                                withAlpha(kWhite, 0.7f));
                     }
                 }});
    d.push_back({"sprite_joystick_knob", 140, 140, {}, [](SdfCanvas& c) {
                     const V2 o(70, 70);
                     c.fill(SdfCanvas::circle(o + V2(0, 4), 64), withAlpha(kInk, 0.5f));
                     c.fill(SdfCanvas::circle(o, 64),
                            SdfCanvas::vertical(6, 134, rgb(255, 255, 255), rgb(190, 205, 225)));
                     c.fill(SdfCanvas::ring(o, 48, 3), withAlpha(kNavyLight, 0.35f));
                 }});
    return d;
}

} // namespace

std::shared_ptr<engine::SpriteAtlas> UiArt::build(float density) {
    return pack("ui", definitions(), density);
}

std::shared_ptr<engine::SpriteAtlas> UiArt::buildMenu(float density) {
    return pack("menu", menuDefinitions(), density);
}

namespace {

// The atlases drawn when a scene first needs them, each kept at the density it was drawn for.
struct Extra {
    std::string name;
    UiArt::AtlasBuilder build;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    float builtAt = 0;
};
std::vector<Extra>& extras() {
    static std::vector<Extra> e;
    return e;
}

void addOnce(engine::AtlasLibrary& library, const std::shared_ptr<engine::SpriteAtlas>& a) {
    for (const auto& had : library.atlases()) {
        if (had == a) {
            return;
        }
    }
    library.add(a);
}

void bringUpToDate(Extra& e, engine::AtlasLibrary& library, float density) {
    if (!e.atlas || e.builtAt != density) {
        e.atlas = e.build(density);
        e.builtAt = density;
    }
    addOnce(library, e.atlas);
}

} // namespace

void UiArt::install(engine::AtlasLibrary& library) {
    // Drawing the art takes a while: build it once per density and share it.
    static std::shared_ptr<engine::SpriteAtlas> atlas, menu;
    static float builtAt = 0;
    const float density = engine::ArtDensity::current();
    if (!atlas || builtAt != density) {
        atlas = build(density);
        menu = buildMenu(density);
        builtAt = density;
    }
    for (const auto& a : {atlas, menu}) {
        addOnce(library, a);
    }
    for (Extra& e : extras()) {
        bringUpToDate(e, library, density);
    }
}

void UiArt::installExtra(const std::string& name, AtlasBuilder builder, engine::AtlasLibrary& library) {
    auto& list = extras();
    auto it = std::find_if(list.begin(), list.end(), [&](const Extra& e) { return e.name == name; });
    if (it == list.end()) {
        list.push_back({name, std::move(builder), nullptr, 0});
        it = list.end() - 1;
    }
    bringUpToDate(*it, library, engine::ArtDensity::current());
}

std::vector<std::string> UiArt::spriteNames() {
    std::vector<std::string> names;
    for (const auto& list : {definitions(), menuDefinitions()}) {
        for (const Def& d : list) {
            names.push_back(d.name);
        }
    }
    return names;
}

} // namespace fb::content
