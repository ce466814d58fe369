#include "game/data/LoadData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/TableError.h"
#include "game/ui/MyScreen.h"
#include "game/utils/GlobalMeta.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace fb {
namespace {

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Lines split at "\n"; a file with none (old "\r"-only line ends) is split at "\r" instead.
std::vector<std::string_view> splitLines(std::string_view text) {
    auto lines = split(text, '\n');
    if (lines.size() < 2) {
        lines = split(text, '\r');
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// One data line being parsed: knows where it is, so every fault names file, line and column.
class Row {
public:
    Row(const std::string& file, int line, std::string_view text, int columns)
        : file_(file), line_(line), fields_(split(text, ',')) {
        if (static_cast<int>(fields_.size()) < columns) {
            fail(static_cast<int>(fields_.size()),
                 "expected " + std::to_string(columns) + " columns, found " + std::to_string(fields_.size()));
        }
    }

    std::string text(int c) const { return std::string(fields_[c]); }

    int integer(int c, const char* name, int lo, int hi) const {
        std::string_view s = trim(fields_[c]);
        if (!s.empty() && s.front() == '+') {
            s.remove_prefix(1);
        }
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
            fail(c, std::string(name) + ": \"" + std::string(fields_[c]) + "\" is not a whole number");
        }
        if (v < lo || v > hi) {
            fail(c, std::string(name) + ": " + std::to_string(v) + " is outside " + std::to_string(lo) +
                        " to " + std::to_string(hi));
        }
        return v;
    }

    float number(int c, const char* name, float lo, float hi) const {
        std::string_view s = trim(fields_[c]);
        if (!s.empty() && s.front() == '+') {
            s.remove_prefix(1);
        }
        float v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
            fail(c, std::string(name) + ": \"" + std::string(fields_[c]) + "\" is not a number");
        }
        if (v < lo || v > hi) {
            fail(c, std::string(name) + ": " + std::string(s) + " is outside " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        }
        return v;
    }

    [[noreturn]] void fail(int column, const std::string& message) const {
        // Columns are counted from 1 in messages, as editors show them.
        throw TableError(file_, line_, column + 1, message);
    }

private:
    const std::string& file_;
    int line_;
    std::vector<std::string_view> fields_;
};

// The data lines of a table: every line after the header, without the empty piece(s) after the
// final line break. A missing final line break keeps the last row rather than dropping it.
struct Lines {
    std::vector<std::string_view> pieces;
    std::size_t end; // one past the last data piece
};

Lines dataLines(std::string_view text) {
    Lines l{splitLines(text), 0};
    l.end = l.pieces.size();
    while (l.end > 1 && trim(l.pieces[l.end - 1]).empty()) {
        --l.end;
    }
    return l;
}

[[noreturn]] void tooFewRows(const std::string& file, const Lines& l, int wanted) {
    throw TableError(file, static_cast<int>(l.end) + 1, 1,
                     "expected " + std::to_string(wanted) + " data rows, found " +
                         std::to_string(l.end == 0 ? 0 : l.end - 1));
}

std::string loadTable(const std::string& file) {
    auto text = engine::Resources::loadText(file);
    if (!text) {
        throw TableError(file, 0, 0, "cannot read the table");
    }
    return *text;
}

constexpr float kAIMax = 1000.0f; // times, percentages and squared distances are all far below

} // namespace

void LoadData::parseTeam(const std::string& file, const std::string& text) {
    constexpr int columns = 37;
    Lines l = dataLines(text);
    if (l.end < static_cast<std::size_t>(TeamRows) + 1) {
        tooFewRows(file, l, TeamRows);
    }
    if (l.end > static_cast<std::size_t>(TeamRows) + 1) {
        engine::Log::warning(file + ": rows after row " + std::to_string(TeamRows) + " are ignored");
    }
    std::array<TeamData, TeamRows> teams{};
    for (int i = 0; i < TeamRows; ++i) {
        Row r(file, i + 2, l.pieces[i + 1], columns);
        TeamData& t = teams[i];
        t.data_number = r.integer(0, "data_number", i, i);
        t.data_name = r.text(1);
        t.data_name_abbr = r.text(2);
        t.data_rate = r.text(3);
        if (t.data_rate != "D" && t.data_rate != "C" && t.data_rate != "B" && t.data_rate != "A" &&
            t.data_rate != "S") {
            r.fail(3, "data_rate: \"" + t.data_rate + "\" is not one of D, C, B, A, S");
        }
        t.data_location = r.text(4);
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
            t.data_player_number[p] = r.integer(15 + p, "data_player_number", 0, NumberCount - 1);
            t.data_player_hair[p] = r.integer(20 + p, "data_player_hair", 0, 6);
            t.data_player_skin[p] = r.integer(25 + p, "data_player_skin", 1, 3);
            t.data_player_height[p] = r.integer(30 + p, "data_player_height", 1, 3);
        }
        t.data_star = r.integer(35, "data_star", 1, 5);
        t.data_type = r.integer(36, "data_type", 1, 3);
    }
    // Every rate group the cards, shops and leagues use must be there, with its fixed size.
    static constexpr std::array<int, 5> wanted = {9, 8, 7, 6, 2};
    std::array<int, 5> counts{};
    for (int i = 0; i < GlobalMeta::TeamCount; ++i) {
        ++counts[GameHelper::getRateIndex(teams[i].data_rate)];
    }
    if (counts != wanted) {
        throw TableError(file, GlobalMeta::TeamCount + 1, 4,
                         "club teams need 9 D, 8 C, 7 B, 6 A and 2 S rates; found " +
                             std::to_string(counts[0]) + " D, " + std::to_string(counts[1]) + " C, " +
                             std::to_string(counts[2]) + " B, " + std::to_string(counts[3]) + " A, " +
                             std::to_string(counts[4]) + " S");
    }
    teamDatas = std::move(teams);
    GameHelper::resetRateLists();
}

