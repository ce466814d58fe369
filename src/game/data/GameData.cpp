/*
 * Moves the player's progress between the static GameData fields and a key-value store. One macro
 * list, FB_GAMEDATA_FIELDS, drives the defaults, reading, writing, resetting and the per-field
 * functions, so they all cover the same fields. Loading first converts any season saved in the
 * older layout, then reads the fields, forces numbers into range and finally refreshes the
 * unlocks. Saving collects the fields into one batch, and is skipped until the tutorial is
 * finished.
 */
#include "game/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "game/data/GameHelper.h"

#include <algorithm>
#include <string_view>

namespace fb {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// Slots 0 and 1 of the league-run flags live under the suffixes 6 and 7: the first two suffixes
// belonged to the earlier layout and are still read by checkPreMode.
std::string elementKey(std::string_view name, std::size_t i) {
    // Slot 0 is saved as "IsModeChooseTeam6" and slot 1 as "IsModeChooseTeam7", while slot 2 keeps
    // suffix 2. A seventh slot would share slot 0's key.
    if (name == "IsModeChooseTeam" && i < 2) {
        return std::string(name) + std::to_string(i + 6);
    }
    return std::string(name) + std::to_string(i);
}

void readValue(const engine::Store& s, const std::string& key, bool& v, bool def) {
    // Flags are stored as integers, and a stored number other than 1 reads as false.
    v = s.getInt(key, def ? 1 : 0) == 1;
}
void readValue(const engine::Store& s, const std::string& key, int& v, int def) {
    v = s.getInt(key, def);
}

template <class T> void readField(const engine::Store& s, std::string_view name, T& v, const T& def) {
    readValue(s, std::string(name), v, def);
}
template <class T, std::size_t N>
void readField(const engine::Store& s, std::string_view name, std::array<T, N>& a,
               const std::array<T, N>& def) {
    for (std::size_t i = 0; i < N; ++i) {
        readValue(s, elementKey(name, i), a[i], def[i]);
    }
}
// Tables are flattened row by row: with 7 columns, element [2][3] has suffix 2 * 7 + 3 = 17.
// Changing the column count would make existing saves load into the wrong cells.
template <class T, std::size_t R, std::size_t C>
void readField(const engine::Store& s, std::string_view name, std::array<std::array<T, C>, R>& a,
               const std::array<std::array<T, C>, R>& def) {
    for (std::size_t r = 0; r < R; ++r) {
        for (std::size_t c = 0; c < C; ++c) {
            readValue(s, elementKey(name, r * C + c), a[r][c], def[r][c]);
        }
    }
}

int stored(bool v) {
    return v ? 1 : 0;
}
int stored(int v) {
    return v;
}

// The writeField overloads must build the same keys as the readField ones, or saved values would
// not be found on the next load. Sharing elementKey keeps the array keys in step.
template <class T> void writeField(Pairs& out, std::string_view name, const T& v) {
    out.emplace_back(std::string(name), stored(v));
}
template <class T, std::size_t N>
void writeField(Pairs& out, std::string_view name, const std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) {
        out.emplace_back(elementKey(name, i), stored(a[i]));
    }
}
template <class T, std::size_t R, std::size_t C>
void writeField(Pairs& out, std::string_view name, const std::array<std::array<T, C>, R>& a) {
    for (std::size_t r = 0; r < R; ++r) {
        for (std::size_t c = 0; c < C; ++c) {
            out.emplace_back(elementKey(name, r * C + c), stored(a[r][c]));
        }
    }
}

// The fresh-install values, taken before any code can change the fields (they are constant-
// initialised).
struct Defaults {
// Each member takes the field's own name and type, so the later macros can pair every field with
// its default by name.
#define FB_GAMEDATA_DEFAULT(name) decltype(GameData::name) name = GameData::name;
    FB_GAMEDATA_FIELDS(FB_GAMEDATA_DEFAULT)
#undef FB_GAMEDATA_DEFAULT
};
const Defaults kDefaults;

// A damaged save must not index past a table: out-of-range values fall back into range.
void clampValue(const std::string& key, int& v, int lo, int hi) {
    if (v < lo || v > hi) {
        // Logged before the change, so the message still holds the damaged value. A ball index of
        // 42, for example, is reported and becomes 8.
        engine::Log::warning("saved " + key + " = " + std::to_string(v) + " is out of range; using " +
                             std::to_string(std::clamp(v, lo, hi)));
        v = std::clamp(v, lo, hi);
    }
}
template <std::size_t N> void clampArray(std::string_view name, std::array<int, N>& a, int lo, int hi) {
    for (std::size_t i = 0; i < N; ++i) {
        clampValue(elementKey(name, i), a[i], lo, hi);
    }
}

