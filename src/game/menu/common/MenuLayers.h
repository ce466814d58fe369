#pragma once

namespace fb {

// Drawing order of a menu scene's layers: the screen, its currency bar, its dialogs (the one
// shown last on top), and the host's own sheets over everything.
struct MenuLayers {
    static constexpr int kScreen = 0;
    static constexpr int kCoinGroup = 50;
    static constexpr int kDialog = 100;
    static constexpr int kHost = 10000;

    // The depth of a dialog or panel being shown now: above every one shown before it.
    static int nextDialogDepth() {
        static int serial = 0;
        return kDialog + (++serial % (kHost - kDialog));
    }
};

} // namespace fb
