/*
 * Tests the desktop host through the Platform calls the game makes: balances, calendar checks, the
 * test store and the analytics file. A test installs a host over a store in a temporary folder;
 * closing and reopening that store under a new host acts out a restart. Calendar tests pin the
 * clock, and log lines are counted to tell a refusal from a silent success. The small JSON reader
 * checks the analytics lines without sharing code with their writer.
 */
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "game/host/DesktopHost.h"
#include "game/host/Platform.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>

namespace fb {
namespace {

using engine::Clock;
using engine::LogLevel;
using engine::Store;

// Noon keeps a date clear of midnight: adding a few hours, or whole days of 86400 s across a
// one-hour clock change, still lands on the intended local date.
std::int64_t localNoon(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 could shift the
    // result by an hour.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// Notes the balance at the moment of the callback, so a test can tell whether a pack was credited
// before or after the game was told.
struct Receiver : HostCallbacks {
    std::vector<std::string> skus;
    std::vector<int> coinsSeen;
    void onPurcaseSuccess(const std::string& sku) override {
        skus.push_back(sku);
        coinsSeen.push_back(Platform::getCoinCount());
    }
    void onAdClosed(const std::string&) override {}
    void onFullScreenSmallClosed() override {}
};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.open(dir.file("progress.db"))); }
    // The pinned clock, the host and the callbacks are shared by the whole program, and the host
    // works over this fixture's store, so all are undone before the members go.
    void TearDown() override {
        Clock::unpin();
        Platform::setHost(nullptr);
        Platform::setCallbacks(nullptr);
    }
    // Installs a desktop host over the test store, as the program does.
    DesktopHost& install() {
        auto h = std::make_unique<DesktopHost>(store, dir.file("analytics.jsonl"));
        DesktopHost& ref = *h;
        Platform::setHost(std::move(h));
        return ref;
    }
    // Members are destroyed in reverse order, so the store goes before the temporary folder that
    // holds its file.
    test::TempDir dir;
    test::LogCapture log;
    Store store;
};

TEST_F(DesktopHostTest, BalancesSurviveARestart) {
    install();
    EXPECT_EQ(0, Platform::getCoinCount());
    Platform::addCoinCount(1200);
    Platform::addCoinCount(-200);
    Platform::addGemCount(35);
    Platform::setEnterRealGame();
    // With the store closed and a new host installed, the database file is the one link between
    // the two halves of the test.
    store.close();

    ASSERT_TRUE(store.open(dir.file("progress.db")));
    install();
    EXPECT_EQ(1000, Platform::getCoinCount());
    EXPECT_EQ(35, Platform::getGemCount());
    EXPECT_TRUE(Platform::IsEnterRealGame());
    EXPECT_FALSE(Platform::IsShowedRate());
}

TEST_F(DesktopHostTest, BalanceNeverGoesNegativeOrWraps) {
    install();
    Platform::addGemCount(10);
    // Taking 11 from 10 gives 0, so the balance is cut off at zero, not left at 10. This and the
    // cut-off at INT_MAX log one warning each.
    Platform::addGemCount(-11);
    EXPECT_EQ(0, Platform::getGemCount());
    Platform::addCoinCount(INT_MAX);
    Platform::addCoinCount(5);
    EXPECT_EQ(INT_MAX, Platform::getCoinCount());
    EXPECT_EQ(2, log.countAt(LogLevel::Warning));
    // A call without its int argument is refused, not taken as 0 or worse.
    Platform::call("addGemCount", {HostValue("50")});
    Platform::call("addGemCount", {});
    EXPECT_EQ(0, Platform::getGemCount());
    EXPECT_EQ(2, log.countAt(LogLevel::Error));
}

TEST_F(DesktopHostTest, DesktopAnswers) {
    install();
    EXPECT_TRUE(Platform::isNetworkAccess());
    EXPECT_TRUE(Platform::isAdReadyToDisplay()) << "a test advert is always at hand";
    EXPECT_FALSE(Platform::isFullScreenReady());
    EXPECT_FALSE(Platform::IsLowSDK());
    EXPECT_EQ(-1, Platform::internalGetTimeLeft());
    EXPECT_EQ(1.0f, Platform::GetSafeWidthRatio());
    EXPECT_EQ(0, Platform::getCardCount());
    EXPECT_EQ(0, Platform::getPackageCount());
    EXPECT_FALSE(Platform::getIsAdFree());
    Platform::SetNotification(1, "Your stamina is full!");
    Platform::CancelNotification(2);
    EXPECT_TRUE(log.contains("Your stamina is full!"));
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
}

