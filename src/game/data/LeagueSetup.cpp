// How a league run is drawn: the seven computer teams of a bracket, their levels, the user's slot,
// and the finals opponent.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <algorithm>
#include <string>

namespace fb {

namespace {

using Seven = std::array<int, 7>;

// Club teams are rows 0 to 31; the World Cup draw takes rows 32 to 38.
constexpr int kClubTeams = 32;

// Gives nullptr for a row outside the table, so callers test the result before reading it.
const TeamData* row(int team) {
    if (team < 0 || team >= LoadData::TeamRows) {
        return nullptr;
    }
    return &LoadData::teamDatas[static_cast<std::size_t>(team)];
}

bool isClubTeam(int team) {
    return team >= 0 && team < kClubTeams && team < LoadData::TeamRows;
}

// Counts of A, B, C and D teams, in the order the places are filled.
struct RateCounts {
    int a = 0, b = 0, c = 0, d = 0;
};

// Fills seven places: A teams first, then B, C and D, each a team of that rate (and of `location`
// when given) that is neither the user's nor chosen yet, put into a free place drawn at random.
Seven fill(const RateCounts& counts, int userTeam, const std::string& location) {
    Seven places;
    places.fill(-1);
    const std::array<std::pair<int, const std::vector<int>*>, 4> order = {{
        {counts.a, &GameHelper::getRateATeam()},
        {counts.b, &GameHelper::getRateBTeam()},
        {counts.c, &GameHelper::getRateCTeam()},
        {counts.d, &GameHelper::getRateDTeam()},
    }};
    // Sees `places` by reference, so a team placed in one turn is refused in the next.
    auto taken = [&](int team) {
        return team == userTeam || std::find(places.begin(), places.end(), team) != places.end();
    };
    auto fits = [&](int team) {
        const TeamData* t = row(team);
        return t && !taken(team) && (location.empty() || t->data_location == location);
    };
    int free = 7;
    // Draws k and walks past k free places, so filled ones never need a second draw. With places
    // 1, 4 and 6 free and k = 1, place 1 brings k to 0 and the team goes into place 4. `free` must
    // equal the number of -1 entries, or k could run past the last one.
    auto put = [&](int team) {
        int k = engine::Random::range(0, free);
        for (int& p : places) {
            if (p == -1 && k-- == 0) {
                p = team;
                break;
            }
        }
        --free;
    };
    for (const auto& [count, list] : order) {
        for (int n = 0; n < count && free > 0; ++n) {
            std::vector<int> candidates;
            std::copy_if(list->begin(), list->end(), std::back_inserter(candidates), fits);
            if (candidates.empty()) {
                // An edited table may hold too few teams of a rate: any fitting club team will do,
                // rather than drawing for ever.
                engine::Log::error("too few teams of a rate for a league; taking another rate");
                // This first fallback still asks `fits`, so the location is kept and only the rate
                // is given up.
                for (int t = 0; t < kClubTeams; ++t) {
                    if (fits(t)) {
                        candidates.push_back(t);
                    }
                }
            }
            if (candidates.empty()) {
                // Last resort: the location goes too. At most six places and the user are taken
                // here, so at least 25 of the 32 club rows remain and the draw below has a
                // candidate.
                for (int t = 0; t < kClubTeams; ++t) {
                    if (!taken(t)) {
                        candidates.push_back(t);
                    }
                }
            }
            put(candidates[static_cast<std::size_t>(
                engine::Random::range(0, static_cast<int>(candidates.size())))]);
        }
    }
    return places;
}

// D, C and B are drawn from 0 to 3 and A gets the rest of the seven. Counts 1, 0 and 1 leave 5 A
// teams and are drawn again; 2, 1 and 2 leave 2 and are kept.
Seven knockOutTeams(int userTeam) {
    RateCounts counts;
    do {
        counts.d = engine::Random::range(0, 4);
        counts.c = engine::Random::range(0, 4);
        counts.b = engine::Random::range(0, 4);
        counts.a = 7 - counts.d - counts.c - counts.b;
    } while (counts.a < 1 || counts.a > 3);
    return fill(counts, userTeam, "");
}

// Computer levels in slot order, drawn from [lo, hi]; from the `strongLimit`-th team above the
// user's level L on, a stronger one is drawn again from `strongRedraw`, and likewise the weaker.
struct LevelRule {
    int lo, hi;
    int L;
    int strongLimit;
    std::pair<int, int> strongRedraw;
    int weakLimit;
    std::pair<int, int> weakRedraw;
};

// Both ends can be drawn, in either order: {5, 3} gives 3, 4 or 5. Random::range leaves out its
// upper bound, hence the + 1.
int draw(std::pair<int, int> range) {
    const auto [a, b] = std::minmax(range.first, range.second);
    return engine::Random::range(a, b + 1);
}

// Leaves slot u alone; startLeagueRun writes the user's level there. The counters follow the first
// draw, so a team drawn again still counts on its first side. A level equal to L counts as weaker.
void drawLevels(std::array<int, 8>& level, int u, const LevelRule& rule) {
    int strong = 0, weak = 0;
    for (int i = 0; i < 8; ++i) {
        if (i == u) {
            continue;
        }
        int l = draw({rule.lo, rule.hi});
        if (l > rule.L) {
            if (++strong >= rule.strongLimit) {
                l = draw(rule.strongRedraw);
            }
        } else if (++weak >= rule.weakLimit) {
            l = draw(rule.weakRedraw);
        }
        level[static_cast<std::size_t>(i)] = l;
    }
}

} // namespace

Seven GameHelper::getParaTeam_ShortSeason(int userTeam) {
    return knockOutTeams(userTeam);
}

Seven GameHelper::getParaTeam_LongSeason(int userTeam) {
    return knockOutTeams(userTeam);
}

Seven GameHelper::getParaTeam_PlayOffs(bool isEast, int userTeam) {
    const TeamData* user = row(userTeam);
    // `fill` never picks the user's own team, so a user with an A team leaves one fewer to draw;
    // the eastern loop then asks for exactly one A opponent.
    const bool userIsA = user && user->data_rate == "A";
    RateCounts counts;
    if (isEast) {
        do {
            counts.d = engine::Random::range(0, 3);
            counts.c = engine::Random::range(1, 4);
            counts.b = engine::Random::range(1, 4);
            counts.a = 7 - counts.d - counts.c - counts.b;
        } while (userIsA ? counts.a != 1 : counts.a < 1 || counts.a > 2);
    } else {
        do {
            // B is fixed at 1, so A gets 6 - D - C. D = 1 with C = 2 leaves 3 and passes; D = 0
            // with C = 2 leaves 4 and is drawn again.
            counts.d = engine::Random::range(0, 3);
            counts.c = engine::Random::range(1, 3);
            counts.b = 1;
            counts.a = 6 - counts.d - counts.c;
        } while (counts.a < 1 || counts.a > 3);
    }
    return fill(counts, userTeam, Global::str_location[isEast ? 0 : 1]);
}

Seven GameHelper::getParaTeam_WorldCup() {
    Seven places;
    places.fill(-1);
    for (int team = 32; team < 39; ++team) {
        // 39 - team is the number of free places left: 7 for row 32, down to 1 for row 38.
        int k = engine::Random::range(0, 39 - team);
        for (int& p : places) {
            if (p == -1 && k-- == 0) {
                p = team;
                break;
            }
        }
    }
    return places;
}

int GameHelper::getParaTeam_Finals(int userTeam) {
    // The first finals has a fixed opponent and uses up the flag, so the next call goes on to the
    // random draw. Rows 0 to 14 meet row 28 and the others row 7, so a team never meets itself.
    if (GameData::IsFirstFinals) {
        GameData::IsFirstFinals = false;
        return userTeam >= 0 && userTeam <= 14 ? 28 : 7;
    }
    const TeamData* user = row(userTeam);
    const std::string home = user ? user->data_location : "";
    for (int tries = 0; tries < 1000; ++tries) {
        // The shares are 75 for A, 10 for B, 8 for C and 7 for D: r = 88 picks a C team.
        const int r = engine::Random::range(0, 100);
        const std::vector<int>& list = r < 75   ? getRateATeam()
                                       : r < 85 ? getRateBTeam()
                                       : r < 93 ? getRateCTeam()
                                                : getRateDTeam();
        if (list.empty()) {
            continue;
        }
        const int team =
            list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
        const TeamData* t = row(team);
        // Asking for another location also rules out the user's own team.
        if (t && t->data_location != home) {
            return team;
        }
    }
    engine::Log::error("no finals opponent from the other coast; playing row 7");
    return userTeam == 7 ? 28 : 7;
}

bool GameHelper::startLeagueRun(GameMode mode, int userTeam) {
    // The refusals come before the first write, so a false result leaves the run's data as it was.
    if (!isLeague(mode) || !isClubTeam(userTeam)) {
        engine::Log::error("no league run for team " + std::to_string(userTeam));
        return false;
    }
    const auto m = static_cast<std::size_t>(mode);
    if (!GameData::IsUnLockMode[m]) {
        engine::Log::error("league " + std::to_string(m) + " is closed");
        return false;
    }
    if (mode == GameMode::FINALS) {
        GameData::FinalsTeam = {userTeam, getParaTeam_Finals(userTeam)};
        GameData::FinalsTeam_Level = {GameData::TeamLevel[static_cast<std::size_t>(userTeam)],
                                      MathHelper::isInPercent(85) ? 9 : 10};
        GameData::FinalsTeam_Result = {0, 0};
        GameData::IsModeChooseTeam[m] = true;
        return true;
    }
    const Bracket b = getBracket(mode);
    Seven others;
    switch (mode) {
    case GameMode::SHORTSEASON:
        others = getParaTeam_ShortSeason(userTeam);
        break;
    case GameMode::LONGSEASON:
        others = getParaTeam_LongSeason(userTeam);
        break;
    case GameMode::EASTCUP:
    case GameMode::WESTCUP:
        others = getParaTeam_PlayOffs(mode == GameMode::EASTCUP, userTeam);
        break;
    default:
        others = getParaTeam_WorldCup();
        break;
    }
    const int u = engine::Random::range(0, 8);
    *b.userIndex = u;
    // k moves on only at slots that are not the user's: with u = 2, slots 0, 1 and 3 take
    // others[0], others[1] and others[2].
    for (int i = 0, k = 0; i < 8; ++i) {
        (*b.team)[static_cast<std::size_t>(i)] = i == u ? userTeam : others[static_cast<std::size_t>(k++)];
    }
    b.result->fill(0);
    const int userLevel = GameData::TeamLevel[static_cast<std::size_t>(userTeam)];
    (*b.level)[static_cast<std::size_t>(u)] = userLevel;
    // The seasons split the field at the user's level but no higher than 5, the East and West cups
    // no lower than 5.
    const int capped = std::min(userLevel, 5);
    const int raised = std::max(userLevel, 5);
    switch (mode) {
    case GameMode::SHORTSEASON:
        // At user level 3, a fifth team above 3 is drawn again from 1 to 3, and a fifth at or
        // below 3 from 3 to 5. At user level 8 the split is 5, so from the fifth team on the level
        // is 5.
        drawLevels(*b.level, u, {1, 5, capped, 5, {1, capped}, 5, {capped, 5}});
        break;
    case GameMode::LONGSEASON:
        drawLevels(*b.level, u, {3, 6, capped, 5, {1, capped}, 5, {capped, 5}});
        break;
    case GameMode::EASTCUP:
    case GameMode::WESTCUP:
        // A user above level 8 leaves no room above him: the weaker ones are then drawn at 8.
        drawLevels(*b.level, u, {5, 8, raised, 6, {5, raised}, 3, {std::min(raised, 8), 8}});
        break;
    default:
        for (int i = 0; i < 8; ++i) {
            if (i != u) {
                (*b.level)[static_cast<std::size_t>(i)] = engine::Random::range(9, 11);
            }
        }
        break;
    }
    GameData::IsModeChooseTeam[m] = true;
    return true;
}

} // namespace fb
