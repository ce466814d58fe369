/*
 * Turns effect names into prefabs. makeEffect picks a settings recipe, a sprite texture, a detail
 * class and a seed, and particles wraps them in a build function; the tutorial ring is a plain
 * mesh with its own builder. Asking for a prefab puts nothing in a scene: objects, particle
 * systems and materials are created each time its build function runs.
 */
#include "content/models/Effects.h"

#include "content/textures/Canvas.h"
#include "content/textures/SpriteTextures.h"
#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <functional>

namespace fb::content {
namespace {
using engine::Detail;
using engine::GameObject;
using engine::ParticleSystem;
using Settings = ParticleSystem::Settings;

// Makes a new material per call, so a change to one system's material does not reach the others,
// though the texture is shared. Both sides are drawn, so a particle seen from behind still shows.
std::shared_ptr<engine::Material> additive(std::shared_ptr<engine::Texture> tex) {
    auto m = std::make_shared<engine::Material>("particles", "Particles/Additive");
    m->mainTexture = std::move(tex);
    m->queue = 10;
    m->doubleSided = true;
    return m;
}

// The seed is fixed per effect rather than drawn at random, so every instance of an effect starts
// from the same one.
ParticleSystem& addSystem(GameObject& o, const Settings& s, std::shared_ptr<engine::Texture> tex, Detail d,
                          std::uint32_t seed) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.settings = s;
    ps.material = additive(std::move(tex));
    ps.detail = d;
    ps.seed = seed;
    return ps;
}

// The 0.14 radius lies just outside the ball's 0.12, so flakes appear around its surface. They
// sink slowly and fade, since the end colour has alpha 0. At 28 a second and an average life of
// 0.6 s, about 17 are alive at once.
Settings ballIce() {
    Settings s;
    s.rate = 28, s.lifeMin = 0.4f, s.lifeMax = 0.8f, s.speedMin = 0.05f, s.speedMax = 0.25f, s.spread = 1;
    s.shapeRadius = 0.14f, s.sizeStart = 0.12f, s.sizeEnd = 0.03f;
    s.colourStart = {0.6f, 0.9f, 1, 0.9f}, s.colourEnd = {0.8f, 0.95f, 1, 0}, s.gravity = {0, -0.3f, 0};
    return s;
}
// Compared with the ice, flames are larger, faster and shorter-lived, and the narrower spread
// keeps them together instead of scattering them all round.
Settings ballFire() {
    Settings s;
    s.rate = 45, s.lifeMin = 0.3f, s.lifeMax = 0.6f, s.speedMin = 0.3f, s.speedMax = 0.7f, s.spread = 0.35f;
    s.shapeRadius = 0.12f, s.sizeStart = 0.2f, s.sizeEnd = 0.04f;
    s.colourStart = {1, 0.55f, 0.1f, 0.9f}, s.colourEnd = {0.9f, 0.1f, 0.0f, 0};
    return s;
}
Settings ballLight() {
    Settings s;
    s.rate = 25, s.lifeMin = 0.4f, s.lifeMax = 0.7f, s.speedMin = 0.1f, s.speedMax = 0.3f, s.spread = 1;
    s.shapeRadius = 0.15f, s.sizeStart = 0.16f, s.sizeEnd = 0.02f;
    s.colourStart = {1, 0.95f, 0.7f, 1}, s.colourEnd = {1, 0.85f, 0.4f, 0};
    return s;
}
// Auras rise around the whole body from a ring on the floor.
Settings aura(glm::vec4 a, glm::vec4 b) {
    // The flattened shape makes the ring: 0.45 across the floor but only 0.45 * 0.05, about 0.02,
    // in height. With worldSpace off the particles move with the player instead of trailing
    // behind.
    Settings s;
    s.rate = 40, s.lifeMin = 0.6f, s.lifeMax = 1.1f, s.speedMin = 0.6f, s.speedMax = 1.2f, s.spread = 0.1f;
    s.shapeRadius = 0.45f, s.shapeScale = {1, 0.05f, 1}, s.sizeStart = 0.28f, s.sizeEnd = 0.05f;
    s.colourStart = a, s.colourEnd = b, s.worldSpace = false;
    return s;
}
// A single burst that does not loop: with no speed and no radius the sprite stays in place,
// shrinking from 1.4 to 0.6 and fading out within 0.12 s.
Settings flash() {
    Settings s;
    s.loop = false, s.burst = 1, s.lifeMin = s.lifeMax = 0.12f, s.speedMin = s.speedMax = 0,
    s.shapeRadius = 0;
    s.sizeStart = 1.4f, s.sizeEnd = 0.6f, s.colourStart = {1, 1, 1, 1}, s.colourEnd = {0.8f, 0.9f, 1, 0};
    return s;
}
// The end colour repeats the start's red, green and blue with alpha 0, so a sparkle fades without
// shifting hue.
Settings sparkle(glm::vec4 c) {
    Settings s;
    s.rate = 30, s.lifeMin = 0.5f, s.lifeMax = 1.0f, s.speedMin = 0.2f, s.speedMax = 0.8f, s.spread = 1;
    s.shapeRadius = 0.6f, s.sizeStart = 0.18f, s.sizeEnd = 0.02f, s.colourStart = c,
    s.colourEnd = {c.r, c.g, c.b, 0};
    return s;
}

std::shared_ptr<engine::Prefab> particles(const std::string& name, Settings s,
                                          std::shared_ptr<engine::Texture> tex, Detail d,
                                          std::uint32_t seed) {
    auto p = std::make_shared<engine::Prefab>();
    p->name = name;
    // Everything is captured by value, so the prefab stays usable after this call returns, and
    // each build makes a separate object from the same settings.
    p->build = [name, s, tex, d, seed](engine::Scene& scene, GameObject* parent) -> GameObject& {
        GameObject& o = scene.createObject(name, parent);
        addSystem(o, s, tex, d, seed);
        return o;
    };
    return p;
}

std::shared_ptr<engine::Prefab> tutorialCircle() {
    auto p = std::make_shared<engine::Prefab>();
    p->name = "PlaneTutorialCircle";
    p->build = [](engine::Scene& scene, GameObject* parent) -> GameObject& {
        // The mesh is made on the first build and shared by later rings, while the material below
        // is made per ring, so one can be recoloured alone. The band is 0.12 wide and sits 0.01
        // above the object's origin to keep it off the floor surface.
        static std::shared_ptr<engine::Mesh> mesh = [] {
            auto m = std::make_shared<engine::Mesh>("tutorial_circle");
            engine::MeshBuilder(*m).arcBand({0, 0.01f, 0}, 0.5f, 0.62f, 0, engine::kTwoPi, 40);
            m->markDirty();
            return m;
        }();
        auto mat = std::make_shared<engine::Material>("tutorial_circle", "Unlit/Transparent");
        mat->colour = {1, 0.85f, 0.2f, 0.85f};
        // Over the floor paint like the players' rings, never hidden in it.
        mat->queue = 4;
        // The ring is see-through, so it leaves no depth that would hide things drawn after it.
        mat->depthWrite = false;
        GameObject& o = scene.createObject("PlaneTutorialCircle", parent);
        o.addComponent<engine::MeshRenderer>(mesh, std::vector<std::shared_ptr<engine::Material>>{mat});
        return o;
    };
    return p;
}
} // namespace

