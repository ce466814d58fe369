/*
 * Plays the part of the phone for the game on a desktop. call looks a method up by name in a table
 * of handlers, most of which read or write the Store, while analytics events go to a file as lines
 * of JSON. Purchases and adverts pass through the sheets once useSheets has made them, and are
 * completed at once without them. Their outcome goes back to the game as a named message through
 * Platform.
 */
#include "game/host/DesktopHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/host/DesktopAdvertSheet.h"
#include "game/host/DesktopStoreSheet.h"
#include "game/host/Platform.h"
#include "game/utils/Global.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace fb {
namespace {

using engine::Log;

// Leaves out unchanged and logs an error when the argument is absent or no int. The message counts
// arguments from 1, the index from 0.
bool intArg(const HostArgs& args, std::size_t i, const std::string& method, int& out) {
    if (i < args.size() && args[i].isInt()) {
        out = args[i].asInt();
        return true;
    }
    Log::error("host method \"" + method + "\" needs an int argument " + std::to_string(i + 1) + ", got " +
               (i < args.size() ? args[i].describe() : std::string("nothing")));
    return false;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 only code points past
    // U+10FFFF, so none of them is accepted. min is the smallest code point that needs this many
    // bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // The text ends in the middle of the sequence; the loop below would read past it.
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80, which decodes to 0, and the surrogates D800 to
    // DFFF, which UTF-8 does not allow.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

// A JSON string literal; bytes that are not UTF-8 become U+FFFD so the line stays valid JSON.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out + "\"";
}

std::string jsonValue(const HostValue& v) {
    if (v.isBool()) {
        return v.asBool() ? "true" : "false";
    }
    if (v.isInt() || v.isLong()) {
        return std::to_string(v.asLong());
    }
    if (v.isFloat()) {
        const float f = v.asFloat();
        // JSON has no NaN or infinity.
        if (!std::isfinite(f)) {
            return "null";
        }
        char buf[32];
        // Nine significant digits are enough to read the same float back.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
        return buf;
    }
    if (v.isString()) {
        return jsonString(v.asString());
    }
    return "null";
}

} // namespace

DesktopHost::DesktopHost(engine::Store& store, std::string analyticsPath)
    : store_(store), analyticsPath_(std::move(analyticsPath)) {
    // These small makers build the handlers that share a shape. The inner function keeps its own
    // copy of the value.
    auto constant = [](HostValue v) { return [v](const HostArgs&) { return v; }; };
    // The pointer is captured, not the text, so a key has to outlive the handlers. A flag that was
    // never stored reads as false.
    auto flag = [this](const char* key) {
        return [this, key](const HostArgs&) { return HostValue(store_.getInt(key, 0) == 1); };
    };
    auto setFlag = [this](const char* key) {
        return [this, key](const HostArgs&) {
            store_.setInt(key, 1);
            return HostValue{};
        };
    };
    auto quiet = [](const HostArgs&) { return HostValue{}; };

    // call matches these names exactly, upper and lower case included, so they must stay as the
    // game spells them.
    handlers_ = {
        {"getCoinCount", [this](const HostArgs&) { return HostValue(store_.getInt(kCoinsKey, 0)); }},
        {"getGemCount", [this](const HostArgs&) { return HostValue(store_.getInt(kGemsKey, 0)); }},
        {"addCoinCount",
         [this](const HostArgs& a) {
             addToBalance(kCoinsKey, "coin", a, "addCoinCount");
             return HostValue{};
         }},
        {"addGemCount",
         [this](const HostArgs& a) {
             addToBalance(kGemsKey, "gem", a, "addGemCount");
             return HostValue{};
         }},
        {"callBilling",
         [this](const HostArgs& a) {
             billing(a);
             return HostValue{};
         }},
        {"getIsAdFree", flag(kAdFreeKey)},
        {"getCardCount", [this](const HostArgs&) { return HostValue(store_.getInt(kOfferCardsKey, 0)); }},
        {"getPackageCount",
         [this](const HostArgs&) { return HostValue(store_.getInt(kOfferPackagesKey, 0)); }},
        // A test advert is always at hand, but one at a time.
        {"isAdReadyToDisplay",
         [this](const HostArgs&) { return HostValue(!(advertSheet_ && advertSheet_->isOpen())); }},
        {"displayAd",
         [this](const HostArgs&) {
             playAdvert();
             return HostValue{};
         }},
        {"IsLowSDK", constant(false)},
        {"showFullScreen", quiet},
        {"closeFullScreen", quiet},
        {"isFullScreenReady", constant(false)},
        {"isFullScreenShowing", constant(false)},
        {"showFeatureView", quiet},
        {"closeFeatureView", quiet},
        {"internalGetTimeLeft", constant(std::int64_t{-1})},
        {"hideFakeLoading", quiet},
        {"internalGetSafeWidthRatio", constant(1.0f)},
        {"isNetworkAccess", constant(true)},
        {"isNewMonth",
         [this](const HostArgs&) {
             const auto d = engine::Clock::localDate();
             // The year is part of the number, so the same month a year later still counts as new.
             // Asking also stores the month, so the answer is true only once per change.
             const bool changed = calendarChanged(kMonthKey, d.year * 100 + d.month);
             if (changed) {
                 // A new month is a new day too: today's day bonus must not roll a second time.
                 store_.setInt(kDayKey, d.year * 10000 + d.month * 100 + d.day);
             }
             return HostValue(changed);
         }},
        {"isNextDayBonus",
         [this](const HostArgs&) {
             const auto d = engine::Clock::localDate();
             // Must build the number exactly as isNewMonth does. After isNewMonth has stored today
             // under the same key, this answers false for the rest of the day.
             return HostValue(calendarChanged(kDayKey, d.year * 10000 + d.month * 100 + d.day));
         }},
        {"SetNotification",
         [](const HostArgs& a) {
             int id = 0;
             // Nothing is scheduled on the desktop; the request is only logged.
             if (intArg(a, 0, "SetNotification", id)) {
                 const std::string text = a.size() > 1 ? a[1].asString() : std::string();
                 Log::info("desktop host: notification " + std::to_string(id) + " set: " + text);
             }
             return HostValue{};
         }},
        {"CancelNotification",
         [](const HostArgs& a) {
             int id = 0;
             if (intArg(a, 0, "CancelNotification", id)) {
                 Log::info("desktop host: notification " + std::to_string(id) + " cancelled");
             }
             return HostValue{};
         }},
        {"Rate",
         [this](const HostArgs&) {
             // No store page here: the answer is kept, as a phone would remember the visit.
             store_.setInt(kRatedKey, 1);
             Log::info("desktop host: the rating page would open here");
             return HostValue{};
         }},
        {"MoreGame",
         [](const HostArgs&) {
             Log::info("desktop host: the more-games page would open here");
             return HostValue{};
         }},
        {"IsEnterRealGame", flag(kEnterRealGameKey)},
        {"IsShowedRate", flag(kShowedRateKey)},
        {"setEnterRealGame", setFlag(kEnterRealGameKey)},
        {"setShowedRate", setFlag(kShowedRateKey)},
    };
}

