/*
 * Makes a mipmap chain on the CPU and uploads it to the bound texture, averaging each level from
 * the one before it.
 */
#include "engine/render/Mipmaps.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace fb::engine {

MipLevel halveRgba(int width, int height, const std::uint8_t* rgba) {
    MipLevel m;
    m.width = std::max(1, width / 2);
    m.height = std::max(1, height / 2);
    m.rgba.resize(static_cast<std::size_t>(m.width) * m.height * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::uint8_t* out = m.rgba.data();
    for (int y = 0; y < m.height; ++y) {
        // The clamp matters for a side of one texel, whose only row is then read twice. With
        // height 5 the result has 2 rows, made from rows 0 to 3.
        const std::uint8_t* r0 = rgba + std::min(2 * y, height - 1) * row;
        const std::uint8_t* r1 = rgba + std::min(2 * y + 1, height - 1) * row;
        for (int x = 0; x < m.width; ++x) {
            const std::size_t c0 = static_cast<std::size_t>(std::min(2 * x, width - 1)) * 4;
            const std::size_t c1 = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * 4;
            for (int k = 0; k < 4; ++k) {
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
                const unsigned sum = r0[c0 + k] + r0[c1 + k] + r1[c0 + k] + r1[c1 + k];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return m;
}

void uploadMipmapped(int width, int height, const std::uint8_t* rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    MipLevel level{width, height, {}};
    const std::uint8_t* above = rgba;
    for (int i = 1; level.width > 1 || level.height > 1; ++i) {
        // The new level is finished before the assignment replaces the pixels that above points
        // to. An 8 x 2 picture goes through 4 x 1, 2 x 1 and 1 x 1.
        level = halveRgba(level.width, level.height, above);
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        above = level.rgba.data();
    }
}

} // namespace fb::engine
