/*
 * Drives ScriptRunner with small texts against a few widgets and checks what comes out of Input,
 * the widgets' handlers and the runner's own state. A text is first loaded, which can refuse it
 * with a message naming a line, and then advanced by repeated updates of 0.02 s, so seconds in a
 * script turn into frame counts. Handlers write into the fixture's log and dragged, which the
 * tests read afterwards. Conditions, points and hooks come from the test and must be registered
 * before the script needs them: conditions and points by the time it loads, hooks by the time
 * their command runs.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScriptRunner.h"
#include "engine/ui/UiRoot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fb::engine {
namespace {

// GoogleTest builds a new fixture for each test, so hooks, conditions and widgets set up in one
// test do not reach the next. That is why a screenshot can fail for want of a hook in one test and
// succeed in another.
class Script : public ::testing::Test {
protected:
    void SetUp() override {
        input.setWindowSize(1280, 720);
        ui.setScreenSize(1280, 720);
        ui.attach(input);
        // The widgets must stay apart for a click to reach the right one: this button spans x 160
        // to 240, the next one 260 to 340, and the joystick lies left of the centre at -325 to
        // -175.
        Button& pass = ui.add<Button>("BTN_UIGAME_PASS");
        pass.size = {80, 80};
        pass.position = {200, -100};
        pass.onClick = [this] { log.push_back("click pass"); };
        Button& shoot = ui.add<Button>("BTN_UIGAME_SHOOT");
        shoot.size = {80, 80};
        shoot.position = {300, -100};
        shoot.onPress = [this](bool down) { log.push_back(down ? "shoot down" : "shoot up"); };
        Widget& stick = ui.add<Widget>("joystick");
        stick.size = {150, 150};
        stick.position = {-250, -100};
        stick.onDrag = [this](const DragEvent& e) { dragged += e.delta; };
        // The runner accepts the scene condition without this call, as the tests with a fresh
        // runner show. Registering it here makes its answer come from the scene field, so a test
        // can change scene while a script waits.
        runner.registerCondition("scene", 1,
                                 [this](const std::vector<std::string>& a) { return a[0] == scene; });
    }
    // Runs frames of 1/50 s until the script stops (or a frame limit).
    int run(const std::string& text) {
        // A refused text gives -1 rather than 0 frames, so a caller can tell it from a script that
        // ran. The runner keeps the message, which the tests read through error().
        if (!runner.loadText(text, "test.script")) {
            return -1;
        }
        int frames = 0;
        // 5000 frames of 0.02 s are 100 s of script time, which bounds a script that would
        // otherwise hold the test for good.
        while (runner.running() && frames < 5000) {
            // Input opens the frame before the script acts in it, and the widgets update last,
            // with the same step for game time and real time.
            input.beginFrame();
            runner.update(0.02f);
            ui.update(0.02f, 0.02f);
            ++frames;
        }
        return frames;
    }
    // Declared first, so it is in place before the other members are built and outlives them.
    test::LogCapture capture;
    Input input;
    UiRoot ui;
    // Must stay below input and ui: members are built in the order they are declared, and the
    // runner is constructed from both.
    ScriptRunner runner{input, ui};
    std::vector<std::string> log;
    // Sum of the drag deltas since the fixture was built. Within a single drag it equals how far
    // the stick has been pulled from where the drag began.
    glm::vec2 dragged{0};
    std::string scene = "1";
};

TEST_F(Script, ClicksPressesDragsAndKeysGoThroughInput) {
    std::vector<SDL_Keycode> keys;
    input.addKeyListener([&](SDL_Keycode k, bool down) {
        // Releases are left out, so key_up S adds nothing and the expected list holds S and Space
        // once each.
        if (down) {
            keys.push_back(k);
        }
    });
    // The text also carries a comment line, a comment after a command and a blank line, none of
    // which may count as a command.
    run("# a tiny match\n"
        "click BTN_UIGAME_PASS\n"
        "press BTN_UIGAME_SHOOT 0.5   # hold\n"
        "\n"
        "drag joystick 60 -30 0.2\n"
        "key_down S\n"
        "key_up S\n"
        "key_down Space\n");
    EXPECT_TRUE(runner.finished()) << runner.error();
    EXPECT_EQ(runner.exitCode(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"click pass", "shoot down", "shoot up"}));
    EXPECT_NEAR(dragged.x, 60, 1);
    EXPECT_NEAR(dragged.y, -30, 1);
    EXPECT_EQ(keys, (std::vector<SDL_Keycode>{SDLK_s, SDLK_SPACE}));
    EXPECT_FALSE(input.anyPointerDown());
}

// drag_toward steers: the stick is pulled from its centre the way from one point to the other,
// looked at again each frame, and stays where it was while a point is nowhere.
TEST_F(Script, DragTowardFollowsItsPointsEveryFrame) {
    // The trailing underscore keeps this local from hiding the fixture's runner, which the lines
    // below still need.
    glm::vec2 runner_{0, 0}, target{100, 0};
    bool targetSeen = true;
    // A point's callback writes the position through its argument and returns whether the point is
    // anywhere at the moment.
    runner.registerPoint("runner", [&](glm::vec2& at) {
        at = runner_;
        return true;
    });
    runner.registerPoint("target", [&](glm::vec2& at) {
        at = target;
        return targetSeen;
    });
    ASSERT_TRUE(runner.loadText("drag_toward joystick runner target 1\n", "test.script"));
    auto frame = [&] {
        input.beginFrame();
        runner.update(0.02f);
        ui.update(0.02f, 0.02f);
    };
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    // From (0, 0) to (100, 0) the direction is (1, 0), so the pull is kSteerReach to the right.
    // The 100 units between the points do not lengthen it.
    EXPECT_NEAR(dragged.x, ScriptRunner::kSteerReach, 1);
    EXPECT_NEAR(dragged.y, 0, 1);
    // The direction becomes (0, -1). A single frame has to take the total from (reach, 0) to (0,
    // -reach), so the new delta undoes the old pull as well as adding the new one.
    target = {0, -50}; // now straight below him
    frame();
    EXPECT_NEAR(dragged.x, 0, 1);
    EXPECT_NEAR(dragged.y, -ScriptRunner::kSteerReach, 1);
    // The callback still writes a position but reports the point as nowhere, and the pull has to
    // hold its last value rather than fall back to the centre.
    targetSeen = false;
    frame();
    EXPECT_NEAR(dragged.y, -ScriptRunner::kSteerReach, 1);
    // Plays out what is left of the command's 1 s: about 50 frames in all, 7 of them already
    // spent. There is no frame limit here, so the loop relies on the command ending.
    while (runner.running()) {
        frame();
    }
    EXPECT_TRUE(runner.finished()) << runner.error();
    EXPECT_FALSE(input.anyPointerDown());
    // A point the game never named is refused as the script loads.
    EXPECT_FALSE(runner.loadText("drag_toward joystick runner nowhere 1\n", "test.script"));
    EXPECT_NE(runner.error().find("test.script:1: unknown point \"nowhere\""), std::string::npos)
        << runner.error();
}

TEST_F(Script, PressHoldsForItsSeconds) {
    runner.loadText("press BTN_UIGAME_SHOOT 0.5\n");
    int framesHeld = 0;
    for (int i = 0; i < 100 && runner.running(); ++i) {
        runner.update(0.02f);
        // The bool adds 1 for a frame that ends with the finger down. 0.5 s at 0.02 s a frame
        // makes 25, with one frame of slack for rounding and for where the press begins.
        framesHeld += input.anyPointerDown();
    }
    EXPECT_NEAR(framesHeld, 25, 1);
}

TEST_F(Script, WaitUntilPollsARegisteredCondition) {
    runner.loadText("wait 0.1\nwait_until scene 4 5\nclick BTN_UIGAME_PASS\n");
    // 20 frames are 0.4 s: the wait takes the first 0.1 s and the condition is then polled for
    // about 0.3 s of its 5 s, so the script must still be running. The runner is updated alone
    // here, as a click reaches the button's handler without a ui.update.
    for (int i = 0; i < 20; ++i) {
        runner.update(0.02f);
    }
    EXPECT_TRUE(runner.running());
    EXPECT_TRUE(log.empty());
    scene = "4";
    for (int i = 0; i < 5; ++i) {
        runner.update(0.02f);
    }
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Script, ScreenshotAndQuitCallTheProgramsHooks) {
    std::vector<std::string> shots;
    bool quit = false;
    // The hook receives the path as the script wrote it, and its return value tells the runner
    // whether the shot was taken.
    runner.setScreenshotHook([&](const std::string& path) {
        shots.push_back(path);
        return true;
    });
    runner.setQuitHook([&] { quit = true; });
    // The click after quit is there to prove that the rest of the script is dropped. Stopping this
    // way counts as success, hence exit code 0.
    run("screenshot menu.png\nquit\nclick BTN_UIGAME_PASS\n");
    EXPECT_EQ(shots, std::vector<std::string>{"menu.png"});
    EXPECT_TRUE(quit);
    EXPECT_TRUE(runner.quitRequested());
    EXPECT_TRUE(log.empty()) << "nothing runs after quit";
    EXPECT_EQ(runner.exitCode(), 0);
}

// The expected text is searched for inside the error, so a case can leave out the tail of a
// message.
struct FailCase {
    std::string script;
    std::string expected; // part of the message
};

TEST_F(Script, AFailingCommandNamesItselfAndItsLine) {
    const FailCase cases[] = {
        {"wait 0.1\n\nclick BTN_NOT_THERE\n",
         "test.script:3: click BTN_NOT_THERE: no widget named \"BTN_NOT_THERE\""},
        {"# waits\nwait_until scene 9 0.5\n", "test.script:2: wait_until scene 9 0.5: timed out"},
        {"wait_until court_state Play\n", "test.script:1: wait_until court_state Play: unknown condition"},
        {"wait 1\njump high\n", "test.script:2: unknown command in \"jump\""},
        {"wait soon\n", "test.script:1: \"soon\" is not a number of seconds"},
        {"drag joystick 10\n", "test.script:1: expected 4 arguments, got 2"},
        {"key_down NoSuchKey\n", "test.script:1: unknown key \"NoSuchKey\""},
        {"screenshot a.png\n", "test.script:1: screenshot a.png: the program takes no screenshots"},
        {"wait_until scene\n", "test.script:1: wait_until scene: condition \"scene\" takes 1 argument(s)"},
    };
    // Refused at loading or failed while running, a script must end the same way: failed() set,
    // exit code 1 and no finger left down.
    for (const auto& c : cases) {
        run(c.script);
        EXPECT_TRUE(runner.failed()) << c.script;
        EXPECT_EQ(runner.exitCode(), 1) << c.script;
        EXPECT_NE(runner.error().find(c.expected), std::string::npos) << runner.error();
        EXPECT_FALSE(input.anyPointerDown());
    }
}

TEST_F(Script, ClickingAHiddenOrCoveredButtonFails) {
    ui.find("BTN_UIGAME_PASS")->visible = false;
    run("click BTN_UIGAME_PASS\n");
    EXPECT_NE(runner.error().find("is hidden"), std::string::npos) << runner.error();
    ui.find("BTN_UIGAME_PASS")->visible = true;
    // At 2000 units square and depth 100 the shade lies over the whole 800 x 480 frame and above
    // the button. The button is visible again by now, so the refusal can come from the cover
    // alone, and the message names the widget in the way.
    Widget& modal = ui.add<Widget>("dialogShade");
    modal.size = {2000, 2000};
    modal.blocksInput = true;
    modal.depth = 100;
    run("click BTN_UIGAME_PASS\n");
    EXPECT_NE(runner.error().find("covered by \"dialogShade\""), std::string::npos) << runner.error();
    EXPECT_TRUE(log.empty());
}

TEST_F(Script, ASceneIsAWholeNumberCheckedAsTheScriptLoads) {
    // The form matters as well as the value: "01" and "+1" are refused though they would parse as
    // 1, and 1000 is one past the top of the range.
    const struct {
        const char* scene;
        bool loads;
    } cases[] = {{"0", true},   {"8", true},   {"12", true},  {"x", false},   {"1.0", false},
                 {"-1", false}, {"01", false}, {"+1", false}, {"1000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // No condition is registered on this runner, so the check on scene comes from the runner
        // itself. The leading wait puts the faulty line second, which shows that the whole text is
        // checked before the first command runs.
        ScriptRunner fresh{input, ui};
        const std::string line = std::string("wait_until scene ") + c.scene + " 2";
        EXPECT_EQ(fresh.loadText("wait 0.1\n" + line + "\n", "test.script"), c.loads);
        if (!c.loads) {
            EXPECT_EQ(fresh.error(), "test.script:2: " + line +
                                         ": condition \"scene\": the scene must be a whole " +
                                         "number from 0 to 999, not \"" + c.scene + "\"");
        }
    }
}

TEST_F(Script, AProgramEndingOnItsOwnEndsOnlyAScriptWaitingForIt) {
    const struct {
        const char* text;
        bool fails;
        const char* error;
    } cases[] = {
        {"wait 0.1\nwait_until exited 3\n", false, ""},
        {"wait_until exited 3\nclick BTN_UIGAME_PASS\n", true,
         "test.script:2: click BTN_UIGAME_PASS: the program ended before the script did"},
        {"wait 0.1\nwait_until scene 99 3\n", true,
         "test.script:2: wait_until scene 99 3: the program ended before the script did"},
        {"wait 5\n", true, "test.script:1: wait 5: the program ended before the script did"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptRunner fresh{input, ui};
        ASSERT_TRUE(fresh.loadText(c.text, "test.script")) << fresh.error();
        for (int i = 0; i < 10; ++i) {
            fresh.update(0.02f);
        }
        ASSERT_TRUE(fresh.running());
        fresh.programEnded();
        EXPECT_EQ(fresh.failed(), c.fails);
        EXPECT_EQ(fresh.finished(), !c.fails);
        EXPECT_EQ(fresh.error(), c.error);
        EXPECT_EQ(fresh.exitCode(), c.fails ? 1 : 0);
    }
    // Waiting for the end that never comes times out like any other wait.
    EXPECT_EQ(run("wait_until exited 0.5\n"), 25);
    // The message gives whole seconds, so a timeout of 0.5 s reads as 0 s.
    EXPECT_EQ(runner.error(), "test.script:1: wait_until exited 0.5: timed out after 0 s");
}

TEST_F(Script, AFileWaitLastsAsManyFramesAsTheFileTakesToCome) {
    test::TempDir dir;
    // Only the name is made here; the file must not exist until the script has been seen to wait
    // for it.
    const std::string mark = dir.file("read.done");
    ASSERT_TRUE(runner.loadText("wait_until file " + mark + " 1\nclick BTN_UIGAME_PASS\n", "test.script"));
    // However many frames the outside takes, the script holds; the frames' time runs its timeout.
    for (int i = 0; i < 40; ++i) {
        input.beginFrame();
        runner.update(0.02f);
        ui.update(0.02f, 0.02f);
    }
    // 40 frames are 0.8 s of the 1 s timeout. The 5 that follow bring it to 0.9 s, so the file has
    // to be noticed before the wait would time out.
    ASSERT_TRUE(runner.running());
    EXPECT_TRUE(log.empty());
    // The temporary stream creates the file and closes it at the end of this statement, before the
    // next frame looks for it.
    std::ofstream(mark) << "";
    for (int i = 0; i < 5 && runner.running(); ++i) {
        input.beginFrame();
        runner.update(0.02f);
        ui.update(0.02f, 0.02f);
    }
    EXPECT_TRUE(runner.finished()) << runner.error();
    EXPECT_EQ(log, std::vector<std::string>{"click pass"});
    // A file that never comes times out like any other wait.
    ScriptRunner fresh{input, ui};
    ASSERT_TRUE(fresh.loadText("wait_until file " + dir.file("never") + " 0.5\n", "test.script"));
    // 30 frames are 0.6 s, just enough to pass the 0.5 s timeout.
    for (int i = 0; i < 30 && fresh.running(); ++i) {
        fresh.update(0.02f);
    }
    EXPECT_EQ(fresh.error(),
              "test.script:1: wait_until file " + dir.file("never") + " 0.5: timed out after 0 s");
}

TEST_F(Script, OnScreenTakesInWhatAWidgetDrawsBelowIt) {
    // The frame is 1280 x 720 pixels, 800 x 480 units: its bottom edge at y = -240.
    Widget& caption = ui.find("BTN_UIGAME_PASS")->add<Widget>("caption");
    caption.size = {60, 16};
    const struct {
        float y; // the caption's centre under the button's
        bool shown;
        bool onScreen;
    } cases[] = {{-30, true, true}, {-132, true, true}, {-134, true, false}, {-134, false, true}};
    // The button's centre is at y = -100 and the caption reaches 8 units below its own. At -132
    // its lower edge is -100 - 132 - 8 = -240, exactly on the frame's edge, and counts as on
    // screen; at -134 it is -242 and does not. Hidden, the same caption is left out of the
    // reckoning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        caption.position = {0, c.y};
        caption.visible = c.shown;
        ScriptRunner runner2{input, ui};
        // With a timeout of 0 the first update has to decide, so a single frame separates the two
        // outcomes.
        ASSERT_TRUE(runner2.loadText("wait_until on_screen BTN_UIGAME_PASS 0\n", "test.script"));
        runner2.update(0.02f);
        EXPECT_EQ(runner2.finished(), c.onScreen) << runner2.error();
    }
}

TEST_F(Script, AClickWaitsForAWidgetStillToComeAndAWidgetConditionSeesItShown) {
    ASSERT_TRUE(
        runner.loadText("click BTN_UIGAME_NEXT\nwait_until widget cardShade 2\nclick BTN_UIGAME_PASS\n"));
    // 0.6 s pass with no widget of that name, and the script neither fails nor moves on. Loading
    // accepted the name too: widgets are looked up when the command runs.
    for (int i = 0; i < 30; ++i) {
        runner.update(0.02f);
    }
    EXPECT_TRUE(runner.running());
    Button& next = ui.add<Button>("BTN_UIGAME_NEXT");
    next.size = {80, 40};
    next.onClick = [this] { log.push_back("click next"); };
    Widget& shade = ui.add<Widget>("cardShade");
    // Existing is not enough for the widget condition, so the shade is added hidden and shown
    // later, within the 2 s timeout.
    shade.visible = false;
    for (int i = 0; i < 10; ++i) {
        input.beginFrame();
        runner.update(0.02f);
        ui.update(0.02f, 0.02f);
    }
    EXPECT_EQ(log, std::vector<std::string>{"click next"});
    EXPECT_TRUE(runner.running()) << "the shade is built but hidden";
    shade.visible = true;
    for (int i = 0; i < 10 && runner.running(); ++i) {
        runner.update(0.02f);
    }
    EXPECT_TRUE(runner.finished()) << runner.error();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Script, ATapIsAFingerDownAndUpAnywhere) {
    std::vector<std::pair<PointerPhase, glm::vec2>> seen;
    input.addPointerListener([&](const PointerEvent& e) { seen.emplace_back(e.phase, e.pointer.position); });
    // The point is in UI units, near a corner of the 800 x 480 frame and away from the fixture's
    // widgets. A tap needs no widget under it, and it must send a down and an up with no move
    // between.
    run("tap -380 220\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, PointerPhase::Down);
    EXPECT_EQ(seen[1].first, PointerPhase::Up);
    EXPECT_NEAR(seen[0].second.x, -380, 1);
    EXPECT_NEAR(seen[0].second.y, 220, 1);
    EXPECT_FALSE(input.anyPointerDown());
}

TEST_F(Script, LoadingChecksEveryConditionBeforeAnythingRuns) {
    EXPECT_FALSE(runner.loadText("click BTN_UIGAME_PASS\nwait_until court_state Playing\n", "test.script"));
    EXPECT_NE(runner.error().find("test.script:2: wait_until court_state Playing: unknown condition"),
              std::string::npos)
        << runner.error();
    runner.update(0.02f);
    EXPECT_TRUE(log.empty());
    // The same runner takes the same condition once it is registered, so a refusal does not spoil
    // it for a later load.
    runner.registerCondition("court_state", 1, [](const std::vector<std::string>&) { return true; });
    EXPECT_TRUE(runner.loadText("wait_until court_state Playing 3\n", "test.script"));
}

TEST_F(Script, AConditionsOwnCheckRefusesItsArgumentsAsTheScriptLoads) {
    // The fourth argument is a check run at loading. It returns the complaint, which the runner
    // puts after the condition's name in its error; the third argument, the condition itself, is
    // not what refuses the script here.
    runner.registerCondition(
        "score", 1, [](const std::vector<std::string>&) { return false; },
        [](const std::vector<std::string>& a) { return a[0] == "7" ? "" : "no such score " + a[0]; });
    EXPECT_TRUE(runner.loadText("wait_until score 7 1\n", "test.script")) << runner.error();
    EXPECT_FALSE(runner.loadText("wait 1\nwait_until score inf 1\n", "test.script"));
    EXPECT_EQ("test.script:2: wait_until score inf 1: condition \"score\": no such score inf",
              runner.error());
}

TEST_F(Script, ClicksTheShownButtonWhenSeveralShareAName) {
    // Two dialogs built with the same button names: only the one on screen takes the click.
    for (const char* dialog : {"hiddenDialog", "shownDialog"}) {
        Widget& root = ui.add<Widget>(dialog);
        root.size = {300, 200};
        // Compared as std::string so that the characters decide, not the addresses of two
        // literals. The hidden dialog is built first, so taking the first widget with the name
        // would pick the wrong button.
        root.visible = std::string(dialog) == "shownDialog";
        Button& yes = root.add<Button>("BTN_DIALOG_YES");
        yes.size = {100, 50};
        // dialog is captured by value because the handler runs after the loop variable is gone;
        // the literal it points to lives on.
        yes.onClick = [this, dialog] { log.push_back(std::string("yes in ") + dialog); };
    }
    run("click BTN_DIALOG_YES\n");
    EXPECT_FALSE(runner.failed()) << runner.error();
    EXPECT_EQ(log, std::vector<std::string>{"yes in shownDialog"});
}

// Numbers that parse as floats but are no time or distance would hang a run or make it undefined.
TEST_F(Script, NumbersThatAreNoTimeOrDistanceAreRefusedOnTheirLine) {
    // 1e39 is beyond the largest float, while 1e30 and 90000 fit and are refused as out of range.
    // A last word that is no valid time is not taken as the timeout in wait_until: it stays an
    // argument, so scene is told it takes 1.
    const FailCase cases[] = {
        {"wait inf\n", "test.script:1: \"inf\" is not a number of seconds"},
        {"wait nan\n", "test.script:1: \"nan\" is not a number of seconds"},
        {"wait 1e39\n", "test.script:1: \"1e39\" is not a number of seconds"},
        {"wait 90000\n", "test.script:1: \"90000\" is not a number of seconds"},
        {"press BTN_UIGAME_SHOOT inf\n", "test.script:1: \"inf\" is not a number of seconds"},
        {"drag joystick nan 0 0.1\n", "test.script:1: DX and DY must be numbers"},
        {"drag joystick 0 1e30 0.1\n", "test.script:1: DX and DY must be numbers"},
        {"drag joystick 5 5 inf\n", "test.script:1: \"inf\" is not a number of seconds"},
        {"tap inf 0\n", "test.script:1: X and Y must be numbers"},
        {"wait_until scene 9 nan\n", "test.script:1: wait_until scene 9 nan: condition \"scene\" takes 1"},
        {"wait_until scene 9 inf\n", "test.script:1: wait_until scene 9 inf: condition \"scene\" takes 1"},
    };
    for (const auto& c : cases) {
        const int frames = run(c.script);
        EXPECT_TRUE(runner.failed()) << c.script;
        // A refusal at loading gives -1, which passes; the bound catches a script that starts to
        // run on such a number.
        EXPECT_LT(frames, 10) << c.script;
        EXPECT_NE(runner.error().find(c.expected), std::string::npos) << runner.error();
        EXPECT_FALSE(input.anyPointerDown());
    }
}

TEST_F(Script, ByteOrderMarkAndAnyLineEndReadAsPlainLines) {
    // The three bytes EF BB BF are the UTF-8 byte order mark. A \x escape reads on while hex
    // digits follow, so the text after it must not begin with a to f or a digit: "click" straight
    // after the mark would lose its c.
    for (const char* text :
         {"\xEF\xBB\xBFwait 0.02\nclick BTN_UIGAME_PASS\n", "wait 0.02\rclick BTN_UIGAME_PASS\r",
          "wait 0.02\r\nclick BTN_UIGAME_PASS", "\xEF\xBB\xBF# x\r\rclick BTN_UIGAME_PASS\r\n"}) {
        log.clear();
        run(text);
        EXPECT_FALSE(runner.failed()) << runner.error();
        EXPECT_EQ(std::vector<std::string>{"click pass"}, log) << text;
    }
    // A lone carriage return must also count as one line, or the reported number would be off.
    run("wait 1\rjump\r");
    EXPECT_NE(runner.error().find("test.script:2: unknown command"), std::string::npos) << runner.error();
}

// A line of megabytes is quoted by its start, once in the error and once in the log.
TEST_F(Script, AHugeBadLineIsQuotedShort) {
    const std::string huge(10 * 1000 * 1000, 'x');
    for (const std::string& text : {huge + "\n", "click " + huge + "\n", "wait " + huge + "\n"}) {
        // Empties the capture so that the sum below covers this text alone.
        capture.clear();
        run(text);
        EXPECT_TRUE(runner.failed());
        EXPECT_LT(runner.error().size(), 400u);
        std::size_t logged = 0;
        for (const auto& [level, line] : capture.lines()) {
            logged += line.size();
        }
        EXPECT_LT(logged, 1000u);
    }
}

TEST_F(Script, AFolderIsNoScript) {
    test::TempDir dir;
    EXPECT_FALSE(runner.loadFile(dir.path()));
    EXPECT_TRUE(runner.failed());
    EXPECT_NE(runner.error().find("is a folder"), std::string::npos) << runner.error();
}

TEST_F(Script, TheCalendarClockMovesOnOnlyWhenTheScriptSays) {
    // Read while the clock still runs. The script's first clock_advance pins it, so the 2 s of
    // slack below cover real time passing between this line and that command.
    const std::int64_t start = Clock::nowSeconds();
    run("clock_advance 900\nwait 0.1\nclock_advance 0\n");
    EXPECT_FALSE(runner.failed()) << runner.error();
    EXPECT_TRUE(Clock::pinned()) << "from then on the clock stands still";
    EXPECT_GE(Clock::nowSeconds() - start, 900);
    EXPECT_LE(Clock::nowSeconds() - start, 902);
    // The pin belongs to Clock and not to the fixture, so it would carry over into later tests. It
    // also has to go before the loop, which ends by checking that refused scripts did not pin the
    // clock again.
    Clock::unpin();
    // The last value is a whole number but too large, and is refused with the same message as the
    // negative and the fractional one.
    for (const char* bad : {"clock_advance -5\n", "clock_advance 1.5\n", "clock_advance 99999999999\n"}) {
        EXPECT_FALSE(runner.loadText(bad, "test.script")) << bad;
        EXPECT_NE(runner.error().find("whole number of seconds"), std::string::npos) << runner.error();
    }
    EXPECT_FALSE(Clock::pinned());
}

TEST_F(Script, AMissingFileIsAClearError) {
    EXPECT_FALSE(runner.loadFile("/nonexistent/run.script"));
    EXPECT_TRUE(runner.failed());
    EXPECT_NE(runner.error().find("/nonexistent/run.script"), std::string::npos);
    // A good file afterwards shows that a failed load leaves the runner usable.
    test::TempDir dir;
    std::ofstream(dir.file("ok.script")) << "wait 0\n";
    EXPECT_TRUE(runner.loadFile(dir.file("ok.script")));
}

} // namespace
} // namespace fb::engine
