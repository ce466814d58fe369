#include "MetaFixture.h"
#include "game/data/TodayCards.h"
#include "game/host/DesktopHost.h"
#include "game/host/Platform.h"
#include "support/TestSupport.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::test {
namespace {

// A card bought with the desktop host's coins, the game killed while the purchase saves or
// right after: started again, the coins and the card are both gone and there, or neither.
class PurchaseKilled : public MetaFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PurchaseKilled, IsWholeOrNotMadeAfterARestart) {
    engine::Store::main().close();
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        engine::Store s;
        ASSERT_TRUE(s.open(path));
        s.setInt(DesktopHost::kCoinsKey, 500);
    }
    const bool killAfter = GetParam();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Store& store = engine::Store::main();
        if (!store.open(path)) {
            ::_exit(3);
        }
        GameData::load(store);
        GameData::IsFinishTutorial = true;
        Platform::setHost(std::make_unique<DesktopHost>(store, dir.file("analytics.jsonl")));
        if (!killAfter) {
            // Inside the progress the purchase saves, after the host took the coins.
            store.setBatchRowHookForTesting([](std::size_t n) {
                if (n == 50) {
                    ::raise(SIGKILL);
                }
            });
        }
        const Spend spend = [](int amount, CoinType) {
            if (Platform::getCoinCount() < amount) {
                return false;
            }
            Platform::addCoinCount(-amount);
            GameData::save();
            return true;
        };
        TodayCards::buyOne(0, 9, spend);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    engine::Store& store = engine::Store::main();
    ASSERT_TRUE(store.open(path));
    GameData::resetToDefaults();
    GameData::load(store);
    EXPECT_EQ(killAfter ? 400 : 500, store.getInt(DesktopHost::kCoinsKey));
    EXPECT_EQ(killAfter ? 1 : 0, GameData::CardsCount[9]);
    EXPECT_EQ(killAfter ? 99 : 100, GameData::TodayCardLeft[0]);
}

INSTANTIATE_TEST_SUITE_P(Kill, PurchaseKilled, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterItsEnd" : "WhileItSaves"; });

} // namespace
} // namespace fb::test
