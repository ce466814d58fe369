/*
 * Checks the data tables: the authored CSV files must load with sensible values and make a
 * playable game, while damaged text must be refused with a TableError that names file, line and
 * column. The parsers fill static LoadData tables shared by the tests, so tests load the authored
 * tables before relying on them, or reload them after parsing an edited text. Bad input is made by
 * editing the authored text in memory and handing it to the same parsers. Errors count lines and
 * columns from 1 and tables count rows from 0, so data row r stands on file line r + 2.
 */
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

#include "content/textures/NumberSheet.h"
#include "engine/core/Resources.h"
#include "game/data/Mission.h"
#include "game/data/TableError.h"
#include "game/utils/Global.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fb {
namespace {

// Steps past each inserted `to` before searching again. Without that, replacing "\n" by "\r\n"
// would find the new "\n" again and never end. `from` must not be empty, as an empty string
// matches at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// `file` must name a table that loads, since the result is dereferenced at once.
std::string text(const char* file) {
    return *engine::Resources::loadText(file);
}

TEST(DataTables, AuthoredTablesLoadWithEveryValueInRange) {
    test::loadAuthoredTables();
    // insert().second is false for a value already in the set, so one insertion per row also
    // checks that no abbreviation repeats. The shirt numbers below use the same trick within a
    // team.
    std::set<std::string> abbrs;
    for (int i = 0; i < LoadData::TeamRows; ++i) {
        const TeamData& t = LoadData::teamDatas[i];
        SCOPED_TRACE("team row " + std::to_string(i));
        EXPECT_EQ(t.data_number, i);
        EXPECT_FALSE(t.data_name.empty());
        EXPECT_TRUE(abbrs.insert(t.data_name_abbr).second);
        EXPECT_NE(GameHelper::getRateIndex(t.data_rate), -1);
        std::set<int> numbers;
        for (int p = 0; p < 5; ++p) {
            EXPECT_GE(t.data_player_number[p], 0);
            EXPECT_LE(t.data_player_number[p], 53);
            EXPECT_TRUE(numbers.insert(t.data_player_number[p]).second) << "shirt numbers repeat";
            EXPECT_GE(t.data_player_hair[p], 0);
            EXPECT_LE(t.data_player_hair[p], 6);
            EXPECT_GE(t.data_player_skin[p], 1);
            EXPECT_LE(t.data_player_skin[p], 3);
            EXPECT_GE(t.data_player_height[p], 1);
            EXPECT_LE(t.data_player_height[p], 3);
        }
        EXPECT_GE(t.data_star, 1);
        EXPECT_LE(t.data_star, 5);
        EXPECT_GE(t.data_type, 1);
        EXPECT_LE(t.data_type, 3);
    }
    for (const auto* table : {&LoadData::AI_Offense, &LoadData::AI_Control, &LoadData::AI_Balance}) {
        for (const auto& band : *table) {
            for (int i = 0; i < LoadData::AIParameterCount; ++i) {
                EXPECT_GE(band[i], 0.0f);
                // Rows 0 to 6, 12, 16 to 19 and 29 are not percentages and only have to be
                // non-negative. A parameter added or moved in the AI tables shifts these indexes.
                if (i >= 7 && i != 12 && i != 16 && !(i >= 17 && i <= 19) && i != 29) { // percentages
                    EXPECT_LE(band[i], 100.0f) << "parameter row " << i;
                }
            }
            // Pass targets and shot choices are cumulative thresholds.
            EXPECT_LE(band[9], band[10]);
            EXPECT_LE(band[10], band[11]);
            EXPECT_LE(band[25], band[26]);
            EXPECT_LE(band[26], band[27]);
        }
    }
    for (int l = 0; l < LoadData::LevelCount; ++l) {
        EXPECT_GE(LoadData::levelTeams[l], 0);
        EXPECT_LT(LoadData::levelTeams[l], Global::TeamCount);
        EXPECT_EQ(LoadData::levelDatas[l][0], 1) << "the first mission of every level is a win";
    }
    // The shirt numbers the table places must be the ones the drawn sheet holds.
    for (int n = 0; n < LoadData::NumberCount; ++n) {
        // Every number must lie on the one sheet with index 0, because the offsets below are
        // compared with a single drawn layout.
        EXPECT_EQ(LoadData::numberTextureIndex[n], 0);
        const glm::vec2 drawn = content::NumberSheetLayout::offset(n);
        EXPECT_NEAR(drawn.x, LoadData::numberOffsetX[n], 1e-5f) << n;
        EXPECT_NEAR(drawn.y, LoadData::numberOffsetY[n], 1e-5f) << n;
        const glm::vec2 mirrored = content::NumberSheetLayout::mirrorOffset(n);
        EXPECT_NEAR(mirrored.x, LoadData::numberMirrorOffsetX[n], 1e-5f) << n;
        EXPECT_NEAR(mirrored.y, LoadData::numberMirrorOffsetY[n], 1e-5f) << n;
    }
}

TEST(DataTables, AuthoredTeamsMakeAPlayableGame) {
    test::loadAuthoredTables();
    // Each coast cup must be able to fill its bracket from its own coast, whatever the user's team.
    std::array<std::array<int, 5>, 2> perCoast{};
    // Start values outside the expected range, so the first team replaces both.
    int minPhysical = 1000, maxPhysical = 0;
    for (int i = 0; i < LoadData::TeamRows; ++i) {
        const TeamData& t = LoadData::teamDatas[i];
        // Only the first Global::TeamCount rows count towards a coast, but the physical range
        // below takes in every row.
        if (i < Global::TeamCount) {
            const int coast = t.data_location == Global::str_location[0] ? 0 : 1;
            ++perCoast[coast][GameHelper::getRateIndex(t.data_rate)];
        }
        // Levels 1 and 10 are both measured, and both go into the minimum and the maximum, so the
        // test does not assume which end is larger.
        const auto lo = GameHelper::getData(t.data_rate, 1, i);
        const auto hi = GameHelper::getData(t.data_rate, 10, i);
        minPhysical = std::min({minPhysical, lo[7], hi[7]});
        maxPhysical = std::max({maxPhysical, lo[7], hi[7]});
    }
    // The widest gap between two teams, whatever their levels of 1 or 10, must still index the
    // block-foul table.
    EXPECT_LE(maxPhysical - minPhysical, 5) << "the block-foul table stops at a difference of 5";
    // East: up to 2 D, 3 C, 3 B, 2 A, plus one for the user's own rate.
    EXPECT_GE(perCoast[0][0], 3);
    EXPECT_GE(perCoast[0][1], 4);
    EXPECT_GE(perCoast[0][2], 4);
    EXPECT_GE(perCoast[0][3], 2);
    // West: up to 2 D, 2 C, 1 B, 3 A, plus one.
    EXPECT_GE(perCoast[1][0], 3);
    EXPECT_GE(perCoast[1][1], 3);
    EXPECT_GE(perCoast[1][2], 2);
    EXPECT_GE(perCoast[1][3], 4);
    EXPECT_EQ(LoadData::teamDatas[0].data_rate, "D") << "the starter team";

    // A rate-S team is clearly stronger than a rate-D one.
    const auto d = GameHelper::getData("D", 1, GameHelper::getRateDTeam()[0]);
    const auto s = GameHelper::getData("S", 1, GameHelper::getRateSTeam()[0]);
    // Entry 7 is left out: it is the physical value, whose spread is held to 5 above. The other
    // seven must each differ by at least 3.
    for (int j : {0, 1, 2, 3, 4, 5, 6}) {
        EXPECT_GT(s[j], d[j] + 2) << "ability " << j;
    }
    // Level opponents rise: the average opponent level and rate of the last ten beat the first ten.
    auto strength = [](int l) {
        // The factor of 10 lets the team level outweigh the rate, whose index stays below 5: level
        // 3 with rate index 2 gives 32, less than level 4 with index 0, which gives 40.
        return Global::levelMode_TeamLevel[l] * 10 +
               GameHelper::getRateIndex(LoadData::teamDatas[LoadData::levelTeams[l]].data_rate);
    };
    int early = 0, late = 0;
    for (int l = 0; l < 10; ++l) {
        early += strength(l);
        // Pairs levels 0 to 9 with levels 30 to 39, the last ten of the 40.
        late += strength(30 + l);
    }
    EXPECT_GT(late, early);
}

TEST(DataTables, CrlfAndCrOnlyFilesLoadTheSameAsLf) {
    const std::string team = text("data/Team.csv");
    const std::string level = text("data/Level.csv");
    LoadData::parseTeam("Team.csv", team);
    LoadData::parseLevel("Level.csv", level);
    // Copies, because the loop below clears and refills the static tables.
    const auto teamsLf = LoadData::teamDatas;
    const auto levelsLf = LoadData::levelDatas;
    const auto levelTeamsLf = LoadData::levelTeams;
    for (const char* lineEnd : {"\r\n", "\r"}) {
        // The second character is '\n' for "\r\n" and the terminating zero for "\r", which tells
        // the two apart.
        SCOPED_TRACE(lineEnd[1] ? "CRLF" : "CR");
        // Cleared first, or a parse that stored nothing would still pass on the values left from
        // the round before.
        LoadData::teamDatas = {};
        LoadData::levelDatas = {};
        LoadData::levelTeams = {};
        LoadData::parseTeam("Team.csv", replaceAll(team, "\n", lineEnd));
        LoadData::parseLevel("Level.csv", replaceAll(level, "\n", lineEnd));
        for (int i = 0; i < LoadData::TeamRows; ++i) {
            EXPECT_EQ(LoadData::teamDatas[i].data_name, teamsLf[i].data_name);
            EXPECT_EQ(LoadData::teamDatas[i].data_location, teamsLf[i].data_location);
            EXPECT_EQ(LoadData::teamDatas[i].data_type, teamsLf[i].data_type);
            EXPECT_EQ(LoadData::teamDatas[i].data_player_height, teamsLf[i].data_player_height);
        }
        EXPECT_EQ(LoadData::levelDatas, levelsLf);
        EXPECT_EQ(LoadData::levelTeams, levelTeamsLf);
    }
}

TEST(DataTables, ThirtyLevelRowsLeaveTheLastTenAtZero) {
    std::string level = "team,m1,t1,m2,t2,m3,t3\n";
    for (int l = 0; l < 30; ++l) {
        // Row 29 becomes "29,1,1,2,39,5,7". The team goes to levelTeams and the other six fields
        // to levelDatas, so entry 3 is the second target, 39.
        level += std::to_string(l % 32) + ",1,1,2," + std::to_string(10 + l) + ",5,7\n";
    }
    // Without a required row count a short table is accepted. The refusal test passes LevelCount
    // as a third argument and gets an error for the same kind of text.
    LoadData::parseLevel("Level.csv", level);
    EXPECT_EQ(LoadData::levelTeams[29], 29);
    EXPECT_EQ(LoadData::levelDatas[29][3], 39);
    // Levels without a row must read as zeros, not as what an earlier test left in the static
    // tables.
    for (int l = 30; l < 40; ++l) {
        EXPECT_EQ(LoadData::levelTeams[l], 0);
        EXPECT_EQ(LoadData::levelDatas[l], (std::array<int, 6>{}));
    }
    // Puts the authored levels back for the tests that run after this one.
    LoadData::load_Leveldata();
}

TEST(DataTables, AIBandFollowsTheTeamLevel) {
    // The authored profile with a first value that names its column.
    const std::string authored = text("data/AIOffense.csv");
    // The first newline ends the header, so row1 is where data row 0 starts.
    const std::size_t row1 = authored.find('\n') + 1;
    // Joins the header, the new row 0 and everything from the newline that ended the old row 0, so
    // the row count stays the same.
    const std::string ai = authored.substr(0, row1) + "time_out_three_to_steal,1,2,3,4" +
                           authored.substr(authored.find('\n', row1));
    LoadData::parseAI("AIOffense.csv", ai, LoadData::AI_Offense);
    struct Case {
        int level, column;
    };
    // Both edges of each band: levels 1 and 2 read column 1, 3 to 5 column 2, 6 to 8 column 3, 9
    // and 10 column 4.
    for (Case c : {Case{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4}, {10, 4}}) {
        EXPECT_EQ(LoadData::getAIProfile(1, c.level)[0], static_cast<float>(c.column)) << "level " << c.level;
    }
    // Drops the edited offense table. The checks after it compare addresses, which shows that a
    // profile is the table's own entry and not a copy; level 7 falls in the third band, index 2.
    LoadData::loadAIData();
    EXPECT_EQ(&LoadData::getAIProfile(2, 7), &LoadData::AI_Control[2]);
    EXPECT_EQ(&LoadData::getAIProfile(0, 7), &LoadData::AI_Balance[2]);
}

TEST(DataTables, MalformedTableNamesFileLineAndColumnAndKeepsThePreviousData) {
    test::loadAuthoredTables();
    const std::string team = text("data/Team.csv");
    const auto before = LoadData::teamDatas[3].data_name;
    // Data row 3 is line 5 of the file.
    const std::size_t lineStart = [&] {
        std::size_t at = 0;
        for (int i = 0; i < 4; ++i) {
            at = team.find('\n', at) + 1;
        }
        return at;
    }();
    const std::string row = team.substr(lineStart, team.find('\n', lineStart) - lineStart);
    // Swaps the whole row and keeps its newline, so the lines after it do not move.
    auto withRow = [&](const std::string& r) {
        return team.substr(0, lineStart) + r + team.substr(lineStart + row.size());
    };
    // `column` counts from 0 here, while the errors count from 1: replacing column 7 is reported
    // as column 8. It must not be the last column, because the search for the comma after it would
    // find none and substr would throw.
    auto fieldsReplaced = [&](int column, const std::string& value) {
        std::string r = row;
        std::size_t start = 0;
        for (int c = 0; c < column; ++c) {
            start = r.find(',', start) + 1;
        }
        std::size_t end = r.find(',', start);
        return withRow(r.substr(0, start) + value + r.substr(end));
    };
    struct Case {
        std::string text;
        int line, column;
        const char* says;
    };
    const Case cases[] = {
        {fieldsReplaced(7, "4x"), 5, 8, "not a whole number"},
        {fieldsReplaced(15, "54"), 5, 16, "outside 0 to 53"},
        {fieldsReplaced(3, "Z"), 5, 4, "not one of D"},
        {withRow(row.substr(0, row.rfind(','))), 5, 37, "expected 37 columns"},
        {team.substr(0, lineStart), 5, 1, "expected 39 data rows, found 3"},
    };
    for (const Case& c : cases) {
        try {
            LoadData::parseTeam("data/Team.csv", c.text);
            // Reached only when the parser did not throw, so a silently accepted table fails the
            // test.
            ADD_FAILURE() << "no error for " << c.says;
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "data/Team.csv");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data/Team.csv: line " + std::to_string(c.line)),
                      std::string::npos);
        }
    }
    // Five refused parses in a row must leave the stored team untouched: a table is replaced as a
    // whole or not at all.
    EXPECT_EQ(LoadData::teamDatas[3].data_name, before);

    try {
        const std::string authored = text("data/AIControl.csv");
        const std::size_t row1 = authored.find('\n') + 1;
        const std::string ai = authored.substr(0, row1) + "time_out_three_to_steal,1,2,x3,4" +
                               authored.substr(authored.find('\n', row1));
        LoadData::parseAI("data/AIControl.csv", ai, LoadData::AI_Control);
        ADD_FAILURE();
    } catch (const TableError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.column(), 4);
    }
}

