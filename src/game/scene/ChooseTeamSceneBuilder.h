#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The team-selection scene of quick play (Global::sceneChooseTeam) under the currency bar.
class ChooseTeamSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
