/*
 * Checks an offer that runs once for 48 hours and keeps its state in two GameData fields, the
 * start stamp and the closed flag. Stamps are seconds worked out from the calendar, so the tests
 * either pin the clock or pass stamps of their own. A check past the limit sets the flag, after
 * which a check at the start stamp fails too.
 */
#include "MetaFixture.h"
#include "game/data/LimitedOffer.h"

namespace fb::test {
namespace {

class LimitedOfferTest : public MetaFixture {};

TEST_F(LimitedOfferTest, ItsTimeStartsOnceAtTheFirstStart) {
    pinClock(2025, 3, 14, 10, 30, 15);
    const int now = LimitedOffer::clockStamp();
    // 14 March is day 73 of 2025 (31 + 28 + 14): days count from one and the year is left out.
    EXPECT_EQ(now, 73 * 86400 + 10 * 3600 + 30 * 60 + 15);
    LimitedOffer::startIfNeeded(now);
    EXPECT_EQ(GameData::TimeStartGameTimeLimit, now);
    LimitedOffer::startIfNeeded(now + 500);
    EXPECT_EQ(GameData::TimeStartGameTimeLimit, now);
    // A closed offer never starts again.
    GameData::TimeStartGameTimeLimit = 0;
    GameData::IsCloseLimitedTimeOffer = true;
    LimitedOffer::startIfNeeded(now);
    EXPECT_EQ(GameData::TimeStartGameTimeLimit, 0);
}

TEST_F(LimitedOfferTest, ItClosesAtOneHundredSeventyTwoThousandEightHundredAndOneSeconds) {
    const int start = 100 * 86400;
    GameData::TimeStartGameTimeLimit = start;
    const std::pair<int, const char*> shown[] = {
        {0, "48:00:00"}, {1, "47:59:59"}, {36000 - 1, "38:00:01"}, {136801, "09:59:59"}, {172800, "00:00:00"},
    };
    for (const auto& [e, text] : shown) {
        EXPECT_TRUE(LimitedOffer::check(start + e)) << e;
        EXPECT_EQ(LimitedOffer::countdownText(start + e), text) << e;
    }
    EXPECT_FALSE(LimitedOffer::check(start + 172801));
    EXPECT_TRUE(GameData::IsCloseLimitedTimeOffer);
    EXPECT_FALSE(LimitedOffer::check(start)) << "closed for good";
}

TEST_F(LimitedOfferTest, AChangeOfYearClosesIt) {
    pinClock(2024, 12, 31, 23, 0, 0);
    LimitedOffer::startIfNeeded(LimitedOffer::clockStamp());
    pinClock(2025, 1, 1, 1, 0, 0); // two hours later
    // The stamp drops from day 366 to day 1, so the elapsed time comes out negative.
    EXPECT_FALSE(LimitedOffer::check(LimitedOffer::clockStamp()));
    EXPECT_TRUE(GameData::IsCloseLimitedTimeOffer);
}

} // namespace
} // namespace fb::test
