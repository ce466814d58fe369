#include "content/textures/KitTexture.h"

#include "content/textures/Canvas.h"

#include <cmath>

namespace fb::content {
namespace {
constexpr int kSize = 256;
// Texture-coordinate rect to pixel rect (y down).
glm::vec4 px(const glm::vec4& r) {
    const float s = static_cast<float>(kSize);
    return {r.x * s, (1 - r.w) * s, r.z * s, (1 - r.y) * s};
}
glm::vec4 rgb(const glm::vec3& c) {
    return {c, 1};
}
} // namespace

std::shared_ptr<engine::Texture> makeKitTexture(const KitColours& kit, const std::string& name) {
    Canvas c(kSize, kSize, name);
    c.fill({0.8f, 0.6f, 0.5f, 0}); // skin everywhere not painted

    // Shirt: u 0 and 1 are the front centre, 0.25 the right side, 0.5 the back; v up the torso.
    const glm::vec4 s = px(KitLayout::shirt);
    const float sw = s.z - s.x, sh = s.w - s.y;
    c.rect(s.x, s.y, s.z, s.w, rgb(kit.shirt));
    if (kit.stripes) {
        for (int i = 0; i < 16; i += 2) {
            c.rect(s.x + sw * static_cast<float>(i) / 16, s.y, s.x + sw * static_cast<float>(i + 1) / 16, s.w,
                   rgb(kit.trim));
        }
    } else {
        // Side panels and a hem band.
        for (float u : {0.25f, 0.75f}) {
            c.rect(s.x + sw * (u - 0.035f), s.y, s.x + sw * (u + 0.035f), s.w, rgb(kit.trim));
        }
        c.rect(s.x, s.w - sh * 0.04f, s.z, s.w, rgb(kit.trim));
    }
    // V-neck trim at the front top, armhole trim at the sides' top.
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? s.x : s.z;
        const float dir = k == 0 ? 1.0f : -1.0f;
        c.line({side, s.y + sh * 0.22f}, {side + dir * sw * 0.07f, s.y}, sh * 0.035f, rgb(kit.trim));
    }
    for (float u : {0.25f, 0.75f}) {
        c.rect(s.x + sw * (u - 0.06f), s.y, s.x + sw * (u + 0.06f), s.y + sh * 0.05f, rgb(kit.trim));
    }

    // Shorts: stripes down both sides, waistband on top, hem at the bottom.
    const glm::vec4 o = px(KitLayout::shorts);
    const float ow = o.z - o.x, oh = o.w - o.y;
    c.rect(o.x, o.y, o.z, o.w, rgb(kit.shorts));
    for (float u : {0.25f, 0.75f}) {
        c.rect(o.x + ow * (u - 0.04f), o.y, o.x + ow * (u + 0.04f), o.w, rgb(kit.trim));
    }
    c.rect(o.x, o.y, o.z, o.y + oh * 0.1f, rgb(kit.trim));
    c.rect(o.x, o.w - oh * 0.06f, o.z, o.w, rgb(kit.trim));

    // Referee trousers cover the legs.
    if (kit.stripes) {
        const glm::vec4 l = px(KitLayout::legs);
        c.rect(l.x, l.y, l.z, l.w, rgb(kit.shorts));
    }

    // Face: eyes, brows and mouth around u = 0.5 of the head (the front).
    const glm::vec4 h = px(KitLayout::head);
    const float hw = h.z - h.x, hh = h.w - h.y;
    const glm::vec4 dark{0.08f, 0.06f, 0.06f, 1};
    for (float du : {-0.055f, 0.055f}) {
        const float ex = h.x + hw * (0.5f + du), ey = h.y + hh * 0.44f;
        c.circle(ex, ey, hw * 0.018f, {1, 1, 1, 0.9f});
        c.circle(ex, ey, hw * 0.011f, dark);
        c.line({ex - hw * 0.025f, ey - hh * 0.05f}, {ex + hw * 0.025f, ey - hh * 0.055f}, hh * 0.018f, dark);
    }
    c.line({h.x + hw * 0.475f, h.y + hh * 0.62f}, {h.x + hw * 0.525f, h.y + hh * 0.62f}, hh * 0.016f,
           {0.35f, 0.12f, 0.1f, 0.8f});

    // Socks white with a trim band; shoes in the shoe colour with a trim swoosh and white sole.
    const glm::vec4 k = px(KitLayout::socks);
    c.rect(k.x, k.y, k.z, k.w, {0.96f, 0.96f, 0.96f, 1});
    c.rect(k.x, k.y + (k.w - k.y) * 0.15f, k.z, k.y + (k.w - k.y) * 0.3f, rgb(kit.trim));
    const glm::vec4 f = px(KitLayout::shoes);
    c.rect(f.x, f.y, f.z, f.w, rgb(kit.shoes));
    c.rect(f.x, f.w - (f.w - f.y) * 0.2f, f.z, f.w, {0.97f, 0.97f, 0.97f, 1});
    c.line({f.x + 4, f.y + (f.w - f.y) * 0.6f}, {f.z - 4, f.y + (f.w - f.y) * 0.35f}, 5, rgb(kit.trim));
    c.texture().markDirty();
    return c.take();
}

} // namespace fb::content
