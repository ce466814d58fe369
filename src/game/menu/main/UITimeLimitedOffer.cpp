/*
 * Takes the remaining time from the offer's clock on each refresh instead of counting frames, so
 * update ignores both its delta times.
 */
#include "game/menu/main/UITimeLimitedOffer.h"

#include "game/data/LimitedOffer.h"

namespace fb {

UITimeLimitedOffer::UITimeLimitedOffer(std::string name, float fontSize)
    : Label(std::move(name), "48:00:00", fontSize) {
    refresh();
}

void UITimeLimitedOffer::refresh() {
    setText(LimitedOffer::countdownText(LimitedOffer::clockStamp()));
}

void UITimeLimitedOffer::update(float, float) {
    refresh();
}

} // namespace fb