HostValue DesktopHost::call(const std::string& method, const HostArgs& args) {
    // Tested before the table, so an event never reaches the unknown-method error. Events return
    // an empty value.
    if (isAnalyticsEvent(method)) {
        recordAnalytics(method, args);
        return {};
    }
    const auto it = handlers_.find(method);
    if (it == handlers_.end()) {
        Log::error("desktop host has no method \"" + method + "\"");
        // An unknown method is logged and still answered, with the value noHostValue gives for
        // that name.
        return noHostValue(method);
    }
    return it->second(args);
}

// Serves both earning and spending, since delta may be negative. The result is kept between 0 and
// INT_MAX: a balance of 30 with -50 ends at 0 and a warning is logged. Without a valid int
// argument the balance stays as it is.
void DesktopHost::addToBalance(const char* key, const char* what, const HostArgs& args, const char* method) {
    int delta = 0;
    if (!intArg(args, 0, method, delta)) {
        return;
    }
    // Added in 64 bits, because the sum of two ints can overflow before the limits are tested.
    const long long wanted = static_cast<long long>(store_.getInt(key, 0)) + delta;
    long long next = wanted;
    if (wanted < 0) {
        Log::warning(std::string("desktop host: ") + what + " balance would fall to " +
                     std::to_string(wanted) + "; kept at 0");
        next = 0;
    } else if (wanted > INT_MAX) {
        Log::warning(std::string("desktop host: ") + what + " balance capped at " + std::to_string(INT_MAX));
        next = INT_MAX;
    }
    store_.setInt(key, static_cast<int>(next));
}

// Defined here because std::unique_ptr needs the complete sheet types to delete them, and this is
// where they are included.
DesktopHost::~DesktopHost() = default;

// Until this is called there are no sheets: billing completes each valid purchase without asking,
// and adverts count as watched.
void DesktopHost::useSheets(engine::UiRoot& ui) {
    sheet_ = std::make_unique<DesktopStoreSheet>(ui);
    advertSheet_ = std::make_unique<DesktopAdvertSheet>(ui);
}

void DesktopHost::playAdvert() {
    if (!advertSheet_) {
        Log::info("TEST ADVERT: played at once (no window)");
        Platform::receiveMessage("onAdClosed", "watched");
        return;
    }
    // Presenting again would close the running advert and report it as skipped, so a second
    // request is dropped.
    if (advertSheet_->isOpen()) {
        return;
    }
    Log::info("TEST ADVERT: playing a test advert");
    advertSheet_->present([](bool watched) {
        Log::info(std::string("TEST ADVERT: ") + (watched ? "watched to the end" : "skipped"));
        // The sheet calls this from its own close, so the answer is queued rather than passed to
        // the game from there.
        Platform::queueFromHostThread("onAdClosed", watched ? "watched" : "skipped");
    });
}