void LoadData::parseAI(const std::string& file, const std::string& text, AITable& out) {
    Lines l = dataLines(text);
    if (l.end < static_cast<std::size_t>(AIParameterCount) + 1) {
        tooFewRows(file, l, AIParameterCount);
    }
    AITable table{};
    for (int i = 0; i < AIParameterCount; ++i) {
        Row r(file, i + 2, l.pieces[i + 1], 1 + AIBandCount);
        for (int c = 1; c <= AIBandCount; ++c) {
            table[c - 1][i] = r.number(c, "parameter", 0.0f, kAIMax);
        }
    }
    out = table;
}

void LoadData::parseLevel(const std::string& file, const std::string& text) {
    Lines l = dataLines(text);
    std::array<int, LevelCount> teams{};
    std::array<std::array<int, 6>, LevelCount> datas{};
    const std::size_t rows = l.end > 0 ? l.end - 1 : 0;
    if (rows > static_cast<std::size_t>(LevelCount)) {
        engine::Log::warning(file + ": rows after row " + std::to_string(LevelCount) + " are ignored");
    }
    for (std::size_t i = 0; i < rows && i < static_cast<std::size_t>(LevelCount); ++i) {
        Row r(file, static_cast<int>(i) + 2, l.pieces[i + 1], 7);
        teams[i] = r.integer(0, "opponent team", 0, TeamRows - 1);
        for (int m = 0; m < 3; ++m) {
            datas[i][2 * m] = r.integer(1 + 2 * m, "mission type", 1, 9);
            datas[i][2 * m + 1] = r.integer(2 + 2 * m, "mission target", 0, 1000);
        }
    }
    levelTeams = teams;
    levelDatas = datas;
}

void LoadData::parseNumberLocation(const std::string& file, const std::string& text) {
    Lines l = dataLines(text);
    if (l.end < static_cast<std::size_t>(NumberCount) + 1) {
        tooFewRows(file, l, NumberCount);
    }
    std::array<int, NumberCount> sheet{};
    std::array<float, NumberCount> x{}, y{}, mx{}, my{};
    for (int i = 0; i < NumberCount; ++i) {
        Row r(file, i + 2, l.pieces[i + 1], 6);
        x[i] = r.number(1, "offset x", -16.0f, 16.0f);
        y[i] = r.number(2, "offset y", -16.0f, 16.0f);
        sheet[i] = r.integer(3, "sheet", 0, 99);
        mx[i] = r.number(4, "mirrored offset x", -16.0f, 16.0f);
        my[i] = r.number(5, "mirrored offset y", -16.0f, 16.0f);
    }
    numberTextureIndex = sheet;
    numberOffsetX = x;
    numberOffsetY = y;
    numberMirrorOffsetX = mx;
    numberMirrorOffsetY = my;
}

void LoadData::load_Teamdata() {
    parseTeam("data/Team.csv", loadTable("data/Team.csv"));
}

void LoadData::loadAIData() {
    parseAI("data/AIOffense.csv", loadTable("data/AIOffense.csv"), AI_Offense);
    parseAI("data/AIControl.csv", loadTable("data/AIControl.csv"), AI_Control);
    parseAI("data/AIBalance.csv", loadTable("data/AIBalance.csv"), AI_Balance);
}

void LoadData::load_Leveldata() {
    parseLevel("data/Level.csv", loadTable("data/Level.csv"));
}

void LoadData::loadNumberLocation() {
    parseNumberLocation("data/NumberLocation.csv", loadTable("data/NumberLocation.csv"));
}

void LoadData::LoadDataInResource() {
    if (isLoaded) {
        return;
    }
    isLoaded = true;
    MyScreen::init();
    load_Teamdata();
    loadAIData();
    load_Leveldata();
    loadNumberLocation();
    GameData::load();
}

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

const LoadData::AIProfile& LoadData::getAIProfile(int teamType, int level) {
    const AITable& table = teamType == 1 ? AI_Offense : teamType == 2 ? AI_Control : AI_Balance;
    return table[getAIBand(level)];
}

} // namespace fb
