#pragma once
#include "engine/render/Texture.h"

#include <memory>

namespace fb::content {

// Ball skins "Ball/0" to "Ball/8": 0 the classic orange, 1-5 coloured variants, 6 ice, 7 fire,
// 8 light. Mapped around a sphere (u around, v bottom to top). Other indices give ball 0.
std::shared_ptr<engine::Texture> makeBallTexture(int index);

} // namespace fb::content
