#pragma once
#include "game/player/PlayerLook.h"

#include <memory>

namespace fb {

namespace engine {
class GameObject;
class Material;
class Texture;
} // namespace engine

// Puts what a player wears (his PlayerLook) on his drawn body: the kit texture and skin colour on
// the body material, the number sheet with its offset (mirrored or not) and its colour by kit.
// Used by the match's view and by the kit screen's figures.
class PlayerDress {
public:
    // The drawn body sits under `root`; its materials are found there on first use.
    explicit PlayerDress(engine::GameObject* root = nullptr) : root_(root) {}

    // Dresses the body again when the look changed since the last call.
    void apply(const PlayerLook& look);

    // The first material under the body whose name begins with "fu", cached.
    engine::Material* getMaterial_Clothe();
    // None on LOW devices; else the first material whose name begins with "haoma", cached.
    engine::Material* getMaterial_Num();

private:
    engine::GameObject* root_;
    engine::Material* clothe_ = nullptr;
    engine::Material* number_ = nullptr;
    std::shared_ptr<engine::Texture> numberSheet_;
    int seen_ = -1;
    int clotheShown_ = -1;
    bool numbersCut_ = false;
};

} // namespace fb
