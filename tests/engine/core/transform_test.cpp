#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace fb::engine;

namespace {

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
    a.setParent(&parent, true);
    expectVec({0, 0, 5}, a.position());
    GameObject& b = s.createObject("b");
    b.setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);
    // Local +z of a parent yawed 90 degrees points along world +x.
    expectVec({2, 0, 0}, b.position());
    EXPECT_EQ(&b, s.find("parent/b"));
    EXPECT_EQ(&b, parent.find("b"));
}

TEST(TransformTest, EulerAnglesRoundTripInDegrees) {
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
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    p.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

} // namespace
