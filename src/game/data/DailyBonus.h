#pragma once
#include "game/data/CoinType.h"

#include <functional>
#include <string>

namespace fb {

// The daily bonus: a calendar of 28 days, one reward a day, claimed once. The kind of a day's
// reward follows its weekday in the calendar (d mod 7); its amount comes from the week's row.
class DailyBonus {
public:
    static constexpr int kDays = 28;

    enum class Kind { COINS, GEMS, NORMAL_PACKAGES, CARDS, ADVANCE_PACKAGES };

    struct Reward {
        Kind kind = Kind::COINS;
        int amount = 0;         // as paid: coins, gems, packages or cards
        int team = -1;          // the card day's team (also when its cards turn into coins)
        bool converted = false; // the card day pays coins: the team needs no more cards
        std::string caption;    // "COINS", "CASH", "NORMAL PACKAGES", "RATE A CARDS", ...
        std::string countText() const { return "x " + std::to_string(amount); }
    };

    // What day `day` (0 to 27) pays now. The card day names the month's team and turns into coins
    // when that team could not use that many more cards.
    static Reward rewardOf(int day);
    // The host's calendar answers, as the main screen asks them: a new month starts the calendar
    // again; a new day moves to the next day, except that the last day stays claimed until the
    // next month.
    static void roll(bool isNewMonth, bool isNextDay);
    // Day `index` shows as claimed: a day gone by, or today once taken.
    static bool isClaimed(int index);
    // Pays today's reward (coins and gems through `reward`, packages and cards into the saved
    // progress) and marks it taken. Nothing when it was already taken.
    using Payer = std::function<void(int amount, CoinType type)>;
    static bool claim(const Payer& reward, Reward* paid = nullptr);
};

} // namespace fb
