#pragma once

namespace fb::engine {
class Scene;
}

namespace fb::sim {

// Builds the match scene headless from the current selections and makes it the active scene;
// null when it cannot.
engine::Scene* buildMatchScene();

} // namespace fb::sim
