/*
 * Adds the notch width, read once in start, to the x of each non-null widget in moveObjs; a width
 * of zero moves nothing.
 */
#include "game/menu/common/NotchAdaptorMainMenu.h"

#include "engine/ui/Widget.h"
#include "game/host/Platform.h"
#include "game/menu/common/DeviceUtil.h"

namespace fb {

void NotchAdaptorMainMenu::start() {
    shifted_ = DeviceUtil::notchWidthFor(Platform::GetSafeWidthRatio());
    if (shifted_ == 0) {
        return;
    }
    for (engine::Widget* w : moveObjs) {
        if (w) {
            w->position.x += static_cast<float>(shifted_);
        }
    }
}

} // namespace fb
