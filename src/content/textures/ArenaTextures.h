#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace fb::content {

// Textures of the arena, by the names the dressing loads: "Scene/basketry1".."5" (basket
// supports), "Scene/bench1".."3", "Scene/secondfloor1".."2" (upper stand), "Scene/billboard1".."3",
// plus our own "Scene/floor" (maple planks), "Scene/adboard" (ten adverts stacked in v: the board
// rolls by 0.1), "Scene/people" (crowd strips), "Scene/net" and "Scene/backboard".
class ArenaTextures {
public:
    // "Scene/people" holds this many strips of this many spectators, one 64-pixel cell each.
    static constexpr int kPeopleStrips = 4, kPeoplePerStrip = 16;
    static std::shared_ptr<engine::Texture> floor();
    static std::shared_ptr<engine::Texture> basketry(int number);
    static std::shared_ptr<engine::Texture> bench(int number);
    static std::shared_ptr<engine::Texture> secondFloor(int number);
    static std::shared_ptr<engine::Texture> billboard(int number);
    static std::shared_ptr<engine::Texture> advertBoard();
    static std::shared_ptr<engine::Texture> people();
    static std::shared_ptr<engine::Texture> net();
    static std::shared_ptr<engine::Texture> backboard();
    // Serves any "Scene/..." path above; null for an unknown one.
    static std::shared_ptr<engine::Texture> byPath(const std::string& path);
};

} // namespace fb::content
