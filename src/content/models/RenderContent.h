#pragma once
#include "content/textures/KitTexture.h"

#include <glm/glm.hpp>

#include <string>

namespace fb::content {

// Registers the generators of every drawn resource path:
//   Texture  "Logo/<team>"       team badge (colours from setTeamLogo, else a neutral badge)
//   Texture  "Clothe/clothe<k>"  kit k (colours from setKitColours, else a palette by k)
//   Texture  "Ball/<i>"          balls 0-8
//   Texture  "Number/haoma0<k>"  number sheets (NumberSheetLayout)
//   Texture  "Scene/..."         arena textures (ArenaTextures)
//   Prefab   "Effect/..."        particle effects (makeEffect)
//   Material "fuzhuangskin"      the shared body material (lit, skin-masked)
void registerRenderContent();

// Team data for the paths above; the game calls these when it loads its tables (before the
// first load of the path, or clear the resource cache after).
void setTeamLogo(int teamNumber, const glm::vec3& primary, const glm::vec3& secondary,
                 const std::string& abbreviation);
void setKitColours(int kitIndex, const KitColours& colours);
KitColours kitColours(int kitIndex);

} // namespace fb::content
