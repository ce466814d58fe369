/*
 * Builds the player figure in code: meshes for body and hair, their materials, and the scene
 * objects that carry them. Body and hair meshes are made on first request and kept in static
 * caches, so figures share geometry and differ by material, scale and pose. A figure gets one
 * object per bone, in skeleton order; the bone follower copies the clip player's pose onto those
 * objects, and hair hangs from the head's. Changing a shirt number only moves the texture mapping
 * of that figure's own material.
 */
#include "content/models/PlayerModel.h"

#include "content/anim/HumanSkeleton.h"
#include "content/textures/KitTexture.h"
#include "content/textures/NumberSheet.h"
#include "content/textures/SpriteTextures.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace fb::content {
namespace {
using engine::MeshBuilder;
using Ring = MeshBuilder::Ring;

float boneIndex(const char* name) {
    return static_cast<float>(humanSkeleton().find(name));
}

// Sub-rect of a texture rect: fractions of its width and height.
glm::vec4 sub(const glm::vec4& r, float v0, float v1) {
    // The rect holds u0, v0, u1, v1, so only y and w change. With y = 0.2 and w = 0.6, fractions
    // 0.5 to 1 give v from 0.4 to 0.6.
    return {r.x, r.y + (r.w - r.y) * v0, r.z, r.y + (r.w - r.y) * v1};
}

// `kSeg` segments round the limbs and torso, `headSeg` round the head; the small round parts
// (shoulders, hands, neck, ears) take fewer in step.
void buildBody(engine::Mesh& m, int kSeg, int headSeg) {
    MeshBuilder b(m);
    // The divisions round down, so the floors matter for the coarse body: kSeg 12 gives 8, 6 and
    // 6, while kSeg 6 gives 4, 3 and 4, where half of 6 alone would leave an ear only 3 segments.
    const int joint = kSeg * 2 / 3, jointRings = std::max(3, joint * 3 / 4), ear = std::max(4, kSeg / 2);
    m.beginSubMesh();
    // Torso: lower half on the spine, upper on the chest.
    b.bone = boneIndex("spine");
    b.loft({{0.95f, 0.17f, 0.12f}, {1.06f, 0.165f, 0.115f}, {1.22f, 0.175f, 0.12f}}, kSeg,
           sub(KitLayout::shirt, 0, 0.42f), false, false);
    b.bone = boneIndex("chest");
    // The first ring repeats the spine part's last one, height 1.22 with radii 0.175 and 0.12, and
    // the texture split at 0.42 matches too. Change both together or a gap opens in the shirt.
    b.loft({{1.22f, 0.175f, 0.12f},
            {1.38f, 0.195f, 0.13f},
            {1.52f, 0.2f, 0.125f},
            {1.585f, 0.17f, 0.105f},
            {1.625f, 0.07f, 0.06f}},
           kSeg, sub(KitLayout::shirt, 0.42f, 1), false, true);
    // Shorts: waist on the hips, a leg on each thigh.
    b.bone = boneIndex("hips");
    b.loft({{0.84f, 0.2f, 0.13f}, {0.93f, 0.185f, 0.125f}, {1.0f, 0.172f, 0.122f}}, kSeg,
           sub(KitLayout::shorts, 0.6f, 1), false, false);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        const char* suffix = side == 0 ? "_R" : "_L";
        auto bone = [&](const char* n) { return boneIndex((std::string(n) + suffix).c_str()); };
        b.bone = bone("thigh");
        b.loft({{0.56f, 0.105f, 0.105f, {0.105f * sx, 0}},
                {0.75f, 0.11f, 0.11f, {0.1f * sx, 0}},
                {0.9f, 0.1f, 0.11f, {0.09f * sx, 0}}},
               kSeg, sub(KitLayout::shorts, 0, 0.6f), false, false);
        // Legs: knee, calf and ankle; socks; shoe.
        b.loft({{0.5f, 0.058f, 0.06f, {0.1f * sx, 0}}, {0.6f, 0.072f, 0.072f, {0.103f * sx, 0}}}, kSeg,
               sub(KitLayout::legs, 0.75f, 1), false, false);
        b.bone = bone("shin");
        b.loft({{0.28f, 0.045f, 0.05f, {0.1f * sx, 0}},
                {0.4f, 0.062f, 0.066f, {0.1f * sx, -0.005f}},
                {0.5f, 0.058f, 0.06f, {0.1f * sx, 0}}},
               kSeg, sub(KitLayout::legs, 0, 0.75f), false, false);
        b.loft({{0.09f, 0.045f, 0.048f, {0.1f * sx, 0}}, {0.3f, 0.05f, 0.054f, {0.1f * sx, 0}}}, kSeg,
               KitLayout::socks, false, false);
        b.bone = bone("foot");
        b.box({0.1f * sx, 0.055f, 0.045f}, {0.115f, 0.11f, 0.29f}, KitLayout::shoes);
        b.box({0.1f * sx, 0.012f, 0.05f}, {0.12f, 0.024f, 0.3f}, sub(KitLayout::shoes, 0, 0.15f));
        // Arms hang a little out from the shoulders.
        b.bone = bone("upperarm");
        b.sphere({0.215f * sx, 1.545f, 0}, {0.07f, 0.07f, 0.068f}, joint, jointRings,
                 sub(KitLayout::arms, 0.8f, 1));
        b.loft({{1.29f, 0.044f, 0.046f, {0.228f * sx, 0}},
                {1.45f, 0.056f, 0.058f, {0.226f * sx, 0}},
                {1.58f, 0.055f, 0.057f, {0.222f * sx, 0}}},
               kSeg, sub(KitLayout::arms, 0.5f, 1), false, false);
        b.bone = bone("forearm");
        b.loft({{1.03f, 0.032f, 0.036f, {0.23f * sx, 0}},
                {1.2f, 0.045f, 0.047f, {0.229f * sx, 0}},
                {1.3f, 0.043f, 0.045f, {0.228f * sx, 0}}},
               kSeg, sub(KitLayout::arms, 0, 0.5f), false, false);
        b.bone = bone("hand");
        b.sphere({0.23f * sx, 0.955f, 0.01f}, {0.03f, 0.075f, 0.047f}, joint, jointRings,
                 sub(KitLayout::arms, 0, 0.1f));
    }
    // Neck and head; the head is turned so that the face (u = 0.5 of its rect) looks forward.
    b.bone = boneIndex("neck");
    b.loft({{1.58f, 0.058f, 0.058f}, {1.76f, 0.052f, 0.055f}}, joint, sub(KitLayout::arms, 0.6f, 0.9f), false,
           false);
    b.bone = boneIndex("head");
    // The half turn applies to the head alone. It must be undone before the ears, whose positions
    // are given in body space.
    const glm::mat4 saved = b.transform;
    b.transform = glm::translate(glm::mat4(1), glm::vec3(0, 1.84f, 0.012f)) *
                  glm::rotate(glm::mat4(1), glm::pi<float>(), glm::vec3(0, 1, 0));
    b.sphere({0, 0, 0}, {0.098f, 0.122f, 0.112f}, headSeg, headSeg * 5 / 7, KitLayout::head);
    b.transform = saved;
    for (float sx : {1.0f, -1.0f}) {
        b.sphere({0.097f * sx, 1.835f, 0.0f}, {0.018f, 0.03f, 0.02f}, ear, ear * 2 / 3,
                 sub(KitLayout::arms, 0, 0.1f));
    }
    m.endSubMesh();