namespace {

// Pack ids run 0 to 5 for coins, 6 to 11 for gems, and above that the offer; id 8 is the third gem
// pack, HYPER_ID[2]. contentsOf, priceOf and completePurchase split the ids the same way and have
// to change together. A negative id must be turned away first, as billing does.
std::string skuOf(int id) {
    return id < 6    ? Platform::SKU_ID[static_cast<std::size_t>(id)]
           : id < 12 ? Platform::HYPER_ID[static_cast<std::size_t>(id - 6)]
                     : Platform::OFFER_ID;
}

std::string contentsOf(int id) {
    if (id < 6) {
        return std::to_string(DesktopHost::kCoinPacks[id]) + " coins";
    }
    if (id < 12) {
        return std::to_string(DesktopHost::kGemPacks[id - 6]) + " gems";
    }
    return std::to_string(DesktopHost::kOfferCards) + " cards, " +
           std::to_string(DesktopHost::kOfferPackages) + " advance packages and " +
           std::to_string(DesktopHost::kOfferCoins) + " coins";
}

std::string priceOf(int id) {
    // Coin and gem packs share one list of six prices: id 8 uses entry 2, the same as id 2. The
    // offer has its own price.
    const float dollars = id < 12 ? Global::shop_cost_iap[static_cast<std::size_t>(id % 6)] : 4.99f;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(dollars));
    return buf;
}

} // namespace

void DesktopHost::billing(const HostArgs& args) {
    int id = -1;
    if (!intArg(args, 0, "callBilling", id)) {
        return;
    }
    // The functions below index their tables by id without checking it, so this test has to come
    // first.
    if (id < 0 || id > Platform::OFFER_BILLING_ID) {
        Log::error("callBilling: there is no pack " + std::to_string(id));
        return;
    }
    if (!sheet_) {
        completePurchase(id, false);
        return;
    }
    // Nothing is credited until the sheet reports a purchase; cancelling only leaves a line in the
    // log. The id is captured by value because the answer comes after this call has returned.
    sheet_->present(contentsOf(id), priceOf(id), [this, id](bool bought) {
        if (bought) {
            completePurchase(id, true);
        } else {
            Log::info("TEST STORE: purchase of " + skuOf(id) + " cancelled");
        }
    });
}

void DesktopHost::completePurchase(int id, bool answerLater) {
    const std::string sku = skuOf(id);
    if (id < 6) {
        // The braces make a one-element argument list, so a pack is credited under the same limits
        // as addCoinCount.
        addToBalance(kCoinsKey, "coin", {kCoinPacks[id]}, "callBilling");
    } else if (id < 12) {
        addToBalance(kGemsKey, "gem", {kGemPacks[id - 6]}, "callBilling");
    } else {
        // Kept until the game has collected them; answering them again later is harmless, since
        // the game credits the offer only once.
        store_.setInt(kOfferCardsKey, kOfferCards);
        store_.setInt(kOfferPackagesKey, kOfferPackages);
        addToBalance(kCoinsKey, "coin", {kOfferCoins}, "callBilling");
    }
    // Every pack but the two smallest buys the adverts off, as the game's shop shows.
    if (id < 12 && id % 6 != 0) {
        store_.setInt(kAdFreeKey, 1);
    }
    Log::warning("TEST STORE: test purchase of " + sku + " (" + contentsOf(id) + "), no money taken");
    // By now the store holds everything bought, so a game that reads its balances on this message
    // finds the new ones. The answer is queued when it comes from the sheet's callback and passed
    // directly when there is no sheet.
    if (answerLater) {
        Platform::queueFromHostThread("onPurcaseSuccess", sku);
    } else {
        Platform::receiveMessage("onPurcaseSuccess", sku);
    }
}

bool DesktopHost::calendarChanged(const char* key, int current) {
    // A key that was never stored counts as a change, so the first run answers true. The test is
    // for any difference, so a clock set back counts as well.
    if (store_.has(key) && store_.getInt(key, 0) == current) {
        return false;
    }
    store_.setInt(key, current);
    return true;
}

std::string DesktopHost::analyticsLine(const std::string& event, const HostValue& value, std::int64_t time) {
    // The event name and text values go through the JSON escaping, so a line break inside them
    // cannot split the record. The only raw newline is the one that ends it.
    return "{\"event\": " + jsonString(event) + ", \"value\": " + jsonValue(value) +
           ", \"time\": " + std::to_string(time) + "}\n";
}

void DesktopHost::recordAnalytics(const std::string& event, const HostArgs& args) {
    if (args.size() > 1) {
        Log::warning("analytics event " + event + " takes one value; the rest are dropped");
    }
    const std::string line =
        analyticsLine(event, args.empty() ? HostValue{} : args[0], engine::Clock::nowSeconds());
    // O_APPEND puts each line at the current end of the file, even when another run is writing to
    // it too. A new file is readable and writable by its owner only.
    const int fd = ::open(analyticsPath_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok) {
        // One write per line, so lines from two runs never interleave.
        ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::close(fd);
    }
    // Warns only on the first failure, where a short write counts as one. Later events still try
    // the file, so recording resumes if it becomes writable.
    if (!ok && !analyticsFailed_) {
        analyticsFailed_ = true;
        Log::warning("desktop host: cannot write analytics to " + analyticsPath_);
    }
}

} // namespace fb
