#pragma once
#include "game/data/CoinType.h"
#include "game/data/GameMode.h"
#include "game/data/Purchase.h"
#include "game/utils/GameHelperCourt.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fb {

namespace engine {
class GameObject;
}

// Team ratings and the rules of the card economy: rate lists, ownership, package dealing, card
// surplus, level-bound unlocks and the calendar checks of the shop and the time bonus.
class GameHelper : public GameHelperCourt {
public:
    using Abilities = std::array<int, 8>; // point2, point3, pass, speed, rebound, steal, block, physical
    using Growth = std::array<int, 7>;    // entry k is added on the step up to level k + 2
    using Package = std::array<int, 10>;  // team rows

    static constexpr Growth D_add = {2, 3, 2, 3, 2, 3, 2};
    static constexpr Growth C_add = {2, 3, 2, 3, 2, 3, 2};
    static constexpr Growth B_add = {3, 4, 3, 4, 3, 4, 3};
    static constexpr Growth A_add = {4, 4, 4, 4, 4, 4, 4};
    static constexpr Growth Star_add = {3, 4, 5, 3, 4, 5, 4};
    static constexpr Growth Legend_add = {2, 3, 4, 5, 6, 7, 8};

    // Ratings.
    static Abilities getData(const std::string& rate, int level, int index);
    static Abilities getDataWillBe(int level, int index, const Growth& rate_add);
    static Abilities getIncreaseData(const std::string& rate, int level, int index);
    static int getMaxLevel_OffensiveTeam();
    static int getMaxLevel_ControlTeam();
    static int getMaxLevel_BalanceTeam();
    static int getMaxLevel_AllTeam();
    static Abilities getCoachAdd(bool isGemAdd);

    // Club teams of each rate, in row order (built from the Team table on first use).
    static inline std::vector<int> rateD_IndexInTeamData;
    static inline std::vector<int> rateC_IndexInTeamData;
    static inline std::vector<int> rateB_IndexInTeamData;
    static inline std::vector<int> rateA_IndexInTeamData;
    static inline std::vector<int> rateS_IndexInTeamData;
    static const std::vector<int>& getRateDTeam();
    static const std::vector<int>& getRateCTeam();
    static const std::vector<int>& getRateBTeam();
    static const std::vector<int>& getRateATeam();
    static const std::vector<int>& getRateSTeam();
    // 0 "D" ... 4 "S"; -1 for anything else.
    static int getRateIndex(const std::string& rate);
    // Forgets the rate lists (after the Team table changed).
    static void resetRateLists();

    // The user's teams per coast, rebuilt by resetUserHaveTeam.
    static inline std::vector<int> indexHaveTeam_East;
    static inline std::vector<int> indexHaveTeam_West;
    static bool isUserHaveTeam(int indexInData);
    static int getUserHaveTeamCount();
    static void resetUserHaveTeam();

    static bool isCardTooMuch(int cardCount, int index);
    static int getDailyBonusTeamIndex();
    static Package getCards_NormalPackage();
    static Package getCards_AdvancePackage();

    // The eleven moves team management unlocks, in the order of the saved unlock list.
    static constexpr std::array<const char*, 11> name_animation = {
        "shoot_layup_throw",   "shoot_dunk_close_onehand", "shoot_dunk_far_onehand", "shoot_dunk_back",
        "shoot_layup_back",    "shoot_dunk_close_twohand", "shoot_layup_eurostep",   "shoot_dunk_turnaround",
        "shoot_dunk_crossleg", "shoot_layup_turnaround",   "shoot_dunk_crossleg2"};
    // The clip of move `index`; empty for no move.
    static std::string getActionAnimationName(int index);

    static void checkUnlockAction();
    static void checkUnlockClothe();
    static void checkUnlockBall();

    // Calendar checks on the device's local date.
    static bool isWeekend_Shop();
    static bool isYestaodayWeekend_Shop();
    static bool isNextDay_Shop();
    static bool isNextDay_TimeBonus();
    // Day of the year (1 to 366) and weekday (0 Sunday to 6) of a calendar date.
    static int dayOfYear(int year, int month, int day);
    static int weekday(int year, int month, int day);

    // Quick play: one computer level per club team row, around the user's level.
    static inline std::array<int, 32> quickplay_para_level{};
    static void setParaTeam_QuickPlay(int userLevel);
    // True when the first of two computer teams wins their game.
    static bool SimulateNPCGameResult(const std::string& rate1, const std::string& rate2, int level1,
                                      int level2, int type1, int type2);

    // ---- Leagues -------------------------------------------------------------------------
    // One 8-slot bracket's saved arrays (junior, senior, both coast cups, world cup).
    struct Bracket {
        int* userIndex = nullptr;
        std::array<int, 8>* team = nullptr;
        std::array<int, 8>* result = nullptr;
        std::array<int, 8>* level = nullptr;
        int winCount = 1; // wins that take a series
    };
    // The bracket of `mode`; all null for the finals, quick play and level mode.
    static Bracket getBracket(GameMode mode);

    // The seven computer teams of a new bracket, in slot order.
    static std::array<int, 7> getParaTeam_ShortSeason(int userTeam);
    static std::array<int, 7> getParaTeam_LongSeason(int userTeam);
    static std::array<int, 7> getParaTeam_PlayOffs(bool isEast, int userTeam);
    static std::array<int, 7> getParaTeam_WorldCup();
    static int getParaTeam_Finals(int userTeam);
    // A run of league `mode` with the user's team: the bracket (or the finals) drawn and the
    // run flag set. Nothing happens for a closed league or a team that is no club team.
    static bool startLeagueRun(GameMode mode, int userTeam);

    // Who the user meets next in a run of `mode`.
    struct Fixture {
        int userTeam = 0;
        int comTeam = 0;
        int comLevel = 1;
    };
    static Fixture getNextFixture(GameMode mode);

    static bool isFinishLeague(GameMode mode);
    static bool isWinLeague(GameMode mode);
    // Gems a won run pays, by league.
    static constexpr std::array<int, 6> winLeagueGems = {3, 5, 8, 8, 8, 10};
    // What confirming a run's result did.
    struct RunEnd {
        bool won = false;
        int gems = 0;          // paid with `pay`
        int unlockedMode = -1; // the league it opened for the first time, -1 for none
    };
    using Payer = std::function<void(int amount, CoinType type)>;
    // Confirms the result of a finished run: a win pays its gems, counts the cup and opens the
    // next league; won or lost, the league is reset. Nothing for a run still going.
    static RunEnd endLeagueRun(GameMode mode, const Payer& pay);
    // Back to no run: every slot team 0, level 1, result 0, the user in slot 0.
    static void resetLeague(GameMode mode);
    // A closed league bought for gems.
    static PurchaseResult buyLeague(GameMode mode, const Spend& spend);

    // A team of the rate list, favouring teams with few cards (both packages use it).
    static int pickWeighted(const std::vector<int>& list);

    // Starts the dismissal of the dialog on `go`, unless it has no dismiss listener or one is
    // already running. Defined with the dialogs (menu/common/DialogDismissListener.cpp).
    static void DismissDialog(engine::GameObject* go);
};

} // namespace fb
