#pragma once
#include <memory>
#include <string>

namespace fb {

namespace engine {
class Image;
class Texture;
} // namespace engine

// Pictures only the match HUD uses, drawn by code at twice the frame's resolution: the pointing
// hand of the tutorial, the edge arrow, the screen titles and the change-of-ends sign.
class UIGameArt {
public:
    static constexpr float kPixelsPerUnit = 2;

    static std::shared_ptr<engine::Image> hand();
    // The same hand upside down: the fingertip at the bottom centre, for a spot low on the screen.
    static std::shared_ptr<engine::Image> handDown();
    // Points left; the HUD mirrors it for the right edge.
    static std::shared_ptr<engine::Image> arrow();
    static std::shared_ptr<engine::Image> title(const std::string& text);
    static std::shared_ptr<engine::Image> changeEnds();
    // A UI copy of a court texture (a team logo), rows top first.
    static std::shared_ptr<engine::Image> fromTexture(const engine::Texture& texture);
    // A ball's own texture wrapped round a lit sphere, `size` pixels across, clear outside it: the
    // picture of that ball in the menus.
    static std::shared_ptr<engine::Image> ballPicture(const engine::Texture& texture, int size);
    // A kit's texture cut to the shape of a shirt, `size` pixels across: the picture of a costume.
    static std::shared_ptr<engine::Image> shirtPicture(const engine::Texture& texture, int size);
};

} // namespace fb
