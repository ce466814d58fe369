/*
 * Checks the conversion between ButtonID numbers and names in both directions. One test walks the
 * whole range from number to name and back, the next pins chosen numbers to chosen names, and the
 * last feeds in values that have no identifier. The conversions are plain functions, so no scene
 * or fixture is set up.
 */
#include "game/input/ButtonID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fb {
namespace {

TEST(ButtonIDTest, EveryNameRoundTripsToItsNumber) {
    std::set<std::string> names;
    for (int v = kButtonIDFirst; v < kButtonIDFirst + kButtonIDCount; ++v) {
        const auto id = static_cast<ButtonID>(v);
        const std::string name = buttonIDName(id);
        ASSERT_FALSE(name.empty()) << v;
        EXPECT_EQ(name.rfind("BTN_", 0), 0u) << name;
        // insert() reports false for a name already in the set, so two numbers sharing one name
        // fail here.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        ASSERT_TRUE(buttonIDFromName(name)) << name;
        EXPECT_EQ(static_cast<int>(*buttonIDFromName(name)), v) << name;
        EXPECT_EQ(toString(id), name);
    }
    EXPECT_EQ(names.size(), 140u);
}

// The round trip would still pass if the list were reordered, so fixed pairs catch an entry
// inserted or moved ahead of them.
TEST(ButtonIDTest, NumbersFollowTheListOrderTyposIncluded) {
    const struct {
        ButtonID id;
        int value;
        const char* name;
    } cases[] = {
        {ButtonID::BTN_UIMAINMENU_QUICKPLAY, 1, "BTN_UIMAINMENU_QUICKPLAY"},
        {ButtonID::BTN_UIGAME_SHOOT, 4, "BTN_UIGAME_SHOOT"},
        {ButtonID::BTN_UIGAME_PASS, 5, "BTN_UIGAME_PASS"},
        {ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_LEFF, 46, "BTN_UICHOOSEMODE_SELECTTEAM_LEFF"},
        {ButtonID::BTN_UIMAINMENU_ARCHIEVEMENT, 48, "BTN_UIMAINMENU_ARCHIEVEMENT"},
        {ButtonID::BTN_DIALOG_YES, 64, "BTN_DIALOG_YES"},
        {ButtonID::BTN_UITEAMMANAGE_BUY_BALL13, 115, "BTN_UITEAMMANAGE_BUY_BALL13"},
        {ButtonID::BTN_UIMAIN_DAILYBONUS_CLAIM, 119, "BTN_UIMAIN_DAILYBONUS_CLAIM"},
        {ButtonID::BTN_UIGAME_PAUSE_QUEST, 140, "BTN_UIGAME_PAUSE_QUEST"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_STREQ(buttonIDName(c.id), c.name);
    }
}

TEST(ButtonIDTest, UnknownNamesAndNumbersHaveNoIdentifier) {
    // Lookup is exact: wrong case, a trailing space, a missing prefix or the corrected spelling
    // LEFT finds nothing.
    for (const char* name : {"", "BTN_UIGAME_shoot", "btn_uigame_shoot", "BTN_UIGAME_SHOOT ", "SHOOT",
                             "BTN_UICHOOSEMODE_SELECTTEAM_LEFT"}) {
        EXPECT_FALSE(buttonIDFromName(name)) << '"' << name << '"';
    }
    // 0 and 141 lie just outside the range 1 to 140. The name is then empty, while toString falls
    // back to the digits.
    for (int v : {0, -1, 141, 1000}) {
        EXPECT_STREQ(buttonIDName(static_cast<ButtonID>(v)), "") << v;
        EXPECT_EQ(toString(static_cast<ButtonID>(v)), std::to_string(v));
    }
}

} // namespace
} // namespace fb
