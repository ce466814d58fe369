// Any text as an input script: loading it either refuses it with a message naming a line, or the
// run goes through its commands against a small screen and stops, without a crash and with no
// finger left down.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRoot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fb::engine::Log::setEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fb::engine;
    Input input;
    input.setWindowSize(800, 480);
    UiRoot ui;
    ui.setScreenSize(800, 480);
    ui.attach(input);
    Button& pass = ui.add<Button>("BTN_UIGAME_PASS");
    pass.size = {80, 80};
    Widget& stick = ui.add<Widget>("joystick");
    stick.size = {150, 150};
    stick.position = {-250, -100};
    stick.onDrag = [](const DragEvent&) {};
    ScriptRunner runner(input, ui);
    runner.setScreenshotHook([](const std::string&) { return false; });
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!runner.loadText(text, "fuzz.script")) {
        if (runner.error().rfind("fuzz.script:", 0) != 0 || runner.error().size() > 1000) {
            std::abort(); // a refusal names its line and quotes it short
        }
        return 0;
    }
    // Every wait is bounded, so a couple of game minutes of frames ends any short script.
    for (int frame = 0; frame < 6000 && runner.running(); ++frame) {
        input.beginFrame();
        runner.update(0.05f);
        ui.update(0.05f, 0.05f);
    }
    if (runner.failed() && input.anyPointerDown()) {
        std::abort();
    }
    return 0;
}
