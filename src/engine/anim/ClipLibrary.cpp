/*
 * Stores clips by name in a sorted map, so names come out in alphabetical order.
 */
#include "engine/anim/ClipLibrary.h"

namespace fb::engine {

AnimationClip& ClipLibrary::add(AnimationClip clip) {
    // The name is copied first because the clip, name included, is moved in the next statement.
    std::string key = clip.name;
    auto [it, inserted] = clips_.insert_or_assign(key, std::move(clip));
    return it->second;
}

const AnimationClip* ClipLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) {
        out.push_back(name);
    }
    return out;
}

} // namespace fb::engine