// The main menu asks "isNewMonth" first and "isNextDayBonus" only when it answers false.
struct MenuVisit {
    std::int64_t at;
    bool newMonth;
    // Not checked when `newMonth` is true, since the menu would not ask then.
    bool nextDay;
    bool restartBefore;
};

TEST_F(DesktopHostTest, CalendarChecksAreTrueOncePerNewDayAndMonth) {
    const std::int64_t h = 3600, d = 86400;
    // January has 31 days, so two days on from the 30th is 1 February and five days on is 4
    // February.
    const std::int64_t jan30 = localNoon(2024, 1, 30);
    const std::vector<MenuVisit> visits = {
        {jan30, true, false, false},      // first ever start: a new month, day 0 of it
        {jan30 + h, false, false, false}, // same day again
        {jan30 + d, false, true, false},  // next day
        {jan30 + d + 2 * h, false, false, false},
        {jan30 + d + 3 * h, false, false, true}, // a restart does not make it a new day
        {jan30 + 2 * d, true, false, false},     // 1 February: a new month, and not a second day roll
        {jan30 + 2 * d + h, false, false, false},
        {jan30 + 5 * d, false, true, true}, // days skipped while away count once
        {jan30 + 5 * d, false, false, false},
    };
    Clock::pin(visits.front().at);
    install();
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const MenuVisit& v = visits[i];
        if (v.restartBefore) {
            store.close();
            ASSERT_TRUE(store.open(dir.file("progress.db")));
            install();
        }
        Clock::pin(v.at);
        // A new month also uses up that day's bonus: an hour after the 1 February visit,
        // `isNextDayBonus` has to answer false.
        const bool month = Platform::isNewMonth();
        EXPECT_EQ(v.newMonth, month) << "visit " << i;
        if (!month) {
            EXPECT_EQ(v.nextDay, Platform::isNextDayBonus()) << "visit " << i;
        }
    }
}

TEST_F(DesktopHostTest, NewYearIsANewMonth) {
    Clock::pin(localNoon(2024, 12, 31));
    install();
    // The first question on an empty store is true and marks the month, so the second is false.
    EXPECT_TRUE(Platform::isNewMonth());
    EXPECT_FALSE(Platform::isNewMonth());
    Clock::pin(localNoon(2025, 1, 1));
    EXPECT_TRUE(Platform::isNewMonth());
    Clock::pin(localNoon(2025, 12, 1)); // same month number a year later is still new
    EXPECT_TRUE(Platform::isNewMonth());
}

// Ids 0 to 5 are the coin packs, 6 to 11 the gem packs and 12 the offer, whose amounts are read
// from the host's own constants.
struct PackCase {
    int id;
    const char* sku;
    int coins, gems, cards, packages;
    bool adFree;
};

