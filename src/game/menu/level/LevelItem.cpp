/*
 * Builds one level's button out of child widgets and keeps pointers to those that change. The
 * constructor sets what is fixed for the level, its number and its opponent's badge, and then
 * calls refresh(), which sets what depends on the saved stars. The item does not guard its own
 * taps: the map's click handler asks isLocked(), which answers from the last refresh().
 */
#include "game/menu/level/LevelItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/LevelMode.h"
#include "game/data/LoadData.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/level/LevelArt.h"

#include <string>

namespace fb {

LevelItem::LevelItem(int index) : engine::Button("LevelItem" + std::to_string(index)), indexOfLevel(index) {
    size = {LevelArt::kItemW, LevelArt::kItemH};
    auto& bg = add<engine::TextureWidget>("textureBg", LevelArt::picture(LevelMode::pictureIndex(index)));
    bg.size = size;
    textureBg = &bg;

    // The index goes into the table unchecked, so an item must be built with a level the table
    // holds.
    const int row = LoadData::levelTeams[static_cast<std::size_t>(index)];
    auto& badge = add<engine::TextureWidget>("textureOpponent", UICard::logoImage(row));
    badge.size = {50, 50};
    badge.position = {0, -56};
    textureOpponent = &badge;

    labelLevelValue = &MenuWidgets::label(*this, "labelLevelValue", std::to_string(index + 1), 44, {0, 30},
                                          MenuWidgets::kWhite, MenuWidgets::Style::Outline);

    auto& tray = add<engine::TextureWidget>("spriteUpPart", LevelArt::upPart());
    tray.size = {136, 40};
    tray.position = {0, 74};
    spriteUpPart = &tray;
    for (std::size_t k = 0; k < 3; ++k) {
        spriteStars[k] =
            &MenuWidgets::sprite(tray, "spriteStar" + std::to_string(k), "sprite_achievement_star_gray",
                                 {-40.0f + 40.0f * static_cast<float>(k), 1}, {30, 30});
    }

    auto& ribbon = add<engine::TextureWidget>("textureCompletePart", LevelArt::completePart());
    ribbon.size = {120, 34};
    ribbon.position = {0, -88};
    textureCompletePart = &ribbon;

    auto& cover = add<engine::TextureWidget>("spriteBlack", LevelArt::lockedCover());
    cover.size = size;
    spriteBlack = &cover;
    // Comes last, because refresh() writes through the pointers set above.
    refresh();
}

void LevelItem::refresh() {
    const LevelMode::Look look = LevelMode::look(indexOfLevel);
    const int stars = LevelMode::getStarCount(indexOfLevel);
    locked_ = look == LevelMode::Look::LOCKED;
    const bool complete = look == LevelMode::Look::COMPLETE;
    // The picture is set in both cases, so an item can also go back from the gold one.
    textureBg->setImage(complete ? LevelArt::completeBg()
                                 : LevelArt::picture(LevelMode::pictureIndex(indexOfLevel)));
    spriteBlack->visible = locked_;
    spriteUpPart->visible = !locked_;
    textureCompletePart->visible = complete;
    for (std::size_t k = 0; k < 3; ++k) {
        // With 2 stars, k = 0 and 1 are lit and k = 2 stays gray.
        spriteStars[k]->setSpriteName(static_cast<int>(k) < stars ? "sprite_achievement_star"
                                                                  : "sprite_achievement_star_gray");
    }
    labelLevelValue->colour = locked_ ? glm::vec4(0.6f, 0.64f, 0.72f, 1) : MenuWidgets::kWhite;
}

} // namespace fb