// Accepts the full path or the bare name: "Effect/0" and "0" give the same aura, as the
// seven-character prefix is cut only when it stands at the start. Each call makes a new prefab, so
// callers wanting to share one must keep it.
std::shared_ptr<engine::Prefab> makeEffect(const std::string& path) {
    const std::string n = path.rfind("Effect/", 0) == 0 ? path.substr(7) : path;
    if (n == "partical_ball_ice")
        return particles(n, ballIce(), SpriteTextures::crystal(), Detail::BallEffect, 11);
    if (n == "partical_ball_fire")
        return particles(n, ballFire(), SpriteTextures::softDot(), Detail::BallEffect, 12);
    if (n == "partical_ball_light")
        return particles(n, ballLight(), SpriteTextures::spark(), Detail::BallEffect, 13);
    if (n == "0")
        return particles(n, aura({1, 0.95f, 0.6f, 0.8f}, {1, 0.8f, 0.3f, 0}), SpriteTextures::spark(),
                         Detail::Aura, 21);
    if (n == "1")
        return particles(n, aura({1, 0.5f, 0.1f, 0.8f}, {0.8f, 0.1f, 0, 0}), SpriteTextures::softDot(),
                         Detail::Aura, 22);
    if (n == "2")
        return particles(n, aura({0.6f, 0.9f, 1, 0.8f}, {0.7f, 0.9f, 1, 0}), SpriteTextures::crystal(),
                         Detail::Aura, 23);
    if (n == "partical_flashlight")
        return particles(n, flash(), SpriteTextures::flare(), Detail::Flash, 31);
    if (n == "partical_team_rateS")
        return particles(n, sparkle({0.93f, 0.47f, 1, 1}), SpriteTextures::spark(), Detail::Always, 41);
    if (n == "partical_team_offense")
        return particles(n, sparkle({1, 0.17f, 0.22f, 1}), SpriteTextures::spark(), Detail::Always, 42);
    if (n == "partical_team_control")
        return particles(n, sparkle({0.51f, 0.95f, 1, 1}), SpriteTextures::spark(), Detail::Always, 43);
    if (n == "partical_team_balance")
        return particles(n, sparkle({1, 0.69f, 0.41f, 1}), SpriteTextures::spark(), Detail::Always, 44);
    // Both names share one look and seed, but the prefab and its objects carry the name that was
    // asked for.
    if (n == "partical_upgradesuccess" || n == "partical_unlock")
        return particles(n, sparkle({1, 0.9f, 0.4f, 1}), SpriteTextures::spark(), Detail::Always, 45);
    if (n == "PlaneTutorialCircle")
        return tutorialCircle();
    return nullptr;
}

} // namespace fb::content
