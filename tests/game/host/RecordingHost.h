/*
 * A scripted host for tests: a call is first logged with its arguments and then answered by the
 * supplied function, so a test can steer what the game is told and check what it asked.
 */
#pragma once
#include "game/host/Host.h"

#include <functional>
#include <string>
#include <vector>

namespace fb::test {

// Answers every call with a value of the kind `answer` gives and remembers what was asked.
class RecordingHost : public Host {
public:
    struct Call {
        std::string method;
        HostArgs args;
    };
    explicit RecordingHost(std::vector<Call>& calls, std::function<HostValue(const std::string&)> answer)
        : calls_(calls), answer_(std::move(answer)) {}
    std::string name() const override { return "recording"; }
    HostValue call(const std::string& method, const HostArgs& args) override {
        calls_.push_back({method, args});
        return answer_(method);
    }
    static int count(const std::vector<Call>& calls, const std::string& method) {
        int n = 0;
        for (const Call& c : calls) {
            n += c.method == method ? 1 : 0;
        }
        return n;
    }

private:
    // Refers to the test's own list, because Platform takes ownership of the host and the test
    // still has to read the calls. The list must outlive the host.
    std::vector<Call>& calls_;
    std::function<HostValue(const std::string&)> answer_;
};

} // namespace fb::test
