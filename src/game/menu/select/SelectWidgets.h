#pragma once
#include "game/input/ButtonID.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace fb {

namespace engine {
class Button;
class Image;
class Label;
class Widget;
} // namespace engine

// What the two selection screens share: their small widget chores and their own pictures (the
// badge of a ring slot with no team, the arrows that turn a list, the VS emblem, the floor glow
// under the kit screen's players).
class SelectWidgets {
public:
    // A logo's size in the frame (the badges are drawn at twice that).
    static constexpr float kLogoSize = 128;

    static void setText(engine::Label* label, const std::string& text);
    static void setShown(engine::Widget* widget, bool shown);
    static std::string upper(std::string s);

    // A round button with an arrow pointing left or right: sending `id` to the screen, or calling
    // `onClick`.
    static engine::Button& arrowButton(engine::Widget& parent, ButtonID id, bool right, glm::vec2 pos,
                                       float size);
    static engine::Button& arrowButton(engine::Widget& parent, const std::string& name, bool right,
                                       glm::vec2 pos, float size, std::function<void()> onClick);

    static std::shared_ptr<engine::Image> emptyBadge();
    static std::shared_ptr<engine::Image> arrow(bool right);
    static std::shared_ptr<engine::Image> versus();
    static std::shared_ptr<engine::Image> floorGlow();
};

} // namespace fb
