/*
 * Stateless helpers for vectors, arrays, chance, clock text and screen fitting. The array
 * functions for int and float share two templates, so both element types treat ties and empty
 * input alike. The random helpers draw from engine::Random, and fitXPos depends on the factor
 * MyScreen has measured.
 */
#include "game/utils/MathHelper.h"

#include "engine/core/Random.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace fb {

namespace {
constexpr float kEqualEpsilon = 0.000001f;

// The strict comparison keeps the first of equal maxima: {3, 7, 7} gives 1.
template <class T> int maxIndex(const std::vector<T>& array) {
    if (array.empty()) {
        return -1;
    }
    int best = 0;
    for (int i = 1; i < static_cast<int>(array.size()); ++i) {
        if (array[i] > array[best]) {
            best = i;
        }
    }
    return best;
}

// Sorts indices and leaves the array alone: {5, 9, 5} gives {1, 0, 2}. The stable sort is what
// keeps equal values in their order.
template <class T> std::vector<int> rankOrder(const std::vector<T>& array) {
    std::vector<int> order(array.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return array[a] > array[b]; });
    return order;
}
} // namespace

// The strict comparison makes a p of 0 always fail, even when the draw is exactly 0.
bool MathHelper::isInPercent(float p) {
    return engine::Random::range(0.0f, 100.0f) < p;
}

// No root is taken, so compare the result with a squared limit: 9 for a distance of 3.
float MathHelper::getSqrDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

float MathHelper::getSqrDistance_vec2(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

glm::vec3 MathHelper::setX(glm::vec3 v, float x) {
    v.x = x;
    return v;
}
glm::vec3 MathHelper::setY(glm::vec3 v, float y) {
    v.y = y;
    return v;
}
glm::vec3 MathHelper::setZ(glm::vec3 v, float z) {
    v.z = z;
    return v;
}
glm::vec3 MathHelper::setOffestX(glm::vec3 v, float dx) {
    v.x += dx;
    return v;
}
glm::vec3 MathHelper::setOffestY(glm::vec3 v, float dy) {
    v.y += dy;
    return v;
}
glm::vec3 MathHelper::setOffestZ(glm::vec3 v, float dz) {
    v.z += dz;
    return v;
}
glm::vec3 MathHelper::setOffsetXYZ(glm::vec3 v, float dx, float dy, float dz) {
    return v + glm::vec3(dx, dy, dz);
}

glm::vec2 MathHelper::vector3To2(const glm::vec3& v) {
    return {v.x, v.z};
}

// The tolerance is absolute. From about 16 upwards neighbouring floats lie further apart than it,
// so there only identical values pass.
bool MathHelper::isVector3Equal(const glm::vec3& a, const glm::vec3& b) {
    return std::fabs(a.x - b.x) < kEqualEpsilon && std::fabs(a.y - b.y) < kEqualEpsilon &&
           std::fabs(a.z - b.z) < kEqualEpsilon;
}

bool MathHelper::isVector2Equal(const glm::vec2& a, const glm::vec2& b) {
    return std::fabs(a.x - b.x) < kEqualEpsilon && std::fabs(a.y - b.y) < kEqualEpsilon;
}

std::string MathHelper::floatToClockFormat(float seconds) {
    // Written as a negation so that NaN also ends here.
    if (!(seconds > 0)) {
        return "0:00";
    }
    char buf[32];
    if (seconds <= 15) {
        std::snprintf(buf, sizeof buf, "%.1f", seconds);
        return buf;
    }
    // The fraction is cut off, not rounded: 75.9 gives "1:15" and 15.5 gives "0:15".
    const int whole = static_cast<int>(seconds);
    std::snprintf(buf, sizeof buf, "%d:%02d", whole / 60, whole % 60);
    return buf;
}

bool MathHelper::isArrayHaveNum(const std::vector<int>& array, int num) {
    return std::find(array.begin(), array.end(), num) != array.end();
}

int MathHelper::getArraySum(const std::vector<int>& array) {
    return std::accumulate(array.begin(), array.end(), 0);
}
float MathHelper::getArraySum(const std::vector<float>& array) {
    // The 0.0f start value makes the sum run in float; a plain 0 would truncate at each step.
    return std::accumulate(array.begin(), array.end(), 0.0f);
}

int MathHelper::getMaxValueIndexInArray(const std::vector<int>& array) {
    return maxIndex(array);
}
int MathHelper::getMaxValueIndexInArray(const std::vector<float>& array) {
    return maxIndex(array);
}

std::vector<int> MathHelper::getIndexInRankOrder(const std::vector<int>& array) {
    return rankOrder(array);
}
std::vector<int> MathHelper::getIndexInRankOrder(const std::vector<float>& array) {
    return rankOrder(array);
}

// Takes one draw per element, so the array's length decides how far the shared random sequence
// moves on.
void MathHelper::setArrayToRandomOrder(std::vector<int>& array) {
    const int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) {
        std::swap(array[i], array[engine::Random::range(0, n)]);
    }
}

bool MathHelper::isInRect(const glm::vec2& point, const glm::vec4& rect) {
    return point.x >= rect.x && point.x <= rect.x + rect.z && point.y >= rect.y && point.y <= rect.y + rect.w;
}

// On a 960 x 480 screen the factor is 1.2, so 100 becomes 120.
float MathHelper::fitXPos(float x) {
    return x * MyScreen::factor;
}

} // namespace fb
