#include "engine/store/Store.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fb {
namespace {

constexpr int kHangLimitSeconds = 240;

struct WindowRun {
    int exitCode = -1;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The program in its window (offscreen), on `dataDir`, driven by a script of this folder; its
// exit code and what it wrote to standard error.
WindowRun runWindow(const std::string& dataDir, const std::string& script, const std::string& errFile,
                    const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {FB_FASTBREAK,
                                     "--data-dir",
                                     dataDir,
                                     "--size",
                                     "400x240",
                                     "--frame-time",
                                     "0.1",
                                     "--clock",
                                     "2025-03-14T10:00:00",
                                     "--script",
                                     std::string(FB_TEST_APP_DIR) + "/" + script};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    WindowRun r;
    const int spawned = posix_spawn(&pid, FB_FASTBREAK, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        r.err = "could not start " + std::string(FB_FASTBREAK);
        return r;
    }
    // A program that hangs is stopped and reported, not left running behind a test that timed out.
    // The runs take seconds; the limit is for a machine many times busier than ours.
    int status = 0;
    bool hung = true;
    for (int tenths = 0; tenths < kHangLimitSeconds * 10; ++tenths) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            hung = false;
            break;
        }
        usleep(100000);
    }
    if (hung) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = readFile(errFile);
    if (hung) {
        r.err += "still running after " + std::to_string(kHangLimitSeconds) + " s: stopped";
    }
    return r;
}

// A new player's main menu in the window, through SDL's event queue: the daily bonus, a time
// bonus after five minutes of real time, coins from the test store, twenty packages bought and
// opened (the first card by card), the achievement they complete, a test advert's gem, the music
// off, and the exit dialog. After the program has gone, the store holds every balance; a second
// start still has the music off.
TEST(MainMenuWindow, ANewPlayersMenuTourEndsThroughTheExitDialogWithEverythingSaved) {
    test::TempDir dir;
    const WindowRun first = runWindow(dir.path(), "main_menu_first_run.script", dir.file("first.err"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err, "");

    engine::Store store;
    ASSERT_TRUE(store.open(dir.file("progress.db")));
    EXPECT_EQ(store.getInt("desktop_host_coins", -1), 1000 + 200 + 50 + 30000 - 20 * 1000);
    EXPECT_EQ(store.getInt("desktop_host_gems", -1), 10 + 1);
    EXPECT_EQ(store.getInt("IsGetCurrentDayBonus", -1), 1);
    EXPECT_EQ(store.getInt("indexOfTimeBonus", -1), 1);
    EXPECT_EQ(store.getInt("NormalPackageCount", -1), 0);
    EXPECT_EQ(store.getInt("Achieve_OpenPackage", -1), 20);
    EXPECT_EQ(store.getInt("CountOpenPackage", -1), 20);
    EXPECT_EQ(store.getInt("AchieveClaimCount8", -1), 1);
    EXPECT_EQ(store.getInt("ADGemCount", -1), 1);
    EXPECT_EQ(store.getInt("isMusicOn", -1), 0);
    int cards = 0;
    for (int row = 0; row < 32; ++row) {
        cards += store.getInt("CardsCount" + std::to_string(row), 0);
    }
    EXPECT_EQ(cards, 200) << "a new player's teams take every card of twenty packages";
    store.close();

    const WindowRun second = runWindow(dir.path(), "main_menu_second_run.script", dir.file("second.err"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err, "");
}

// With no host there is no advert to watch: the achievements show no advert button, and the
// program still ends cleanly through the exit dialog.
TEST(MainMenuWindow, WithoutAHostTheAchievementsHaveNoAdvertButton) {
    test::TempDir dir;
    const WindowRun run =
        runWindow(dir.path(), "main_menu_no_host.script", dir.file("run.err"), {"--host", "null"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace fb
