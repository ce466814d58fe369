/*
 * Saves the demo scene as two PNG files, 800x480 and 1280x720, in the folder named by an
 * environment variable. Without that variable the test skips before it needs a GL context.
 */
#include "content/models/DemoScene.h"
#include "engine/core/Scene.h"
#include "engine/render/Screenshot.h"
#include "support/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fb;

// Writes the docs screenshots when FB_WRITE_DOCS names the docs folder.
TEST(DemoShot, WritesDocsScreenshotsWhenAsked) {
    const char* dir = std::getenv("FB_WRITE_DOCS");
    if (!dir) {
        GTEST_SKIP() << "set FB_WRITE_DOCS=<folder> to write the screenshots";
    }
    FB_REQUIRE_GL();
    EXPECT_TRUE(content::saveDemoScreenshot(std::string(dir) + "/match-800x480.png", 800, 480));
    EXPECT_TRUE(content::saveDemoScreenshot(std::string(dir) + "/match-1280x720.png", 1280, 720));
}
