#pragma once
#include "engine/ui/Widget.h"

namespace fb {

// The sparks round a special card as it is revealed (a rate-A or rate-S team): a burst outward,
// then a steady drift of sparks round the card, in the card's colour. Made only on the phones
// that can afford it; gone when the card is hidden.
class PackageSparkles : public engine::Widget {
public:
    PackageSparkles(glm::vec4 tint, glm::vec2 area);
    void update(float gameDt, float realDt) override;
    int sparks() const;

    static constexpr int kBurst = 24;
    static constexpr float kPerSecond = 18;

private:
    void spawn(bool burst);
    glm::vec4 tint_;
    glm::vec2 area_;
    float owed_ = 0;
};

} // namespace fb
