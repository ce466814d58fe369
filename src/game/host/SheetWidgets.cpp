/*
 * Two helpers that each add a widget to the given parent, set its look and place in one call, and
 * return it so the caller can adjust it further.
 */
#include "game/host/SheetWidgets.h"

namespace fb::sheet {

engine::Label& text(engine::Widget& parent, const std::string& name, const std::string& s, float size,
                    glm::vec2 pos, glm::vec4 colour, bool bold) {
    auto& l = parent.add<engine::Label>(name, s, size);
    // Callers that leave out bold get the bold face, the default in the declaration.
    l.setFace(bold ? engine::FontFace::Bold : engine::FontFace::Regular);
    l.position = pos;
    l.colour = colour;
    return l;
}

engine::Sprite& box(engine::Widget& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                    glm::vec4 colour, engine::Sprite::Type type) {
    auto& s = parent.add<engine::Sprite>(name, "sprite_white");
    s.type = type;
    s.position = pos;
    s.size = size;
    s.colour = colour;
    return s;
}

} // namespace fb::sheet
