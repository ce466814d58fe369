/*
 * Turns a PlayerLook into texture, colour and offset settings on two materials found by name
 * prefix under the body's root, one for the kit and one for the number. A call to apply first
 * compares the look's change counter, then sets the kit and the number colour that goes with it,
 * then the skin, and last the number's sheet and digit offset. Materials and the last kit and
 * sheet are remembered between calls, so an unchanged kit or sheet is not loaded again.
 */
#include "game/view/PlayerDress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/data/LoadData.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace fb {

namespace {

// Visits a parent before its children, and each child's whole subtree before the next sibling.
// That order decides which match counts as the first in findMaterial.
void visitTree(engine::GameObject& o, const std::function<void(engine::GameObject&)>& fn) {
    fn(o);
    for (engine::GameObject* c : o.children()) {
        visitTree(*c, fn);
    }
}

engine::Material* findMaterial(engine::GameObject* root, std::string_view prefix) {
    engine::Material* found = nullptr;
    if (!root) {
        return nullptr;
    }
    visitTree(*root, [&](engine::GameObject& o) {
        for (const auto& c : o.components()) {
            // The walk does not stop at a hit, so the test on found keeps a later renderer from
            // replacing the first match.
            if (auto* r = dynamic_cast<engine::MeshRenderer*>(c.get()); r && !found) {
                found = r->materialStartingWith(prefix);
            }
        }
    });
    return found;
}

// Channels are bytes scaled to 0..1, so 188 becomes about 0.737. The default case serves skin 3,
// since apply passes only 1 to 3.
glm::vec4 skinColour(int skin) {
    switch (skin) {
    case 1:
        return {188 / 255.0f, 165 / 255.0f, 149 / 255.0f, 1};
    case 2:
        return {118 / 255.0f, 81 / 255.0f, 57 / 255.0f, 1};
    default:
        return {23 / 255.0f, 3 / 255.0f, 3 / 255.0f, 1};
    }
}

// The number's colour for a kit, when the kit's colour group names one.
bool numberColour(int clotheIndex, glm::vec4& out) {
    // The lists are tried in the order red, orange, black, white, so a kit found in two of them
    // takes the earlier colour. When none holds it, out stays unset and the caller must not read
    // it.
    const auto has = [clotheIndex](const auto& list) {
        return std::find(std::begin(list), std::end(list), clotheIndex) != std::end(list);
    };
    if (has(Global::clotheColor_Red_ClotheIndex)) {
        out = {Global::clotheColor_Red_r, Global::clotheColor_Red_g, Global::clotheColor_Red_b,
               Global::clotheColor_Red_a};
    } else if (has(Global::clotheColor_Orange_ClotheIndex)) {
        out = {Global::clotheColor_Orange_r, Global::clotheColor_Orange_g, Global::clotheColor_Orange_b,
               Global::clotheColor_Orange_a};
    } else if (has(Global::clotheColor_Black_ClotheIndex)) {
        out = {Global::clotheColor_Black_r, Global::clotheColor_Black_g, Global::clotheColor_Black_b,
               Global::clotheColor_Black_a};
    } else if (has(Global::clotheColor_White_ClotheIndex)) {
        out = {Global::clotheColor_White_r, Global::clotheColor_White_g, Global::clotheColor_White_b,
               Global::clotheColor_White_a};
    } else {
        return false;
    }
    return true;
}

} // namespace

engine::Material* PlayerDress::getMaterial_Clothe() {
    // Only a hit is cached; after a miss the tree is searched again on the next call.
    if (!clothe_) {
        clothe_ = findMaterial(root_, "fu");
    }
    return clothe_;
}

engine::Material* PlayerDress::getMaterial_Num() {
    if (MyScreen::phoneType == PhoneType::LOW) {
        return nullptr;
    }
    if (!number_) {
        number_ = findMaterial(root_, "haoma");
    }
    return number_;
}

void PlayerDress::apply(const PlayerLook& look) {
    if (look.changes == seen_) {
        return;
    }
    // Recorded before any work, so a step that fails below is not tried again until the counter
    // changes.
    seen_ = look.changes;
    engine::Material* body = getMaterial_Clothe();
    // A negative kit index leaves the current kit on. The number's colour depends only on the kit,
    // so it is set in this branch too.
    if (look.clothe >= 0 && look.clothe != clotheShown_) {
        clotheShown_ = look.clothe;
        if (body) {
            body->setTexture("_MainTex", engine::Resources::load<engine::Texture>(
                                             "Clothe/clothe" + std::to_string(look.clothe)));
        } else {
            engine::Log::error("not find clothe material"); // a kit to wear and no body to wear it
        }
        glm::vec4 colour;
        if (engine::Material* num = getMaterial_Num(); num && numberColour(look.clothe, colour)) {
            num->setColor("_MainColor", colour);
        }
    }
    if (body && look.skin >= 1 && look.skin <= 3) {
        body->setColor("_MainColor", skinColour(look.skin));
    }
    if (!look.numberShown && !numbersCut_ && root_) {
        // Cut the body's material list to its first material: no number is drawn.
        numbersCut_ = true;
        // Drop the cached pointer along with the materials, so that a later getMaterial_Num
        // searches the shortened lists instead of returning a removed entry.
        number_ = nullptr;
        visitTree(*root_, [](engine::GameObject& o) {
            for (const auto& c : o.components()) {
                if (auto* r = dynamic_cast<engine::MeshRenderer*>(c.get()); r && r->materials.size() > 1) {
                    r->materials.resize(1);
                }
            }
        });
        return;
    }
    engine::Material* num = look.numberShown ? getMaterial_Num() : nullptr;
    if (!num || look.number < 0) {
        return;
    }
    // The sheet number follows a fixed zero, so sheet 2 gives "Number/haoma02".
    const std::string sheet = "Number/haoma0" + std::to_string(look.numberSheet);
    if (!numberSheet_ || numberSheet_->name() != sheet) {
        numberSheet_ = engine::Resources::load<engine::Texture>(sheet);
        num->setTexture("_MainTex", numberSheet_);
    }
    // Keeps the index inside the offset tables: a number past the end uses the last entry.
    const int n = std::clamp(look.number, 0, LoadData::NumberCount - 1);
    if (look.numberMirrored) {
        num->setTextureScale("_MainTex", {-1, 1});
        num->setTextureOffset("_MainTex",
                              {-LoadData::numberMirrorOffsetX[n], LoadData::numberMirrorOffsetY[n]});
    } else {
        // The scale must be put back to 1, because the same material may have shown a mirrored
        // number before.
        num->setTextureScale("_MainTex", {1, 1});
        num->setTextureOffset("_MainTex", {LoadData::numberOffsetX[n], LoadData::numberOffsetY[n]});
    }
}

} // namespace fb
