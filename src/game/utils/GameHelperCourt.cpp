/*
 * Answers geometric questions about the court and moves players, the referee and the ball one
 * fixed step per call. A MoveTo call reads the current position, returns true if the goal counts
 * as reached, and otherwise writes a position at most speed times the fixed delta nearer, so
 * callers repeat it each fixed step until it returns true. Players also get a forward ray and a
 * side-step whose timer lives in the player between calls. The clamps keep targets near the court,
 * with wider limits for the ball than for players.
 */
#include "game/utils/GameHelperCourt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// A squared distance: the reach radius is about 0.316 units.
constexpr float kReachSqr = 0.1f;
constexpr float kProbeHeight = 1;
constexpr float kProbeLength = 0.9f;

// Never overshoots: when the rest of the way fits into maxStep it returns the target itself, which
// is what lets the equality tests in the referee and ball moves succeed on the next call. The
// tiny-length test also keeps the division away from zero.
glm::vec3 stepTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len < 1e-9f) {
        return to;
    }
    return from + d * (maxStep / len);
}

// Two targets escape the clamp, so that a player can leave the court for them: the player's own
// bassline_targetPos and a point within reach of the ball. If the match has no ball position to
// give, the target is clamped.
void clampPlayerTarget(const Player* player, glm::vec3& target) {
    if (MathHelper::isVector3Equal(target, player->bassline_targetPos)) {
        return;
    }
    glm::vec3 ball;
    if (player->match().ballPosition(ball) && MathHelper::getSqrDistance_vec2(target, ball) < kReachSqr) {
        return;
    }
    GameHelperCourt::StandardPlayerPos(target);
}
} // namespace

// Area numbers do not rise with distance: from the basket outwards they run 3, 2, 1, 4, 5, 6, 7.
// Upper bounds are inclusive, so 5 gives area 2 and 7.25 gives area 1.
int GameHelperCourt::getShootDistanceArea(float d) {
    if (d > 5 && d <= 7.25f)
        return 1;
    if (d > 2.5f && d <= 5)
        return 2;
    if (d <= 2.5f)
        return 3;
    if (d > 7.25f && d <= 9)
        return 4;
    if (d > 9 && d <= 11)
        return 5;
    if (d > 11 && d <= 13)
        return 6;
    if (d > 13)
        return 7;
    engine::Log::error("not find distance");
    return 0;
}

bool GameHelperCourt::IsInThreePointArea(const glm::vec3& position, bool isLeft) {
    const glm::vec3& basket = isLeft ? Global::posBallIn_Left_Ground : Global::posBallIn_Right_Ground;
    // 52.5625 is 7.25 squared, which saves a square root. From (0, 0, 5) the left basket is 7.325
    // away, squared about 53.66, so the point counts; exactly 7.25 does not.
    return MathHelper::getSqrDistance(position, basket) > 52.5625f;
}

// Standing on the line is already out. The player clamp stops at 7.49 and 13.9, just inside these
// limits, while the ball clamp reaches 8.49 and 14.9 and so allows a ball that is out.
bool GameHelperCourt::IsOutside(const glm::vec3& p) {
    return std::fabs(p.z) >= 14 || std::fabs(p.x) >= 7.5f;
}

void GameHelperCourt::StandardPlayerPos(glm::vec3& p) {
    p.x = std::clamp(p.x, -7.49f, 7.49f);
    p.y = std::clamp(p.y, 0.0f, 20.0f);
    p.z = std::clamp(p.z, -13.9f, 13.9f);
}

void GameHelperCourt::StandardBallPos(glm::vec3& p) {
    p.x = std::clamp(p.x, -8.49f, 8.49f);
    p.y = std::clamp(p.y, 0.0f, 20.0f);
    p.z = std::clamp(p.z, -14.9f, 14.9f);
}

bool GameHelperCourt::isReachTargetPos(const Player* player, const glm::vec3& target) {
    return MathHelper::getSqrDistance_vec2(player->getPosition(), target) < kReachSqr;
}

