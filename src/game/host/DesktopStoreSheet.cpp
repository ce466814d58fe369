/*
 * Builds the purchase sheet as a widget tree inside the window's UiRoot and reports one yes or no
 * for each showing. The tree is made at the first present and afterwards only refilled, shown and
 * hidden, so its visible flag is the one record of whether a question is open. BUY, CANCEL, the
 * modal's cancel handler and a second present all end in answer, which closes the sheet before it
 * calls back.
 */
#include "game/host/DesktopStoreSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "game/host/SheetWidgets.h"
#include "game/input/ClickListener.h"

namespace fb {
namespace {

using engine::Label;
using engine::Sprite;
using engine::Widget;

using sheet::box;
using sheet::text;

constexpr float kSheetHeight = 230;

} // namespace

DesktopStoreSheet::DesktopStoreSheet(engine::UiRoot& ui) : ui_(ui) {}

// A question still open gets no answer here: done_ is dropped without a call. root_ points into
// the UiRoot's tree, so the tree has to be alive at this point.
DesktopStoreSheet::~DesktopStoreSheet() {
    ClickListener::removeModal(this);
    if (root_ && root_->parent()) {
        root_->parent()->removeChild(*root_);
    }
}

void DesktopStoreSheet::build() {
    Widget& root = ui_.add<Widget>("TestStoreSheet");
    root.group = true;
    root.depth = kDepth;
    root.visible = false;
    root_ = &root;
    Sprite& shade = box(root, "testStoreShade", {0, 0}, {4000, 2000}, {0, 0, 0, 0.55f}, Sprite::Type::Sliced);
    shade.blocksInput = true;

    // A plain light sheet from the bottom edge, unlike anything of the game's own.
    Widget& sheet = root.add<Widget>("testStorePanel");
    sheet.vAnchor = engine::VAnchor::Bottom;
    sheet.size = {540, kSheetHeight};
    // Positions count from the centre: at 230 / 2 = 115 above the bottom edge, the sheet's lower
    // side rests on that edge.
    sheet.position = {0, kSheetHeight / 2};
    Sprite& face =
        box(sheet, "testStoreFace", {0, 0}, sheet.size, {0.97f, 0.97f, 0.98f, 1}, Sprite::Type::Sliced);
    face.blocksInput = true;
    box(sheet, "testStoreStripe", {0, kSheetHeight / 2 - 20}, {540, 40}, {1, 0.55f, 0.1f, 1},
        Sprite::Type::Sliced);
    text(sheet, "", "TEST STORE", 19, {-180, kSheetHeight / 2 - 20}, {1, 1, 1, 1});
    text(sheet, "", "desktop host", 14, {190, kSheetHeight / 2 - 20}, {1, 1, 1, 0.85f}, false);
    product_ = &text(sheet, "testStoreProduct", "", 26, {0, 46}, {0.1f, 0.12f, 0.16f, 1});
    price_ = &text(sheet, "testStorePrice", "", 18, {0, 14}, {0.45f, 0.47f, 0.52f, 1}, false);
    text(sheet, "testStoreNote", "TEST PURCHASE - no money is taken", 17, {0, -16}, {0.85f, 0.15f, 0.1f, 1});

    // The click handler holds this, which is why the destructor takes the tree out of the UiRoot.
    auto button = [&](const std::string& name, const char* sprite, const std::string& caption, float x,
                      bool buy) {
        auto& b = sheet.add<engine::Button>(name, sprite);
        b.type = Sprite::Type::Sliced;
        b.size = {200, 56};
        b.position = {x, -70};
        text(b, "", caption, 20, {0, 3}, {1, 1, 1, 1});
        b.onClick = [this, buy] { answer(buy); };
    };
    button("TEST_STORE_CANCEL", "sprite_dialog_btn3", "CANCEL", -120, false);
    button("TEST_STORE_BUY", "sprite_dialog_btn", "BUY", 120, true);
}

void DesktopStoreSheet::present(const std::string& product, const std::string& price,
                                std::function<void(bool)> done) {
    // The earlier caller hears false before done_ is overwritten; otherwise it would never get an
    // answer.
    if (isOpen()) {
        answer(false);
    }
    if (!root_) {
        build();
    }
    product_->setText(product);
    price_->setText(price + " (test price)");
    done_ = std::move(done);
    // Read again at each showing, because the tree is kept between showings and the top widget may
    // have changed size.
    root_->size = ui_.top().size;
    root_->visible = true;
    // The sheet fades in where it stands, so that a press already lands where the release will.
    engine::Tween& fade = engine::Tween::alphaTo(*root_, 0.15f, 1);
    fade.from = {0, 0, 0, 0};
    fade.realTime = true;
    fade.restart(true);
    ClickListener::pushModal(this, [this] { answer(false); });
}

bool DesktopStoreSheet::isOpen() const {
    return root_ && root_->visible;
}

// The check on isOpen lets only the first answer of a showing count, so a second click finds the
// sheet closed and does nothing.
void DesktopStoreSheet::answer(bool bought) {
    if (!isOpen()) {
        return;
    }
    root_->visible = false;
    ClickListener::removeModal(this);
    // Taken first: the answer may open the sheet again.
    auto done = std::move(done_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    done_ = nullptr;
    if (done) {
        done(bought);
    }
}

} // namespace fb
