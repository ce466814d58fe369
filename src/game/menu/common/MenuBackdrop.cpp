/*
 * Keeps a backdrop image as wide as the UI frame, estimating the width from MyScreen until the
 * widget belongs to a UI.
 */
#include "game/menu/common/MenuBackdrop.h"

#include "content/ui/MenuArt.h"
#include "engine/ui/UiRoot.h"
#include "game/utils/MyScreen.h"

namespace fb {

MenuBackdrop::MenuBackdrop() : TextureWidget("menuBackdrop") {
    fit();
}

void MenuBackdrop::update(float, float) {
    fit();
}

void MenuBackdrop::fit() {
    const float width = ui() ? ui()->frame().frameWidth() : 800 * MyScreen::factor;
    // Checked every frame, but a new image is set only when needed.
    if (width != size.x || !image()) {
        setImage(content::MenuArt::backdrop(width));
        size = {width, 480};
    }
}

} // namespace fb
