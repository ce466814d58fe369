#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include <glm/glm.hpp>
#include <string>

namespace fb::sheet {

// The plain pieces the desktop host's test sheets are made of, unlike anything of the game's own.
engine::Label& text(engine::Widget& parent, const std::string& name, const std::string& s, float size,
                    glm::vec2 pos, glm::vec4 colour, bool bold = true);
engine::Sprite& box(engine::Widget& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                    glm::vec4 colour, engine::Sprite::Type type = engine::Sprite::Type::Simple);

} // namespace fb::sheet
