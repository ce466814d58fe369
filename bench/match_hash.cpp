// Plays a fixed set of seeded matches and prints a hash of every player, hand, ball and score
// after each fixed step, so a change meant to keep the simulation the same can be checked to the
// bit: run it before and after and compare. `--trace FILE` writes one hash a step to find the
// first step that differs; `--no-bones` leaves the bone objects out.
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/player/Player.h"
#include "game/referee/Referee.h"
#include "game/sim/MatchRunner.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ b[i]) * 1099511628211ull;
        }
    }
    void f(float v) {
        v += 0.0f; // one zero
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        bytes(&u, 4);
    }
    void v3(const glm::vec3& v) {
        f(v.x);
        f(v.y);
        f(v.z);
    }
    void i(int v) { bytes(&v, sizeof v); }
};

// Without the bones: reading them poses them, which hides how little the rules themselves pose.
bool gWithBones = true;

std::uint64_t stepHash() {
    Hash h;
    const fb::Court* court = fb::Court::instance;
    if (!court) {
        return 0;
    }
    const fb::Team* teams[2] = {court->teamUser, court->teamComputer};
    for (const fb::Team* t : teams) {
        h.i(t ? t->Score : -1);
        if (!t) {
            continue;
        }
        for (const fb::Player* p : t->players()) {
            if (!p) {
                continue;
            }
            h.v3(p->getPosition());
            const glm::quat q = p->gameObject().rotation();
            h.f(q.w);
            h.f(q.x);
            h.f(q.y);
            h.f(q.z);
            for (const fb::engine::GameObject* b :
                 {p->trans_LeftHand, p->trans_RightHand, p->trans_Head, p->trans_RootBone, p->trans_ball}) {
                if (gWithBones) {
                    h.v3(b ? b->position() : glm::vec3(0));
                }
            }
            h.i(p->isControlBall ? 1 : 0);
        }
    }
    if (const fb::Ball* b = fb::Ball::instance) {
        h.v3(b->getPosition());
    }
    if (const fb::Referee* r = fb::Referee::instance; r && r->trans_ball && gWithBones) {
        h.v3(r->trans_ball->position());
    }
    h.i(court->quarter_num);
    h.f(court->quarter_timeRemaining);
    return h.h;
}

struct Pairing {
    int user, com, userLevel, comLevel, skill, quarter;
};

} // namespace

int main(int argc, char** argv) {
    std::FILE* trace = nullptr;
    int only = -1;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--trace") == 0 && a + 1 < argc) {
            trace = std::fopen(argv[++a], "w");
        } else if (std::strcmp(argv[a], "--match") == 0 && a + 1 < argc) {
            only = std::atoi(argv[++a]);
        } else if (std::strcmp(argv[a], "--no-bones") == 0) {
            gWithBones = false;
        }
    }
    // The soak test's pairings, then the simulate command's default match over five seeds.
    std::vector<Pairing> pairings = {
        {7, 14, 5, 5, 50, 60},    {0, 1, 1, 1, 30, 60},    {30, 15, 10, 1, 80, 60},  {3, 9, 3, 8, 50, 60},
        {25, 28, 10, 10, 70, 60}, {2, 5, 2, 2, 20, 60},    {19, 22, 6, 6, 60, 60},   {31, 0, 10, 5, 90, 60},
        {12, 16, 4, 7, 40, 60},   {10, 27, 1, 10, 50, 60}, {32, 36, 5, 5, 50, 60},   {8, 20, 9, 3, 0, 60},
        {13, 18, 5, 5, 100, 60},  {6, 11, 7, 2, 50, 60},   {24, 21, 3, 3, 50, 60},   {29, 26, 8, 8, 65, 60},
        {4, 23, 5, 9, 35, 60},    {17, 1, 2, 6, 50, 60},   {34, 38, 10, 10, 50, 60}, {14, 7, 5, 5, 50, 60},
        {9, 3, 1, 1, 75, 60},     {28, 30, 4, 10, 50, 60},
    };
    const std::size_t soak = pairings.size();
    for (int s = 0; s < 5; ++s) {
        pairings.push_back({7, 14, 5, 5, 50, 120});
    }
    Hash all;
    for (std::size_t m = 0; m < pairings.size(); ++m) {
        if (only >= 0 && static_cast<int>(m) != only) {
            continue;
        }
        const Pairing& g = pairings[m];
        fb::sim::MatchConfig cfg;
        cfg.seed = m < soak ? 1001 + m : 1 + (m - soak);
        cfg.userRow = g.user;
        cfg.comRow = g.com;
        cfg.userLevel = g.userLevel;
        cfg.comLevel = g.comLevel;
        cfg.botSkill = g.skill;
        cfg.quarterTime = g.quarter;
        Hash match;
        long long step = 0;
        fb::sim::MatchRunner::onStep = [&](const fb::sim::MatchResult&) {
            const std::uint64_t s = stepHash();
            match.bytes(&s, sizeof s);
            if (trace) {
                std::fprintf(trace, "%zu %lld %016llx\n", m, ++step, static_cast<unsigned long long>(s));
            }
        };
        const fb::sim::MatchResult r = fb::sim::MatchRunner::play(cfg);
        all.bytes(&match.h, sizeof match.h);
        std::printf("match %2zu seed %4llu  %3d-%-3d  %6lld steps  %016llx\n", m,
                    static_cast<unsigned long long>(cfg.seed), r.userScore, r.comScore, r.fixedSteps,
                    static_cast<unsigned long long>(match.h));
    }
    std::printf("all %016llx\n", static_cast<unsigned long long>(all.h));
    if (trace) {
        std::fclose(trace);
    }
    return 0;
}
