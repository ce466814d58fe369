/*
 * Keeps one density shared by the whole program, clamped to 1 through 3: a drawable 960 pixels
 * high gives 2, one 1920 high gives 3.
 */
#include "engine/ui/ArtDensity.h"

#include "engine/input/ScreenFrame.h"

#include <algorithm>

namespace fb::engine {
namespace {
float gDensity = ArtDensity::kDefault;
} // namespace

float ArtDensity::current() {
    return gDensity;
}

void ArtDensity::set(float texelsPerUnit) {
    gDensity = std::clamp(texelsPerUnit, kMin, kMax);
}

float ArtDensity::forDrawableHeight(int height) {
    return std::clamp(static_cast<float>(height) / ScreenFrame::kHeight, kMin, kMax);
}

} // namespace fb::engine
