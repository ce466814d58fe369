#pragma once
#include "DataFixtures.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "game/data/CoinType.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace fb::test {

// The meta-game rules over fresh progress: the authored tables, a throwaway store for the saves,
// and a record of every coin and gem paid.
class MetaFixture : public ::testing::Test {
protected:
    struct Paid {
        int amount;
        CoinType type;
        bool operator==(const Paid&) const = default;
    };

    void SetUp() override {
        loadAuthoredTables();
        GameData::resetToDefaults();
        GameData::IsFinishTutorial = true;
        ASSERT_TRUE(engine::Store::main().open(":memory:"));
    }
    void TearDown() override {
        engine::Store::main().close();
        engine::Clock::unpin();
        GameData::resetToDefaults();
    }

    // What the currency bar would pay.
    auto payer() {
        return [this](int amount, CoinType type) { paid.push_back({amount, type}); };
    }
    int total(CoinType type) const {
        int n = 0;
        for (const Paid& p : paid) {
            n += p.type == type ? p.amount : 0;
        }
        return n;
    }

    static void pinClock(int year, int month, int day, int hour, int minute, int second) {
        engine::Clock::pin(engine::Clock::epochOf({year, month, day, hour, minute, second}));
    }

    std::vector<Paid> paid;
};

} // namespace fb::test