    // Shirt numbers: one cell of the sheet, front and back, slightly off the chest.
    m.beginSubMesh();
    b.bone = boneIndex("chest");
    // Both quads map the sheet's first cell; setNumberCell shifts the material's texture offset to
    // show another number, so one shared mesh serves all players.
    const glm::vec4 cell{0, 0, NumberSheetLayout::cell.x, NumberSheetLayout::cell.y};
    // The chest is at most 0.13 deep, so 0.137 leaves 0.007 of clearance and the digits do not
    // sink into the shirt.
    const float w = 0.1f, y0 = 1.27f, y1 = 1.47f, zf = 0.137f;
    b.quad({-w, y0, zf}, {w, y0, zf}, {w, y1, zf}, {-w, y1, zf}, {cell.z, cell.y, cell.x, cell.w});
    b.quad({w, y0, -zf}, {-w, y0, -zf}, {-w, y1, -zf}, {w, y1, -zf}, {cell.z, cell.y, cell.x, cell.w});
    m.endSubMesh();
}

// A dome of hair from angle phi0 above the head's equator to the crown.
void dome(MeshBuilder& b, glm::vec3 centre, glm::vec3 radii, float phi0) {
    std::vector<Ring> rings;
    for (int i = 0; i <= 5; ++i) {
        const float phi = phi0 + (glm::half_pi<float>() - phi0) * static_cast<float>(i) / 5.0f;
        // At the crown the cosine is about zero; the floor of 0.02 keeps a tiny ring there instead
        // of collapsing it to a point with degenerate triangles.
        const float c = std::max(std::cos(phi), 0.02f);
        rings.push_back({centre.y + radii.y * std::sin(phi), radii.x * c, radii.z * c, {centre.x, centre.z}});
    }
    // The back of the dome reaches lower: a second band behind.
    b.loft(rings, 14, {0, 0, 1, 1}, false, true);
}
} // namespace

