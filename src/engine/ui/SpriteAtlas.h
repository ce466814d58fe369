#pragma once
#include "engine/render/Image.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fb::engine {

// One named picture inside an atlas. Borders (left, bottom, right, top, in atlas pixels) mark
// the parts a nine-sliced sprite keeps unstretched.
struct SpriteFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // atlas pixels, y from the top
    glm::vec4 border{0};
    // Atlas pixels per frame unit (the art density it was drawn at).
    float pixelsPerUnit = 2;
    glm::vec2 sizeInUnits() const { return glm::vec2(width, height) / pixelsPerUnit; }
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    void addFrame(SpriteFrame frame) { frames_[frame.name] = std::move(frame); }
    const SpriteFrame* frame(const std::string& name) const;
    const std::map<std::string, SpriteFrame>& frames() const { return frames_; }

private:
    std::string name_;
    Image image_;
    std::map<std::string, SpriteFrame> frames_;
};

struct SpriteRef {
    const SpriteAtlas* atlas = nullptr;
    const SpriteFrame* frame = nullptr;
    explicit operator bool() const { return frame != nullptr; }
};

// Every atlas the UI draws from; sprites are looked up by name across all of them.
class AtlasLibrary {
public:
    static AtlasLibrary& main();

    // One atlas per name: adding one under a name already there replaces that one.
    void add(std::shared_ptr<SpriteAtlas> atlas);
    void clear();
    // The sprite, or an empty ref after a warning (once per missing name).
    SpriteRef find(const std::string& name) const;
    bool has(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::vector<std::shared_ptr<SpriteAtlas>>& atlases() const { return atlases_; }

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
    mutable std::set<std::string> warned_;
};

} // namespace fb::engine
