/*
 * Computes team abilities, deals card packages, and derives unlocks and day changes from the
 * player's progress. Team rows come from LoadData::teamDatas, which must be filled before the rate
 * lists are first built, as those are cached. Abilities flow from getData, which picks a growth
 * table, into getDataWillBe, which calls getData again for the level below once it reaches levels
 * 9 and 10. Dealing draws a rate, then a team through pickWeighted, and redraws the whole package
 * until its limits hold. The unlock and day checks write straight into GameData and leave saving
 * to the caller.
 */
#include "game/data/GameHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

// Raising this alone is not enough: getDataWillBe would reuse the level 10 growth for later
// levels, and isCardTooMuch sums upgrade costs up to a fixed bound of nine steps.
constexpr int kMaxLevel = 10;
// Dealing redraws until a package fits its limits; far more tries than any real deal needs.
constexpr int kMaxDeals = 100000;

// Tests against LoadData::TeamRows, while ownership is bounded by GlobalMeta::TeamCount. A row
// that passes here still needs the other test before it indexes GameData.
bool validRow(int index) {
    return index >= 0 && index < LoadData::TeamRows;
}
bool isLowRate(const std::string& rate) {
    return rate == "C" || rate == "D";
}

// Growth factor per ability for a team type; returns false for types without growth.
bool typeFactors(int type, std::array<float, 8>& f) {
    // A factor of 0 means plain growth, not none, so zeros alone do not stop an unknown type from
    // growing; the false result does.
    f.fill(0.0f);
    switch (type) {
    case 1:
        // The order is point2, point3, pass, speed, rebound, steal, block, physical. For this type
        // a step of 10 gives 11.5 for both point abilities, 10 for pass and 8.5 for rebound, steal
        // and block.
        f = {0.15f, 0.15f, 0.0f, 0.0f, -0.15f, -0.15f, -0.15f, 0.0f};
        return true;
    case 2:
        f = {-0.15f, -0.15f, 0.0f, 0.0f, 0.15f, 0.15f, 0.15f, 0.0f};
        return true;
    case 3:
        f = {0.1f, 0.1f, 0.1f, 0.0f, 0.1f, 0.1f, 0.1f, 0.0f};
        return true;
    default:
        return false;
    }
}

// The fixed level-9 and level-10 bonus of the legend team (row 30 at rate "S"):
// point2 and point3, pass, rebound steal and block.
std::array<float, 3> legendBonus(int level, int type) {
    // The figures match typeFactors applied to 15 at level 9 and to 20 at level 10: 15 * 1.15 =
    // 17.25, 15 * 0.85 = 12.75, 20 * 1.1 = 22. If those factors change, this table must follow by
    // hand.
    if (level == 9) {
        if (type == 3)
            return {16.5f, 16.5f, 16.5f};
        if (type == 2)
            return {12.75f, 15.0f, 17.25f};
        if (type == 1)
            return {17.25f, 15.0f, 12.75f};
    } else {
        if (type == 3)
            return {22.0f, 22.0f, 22.0f};
        if (type == 2)
            return {17.0f, 20.0f, 23.0f};
        if (type == 1)
            return {23.0f, 20.0f, 17.0f};
    }
    return {0, 0, 0};
}

// Leaves out 3 (speed) and 7 (physical), which getDataWillBe raises by small fixed steps at levels
// 9 and 10.
constexpr std::array<int, 6> kGrowing = {0, 1, 2, 4, 5, 6};

// A rate other than D, C, B or A, even an unknown one, ends at the last line, so row 30 gets the
// legend table only when its rate is none of those four.
const GameHelper::Growth& growthFor(const std::string& rate, int index) {
    if (rate == "D")
        return GameHelper::D_add;
    if (rate == "C")
        return GameHelper::C_add;
    if (rate == "B")
        return GameHelper::B_add;
    if (rate == "A")
        return GameHelper::A_add;
    return index == 30 ? GameHelper::Legend_add : GameHelper::Star_add;
}

