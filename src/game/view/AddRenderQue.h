#pragma once
#include "engine/core/Component.h"

namespace fb {

// Draws its object after the others of its queue: at creation the object's material goes two
// places later in the draw order.
class AddRenderQue : public engine::Component {
public:
    void awake() override;
};

} // namespace fb
