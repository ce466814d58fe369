/*
 * Supplies the wording, prices, rewards and level tables used around the matches, and one function
 * that composes a mission caption. The tables here are compile-time constants reached through
 * Global, so they need no loading step and hold no state. A row's meaning is its position:
 * inserting one in the middle shifts those after it, and neighbouring tables that share an index
 * have to grow together. Indexing a std::array with [] does no range check, so callers must
 * respect the lengths and the offsets noted beside the tables.
 */
#pragma once
#include "game/data/GlobalArena.h"

#include <array>
#include <string>

namespace fb {

// Texts, costs, rewards and tables of the meta game (plus the arena dressing tables). Indices follow
// GameMode (0 junior ... 7 level mode) and the rate index (0 "D" ... 4 "S").
struct GlobalMeta : GlobalArena {
    // Nested uses read from the inside out: A<A<int, 3>, 30> is 30 rows of 3, indexed
    // [row][column].
    template <class T, std::size_t N> using A = std::array<T, N>;
    using Str = const char*;

    // Club teams: rows 0 to 31 of the Team table; cards, levels and saves cover these.
    static constexpr int TeamCount = 32;

    // The nine scenes, by number. Every change of scene passes through the loading scene.
    static constexpr int sceneLoading = 0;
    static constexpr int sceneMainmenu = 1;
    static constexpr int sceneChooseTeam = 2;
    static constexpr int sceneChooseClothe = 3;
    static constexpr int sceneGame = 4;
    static constexpr int sceneChooseMode = 5;
    static constexpr int sceneTeamManage = 6;
    static constexpr int sceneShop = 7;
    static constexpr int sceneChooseLevel = 8;

    // Texts.
    static constexpr A<Str, 2> str_location = {"EASTERN", "WESTERN"};
    static constexpr A<Str, 5> str_playerType = {"PG", "SG", "SF", "PF", "C"};
    // This league order is shared by the win and lose texts. The unlock texts start one league
    // later, because the first league is never locked.
    static constexpr A<Str, 6> str_leagueName = {"KNOCK-OUT JUNIOR", "KNOCK-OUT SENIOR", "EAST COAST CUP",
                                                 "WEST COAST CUP",   "THE FINALS",       "THE WORLD CUP"};
    // Ends in a space so that a name can be appended directly.
    static constexpr Str str_dialog_resetSeason = "Please confirm that you want to reset ";
    // Entry m - 1 for the locked league m.
    static constexpr A<Str, 5> str_dialog_costToUnlock = {
        "Win KNOCK-OUT JUNIOR to unlock this league! Or you can cost some cash to unlock this league.",
        "Win KNOCK-OUT SENIOR to unlock this league\xEF\xBC\x81 Or you can cost some cash to unlock this "
        "league.",
        "Win EAST COAST CUP to unlock this league. Or you can cost some cash to unlock this league.",
        "Win WEST COAST CUP to unlock this league. Or you can cost some cash to unlock this league.",
        "Win THE FINALS to unlock this league. Or you can cost some cash to unlock this league.",
    };
    // A \x escape takes in every hex digit after it. The s behind \x99 ends it, but a letter from
    // a to f or a digit there would be swallowed; split the literal in such a case.
    static constexpr A<Str, 6> str_dialog_league_win = {
        "You win The KNOCK-OUT JUNIOR!", "You win The KNOCK-OUT SENIOR!",
        "You win THE EAST COAST CUP!",   "You win THE WEST COAST CUP!",
        "You win THE FINALS!",           "You win THE WORLD CUP! You are the world\xE2\x80\x99s champion!",
    };
    // The last league has no successor, so its text promises no unlock.
    static constexpr A<Str, 6> str_dialog_league_lose = {
        "You failed in KNOCK-OUT JUNIOR. Win KNOCK-OUT JUNIOR to unlock KNOCK-OUT SENIOR! Keep trying!",
        "You failed in KNOCK-OUT SENIOR. Win KNOCK-OUT SENIOR to unlock EAST COAST CUP! Keep trying!",
        "You failed in EAST COAST CUP. Win EAST COAST CUP to unlock WEST COAST CUP! Keep trying!",
        "You failed in WEST COAST CUP. Win WEST COAST CUP to unlock THE FINALS! Keep trying!",
        "You failed in THE FINALS CUP. Win THE FINALS CUP to unlock THE WORLD CUP! Keep trying!",
        "You failed in THE WORLD CUP!. Keep trying!",
    };
    static constexpr A<Str, 2> str_notification = {
        "Claim today's rewards, and upgrade your team!",
        "Your team is ready. Go challenge your next opponent!",
    };
    // The position is the costume number used by clotheIndex and by the shirt-number colour lists.
    // A new name at the end therefore also needs a place in one of those lists. Note that
    // clotheIndex has 30 entries against a TeamCount of 32, so team rows 30 and 31 have no costume
    // there.
    static constexpr A<Str, 25> str_clothe_name = {
        "White",     "Black",    "Yellow edge", "Koi",     "Purple",   "Red",      "Yellow",
        "Blue",      "Green",    "Black edge",  "Pirate",  "Alloy",    "Tiger",    "Prisoner",
        "Flame",     "Streamer", "Lava",        "Iceberg", "Valdoria", "Norrhavn", "Estaria",
        "Karunesia", "Montarre", "Tarsania",    "Ulmark",
    };

