#pragma once
#include "game/data/CoinType.h"

#include <glm/glm.hpp>

#include <functional>

namespace fb {

namespace engine {
class Widget;
}

// The coins, gems and hearts that fly to (or from) the currency bar. Decoration only: nothing is
// paid here. Items live in the bar's own effects layer, above the bar, and go by themselves.
class CoinGroupAnimation {
public:
    explicit CoinGroupAnimation(engine::Widget& layer) : layer_(&layer) {}

    // What plays the coin and gem sounds half a second into an item's flight.
    std::function<void(CoinType)> onSound;

    // One item at `from` (in the effects layer's space), shown at random within its first
    // 0.2 s, flying to `to` after 0.3 to 0.5 s (not at all when `flies` is false: it fades where it
    // is), gone after 1.1 s.
    void show_coin(CoinType type, glm::vec2 from, glm::vec2 to);
    void show_popping(CoinType type, glm::vec2 at);

    // Items under way.
    int activeCount() const;
    engine::Widget& layer() const { return *layer_; }

    static const char* spriteFor(CoinType type);

private:
    class FlyingItem;
    // An item popping up at `at` (a little scattered) over its first 0.2 to 0.5 s.
    FlyingItem& appear(CoinType type, glm::vec2 at);
    engine::Widget* layer_;
};

} // namespace fb
