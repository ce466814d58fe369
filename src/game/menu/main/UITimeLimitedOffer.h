#pragma once
#include "engine/ui/Label.h"

namespace fb {

// The limited offer's countdown, "47:59:59" down to "00:00:00", kept up to date every frame.
class UITimeLimitedOffer : public engine::Label {
public:
    explicit UITimeLimitedOffer(std::string name, float fontSize = 18);
    void refresh();
    void update(float gameDt, float realDt) override;
};

} // namespace fb
