#pragma once
#include "engine/render/Texture.h"

#include <memory>

namespace fb::content {

// Small white sprites for particles and shadows (cached: one texture each).
class SpriteTextures {
public:
    static std::shared_ptr<engine::Texture> softDot(); // round glow
    static std::shared_ptr<engine::Texture> spark();   // four-pointed star
    static std::shared_ptr<engine::Texture> flare();   // bright core with long rays (camera flash)
    static std::shared_ptr<engine::Texture> shadow();  // dark soft disc
    static std::shared_ptr<engine::Texture> crystal(); // ice shard
};

} // namespace fb::content
