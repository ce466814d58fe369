/*
 * Checks saving a picture as PNG and loading it back, how failed saves are reported, and making a
 * picture opaque. checker() supplies a small picture whose channels all differ, so that lost or
 * swapped data shows. The failure tests look both at the log and at what is left on the disk.
 */
#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fb::engine {
namespace {

// Width and height differ, so swapped axes would show. The largest values, 40 * 4 = 160 and 80 * 2
// = 160, still fit a byte, and alpha runs from 100 to 104 so that a dropped alpha channel is
// noticed.
Image checker() {
    Image img(5, 3);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            std::uint8_t* p = img.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(40 * x);
            p[1] = static_cast<std::uint8_t>(80 * y);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = static_cast<std::uint8_t>(100 + x);
        }
    }
    return img;
}

TEST(Image, SavedPngLoadsBackPixelForPixel) {
    test::TempDir dir;
    const Image img = checker();
    ASSERT_TRUE(img.savePng(dir.file("a.png")));
    const auto back = Image::loadPng(dir.file("a.png"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    // PNG loses nothing, so the bytes must be equal, alpha included.
    EXPECT_EQ(back->pixels(), img.pixels());
}

// A picture that does not reach the disk whole is a failure with its reason, and leaves no
// cut-off file behind; a device is left alone.
TEST(Image, SaveThatCannotBeWrittenFailsNamingTheFileAndTheReason) {
    test::TempDir dir;
    struct Case {
        std::string path;
        const char* reason;
    };
    std::vector<Case> cases = {{dir.file("no/such/folder/a.png"), "No such file or directory"}};
    // On Linux this device can be opened but refuses the data, so it covers a failure while
    // writing; the missing folder covers one while opening. It is skipped where the device does
    // not exist.
    if (std::filesystem::exists("/dev/full")) {
        cases.push_back({"/dev/full", "No space left on device"});
    }
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_FALSE(checker().savePng(c.path)) << c.path;
        EXPECT_TRUE(log.contains("cannot write " + c.path + ": " + c.reason)) << c.path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
    if (std::filesystem::exists("/dev/full")) {
        // Clearing up after a failed save must not have removed the device itself.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}

// A picture without pixels is refused before a file is left behind, and the log still names the
// path.
TEST(Image, EmptyPictureIsNotWritten) {
    test::TempDir dir;
    test::LogCapture log;
    EXPECT_FALSE(Image().savePng(dir.file("empty.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));
    EXPECT_TRUE(log.contains("cannot write " + dir.file("empty.png")));
}

TEST(Image, MakeOpaqueSetsEveryAlphaAndKeepsTheColours) {
    Image img = checker();
    const int before = img.version();
    img.makeOpaque();
    // The version has to grow when pixels change, so that a holder of the old number can tell.
    EXPECT_GT(img.version(), before);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            EXPECT_EQ(img.pixel(x, y)[3], 255);
            EXPECT_EQ(img.pixel(x, y)[0], 40 * x);
        }
    }
}

} // namespace
} // namespace fb::engine
