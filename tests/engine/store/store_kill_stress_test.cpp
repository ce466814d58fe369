#include "engine/store/Store.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::engine {
namespace {

// About the size of the game's whole progress: every key of a save holds that save's number.
constexpr int kKeys = 600;

std::vector<std::pair<std::string, int>> wholeSave(int number) {
    std::vector<std::pair<std::string, int>> batch;
    batch.reserve(kKeys + 1);
    for (int k = 0; k < kKeys; ++k) {
        batch.emplace_back("Key" + std::to_string(k), number);
    }
    batch.emplace_back("SaveNumber", number);
    return batch;
}

// Opens the store (telling the parent 0), then saves number from, from + 1, ... in a loop,
// telling the parent each number once it is saved.
[[noreturn]] void saveForever(const std::string& path, int from, int tellFd) {
    Store s;
    const int opened = 0;
    if (!s.open(path) || ::write(tellFd, &opened, sizeof opened) != sizeof opened) {
        ::_exit(3);
    }
    for (int n = from;; ++n) {
        if (!s.writeBatch(wholeSave(n))) {
            ::_exit(4);
        }
        if (::write(tellFd, &n, sizeof n) != sizeof n) {
            ::_exit(5);
        }
    }
}

// A child saving in a loop is killed at random moments, most in its first saves, some while it
// opens the store; each time the store opens again holding one whole save, never older than the
// last one the child finished.
TEST(StoreKillStress, EveryReopenedStoreHoldsOneWholeSave) {
    test::TempDir dir;
    test::LogCapture log;
    const std::string path = dir.file("progress.db");
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> whileSaving(0, 20000), whileOpening(0, 2000), kind(0, 7);
    const int trials = test::kSanitized ? 150 : 300;
    int saved = 0; // the last save a child reported finished
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int fds[2];
        ASSERT_EQ(0, ::pipe2(fds, O_CLOEXEC));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(path, saved + 1, fds[1]);
        }
        ::close(fds[1]);
        int n = -1;
        if (kind(random) == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(whileOpening(random)));
        } else {
            ASSERT_EQ(static_cast<ssize_t>(sizeof n), ::read(fds[0], &n, sizeof n));
            std::this_thread::sleep_for(std::chrono::microseconds(whileSaving(random)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child gave up with " << WEXITSTATUS(status);
        while (::read(fds[0], &n, sizeof n) == sizeof n) {
            saved = n > 0 ? n : saved;
        }
        ::close(fds[0]);

        Store s;
        ASSERT_TRUE(s.open(path));
        const int number = s.getInt("SaveNumber", 0);
        EXPECT_TRUE(number == saved || number == saved + 1)
            << "holds save " << number << " after save " << saved << " finished";
        const auto rows = s.all();
        ASSERT_EQ(number == 0 ? 0u : static_cast<std::size_t>(kKeys) + 1, rows.size());
        for (const auto& [key, value] : rows) {
            ASSERT_EQ(number, value) << key << " is from another save";
        }
        saved = number;
    }
    EXPECT_EQ(0, log.countAt(LogLevel::Error)) << "a killed writer is not damage";
    EXPECT_GT(saved, trials / 10) << "the children saved too little for the kills to land in saves";
}

} // namespace
} // namespace fb::engine