// Table edits by line and column, counted from 1 as the error messages count them.
std::vector<std::string> csvLines(const std::string& text) {
    // Text after the last newline is dropped. Together with csvText, which ends each line with a
    // newline, this gives back the same text only if the file ends in one.
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
        out.push_back(text.substr(at, nl - at));
    }
    return out;
}
std::string csvText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out;
}
// Replaces one field and leaves the other lines alone. The line and column must exist: past the
// last comma, find() gives npos, and adding 1 wraps the start back to 0. A comma inside `value`
// adds a column, which the "a column too many" case relies on.
std::string withField(const std::string& text, int line, int column, const std::string& value) {
    auto lines = csvLines(text);
    std::string& l = lines[line - 1];
    std::size_t start = 0;
    for (int c = 1; c < column; ++c) {
        start = l.find(',', start) + 1;
    }
    const std::size_t end = l.find(',', start);
    // The last field has no comma after it, so nothing is appended there.
    l = l.substr(0, start) + value + (end == std::string::npos ? "" : l.substr(end));
    return csvText(lines);
}
std::string withLineTwice(const std::string& text, int line) {
    auto lines = csvLines(text);
    lines.insert(lines.begin() + line - 1, lines[line - 1]);
    return csvText(lines);
}
// `count` includes the header, so 6 lines are five data rows. A count above the number of lines
// would add empty ones.
std::string firstLines(const std::string& text, int count) {
    auto lines = csvLines(text);
    lines.resize(count);
    return csvText(lines);
}