// Has to run after the fields are read and before anything uses them as table indexes.
void sanitize() {
    using G = GameData;
    constexpr int lastTeamRow = 38;
    clampArray("TeamLevel", G::TeamLevel, 1, 10);
    clampArray("CardsCount", G::CardsCount, 0, 1000000);
    // -1 is a legal entry in the brackets and is kept. The five brackets share one label, so a
    // warning does not tell which of them was damaged.
    for (auto* a : {&G::PlayOffsTeam_KnockJ, &G::PlayOffsTeam_KnockS, &G::PlayOffsTeam_East,
                    &G::PlayOffsTeam_West, &G::WorldCupTeam}) {
        clampArray("bracket team", *a, -1, lastTeamRow);
    }
    clampArray("FinalsTeam", G::FinalsTeam, -1, lastTeamRow);
    // The brackets have eight slots, hence -1 to 7.
    for (auto* v : {&G::UserIndexInPlayOffs_KnockJ, &G::UserIndexInPlayOffs_KnockS,
                    &G::UserIndexInPlayOffs_East, &G::UserIndexInPlayOffs_West, &G::UserIndexInWorldCup}) {
        clampValue("bracket user slot", *v, -1, 7);
    }
    clampValue("indexOfUseingBall", G::indexOfUseingBall, 0, 8);
    clampValue("CurrentDay", G::CurrentDay, 0, 27);
    clampArray("AchieveClaimCount", G::AchieveClaimCount, 0, 3);
    clampValue("HeartCount", G::HeartCount, 0, 1000);
    clampValue("indexInRateD", G::indexInRateD, 0, 8);
    clampValue("indexInRateC", G::indexInRateC, 0, 7);
    clampValue("indexInRateB", G::indexInRateB, 0, 6);
    clampValue("indexInRateA", G::indexInRateA, 0, 5);
}

// checkPreMode fills this by position, and neighbouring members share types, so reordering them
// would compile and swap their meanings.
struct OldSeason {
    int flagSuffix;        // old key "IsModeChooseTeam" + suffix
    int newFlagSuffix;     // its place now
    const char* userIndex; // "UserIndexInSeason_..."
    const char* wins;      // "SeasonTeam_..._Win" + user index
    const char* team;      // "SeasonTeam_..." + user index
    const char* suffix;    // "_KnockJ" / "_KnockS"
    int oneWinUpTo;        // results all 0 up to this many old wins
    int twoWinsUpTo;       // alternating up to this many
    int teamStep;          // slot j gets team row teamStep * j
    int levelMin, levelMax;
};

// Rebuilds an old season as an eight-slot bracket, both in the passed fields and in the store. The
// old flag is the gate: unless it is 1, nothing is touched, and clearing it in the batch stops the
// conversion from running again.
void convertSeason(engine::Store& store, const OldSeason& o, bool& flag, int& userIndex,
                   std::array<int, 8>& results, std::array<int, 8>& teams, std::array<int, 8>& levels) {
    const std::string oldFlag = "IsModeChooseTeam" + std::to_string(o.flagSuffix);
    if (store.getInt(oldFlag, 0) != 1) {
        return;
    }
    // The old keys end in the user index, so an index of 3 reads the wins from
    // "SeasonTeam_Short_Win3".
    const int u = store.getInt(o.userIndex, 0);
    const int n = store.getInt(o.wins + std::to_string(u), 0);
    int oldTeam = store.getInt(o.team + std::to_string(u), 0);
    // Saved numbers are not trusted as table rows; only 0 to 31 are accepted here.
    if (oldTeam < 0 || oldTeam >= 32) {
        engine::Log::warning("old season team " + std::to_string(oldTeam) +
                             " is not a club team; using row 0");
        oldTeam = 0;
    }
    static constexpr std::array<int, 8> none = {0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 8> firstRound = {1, 0, 1, 0, 1, 0, 1, 0};
    static constexpr std::array<int, 8> final = {2, 0, 0, 1, 2, 0, 0, 1};
    // The old win count picks how far the new bracket has come. For the short season up to 2 wins
    // give an empty bracket, 3 or 4 the first round played, and 5 or more the last pattern.
    results = n <= o.oneWinUpTo ? none : n <= o.twoWinsUpTo ? firstRound : final;
    for (int j = 0; j < 8; ++j) {
        // The user's team goes into slot 0, which is why userIndex becomes 0 below. The others are
        // spread over the table: a step of 3 gives rows 3, 6, up to 21, all within the 32 club
        // rows.
        teams[j] = j == 0 ? oldTeam : o.teamStep * j;
        levels[j] = engine::Random::range(o.levelMin, o.levelMax + 1);
    }
    flag = true;
    userIndex = 0;

    // One transaction: the old flag goes only together with the converted bracket.
    Pairs batch = {{oldFlag, 0}, {"IsModeChooseTeam" + std::to_string(o.newFlagSuffix), 1}};
    // These keys must spell the GameData field names exactly, such as
    // "UserIndexInPlayOffs_KnockJ", because load looks the values up by field name.
    batch.emplace_back(std::string("UserIndexInPlayOffs") + o.suffix, 0);
    writeField(batch, std::string("PlayOffsResult") + o.suffix, results);
    writeField(batch, std::string("PlayOffsTeam") + o.suffix, teams);
    writeField(batch, std::string("PlayOffsLevel") + o.suffix, levels);
    // If the batch fails the old flag is still in the store, so the next load tries the conversion
    // again.
    if (!store.writeBatch(batch)) {
        engine::Log::error("could not store the converted season");
    }
}

} // namespace

