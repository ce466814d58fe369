/*
 * Keeps a player's progress as static members of one class, so the whole program shares a single
 * copy, and nothing here locks it. FB_GAMEDATA_FIELDS lists the saved names once; expanding it
 * with another macro makes code for each name, as the class body does to declare a load and save
 * pair. The members hold usable defaults from program start, and load() has to run before they
 * reflect a stored game. Other code, such as GameHelper.cpp, then reads and writes the members
 * directly, and a change reaches the store only through a save.
 */
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace fb::engine {
// A forward declaration is enough because the class takes the store by reference only; a source
// file that calls into it needs the full definition.
class Store;
}

// Every saved field, in load (and save) order.
#define FB_GAMEDATA_FIELDS(X)                                                                                \
    X(isMusicOn)                                                                                             \
    X(isSoundOn)                                                                                             \
    X(isNotificationOn)                                                                                      \
    X(HeartCount)                                                                                            \
    X(NormalPackageCount)                                                                                    \
    X(AdvancePackageCount)                                                                                   \
    X(IsUnLockMode)                                                                                          \
    X(IsModeChooseTeam)                                                                                      \
    X(UserIndexInPlayOffs_KnockJ)                                                                            \
    X(UserIndexInPlayOffs_KnockS)                                                                            \
    X(UserIndexInPlayOffs_East)                                                                              \
    X(UserIndexInPlayOffs_West)                                                                              \
    X(PlayOffsResult_KnockJ)                                                                                 \
    X(PlayOffsResult_KnockS)                                                                                 \
    X(PlayOffsResult_East)                                                                                   \
    X(PlayOffsResult_West)                                                                                   \
    X(PlayOffsTeam_KnockJ)                                                                                   \
    X(PlayOffsTeam_KnockS)                                                                                   \
    X(PlayOffsTeam_East)                                                                                     \
    X(PlayOffsTeam_West)                                                                                     \
    X(PlayOffsLevel_KnockJ)                                                                                  \
    X(PlayOffsLevel_KnockS)                                                                                  \
    X(PlayOffsLevel_East)                                                                                    \
    X(PlayOffsLevel_West)                                                                                    \
    X(FinalsTeam)                                                                                            \
    X(FinalsTeam_Level)                                                                                      \
    X(FinalsTeam_Result)                                                                                     \
    X(WorldCupTeam)                                                                                          \
    X(WorldCupResult)                                                                                        \
    X(WorldCupLevel)                                                                                         \
    X(UserIndexInWorldCup)                                                                                   \
    X(CardsCount)                                                                                            \
    X(TeamLevel)                                                                                             \
    X(CoachAdd)                                                                                              \
    X(IsUnlockBall)                                                                                          \
    X(indexOfUseingBall)                                                                                     \
    X(IsUnlockClothe)                                                                                        \
    X(IsUnlockAction)                                                                                        \
    X(AchieveClaimCount)                                                                                     \
    X(Achieve_3Point)                                                                                        \
    X(Achieve_Block)                                                                                         \
    X(Achieve_Dunk)                                                                                          \
    X(Achieve_Foul)                                                                                          \
    X(Achieve_GetCoinCount)                                                                                  \
    X(Achieve_GetGemCount)                                                                                   \
    X(Achieve_OpenPackage)                                                                                   \
    X(Achieve_Pass)                                                                                          \
    X(Achieve_Score)                                                                                         \
    X(Achieve_Steal)                                                                                         \
    X(Achieve_Win)                                                                                           \
    X(Achieve_WinLeagueCup)                                                                                  \
    X(indexInRateD)                                                                                          \
    X(indexInRateC)                                                                                          \
    X(indexInRateB)                                                                                          \
    X(indexInRateA)                                                                                          \
    X(TodayCardLeft)                                                                                         \
    X(CurrentDay)                                                                                            \
    X(CurrentMonth)                                                                                          \
    X(IsGetCurrentDayBonus)                                                                                  \
    X(IsFinishTutorial)                                                                                      \
    X(TimeLackOfHeart)                                                                                       \
    X(TimeOfBuyPhysical)                                                                                     \
    X(TimeStartGameTimeLimit)                                                                                \
    X(indexOfBuyPhysical)                                                                                    \
    X(IsTimeBonusWaitClaim)                                                                                  \
    X(IsCloseLimitedTimeOffer)                                                                               \
    X(IsAddLimitedSuccess)                                                                                   \
    X(indexOfTimeBonus)                                                                                      \
    X(TimeOfShopDay)                                                                                         \
    X(TimeOfTimeBonusDay)                                                                                    \
    X(IsFlurryAllTeam)                                                                                       \
    X(IsFirstFinals)                                                                                         \
    X(IsClickMoreGames)                                                                                      \
    X(indexOfLoadingTips)                                                                                    \
    X(ADGemCount)                                                                                            \
    X(IsFirstEnterTeam)                                                                                      \
    X(IsFirstEnterAction)                                                                                    \
    X(IsFirstEnterClothe)                                                                                    \
    X(IsFirstEnterBall)                                                                                      \
    X(IsFirstEnterLeague)                                                                                    \
    X(IsFirstEnterShopCard)                                                                                  \
    X(IsFirstBuyNormal)                                                                                      \
    X(IsFirstBuyAdvance)                                                                                     \
    X(CountOpenPackage)                                                                                      \
    X(LevelStars)

