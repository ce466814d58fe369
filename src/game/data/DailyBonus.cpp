/*
 * Works out what a calendar day pays, moves the calendar on and pays out the current day once. The
 * position lives in GameData as CurrentDay and IsGetCurrentDayBonus, which roll advances and claim
 * marks as taken. Both the preview and the payment go through rewardOf, which reads the card
 * counts at that moment, so a card day's reward can change until it is claimed.
 */
#include "game/data/DailyBonus.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>

namespace fb {

DailyBonus::Reward DailyBonus::rewardOf(int day) {
    day = std::clamp(day, 0, kDays - 1);
    Reward r;
    // Day 17 reads row 2, column 3, and so pays coins.
    r.amount = GlobalMeta::dailyBonus[static_cast<std::size_t>(day / 7)][static_cast<std::size_t>(day % 7)];
    switch (day % 7) {
    case 0:
    case 3:
        r.kind = Kind::COINS;
        r.caption = "COINS";
        break;
    case 1:
    case 5:
        r.kind = Kind::GEMS;
        r.caption = "CASH";
        break;
    case 2:
        r.kind = Kind::NORMAL_PACKAGES;
        r.caption = "NORMAL PACKAGES";
        break;
    case 4: {
        r.kind = Kind::CARDS;
        r.caption = "RATE A CARDS";
        r.team = GameHelper::getDailyBonusTeamIndex();
        // Tests the total the team would hold after the reward, not what it holds now.
        const int cards = GameData::CardsCount[static_cast<std::size_t>(r.team)] + r.amount;
        if (GameHelper::isCardTooMuch(cards, r.team)) {
            r.kind = Kind::COINS;
            r.converted = true;
            // The amount turns from cards into coins at a fixed rate per card: 3 cards at a rate
            // of 100 would pay 300.
            r.amount *= GlobalMeta::packageReward_normal[3];
            r.caption = "COINS";
        }
        break;
    }
    default:
        r.kind = Kind::ADVANCE_PACKAGES;
        r.caption = "ADVANCE PACKAGES";
        break;
    }
    return r;
}

void DailyBonus::roll(bool isNewMonth, bool isNextDay) {
    // A new month wins over a new day, so its first day is not skipped.
    if (isNewMonth) {
        GameData::CurrentDay = 0;
        GameData::IsGetCurrentDayBonus = false;
        GameData::CurrentMonth += 1;
        return;
    }
    if (!isNextDay) {
        return;
    }
    // Day 27 has no successor, so a further day marks it taken even if it was never claimed.
    // Coming from day 26, the code below still opens day 27 normally.
    if (GameData::CurrentDay >= kDays - 1) {
        GameData::CurrentDay = kDays - 1;
        GameData::IsGetCurrentDayBonus = true;
        return;
    }
    GameData::IsGetCurrentDayBonus = false;
    GameData::CurrentDay += 1;
}

bool DailyBonus::isClaimed(int index) {
    return index < GameData::CurrentDay || (index == GameData::CurrentDay && GameData::IsGetCurrentDayBonus);
}

bool DailyBonus::claim(const Payer& reward, Reward* paid) {
    if (GameData::IsGetCurrentDayBonus) {
        return false;
    }
    const Reward r = rewardOf(GameData::CurrentDay);
    // Set before paying, so a payer that calls claim again gets false instead of a second reward.
    GameData::IsGetCurrentDayBonus = true;
    switch (r.kind) {
    case Kind::COINS:
        reward(r.amount, CoinType::COIN);
        break;
    case Kind::GEMS:
        reward(r.amount, CoinType::GEM);
        break;
    case Kind::NORMAL_PACKAGES:
        GameData::NormalPackageCount += r.amount;
        break;
    case Kind::CARDS:
        GameData::CardsCount[static_cast<std::size_t>(r.team)] += r.amount;
        break;
    case Kind::ADVANCE_PACKAGES:
        GameData::AdvancePackageCount += r.amount;
        break;
    }
    GameData::save();
    // The caller's Reward is filled only on success; a refused claim leaves it untouched.
    if (paid) {
        *paid = r;
    }
    return true;
}

} // namespace fb