TEST_F(DesktopHostTest, TestStoreCreditsThePackThenCallsBackItsSku) {
    const PackCase packs[] = {
        {0, "sku_199", 5000, 0, 0, 0, false},
        {1, "sku_499", 13000, 0, 0, 0, true},
        {2, "sku_999", 30000, 0, 0, 0, true},
        {3, "sku_1999", 65000, 0, 0, 0, true},
        {4, "sku_4999", 170000, 0, 0, 0, true},
        {5, "sku_9999", 350000, 0, 0, 0, true},
        {6, "hyper_199", 0, 50, 0, 0, false},
        {7, "hyper_499", 0, 130, 0, 0, true},
        {8, "hyper_999", 0, 300, 0, 0, true},
        {9, "hyper_1999", 0, 650, 0, 0, true},
        {10, "hyper_4999", 0, 1700, 0, 0, true},
        {11, "hyper_9999", 0, 3500, 0, 0, true},
        {12, "offer_499", DesktopHost::kOfferCoins, 0, DesktopHost::kOfferCards, DesktopHost::kOfferPackages,
         false},
    };
    for (const PackCase& p : packs) {
        SCOPED_TRACE(p.sku);
        // Each pack starts from an empty store, so a balance or an ad-free mark from the pack
        // before cannot pass for its own.
        for (const auto& [key, value] : store.all()) {
            store.remove(key);
        }
        log.clear();
        install();
        // Starting from 7 coins shows that a pack is added to the balance and does not replace it.
        Platform::addCoinCount(7);
        Receiver r;
        Platform::setCallbacks(&r);
        Platform::callBilling(p.id);
        EXPECT_EQ(std::vector<std::string>{p.sku}, r.skus);
        ASSERT_EQ(1u, r.coinsSeen.size());
        EXPECT_EQ(7 + p.coins, r.coinsSeen[0]); // credited before the game hears of it
        EXPECT_EQ(7 + p.coins, Platform::getCoinCount());
        EXPECT_EQ(p.gems, Platform::getGemCount());
        EXPECT_EQ(p.cards, Platform::getCardCount());
        EXPECT_EQ(p.packages, Platform::getPackageCount());
        EXPECT_EQ(p.adFree, Platform::getIsAdFree());
        ASSERT_EQ(1, log.countAt(LogLevel::Warning));
        EXPECT_TRUE(log.contains("TEST STORE"));
        EXPECT_TRUE(log.contains("no money taken"));
        EXPECT_TRUE(log.contains(p.sku));
    }
}

TEST_F(DesktopHostTest, TestStoreRefusesUnknownPacks) {
    install();
    Receiver r;
    Platform::setCallbacks(&r);
    // The packs run from 0 to 12, so these two ids sit just outside each end. The raw calls after
    // them bypass the wrapper to send text, then nothing, in place of the id.
    Platform::callBilling(-1);
    Platform::callBilling(13);
    Platform::call("callBilling", {HostValue("3")});
    Platform::call("callBilling", {});
    EXPECT_TRUE(r.skus.empty());
    EXPECT_EQ(0, Platform::getCoinCount());
    EXPECT_EQ(0, Platform::getGemCount());
    EXPECT_EQ(4, log.countAt(LogLevel::Error));
    EXPECT_FALSE(log.contains("TEST STORE"));
}

// A strict little reader for the flat objects of the analytics file.
class JsonLine {
public:
    explicit JsonLine(const std::string& text) : s_(text) {}
    // Object members as their raw JSON text (strings decoded); nullopt when not valid JSON.
    std::optional<std::map<std::string, std::string>> parse() {
        std::map<std::string, std::string> out;
        ws();
        if (!eat('{')) {
            return std::nullopt;
        }
        ws();
        if (eat('}')) {
            return finish(out);
        }
        do {
            ws();
            auto key = string();
            ws();
            if (!key || !eat(':')) {
                return std::nullopt;
            }
            ws();
            auto value = peek() == '"' ? string() : scalar();
            // A repeated key is refused, as the map would otherwise hide that it was written
            // twice.
            if (!value || out.count(*key)) {
                return std::nullopt;
            }
            out[*key] = *value;
            ws();
        } while (eat(','));
        if (!eat('}')) {
            return std::nullopt;
        }
        return finish(out);
    }

private:
    // Anything but white space after the closing brace makes the line invalid, so two objects run
    // together on one line are caught.
    std::optional<std::map<std::string, std::string>> finish(std::map<std::string, std::string> m) {
        ws();
        return i_ == s_.size() ? std::optional(m) : std::nullopt;
    }
    // The end of the text reads as a null character, which matches nothing the callers look for,
    // so their loops stop there without a bounds check of their own.
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    bool eat(char c) {
        if (peek() != c) {
            return false;
        }
        ++i_;
        return true;
    }
    void ws() {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r') {
            ++i_;
        }
    }
    // Gives the raw text, so the number 11 and the string "11" look alike to the caller.
    std::optional<std::string> scalar() {
        const std::size_t start = i_;
        for (const char* word : {"null", "true", "false"}) {
            if (s_.compare(i_, std::strlen(word), word) == 0) {
                i_ += std::strlen(word);
                return std::string(word);
            }
        }
        // The minus is optional but a digit must follow, so a lone minus or a bracket is refused.
        eat('-');
        if (!std::isdigit(static_cast<unsigned char>(peek()))) {
            return std::nullopt;
        }
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.' || peek() == 'e' ||
               peek() == 'E' || peek() == '+' || peek() == '-') {
            ++i_;
        }
        return s_.substr(start, i_ - start);
    }
    std::optional<std::string> string() {
        if (!eat('"')) {
            return std::nullopt;
        }
        std::string out;
        while (true) {
            if (i_ >= s_.size()) {
                return std::nullopt;
            }
            // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative
            // and be refused below as a control character.
            const auto c = static_cast<unsigned char>(s_[i_++]);
            if (c == '"') {
                return out;
            }
            if (c < 0x20) {
                return std::nullopt; // raw control characters are not allowed
            }
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            // A backslash as the very last character reads the string's terminating null here,
            // which falls to the default case and is refused.
            const char e = s_[i_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const unsigned cp = static_cast<unsigned>(std::stoul(s_.substr(i_, 4), nullptr, 16));
                i_ += 4;
                // Writes the code as UTF-8 in one, two or three bytes. For example 0xFC takes two:
                // 0xC0 | 3 = 0xC3, then 0x80 | 0x3C = 0xBC.
                if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    out += static_cast<char>(0xC0 | (cp >> 6));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    out += static_cast<char>(0xE0 | (cp >> 12));
                    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (cp & 0x3F));
                }
                break;
            }
            default:
                return std::nullopt;
            }
        }
    }
    std::string s_;
    std::size_t i_ = 0;
};

