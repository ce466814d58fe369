#include "game/utils/MathHelper.h"

#include "engine/core/Random.h"

namespace fb {

bool MathHelper::isInPercent(float p) { return engine::Random::range(0.0f, 100.0f) < p; }

} // namespace fb
