#pragma once
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <memory>

namespace fb::content {

// Floor-paint colours (alpha as the dressing tables give it: about 0.863 lets the wood show).
struct ArenaColours {
    glm::vec4 ground{0.06f, 0.13f, 0.26f, 0.863f}; // the apron outside the lines
    glm::vec4 line{1, 1, 1, 0.863f};
    glm::vec4 threeSecondsOut{0.6f, 0.04f, 0.17f, 0.863f}; // the key's outer band
    glm::vec4 threeSecondsIn{0.6f, 0.04f, 0.17f, 0.863f};  // the key's inner part and centre circle
};

// Tone of the dark hall around the arena (a box drawn round everything); cameras clear to it.
inline const glm::vec3 kHallTone(0.07f, 0.08f, 0.12f);

// The arena: wood floor with painted apron, keys and lines; baskets (backboard, rim, net, support)
// with rims at (0, 3.05, +-12.325); benches; stands with a crowd; advert boards. Static parts are
// merged per material so the whole arena is a few dozen draws. The materials are those the court
// dressing changes (set colours with "_MainColor", textures with "_MainTex").
struct ArenaModel {
    engine::GameObject* root = nullptr;
    engine::GameObject* centreLogo = nullptr; // a 10 m plane: scale 0.4 gives 4 m
    engine::GameObject* people = nullptr;     // the crowd
    engine::GameObject* netLeft = nullptr;    // at z = +12.325 (NetSwish on each)
    engine::GameObject* netRight = nullptr;   // at z = -12.325
    std::shared_ptr<engine::Material> ground, line, threeSecondsOut, threeSecondsIn, adChangeUv, basketry,
        bench, secondFloor, billboard, userTeamPeople, comTeamPeople, logo;
};

ArenaModel buildArena(engine::Scene& scene, const ArenaColours& colours = {});

} // namespace fb::content