TEST_F(DesktopHostTest, AnalyticsAreOneValidJsonLinePerEvent) {
    Clock::pin(1700000000);
    DesktopHost& host = install();
    // Mixes what a JSON writer must escape (quotes, newline, backslash, tab, bell) with a two-byte
    // and a four-byte UTF-8 character and the byte 0xFF, which is not valid UTF-8 and has to come
    // back as the replacement character, EF BF BD.
    const std::string awkward =
        std::string("he said \"hi\"\n\\ tab\t bell\x07 \xc3\xbc \xf0\x9f\x8f\x80 bad\xff end");
    Platform::flurryEventUnlockAllTeam();
    Platform::flurryEventIAP(11);
    host.call("flurryTutorial", {awkward});
    Platform::flurryEventBuyCard(-3);

    std::ifstream in(dir.file("analytics.jsonl"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        lines.push_back(l);
    }
    // Four events, four lines: a raw newline in the awkward text would have split its row in two.
    ASSERT_EQ(4u, lines.size());
    std::vector<std::map<std::string, std::string>> rows;
    for (const auto& l : lines) {
        auto parsed = JsonLine(l).parse();
        ASSERT_TRUE(parsed.has_value()) << "not valid JSON: " << l;
        EXPECT_EQ(3u, parsed->size()) << l;
        EXPECT_EQ("1700000000", (*parsed)["time"]);
        rows.push_back(*parsed);
    }
    EXPECT_EQ("flurryEventUnlockAllTeam", rows[0]["event"]);
    EXPECT_EQ("null", rows[0]["value"]);
    EXPECT_EQ("flurryEventIAP", rows[1]["event"]);
    EXPECT_EQ("11", rows[1]["value"]);
    EXPECT_EQ("flurryTutorial", rows[2]["event"]);
    // Everything but the stray byte comes back as it went in.
    EXPECT_EQ("he said \"hi\"\n\\ tab\t bell\x07 \xc3\xbc \xf0\x9f\x8f\x80 bad\xef\xbf\xbd end",
              rows[2]["value"]);
    EXPECT_EQ("-3", rows[3]["value"]);
}

TEST_F(DesktopHostTest, AnalyticsFileThatCannotBeWrittenWarnsOnceAndPlayGoesOn) {
    // The folder does not exist, so the file cannot be opened. Two events with one warning show
    // that the complaint is not repeated.
    auto h = std::make_unique<DesktopHost>(store, dir.file("no/such/folder/analytics.jsonl"));
    Platform::setHost(std::move(h));
    Platform::flurryEventIAP(1);
    Platform::flurryEventIAP(2);
    EXPECT_EQ(1, log.countAt(LogLevel::Warning));
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
}

} // namespace
} // namespace fb
