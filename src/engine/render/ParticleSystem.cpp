/*
 * Simulates short-lived sprites and turns them into a mesh of quads. update() leads through
 * simulate() to step(), which moves the existing particles, drops the expired ones and only then
 * emits, so a newborn first moves on the following step. All randomness comes from one sequence,
 * so the order of the random01() calls in emit() is part of how an effect looks. buildMesh() reads
 * the particles without changing them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace fb::engine {

float ParticleSystem::random01() {
    // Zero stands for not yet seeded, so seed can be set up to the first draw.
    if (state_ == 0) {
        state_ = seed * 747796405u + 2891336453u;
    }
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result can be 0 but never 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::onEnable() {
    // Enabling again lets the burst fire once more, provided the system is playing.
    burstDone_ = false;
}

void ParticleSystem::play() {
    playing_ = true;
    burstDone_ = false;
}

void ParticleSystem::emit(int count) {
    const glm::mat4 world = gameObject().worldMatrix();
    const Settings& s = settings;
    // Particles beyond maxParticles are dropped, not kept for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        const float th = random01() * glm::two_pi<float>();
        const float z = random01() * 2 - 1;
        const float rr = std::sqrt(std::max(0.0f, 1 - z * z));
        const glm::vec3 onSphere(rr * std::cos(th), z, rr * std::sin(th));
        // The cube root fills the sphere's volume evenly instead of crowding its centre: a draw of
        // 0.125 lands at half the radius.
        const glm::vec3 birth = onSphere * s.shapeRadius * s.shapeScale * std::cbrt(random01());
        glm::vec3 dir = glm::length(s.direction) > 0 ? glm::normalize(s.direction) : glm::vec3(0, 1, 0);
        // The small upward term keeps the sum from being zero when, at spread 0.5, onSphere points
        // exactly against dir.
        dir = glm::normalize(dir * (1 - s.spread) + onSphere * s.spread + glm::vec3(0, 1e-4f, 0));
        Particle p;
        p.position = s.worldSpace ? glm::vec3(world * glm::vec4(birth, 1)) : birth;
        p.velocity = dir * (s.speedMin + (s.speedMax - s.speedMin) * random01());
        if (s.worldSpace) {
            // The 3 x 3 part leaves out translation, but the object's rotation and scale do act on
            // the velocity.
            p.velocity = glm::mat3(world) * p.velocity;
        }
        p.age = 0;
        p.life = s.lifeMin + (s.lifeMax - s.lifeMin) * random01();
        p.spin = random01() * glm::two_pi<float>();
        particles_.push_back(p);
    }
}

void ParticleSystem::step(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        // The floor makes strong drag stop a particle rather than reverse it: drag 3 with dt 0.5
        // would give a factor of -0.5.
        p.velocity *= std::max(0.0f, 1 - settings.drag * dt);
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (!playing_) {
        return;
    }
    if (!burstDone_) {
        burstDone_ = true;
        emit(settings.burst);
    }
    if (settings.loop) {
        emitCarry_ += settings.rate * dt;
        const int n = static_cast<int>(emitCarry_);
        // The fraction is carried over so that the rate holds on average: rate 10 with dt 0.25
        // adds 2.5, so one step emits 2 and the next 3.
        emitCarry_ -= static_cast<float>(n);
        emit(n);
    }
}

void ParticleSystem::simulate(float seconds, float stepLen) {
    // update() passes dt as both arguments, so a frame with dt 0 ends here and any other takes at
    // most one step.
    if (stepLen <= 0) {
        return;
    }
    // The last step is shortened to fit, so 0.1 s at 0.04 runs 0.04, 0.04 and 0.02. The threshold
    // ignores what rounding leaves over.
    while (seconds > 1e-6f) {
        const float dt = std::min(seconds, stepLen);
        step(dt);
        seconds -= dt;
    }
}

Mesh& ParticleSystem::buildMesh(const glm::vec3& right, const glm::vec3& up) {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>("particles");
        mesh_->dynamic = true;
    }
    Mesh& m = *mesh_;
    m.vertices.clear();
    m.indices.clear();
    // World-space particles already had the object's matrix applied at birth, so applying it again
    // would move them twice.
    const glm::mat4 world = settings.worldSpace ? glm::mat4(1) : gameObject().worldMatrix();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t;
        const glm::vec4 c = settings.colourStart + (settings.colourEnd - settings.colourStart) * t;
        const glm::vec3 centre = glm::vec3(world * glm::vec4(p.position, 1));
        // a and b are the camera axes turned by spin and scaled to half the size, which makes each
        // side of the quad size long.
        const float cs = std::cos(p.spin) * size * 0.5f, sn = std::sin(p.spin) * size * 0.5f;
        const glm::vec3 a = right * cs + up * sn, b = -right * sn + up * cs;
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const glm::vec3 corners[4] = {centre - a - b, centre + a - b, centre + a + b, centre - a + b};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            Vertex v;
            v.position = corners[k];
            v.normal = glm::cross(right, up);
            v.uv = uvs[k];
            v.colour = c;
            m.vertices.push_back(v);
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Needed even with no particles left, so that the bounds shrink to zero and the emptied
    // buffers count as changed.
    m.markDirty();
    return m;
}

} // namespace fb::engine
