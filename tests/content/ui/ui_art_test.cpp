/*
 * Checks the UI art that is drawn in code: each sprite the screens name exists, has visible paint
 * and leaves room between its borders, and no name appears twice. The atlases are then rebuilt at
 * several densities and compared with a build at 2 texels per unit, in units rather than texels,
 * so that layout does not depend on the window size. Last, a sample screen is rendered and
 * compared with a stored picture, which needs a GL context; the atlas tests read pixels straight
 * from the images.
 */
#include "content/ui/MainMenuArt.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiSampleScreen.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/UiRoot.h"
#include "support/RenderTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fb::content {
namespace {

// The names are lookup keys and must match the atlas letter for letter, odd spellings such as
// sprite_card_offesneBg and sprite_bounus_coin included.
TEST(UiArt, HoldsEverySpriteTheScreensName) {
    engine::AtlasLibrary lib;
    UiArt::install(lib);
    const char* used[] = {"sprite_game_shoot",
                          "sprite_game_pass",
                          "sprite_game_block",
                          "sprite_game_steal",
                          "sprite_game_switch",
                          "sprite_game_count3",
                          "sprite_game_count2",
                          "sprite_game_count1",
                          "sprite_gameover_win",
                          "sprite_gameover_lose",
                          "sprite_coingroup_coin",
                          "sprite_coingroup_gem",
                          "sprite_card_offesneBg",
                          "sprite_card_controlBg",
                          "sprite_card_balanceBg",
                          "sprite_teammanage_btn1",
                          "sprite_teammanage_btn2",
                          "sprite_teammanage_btn3",
                          "sprite_teammanage_btn4",
                          "sprite_teammanage_tagOffense",
                          "sprite_teammanage_tagControl",
                          "sprite_teammanage_tagBalance",
                          "sprite_teammanage_infobtn",
                          "sprite_teammanage_infobtn2",
                          "sprite_teammanage_clothe",
                          "sprite_teammanage_ball",
                          "sprite_teammanage_action",
                          "sprite_dialog_btn",
                          "sprite_dialog_btn3",
                          "sprite_btn_bg2",
                          "sprite_achievement_star",
                          "sprite_achievement_star_gray",
                          "sprite_achievement_btn1",
                          "sprite_achievement_btn2",
                          "sprite_bounus_normal",
                          "sprite_bounus_advance",
                          "sprite_bounus_coin",
                          "sprite_bounus_gem",
                          "sprite_game_pause",
                          "sprite_coingroup_heart",
                          "sprite_icon_lock",
                          "sprite_icon_plus",
                          "sprite_joystick_bg",
                          "sprite_joystick_knob",
                          "sprite_bar_bg",
                          "sprite_bar_fill",
                          "sprite_frame",
                          "sprite_panel",
                          "sprite_dialog_bg"};
    // Capturing starts after the install, so the warning count below covers the lookups alone.
    test::LogCapture log;
    for (const char* name : used) {
        EXPECT_TRUE(lib.has(name)) << name;
    }
    EXPECT_EQ(log.countAt(engine::LogLevel::Warning), 0);
}

TEST(UiArt, EveryFrameHasPaintAndSaneBorders) {
    std::size_t frames = 0;
    for (const auto& atlas :
         {UiArt::build(), UiArt::buildMenu(), MainMenuArt::build(engine::ArtDensity::kDefault)}) {
        const engine::Image& img = atlas->image();
        for (const auto& [name, f] : atlas->frames()) {
            int painted = 0;
            for (int y = f.y; y < f.y + f.height; ++y) {
                for (int x = f.x; x < f.x + f.width; ++x) {
                    // The fourth byte is alpha, so a texel counts as painted as soon as it is not
                    // fully transparent.
                    painted += img.pixel(x, y)[3] > 0;
                }
            }
            // More than a twentieth of the frame must show: a 40 by 20 frame has 800 texels and
            // needs at least 41 painted.
            EXPECT_GT(painted, f.width * f.height / 20) << name << " is nearly empty";
            // The x and z borders lie along the width, y and w along the height. Strictly less
            // means at least some of the frame remains between them.
            EXPECT_LT(f.border.x + f.border.z, f.width) << name;
            EXPECT_LT(f.border.y + f.border.w, f.height) << name;
            // These builds all use the default density, so one unit is two texels here.
            EXPECT_EQ(f.pixelsPerUnit, 2) << name;
        }
        frames += atlas->frames().size();
    }
    std::vector<std::string> names = UiArt::spriteNames();
    for (const std::string& n : MainMenuArt::spriteNames()) {
        names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    // Sorting puts equal names side by side, which is what adjacent_find needs to see a duplicate.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name in two atlases";
    // Frames are summed over three atlases but names come from two lists, so UiArt::spriteNames
    // has to cover both build and buildMenu.
    EXPECT_EQ(frames, names.size()) << "duplicate sprite names";
}

// Drawn for a smaller or larger window, every sprite covers the same frame units, keeps its
// borders there, and looks the same: its average colour barely moves.
TEST(UiArt, SpritesKeepTheirSizeAndLookAtAnyDensity) {
    // Weights each colour by its alpha, so the hidden colour of transparent texels does not count,
    // and divides by the whole frame area, so the result does not depend on density. One opaque
    // red texel in a 2 by 2 frame gives 0.25 red and 0.25 alpha.
    auto average = [](const engine::SpriteAtlas& atlas, const engine::SpriteFrame& f) {
        glm::vec4 sum(0);
        for (int y = f.y; y < f.y + f.height; ++y) {
            for (int x = f.x; x < f.x + f.width; ++x) {
                const std::uint8_t* p = atlas.image().pixel(x, y);
                const float a = p[3] / 255.0f;
                sum += glm::vec4(p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a);
            }
        }
        return sum / static_cast<float>(f.width * f.height);
    };
    using Build = std::shared_ptr<engine::SpriteAtlas> (*)(float);
    // A function pointer carries no default argument, so both builders get their density
    // explicitly through the same type.
    for (Build build : {Build(&UiArt::build), Build(&UiArt::buildMenu)}) {
        const auto reference = build(2);
        for (float density : {engine::ArtDensity::kMin, 1.5f, engine::ArtDensity::kMax}) {
            const auto atlas = build(density);
            ASSERT_EQ(atlas->frames().size(), reference->frames().size());
            // Every GLES 3 device takes textures up to 2048 texels on a side.
            EXPECT_LE(std::max(atlas->image().width(), atlas->image().height()), 2048) << density;
            for (const auto& [name, want] : reference->frames()) {
                const engine::SpriteFrame* got = atlas->frame(name);
                ASSERT_NE(got, nullptr) << name;
                // A frame holds whole texels, so its size may be off by up to half a texel,
                // expressed in units. At density 1.5 a sprite of 10.5 units wants 15.75 texels; 16
                // of them make 10.67 units, within the 0.33 allowed.
                EXPECT_NEAR(got->sizeInUnits().x, want.sizeInUnits().x, 0.5f / density)
                    << name << " at " << density;
                EXPECT_NEAR(got->sizeInUnits().y, want.sizeInUnits().y, 0.5f / density)
                    << name << " at " << density;
                // Borders are stored in texels. Divided by the density they must agree almost
                // exactly, without the half texel that sizes are granted.
                const glm::vec4 bordersGot = got->border / got->pixelsPerUnit;
                const glm::vec4 bordersWant = want.border / want.pixelsPerUnit;
                for (int k = 0; k < 4; ++k) {
                    EXPECT_NEAR(bordersGot[k], bordersWant[k], 1e-3) << name;
                }
                const glm::vec4 d = glm::abs(average(*atlas, *got) - average(*reference, want));
                // 0.03 is nearly 8 levels out of 255, applied to the channel that moved most.
                EXPECT_LT(std::max({d.r, d.g, d.b, d.a}), 0.03f) << name << " at " << density;
            }
        }
    }
}

TEST(UiSample, RendersLikeTheReferenceImage) {
    std::string error;
    const engine::Image shot = UiSampleScreen::draw(1280, 720, &error);
    if (shot.empty()) {
        GTEST_SKIP() << "no GL context: " << error;
    }
    // A few levels on most pixels, a handful of pixels more (driver rounding).
    const test::ImageDiff d = test::compareWithReference(shot, FB_REFERENCE_DIR, "ui_sample.png", 24);
    ASSERT_TRUE(d.loaded) << "missing reference ui_sample.png (run with FB_UPDATE_REFERENCE=1)";
    EXPECT_LT(d.badFraction, 0.005) << "too many pixels differ from the reference";
    EXPECT_LT(d.meanError, 1.5) << "mean difference from the reference";
    // The checks above that use EXPECT let the test run on to here, so a mismatch leaves its
    // picture for comparison. A missing reference returns earlier and saves nothing.
    if (::testing::Test::HasFailure()) {
        shot.savePng(::testing::TempDir() + "ui_sample_actual.png");
    }
}

} // namespace
} // namespace fb::content