const std::vector<int>& rateList(std::vector<int>& list, const char* rate) {
    // The list is built on first use and then kept, so later changes to teamDatas show up only
    // after resetRateLists(). An empty result is not kept: the next call scans again.
    if (list.empty()) {
        for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
            if (LoadData::teamDatas[i].data_rate == rate) {
                list.push_back(i);
            }
        }
    }
    return list;
}

int maxLevelOfType(int type) {
    // With no owned team of this type the result is 1, the same as for an owned team at level 1.
    int best = 1;
    for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
        if (LoadData::teamDatas[i].data_type == type && GameHelper::isUserHaveTeam(i)) {
            best = std::max(best, GameData::TeamLevel[i]);
        }
    }
    return best;
}

// Deals ten cards by rate chances until the rate counts fit the package's limits.
template <class RateOf, class Accept> GameHelper::Package deal(RateOf rateOf, Accept accept) {
    GameHelper::Package slots{};
    for (int attempt = 0; attempt < kMaxDeals; ++attempt) {
        slots.fill(-1);
        std::array<int, 5> counts{};
        for (int filled = 0; filled < 10; ++filled) {
            const int rate = rateOf(engine::Random::range(0, 100));
            // The rate number is 0 to 4 for D, C, B, A, S. The list table below and the limits in
            // the accept functions rely on this order.
            ++counts[rate];
            const std::vector<int>* lists[5] = {&GameHelper::getRateDTeam(), &GameHelper::getRateCTeam(),
                                                &GameHelper::getRateBTeam(), &GameHelper::getRateATeam(),
                                                &GameHelper::getRateSTeam()};
            const int team = GameHelper::pickWeighted(*lists[rate]);
            // Picks the k-th free slot. With slots 0 and 2 taken and k = 1, slot 1 lowers k to 0
            // and slot 3 is filled; taken slots leave k alone because the first test fails. As 10
            // - filled slots are free, k finds one.
            int k = engine::Random::range(0, 10 - filled);
            for (int& s : slots) {
                if (s == -1 && k-- == 0) {
                    s = team;
                    break;
                }
            }
        }
        if (accept(counts)) {
            return slots;
        }
    }
    engine::Log::error("package dealing gave up; the rate lists are too small");
    return slots;
}

// Builds three D, three C and two B teams, all different, plus team 0 twice.
GameHelper::Package firstPackage() {
    GameHelper::Package slots{};
    for (int attempt = 0; attempt < kMaxDeals; ++attempt) {
        slots.fill(-1);
        int placed = 0;
        bool ok = true;
        auto drawDistinct = [&](const std::vector<int>& list, int count) {
            for (int c = 0; c < count && ok; ++c) {
                if (list.empty()) {
                    ok = false;
                    return;
                }
                for (int tries = 0;; ++tries) {
                    const int team = list[engine::Random::range(0, static_cast<int>(list.size()))];
                    if (std::find(slots.begin(), slots.begin() + placed, team) == slots.begin() + placed) {
                        slots[placed++] = team;
                        break;
                    }
                    // Ends the redraws when a list holds fewer different teams than asked for,
                    // which would otherwise loop forever.
                    if (tries > 1000) {
                        ok = false;
                        return;
                    }
                }
            }
        };
        drawDistinct(GameHelper::getRateDTeam(), 3);
        drawDistinct(GameHelper::getRateCTeam(), 3);
        drawDistinct(GameHelper::getRateBTeam(), 2);
        // A list that is too short stays so on the next attempt, so this gives up at once. The
        // returned package may then still hold -1 in some slots.
        if (!ok) {
            break;
        }
        // Team 0 is added twice below; drawing it here as well would make three copies.
        if (std::find(slots.begin(), slots.begin() + 8, 0) != slots.begin() + 8) {
            continue;
        }
        slots[8] = slots[9] = 0;
        // Rows 15 to 29 are the ones resetUserHaveTeam lists under West alone, so the first
        // package brings at least one such team.
        const bool west = std::any_of(slots.begin(), slots.end(), [](int t) { return t >= 15 && t <= 29; });
        if (!west) {
            continue;
        }
        for (int i = 0; i < 10; ++i) {
            std::swap(slots[i], slots[engine::Random::range(0, 10)]);
        }
        return slots;
    }
    engine::Log::error("first package dealing gave up; the rate lists are too small");
    return slots;
}

} // namespace

