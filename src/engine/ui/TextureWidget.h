#pragma once
#include "engine/render/Image.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace fb::engine {

// A whole picture (a team logo, a generated texture) rather than an atlas sprite.
class TextureWidget : public Widget {
public:
    explicit TextureWidget(std::string name = {}, std::shared_ptr<const Image> image = nullptr)
        : Widget(std::move(name)), image_(std::move(image)) {}

    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const Image> image) { image_ = std::move(image); }
    // The part shown: top-left and bottom-right in 0..1.
    glm::vec2 uvMin{0}, uvMax{1};
    // Size to the picture's pixels at `pixelsPerUnit` (1: one pixel per frame unit).
    void makePixelPerfect(float pixelsPerUnit = 1);
    void draw(UiBatch& batch) const override;

private:
    std::shared_ptr<const Image> image_;
};

} // namespace fb::engine
