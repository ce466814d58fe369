/*
 * Keeps one dressed figure in the scene, with a ball in his hand and up to two particle effects.
 * build has to run first, because showPlayer does nothing without a scene. showPlayer makes or
 * reuses the figure, while wearClothe and holdBall change what is on him; a new figure, kit or
 * ball leads to refreshEffects, which lets setEffect bring both effect slots in line. While he is
 * shown, update returns him to idle and turns the ball.
 */
#include "game/menu/manage/ManageModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Prefab.h"
#include "engine/render/Texture.h"
#include "game/menu/select/KitStage.h"
#include "game/player/Player.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <cmath>

namespace fb {

void ManageModel::build(engine::Scene& scene) {
    scene_ = &scene;
    stage = &KitStage::create(scene);
}

// Showing the same row and player again keeps the figure and the kit he wears; only his place,
// yaw, ball visibility and idle clip are set anew.
void ManageModel::showPlayer(int teamRow, int player, glm::vec3 position, float yaw, bool withBall) {
    if (!scene_) {
        return;
    }
    // A new player is a new figure: his hair and number are built with him.
    if (figure.object && (teamRow != row || player != playerIndex)) {
        scene_->destroy(*figure.object);
        figure = KitFigure{};
        ball = {};
        ballEffect = clotheEffect = nullptr; // they went with him
    }
    if (!figure.object) {
        // The sign is tested before the cast, since -1 as a size_t would be a huge index; a row
        // outside the table wears kit 0.
        const int kit = teamRow >= 0 && teamRow < static_cast<int>(Global::clotheIndex.size())
                            ? Global::clotheIndex[static_cast<std::size_t>(teamRow)]
                            : 0;
        figure.build(*scene_, "ojPlayerModel", teamRow, kit, position, 0, yaw, player);
        row = teamRow;
        playerIndex = player;
        // Without this bone no ball is made, so later uses check ball.object first.
        if (engine::GameObject* hand = figure.object->findDeep("hand_R")) {
            ball = content::buildBall(*scene_, hand, ballIndex);
            ball.object->setLocalPosition({0, -0.14f, 0.02f});
        }
        refreshEffects();
    }
    figure.object->setActive(true);
    figure.player->setPositon(position);
    figure.player->setEulerAngles({0, yaw, 0});
    withBall_ = withBall;
    if (ball.object) {
        ball.object->setActive(withBall);
    }
    figure.player->playAnimation(withBall ? kIdle : "idle_hand", 1, 0.2f);
    shown_ = true;
}

void ManageModel::hide() {
    if (figure.object) {
        figure.object->setActive(false);
    }
    // The figure is only switched off, so the same player can return without a rebuild.
    shown_ = false;
}

// The clip is not tracked here: once it ends, update sees nothing playing and goes back to idle.
void ManageModel::playMove(const std::string& clip) {
    if (shown_ && figure.player && !clip.empty()) {
        figure.player->playAnimation(clip, 1, 0.15f);
    }
}

void ManageModel::wearClothe(int clotheIndex) {
    figure.setClothe(clotheIndex);
    refreshEffects();
}

void ManageModel::holdBall(int index) {
    // Stored even when no ball exists yet, so the next figure's ball is built with it.
    ballIndex = index;
    if (ball.material) {
        ball.material->mainTexture =
            engine::Resources::load<engine::Texture>("Ball/" + std::to_string(index));
    }
    refreshEffects();
}

std::string ManageModel::ballEffectName(int index) {
    switch (index) {
    case 6:
        return "Effect/partical_ball_ice";
    case 7:
        return "Effect/partical_ball_fire";
    case 8:
        return "Effect/partical_ball_light";
    default:
        return {};
    }
}

// Costume 16 gives "Effect/1"; 14 or 18 gives an empty path, which setEffect takes as no effect.
std::string ManageModel::clotheEffectName(int clotheIndex) {
    // The match's auras, by costume: 15 light, 16 fire, 17 ice.
    return clotheIndex >= 15 && clotheIndex <= 17 ? "Effect/" + std::to_string(clotheIndex - 15)
                                                  : std::string();
}

void ManageModel::refreshEffects() {
    const bool high = MyScreen::phoneType == PhoneType::HIGH;
    // The ball's sparks hang on the hand beside the ball, so its spin does not swirl them.
    engine::GameObject* hand = ball.object ? ball.object->parent() : nullptr;
    setEffect(ballEffect, high ? ballEffectName(ballIndex) : std::string(), hand);
    // setEffect leaves a new effect at the hand's origin, so it is moved to the ball's offset.
    if (ballEffect && ball.object) {
        ballEffect->setLocalPosition(ball.object->localPosition());
    }
    setEffect(clotheEffect, high ? clotheEffectName(figure.clotheIndex) : std::string(), figure.object);
}

// The object is named after its path, so name and parent tell whether the slot already holds the
// wanted effect; if so it keeps running untouched. An empty path or null parent just clears the
// slot.
void ManageModel::setEffect(engine::GameObject*& slot, const std::string& path, engine::GameObject* parent) {
    if (!scene_) {
        return;
    }
    if (slot && (slot->name() != path || slot->parent() != parent)) {
        scene_->destroy(*slot);
        slot = nullptr;
    }
    if (slot || path.empty() || !parent) {
        return;
    }
    slot = &scene_->createObject(path, parent);
    slot->setLocalPosition(glm::vec3(0));
    if (auto prefab = engine::Resources::load<engine::Prefab>(path)) {
        prefab->instantiate(*scene_, slot);
    }
    // The figure's bones are posed as it is drawn, so the sparks are kept round the object rather
    // than left where they were born.
    for (engine::GameObject* o : slot->children()) {
        if (auto* ps = o->getComponent<engine::ParticleSystem>()) {
            ps->settings.worldSpace = false;
        }
    }
}

void ManageModel::update(float dt) {
    if (!shown_ || !figure.player) {
        return;
    }
    if (!figure.player->IsPlayingAnimation()) {
        figure.player->playAnimation(withBall_ ? kIdle : "idle_hand", 1, 0.2f);
    }
    if (ball.object && withBall_) {
        // Half a turn a second, wrapped below 360: 350 with a dt of 0.1 makes 368, stored as 8.
        spin_ = std::fmod(spin_ + 180 * dt, 360.0f);
        ball.object->setLocalEulerAngles({0, spin_, 0});
    }
}

} // namespace fb