GameHelper::Abilities GameHelper::getData(const std::string& rate, int level, int index) {
    return getDataWillBe(level, index, growthFor(rate, index));
}

// The table passed in covers levels 2 to 8, with rate_add[0] for level 2 and rate_add[6] for level
// 8. Levels 9 and 10 build on the abilities of the level before.
GameHelper::Abilities GameHelper::getDataWillBe(int level, int index, const Growth& rate_add) {
    Abilities result{};
    if (!validRow(index)) {
        engine::Log::error("getDataWillBe: no team row " + std::to_string(index));
        return result;
    }
    // Levels run from 1 to 10; anything else is treated as the nearest of them.
    level = std::clamp(level, 1, kMaxLevel);
    const TeamData& t = LoadData::teamDatas[index];
    const std::array<float, 8> base = {
        static_cast<float>(t.data_point2),  static_cast<float>(t.data_point3),
        static_cast<float>(t.data_pass),    static_cast<float>(t.data_speed),
        static_cast<float>(t.data_rebound), static_cast<float>(t.data_steal),
        static_cast<float>(t.data_block),   static_cast<float>(t.data_physical)};
    std::array<float, 8> v = base;
    std::array<float, 8> f{};
    const bool grows = typeFactors(t.data_type, f);

    for (int i = 2; i <= level && grows; ++i) {
        if (i <= 8) {
            const float add = static_cast<float>(rate_add[i - 2]);
            for (int j : kGrowing) {
                v[j] += f[j] == 0.0f ? add : add + add * f[j];
            }
        } else if (t.data_rate == "S" && index == 30) {
            const auto bonus = legendBonus(i, t.data_type);
            v[0] += bonus[0];
            v[1] += bonus[0];
            v[2] += bonus[1];
            v[4] += bonus[2];
            v[5] += bonus[2];
            v[6] += bonus[2];
        } else {
            // Uses the row's own rate, not rate_add, and works on rounded values. The recursion
            // ends because the level drops with each call and level 8 needs no earlier one. At
            // level 9, a previous 80 with factor 0.15 adds 24 + 3.6 = 27.6.
            const Abilities prev = getData(t.data_rate, i - 1, index);
            const float share = i == 9 ? 0.3f : 0.5f;
            for (int j : kGrowing) {
                const float p = static_cast<float>(prev[j]);
                v[j] += f[j] == 0.0f ? p * share : p * share + p * share * f[j];
            }
        }
    }

    v[3] = base[3];
    v[7] = base[7];
    const bool low = isLowRate(t.data_rate);
    // These are totals over the base, not steps on top of each other: rates C and D gain 1 and 1,
    // then 2 and 2 in speed and physical; other rates gain 1 and 0, then 1 and 1.
    if (level == 9) {
        v[3] += 1;
        v[7] += low ? 1 : 0;
    } else if (level == 10) {
        v[3] += low ? 2 : 1;
        v[7] += low ? 2 : 1;
    }
    // Rounding waits until all levels are added, so fractions from single levels are not lost on
    // the way.
    for (int j = 0; j < 8; ++j) {
        result[j] = static_cast<int>(std::nearbyint(v[j])); // halves to even
    }
    return result;
}

// Gives the gain from level - 1 to level. At level 1 both lookups clamp to 1, so the result is all
// zeros.
GameHelper::Abilities GameHelper::getIncreaseData(const std::string& rate, int level, int index) {
    const Abilities now = getDataWillBe(level, index, growthFor(rate, index));
    const Abilities before = getData(rate, level - 1, index);
    Abilities d{};
    for (int j = 0; j < 8; ++j) {
        d[j] = now[j] - before[j];
    }
    // These steps equal the differences between the totals in getDataWillBe and must change
    // together with them.
    const bool low = isLowRate(rate);
    if (level == 10) {
        d[7] = 1;
        d[3] = low ? 1 : 0;
    } else if (level == 9) {
        d[3] = 1;
        d[7] = low ? 1 : 0;
    } else {
        d[3] = 0;
        d[7] = 0;
    }
    return d;
}

