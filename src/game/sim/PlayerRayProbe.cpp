#include "game/sim/PlayerRayProbe.h"

#include "engine/core/GameObject.h"
#include "game/court/Court.h"
#include "game/player/Player.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"

#include <algorithm>
#include <cmath>

namespace fb::sim {

namespace {
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.95f;
constexpr float kHalfCylinder = kHeight * 0.5f - kRadius;
constexpr float kPassBySqr = (kRadius * 1.01f) * (kRadius * 1.01f);

// Distance along the ray to the capsule standing at `base`, or a negative number for a miss.
float hitDistance(const glm::vec3& from, const glm::vec3& dir, float length, const glm::vec3& base) {
    const glm::vec3 a = base + glm::vec3(0, kHeight * 0.5f - kHalfCylinder, 0);
    const glm::vec3 b = base + glm::vec3(0, kHeight * 0.5f + kHalfCylinder, 0);
    // Squared distance from a point of the ray to the capsule's axis segment.
    const auto distSqr = [&](float t) {
        const glm::vec3 p = from + dir * t;
        const float y = std::clamp(p.y, a.y, b.y);
        const glm::vec3 q(a.x, y, a.z);
        const glm::vec3 d = p - q;
        return glm::dot(d, d);
    };
    const float r2 = kRadius * kRadius;
    // A ray starting inside a body does not meet it (as the physics ray test answers).
    if (distSqr(0) <= r2) {
        return -1;
    }
    // Convex along the ray: find its least value, then bisect the approach for the first point
    // within the radius.
    float lo = 0, hi = length;
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (distSqr(m1) < distSqr(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    float tMin = (lo + hi) * 0.5f;
    if (distSqr(tMin) > r2) {
        return -1;
    }
    float inLo = 0, inHi = tMin;
    for (int i = 0; i < 30; ++i) {
        const float m = (inLo + inHi) * 0.5f;
        (distSqr(m) <= r2 ? inHi : inLo) = m;
    }
    return inHi;
}
} // namespace

bool PlayerRayProbe::cast(const glm::vec3& from, const glm::vec3& direction, float length,
                          const engine::GameObject* ignore, engine::GameObject** hitObject) {
    if (hitObject) {
        *hitObject = nullptr;
    }
    const Court* court = Court::instance;
    const float len = glm::length(direction);
    if (!court || len <= 0 || length <= 0) {
        return false;
    }
    const glm::vec3 dir = direction / len;
    float best = length * 2;
    engine::GameObject* bestObject = nullptr;
    for (const Team* t :
         {static_cast<const Team*>(court->teamUser), static_cast<const Team*>(court->teamComputer)}) {
        if (!t) {
            continue;
        }
        for (const Player* p : t->players()) {
            if (!p || !p->myTransform || p->myTransform == ignore) {
                continue;
            }
            const glm::vec3 base = p->myTransform->position();
            // Cheap reject: farther than the ray's reach plus the radius on the floor.
            const float dx = base.x - from.x, dz = base.z - from.z;
            const float reach = length + kRadius;
            if (dx * dx + dz * dz > reach * reach) {
                continue;
            }
            // Seen from above, the ray passes the axis no nearer than it does in space: a ray
            // that clearly passes by (a margin far above float error) cannot hit.
            const float hh = dir.x * dir.x + dir.z * dir.z;
            const float along = hh > 0 ? std::clamp((dx * dir.x + dz * dir.z) / hh, 0.0f, length) : 0.0f;
            const float ex = from.x + dir.x * along - base.x, ez = from.z + dir.z * along - base.z;
            if (ex * ex + ez * ez > kPassBySqr) {
                continue;
            }
            const float d = hitDistance(from, dir, length, base);
            if (d >= 0 && d < best) {
                best = d;
                bestObject = p->myTransform;
            }
        }
    }
    if (!bestObject) {
        return false;
    }
    if (hitObject) {
        *hitObject = bestObject;
    }
    return true;
}

} // namespace fb::sim
