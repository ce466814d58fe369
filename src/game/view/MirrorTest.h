#pragma once
#include "engine/core/Component.h"

namespace fb {

namespace engine {
class Material;
}

// A check of mirrored shirt numbers: before the first frame the material reads its sheet
// flipped left to right, at the offset a mirrored digit needs.
class MirrorTest : public engine::Component {
public:
    engine::Material* material = nullptr;
    void start() override;
};

} // namespace fb