int GameHelper::getMaxLevel_OffensiveTeam() {
    return maxLevelOfType(1);
}
int GameHelper::getMaxLevel_ControlTeam() {
    return maxLevelOfType(2);
}
int GameHelper::getMaxLevel_BalanceTeam() {
    return maxLevelOfType(3);
}
int GameHelper::getMaxLevel_AllTeam() {
    return std::max({getMaxLevel_OffensiveTeam(), getMaxLevel_ControlTeam(), getMaxLevel_BalanceTeam()});
}

GameHelper::Abilities GameHelper::getCoachAdd(bool isGemAdd) {
    const int limit = isGemAdd ? 15 : 9;
    // The whole draw is repeated when its sum is over the limit: 5, 4 and 3 pass with 15 but not
    // with 9. It needs no cap on attempts, as a single bonus of at most 5 fits either limit.
    for (;;) {
        Abilities a{};
        const int count = engine::Random::range(1, 5);
        for (int c = 0; c < count; ++c) {
            int j = 0;
            do {
                j = engine::Random::range(0, 8);
            } while (a[j] != 0 || j == 3 || j == 7);
            a[j] = engine::Random::range(1, 6);
        }
        int sum = 0;
        for (int x : a) {
            sum += x;
        }
        if (sum <= limit) {
            return a;
        }
    }
}

const std::vector<int>& GameHelper::getRateDTeam() {
    return rateList(rateD_IndexInTeamData, "D");
}
const std::vector<int>& GameHelper::getRateCTeam() {
    return rateList(rateC_IndexInTeamData, "C");
}
const std::vector<int>& GameHelper::getRateBTeam() {
    return rateList(rateB_IndexInTeamData, "B");
}
const std::vector<int>& GameHelper::getRateATeam() {
    return rateList(rateA_IndexInTeamData, "A");
}
const std::vector<int>& GameHelper::getRateSTeam() {
    return rateList(rateS_IndexInTeamData, "S");
}

int GameHelper::getRateIndex(const std::string& rate) {
    static constexpr const char* rates[] = {"D", "C", "B", "A", "S"};
    for (int i = 0; i < 5; ++i) {
        if (rate == rates[i]) {
            return i;
        }
    }
    return -1;
}

void GameHelper::resetRateLists() {
    rateD_IndexInTeamData.clear();
    rateC_IndexInTeamData.clear();
    rateB_IndexInTeamData.clear();
    rateA_IndexInTeamData.clear();
    rateS_IndexInTeamData.clear();
}

// The level test keeps a team owned after its cards are used up, as long as it has left level 1.
bool GameHelper::isUserHaveTeam(int indexInData) {
    if (indexInData < 0 || indexInData >= GlobalMeta::TeamCount) {
        return false;
    }
    return GameData::TeamLevel[indexInData] != 1 || GameData::CardsCount[indexInData] != 0;
}

int GameHelper::getUserHaveTeamCount() {
    int n = 0;
    for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
        n += isUserHaveTeam(i) ? 1 : 0;
    }
    return n;
}

// Team 0 is listed even when not owned. Rows 0 to 14 go East, 15 to 29 West, and later rows into
// both lists.
void GameHelper::resetUserHaveTeam() {
    indexHaveTeam_East.clear();
    indexHaveTeam_West.clear();
    for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
        if (i != 0 && !isUserHaveTeam(i)) {
            continue;
        }
        if (i <= 14) {
            indexHaveTeam_East.push_back(i);
        } else if (i <= 29) {
            indexHaveTeam_West.push_back(i);
        } else {
            indexHaveTeam_East.push_back(i);
            indexHaveTeam_West.push_back(i);
        }
    }
}

