/*
 * Checks that the switches on the settings page act at once, show their state and reach the store,
 * that music switched off survives a restart, and that the credits page lies one step below the
 * settings.
 */
#include "MainMenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioController.h"
#include "game/menu/main/SettingView.h"

namespace fb::test {
namespace {

class SettingScreen : public MainMenuFixture {
protected:
    // A missing source counts as not playing, so a test that expects silence after a switch first
    // asserts that the music was running.
    static bool musicPlaying() {
        engine::AudioSource* music =
            AudioController::instance->source(static_cast<int>(AudioType::Music_main));
        return music && music->isPlaying();
    }
};

TEST_F(SettingScreen, SwitchesTakeEffectAtOnceAndAreSaved) {
    openMenu();
    ASSERT_TRUE(musicPlaying());
    tap("BTN_UIMAINMENU_SETTING");
    EXPECT_EQ(text("labelMusicState"), "ON");
    tap("BTN_UIMAINMENU_MUSIC");
    EXPECT_EQ(text("labelMusicState"), "OFF");
    EXPECT_FALSE(musicPlaying());
    // A saved 0 differs from the fallback -1, so the check proves that the switch was written.
    EXPECT_EQ(engine::Store::main().getInt("isMusicOn", -1), 0);
    tap("BTN_UIMAINMENU_SOUND");
    EXPECT_EQ(text("labelSoundState"), "OFF");
    EXPECT_EQ(engine::Store::main().getInt("isSoundOn", -1), 0);
    tap("BTN_UIMAINMENU_NOTIFICATION");
    EXPECT_EQ(text("labelNotificationState"), "OFF");
    EXPECT_EQ(engine::Store::main().getInt("isNotificationOn", -1), 0);
    tap("BTN_UIMAINMENU_MUSIC");
    EXPECT_TRUE(musicPlaying()) << "back on, the menu's music plays again";
}

TEST_F(SettingScreen, MusicSwitchedOffStaysOffAfterARestart) {
    openMenu();
    tap("BTN_UIMAINMENU_SETTING");
    tap("BTN_UIMAINMENU_MUSIC");
    // A new process: progress from the store.
    engine::Engine::reset();
    ui().top().destroyChildren();
    ClickListener::reset();
    SceneController::reset();
    // Defaults go in before the load, so the music being off afterwards can come from the store
    // alone.
    GameData::resetToDefaults();
    GameData::load(engine::Store::main());
    // Clearing the flag lets the platform be set up again, as it would be in a new process.
    Platform::isInit = false;
    openMenu();
    EXPECT_FALSE(GameData::isMusicOn);
    EXPECT_FALSE(musicPlaying());
    tap("BTN_UIMAINMENU_SETTING");
    EXPECT_EQ(text("labelMusicState"), "OFF");
}

TEST_F(SettingScreen, TheCreditsNameTheLibrariesAndGoBackToTheSettings) {
    openMenu();
    tap("BTN_UIMAINMENU_SETTING");
    tap("BTN_UIMAINMENU_CREDITS");
    EXPECT_EQ(text("widgetSettingTitle"), "CREDITS");
    EXPECT_FALSE(shown("BTN_UIMAINMENU_MUSIC"));
    for (const char* name : {"SDL2", "Bullet", "SQLite", "GLM", "stb", "DejaVu"}) {
        EXPECT_NE(std::string(SettingView::creditsText()).find(name), std::string::npos) << name;
    }
    // The back button serves both pages: from the credits it returns to the settings, and a second
    // tap leaves for the main page.
    tap("BTN_UIMAINMENU_SETTING_BACK");
    EXPECT_EQ(text("widgetSettingTitle"), "SETTINGS");
    EXPECT_TRUE(shown("BTN_UIMAINMENU_MUSIC"));
    tap("BTN_UIMAINMENU_SETTING_BACK");
    frames(20);
    EXPECT_EQ(menu().currentWidget, UIMain::Screen::MAIN);
}

} // namespace
} // namespace fb::test
