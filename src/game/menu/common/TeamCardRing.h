#pragma once

#include "game/data/LevelMode.h"
#include <array>
#include <glm/glm.hpp>

namespace fb {

namespace engine {
class Button;
class Widget;
} // namespace engine

class UICard;

// The four team cards that turn round the user's own teams of one coast, as the league and level
// screens show them. Places: 0 front, 1 left, 2 back, 3 right.
struct TeamCardRing {
    static inline const std::array<glm::vec2, 4> pos_texture = {glm::vec2{0, -35}, glm::vec2{-200, 0},
                                                                glm::vec2{0, 0}, glm::vec2{200, 0}};
    static inline const std::array<float, 4> scale_texture = {1.5f, 1.1f, 0.7f, 1.1f};
    static inline const std::array<glm::vec4, 4> color_texture = {
        glm::vec4{1, 1, 1, 1}, glm::vec4{0.5f, 0.5f, 0.5f, 0.5f}, glm::vec4{0, 0, 0, 0},
        glm::vec4{0.5f, 0.5f, 0.5f, 0.5f}};

    // Deals the coast's owned teams to the cards and puts each in its place at once; false when
    // the coast has none (the cards are hidden then).
    static bool deal(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool east);
    // The same, with the screen round the ring following: with no team the hint shows, the turn
    // buttons go and the screen's start button is dead.
    static bool deal(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool east,
                     engine::Widget& emptyHint, const std::array<engine::Button*, 2>& turnButtons,
                     engine::Button& start);
    // Moves each card to the place its slot now has, over `speed` seconds.
    static void place(const std::array<UICard*, 4>& cards, const LevelMode::Carousel& carousel, float speed);
    // One step round; the card that comes round from the back shows its new team.
    static void turn(const std::array<UICard*, 4>& cards, LevelMode::Carousel& carousel, bool toRight,
                     float speed);
};

} // namespace fb
