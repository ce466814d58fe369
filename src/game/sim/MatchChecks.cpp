/*
 * Measures the live court and the finished result against a set of rules and writes each breach
 * into the shared MatchResult as a line of text. The per-step check only reads the court and the
 * ball, while the final one works from the result alone, so scores and made-shot counts must be
 * filled in before it runs. Both report through the same function, which callers may also use for
 * breaches they find themselves.
 */
#include "game/sim/MatchChecks.h"

#include "engine/core/Time.h"
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/player/Player.h"
#include "game/sim/BoxScore.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"

#include <cmath>
#include <cstdio>

namespace fb::sim {

void MatchChecks::fail(const std::string& what) {
    if (r_.invariantFailures.size() < 20) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "t=%.2f ", engine::Time::time());
        r_.invariantFailures.push_back(buf + what);
    }
}

void MatchChecks::step(const Court& court) {
    if (Ball* b = Ball::instance) {
        const glm::vec3 p = b->getPosition();
        // The range test is negated as a whole so that a NaN coordinate, which fails every
        // comparison, counts as outside too.
        if (!(std::fabs(p.x) < 10 && std::fabs(p.z) < 16 && p.y > -0.5f && p.y < 20) || std::isnan(p.x)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
            fail(std::string("ball outside its box at ") + buf);
        }
    }
    const Team* teams[2] = {court.teamUser, court.teamComputer};
    int holders = 0;
    for (const Team* t : teams) {
        for (const Player* p : t->players()) {
            holders += p && p->isControlBall ? 1 : 0;
        }
    }
    if (holders > 1) {
        fail(std::to_string(holders) + " players control the ball");
    }
    // Neither side on offence passes; only both at once is a breach.
    if (teams[0]->isOffense && teams[1]->isOffense) {
        fail("both teams on offence");
    }
    for (const auto* counts : {&court.count_PauseData_User, &court.count_PauseData_Com}) {
        if ((*counts)[1] > (*counts)[0]) {
            fail("more field goals than shoot attempts");
        }
    }
}

void MatchChecks::finalScore() {
    for (int side = 0; side < 2; ++side) {
        const int score = side == 0 ? r_.userScore : r_.comScore;
        // For example 3 free throws, 10 twos and 4 threes must give 3 + 20 + 12 = 35.
        const int counted = r_.madeFreeThrows[side] + 2 * r_.madeTwos[side] + 3 * r_.madeThrees[side];
        if (score != counted) {
            fail("score " + std::to_string(score) + " is not the " + std::to_string(counted) +
                 " the ball counted");
        }
    }
}

} // namespace fb::sim