namespace fb {

namespace gamedata_detail {
// Needed because an initialiser list sets just the leading elements: Ints<8>{-1} would be -1
// followed by seven zeros, while filled<8>(-1) is -1 in all eight. Where the library's fill is
// constexpr, as it is from C++20, the members get these values before any code runs.
template <std::size_t N> constexpr std::array<int, N> filled(int v) {
    std::array<int, N> a{};
    a.fill(v);
    return a;
}
} // namespace gamedata_detail

// The player's whole progress. Every field is saved under the key of its own name; arrays as one
// key per element (name + index). Fields start at the defaults a fresh install reads.
class GameData {
public:
    // The size is part of the type and operator[] makes no promise to check its range, so code
    // that is handed an index must test it first, as GameHelper::isUserHaveTeam does.
    template <std::size_t N> using Bools = std::array<bool, N>;
    template <std::size_t N> using Ints = std::array<int, N>;

    // Runtime only: true once load() has run.
    static inline bool isLoaded = false;

    // Settings and stamina.
    static inline bool isMusicOn = true;
    static inline bool isSoundOn = true;
    static inline bool isNotificationOn = true;
    static inline int HeartCount = 10;
    static inline int TimeLackOfHeart = 0;
    static inline int TimeOfBuyPhysical = 0;
    static inline int indexOfBuyPhysical = 0;

    // Teams, cards and packages.
    static inline int NormalPackageCount = 0;
    static inline int AdvancePackageCount = 0;
    // Indexed by team row, side by side with TeamLevel. Loops in GameHelper.cpp run up to
    // GlobalMeta::TeamCount without looking at the array size, so 32 must not fall below that
    // count. The values also steer dealing: GameHelper::pickWeighted puts the teams with the most
    // cards first and gives that half the smaller weights.
    static inline Ints<32> CardsCount = {};
    // Starts at 1 because team levels run from 1 to 10. GameHelper::isUserHaveTeam takes a team as
    // owned when its level differs from 1 or it has cards, so a default of 0 would make every team
    // look owned.
    static inline Ints<32> TeamLevel = gamedata_detail::filled<32>(1);
    // [player position][ability]; saved under index position * 8 + ability.
    static inline std::array<Ints<8>, 5> CoachAdd = {};
    static inline int CountOpenPackage = 0;
    static inline bool IsFirstBuyNormal = true;
    static inline bool IsFirstBuyAdvance = true;

