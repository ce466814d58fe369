#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace fb::content {

// The net's swish: play() ripples the net down and back over half a second.
class NetSwish : public engine::Component {
public:
    static constexpr float kDuration = 0.5f;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<glm::vec3> rest;

    void play() { time_ = 0; }
    bool playing() const { return time_ < kDuration; }
    void update(float dt) override;
    void apply(float t); // shape at t seconds into the swish

private:
    float time_ = kDuration;
};

} // namespace fb::content
