#pragma once
#include "engine/anim/AnimationClip.h"

#include <map>
#include <string>
#include <vector>

namespace fb::engine {

// Clips shared by every object that plays them; players keep pointers into it, so a library
// must outlive the players that use it (the content libraries are program-long statics).
class ClipLibrary {
public:
    // Adds or replaces the clip of that name; returns the stored clip.
    AnimationClip& add(AnimationClip clip);
    const AnimationClip* find(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::map<std::string, AnimationClip>& clips() const { return clips_; }

private:
    std::map<std::string, AnimationClip> clips_;
};

} // namespace fb::engine
