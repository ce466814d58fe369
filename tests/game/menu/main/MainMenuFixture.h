#pragma once
#include "../MenuFixture.h"
#include "game/menu/main/UIMain.h"

namespace fb::test {

// The main menu as the program opens it (through the loading scene), on a fresh install.
class MainMenuFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UIMain::willShowWidgetType = WidgetType_Main::MAIN;
        UIMain::isPackageBackToTeamManage = false;
    }
    // Opens the menu; unless `keepCalendar`, today's bonus (which opens by itself) is taken and
    // the calendar closed.
    void openMenu(bool keepCalendar = false) {
        startGame();
        ASSERT_NE(UIMain::instance, nullptr);
        if (!keepCalendar && ui().findShown("BTN_UIMAIN_DAILYBONUS_CLAIM")) {
            tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
            tap("BTN_UIMAIN_DAILYBONUS_BACK");
            frames(20);
        }
    }
    static UIMain& menu() { return *UIMain::instance; }
    static bool shown(const std::string& name) { return ui().findShown(name) != nullptr; }
    static int coins() { return Platform::getCoinCount(); }
    static int gems() { return Platform::getGemCount(); }
    // `seconds` of real time, in the longest frames the loop takes (a quarter of a second).
    void waitSeconds(float seconds) { frames(static_cast<int>(seconds * 4), 0.25f); }
};

} // namespace fb::test
