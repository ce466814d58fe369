/*
 * Turns the ten cards of a package into team cards or currency, one by one with revealNext() or
 * the remainder with skip(). Both hand each card to settle(), and index_ marks the first unsettled
 * one, so no card is counted or paid twice. Both save the progress after settling.
 */
#include "game/data/PackageOpening.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>

namespace fb {

PackageOpening::PackageOpening(bool isNormalPackage, const Package& packageResult)
    : normal_(isNormalPackage), cards_(packageResult) {}

void PackageOpening::conversionOf(bool isNormalPackage, int team, CoinType& currency, int& amount) {
    // Rows 30 and 31 are the two rate-S teams, in whichever list the table puts them.
    if (team >= 30) {
        // Rate S pays the same gems for either kind of package.
        currency = CoinType::GEM;
        amount = GlobalMeta::packageReward_Advance[4];
        return;
    }
    currency = CoinType::COIN;
    const int rate =
        team >= 0 && team < LoadData::TeamRows
            ? GameHelper::getRateIndex(LoadData::teamDatas[static_cast<std::size_t>(team)].data_rate)
            : 0;
    const std::size_t r = static_cast<std::size_t>(std::clamp(rate, 0, 3));
    amount = isNormalPackage ? GlobalMeta::packageReward_normal[r] : GlobalMeta::packageReward_Advance[r];
}

void PackageOpening::settle(int i, const Payer& reward, bool revealed) {
    Card& c = result_[static_cast<std::size_t>(i)];
    c.team = cards_[static_cast<std::size_t>(i)];
    c.revealed = revealed;
    if (c.team < 0 || c.team >= GlobalMeta::TeamCount) {
        return; // no club team: nothing to add
    }
    int& count = GameData::CardsCount[static_cast<std::size_t>(c.team)];
    count += 1;
    // The card is counted before the check and taken off again when surplus, so a converted card
    // leaves the saved count as it was.
    if (GameHelper::isCardTooMuch(count, c.team)) {
        count -= 1;
        c.converted = true;
        conversionOf(normal_, c.team, c.currency, c.amount);
        reward(c.amount, c.currency);
    }
    c.count = count;
    const int level = GameData::TeamLevel[static_cast<std::size_t>(c.team)];
    // Level 1 reads entry 0 and level 9 entry 8; outside that range there is no next level to
    // price.
    c.need =
        level >= 1 && level <= 9 ? GlobalMeta::card_upgrade_total[static_cast<std::size_t>(level - 1)] : 0;
}

bool PackageOpening::revealNext(const Payer& reward) {
    if (finished()) {
        return false;
    }
    settle(index_, reward, true);
    ++index_;
    GameData::save();
    return true;
}

void PackageOpening::skip(const Payer& reward) {
    for (int i = index_; i < kCards; ++i) {
        settle(i, reward, false);
    }
    index_ = kCards;
    GameData::save();
}

} // namespace fb