// Against the 1.95 m normal body, Small stands about 1.78 m and Big about 2.13 m. Normal, or a
// value outside the enum, ends at 1.
float bodyScale(BodySize size) {
    switch (size) {
    case BodySize::Small:
        return 0.915f;
    case BodySize::Big:
        return 1.09f;
    case BodySize::Normal:
        break;
    }
    return 1.0f;
}

// Slot 0 holds the full mesh, slot 1 the coarse one. Callers share the returned object, so editing
// it changes every figure that uses it.
std::shared_ptr<engine::Mesh> bodyMesh(bool far) {
    static std::shared_ptr<engine::Mesh> meshes[2];
    auto& mesh = meshes[far ? 1 : 0];
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>(far ? "body_far" : "body");
        buildBody(*mesh, far ? 6 : 12, far ? 8 : 14);
        mesh->markDirty();
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> hairMesh(int style) {
    // Head-centre height above each style's hair origin (normal body, head centre at 1.84).
    static const float originY[6] = {1.88f, 1.871991f, 1.871991f, 1.955123f, 2.015669f, 1.989322f};
    static std::shared_ptr<engine::Mesh> cache[6];
    // Must come before the cache lookup, which indexes with style - 1.
    if (style < 1 || style > 6) {
        return nullptr;
    }
    auto& slot = cache[style - 1];
    if (slot) {
        return slot;
    }
    slot = std::make_shared<engine::Mesh>("hair" + std::to_string(style));
    MeshBuilder b(*slot);
    // The head centre as seen from the style's origin: style 1 gives 1.84 - 1.88 = -0.04.
    // attachHair adds the 1.88 back, which lands the dome on the head.
    const glm::vec3 hc(0, 1.84f - originY[style - 1], 0.005f);
    switch (style) {
    case 1: // short crop
        // The dome's radii stand a little outside the skull's 0.098, 0.122 and 0.112, or skin
        // would poke through. The last argument sets the hairline: a larger angle leaves more of
        // the lower head bare.
        dome(b, hc, {0.106f, 0.13f, 0.12f}, 0.12f);
        break;
    case 2: // buzz cut
        dome(b, hc, {0.102f, 0.127f, 0.116f}, 0.3f);
        break;
    case 3: // crop with a fringe
        dome(b, hc, {0.107f, 0.132f, 0.12f}, 0.1f);
        b.box(hc + glm::vec3(0, 0.085f, 0.085f), {0.14f, 0.035f, 0.05f});
        break;
    case 4: // flat-top
        dome(b, hc, {0.106f, 0.13f, 0.118f}, 0.15f);
        b.cylinder(hc + glm::vec3(0, 0.07f, -0.005f), 0.092f, 0.1f, 14);
        break;
    case 5: // afro
        dome(b, hc + glm::vec3(0, 0.02f, -0.03f), {0.155f, 0.16f, 0.155f}, 0.25f);
        break;
    case 6: // mohawk
        dome(b, hc, {0.101f, 0.126f, 0.115f}, 0.35f);
        b.box(hc + glm::vec3(0, 0.125f, -0.01f), {0.04f, 0.07f, 0.22f});
        break;
    default:
        break;
    }
    slot->markDirty();
    return slot;
}

engine::GameObject* PlayerModel::bone(const std::string& name) const {
    // Relies on `bones` being in skeleton order, as buildPlayerModel fills it. An unknown name, or
    // a model not built yet, gives null.
    const int i = humanSkeleton().find(name);
    return i >= 0 && static_cast<std::size_t>(i) < bones.size() ? bones[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

void BoneFollower::sync() {
    if (!clips) {
        return;
    }
    // These matrices are in model space, which is why the bone objects are direct children of the
    // model: nesting them would apply the parent poses twice. Only position and rotation are
    // copied, and quat_cast expects matrices without scale.
    const auto& pose = clips->boneModelMatrices();
    for (std::size_t i = 0; i < bones.size() && i < pose.size(); ++i) {
        bones[i]->setLocalPosition(glm::vec3(pose[i][3]));
        bones[i]->setLocalRotation(glm::quat_cast(glm::mat3(pose[i])));
    }
}

PlayerModel buildPlayerModel(engine::Scene& scene, engine::GameObject* parent, BodySize size) {
    PlayerModel p;
    p.model = &scene.createObject("model", parent);
    p.model->setLocalScale(glm::vec3(bodyScale(size)));
    p.clips = &p.model->addComponent<engine::ClipPlayer>();
    p.clips->setSkeleton(&humanSkeleton());
    p.clothe = std::make_shared<engine::Material>("fu", "Lit");
    p.clothe->skinMask = true;
    p.clothe->colour = glm::vec4(188, 165, 149, 255) / 255.0f;
    p.clothe->rim = 0.35f;
    p.number = std::make_shared<engine::Material>("haoma", "Lit");
    p.number->blend = engine::BlendMode::Cutout;
    p.number->mainTexture = sharedNumberSheet(0);
    p.number->rim = 0.1f;
    setNumberCell(*p.number, 0, false);
    p.body = &p.model->addComponent<engine::SkinnedMeshRenderer>();
    p.body->mesh = bodyMesh();
    // The broadcast view sees most bodies a hundred pixels tall or less: half the triangles do.
    p.body->farMesh = bodyMesh(true);
    p.body->farBelowPixels = 160;
    // The order must match the submeshes, 0 for the body and 1 for the numbers. The far mesh uses
    // the same list.
    p.body->materials = {p.clothe, p.number};
    p.body->setSkeleton(&humanSkeleton());
    p.body->setClipPlayer(p.clips);
    for (const auto& bone : humanSkeleton().bones()) {
        p.bones.push_back(&scene.createObject(bone.name, p.model));
    }
    auto& follower = p.model->addComponent<BoneFollower>();
    follower.clips = p.clips;
    // The follower gets a copy of the list, so the loop above has to finish first. The sync below
    // puts the bones in place at once, which attachHair needs if it is called straight away.
    follower.bones = p.bones;
    follower.sync();
    return p;
}

engine::GameObject* attachHair(engine::Scene& scene, const PlayerModel& player, int style,
                               const glm::vec3& colour) {
    // Must stay equal to originY in hairMesh, since the two offsets cancel out.
    static const float offY[6] = {1.88f, 1.871991f, 1.871991f, 1.955123f, 2.015669f, 1.989322f};
    auto mesh = hairMesh(style);
    engine::GameObject* head = player.bone("head");
    if (!mesh || !head) {
        return nullptr;
    }
    auto mat = std::make_shared<engine::Material>("hair", "Lit");
    mat->colour = glm::vec4(colour, 1);
    mat->rim = 0.3f;
    engine::GameObject& hair = scene.createObject("hair", nullptr);
    hair.addComponent<engine::MeshRenderer>(mesh, std::vector<std::shared_ptr<engine::Material>>{mat});
    const float s = player.model->lossyScale().y;
    hair.setLocalScale(glm::vec3(s));
    // Placed in world space while the hair has no parent, so this comes before setParent. For a
    // Big body and style 1 the origin is 1.88 * 1.09 = 2.049 up and the dome centre 0.044 lower,
    // at about 2.006, which is 1.84 * 1.09. The offset is straight up and unrotated, so the figure
    // should be upright in its rest pose.
    hair.setPosition(player.model->position() + glm::vec3(0, offY[style - 1] * s, 0));
    hair.setParent(head, true);
    return &hair;
}

engine::GameObject& makeBlobShadow(engine::Scene& scene, engine::GameObject* parent, float radius) {
    static std::shared_ptr<engine::Mesh> quad = [] {
        auto m = std::make_shared<engine::Mesh>("shadow");
        // A square of half-width 1, so the object's scale is the radius. The corner order makes it
        // face up.
        MeshBuilder(*m).quad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, 0, 1, 1});
        m->markDirty();
        return m;
    }();
    static std::shared_ptr<engine::Material> mat = [] {
        auto m = std::make_shared<engine::Material>("shadow", "Unlit/Transparent");
        m->mainTexture = SpriteTextures::shadow();
        m->queue = 4;
        return m;
    }();
    engine::GameObject& o = scene.createObject("shadow", parent);
    o.setLocalPosition({0, 0.012f, 0});
    o.setLocalScale(glm::vec3(radius, 1, radius));
    auto& r = o.addComponent<engine::MeshRenderer>(quad, std::vector<std::shared_ptr<engine::Material>>{mat});
    r.detail = engine::Detail::Shadow;
    return o;
}

// Each branch sets both scale and offset, since the material may still hold the other mode from an
// earlier call.
void setNumberCell(engine::Material& number, int shirtNumber, bool mirrored) {
    if (mirrored) {
        // u becomes -(u + o.x): with o.x = 0.25 and u = 0.1 that is -0.35, which a repeating
        // texture reads at 0.65, and a rising u then walks the sheet backwards.
        const glm::vec2 o = NumberSheetLayout::mirrorOffset(shirtNumber);
        number.textureScale = {-1, 1};
        number.textureOffset = {-o.x, o.y};
    } else {
        number.textureScale = {1, 1};
        number.textureOffset = NumberSheetLayout::offset(shirtNumber);
    }
}

} // namespace fb::content
