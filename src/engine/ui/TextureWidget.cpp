#include "engine/ui/TextureWidget.h"

#include "engine/ui/UiBatch.h"

namespace fb::engine {

void TextureWidget::makePixelPerfect(float pixelsPerUnit) {
    if (image_ && pixelsPerUnit > 0) {
        size = glm::vec2(image_->width(), image_->height()) / pixelsPerUnit;
    }
}

void TextureWidget::draw(UiBatch& batch) const {
    if (!image_ || image_->empty()) {
        return; // an empty texture shows nothing, as an unset logo should
    }
    batch.quad(image_.get(), worldRect(), uvMin, uvMax, drawColour());
}

} // namespace fb::engine
