#pragma once
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace fb::content {

// Colours of one kit. The body mesh maps its parts into fixed regions of the kit texture (rects
// in texture coordinates u0, v0, u1, v1, v up); where the texture's alpha is 0 the material's
// "_MainColor" (the skin tone) shows.
struct KitColours {
    glm::vec3 shirt{1, 1, 1};
    glm::vec3 shorts{1, 1, 1};
    glm::vec3 trim{0.1f, 0.1f, 0.1f};
    glm::vec3 shoes{0.95f, 0.95f, 0.95f};
    bool stripes = false; // referee: black and white vertical stripes, long trousers
};

struct KitLayout {
    static constexpr glm::vec4 shirt{0, 0.5f, 0.5f, 1};
    static constexpr glm::vec4 shorts{0.5f, 0.5f, 1, 1};
    static constexpr glm::vec4 arms{0, 0, 0.25f, 0.5f};
    static constexpr glm::vec4 legs{0.25f, 0, 0.5f, 0.5f};
    static constexpr glm::vec4 head{0.5f, 0, 0.75f, 0.5f};
    static constexpr glm::vec4 socks{0.75f, 0.25f, 1, 0.5f};
    static constexpr glm::vec4 shoes{0.75f, 0, 1, 0.25f};
};

std::shared_ptr<engine::Texture> makeKitTexture(const KitColours& kit, const std::string& name = "kit");

} // namespace fb::content
