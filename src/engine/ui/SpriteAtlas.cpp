/*
 * Keeps atlases in a list and finds a sprite by asking each in turn, so the first atlas holding a
 * name wins. The references handed out are plain pointers into an atlas and do not keep it alive.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/Log.h"

namespace fb::engine {

const SpriteFrame* SpriteAtlas::frame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

AtlasLibrary& AtlasLibrary::main() {
    static AtlasLibrary library;
    return library;
}

void AtlasLibrary::add(std::shared_ptr<SpriteAtlas> atlas) {
    for (auto& a : atlases_) {
        if (a->name() == atlas->name()) {
            // The replacement takes over the old atlas's place in the search order.
            a = std::move(atlas);
            return;
        }
    }
    atlases_.push_back(std::move(atlas));
}

void AtlasLibrary::clear() {
    atlases_.clear();
    warned_.clear();
}

SpriteRef AtlasLibrary::find(const std::string& name) const {
    for (const auto& a : atlases_) {
        if (const SpriteFrame* f = a->frame(name)) {
            return {a.get(), f};
        }
    }
    // insert reports true only for a name not yet in the set, so a repeated miss stays quiet until
    // clear().
    if (!name.empty() && warned_.insert(name).second) {
        Log::warning("missing sprite \"" + name + "\"; drawing a placeholder");
    }
    return {};
}

bool AtlasLibrary::has(const std::string& name) const {
    for (const auto& a : atlases_) {
        if (a->frame(name)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> AtlasLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& a : atlases_) {
        for (const auto& [n, f] : a->frames()) {
            (void)f;
            out.push_back(n);
        }
    }
    return out;
}

} // namespace fb::engine