// One damaged table and the error it must give. The parse is wrapped in `load` so that it runs
// inside expectRefused's try block and not while the list of cases is built.
struct Refusal {
    std::string what; // the case, for messages
    std::function<void()> load;
    int line, column;
    std::string says;
};

// `says` is only searched for within the message, so the wording around it may change. Each
// failure message starts with the case's name, since all cases run in one test.
void expectRefused(const Refusal& c) {
    try {
        c.load();
        ADD_FAILURE() << c.what << ": no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
        EXPECT_EQ(e.column(), c.column) << c.what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
}

// Rows that parse but mean nothing, or shift the rows after them, stop start-up at their place.
TEST(DataTables, RowsThatMeanNothingAreRefusedWhereTheyStand) {
    // Must come before the cases are built: they read names and shirt numbers from
    // LoadData::teamDatas to make duplicates that really clash.
    test::loadAuthoredTables();
    const std::string ai = text("data/AIOffense.csv");
    const std::string level = text("data/Level.csv");
    const std::string numbers = text("data/NumberLocation.csv");
    const std::string team = text("data/Team.csv");
    std::string aiWithExtras = ai;
    for (int i = 0; i < 5000; ++i) {
        aiWithExtras += "percent_be_blocked_jump,40,50,60,70\n";
    }
    auto parseAI = [](const std::string& t) {
        // Captures the text by value, because the edited strings are temporaries that are gone
        // when the case runs. Parsing into a local table keeps LoadData's own AI tables out of it.
        return [t] {
            LoadData::AITable out{};
            LoadData::parseAI("data/AIOffense.csv", t, out);
        };
    };
    auto parseLevel = [](const std::string& t) {
        // Passing LevelCount makes all 40 rows compulsory, which the empty, header-only and short
        // cases depend on.
        return [t] { LoadData::parseLevel("data/Level.csv", t, LoadData::LevelCount); };
    };
    auto parseNumbers = [](const std::string& t) {
        return [t] { LoadData::parseNumberLocation("data/NumberLocation.csv", t); };
    };
    auto parseTeam = [](const std::string& t) { return [t] { LoadData::parseTeam("data/Team.csv", t); }; };
    const std::string header = firstLines(level, 1);
    const Refusal cases[] = {
        {"AI row doubled", parseAI(withLineTwice(ai, 5)), 6, 1,
         "row 5 is parameter \"distance_sqrt_go_help_defense\""},
        {"AI row named wrong", parseAI(withField(ai, 11, 1, "percent_pass_to_nearest")), 11, 1,
         "is parameter \"percent_pass_to_closest\""},
        {"AI extra rows", parseAI(aiWithExtras), 36, 1, "expected 34 data rows, found 5034"},
        {"AI flag of one half", parseAI(withField(ai, 4, 3, "0.5")), 4, 3, "not a whole number"},
        {"AI flag of 2", parseAI(withField(ai, 5, 2, "2")), 5, 2, "outside 0 to 1"},
        {"AI count of 1.5", parseAI(withField(ai, 19, 2, "1.5")), 19, 2, "count_crossover_small"},
        {"AI percentage of 150", parseAI(withField(ai, 9, 5, "150")), 9, 5, "outside 0 to 100"},
        {"AI time of a week", parseAI(withField(ai, 2, 2, "604800")), 2, 2, "outside 0 to 60"},
        {"AI threshold below the one before", parseAI(withField(ai, 12, 2, "10")), 12, 2,
         "percent_pass_to_random is below percent_pass_to_closest"},
        {"empty levels", parseLevel(""), 2, 1, "expected 40 data rows, found 0"},
        {"header-only levels", parseLevel(header), 2, 1, "expected 40 data rows, found 0"},
        {"five levels", parseLevel(firstLines(level, 6)), 7, 1, "expected 40 data rows, found 5"},
        {"levels past the last", parseLevel(withLineTwice(level, 3)), 42, 1,
         "expected 40 data rows, found 41"},
        {"first mission not the win", parseLevel(withField(level, 4, 2, "2")), 4, 2,
         "the first mission is the win"},
        {"a counted mission that is a win", parseLevel(withField(level, 4, 4, "1")), 4, 4, "outside 2 to 9"},
        {"a mission done before it starts", parseLevel(withField(level, 4, 5, "0")), 4, 5,
         "outside 1 to 1000"},
        {"number row doubled", parseNumbers(withLineTwice(numbers, 8)), 9, 1, "number: 6 is outside 7 to 7"},
        {"number off the sheet", parseNumbers(withField(numbers, 8, 2, "3")), 8, 2, "outside -1 to 1"},
        {"abbreviation too long", parseTeam(withField(team, 6, 3, "ABCDE")), 6, 3,
         "not 2 to 4 capital letters"},
        {"abbreviation in small letters", parseTeam(withField(team, 6, 3, "abc")), 6, 3, "capital letters"},
        {"abbreviation twice", parseTeam(withField(team, 7, 3, LoadData::teamDatas[1].data_name_abbr)), 7, 3,
         "is already the name on line 3"},
        {"team name twice", parseTeam(withField(team, 7, 2, LoadData::teamDatas[0].data_name)), 7, 2,
         "is already the name on line 2"},
        {"empty team name", parseTeam(withField(team, 6, 2, "")), 6, 2, "data_name is empty"},
        {"team name with a blank end", parseTeam(withField(team, 6, 2, "Harbor ")), 6, 2, "blank"},
        {"team name too long", parseTeam(withField(team, 6, 2, std::string(40, 'n'))), 6, 2,
         "longer than 32"},
        {"team row doubled", parseTeam(withLineTwice(team, 4)), 5, 1, "data_number: 2 is outside 3 to 3"},
        {"two players in one shirt",
         parseTeam(withField(team, 6, 18, std::to_string(LoadData::teamDatas[4].data_player_number[0]))), 6,
         18, "already the shirt of player 1"},
        {"a column too many", parseTeam(withField(team, 6, 37, "1,1")), 6, 38,
         "expected 37 columns, found 38"},
    };
    for (const Refusal& c : cases) {
        expectRefused(c);
    }
}

TEST(DataTables, EveryTeamRowIsInExactlyOneArenaScheme) {
    // Counts how many schemes list each row. At the end 0 means a row without a scheme and 2 or
    // more a row in several.
    std::array<int, 39> seen{};
    auto count = [&](const auto& list) {
        for (int row : list) {
            // The bounds are asserted before the row is used as an index. A failed ASSERT returns
            // from the lambda only, so the remaining lists are still counted.
            ASSERT_GE(row, 0);
            ASSERT_LT(row, 39);
            ++seen[row];
        }
    };
    count(Global::indexColor_RedBlue);
    count(Global::indexColor_BlackBlue);
    count(Global::indexColor_BlackRed);
    count(Global::indexColor_BlackYellow);
    count(Global::indexColor_YellowBlue);
    count(Global::indexColor_Green);
    count(Global::indexColor_Yellow);
    count(Global::indexColor_Brown);
    for (int row = 0; row < 39; ++row) {
        EXPECT_EQ(seen[row], 1) << "team row " << row;
    }
}

TEST(MetaTables, CaptionsAndPricesAtTheirEdges) {
    EXPECT_EQ(Global::getLevelMode_StrMission(8, 10), "10 points beyond the opponent");
    EXPECT_EQ(Global::getLevelMode_StrMission(2, 25), "Get 25 points");
    {
        test::LogCapture log;
        // An unknown mission type gives an empty caption and a log line, not an exception. The
        // inner scope ends the log capture right after.
        EXPECT_EQ(Global::getLevelMode_StrMission(0, 3), "");
        EXPECT_TRUE(log.contains("not find mission type"));
    }
    // The cost tables have no entry for level 0, so the cost of leaving level n is at index n - 1.
    EXPECT_EQ(Global::card_upgrade_cost[8 - 1], 100); // level 8 pays gems
    EXPECT_EQ(Global::card_upgrade_cost[7 - 1], 5000);
    EXPECT_EQ(Global::reward_gameResult_lose[5], 0);
    // Index 27 splits into row 3 and column 6 of a table with seven entries per row.
    EXPECT_EQ(Global::dailyBonus[27 / 7][27 % 7], 4);
    Mission m;
    // A target is met by reaching it: 20 points finish a mission of 20, and 19 do not.
    m.setMission(2, 20);
    EXPECT_FALSE(m.IsFinishMission(19));
    EXPECT_TRUE(m.IsFinishMission(20));
}

} // namespace
} // namespace fb
