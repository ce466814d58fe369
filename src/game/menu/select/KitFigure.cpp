/*
 * Assembles one posed player for the kit screen, then keeps him dressed and turning. Kit, skin and
 * number are set on the Player first, and dress.apply then carries player->look over to the drawn
 * body, so the look is applied again after it changes. build has to come first: until it has made
 * the player, setClothe only records its index and turn does nothing.
 */
#include "game/menu/select/KitFigure.h"

#include "content/anim/PlayerClipLibrary.h"
#include "content/models/PlayerModel.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/utils/AnimationName.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// Unlit, as the kit screen draws its models: the kit's own colours, the skin where it shows.
constexpr const char* kShader = "Unlit/Texture";
} // namespace

void KitFigure::build(engine::Scene& scene, const char* name, int row, int clothe, glm::vec3 position,
                      float pitch, float yaw, int who) {
    const TeamData& team =
        LoadData::teamDatas[static_cast<std::size_t>(std::clamp(row, 0, LoadData::TeamRows - 1))];
    // Players are indexed 0 to 4 here while data_star counts from 1: a data_star of 3 gives index
    // 2, and a 0 is clamped to 1 and gives index 0. A `who` of 7 is held to 4.
    const std::size_t star =
        static_cast<std::size_t>(who >= 0 ? std::min(who, 4) : std::clamp(team.data_star, 1, 5) - 1);
    engine::GameObject& o = scene.createObject(name);
    object = &o;
    // The drawn body first: the player finds its clip player and bones under him.
    content::PlayerModel pm = content::buildPlayerModel(scene, &o, content::BodySize::Normal);
    pm.clips->addClips(content::playerClipLibrary());
    player = &o.addComponent<Player>();
    player->heightType = HeightType::NORMAL;
    // The body's own material, put in after the player set up his device's one.
    auto body = std::make_shared<engine::Material>("fu", kShader);
    body->skinMask = true;
    pm.body->materials[0] = body;
    dress = PlayerDress(pm.model);

    setClothe(clothe);
    const int h = team.data_player_hair[star];
    if (h > 0) {
        hair = content::attachHair(scene, pm, h);
        if (hair) {
            if (auto* r = hair->getComponent<engine::MeshRenderer>(); r && !r->materials.empty()) {
                r->materials[0]->setShader(kShader);
            }
            player->trans_hair = hair;
        }
    }
    player->setSkin(team.data_player_skin[star]);
    const int n = std::clamp(team.data_player_number[star], 0, LoadData::NumberCount - 1);
    player->setNum(n, LoadData::numberTextureIndex[static_cast<std::size_t>(n)]);
    // setClothe above applied the look before the skin and number were set, so it is applied once
    // more.
    dress.apply(player->look);
    player->playAnimation(AnimationName::player_idle_hand, 1, 0.8f);
    pitch_ = pitch;
    yaw_ = yaw;
    player->setEulerAngles({pitch_, yaw_, 0});
    player->setPositon(position);
}

void KitFigure::setClothe(int clothe) {
    clotheIndex = clothe;
    if (player) {
        player->setClothe(clothe);
        dress.apply(player->look);
    }
}

void KitFigure::turn(float dt) {
    if (!player) {
        return;
    }
    // Keeps the angle below a full turn however long the screen stays open: 350 plus half a
    // second's 12 degrees is 362, which becomes 2.
    yaw_ = std::fmod(yaw_ + kTurnSpeed * dt, 360.0f);
    player->setEulerAngles({pitch_, yaw_, 0});
}

} // namespace fb
