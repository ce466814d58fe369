#pragma once
#include "engine/ui/Widget.h"

namespace fb::engine {

// A container that clips its subtree to its own rectangle (drawing and hit testing), and
// draws its subtree as one group at its own depth.
class Panel : public Widget {
public:
    explicit Panel(std::string name = {}) : Widget(std::move(name)) {}
    bool clip = true;
    bool clipsChildren() const override { return clip; }
};

} // namespace fb::engine
