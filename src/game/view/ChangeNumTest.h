#pragma once
#include "engine/core/Component.h"

namespace fb {

namespace engine {
class Material;
}

// A check of shirt-number placement: before the first frame the number material shows the
// digit at (offsetX, offsetY) of its sheet, in green.
class ChangeNumTest : public engine::Component {
public:
    engine::Material* material_num = nullptr;
    float offsetX = 0;
    float offsetY = 0;
    void start() override;
};

} // namespace fb