// Compares against the cards for all upgrades still ahead: at level 8 that is entries 7 and 8 of
// the cost table. Exactly enough is not too much; an invalid row or a team at the top level
// returns true.
bool GameHelper::isCardTooMuch(int cardCount, int index) {
    if (index < 0 || index >= GlobalMeta::TeamCount) {
        return true;
    }
    const int level = GameData::TeamLevel[index];
    if (level >= kMaxLevel) {
        return true;
    }
    int need = 0;
    for (int k = std::max(level, 1) - 1; k < 9; ++k) {
        need += GlobalMeta::card_upgrade_total[k];
    }
    return cardCount > need;
}

int GameHelper::getDailyBonusTeamIndex() {
    const auto& a = getRateATeam();
    if (a.empty()) {
        engine::Log::error("no team of rate A");
        return 0;
    }
    if (GameData::CurrentMonth < 0 || GameData::CurrentMonth >= static_cast<int>(a.size())) {
        GameData::CurrentMonth = 0;
    }
    return a[GameData::CurrentMonth];
}

int GameHelper::pickWeighted(const std::vector<int>& list) {
    if (list.empty()) {
        engine::Log::error("pickWeighted: empty rate list");
        return 0;
    }
    std::vector<int> order = list;
    // Sorts a copy, so the cached rate list keeps its row order, and teams with equal counts stay
    // in that order.
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return GameData::CardsCount[a] > GameData::CardsCount[b]; });
    const int n = static_cast<int>(order.size());
    const float even = 100.0f / static_cast<float>(n);
    const float draw = engine::Random::value() * 100.0f;
    float sum = 0;
    for (int p = 0; p < n; ++p) {
        // The half with more cards gets 5 less than an even share and the other half 5 more: four
        // teams weigh 20, 20, 30 and 30.
        const float w = p < n / 2 ? even - 5.0f : (n % 2 == 1 && p == n / 2) ? 0.0f : even + 5.0f;
        sum += w;
        if (sum > draw) {
            return order[p];
        }
    }
    // Reached when the sum does not pass the draw, as for a list of one team, whose weight is 0.
    return order[0];
}

GameHelper::Package GameHelper::getCards_NormalPackage() {
    if (!GameData::IsFinishTutorial) {
        return firstPackage();
    }
    return deal(
        [](int r) {
            // The chances are 40 for D, 30 for C, 20 for B and 10 for A; S cannot occur, so the
            // limits below do not test it.
            return r < 40 ? 0 : r < 70 ? 1 : r < 90 ? 2 : 3;
        },
        [](const std::array<int, 5>& c) {
            return c[0] >= 2 && c[0] <= 6 && c[1] >= 1 && c[1] <= 5 && c[2] >= 1 && c[2] <= 4 && c[3] <= 3;
        });
}

GameHelper::Package GameHelper::getCards_AdvancePackage() {
    return deal(
        [](int r) {
            // The chances are 10, 17, 25, 45 and 3 for D, C, B, A and S. The limits below allow at
            // most five D and C cards together, so at least five are B or better.
            return r < 10 ? 0 : r < 27 ? 1 : r < 52 ? 2 : r <= 96 ? 3 : 4;
        },
        [](const std::array<int, 5>& c) {
            return c[0] <= 2 && c[1] <= 3 && c[2] >= 1 && c[2] <= 4 && c[3] >= 2 && c[3] <= 5 && c[4] <= 3;
        });
}

std::string GameHelper::getActionAnimationName(int index) {
    return index >= 0 && index < static_cast<int>(name_animation.size())
               ? name_animation[static_cast<std::size_t>(index)]
               : "";
}

void GameHelper::checkUnlockAction() {
    const int m = getMaxLevel_AllTeam();
    // Each flag is assigned, not just set, so it is cleared again if the best level is too low.
    GameData::IsUnlockAction[0] = m >= 2;
    GameData::IsUnlockAction[1] = m >= 3;
    GameData::IsUnlockAction[2] = m >= 9;
    GameData::IsUnlockAction[3] = m == 10;
}

