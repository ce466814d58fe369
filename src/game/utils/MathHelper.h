#pragma once

namespace fb {

// Helpers of the play rules. Every percentage decision goes through isInPercent.
class MathHelper {
public:
    // True when a uniform draw in [0, 100] is below p.
    static bool isInPercent(float p);
};

} // namespace fb
