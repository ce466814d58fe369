/*
 * Sells a daily stock of team cards from ten slots. GameData keeps a position in each of four rate
 * lists and the cards left per slot; roll moves the positions on a new shop day, and slots only
 * reads them, so roll has to run first. Prices follow from the cards left, with no separate count
 * of those bought.
 */
#include "game/data/TodayCards.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/data/TeamUpgrade.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>
#include <climits>

namespace fb {
namespace {

bool isSlot(int s) {
    return s >= 0 && s < TodayCards::kSlots;
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The four rates whose teams rotate, with today's place in each list.
struct Rotation {
    const std::vector<int>& list;
    // Refers to the saved position, so advancing a temporary Rotation still changes GameData.
    int& index;
};
std::array<Rotation, 4> rotations() {
    return {{{GameHelper::getRateDTeam(), GameData::indexInRateD},
             {GameHelper::getRateCTeam(), GameData::indexInRateC},
             {GameHelper::getRateBTeam(), GameData::indexInRateB},
             {GameHelper::getRateATeam(), GameData::indexInRateA}}};
}

void advance(Rotation& r) {
    const int n = static_cast<int>(r.list.size());
    // After the last team it starts again at 0; an empty list also gives 0.
    r.index = n > 0 && r.index + 1 < n ? std::max(0, r.index + 1) : 0;
}

int entry(const Rotation& r, int offset) {
    const int n = static_cast<int>(r.list.size());
    // The double remainder keeps the place in range for a negative offset too. In a list of 7,
    // position 6 with offset 1 gives team 0 of the list; an empty list gives -1.
    return n > 0 ? r.list[at(((std::max(0, r.index) + offset) % n + n) % n)] : -1;
}

} // namespace

int TodayCards::getAllCost(int a1, int d, int n) {
    // Starting at 100 and rising by 15, three cards cost 300 + 15 * 3 * 2 / 2 = 345, which is 100
    // + 115 + 130. The sum is 64-bit, so it can be clamped before it is narrowed to int.
    const long long total = 1LL * a1 * n + 1LL * d * n * (n - 1) / 2;
    return static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
}

int TodayCards::left(int slot) {
    return isSlot(slot) ? std::clamp(GameData::TodayCardLeft[at(slot)], 0, kStock) : 0;
}

int TodayCards::base(int slot) {
    return isSlot(slot) ? GlobalMeta::card_today_cost[at(slot)] : 0;
}

int TodayCards::rise(int slot) {
    return isSlot(slot) ? addcount[at(slot / 2)] : 0;
}

int TodayCards::onePrice(int slot) {
    const int l = left(slot);
    // With 97 left, 3 were bought today, so a rise of 15 adds 45 to the base.
    return l == 0 ? 0 : base(slot) + rise(slot) * (kStock - l);
}

int TodayCards::allPrice(int slot) {
    const int l = left(slot);
    if (currency(slot) == CoinType::GEM) {
        return l * base(slot);
    }
    // The series starts at the next card's price, not at the base, since earlier purchases have
    // already raised it.
    return getAllCost(onePrice(slot), rise(slot), l);
}

bool TodayCards::roll() {
    if (!GameHelper::isNextDay_Shop()) {
        return false;
    }
    for (Rotation& r : rotations()) {
        advance(r);
    }
    GameData::TodayCardLeft.fill(kStock);
    // The weekend also showed the team after today's. With position 3 it showed 3 and 4, so a
    // single step would bring 4 again; the second step goes on to 5.
    if (GameHelper::isYestaodayWeekend_Shop()) {
        for (Rotation& r : rotations()) {
            advance(r);
        }
    }
    return true;
}

std::array<TodayCards::Slot, TodayCards::kSlots> TodayCards::slots() {
    std::array<Slot, kSlots> out{};
    const bool sunday = GameHelper::isWeekend_Shop();
    const auto rates = rotations();
    for (int r = 0; r < 4; ++r) {
        out[at(2 * r)] = {true, entry(rates[at(r)], 0)};
        if (sunday) {
            out[at(2 * r + 1)] = {true, entry(rates[at(r)], 1)};
        }
    }
    std::vector<int> owned;
    for (int team : {30, 31}) {
        if (GameHelper::isUserHaveTeam(team)) {
            owned.push_back(team);
        }
    }
    // Fills from slot 8 without a gap, so team 31 owned alone sits in slot 8.
    for (std::size_t k = 0; k < owned.size(); ++k) {
        out[8 + k] = {true, owned[k]};
    }
    return out;
}

PurchaseResult TodayCards::buy(int slot, int team, bool all, const Spend& spend, Bought* out) {
    const int l = left(slot);
    if (l == 0 || team < 0 || team >= GlobalMeta::TeamCount) {
        return PurchaseResult::REFUSED;
    }
    const int count = all ? l : 1;
    // Tests the count as it would be after the purchase, before any money is taken.
    if (GameHelper::isCardTooMuch(TeamUpgrade::cards(team) + count, team)) {
        return PurchaseResult::REFUSED;
    }
    const int price = all ? allPrice(slot) : currency(slot) == CoinType::GEM ? base(slot) : onePrice(slot);
    PurchaseTransaction purchase;
    if (!spend(price, currency(slot))) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    // Written from the clamped value, which also brings an out-of-range saved stock back into
    // range.
    GameData::TodayCardLeft[at(slot)] = l - count;
    GameData::CardsCount[at(team)] += count;
    if (out) {
        *out = {team, count, price, currency(slot)};
    }
    return PurchaseResult::BOUGHT;
}

PurchaseResult TodayCards::buyOne(int slot, int team, const Spend& spend, Bought* out) {
    return buy(slot, team, false, spend, out);
}

PurchaseResult TodayCards::buyAll(int slot, int team, const Spend& spend, Bought* out) {
    return buy(slot, team, true, spend, out);
}

int TodayCards::analyticsValue(int team, bool all) {
    // Runs from S to D, the reverse of TeamUpgrade::rateIndex. All cards of a rate-B team give 2 *
    // 2 + 1 = 5.
    const std::vector<int>* lists[] = {&GameHelper::getRateSTeam(), &GameHelper::getRateATeam(),
                                       &GameHelper::getRateBTeam(), &GameHelper::getRateCTeam(),
                                       &GameHelper::getRateDTeam()};
    for (int k = 0; k < 5; ++k) {
        if (std::find(lists[k]->begin(), lists[k]->end(), team) != lists[k]->end()) {
            return 2 * k + (all ? 1 : 0);
        }
    }
    return -1;
}

std::string TodayCards::tipText(int team) {
    const std::string name =
        team >= 0 && team < LoadData::TeamRows ? LoadData::teamDatas[at(team)].upperName() : "";
    return "You got " + name + " card.";
}

} // namespace fb
