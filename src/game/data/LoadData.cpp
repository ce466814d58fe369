/*
 * Reads the CSV tables for teams, AI, levels and shirt numbers into the static arrays that the
 * game looks things up in. A parser splits the text into lines, checks the fields of a row as it
 * reads them and fills local arrays. Only when the table has passed are these copied to the shared
 * ones, so a TableError leaves the old table in place. LoadDataInResource goes through the tables
 * in turn and then loads GameData. At play time getAIProfile picks an AI table by team type and a
 * band of it by level.
 */
#include "game/data/LoadData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/Mission.h"
#include "game/data/TableError.h"
#include "game/data/TableRow.h"
#include "game/utils/GlobalMeta.h"
#include "game/utils/MyScreen.h"

#include <map>
#include <tuple>

namespace fb {
namespace {

std::string loadTable(const std::string& file) {
    auto text = engine::Resources::loadText(file);
    if (!text) {
        throw TableError(file, 0, 0, "cannot read the table");
    }
    return *text;
}

// What each AI parameter row is, by the range its value may take.
enum class AIKind { Time, Flag, Distance, Percent, Count };

// The name must match the first field of the row, and the kind chooses the limits that aiValue
// checks.
struct AIParameter {
    const char* name;
    AIKind kind;
};

// The rows in order, named after the team fields they set (row 5 is read and not applied).
constexpr std::array<AIParameter, LoadData::AIParameterCount> kAIParameters = {{
    {"time_out_three_to_steal", AIKind::Time},
    {"time_reaction_to_defensepos", AIKind::Time},
    {"is_to_defensepos_when_para_closer_to_basketry", AIKind::Flag},
    {"is_use_helpdefense", AIKind::Flag},
    {"distance_sqrt_go_help_defense", AIKind::Distance},
    {"percent_block_get", AIKind::Percent},
    {"is_shoot_at_offense_time_end", AIKind::Flag},
    {"percent_shoot_without_defense", AIKind::Percent},
    {"percent_pass_without_defense", AIKind::Percent},
    {"percent_pass_to_closest", AIKind::Percent},
    {"percent_pass_to_random", AIKind::Percent},
    {"percent_pass_to_most_threaten", AIKind::Percent},
    {"time_think_at_offense", AIKind::Time},
    {"percent_shoot_on_defense", AIKind::Percent},
    {"percent_pass_on_defense", AIKind::Percent},
    {"percent_crossover_on_defense", AIKind::Percent},
    {"time_crossover", AIKind::Time},
    {"count_crossover_small", AIKind::Count},
    {"count_crossover_normal", AIKind::Count},
    {"count_crossover_big", AIKind::Count},
    {"percent_shoot_crossover_count_zero", AIKind::Percent},
    {"percent_shootlayup_shoot", AIKind::Percent},
    {"percent_shootlayup_layup", AIKind::Percent},
    {"percent_shootdunk_shoot", AIKind::Percent},
    {"percent_shootdunk_dunk", AIKind::Percent},
    {"percent_shootdunklayup_shoot", AIKind::Percent},
    {"percent_shootdunklayup_layup", AIKind::Percent},
    {"percent_shootdunklayup_dunk", AIKind::Percent},
    {"percent_layupdunk_trigger_shoot", AIKind::Percent},
    {"time_layupdunk_wait_trigger", AIKind::Time},
    {"percent_shoot_close", AIKind::Percent},
    {"percent_single_crossover", AIKind::Percent},
    {"percent_shoot_under_basketry", AIKind::Percent},
    {"percent_be_blocked_jump", AIKind::Percent},
}};

// Cumulative thresholds: a draw below the first takes the first choice, below the second the
// second, and so on, so each must be at least the one before.
constexpr std::array<std::array<int, 3>, 2> kAIThresholdChains = {{{9, 10, 11}, {25, 26, 27}}};

// Flags and counts are checked as whole numbers and then turned into float, so that the five kinds
// share one return type; values this small convert exactly.
float aiValue(const TableRow& r, int column, const AIParameter& p) {
    switch (p.kind) {
    case AIKind::Time:
        return r.number(column, p.name, 0, 60); // seconds
    case AIKind::Distance:
        return r.number(column, p.name, 0, 1000); // squared metres: the court's diagonal is about 32 m
    case AIKind::Percent:
        return r.number(column, p.name, 0, 100);
    case AIKind::Flag:
        return static_cast<float>(r.integer(column, p.name, 0, 1));
    case AIKind::Count:
        return static_cast<float>(r.integer(column, p.name, 0, 10));
    }
    return 0;
}

} // namespace

// There is no bounds check: row must be from 0 to AIParameterCount - 1.
const char* LoadData::aiParameterName(int row) {
    return kAIParameters[row].name;
}

void LoadData::parseTeam(const std::string& file, const std::string& text) {
    constexpr int columns = 37;
    const TableLines l(text);
    std::array<TeamData, TeamRows> teams{};
    std::map<std::string, int> names, abbreviations; // to the line that has them
    // Rows first: a doubled row is named where it stands, before the count is.
    for (int i = 0; i < l.rowsUpTo(TeamRows); ++i) {
        TableRow r(file, i + 2, l.pieces[i + 1], columns);
        TeamData& t = teams[i];
        // Lowest and highest allowed value are both i, so the number must be the row's own
        // position; teams are looked up by that index.
        t.data_number = r.integer(0, "data_number", i, i);
        t.data_name = r.name(1, "data_name", kMaxTeamName);
        // The score bar has room for four characters a side.
        t.data_name_abbr = r.code(2, "data_name_abbr", 2, 4);
        for (auto [seen, column, what] :
             {std::tuple{&names, 1, "data_name"}, {&abbreviations, 2, "data_name_abbr"}}) {
            const std::string& value = column == 1 ? t.data_name : t.data_name_abbr;
            // emplace keeps the first entry when the value is already there, so `at` points to the
            // line that used it first.
            if (auto [at, fresh] = seen->emplace(value, r.line()); !fresh) {
                r.fail(column, std::string(what) + ": \"" + value + "\" is already the name on line " +
                                   std::to_string(at->second));
            }
        }
        t.data_rate = r.text(3);
        if (t.data_rate != "D" && t.data_rate != "C" && t.data_rate != "B" && t.data_rate != "A" &&
            t.data_rate != "S") {
            r.fail(3, "data_rate: \"" + t.data_rate + "\" is not one of D, C, B, A, S");
        }
        t.data_location = r.text(4);
        // Only the club rows must belong to one of the two conferences; the rows after them may
        // hold other text.
        if (i < GlobalMeta::TeamCount && t.data_location != GlobalMeta::str_location[0] &&
            t.data_location != GlobalMeta::str_location[1]) {
            r.fail(4, "data_location: \"" + t.data_location + "\" is neither EASTERN nor WESTERN");
        }
        t.data_point1 = r.integer(6, "data_point1", 0, 1000);
        t.data_point2 = r.integer(7, "data_point2", 0, 1000);
        t.data_point3 = r.integer(8, "data_point3", 0, 1000);
        t.data_pass = r.integer(9, "data_pass", 0, 1000);
        t.data_speed = r.integer(10, "data_speed", 0, 100);
        t.data_rebound = r.integer(11, "data_rebound", 0, 1000);
        t.data_steal = r.integer(12, "data_steal", 0, 1000);
        t.data_block = r.integer(13, "data_block", 0, 1000);
        t.data_physical = r.integer(14, "data_physical", 0, 100);
        for (int p = 0; p < 5; ++p) {
            // A shirt number is also a row of the number table, so NumberCount - 1 is the highest
            // that can be looked up.
            t.data_player_number[p] = r.integer(15 + p, "data_player_number", 0, NumberCount - 1);
            // Only the players before p are compared, as the later ones have not been read yet.
            for (int q = 0; q < p; ++q) {
                if (t.data_player_number[q] == t.data_player_number[p]) {
                    r.fail(15 + p, "data_player_number: " + std::to_string(t.data_player_number[p]) +
                                       " is already the shirt of player " + std::to_string(q + 1));
                }
            }
            t.data_player_hair[p] = r.integer(20 + p, "data_player_hair", 0, 6);
            t.data_player_skin[p] = r.integer(25 + p, "data_player_skin", 1, 3);
            t.data_player_height[p] = r.integer(30 + p, "data_player_height", 1, 3);
        }
        t.data_star = r.integer(35, "data_star", 1, 5);
        t.data_type = r.integer(36, "data_type", 1, 3);
    }
    l.require(file, TeamRows);
    // Every rate group the cards, shops and leagues use must be there, with its fixed size.
    static constexpr std::array<int, 5> wanted = {9, 8, 7, 6, 2};
    // Counted by getRateIndex, whose order must match `wanted`: D, C, B, A, S, together 32 teams.
    std::array<int, 5> counts{};
    for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
        ++counts[GameHelper::getRateIndex(teams[i].data_rate)];
    }
    if (counts != wanted) {
        // No single row is to blame, so the message points to the last club row and to the rate
        // column, the fourth when counted from 1.
        throw TableError(file, GlobalMeta::TeamCount + 1, 4,
                         "club teams need 9 D, 8 C, 7 B, 6 A and 2 S rates; found " +
                             std::to_string(counts[0]) + " D, " + std::to_string(counts[1]) + " C, " +
                             std::to_string(counts[2]) + " B, " + std::to_string(counts[3]) + " A, " +
                             std::to_string(counts[4]) + " S");
    }
    // The rate lists are reset after the new rows are in, so that none built from the old rows
    // stays in use.
    teamDatas = std::move(teams);
    GameHelper::resetRateLists();
}

