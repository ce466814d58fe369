// Writes the pictures of docs/ that are not a frame of the program itself: the demo arena at
// two window sizes and the UI sample screen. tools/docs-screenshots.sh runs it with the
// program's own screenshots of a watched match.
#include "content/models/DemoScene.h"
#include "content/models/RenderContent.h"
#include "content/ui/UiSampleScreen.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: docs_screenshots FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    fb::engine::Log::setEchoLevel(fb::engine::LogLevel::Warning);
    fb::content::registerRenderContent();
    bool ok = fb::content::saveDemoScreenshot(dir + "/match-800x480.png", 800, 480) &&
              fb::content::saveDemoScreenshot(dir + "/match-1280x720.png", 1280, 720);
    std::string error;
    const fb::engine::Image sample = fb::content::UiSampleScreen::draw(1280, 720, &error);
    if (sample.empty()) {
        std::fprintf(stderr, "docs_screenshots: no GL context: %s\n", error.c_str());
        return 1;
    }
    ok = sample.savePng(dir + "/ui-sample.png") && ok;
    return ok ? 0 : 1;
}
