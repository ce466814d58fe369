#include "engine/ui/Sprite.h"

#include "engine/ui/UiBatch.h"

#include <algorithm>

namespace fb::engine {

Sprite::Sprite(std::string name, std::string spriteName) : Widget(std::move(name)) {
    setSpriteName(std::move(spriteName));
}

void Sprite::setSpriteName(std::string spriteName) {
    spriteName_ = std::move(spriteName);
    sprite(); // warns now rather than at some later frame
}

SpriteRef Sprite::sprite() const {
    if (spriteName_.empty()) {
        return {};
    }
    return (library ? *library : AtlasLibrary::main()).find(spriteName_);
}

void Sprite::makePixelPerfect() {
    if (SpriteRef s = sprite()) {
        size = s.frame->sizeInUnits();
    }
}

namespace {

void placeholder(UiBatch& batch, const Rect& r, float alpha) {
    // Loud on purpose: magenta with a dark inner box, so a missing name is seen at once.
    batch.solid(r, {1, 0, 1, alpha});
    const glm::vec2 inset = glm::min(r.size() * 0.25f, glm::vec2(6));
    batch.solid({r.min + inset, r.max - inset}, {0.2f, 0, 0.2f, alpha});
}

} // namespace

void Sprite::draw(UiBatch& batch) const {
    if (spriteName_.empty()) {
        return; // an invisible hit area
    }
    const Rect r = worldRect();
    const glm::vec4 c = drawColour();
    const SpriteRef s = sprite();
    if (!s) {
        placeholder(batch, r, c.a);
        return;
    }
    const SpriteFrame& f = *s.frame;
    const Image* img = &s.atlas->image();
    const glm::vec2 texSize(img->width(), img->height());
    const glm::vec2 uv0 = glm::vec2(f.x, f.y) / texSize;
    const glm::vec2 uv1 = glm::vec2(f.x + f.width, f.y + f.height) / texSize;

    if (type == Type::Filled) {
        const float t = std::clamp(fillAmount, 0.0f, 1.0f);
        Rect part = r;
        part.max.x = r.min.x + r.size().x * t;
        batch.quad(img, part, uv0, {uv0.x + (uv1.x - uv0.x) * t, uv1.y}, c);
        return;
    }
    if (type == Type::Simple || f.border == glm::vec4(0)) {
        batch.quad(img, r, uv0, uv1, c);
        return;
    }
    // Nine slices. Borders shrink together when the widget is smaller than both of them.
    const glm::vec2 worldScale = worldTransform().scale;
    glm::vec4 b = f.border / f.pixelsPerUnit; // l, b, r, t in units
    b.x *= worldScale.x;
    b.z *= worldScale.x;
    b.y *= worldScale.y;
    b.w *= worldScale.y;
    const float kx = std::min(1.0f, r.size().x / std::max(b.x + b.z, 1e-4f));
    const float ky = std::min(1.0f, r.size().y / std::max(b.y + b.w, 1e-4f));
    const float xs[4] = {r.min.x, r.min.x + b.x * kx, r.max.x - b.z * kx, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b.y * ky, r.max.y - b.w * ky, r.max.y};
    const float us[4] = {uv0.x, (f.x + f.border.x) / texSize.x, (f.x + f.width - f.border.z) / texSize.x,
                         uv1.x};
    // v runs down the picture while y runs up the screen.
    const float vs[4] = {uv1.y, (f.y + f.height - f.border.y) / texSize.y, (f.y + f.border.w) / texSize.y,
                         uv0.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            batch.quad(img, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]},
                       c);
        }
    }
}

} // namespace fb::engine
