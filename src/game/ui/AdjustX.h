#pragma once
#include "engine/core/Component.h"

namespace fb {

// Widens its object for screens wider than 5:3: local x position and x scale times the factor.
class AdjustX : public engine::Component {
public:
    void awake() override;
};

// A marker for pictures that fill the screen; no behaviour.
class PicFitScreen : public engine::Component {};

} // namespace fb
