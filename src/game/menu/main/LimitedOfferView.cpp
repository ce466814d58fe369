/*
 * Builds the limited-offer panel with its three cards of goods, the countdown and the buy and
 * close buttons. The amounts and the team come from the constants in the class, which boughtText()
 * reads too, so the panel and the thank-you message cannot disagree. The buttons carry only their
 * ids: nothing here takes the payment or hands out the goods. Opening the panel also refreshes the
 * countdown.
 */
#include "game/menu/main/LimitedOfferView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/LoadData.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/MenuPanel.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/main/UITimeLimitedOffer.h"

#include <cctype>

namespace fb {
namespace {

using engine::Widget;

constexpr float kWidth = 580, kHeight = 370;

// One of the offer's goods: its picture on a dark card, how many and what.
Widget& good(Widget& p, const std::string& name, float x, const std::string& count, const std::string& what) {
    // With cards 160 wide at -180, 0 and 180, the gaps are 20 and the outer edges lie at 260,
    // inside the panel's half width of 290. Whatever is added to the returned card is placed
    // relative to its centre.
    engine::Sprite& c = MenuWidgets::sprite(p, name, "sprite_menu_card", {x, 14}, {160, 170}, true);
    MenuWidgets::label(c, name + "Count", count, 24, {0, -44}, MenuWidgets::kGold,
                       MenuWidgets::Style::Outline);
    engine::Label& w = MenuWidgets::label(c, name + "What", what, 13, {0, -68}, MenuWidgets::kWhite);
    MenuWidgets::fit(w, 150, 9);
    return c;
}

std::string upper(std::string s) {
    for (char& c : s) {
        // toupper() is undefined for negative values, which a plain char can hold for bytes above
        // 127; hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

std::string LimitedOfferView::teamName() {
    // Reads the team table on each call, so the table must be filled before the panel is built or
    // boughtText() is used.
    return LoadData::teamDatas[kTeam].data_name;
}

std::string LimitedOfferView::boughtText() {
    return "You have purchased the special offer successful! You got " + std::to_string(kCards) + " " +
           teamName() + " Cards, " + std::to_string(kPackages) + " Advance packages and " +
           std::to_string(kCoins) + " coins! Thanks and enjoy your game!";
}

LimitedOfferView::LimitedOfferView(engine::Scene& scene) {
    MenuPanel& panel = MenuPanel::create(scene, "widgetLimitedTimeOffer", {kWidth, kHeight});
    widgetLimitedTimeOffer = &panel;
    panel.setTitle("SPECIAL OFFER");
    Widget& p = *panel.panel;
    const float top = panel.top();
    MenuWidgets::label(p, "labelOfferEnds", "ENDS IN", 15, {-60, top - 70}, MenuWidgets::kInk,
                       MenuWidgets::Style::Plain);
    labelTime = &p.add<UITimeLimitedOffer>("labelOfferCountdown", 24);
    labelTime->setFace(engine::FontFace::Bold);
    labelTime->colour = {0.85f, 0.15f, 0.2f, 1};
    labelTime->position = {36, top - 70};

    Widget& cards = good(p, "offerCards", -180, "x" + std::to_string(kCards), upper(teamName()) + " CARDS");
    // The badge and the caption both follow kTeam, so a change of team needs no other edit here.
    auto& logo = cards.add<engine::TextureWidget>("offerLogo", UICard::logoImage(kTeam));
    logo.size = {90, 90};
    logo.position = {0, 22};
    Widget& packs = good(p, "offerPackages", 0, "x" + std::to_string(kPackages), "ADVANCE PACKAGES");
    MenuWidgets::sprite(packs, "offerPackagePicture", "sprite_package_advance", {0, 24}, {66, 88});
    Widget& coins = good(p, "offerCoins", 180, "x" + std::to_string(kCoins), "COINS");
    MenuWidgets::sprite(coins, "offerCoinPicture", "sprite_bounus_coin", {0, 24}, {90, 90});

    // -top mirrors the panel's top edge to its bottom, and the button sits 46 above that. The
    // price is plain caption text with no tie to the constants.
    btnBuy = &MenuWidgets::button(p, ButtonID::BTN_UIMAINMENU_TIMELIMITOFFER_BUY, "sprite_btn_bg2",
                                  "BUY  $4.99", {0, -top + 46}, {220, 60});
    btnBack = &MenuWidgets::button(p, ButtonID::BTN_UIMAINMENU_TIMELIMITOFFER_BACK, "sprite_btn_close", "",
                                   {kWidth / 2 - 14, top - 14}, {50, 50});
    btnBack->type = engine::Sprite::Type::Simple;
}

void LimitedOfferView::show() {
    widgetLimitedTimeOffer->show();
    // Brings the countdown up to date on opening, so the panel does not start on the time it
    // showed when last closed.
    labelTime->refresh();
}

void LimitedOfferView::close() {
    widgetLimitedTimeOffer->close();
}

bool LimitedOfferView::isShowing() const {
    return widgetLimitedTimeOffer->isShowing();
}

} // namespace fb
