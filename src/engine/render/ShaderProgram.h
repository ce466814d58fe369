#pragma once
#include <string>

namespace fb::engine {

// Compiles a vertex and a fragment shader and links them into a program. 0, with the driver's
// message logged under `what`, when either stage fails; no shader object outlives the call.
unsigned linkShaderProgram(const std::string& vertexSource, const std::string& fragmentSource,
                           const std::string& what);

} // namespace fb::engine
