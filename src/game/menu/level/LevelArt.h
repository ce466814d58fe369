#pragma once
#include <memory>

namespace fb {

namespace engine {
class Image;
}

// The level screen's own pictures, drawn once and shared: the four level pictures (a floodlit
// court in the colour of the opponent's rate A, B, C, D), the complete level's gold picture and
// its ribbon, the locked cover, the star tray on top of an item, the selection glow, and the
// chapter gate. All are drawn at twice their size in the frame.
class LevelArt {
public:
    static constexpr float kItemW = 150, kItemH = 196;
    static constexpr float kGateW = 130, kGateH = 210;

    static std::shared_ptr<engine::Image> picture(int rateIndex);
    static std::shared_ptr<engine::Image> completeBg();
    static std::shared_ptr<engine::Image> completePart();
    static std::shared_ptr<engine::Image> lockedCover();
    static std::shared_ptr<engine::Image> upPart();
    static std::shared_ptr<engine::Image> clickBg();
    static std::shared_ptr<engine::Image> gate();
    // The long strip behind the map's items (a floor line joining the chapters).
    static std::shared_ptr<engine::Image> upLine();
};

} // namespace fb