// The file has a row per parameter and a column per band. `table` is turned round, band first, so
// getAIProfile can hand out a whole band by reference.
void LoadData::parseAI(const std::string& file, const std::string& text, AITable& out) {
    const TableLines l(text);
    AITable table{};
    for (int i = 0; i < l.rowsUpTo(AIParameterCount); ++i) {
        TableRow r(file, i + 2, l.pieces[i + 1], 1 + AIBandCount);
        const AIParameter& p = kAIParameters[i];
        // A row missing or doubled would shift every later parameter by one.
        if (r.text(0) != p.name) {
            r.fail(0, "row " + std::to_string(i + 1) + " is parameter \"" + p.name + "\", not \"" +
                          r.text(0).substr(0, 60) + "\"");
        }
        for (int c = 1; c <= AIBandCount; ++c) {
            table[c - 1][i] = aiValue(r, c, p);
        }
    }
    l.require(file, AIParameterCount);
    for (const auto& chain : kAIThresholdChains) {
        for (int band = 0; band < AIBandCount; ++band) {
            for (std::size_t k = 1; k < chain.size(); ++k) {
                // Equal neighbours pass: with 30, 30, 80 the second choice simply has an empty
                // share. 30, 20, 80 is refused, because the second threshold lies below the first.
                if (table[band][chain[k]] < table[band][chain[k - 1]]) {
                    // Indexes become file positions: parameter k is on line k + 2, and a band is
                    // in column band + 2, which counts from 1 and steps over the name column.
                    throw TableError(file, chain[k] + 2, band + 2,
                                     std::string(kAIParameters[chain[k]].name) + " is below " +
                                         kAIParameters[chain[k - 1]].name +
                                         ": the thresholds count up, each from the one before");
                }
            }
        }
    }
    out = table;
}

