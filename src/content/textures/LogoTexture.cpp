/*
 * Paints the badge from the outside in: each smaller disc covers the middle of the one before, so
 * only rings of the earlier colours stay visible. The letters go on last, over the seams.
 */
#include "content/textures/LogoTexture.h"

#include "content/textures/Canvas.h"

#include <algorithm>
#include <cctype>

namespace fb::content {

std::shared_ptr<engine::Texture> makeLogoTexture(const glm::vec3& primary, const glm::vec3& secondary,
                                                 const std::string& abbreviation, const std::string& name) {
    constexpr float S = 256, C = S / 2;
    Canvas c(256, 256, name);
    c.fill({primary, 0});
    c.circle(C, C, 124, {secondary, 1});
    c.circle(C, C, 112, {1, 1, 1, 1});
    c.circle(C, C, 104, {primary, 1});
    // Ball seams behind the letters.
    const glm::vec4 seam{glm::mix(primary, secondary, 0.45f), 1};
    c.line({C - 104, C}, {C + 104, C}, 5, seam);
    c.line({C, C - 104}, {C, C + 104}, 5, seam);
    c.ring(C - 150, C, 118, 5, seam);
    c.ring(C + 150, C, 118, 5, seam);
    std::string text;
    for (char ch : abbreviation) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    // An abbreviation without a letter or digit falls back to these two letters.
    if (text.empty()) {
        text = "FB";
    }
    // Cut after the filtering, so "Los Angeles" becomes "LOSA".
    if (text.size() > 4) {
        text.resize(4);
    }
    // Longer texts get smaller letters to stay inside the disc: 86 pixels up to two characters, 64
    // for three, 50 for four.
    const float height = text.size() <= 2 ? 86.0f : (text.size() == 3 ? 64.0f : 50.0f);
    c.text(text, C, C, height, {1, 1, 1, 1}, 6, {secondary * 0.6f, 1});
    c.texture().repeat = false;
    return c.take();
}

} // namespace fb::content
