#pragma once
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace fb::content {

// A round team badge: primary disc, secondary ring and ball seams, the 2-4 letter abbreviation in
// the middle; transparent outside. 256 x 256.
std::shared_ptr<engine::Texture> makeLogoTexture(const glm::vec3& primary, const glm::vec3& secondary,
                                                 const std::string& abbreviation,
                                                 const std::string& name = "logo");

} // namespace fb::content