// With requiredRows above 0 the number of rows must match it. With 0 a shorter table is accepted,
// and the levels it does not reach are set to zeros.
void LoadData::parseLevel(const std::string& file, const std::string& text, int requiredRows) {
    const TableLines l(text);
    std::array<int, LevelCount> teams{};
    std::array<std::array<int, 6>, LevelCount> datas{};
    for (int i = 0; i < l.rowsUpTo(LevelCount); ++i) {
        TableRow r(file, i + 2, l.pieces[i + 1], 7);
        teams[i] = r.integer(0, "opponent team", 0, TeamRows - 1);
        for (int m = 0; m < 3; ++m) {
            // The first star is the win; the other two are counted missions, and a win is never
            // counted as one.
            const int type = r.integer(1 + 2 * m, "mission type", m == 0 ? 1 : 2, 9);
            if (m == 0 && type != static_cast<int>(MissionType::WIN)) {
                r.fail(1, "the first mission is the win (type 1), not type " + std::to_string(type));
            }
            // Type and target lie side by side: mission m fills entries 2m and 2m + 1 from columns
            // 2m + 1 and 2m + 2, so the third mission comes from columns 5 and 6.
            datas[i][2 * m] = type;
            datas[i][2 * m + 1] = r.integer(2 + 2 * m, "mission target", 1, 1000);
        }
    }
    if (l.rows() > static_cast<std::size_t>(LevelCount) ||
        (requiredRows > 0 && l.rows() != static_cast<std::size_t>(requiredRows))) {
        l.require(file, requiredRows > 0 ? requiredRows : LevelCount);
    }
    levelTeams = teams;
    levelDatas = datas;
}

