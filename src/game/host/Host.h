#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fb {

// The game talks to its host (on a phone, the activity that owns the balances, adverts and
// purchases) by method name with boxed arguments, because that is the only way the phone's host
// activity can be reached: a call by name through the Java bridge. Keeping the same shape here
// lets the very same game code run against the phone host, the desktop host or no host at all,
// and keeps the method names (which the phone side must match) in one visible table.

// One boxed argument or result: nothing, bool, int, long, float or string.
class HostValue {
public:
    HostValue() = default;
    HostValue(bool v) : v_(v) {}
    HostValue(int v) : v_(v) {}
    HostValue(std::int64_t v) : v_(v) {}
    HostValue(float v) : v_(v) {}
    HostValue(std::string v) : v_(std::move(v)) {}
    HostValue(const char* v) : v_(std::string(v)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<int>(v_); }
    bool isLong() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isFloat() const { return std::holds_alternative<float>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }

    // Conversions that answer `fallback` when the value is of another kind; whole numbers
    // convert between int and long (clamped), and to float.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asLong(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0.0f) const;
    std::string asString(const std::string& fallback = {}) const;

    // For log lines: `none`, `true`, `12`, `12L`, `0.5f`, `"text"`.
    std::string describe() const;

    bool operator==(const HostValue& other) const = default;

private:
    std::variant<std::monostate, bool, int, std::int64_t, float, std::string> v_;
};

using HostArgs = std::vector<HostValue>;

// A host: answers calls by method name. Void methods answer an empty value.
class Host {
public:
    virtual ~Host() = default;
    virtual std::string name() const = 0;
    virtual HostValue call(const std::string& method, const HostArgs& args) = 0;
};

// The host methods the game calls, with the value the game must see when there is no host.
struct HostMethod {
    std::string name;
    HostValue noHost; // empty for void methods
};

const std::vector<HostMethod>& hostMethods();
const HostMethod* findHostMethod(const std::string& name);
// The no-host answer of `method`; empty for void and unknown methods.
HostValue noHostValue(const std::string& method);
bool isAnalyticsEvent(const std::string& method);

} // namespace fb
