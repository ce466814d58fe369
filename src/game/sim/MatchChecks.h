#pragma once
#include <string>

namespace fb {
class Court;
namespace sim {

struct MatchResult;

// The rules a match must keep at every fixed step (the soak test's checks): the ball inside its
// box, one holder at most, one side on offence, no more field goals than attempts, and at the
// end a score that is the baskets the ball counted. Failures go to the result with their game
// time, the first twenty of them.
class MatchChecks {
public:
    explicit MatchChecks(MatchResult& result) : r_(result) {}

    void step(const Court& court);
    void finalScore();
    void fail(const std::string& what);

private:
    MatchResult& r_;
};

} // namespace sim
} // namespace fb
