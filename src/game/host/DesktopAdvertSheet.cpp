#include "game/host/DesktopAdvertSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/host/SheetWidgets.h"
#include "game/input/ClickListener.h"

#include <algorithm>
#include <cmath>

namespace fb {

// Runs the sheet on real time while it is shown.
class DesktopAdvertSheet::Clock : public engine::Widget {
public:
    explicit Clock(DesktopAdvertSheet& sheet) : Widget("testAdvertClock"), sheet_(sheet) {}
    void update(float, float realDt) override { sheet_.tick(realDt); }

private:
    DesktopAdvertSheet& sheet_;
};

namespace {

using engine::Label;
using engine::Sprite;
using engine::Widget;

using sheet::box;
using sheet::text;

constexpr float kBarWidth = 420;

} // namespace

DesktopAdvertSheet::DesktopAdvertSheet(engine::UiRoot& ui) : ui_(ui) {}

// The modal callback and the Clock inside the tree both refer to this sheet, so both have to go
// with it.
DesktopAdvertSheet::~DesktopAdvertSheet() {
    ClickListener::removeModal(this);
    if (root_ && root_->parent()) {
        root_->parent()->removeChild(*root_);
    }
}

void DesktopAdvertSheet::build() {
    Widget& root = ui_.add<Widget>("TestAdvertSheet");
    root.group = true;
    root.depth = kDepth;
    root.visible = false;
    root_ = &root;
    // A plain grey page over everything, unlike anything of the game's own.
    Sprite& page = box(root, "testAdvertPage", {0, 0}, {4000, 2000}, {0.16f, 0.17f, 0.19f, 0.97f});
    page.blocksInput = true;
    root.add<Clock>(*this);
    box(root, "testAdvertStripe", {0, 150}, {4000, 44}, {1, 0.55f, 0.1f, 1});
    text(root, "", "TEST ADVERT", 24, {0, 150}, {1, 1, 1, 1});
    text(root, "testAdvertNote", "desktop host - no real advert is shown", 17, {0, 80},
         {0.85f, 0.87f, 0.9f, 1}, false);
    text(root, "", "Watching it to the end or skipping it both pay the reward.", 15, {0, 50},
         {0.7f, 0.72f, 0.76f, 1}, false);
    box(root, "testAdvertTrack", {0, -10}, {kBarWidth, 16}, {1, 1, 1, 0.2f});
    auto& bar = box(root, "testAdvertBar", {-kBarWidth / 2, -10}, {0, 16}, {1, 0.55f, 0.1f, 1});
    // Anchored at its left edge, the bar grows to the right as tick widens it; at full width it
    // covers the track exactly.
    bar.pivot = {0, 0.5f};
    bar_ = &bar;
    status_ = &text(root, "testAdvertStatus", "", 18, {0, -45}, {1, 1, 1, 1});
    auto& b = root.add<engine::Button>("TEST_ADVERT_CLOSE", "sprite_dialog_btn3");
    b.type = Sprite::Type::Sliced;
    b.size = {180, 52};
    b.position = {0, -120};
    text(b, "testAdvertCloseCaption", "SKIP", 20, {0, 3}, {1, 1, 1, 1});
    b.onClick = [this] { close(); };
    close_ = &b;
}

void DesktopAdvertSheet::present(std::function<void(bool)> closed) {
    if (isOpen()) {
        // Ends the running advert first, so its own callback is answered before the new one
        // replaces it.
        close();
    }
    if (!root_) {
        build();
    }
    closed_ = std::move(closed);
    played_ = 0;
    // Puts bar, time and button back to the start before the page appears, as they still show the
    // end of the last run.
    tick(0);
    root_->visible = true;
    ClickListener::pushModal(this, [this] { close(); });
}

bool DesktopAdvertSheet::isOpen() const {
    return root_ && root_->visible;
}

void DesktopAdvertSheet::tick(float realDt) {
    // Capped at kSeconds, so the end is reached exactly and the bar cannot outgrow its track. A
    // negative step counts as 0.
    played_ = std::min(kSeconds, played_ + std::max(0.0f, realDt));
    bar_->size.x = kBarWidth * played_ / kSeconds;
    const bool done = played_ >= kSeconds;
    // Rounded up: after 1.2 s, 2.8 s remain and "3 s" is shown, so the count does not read 0
    // before the end.
    status_->setText(done ? "The advert is over"
                          : "Ends in " + std::to_string(static_cast<int>(std::ceil(kSeconds - played_))) +
                                " s");
    if (auto* caption = close_->findAs<Label>("testAdvertCloseCaption")) {
        caption->setText(done ? "CLOSE" : "SKIP");
    }
    close_->setSpriteName(done ? "sprite_dialog_btn" : "sprite_dialog_btn3");
}

void DesktopAdvertSheet::close() {
    if (!isOpen()) {
        return;
    }
    root_->visible = false;
    ClickListener::removeModal(this);
    // Moved out before the call, so a callback that presents another advert does not have its new
    // callback wiped here.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) {
        closed(played_ >= kSeconds);
    }
}

} // namespace fb
