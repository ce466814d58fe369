// Plays a fixed series of seeded headless matches and prints, for each, a hash of every fixed
// step's players, hands, ball and score. Two builds that print the same lines played the same
// matches step for step; run it before and after a change that must not change play.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/player/Player.h"
#include "game/sim/MatchRunner.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/vec3.hpp>

namespace {

// Running 64-bit hash. Each byte is xored in and the result multiplied, wrapping on overflow, so
// the order of the values counts as much as the values themselves.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ c[i]) * 1099511628211ull;
        }
    }
    // Hashes the raw float bits with no rounding, so the smallest drift in a position changes the
    // digest.
    void vec(const glm::vec3& v) { bytes(&v, sizeof v); }
    void integer(int v) { bytes(&v, sizeof v); }
};

// Adds one step's state to the digest. The order is fixed: the user's team, the computer's team,
// the ball, then the quarter and its clock. A step without a court or without both teams adds
// nothing. Reordering or adding a field changes every printed hash, so compare only builds that
// share this function.
void hashStep(Digest& d) {
    const fb::Court* court = fb::Court::instance;
    if (!court || !court->teamUser || !court->teamComputer) {
        return;
    }
    for (const fb::Team* team :
         {static_cast<const fb::Team*>(court->teamUser), static_cast<const fb::Team*>(court->teamComputer)}) {
        d.integer(team->Score);
        for (const fb::Player* p : team->players()) {
            // Empty slots are skipped without a marker, as are missing hands and a missing ball
            // below.
            if (!p) {
                continue;
            }
            d.vec(p->getPosition());
            d.integer(p->isControlBall ? 1 : 0);
            for (const fb::engine::GameObject* hand : {p->trans_LeftHand, p->trans_RightHand}) {
                if (hand) {
                    d.vec(hand->position());
                }
            }
        }
    }
    if (const fb::Ball* b = fb::Ball::instance) {
        d.vec(b->getPosition());
    }
    d.integer(court->quarter_num);
    d.bytes(&court->quarter_timeRemaining, sizeof court->quarter_timeRemaining);
}

} // namespace

int main(int argc, char** argv) {
    fb::engine::Log::setEchoEnabled(false);
    // Pairings over strong and weak sides, clubs and national teams, bots good and bad.
    struct Pairing {
        // Same order as the numbers in each row: {7, 14, 5, 5, 50, 60} is row 7 against row 14,
        // both at level 5, bot skill 50, quarter time 60.
        int user, com, userLevel, comLevel, skill, quarter;
    };
    const Pairing pairings[] = {
        {0, 1, 5, 5, 50, 60},     {7, 14, 5, 5, 50, 60},   {30, 15, 10, 1, 80, 60}, {3, 9, 3, 8, 50, 60},
        {25, 28, 10, 10, 70, 60}, {2, 5, 2, 2, 20, 60},    {19, 22, 6, 6, 60, 60},  {31, 0, 10, 5, 90, 60},
        {12, 16, 4, 7, 40, 60},   {10, 27, 1, 10, 50, 60}, {32, 36, 5, 5, 50, 60},  {8, 20, 9, 3, 0, 60},
        {13, 18, 5, 5, 100, 60},  {6, 11, 7, 2, 50, 120},  {24, 21, 3, 3, 50, 120}, {29, 26, 8, 8, 65, 120},
    };
    // An optional argument limits the run to the first matches. The loop also stops at the table's
    // end, so 20 still plays 16, and text that is no number gives 0 and plays none.
    const int count = argc > 1 ? std::atoi(argv[1]) : static_cast<int>(std::size(pairings));
    Digest all;
    for (int i = 0; i < count && i < static_cast<int>(std::size(pairings)); ++i) {
        const Pairing& g = pairings[i];
        fb::sim::MatchConfig cfg;
        // The seed follows the row's position, 100 for the first and 115 for the last. Append new
        // rows at the end, since inserting one shifts the seeds of those after it.
        cfg.seed = 100 + static_cast<std::uint64_t>(i);
        cfg.userRow = g.user;
        cfg.comRow = g.com;
        cfg.userLevel = g.userLevel;
        cfg.comLevel = g.comLevel;
        cfg.botSkill = g.skill;
        cfg.quarterTime = g.quarter;
        // A fresh digest for each match, so a difference shows on that match's own line.
        Digest d;
        // The callback refers to this iteration's d. The next iteration replaces it before
        // playing, and it is cleared after the loop.
        fb::sim::MatchRunner::onStep = [&d](const fb::sim::MatchResult&) { hashStep(d); };
        const fb::sim::MatchResult r = fb::sim::MatchRunner::play(cfg);
        std::printf("seed %3llu  %2d-%2d  %6lld steps  %016llx\n", static_cast<unsigned long long>(cfg.seed),
                    r.userScore, r.comScore, r.fixedSteps, static_cast<unsigned long long>(d.h));
        // Folds the match hashes together in order, so comparing the last line covers the whole
        // run.
        all.bytes(&d.h, sizeof d.h);
    }
    fb::sim::MatchRunner::onStep = nullptr;
    std::printf("all %016llx\n", static_cast<unsigned long long>(all.h));
    return 0;
}