bool GameHelperCourt::rayCast(const glm::vec3& from, const glm::vec3& direction, float length,
                              const engine::GameObject* ignore, engine::GameObject** hitObject) {
    engine::GameObject* dummy = nullptr;
    // Bound to the caller's pointer or to the local one, so later code can write the result
    // without a null test; clearing it first means a miss leaves null.
    engine::GameObject*& hit = hitObject ? *hitObject : dummy;
    hit = nullptr;
    if (rayProbe) {
        return rayProbe(from, direction, length, ignore, &hit);
    }
    engine::Scene* scene = ignore ? &ignore->scene() : engine::SceneManager::active();
    engine::PhysicsWorld* world = scene ? scene->findComponent<engine::PhysicsWorld>() : nullptr;
    // Without a scene or physics world the way counts as free, and movement goes on unhindered.
    if (!world) {
        return false;
    }
    const engine::RayHit r = world->raycast(from, direction, length, ignore);
    hit = r.object;
    return r.hit;
}

bool GameHelperCourt::MoveTo(Player* player, glm::vec3 target, float speed, bool isLookAtTargetPos) {
    if (!player) {
        engine::Log::error("not find player");
        return false;
    }
    if (isReachTargetPos(player, target)) {
        return true;
    }
    clampPlayerTarget(player, target);
    if (isLookAtTargetPos) {
        player->LookAtSmooth(target);
    }
    const float dt = engine::Time::fixedDeltaTime();
    const glm::vec3 pos = player->getPosition();
    // Flattened for the ray alone, which must run level at kProbeHeight; the step itself goes to
    // the full target, height included.
    glm::vec3 dir = target - pos;
    dir.y = 0;
    const float len = glm::length(dir);
    const glm::vec3 from = MathHelper::setY(pos, kProbeHeight);
    // The length test comes first because dir is divided by len. Root-motion players skip the ray,
    // and passing the player's own transform keeps it from hitting the caster.
    const bool blocked =
        len > 1e-6f && !player->isRootMotion && rayCast(from, dir / len, kProbeLength, player->myTransform);
    if (blocked) {
        // Side-step round the obstacle: right, then left for a second, then right again for a
        // second, then a fresh timer.
        const glm::vec3 right = player->myTransform->right();
        // A reference, so the countdown survives between calls; it runs down only on blocked
        // steps. A draw of 3 gives two seconds right (3 to 1), one left (1 to 0), one right (0 to
        // -1), then a new draw.
        float& t = player->timeGoRight;
        if (t > 1 || (t > -1 && t <= 0)) {
            t -= dt;
            target = pos + right;
        } else if (t > 0 && t <= 1) {
            t -= dt;
            target = pos - right;
        } else {
            t = engine::Random::range(1.0f, 5.0f);
            // On the step that draws a timer the target is still the original one. If the obstacle
            // stands within one unit of it, the player is as close as he can get and the move
            // ends; otherwise this step goes straight on.
            if (MathHelper::getSqrDistance(pos, target) <= 1) {
                return true;
            }
        }
        // The side-step point was computed from the position and may lie past a line, so it needs
        // its own clamp.
        clampPlayerTarget(player, target);
    }
    player->setPositon(stepTowards(pos, target, speed * dt));
    return false;
}

bool GameHelperCourt::MoveTo(BaseObject* referee, const glm::vec3& target, float speed,
                             bool isLookAtTargetPos) {
    if (!referee) {
        engine::Log::error("not find referee");
        return false;
    }
    const glm::vec3 pos = referee->getPosition();
    if (MathHelper::isVector3Equal(pos, target)) {
        return true;
    }
    if (isLookAtTargetPos) {
        referee->LookAt(target);
    }
    referee->setPositon(stepTowards(pos, target, speed * engine::Time::fixedDeltaTime()));
    return false;
}

bool GameHelperCourt::MoveTo(engine::GameObject* ball, glm::vec3 target, float speed) {
    if (!ball) {
        engine::Log::error("not find ball");
        return false;
    }
    const glm::vec3 pos = ball->position();
    if (MathHelper::isVector3Equal(pos, target)) {
        return true;
    }
    StandardBallPos(target);
    ball->setPosition(stepTowards(pos, target, speed * engine::Time::fixedDeltaTime()));
    return false;
}

} // namespace fb