    // Unlocks.
    static inline Bools<9> IsUnlockBall = {};
    // Since the class saves a field under its own name, the spelling is part of the save format.
    // Renaming this or another listed field makes load look for a new key, and the stored value is
    // lost unless the old key is converted.
    static inline int indexOfUseingBall = 0;
    // GameHelper::checkUnlockClothe rewrites slots 0 to 4 from the best team level, so a value set
    // there by hand lasts until its next call. It leaves slots 5 to 12 alone.
    static inline Bools<13> IsUnlockClothe = {};
    // GameHelper::checkUnlockAction rewrites slots 0 to 3 from the best team level and leaves
    // slots 4 to 10 alone.
    static inline Bools<11> IsUnlockAction = {};

    // Leagues, by GameMode 0 to 5.
    static inline Bools<6> IsUnLockMode = {};
    // Slots 0 and 1 are saved under the suffixes 6 and 7.
    static inline Bools<6> IsModeChooseTeam = {};
    // Starts at -1 because 0 is a valid array position and could not mean that no position is set.
    // The value must be tested before it is used as a subscript, where -1 would reach outside the
    // array.
    static inline int UserIndexInPlayOffs_KnockJ = -1;
    static inline int UserIndexInPlayOffs_KnockS = -1;
    static inline int UserIndexInPlayOffs_East = -1;
    static inline int UserIndexInPlayOffs_West = -1;
    // Starts at 0, unlike the East and West lists. As 0 is also a valid team row, the values here
    // do not tell by themselves whether a team has been entered.
    static inline Ints<8> PlayOffsTeam_KnockJ = {};
    static inline Ints<8> PlayOffsTeam_KnockS = {};
    // Filled with -1 because row 0 is a real team. GameHelper::getDataWillBe rejects a negative
    // row with a logged error and returns zero for all abilities, so an empty slot has to be
    // recognised before abilities are asked for.
    static inline Ints<8> PlayOffsTeam_East = gamedata_detail::filled<8>(-1);
    static inline Ints<8> PlayOffsTeam_West = gamedata_detail::filled<8>(-1);
    static inline Ints<8> PlayOffsResult_KnockJ = {};
    static inline Ints<8> PlayOffsResult_KnockS = {};
    static inline Ints<8> PlayOffsResult_East = {};
    static inline Ints<8> PlayOffsResult_West = {};
    static inline Ints<8> PlayOffsLevel_KnockJ = {};
    static inline Ints<8> PlayOffsLevel_KnockS = {};
    static inline Ints<8> PlayOffsLevel_East = {};
    static inline Ints<8> PlayOffsLevel_West = {};
    static inline Ints<2> FinalsTeam = gamedata_detail::filled<2>(-1);
    // Starts at -1 where the play-off and world cup levels start at 0. Both lie below the lowest
    // team level, and GameHelper::getDataWillBe would raise either to 1, so an unset level does
    // not show up as an error there.
    static inline Ints<2> FinalsTeam_Level = gamedata_detail::filled<2>(-1);
    static inline Ints<2> FinalsTeam_Result = {};
    static inline bool IsFirstFinals = true;
    static inline Ints<8> WorldCupTeam = gamedata_detail::filled<8>(-1);
    static inline Ints<8> WorldCupResult = {};
    static inline Ints<8> WorldCupLevel = {};
    static inline int UserIndexInWorldCup = -1;
    static inline Ints<6> Achieve_WinLeagueCup = {};

    // Level mode: [level][mission]; saved under index level * 3 + mission.
    static inline std::array<Bools<3>, 40> LevelStars = {};

    // Achievements.
    static inline Ints<30> AchieveClaimCount = {};
    static inline int Achieve_Win = 0;
    static inline int Achieve_Score = 0;
    static inline int Achieve_3Point = 0;
    static inline int Achieve_Dunk = 0;
    static inline int Achieve_Pass = 0;
    static inline int Achieve_Steal = 0;
    static inline int Achieve_Block = 0;
    static inline int Achieve_Foul = 0;
    static inline int Achieve_OpenPackage = 0;
    static inline int Achieve_GetCoinCount = 0;
    static inline int Achieve_GetGemCount = 0;

