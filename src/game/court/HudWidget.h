#pragma once
#include <glm/glm.hpp>

#include <string>

namespace fb {

// One linear tween of a HUD value: from, to, duration, delay. Advanced in game time.
struct HudTween {
    glm::vec3 from{0};
    glm::vec3 to{0};
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    bool running = false;

    void play(const glm::vec3& a, const glm::vec3& b, float seconds, float after = 0) {
        from = a;
        to = b;
        duration = seconds;
        delay = after;
        elapsed = 0;
        running = true;
    }
    // Advances and writes the current value; false when idle.
    bool step(float dt, glm::vec3& value) {
        if (!running) {
            return false;
        }
        elapsed += dt;
        const float t = elapsed - delay;
        if (t < 0) {
            return true;
        }
        const float k = duration > 0 ? glm::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
        value = from + (to - from) * k;
        if (k >= 1) {
            running = false;
        }
        return true;
    }
};

// A HUD element the match drives (label or picture) as plain values: the HUD's widgets copy them
// every frame, and headless runs read them directly. Positions are in the 800 x 480 frame.
struct HudWidget {
    HudWidget() = default;
    explicit HudWidget(std::string widgetName) : name(std::move(widgetName)) {}

    std::string name;
    std::string text;
    bool active = true;
    glm::vec3 position{0};
    glm::vec2 size{0};
    float alpha = 1;
    glm::vec4 colour{1};
    // A picture's team badge, by the team's number ("Logo/" + number); -1: none.
    int logo = -1;

    HudTween tweenPosition;
    HudTween tweenAlpha;
    HudTween tweenSize;

    void setActive(bool a) { active = a; }
    void update(float dt) {
        tweenPosition.step(dt, position);
        glm::vec3 a{alpha, 0, 0};
        if (tweenAlpha.step(dt, a)) {
            alpha = a.x;
        }
        glm::vec3 s{size, 0};
        if (tweenSize.step(dt, s)) {
            size = {s.x, s.y};
        }
    }
};

} // namespace fb
