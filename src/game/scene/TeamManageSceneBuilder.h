#pragma once

namespace fb {

namespace engine {
class Scene;
}

// The team-management scene: the menu screen with its currency bar and UITeamManage.
class TeamManageSceneBuilder {
public:
    static void build(engine::Scene& scene);
};

} // namespace fb
