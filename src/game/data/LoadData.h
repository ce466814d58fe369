#pragma once
#include "game/data/TeamData.h"

#include <array>
#include <string>

namespace fb {

// The six comma-separated data tables under assets/data/, read once at start-up into statics that
// the rest of the game indexes directly. A table that cannot be read or parsed throws TableError
// naming the file, the line and the column, and leaves the previous contents untouched.
class LoadData {
public:
    static constexpr int TeamRows = 39;
    static constexpr int AIParameterCount = 34;
    static constexpr int AIBandCount = 4;
    static constexpr int LevelCount = 40;
    static constexpr int NumberCount = 54;

    using AIProfile = std::array<float, AIParameterCount>;
    using AITable = std::array<AIProfile, AIBandCount>;

    static inline bool isLoaded = false;
    static inline std::array<TeamData, TeamRows> teamDatas{};
    // [level band][parameter]
    static inline AITable AI_Offense{};
    static inline AITable AI_Control{};
    static inline AITable AI_Balance{};
    static inline std::array<int, LevelCount> levelTeams{};
    // [level][mission type, target, type, target, type, target]
    static inline std::array<std::array<int, 6>, LevelCount> levelDatas{};
    static inline std::array<int, NumberCount> numberTextureIndex{};
    static inline std::array<float, NumberCount> numberOffsetX{};
    static inline std::array<float, NumberCount> numberOffsetY{};
    static inline std::array<float, NumberCount> numberMirrorOffsetX{};
    static inline std::array<float, NumberCount> numberMirrorOffsetY{};

    // Once per process: every table in order, then the saved progress. Throws TableError.
    static void LoadDataInResource();
    static void load_Teamdata();
    static void loadAIData();
    static void load_Leveldata();
    static void loadNumberLocation();

    // Parsers of one table's text; `file` names it in error messages. Each fills its statics only
    // when the whole text is good.
    static void parseTeam(const std::string& file, const std::string& text);
    static void parseAI(const std::string& file, const std::string& text, AITable& out);
    // Up to LevelCount rows fill as many levels (the rest stay 0); `requiredRows` > 0 wants
    // exactly that many.
    static void parseLevel(const std::string& file, const std::string& text, int requiredRows = 0);
    static void parseNumberLocation(const std::string& file, const std::string& text);

    // The name in column 1 of AI parameter row `row` (0-based), the team field it sets.
    static const char* aiParameterName(int row);
    // Longest team name the menus and messages take.
    static constexpr std::size_t kMaxTeamName = 32;

    // Level band of an AI profile: 0 up to level 2, 1 for 3 to 5, 2 for 6 to 8, 3 from 9.
    static int getAIBand(int level);
    // The profile a team of `teamType` (1 offensive, 2 control, else balance) plays at `level`.
    static const AIProfile& getAIProfile(int teamType, int level);
};

} // namespace fb
