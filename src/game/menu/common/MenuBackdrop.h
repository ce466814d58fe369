#pragma once
#include "engine/ui/TextureWidget.h"

namespace fb {

// The arena backdrop of the menus and the loading scene: it always covers the frame, whatever
// shape the window takes.
class MenuBackdrop : public engine::TextureWidget {
public:
    MenuBackdrop();
    void update(float gameDt, float realDt) override;

private:
    void fit();
};

} // namespace fb
