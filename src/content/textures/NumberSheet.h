#pragma once
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace fb::content {

// The shirt-number sheet "Number/haoma0<k>": numbers 0 to 53 in a grid of 8 columns and 8 rows (64 px cells),
// number n in column n % 8 and row n / 8 counted from the top. The number quads of a body cover one
// cell at the sheet's bottom-left corner, so the material's "_MainTex" offset picks the number.
// Drawn mirrored (texture scale (-1, 1)) the offset is (-mirrorOffset.x, mirrorOffset.y): the
// stored x is minus the cell's right edge.
struct NumberSheetLayout {
    static constexpr int columns = 8;
    static constexpr int rows = 8;
    static constexpr int count = 54;
    static constexpr glm::vec2 cell{1.0f / columns, 1.0f / rows};
    static glm::vec2 offset(int number);
    static glm::vec2 mirrorOffset(int number);
};

// White digits with a dark outline on transparent; the number material's colour tints them.
std::shared_ptr<engine::Texture> makeNumberSheet(int sheet);
// The same sheet drawn once and shared by everyone who holds it (a screen of bodies), drawn
// again only after the last holder let it go.
std::shared_ptr<engine::Texture> sharedNumberSheet(int sheet);

} // namespace fb::content
