/*
 * Reads and changes the saved card counts and team levels in GameData to raise a club team by one
 * level. There are two ways to do it: upgrade spends the team's own cards, while a CardsMaking
 * selection fills the shortage with other teams' cards. Both check everything first, then take the
 * money through the caller's Spend, then remove the cards and end in raise. The remaining
 * TeamUpgrade functions only read, and they clamp what the save holds.
 */
#include "game/data/TeamUpgrade.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>

namespace fb {
namespace {

bool isClub(int team) {
    return team >= 0 && team < GlobalMeta::TeamCount;
}

std::size_t at(int team) {
    return static_cast<std::size_t>(team);
}

} // namespace

// A saved 0 reads as 1 and a saved 14 as 10. A row that is no club counts as level 1.
int TeamUpgrade::level(int team) {
    return isClub(team) ? std::clamp(GameData::TeamLevel[at(team)], 1, kMaxLevel) : 1;
}

int TeamUpgrade::cards(int team) {
    return isClub(team) ? std::max(0, GameData::CardsCount[at(team)]) : 0;
}

int TeamUpgrade::cardsNeeded(int level) {
    if (level >= kMaxLevel) {
        return 0;
    }
    // Entry 0 belongs to the rise from level 1, so level 3 reads entry 2.
    return GlobalMeta::card_upgrade_total[static_cast<std::size_t>(std::max(level, 1) - 1)];
}

TeamUpgrade::Price TeamUpgrade::price(int level) {
    // Stopping at 9 keeps the index inside the rises that exist: level 10 reads entry 8, like
    // level 9.
    const int l = std::clamp(level, 1, kMaxLevel - 1);
    return {GlobalMeta::card_upgrade_cost[static_cast<std::size_t>(l - 1)],
            l > 7 ? CoinType::GEM : CoinType::COIN};
}

bool TeamUpgrade::canUpgrade(int team) {
    return isClub(team) && level(team) < kMaxLevel && cards(team) >= cardsNeeded(level(team));
}

int TeamUpgrade::rateIndex(int team) {
    // The order D to S matters, because the position in this array is the index returned and
    // combineRatio looks its ratio up by it.
    const std::vector<int>* lists[] = {&GameHelper::getRateDTeam(), &GameHelper::getRateCTeam(),
                                       &GameHelper::getRateBTeam(), &GameHelper::getRateATeam(),
                                       &GameHelper::getRateSTeam()};
    for (int r = 0; r < 5; ++r) {
        if (std::find(lists[r]->begin(), lists[r]->end(), team) != lists[r]->end()) {
            return r;
        }
    }
    return 0;
}

int TeamUpgrade::combineRatio(int team) {
    return GlobalMeta::combineCardRatio[static_cast<std::size_t>(rateIndex(team))];
}

int TeamUpgrade::combineNeedCount(int team) {
    // With a ratio of 3, 20 cards needed and 14 owned, this gives 3 * 6 = 18. A team with cards to
    // spare gives 0, not a negative count.
    return combineRatio(team) * std::max(0, cardsNeeded(level(team)) - cards(team));
}

std::string TeamUpgrade::cardsMakingText(int team) {
    const std::string name =
        team >= 0 && team < LoadData::TeamRows ? LoadData::teamDatas[at(team)].upperName() : "";
    return "Your team cards are not enough for upgrading. Do you want to use other cards to replace this "
           "process?\n" +
           std::to_string(combineRatio(team)) + "  OTHER CARDS = 1 " + name + " CARDS";
}

TeamUpgrade::Next TeamUpgrade::next(int team, int coins, int gems) {
    const int l = level(team);
    if (l >= kMaxLevel) {
        return Next::PACKAGES;
    }
    const Price p = price(l);
    // Money is tested before cards, so a team short of both leads to the shop and not to cards
    // making.
    if ((p.currency == CoinType::GEM ? gems : coins) < p.amount) {
        return Next::SHOP;
    }
    return cards(team) < cardsNeeded(l) ? Next::CARDS_MAKING : Next::UPGRADE;
}

// Indexes the saved levels without a check, so the caller must have made sure that the team is a
// club below level 10, as upgrade and finish do.
TeamUpgrade::Result TeamUpgrade::raise(int team) {
    Result r;
    r.team = team;
    // Must be read before the new level is written, or isNewHighest could never be true.
    r.previousHighest = GameHelper::getMaxLevel_AllTeam();
    GameData::TeamLevel[at(team)] = level(team) + 1;
    r.newLevel = GameData::TeamLevel[at(team)];
    GameHelper::checkUnlockAction();
    GameHelper::checkUnlockClothe();
    GameHelper::checkUnlockBall();
    return r;
}

PurchaseResult TeamUpgrade::upgrade(int team, const Spend& spend, Result* out) {
    if (!canUpgrade(team)) {
        return PurchaseResult::REFUSED;
    }
    const int l = level(team);
    const Price p = price(l);
    PurchaseTransaction purchase;
    // The last step that can fail; cards and level are touched only after it.
    if (!spend(p.amount, p.currency)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    GameData::CardsCount[at(team)] -= cardsNeeded(l);
    const Result r = raise(team);
    if (out) {
        *out = r;
    }
    return PurchaseResult::BOUGHT;
}

// ---- Cards making ----------------------------------------------------------------------------

CardsMaking::CardsMaking(int team) : team_(team), need_(TeamUpgrade::combineNeedCount(team)) {}

int CardsMaking::takenFrom(int other) const {
    return isClub(other) ? taken_[at(other)] : 0;
}

// Needing 18, a first team with 10 cards gives 10 and a second with 15 gives the missing 8, for
// "18/18".
bool CardsMaking::toggle(int other) {
    if (!isClub(other) || other == team_) {
        return false;
    }
    int& taken = taken_[at(other)];
    // Comes before the completeness test, so a finished selection can still be undone.
    if (taken > 0) {
        selected_ -= taken;
        taken = 0;
        return true;
    }
    const int available = TeamUpgrade::cards(other);
    if (available == 0 || isComplete()) {
        return false;
    }
    taken = std::min(available, need_ - selected_);
    selected_ += taken;
    return true;
}

std::string CardsMaking::caption() const {
    return std::to_string(selected_) + "/" + std::to_string(need_);
}

PurchaseResult CardsMaking::finish(const Spend& spend, TeamUpgrade::Result* out) {
    const int l = TeamUpgrade::level(team_);
    // A need of 0 means that nothing was missing when the selection was made, or that it has
    // already been spent.
    if (!isClub(team_) || l >= TeamUpgrade::kMaxLevel || need_ <= 0 || !isComplete()) {
        return PurchaseResult::REFUSED;
    }
    // The cards picked must still be there (nothing else spends them meanwhile, but a save that
    // changed under the screen must not go below zero).
    for (int t = 0; t < GlobalMeta::TeamCount; ++t) {
        if (taken_[at(t)] > TeamUpgrade::cards(t)) {
            return PurchaseResult::REFUSED;
        }
    }
    const TeamUpgrade::Price p = TeamUpgrade::price(l);
    PurchaseTransaction purchase;
    if (!spend(p.amount, p.currency)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    for (int t = 0; t < GlobalMeta::TeamCount; ++t) {
        GameData::CardsCount[at(t)] -= taken_[at(t)];
    }
    // The need covered only the shortage, so the team's own cards all go as the rest of the
    // level's cost.
    GameData::CardsCount[at(team_)] = 0;
    const TeamUpgrade::Result r = TeamUpgrade::raise(team_);
    if (out) {
        *out = r;
    }
    // Clearing the selection and the need makes a second finish refuse.
    taken_ = {};
    selected_ = 0;
    need_ = 0;
    return PurchaseResult::BOUGHT;
}

} // namespace fb