void LoadData::parseNumberLocation(const std::string& file, const std::string& text) {
    const TableLines l(text);
    std::array<int, NumberCount> sheet{};
    std::array<float, NumberCount> x{}, y{}, mx{}, my{};
    for (int i = 0; i < l.rowsUpTo(NumberCount); ++i) {
        TableRow r(file, i + 2, l.pieces[i + 1], 6);
        // Row k is shirt number k: a doubled or missing row would shift every later number.
        r.integer(0, "number", i, i);
        // Offsets into the sheet, which spans 0 to 1 (mirrored x from -1 to 0).
        x[i] = r.number(1, "offset x", -1.0f, 1.0f);
        y[i] = r.number(2, "offset y", -1.0f, 1.0f);
        sheet[i] = r.integer(3, "sheet", 0, 99);
        mx[i] = r.number(4, "mirrored offset x", -1.0f, 1.0f);
        my[i] = r.number(5, "mirrored offset y", -1.0f, 1.0f);
    }
    // The count is checked before the copies, so the five arrays change together or not at all.
    l.require(file, NumberCount);
    numberTextureIndex = sheet;
    numberOffsetX = x;
    numberOffsetY = y;
    numberMirrorOffsetX = mx;
    numberMirrorOffsetY = my;
}

void LoadData::load_Teamdata() {
    parseTeam("data/Team.csv", loadTable("data/Team.csv"));
}

// The three tables are replaced one by one: an error in the second leaves the first already
// renewed.
void LoadData::loadAIData() {
    parseAI("data/AIOffense.csv", loadTable("data/AIOffense.csv"), AI_Offense);
    parseAI("data/AIControl.csv", loadTable("data/AIControl.csv"), AI_Control);
    parseAI("data/AIBalance.csv", loadTable("data/AIBalance.csv"), AI_Balance);
}

void LoadData::load_Leveldata() {
    // The level screen offers every level: the shipped table has them all.
    parseLevel("data/Level.csv", loadTable("data/Level.csv"), LevelCount);
}

void LoadData::loadNumberLocation() {
    parseNumberLocation("data/NumberLocation.csv", loadTable("data/NumberLocation.csv"));
}

void LoadData::LoadDataInResource() {
    // Later calls return at once, so the tables are not parsed again over data already in use.
    if (isLoaded) {
        return;
    }
    isLoaded = true;
    MyScreen::init();
    load_Teamdata();
    loadAIData();
    load_Leveldata();
    loadNumberLocation();
    // Comes after the tables, so it runs with them in place.
    GameData::load();
}

// Level 5 is still band 1 and level 6 is band 2; levels from 9 up share band 3, and negative ones
// fall into band 0.
int LoadData::getAIBand(int level) {
    if (level <= 2) {
        return 0;
    }
    if (level <= 5) {
        return 1;
    }
    if (level <= 8) {
        return 2;
    }
    return 3;
}

// Type 1 is offense, 2 is control, and any other value gives balance. The result is a reference
// into the shared table, so parsing that table again changes what the holder sees.
const LoadData::AIProfile& LoadData::getAIProfile(int teamType, int level) {
    const AITable& table = teamType == 1 ? AI_Offense : teamType == 2 ? AI_Control : AI_Balance;
    return table[getAIBand(level)];
}

} // namespace fb