void GameData::checkPreMode(engine::Store& store) {
    convertSeason(store,
                  {0, 6, "UserIndexInSeason_Short", "SeasonTeam_Short_Win", "SeasonTeam_Short", "_KnockJ", 2,
                   4, 2, 1, 5},
                  IsModeChooseTeam[0], UserIndexInPlayOffs_KnockJ, PlayOffsResult_KnockJ, PlayOffsTeam_KnockJ,
                  PlayOffsLevel_KnockJ);
    // The long season has its own limits: up to 3 wins, up to 7, and above, with opponents at
    // levels 3 to 6.
    convertSeason(
        store,
        {1, 7, "UserIndexInSeason_Long", "SeasonTeam_Long_Win", "SeasonTeam_Long", "_KnockS", 3, 7, 3, 3, 6},
        IsModeChooseTeam[1], UserIndexInPlayOffs_KnockS, PlayOffsResult_KnockS, PlayOffsTeam_KnockS,
        PlayOffsLevel_KnockS);
}

void GameData::checkPreMode() {
    checkPreMode(engine::Store::main());
}

void GameData::load(engine::Store& store) {
    // Set before the work starts, so a call to load() from anything below returns at once instead
    // of starting over.
    isLoaded = true;
    // Must come before the reads: they take every field from the store again, so the converted
    // bracket has to be there already.
    checkPreMode(store);
// The field's name is also its saved key, so renaming a field would lose its value from existing
// saves.
#define FB_GAMEDATA_READ(name) readField(store, #name, name, kDefaults.name);
    FB_GAMEDATA_FIELDS(FB_GAMEDATA_READ)
#undef FB_GAMEDATA_READ
    sanitize();
    // The first mode and the first ball are open whatever the save says.
    IsUnLockMode[0] = true;
    IsUnlockBall[0] = true;
    // The unlock checks come last so that they see values already read and forced into range.
    GameHelper::checkUnlockAction();
    GameHelper::checkUnlockClothe();
    GameHelper::checkUnlockBall();
}

void GameData::load() {
    // Only the first call reads the main store; the overload that takes a store reads every time.
    if (isLoaded) {
        return;
    }
    load(engine::Store::main());
}

std::vector<std::pair<std::string, int>> GameData::collect() {
    Pairs out;
    // Only a size hint to avoid regrowing; more entries than this still work.
    out.reserve(700);
#define FB_GAMEDATA_WRITE(name) writeField(out, #name, name);
    FB_GAMEDATA_FIELDS(FB_GAMEDATA_WRITE)
#undef FB_GAMEDATA_WRITE
    return out;
}

void GameData::save(engine::Store& store) {
    // Nothing is kept from an unfinished tutorial.
    if (!IsFinishTutorial) {
        return;
    }
    // Everything goes out as one batch rather than key by key, so the fields of one save stay
    // together.
    if (!store.writeBatch(collect())) {
        engine::Log::error("saving progress failed; the previous save is kept");
    }
}

void GameData::save() {
    save(engine::Store::main());
}

// Changes memory only and leaves the store alone. Clearing isLoaded lets the next load() read the
// saved progress again.
void GameData::resetToDefaults() {
#define FB_GAMEDATA_RESET(name) name = kDefaults.name;
    FB_GAMEDATA_FIELDS(FB_GAMEDATA_RESET)
#undef FB_GAMEDATA_RESET
    isLoaded = false;
}

// Generates a load and a save function per field for the main store, using the same keys as the
// full load and save. The tutorial condition is repeated because these functions do not go through
// save().
#define FB_GAMEDATA_DEFINE(name)                                                                             \
    void GameData::load_##name() {                                                                           \
        readField(engine::Store::main(), #name, name, kDefaults.name);                                       \
    }                                                                                                        \
    void GameData::save_##name() {                                                                           \
        if (!IsFinishTutorial) {                                                                             \
            return;                                                                                          \
        }                                                                                                    \
        Pairs out;                                                                                           \
        writeField(out, #name, name);                                                                        \
        if (!engine::Store::main().writeBatch(out)) {                                                        \
            engine::Log::error("saving " #name " failed");                                                   \
        }                                                                                                    \
    }
FB_GAMEDATA_FIELDS(FB_GAMEDATA_DEFINE)
#undef FB_GAMEDATA_DEFINE

} // namespace fb
