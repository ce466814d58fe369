/*
 * Fires random horizontal rays among randomly placed players and asks both the Bullet-backed
 * rayCast and PlayerRayProbe::cast what each one meets. Rays passing close to the edge of a player
 * are left out, since the two may fairly disagree there. Counters at the end make sure enough rays
 * were compared and enough of them hit.
 */
#include "game/court/MatchFixture.h"
#include "game/sim/PlayerRayProbe.h"
#include "game/utils/GameHelperCourt.h"

#include <cmath>

namespace fb::test {
namespace {

class PlayerRayProbeTest : public MatchFixture {
protected:
    PlayerRayProbeTest() { withPhysics = true; }
    void TearDown() override {
        // The hook is static and outlives the fixture, so it is cleared before the match is torn
        // down.
        GameHelperCourt::rayProbe = nullptr;
        MatchFixture::TearDown();
    }
    // Floor distance from the ray's segment to a player's axis.
    static float clearance(const glm::vec3& from, const glm::vec3& dir, float len, const glm::vec3& p) {
        const glm::vec2 a(from.x, from.z), d(dir.x, dir.z), c(p.x, p.z);
        const float dd = glm::dot(d, d);
        // Distance along the ray to the point nearest the player, held within the segment; this
        // relies on dir having unit length on the floor. From the origin along +x with len 2, a
        // player at x = 3, z = 0.4 gives t = 2 and a clearance of about 1.08.
        const float t = dd > 0 ? std::clamp(glm::dot(c - a, d) / dd, 0.0f, len) : 0;
        return glm::distance(a + d * t, c);
    }
};

// Headless matches answer the obstacle ray from the capsules alone; where a ray clearly hits or
// clearly misses a player, it must name the same player Bullet does.
TEST_F(PlayerRayProbeTest, NamesTheSamePlayerAsThePhysicsRayExceptOnAGraze) {
    std::vector<Player*> players;
    for (Team* t : {static_cast<Team*>(m.teamUser), static_cast<Team*>(m.teamComputer)}) {
        for (Player* p : t->players()) {
            players.push_back(p);
        }
    }
    int compared = 0, hits = 0;
    for (int round = 0; round < 40; ++round) {
        for (Player* p : players) {
            p->setPositon({engine::Random::range(-5.0f, 5.0f), 0, engine::Random::range(-8.0f, 8.0f)});
        }
        frames(1); // the physics world sees the new places
        for (int k = 0; k < 25; ++k) {
            Player* from = players[static_cast<std::size_t>(engine::Random::range(0, 10))];
            const float a = engine::Random::range(0.0f, 6.2832f);
            const glm::vec3 dir(std::cos(a), 0, std::sin(a));
            const glm::vec3 start = MathHelper::setY(from->getPosition(), 1);
            const float len = engine::Random::range(0.9f, 6.0f);
            bool graze = false;
            for (Player* p : players) {
                // The player casting the ray gets a fixed 1, which can never count as a graze.
                const float c = p == from ? 1 : clearance(start, dir, len, p->getPosition());
                // A clearance between 0.25 and 0.35 to any player drops the ray, even if another
                // player stands in front of him.
                graze = graze || std::fabs(c - 0.3f) < 0.05f;
            }
            if (graze) {
                continue;
            }
            engine::GameObject* bullet = nullptr;
            engine::GameObject* probe = nullptr;
            // With a probe installed, rayCast could answer from it and the comparison would lose
            // its independent side.
            GameHelperCourt::rayProbe = nullptr;
            const bool bulletHit = GameHelperCourt::rayCast(start, dir, len, from->myTransform, &bullet);
            const bool probeHit = sim::PlayerRayProbe::cast(start, dir, len, from->myTransform, &probe);
            ASSERT_EQ(bulletHit, probeHit) << "round " << round << " ray " << k;
            EXPECT_EQ(bullet, probe) << "round " << round << " ray " << k;
            ++compared;
            hits += bulletHit ? 1 : 0;
        }
    }
    // Of 40 x 25 = 1000 rays, fewer than 200 may be dropped as grazes.
    EXPECT_GT(compared, 800);
    EXPECT_GT(hits, 50) << "the rays must meet players often enough to mean something";
}

} // namespace
} // namespace fb::test