    // Bonuses, shop and marks.
    static inline int CurrentDay = 0;
    // GameHelper::getDailyBonusTeamIndex uses this as a position in the list of rate A teams. The
    // starting -1, or a value past the end of that list, is set to 0 there, which makes that
    // getter change saved state.
    static inline int CurrentMonth = -1;
    static inline bool IsGetCurrentDayBonus = false;
    static inline bool IsTimeBonusWaitClaim = false;
    static inline int indexOfTimeBonus = 0;
    // Holds a day of the year as GameHelper::dayOfYear counts it, from 1 upwards, which leaves 0
    // free to mean that no day is stamped yet. GameHelper::isNextDay_TimeBonus updates it.
    static inline int TimeOfTimeBonusDay = 0;
    // Goes back to 0 when GameHelper::isNextDay_TimeBonus finds a new day, so the count covers one
    // day only if that check runs before the count is used.
    static inline int ADGemCount = 0;
    static inline int indexInRateD = 0;
    static inline int indexInRateC = 0;
    static inline int indexInRateB = 0;
    static inline int indexInRateA = 0;
    static inline Ints<10> TodayCardLeft = gamedata_detail::filled<10>(100);
    // A stamp of its own, separate from TimeOfTimeBonusDay, because the day check overwrites the
    // stamp it tests. With one shared stamp, whichever of the two checks ran first would hide the
    // new day from the other.
    static inline int TimeOfShopDay = 0;
    static inline int TimeStartGameTimeLimit = 0;
    static inline bool IsCloseLimitedTimeOffer = false;
    static inline bool IsAddLimitedSuccess = false;
    static inline bool IsFlurryAllTeam = false;
    static inline bool IsClickMoreGames = false;
    static inline int indexOfLoadingTips = 0;
    // A first run is the tutorial; its end (or its skip) sets this for good.
    static inline bool IsFinishTutorial = false;
    // These marks start true, so clearing the members to zero is not the same as a fresh install.
    // The same goes for the team levels, the -1 fields and TodayCardLeft; resetToDefaults() has to
    // restore each of these values.
    static inline bool IsFirstEnterTeam = true;
    static inline bool IsFirstEnterAction = true;
    static inline bool IsFirstEnterClothe = true;
    static inline bool IsFirstEnterBall = true;
    static inline bool IsFirstEnterLeague = true;
    static inline bool IsFirstEnterShopCard = true;

    // Reads every key from the main store, once per process.
    static void load();
    // Writes every key in one transaction; nothing while the tutorial is unfinished.
    static void save();
    // Converts league saves of the earlier layout; run first by load().
    static void checkPreMode();

    // The same against a given store. load(store) reads even when already loaded.
    static void load(engine::Store& store);
    // The flattened indexes stay unique because the factor equals the inner array size:
    // CoachAdd[2][3] goes to 2 * 8 + 3 = 19 and its last entry, [4][7], to 39, while LevelStars
    // ends at 39 * 3 + 2 = 119. Changing an inner size would move existing values to other
    // entries.
    static void save(engine::Store& store);
    // The conversion comes before the field reads because those expect the current layout; run
    // afterwards, it would leave the members holding what was read before it.
    static void checkPreMode(engine::Store& store);
    // Every field back to its fresh-install value, isLoaded false (tests, and a new game).
    static void resetToDefaults();
    // Every key and value save() would write, in order.
    static std::vector<std::pair<std::string, int>> collect();

    // One load and save operation per field, against the main store.
#define FB_GAMEDATA_DECLARE(name)                                                                            \
    static void load_##name();                                                                               \
    static void save_##name();
    // For isMusicOn this declares load_isMusicOn() and save_isMusicOn(). A new member needs an
    // entry in the list as well as its declaration, or it gets no such pair; isLoaded is left out
    // of the list because it describes the running process and not the player.
    FB_GAMEDATA_FIELDS(FB_GAMEDATA_DECLARE)
#undef FB_GAMEDATA_DECLARE
};

} // namespace fb
