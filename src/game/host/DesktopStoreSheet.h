#pragma once
#include <functional>
#include <string>

namespace fb {

namespace engine {
class Label;
class UiRoot;
class Widget;
} // namespace engine

// The desktop host's purchase sheet, standing in for a phone store's: it rises over the game,
// names the pack and its price, says plainly that this is a test purchase and no money is taken,
// and answers BUY or CANCEL (scripts click TEST_STORE_BUY and TEST_STORE_CANCEL; the back key
// cancels). It belongs to the host, not to a scene, and draws above everything.
class DesktopStoreSheet {
public:
    explicit DesktopStoreSheet(engine::UiRoot& ui);
    ~DesktopStoreSheet();
    DesktopStoreSheet(const DesktopStoreSheet&) = delete;
    DesktopStoreSheet& operator=(const DesktopStoreSheet&) = delete;

    // Shows the sheet; `done` hears true for BUY, false for CANCEL. A sheet already up is
    // cancelled first.
    void present(const std::string& product, const std::string& price, std::function<void(bool)> done);
    bool isOpen() const;

    static constexpr int kDepth = 10000;

private:
    void build();
    void answer(bool bought);
    engine::UiRoot& ui_;
    engine::Widget* root_ = nullptr;
    engine::Label* product_ = nullptr;
    engine::Label* price_ = nullptr;
    std::function<void(bool)> done_;
};

} // namespace fb
