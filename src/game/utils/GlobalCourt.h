#pragma once

namespace fb {

// Court geometry, spots, speeds, camera settings and period names.
struct GlobalCourt {};

} // namespace fb