    // Prices and rewards ("coins"; "gems" are shown as cash).
    // By team level L - 1: cards and price of the rise from L to L + 1 (the last two in gems).
    static constexpr A<int, 9> card_upgrade_total = {2, 5, 10, 20, 40, 60, 80, 100, 200};
    // Read together with card_upgrade_total. Going from level 3 to 4 uses entry 2: 10 cards and
    // 800 coins. From level 8 to 9 it is entry 7: 100 cards and 100 gems, so the drop from 5000 to
    // 100 is a change of currency, not a cheaper step. A team at level 10 has no entry and must be
    // stopped before the lookup.
    static constexpr A<int, 9> card_upgrade_cost = {100, 400, 800, 1500, 2000, 3000, 5000, 100, 200};
    static constexpr A<int, 5> combineCardRatio = {3, 3, 4, 6, 10};
    // Entry 0 is free, in line with the first league having no unlock text.
    static constexpr A<int, 6> cost_unlockMode = {0, 50, 100, 100, 250, 500};
    static constexpr A<int, 8> reward_gameResult_win = {200, 200, 200, 200, 200, 250, 200, 200};
    // Mode 5 stands apart: a loss pays nothing and a win 250, against 100 and 200 in the other
    // modes.
    static constexpr A<int, 8> reward_gameResult_lose = {100, 100, 100, 100, 100, 0, 100, 100};
    static constexpr A<int, 6> reward_leaguereward = {50, 80, 100, 100, 200, 250};
    // Each entry is 100 times the one at the same place in shopreward_gem, for example 13000
    // against 130; a change to one table breaks that ratio unless the other follows.
    static constexpr A<int, 6> shopreward_coin = {5000, 13000, 30000, 65000, 170000, 350000};
    static constexpr A<int, 6> shopreward_gem = {50, 130, 300, 650, 1700, 3500};
    // Floats hold these amounts only approximately, so comparing an entry for equality with the
    // double 1.99 fails. Format them to two decimals for display.
    static constexpr A<float, 6> shop_cost_iap = {1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    static constexpr A<int, 3> shopcost_physical = {50, 200, 300};
    // Slots 0-7 in coins (two per rate D, C, B, A), 8-9 in gems.
    static constexpr A<int, 10> card_today_cost = {100, 100, 150, 150, 200, 200, 400, 400, 3, 3};
    // Move 4 + k: coins for moves 4-6, gems for 7-10.
    static constexpr A<int, 7> cost_teammanage_action = {2000, 5000, 5000, 50, 100, 100, 100};
    // Costume 5 + k: coins for 5-9, gems for 10-12.
    static constexpr A<int, 8> cost_teammanage_clothe = {1000, 3000, 5000, 8000, 10000, 300, 300, 300};
    // Ball 3 + k: coins for 3-5, gems for 6-8.
    static constexpr A<int, 6> cost_teammanage_ball = {1000, 2000, 3000, 200, 200, 200};
    // Four entries, for rates D to A. Rate index 4 would read past the end; the surplus S card is
    // paid from the fifth entry of the table below, whichever package it came from.
    static constexpr A<int, 4> packageReward_normal = {60, 80, 125, 250};
    // Entry 4: gems for a surplus S card from either package.
    static constexpr A<int, 5> packageReward_Advance = {80, 100, 150, 350, 5};
    static constexpr A<int, 5> timeBonus = {50, 80, 100, 120, 150};
    // Levels climb in bands and cycle inside each one: entries 0 to 7 alternate 1 and 2, 8 to 19
    // repeat 3, 4, 5, entries 20 to 31 repeat 6, 7, 8, and 32 to 39 alternate 9 and 10. The level
    // can thus fall from one entry to the next, as from 5 at entry 10 to 3 at entry 11.
    static constexpr A<int, 40> levelMode_TeamLevel = {1, 2, 1, 2, 1, 2,  1, 2,  3, 4,  5, 3, 4, 5,
                                                       3, 4, 5, 3, 4, 5,  6, 7,  8, 6,  7, 8, 6, 7,
                                                       8, 6, 7, 8, 9, 10, 9, 10, 9, 10, 9, 10};

    // Daily bonus: [week][weekday]; weekday 0 coins, 1 gems, 2 normal packages, 3 coins, 4 cards of
    // the month's team, 5 gems, 6 advance packages.
    static constexpr A<A<int, 7>, 4> dailyBonus = {{
        {200, 5, 1, 300, 5, 10, 1},
        {500, 10, 2, 600, 8, 15, 2},
        {800, 15, 3, 900, 12, 20, 3},
        {1000, 20, 4, 1200, 15, 15, 4},
    }};

    // Achievements, [AchieveType][tier]. Single-tier kinds repeat target 1; a missing tier pays -1
    // and has no caption.
    static constexpr A<A<int, 3>, 30> achieve_target = {{
        {10, 50, 100},
        {500, 2000, 5000},
        {10, 100, 500},
        {10, 100, 500},
        {100, 500, 1000},
        {50, 250, 500},
        {10, 50, 100},
        {10, 50, 100},
        {20, 200, 1000},
        {1, 1, 1},
        {1, 1, 1},
        {1, 1, 1},
        {1, 1, 1},
        {1, 1, 1},
        {1, 3, 5},
        {1, 3, 5},
        {1, 3, 5},
        {1, 3, 5},
        {1, 5, 10},
        {1, 5, 10},
        {5, 8, 10},
        {5, 8, 10},
        {5, 8, 10},
        {30, 31, 32},
        {1, 1, 1},
        {1, 1, 1},
        {1, 1, 1},
        {1, 3, 5},
        {10000, 200000, 1000000},
        {50, 500, 5000},
    }};
    // The -1 is a marker and must be tested before paying out. Targets cannot reveal a missing
    // tier: in rows 9 to 13 and 24 to 26 all three targets are 1, so a count of 1 meets every
    // tier, and only this table shows that the second and third do not exist.
    static constexpr A<A<int, 3>, 30> achieve_reward = {{
        {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},
        {5, 10, 15},  {1, 5, 10},   {10, 20, 30}, {10, -1, -1}, {10, -1, -1}, {10, -1, -1},
        {15, -1, -1}, {15, -1, -1}, {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},
        {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},  {5, 10, 15},
        {20, -1, -1}, {20, -1, -1}, {20, -1, -1}, {5, 10, 15},  {5, 10, 15},  {5, 10, 15},
    }};
    // The numbers are written into the captions, not taken from achieve_target. Changing a target,
    // say 50 wins to 60 in row 0, leaves the old figure on screen until the caption is edited too.
    static constexpr A<A<Str, 3>, 30> achieve_str_target = {{
        {"Win 10 games", "Win 50 games", "Win 100 games"},
        {"Total get 500 scores", "Total get 2000 scores", "Total get 5000 scores"},
        {"Made 10 3-pointers", "Made 100 3-pointers", "Made 500 3-pointers"},
        {"Finish 10 dunk", "Finish 100 dunk", "Finish 500 dunk"},
        {"Pass 100 times successful", "Pass 500 times successful", "Pass 1000 times successful"},
        {"Steal 50 ball", "Steal 250 ball", "Steal 500 ball"},
        {"Block shot 10 times", "Block shot 50 times", "Block shot 100 times"},
        {"Foul play 10 times", "Foul play 50 times", "Foul play 100 times"},
        {"Open 20 packages", "Open 200 packages", "Open 1000 packages"},
        {"Unlock a S-Rate team", "", ""},
        {"Unlock EAST COAST CUP", "", ""},
        {"Unlock WEST COAST CUP", "", ""},
        {"Unlock THE FINALS CUP", "", ""},
        {"Unlock THE WORLD CUP", "", ""},
        {"Win 1 KNOCK-OUT JUNIOR CUP", "Win 3 KNOCK-OUT JUNIOR CUP", "Win 5 KNOCK-OUT JUNIOR CUP"},
        {"Win 1 KNOCK-OUT SENIOR CUP", "Win 3 KNOCK-OUT SENIOR CUP", "Win 5 KNOCK-OUT SENIOR CUP"},
        {"Win 1 EAST COAST CUP", "Win 3 EAST COAST CUP", "Win 5 EAST COAST CUP"},
        {"Win 1 WEST COAST CUP", "Win 3 WEST COAST CUP", "Win 5 WEST COAST CUP"},
        {"Win 1 THE FINALS CUP", "Win 5 THE FINALS CUP", "Win 10 THE FINALS CUP"},
        {"Win 1 THE WORLD CUP", "Win 5 THE WORLD CUP", "Win 10 THE WORLD CUP"},
        {"Level 5 offensive-type team", "Level 8 offensive-type team", "Level 10 offensive-type team"},
        {"Level 5 balance-type team", "Level 8 balance-type team", "Level 10 balance-type team"},
        {"Level 5 control-type team", "Level 8 control-type team", "Level 10 control-type team"},
        {"Unlock 30 teams", "Unlock 31 teams", "Unlock 32 teams"},
        {"Unlock all special costume", "", ""},
        {"Unlock all action", "", ""},
        {"Unlock all balls", "", ""},
        {"Rise a member value to MAX ", "Rise 3 member value to MAX ", "Rise 5 member value to MAX "},
        {"Get 10000 coins", "Get 200000 coins", "Get 1000000 coins"},
        {"Get 50 cash", "Get 500 cash", "Get 5000 cash"},
    }};

    // Costume of a computer team, by its row 0 to 29.
    static constexpr A<int, 30> clotheIndex = {14, 7,  5, 3, 7, 0,  6,  11, 5,  8,  8, 9,  11, 1, 3,
                                               1,  13, 9, 0, 2, 12, 10, 10, 14, 13, 4, 12, 4,  2, 6};

    // Shirt-number colours: the first list holding the costume gives the colour.
    static constexpr float clotheColor_Red_r = 0.6156863f, clotheColor_Red_g = 0.027f,
                           clotheColor_Red_b = 0.15294118f, clotheColor_Red_a = 1;
    // Together the four lists hold every costume from 0 to 24 exactly once, so the order of
    // searching them does not affect the result today. It would matter as soon as a number
    // appeared in two lists.
    static constexpr A<int, 7> clotheColor_Red_ClotheIndex = {0, 10, 12, 13, 16, 17, 19};
    // Components run from 0 to 1, not 0 to 255: the green value 0.4862745 corresponds to 124 /
    // 255.
    static constexpr float clotheColor_Orange_r = 0.75686276f, clotheColor_Orange_g = 0.4862745f,
                           clotheColor_Orange_b = 0, clotheColor_Orange_a = 1;
    static constexpr A<int, 2> clotheColor_Orange_ClotheIndex = {2, 4};
    static constexpr float clotheColor_Black_r = 0.027f, clotheColor_Black_g = 0.027f,
                           clotheColor_Black_b = 0.027f, clotheColor_Black_a = 1;
    // Keep the array size equal to the number of entries. Too many fail to compile, but with too
    // few the rest is filled with 0, and 0 is a real costume that would then match this list as
    // well.
    static constexpr A<int, 13> clotheColor_Black_ClotheIndex = {5,  6,  7,  8,  9,  11, 14,
                                                                 18, 20, 21, 22, 23, 24};
    static constexpr float clotheColor_White_r = 1, clotheColor_White_g = 1, clotheColor_White_b = 1,
                           clotheColor_White_a = 1;
    static constexpr A<int, 3> clotheColor_White_ClotheIndex = {1, 3, 15};

    // The caption of a level-mode mission with its target; empty (and an error logged) for an
    // unknown kind.
    static std::string getLevelMode_StrMission(int mission, int para);
};

} // namespace fb
