/*
 * Implements the boxed values that pass between game and host, and the table of method names with
 * their answers for when no host is there. The conversions read a box without ever throwing: a
 * kind that does not fit gives the caller's fallback. noHostValue looks a name up through
 * findHostMethod, and both NullHost and Platform's check of answers rely on it, so an entry's
 * value and its kind both matter.
 */
#include "game/host/Host.h"

#include <climits>
#include <cstdio>

namespace fb {

// Numbers are not taken as truth values: an int 1 gives the fallback.
bool HostValue::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(v_) : fallback;
}

int HostValue::asInt(int fallback) const {
    if (isInt()) {
        return std::get<int>(v_);
    }
    if (isLong()) {
        const std::int64_t v = std::get<std::int64_t>(v_);
        // Clamped rather than cut to its low bits: 3000000000 becomes 2147483647, where a plain
        // cast would turn negative.
        return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }
    return fallback;
}

std::int64_t HostValue::asLong(std::int64_t fallback) const {
    if (isLong()) {
        return std::get<std::int64_t>(v_);
    }
    // An int always fits, so it widens unchanged; a float or string gives the fallback.
    return isInt() ? std::get<int>(v_) : fallback;
}

// Large whole numbers lose their last digits, as a float holds 24 significant bits: 16777217 comes
// out as 16777216.
float HostValue::asFloat(float fallback) const {
    if (isFloat()) {
        return std::get<float>(v_);
    }
    if (isInt()) {
        return static_cast<float>(std::get<int>(v_));
    }
    return isLong() ? static_cast<float>(std::get<std::int64_t>(v_)) : fallback;
}

// Numbers are not turned into text here; describe does that, for logs.
std::string HostValue::asString(const std::string& fallback) const {
    return isString() ? std::get<std::string>(v_) : fallback;
}

// The suffixes keep the kinds apart, so an int 12 and a long 12L differ in a log line that reports
// a wrong kind. Quotes inside a string are not escaped.
std::string HostValue::describe() const {
    if (isBool()) {
        return std::get<bool>(v_) ? "true" : "false";
    }
    if (isInt()) {
        return std::to_string(std::get<int>(v_));
    }
    if (isLong()) {
        return std::to_string(std::get<std::int64_t>(v_)) + "L";
    }
    if (isFloat()) {
        char buf[32];
        // %g keeps six significant digits and drops trailing zeros, so 1.0 prints as 1f; the
        // longest result fits easily in the 32 characters.
        std::snprintf(buf, sizeof buf, "%gf", static_cast<double>(std::get<float>(v_)));
        return buf;
    }
    if (isString()) {
        return "\"" + std::get<std::string>(v_) + "\"";
    }
    return "none";
}

const std::vector<HostMethod>& hostMethods() {
    // Built once, at the first call, and constant from then on, so pointers into it stay valid
    // until the program ends.
    static const std::vector<HostMethod> methods = [] {
        // The kind of each value must match what the Platform wrapper asks for: an int -1 for
        // internalGetTimeLeft would be logged as a wrong answer on every call with no host. Empty
        // braces mark methods without a result.
        std::vector<HostMethod> m = {
            {"getCoinCount", 0},
            {"getGemCount", 0},
            {"addCoinCount", {}},
            {"addGemCount", {}},
            {"callBilling", {}},
            {"getIsAdFree", false},
            {"getCardCount", 0},
            {"getPackageCount", 0},
            {"isAdReadyToDisplay", false},
            {"displayAd", {}},
            {"IsLowSDK", false},
            {"showFullScreen", {}},
            {"closeFullScreen", {}},
            {"isFullScreenReady", false},
            {"isFullScreenShowing", false},
            {"showFeatureView", {}},
            {"closeFeatureView", {}},
            {"internalGetTimeLeft", std::int64_t{-1}},
            {"hideFakeLoading", {}},
            {"internalGetSafeWidthRatio", 1.0f},
            {"isNetworkAccess", false},
            {"isNewMonth", false},
            {"isNextDayBonus", false},
            {"SetNotification", {}},
            {"CancelNotification", {}},
            {"Rate", {}},
            {"MoreGame", {}},
            {"IsEnterRealGame", false},
            {"IsShowedRate", false},
            {"setEnterRealGame", {}},
            {"setShowedRate", {}},
        };
        // Analytics calls have no result, so they share the empty answer; each name carries the
        // prefix that isAnalyticsEvent tests.
        for (const char* e : {"flurryEventUnlockAllTeam",
                              "flurryEventQuickPlayStart",
                              "flurryBuyPackage_Normal",
                              "flurryBuyPackage_Advance",
                              "flurryFirstBuyNormalPackage",
                              "flurryFirstBuyAdvancePackage",
                              "flurryCostGemUnlockMode",
                              "flurryEventHighestLevel",
                              "flurryEventHighestLevelTeam",
                              "flurryEventCoachUpgrade",
                              "flurryEventUnlockAction",
                              "flurryEventUnlockClothe",
                              "flurryEventUnlockBall",
                              "flurryEventBuyCard",
                              "flurryEventIAP",
                              "flurryEventBuyPhysical",
                              "flurryEventQuickPlayResult",
                              "flurryEventLeaguePlayResult",
                              "flurryEventLeaguePlayStart",
                              "flurryEventUnlockLeague",
                              "flurryEventPlayLeagueCount",
                              "flurryEventWinLeagueCount",
                              "flurryEventDailyBonus",
                              "flurryEventTimeBonus",
                              "flurryEventAchievementWin",
                              "flurryEventAchievementOpenPackages",
                              "flurryEventAchievementCoachMax",
                              "flurryTutorial",
                              "flurryOpenPackageCount",
                              "flurryLevel_Enter",
                              "flurryLevel_Win",
                              "flurryLevel_Lose"}) {
            m.push_back({e, {}});
        }
        return m;
    }();
    return methods;
}

// Matches the whole name and its case, and gives null for a name that is not listed.
const HostMethod* findHostMethod(const std::string& name) {
    for (const HostMethod& m : hostMethods()) {
        if (m.name == name) {
            return &m;
        }
    }
    return nullptr;
}

// Void and unknown methods look alike here; findHostMethod tells them apart.
HostValue noHostValue(const std::string& method) {
    const HostMethod* m = findHostMethod(method);
    return m ? m->noHost : HostValue{};
}

bool isAnalyticsEvent(const std::string& method) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The table is not consulted, so an unlisted name with the prefix passes too.
    return method.rfind("flurry", 0) == 0;
}

} // namespace fb
