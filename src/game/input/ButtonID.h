/*
 * Gives every button one fixed number and one fixed name, both taken from a single macro list.
 * FB_BUTTON_IDS applies whatever macro it is handed to each name and number pair: here that
 * produces the enumerators, and in the source file it produces the name table behind the lookups.
 * The three functions share that table, so a button added to the list reaches the enum and the
 * lookups together. The first number and the count below describe the same list and must be kept
 * in step with it by hand.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fb {

// Every button of every screen, numbered from 1 in this order. Screens, scripts and logs name
// buttons by these identifiers, so the names and numbers must never change.
#define FB_BUTTON_IDS(X)                                                                                     \
    X(BTN_UIMAINMENU_QUICKPLAY, 1)                                                                           \
    X(BTN_UIMAINMENU_CHAMPIONSHIP, 2)                                                                        \
    X(BTN_UIMAINMENU_MOREGAME, 3)                                                                            \
    X(BTN_UIGAME_SHOOT, 4)                                                                                   \
    X(BTN_UIGAME_PASS, 5)                                                                                    \
    X(BTN_UIGAME_PAUSE, 6)                                                                                   \
    X(BTN_UIGAME_RESUME, 7)                                                                                  \
    X(BTN_UIGAME_QUIT, 8)                                                                                    \
    X(BTN_UICHOOSETEAM_BACK, 9)                                                                              \
    X(BTN_UICHOOSETEAM_NEXT, 10)                                                                             \
    X(BTN_UICHOOSETEAM_USER_NEXT_LOCATION, 11)                                                               \
    X(BTN_UICHOOSETEAM_USER_PRE_LOCATION, 12)                                                                \
    X(BTN_UICHOOSETEAM_COM_NEXT_LOCATION, 13)                                                                \
    X(BTN_UICHOOSETEAM_COM_PRE_LOCATION, 14)                                                                 \
    X(BTN_UICHOOSECLOTHE_USER_NEXT_CLOTHE, 15)                                                               \
    X(BTN_UICHOOSECLOTHE_USER_PRE_CLOTHE, 16)                                                                \
    X(BTN_UICHOOSECLOTHE_COM_NEXT_CLOTHE, 17)                                                                \
    X(BTN_UICHOOSECLOTHE_COM_PRE_CLOTHE, 18)                                                                 \
    X(BTN_UICHOOSECLOTHE_4MIN, 19)                                                                           \
    X(BTN_UICHOOSECLOTHE_8MIN, 20)                                                                           \
    X(BTN_UICHOOSECLOTHE_BACK, 21)                                                                           \
    X(BTN_UICHOOSECLOTHE_NEXT, 22)                                                                           \
    X(BTN_UICHOOSEMODE_BACK, 23)                                                                             \
    X(BTN_UICHOOSEMODE_NEXT, 24)                                                                             \
    X(BTN_UICHOOSEMODE_SHORT, 25)                                                                            \
    X(BTN_UICHOOSEMODE_LONG, 26)                                                                             \
    X(BTN_UICHOOSEMODE_EAST, 27)                                                                             \
    X(BTN_UICHOOSEMODE_WEST, 28)                                                                             \
    X(BTN_UICHOOSEMODE_FINAL, 29)                                                                            \
    X(BTN_UICHOOSEMODE_WORLD, 30)                                                                            \
    X(BTN_UICHOOSEMODE_SHORT_COST, 31)                                                                       \
    X(BTN_UICHOOSEMODE_LONG_COST, 32)                                                                        \
    X(BTN_UICHOOSEMODE_EAST_COST, 33)                                                                        \
    X(BTN_UICHOOSEMODE_WEST_COST, 34)                                                                        \
    X(BTN_UICHOOSEMODE_FINAL_COST, 35)                                                                       \
    X(BTN_UICHOOSEMODE_WORLD_COST, 36)                                                                       \
    X(BTN_UITEAMMANAGE_BACK, 37)                                                                             \
    X(BTN_UITEAMMANAGE_NEXT, 38)                                                                             \
    X(BTN_UIMAINMENU_TEAMMANAGE, 39)                                                                         \
    X(BTN_UITEAMMANAGE_TEAM, 40)                                                                             \
    X(BTN_UITEAMMANAGE_COACH, 41)                                                                            \
    X(BTN_UITEAMMANAGE_CLOTHE, 42)                                                                           \
    X(BTN_UITEAMMANAGE_MOVE, 43)                                                                             \
    X(BTN_UITEAMMANAGE_BALL, 44)                                                                             \
    X(BTN_UITEAMMANAGE_UPGRADE_SUCCESS_BG, 45)                                                               \
    X(BTN_UICHOOSEMODE_SELECTTEAM_LEFF, 46)                                                                  \
    X(BTN_UICHOOSEMODE_SELECTTEAM_RIGHT, 47)                                                                 \
    X(BTN_UIMAINMENU_ARCHIEVEMENT, 48)                                                                       \
    X(BTN_UIMAINMENU_ARCHIEVEMENT_BACK, 49)                                                                  \
    X(BTN_UIMAINMENU_BONUS, 50)                                                                              \
    X(BTN_UIMAINMENU_BONUS_CLAIM, 51)                                                                        \
    X(BTN_UIMAINMENU_SETTING, 52)                                                                            \
    X(BTN_UIMAINMENU_SETTING_BACK, 53)                                                                       \
    X(BTN_UIMAINMENU_PACKAGE, 54)                                                                            \
    X(BTN_UICHOOSEMODE_RESET, 55)                                                                            \
    X(BTN_UIMAINMENU_PACKAGE_BUY_NORMAL, 56)                                                                 \
    X(BTN_UIMAINMENU_PACKAGE_BUY_ADVANCE, 57)                                                                \
    X(BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL, 58)                                                                \
    X(BTN_UIMAINMENU_PACKAGE_OPEN_ADVANCE, 59)                                                               \
    X(BTN_UIMAINMENU_PACKAGE_OPEN_SKIP, 60)                                                                  \
    X(BTN_UIMAINMENU_PACKAGE_OPEN_NEXT, 61)                                                                  \
    X(BTN_UICHOOSEMODE_TOLEFTMODE, 62)                                                                       \
    X(BTN_UICHOOSEMODE_TORIGHTMODE, 63)                                                                      \
    X(BTN_DIALOG_YES, 64)                                                                                    \
    X(BTN_DIALOG_NO, 65)                                                                                     \
    X(BTN_UITEAMMANAGE_TRAINING1, 66)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING2, 67)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING3, 68)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING4, 69)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING5, 70)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING6, 71)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING7, 72)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING8, 73)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING9, 74)                                                                        \
    X(BTN_UITEAMMANAGE_TRAINING10, 75)                                                                       \
    X(BTN_UITEAMMANAGE_UPGRADE_PLAYER1, 76)                                                                  \
    X(BTN_UITEAMMANAGE_UPGRADE_PLAYER2, 77)                                                                  \
    X(BTN_UITEAMMANAGE_UPGRADE_PLAYER3, 78)                                                                  \
    X(BTN_UITEAMMANAGE_UPGRADE_PLAYER4, 79)                                                                  \
    X(BTN_UITEAMMANAGE_UPGRADE_PLAYER5, 80)                                                                  \
    X(BTN_UISHOP_TEAM, 81)                                                                                   \
    X(BTN_UISHOP_COINS, 82)                                                                                  \
    X(BTN_UISHOP_GEMS, 83)                                                                                   \
    X(BTN_UISHOP_PHYSICAL, 84)                                                                               \
    X(BTN_UISHOP_BACK, 85)                                                                                   \
    X(BTN_UIMAINMENU_SHOP, 86)                                                                               \
    X(BTN_UISHOP_BUY1, 87)                                                                                   \
    X(BTN_UISHOP_BUY2, 88)                                                                                   \
    X(BTN_UISHOP_BUY3, 89)                                                                                   \
    X(BTN_UISHOP_BUY4, 90)                                                                                   \
    X(BTN_UISHOP_BUY5, 91)                                                                                   \
    X(BTN_UISHOP_BUY6, 92)                                                                                   \
    X(BTN_UISHOP_BUYCARD1, 93)                                                                               \
    X(BTN_UISHOP_BUYCARD2, 94)                                                                               \
    X(BTN_UISHOP_BUYCARD3, 95)                                                                               \
    X(BTN_UISHOP_BUYCARD4, 96)                                                                               \
    X(BTN_UISHOP_BUYCARD5, 97)                                                                               \
    X(BTN_UISHOP_BUYCARD6, 98)                                                                               \
    X(BTN_UISHOP_BUYCARD7, 99)                                                                               \
    X(BTN_UISHOP_BUYCARD8, 100)                                                                              \
    X(BTN_UISHOP_BUYCARD9, 101)                                                                              \
    X(BTN_UISHOP_BUYCARD10, 102)                                                                             \
    X(BTN_UITEAMMANAGE_BUY_BALL1, 103)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL2, 104)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL3, 105)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL4, 106)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL5, 107)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL6, 108)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL7, 109)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL8, 110)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL9, 111)                                                                       \
    X(BTN_UITEAMMANAGE_BUY_BALL10, 112)                                                                      \
    X(BTN_UITEAMMANAGE_BUY_BALL11, 113)                                                                      \
    X(BTN_UITEAMMANAGE_BUY_BALL12, 114)                                                                      \
    X(BTN_UITEAMMANAGE_BUY_BALL13, 115)                                                                      \
    X(BTN_UIGAME_PAUSE_DATA, 116)                                                                            \
    X(BTN_UIGAME_PAUSE_STATE, 117)                                                                           \
    X(BTN_UIMAIN_DAILYBONUS_BACK, 118)                                                                       \
    X(BTN_UIMAIN_DAILYBONUS_CLAIM, 119)                                                                      \
    X(BTN_UICHOOSEMODE_INFO1, 120)                                                                           \
    X(BTN_UICHOOSEMODE_INFO2, 121)                                                                           \
    X(BTN_UICHOOSEMODE_INFO3, 122)                                                                           \
    X(BTN_UICHOOSEMODE_INFO4, 123)                                                                           \
    X(BTN_UICHOOSEMODE_INFO5, 124)                                                                           \
    X(BTN_UICHOOSEMODE_INFO6, 125)                                                                           \
    X(BTN_UIMAINMENU_CREDITS, 126)                                                                           \
    X(BTN_UIMAINMENU_SOUND, 127)                                                                             \
    X(BTN_UIMAINMENU_MUSIC, 128)                                                                             \
    X(BTN_UIMAINMENU_NOTIFICATION, 129)                                                                      \
    X(BTN_UIMAINMENU_TIMEBONUS, 130)                                                                         \
    X(BTN_UIMAINMENU_EXITYES, 131)                                                                           \
    X(BTN_UIMAINMENU_EXITNO, 132)                                                                            \
    X(BTN_UIMAINMENU_PACKAGEBACK, 133)                                                                       \
    X(BTN_UIMAINMENU_TIMELIMITOFFER, 134)                                                                    \
    X(BTN_UIMAINMENU_TIMELIMITOFFER_BACK, 135)                                                               \
    X(BTN_UIMAINMENU_TIMELIMITOFFER_BUY, 136)                                                                \
    X(BTN_UICHOOSELEVEL_NEXT, 137)                                                                           \
    X(BTN_UICHOOSELEVEL_BACK, 138)                                                                           \
    X(BTN_UIMAINMENU_LEVEL, 139)                                                                             \
    X(BTN_UIGAME_PAUSE_QUEST, 140)

// The underlying type is fixed as int, so a number read from outside can be cast to ButtonID even
// when no button has it. Such a value is not an error in itself: buttonIDName answers "" for it
// and toString gives the digits, so 0 prints as "0" and 141 as "141". A value-initialised ButtonID
// is 0, which is no listed button, because the numbers start at 1. As a scoped enum it does not
// convert to int by itself; code that needs the number must cast.
enum class ButtonID : int {
// Each pair becomes one enumerator with its number written out, so X(BTN_UIGAME_SHOOT, 4) expands
// to BTN_UIGAME_SHOOT = 4, with the comma included. The last entry leaves a trailing comma, which
// an enum allows. The explicit value means that moving a line in the list does not renumber the
// button, but the dense check in the source file then stops the build, since position and number
// must agree.
#define FB_BUTTON_ID_ENUM(name, value) name = value,
    // The list is expanded inside the enum's braces, so a repeated name fails to compile right
    // here. A repeated number would be accepted by the enum itself and is caught only by the dense
    // check on the name table. The helper macro is undefined straight afterwards, while
    // FB_BUTTON_IDS stays defined because the source file expands it again for its table.
    FB_BUTTON_IDS(FB_BUTTON_ID_ENUM)
#undef FB_BUTTON_ID_ENUM
};

// Subtracted from an id to get its place in the name table: BTN_UIGAME_SHOOT is 4, so its name is
// at index 3. The dense check starts from this value too, so it must equal the number of the first
// entry in the list.
constexpr int kButtonIDFirst = 1;
// The number of entries in the list, and the fixed size of the name table. With the numbers
// running from 1 it is also the highest valid id, here BTN_UIGAME_PAUSE_QUEST. To add a button,
// append it with the next number, 141, and raise this to 141 as well. If the count stays behind,
// the table gets too many initialisers and does not compile; if it runs ahead, the spare entries
// have id 0 and the dense check fails.
constexpr int kButtonIDCount = 140;

// The identifier's name as written above ("BTN_UIGAME_SHOOT"); "" for a number outside the list.
const char* buttonIDName(ButtonID id);
// The name for logs: the identifier's name, or its number when it has none.
std::string toString(ButtonID id);
// The identifier of a name, exactly as written (case matters); empty when unknown.
std::optional<ButtonID> buttonIDFromName(std::string_view name);

} // namespace fb
