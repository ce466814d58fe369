/*
 * Builds small object trees in a Scene and checks what their transforms report: parenting with and
 * without keeping the world place, Euler conversion, activity, kept world values, and places
 * supplied by a PositionSource. Expected values are worked out by hand, or recomputed by
 * worldFromLocals and rotationFromLocals, which walk up the parents using local values. The tests
 * of kept values depend on order: read first so that something is kept, then move, then read
 * again.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace fb::engine;

namespace {

// Takes the expected vector first and the actual one second. A failure is reported at these lines
// rather than at the caller's, so the large loop below adds a SCOPED_TRACE to say which move was
// running.
void expectVec(const glm::vec3& e, const glm::vec3& a) {
    EXPECT_NEAR(e.x, a.x, 1e-4f);
    EXPECT_NEAR(e.y, a.y, 1e-4f);
    EXPECT_NEAR(e.z, a.z, 1e-4f);
}

TEST(TransformTest, ParentingKeepsOrResetsWorldPosition) {
    Scene s("t", 0);
    GameObject& parent = s.createObject("parent");
    parent.setPosition({1, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    GameObject& a = s.createObject("a");
    a.setPosition({0, 0, 5});
    // With true the world place is kept, so a stays at (0, 0, 5) although its new parent stands at
    // (1, 0, 0) and is turned.
    a.setParent(&parent, true);
    expectVec({0, 0, 5}, a.position());
    GameObject& b = s.createObject("b");
    // Set before parenting: with false the local place is kept and reinterpreted under the parent.
    // The parent's (1, 0, 0) plus the turned (1, 0, 0) gives (2, 0, 0).
    b.setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);
    // Local +z of a parent yawed 90 degrees points along world +x.
    expectVec({2, 0, 0}, b.position());
    // The scene is searched by a path from a root object, an object by a name relative to itself.
    EXPECT_EQ(&b, s.find("parent/b"));
    EXPECT_EQ(&b, parent.find("b"));
}

TEST(TransformTest, EulerAnglesRoundTripInDegrees) {
    // The angles themselves are compared, not the rotations they stand for, so 270 must come back
    // as 270 and not as the equal turn of -90.
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 0, 0}, {300, 120, 15}};
    for (const auto& e : cases) {
        expectVec(e, eulerFromQuat(quatFromEuler(e)));
    }
    // Look rotation faces +z toward the target.
    const glm::quat q = lookRotation({1, 0, 0});
    expectVec({1, 0, 0}, q * glm::vec3(0, 0, 1));
}

TEST(TransformTest, HidingAParentHidesItsChildren) {
    Scene s("t", 0);
    GameObject& p = s.createObject("p");
    GameObject& c = s.createObject("c", &p);
    // Hiding the parent leaves the child's own flag alone, which is why showing the parent again
    // is enough to bring the child back.
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    p.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

// The world matrix built from the local transforms up the tree, with nothing kept.
glm::mat4 worldFromLocals(const GameObject& o) {
    // The parent's matrix goes on the left, so the local transform is applied first; an object
    // without a parent ends the recursion.
    return o.parent() ? worldFromLocals(*o.parent()) * o.localMatrix() : o.localMatrix();
}

// Composed from quaternions alone, not taken out of the world matrix: a mirrored parent puts a
// reflection into that matrix, which no quaternion can hold.
glm::quat rotationFromLocals(const GameObject& o) {
    return o.parent() ? glm::normalize(rotationFromLocals(*o.parent()) * o.localRotation())
                      : o.localRotation();
}

// Every way to move an object, applied to a grandparent, a parent or the child itself after
// all of them were read: what the child reports afterwards must follow.
TEST(TransformTest, KeptWorldTransformsFollowEveryMoveUpTheTree) {
    using Move = void (*)(GameObject&, GameObject&);
    // Each move gets the object to change and a spare object, which the two reparenting moves use
    // as the new parent. The lambdas capture nothing, so they convert to the plain function
    // pointer.
    const std::pair<const char*, Move> moves[] = {
        {"local position",
         [](GameObject& o, GameObject&) {
             o.setLocalPosition({1, 2, 3});
         }},
        {"local rotation",
         [](GameObject& o, GameObject&) {
             o.setLocalRotation(quatFromEuler({0, 40, 0}));
         }},
        {"local euler",
         [](GameObject& o, GameObject&) {
             o.setLocalEulerAngles({10, 0, 20});
         }},
        {"mirrored",
         [](GameObject& o, GameObject&) {
             o.setLocalScale({-1, 1, 1});
         }},
        {"world position",
         [](GameObject& o, GameObject&) {
             o.setPosition({-4, 0, 2});
         }},
        {"world rotation",
         [](GameObject& o, GameObject&) {
             o.setEulerAngles({0, 200, 0});
         }},
        {"look at",
         [](GameObject& o, GameObject&) {
             o.lookAt({5, 0, 5});
         }},
        {"reparented keeping local", [](GameObject& o, GameObject& other) { o.setParent(&other, false); }},
        {"reparented keeping world", [](GameObject& o, GameObject& other) { o.setParent(&other, true); }},
        {"unparented", [](GameObject& o, GameObject&) { o.setParent(nullptr, false); }},
    };
    for (const auto& [what, move] : moves) {
        // Levels 0 to 2 move top, mid and leaf after a full read; 3 to 5 move the same three after
        // reading the rotation alone. Level 4, for example, is 4 % 3 = 1, so mid.
        for (int level = 0; level < 6; ++level) {
            const bool onlyRotation = level >= 3;
            SCOPED_TRACE(std::string(what) + " at level " + std::to_string(level % 3) +
                         (onlyRotation ? " after reading the rotation alone" : ""));
            Scene s("t", 0);
            GameObject& other = s.createObject("other");
            other.setLocalPosition({0, 5, 0});
            other.setLocalEulerAngles({0, 0, 30});
            GameObject& top = s.createObject("top");
            top.setLocalPosition({2, 0, 0});
            top.setLocalEulerAngles({0, 90, 0});
            GameObject& mid = s.createObject("mid", &top);
            mid.setLocalPosition({0, 1, 1});
            // Mirrored, so that the tree above the leaf holds a reflection as well as turns and
            // offsets.
            mid.setLocalScale({-1, 1, 1});
            GameObject& leaf = s.createObject("leaf", &mid);
            leaf.setLocalPosition({0.5f, 0, 0});
            leaf.setLocalEulerAngles({0, 30, 0});
            // Read once so it is kept.
            (void)leaf.rotation();
            if (!onlyRotation) {
                (void)leaf.worldMatrix();
                (void)leaf.position();
                (void)leaf.worldToLocalMatrix();
            }
            GameObject* levels[] = {&top, &mid, &leaf};
            move(*levels[level % 3], other);
            const glm::mat4 expected = worldFromLocals(leaf);
            for (int c = 0; c < 4; ++c) {
                for (int r = 0; r < 4; ++r) {
                    // glm stores matrices by column, hence the column index first.
                    EXPECT_NEAR(expected[c][r], leaf.worldMatrix()[c][r], 1e-5f);
                }
            }
            expectVec(glm::vec3(expected[3]), leaf.position());
            // The two matrices must cancel out; if one were stale after the move, the point would
            // not return to (1, 2, 3).
            expectVec(glm::vec3(1, 2, 3),
                      glm::vec3(leaf.worldToLocalMatrix() * leaf.worldMatrix() * glm::vec4(1, 2, 3, 1)));
            expectVec(rotationFromLocals(leaf) * glm::vec3(0, 0, 1), leaf.forward());
        }
    }
}

// A position source is asked once, at the first read of the object or of anything under it,
// and a position set by hand takes its place.
TEST(TransformTest, PositionSourceIsAskedOnceWhenFirstRead) {
    // Sets the local position from inside the read that asked for it, so that setter must not lead
    // to a second request; asked counts them.
    struct Source : PositionSource {
        int asked = 0;
        void placeNow(GameObject& o) override {
            ++asked;
            o.setLocalPosition({0, 1, 0});
        }
    } source;
    Scene s("t", 0);
    GameObject& parent = s.createObject("parent");
    parent.setPosition({2, 0, 0});
    GameObject& hand = s.createObject("hand", &parent);
    GameObject& ball = s.createObject("ball", &hand);
    ball.setLocalPosition({0, 0, 1});
    // Read before the source is attached, so that the ball has a kept place that the source must
    // make out of date.
    expectVec({2, 0, 1}, ball.position());
    hand.setPositionSource(&source);
    EXPECT_EQ(0, source.asked);
    expectVec({2, 1, 1}, ball.position()); // the child's cached place was forgotten
    expectVec({2, 1, 0}, hand.position());
    EXPECT_EQ(1, source.asked);
    // Attached again and then placed by hand before any read: the count staying at 1 shows that
    // the pending request was dropped.
    hand.setPositionSource(&source);
    hand.setPosition({5, 5, 5});
    expectVec({5, 5, 5}, hand.position());
    EXPECT_EQ(1, source.asked);
}

} // namespace
