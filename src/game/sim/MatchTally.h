#pragma once
#include <optional>
#include <string>

namespace fb {
template <class T> class State;
class Ball;
namespace sim {

struct MatchResult;

// Counts, step by step, what the box score needs beyond the court's own statistics: each shot
// as it goes up (free throw, three, lay-up), each basket as the ball records it, and the
// opening tip's winner.
class MatchTally {
public:
    // After a fixed step. Returns what looks wrong (a basket worth other than its kind), if
    // anything.
    std::optional<std::string> step(MatchResult& r);

private:
    void countShot(const Ball& ball, MatchResult& r);
    std::optional<std::string> countBasket(int side, int delta, MatchResult& r);

    const State<Ball>* lastBallState_ = nullptr;
    int lastScore_[2] = {-1, -1};
};

} // namespace sim
} // namespace fb
