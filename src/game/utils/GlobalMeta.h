#pragma once

namespace fb {

// Texts, costs, rewards and tables of the meta game.
struct GlobalMeta {};

} // namespace fb