void GameHelper::checkUnlockClothe() {
    const int m = getMaxLevel_AllTeam();
    for (int i = 0; i < 5; ++i) {
        // The five thresholds are 2, 4, 6, 8 and 10.
        GameData::IsUnlockClothe[i] = m >= 2 * i + 2;
    }
}

void GameHelper::checkUnlockBall() {
    const int m = getMaxLevel_AllTeam();
    if (m == 5 || m >= 9) {
        GameData::IsUnlockBall[1] = true;
    }
    if (m >= 9) {
        GameData::IsUnlockBall[2] = true;
    } else if (m == 5) {
        GameData::IsUnlockBall[2] = false;
    }
}

int GameHelper::dayOfYear(int year, int month, int day) {
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    month = std::clamp(month, 1, 12);
    // For 1 March in a leap year this is 59 + 1 + 1 = 61, otherwise 60. The month is clamped to
    // protect the table lookup; the day is used as given.
    return before[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

int GameHelper::weekday(int year, int month, int day) {
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    month = std::clamp(month, 1, 12);
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year. The result is 0 for Sunday to 6 for Saturday.
    if (month < 3) {
        year -= 1;
    }
    return (year + year / 4 - year / 100 + year / 400 + t[month - 1] + day) % 7;
}

bool GameHelper::isWeekend_Shop() {
    const auto d = engine::Clock::localDate();
    return weekday(d.year, d.month, d.day) == 0;
}

bool GameHelper::isYestaodayWeekend_Shop() {
    const auto d = engine::Clock::localDate();
    return weekday(d.year, d.month, d.day) == 1;
}

namespace {
// Says yes once per change, because the stamp moves to today. The first call stamps and returns
// false. The test is for difference, not for later, so going from day 365 to day 1 counts, and so
// does a clock set back.
bool isNextDay(int& stamp) {
    const auto d = engine::Clock::localDate();
    const int today = GameHelper::dayOfYear(d.year, d.month, d.day);
    if (stamp == 0) {
        stamp = today;
        return false;
    }
    if (stamp != today) {
        stamp = today;
        return true;
    }
    return false;
}
} // namespace

bool GameHelper::isNextDay_Shop() {
    return isNextDay(GameData::TimeOfShopDay);
}

bool GameHelper::isNextDay_TimeBonus() {
    const bool next = isNextDay(GameData::TimeOfTimeBonusDay);
    if (next) {
        GameData::ADGemCount = 0;
    }
    return next;
}

void GameHelper::setParaTeam_QuickPlay(int userLevel) {
    for (int& level : quickplay_para_level) {
        // The draw spans three levels either way. For user level 1 it runs from -2 to 4, and the
        // four values up to 1 all become 1.
        level = std::clamp(engine::Random::range(userLevel - 3, userLevel + 4), 1, kMaxLevel);
    }
}

bool GameHelper::SimulateNPCGameResult(const std::string& rate1, const std::string& rate2, int level1,
                                       int level2, int type1, int type2) {
    auto value = [](const std::string& r) {
        return r == "A" ? 4 : r == "B" ? 3 : r == "C" ? 2 : r == "D" ? 1 : 0;
    };
    const int r1 = value(rate1), r2 = value(rate2);
    const int s1 = 5 * level1 + 10 + (r1 > r2 ? 15 * (r1 - r2) : 0);
    const int s2 = 5 * level2 + (r1 < r2 ? 15 * r2 : 0);
    auto known = [](int t) { return t >= 0 && t <= 2; };
    const int k = known(type1) && known(type2) && type1 != type2 ? 0 : 10;
    // True means the first side wins, which takes a draw below s1. At level 5 each, A against B
    // with equal types: s1 = 25 + 10 + 15 = 50, s2 = 25, k = 10, so 50 of the 86 values win.
    return engine::Random::range(0, s1 + s2 + k + 1) < s1;
}

} // namespace fb
