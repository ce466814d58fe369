#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace fb {

// Small vector, array and random helpers of the play rules and the screens. Every percentage
// decision goes through isInPercent, so the one seeded random source decides everything.
class MathHelper {
public:
    // True when a uniform draw in [0, 100] is below p.
    static bool isInPercent(float p);

    static float getSqrDistance(const glm::vec3& a, const glm::vec3& b);
    // Over x and z only (the floor).
    static float getSqrDistance_vec2(const glm::vec3& a, const glm::vec3& b);

    static glm::vec3 setX(glm::vec3 v, float x);
    static glm::vec3 setY(glm::vec3 v, float y);
    static glm::vec3 setZ(glm::vec3 v, float z);
    static glm::vec3 setOffestX(glm::vec3 v, float dx);
    static glm::vec3 setOffestY(glm::vec3 v, float dy);
    static glm::vec3 setOffestZ(glm::vec3 v, float dz);
    static glm::vec3 setOffsetXYZ(glm::vec3 v, float dx, float dy, float dz);
    // (x, z).
    static glm::vec2 vector3To2(const glm::vec3& v);
    // Every component within 0.000001.
    static bool isVector3Equal(const glm::vec3& a, const glm::vec3& b);
    static bool isVector2Equal(const glm::vec2& a, const glm::vec2& b);

    // Clock text: "0:00" at or below zero, "12.3" up to 15 s, else "m:ss".
    static std::string floatToClockFormat(float seconds);

    static bool isArrayHaveNum(const std::vector<int>& array, int num);
    static int getArraySum(const std::vector<int>& array);
    static float getArraySum(const std::vector<float>& array);
    // First index of the largest value; -1 for an empty array.
    static int getMaxValueIndexInArray(const std::vector<int>& array);
    static int getMaxValueIndexInArray(const std::vector<float>& array);
    // Indices by descending value; equal values keep their order.
    static std::vector<int> getIndexInRankOrder(const std::vector<int>& array);
    static std::vector<int> getIndexInRankOrder(const std::vector<float>& array);
    // Each position swapped with a random one.
    static void setArrayToRandomOrder(std::vector<int>& array);

    // Inclusive bounds; rect is (x, y, width, height).
    static bool isInRect(const glm::vec2& point, const glm::vec4& rect);
    // x widened by the screen's horizontal stretch.
    static float fitXPos(float x);
};

} // namespace fb
