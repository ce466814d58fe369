/*
 * Draws the match on top of the running simulation. attach builds the arena, ball, referee and
 * cursor rings and wraps the teams' player factories, so that each player gets a body as he is
 * created. From then on lateUpdate copies the looks, effects and counters kept by the game objects
 * into materials and models, while fixedUpdate brings bones and ball up to date after a step.
 * Change counters, kit numbers and the list of dressed effects keep costly loads from being
 * repeated each frame.
 */
#include "game/view/MatchView.h"

#include "content/anim/HumanSkeleton.h"
#include "content/models/NetSwish.h"
#include "content/models/PlayerModel.h"
#include "content/models/RenderContent.h"
#include "content/textures/KitTexture.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Prefab.h"
#include "engine/render/Texture.h"
#include "game/ball/Ball.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/data/GameData.h"
#include "game/data/GlobalArena.h"
#include "game/data/LoadData.h"
#include "game/player/Player.h"
#include "game/referee/Referee.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/utils/Global.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

namespace fb {

namespace {

// Just above the floor plane, so that shadow and floor do not fight for the same depth.
constexpr float kShadowHeight = 0.012f;

// Keeps a blob shadow flat on the floor whatever its parent does (small and big players stand
// lower and higher than the floor; a lay-up drags the shadow along with the root bone).
class FloorShadow : public engine::Component {
public:
    engine::GameObject* follow = nullptr; // when set, sits under this object instead
    int executionOrder() const override { return 210; }
    void lateUpdate(float) override {
        engine::GameObject& o = gameObject();
        const glm::vec3 p = follow ? follow->position() : o.position();
        // Sets the world position, so a raised or lowered parent moves the shadow sideways only,
        // never up or down.
        o.setPosition({p.x, kShadowHeight, p.z});
    }
};

// The drawn body takes the pose of the clip player the rules run, cross-fades included: its skin
// and bone objects read that player's bone matrices, which the rules work out anyway. Reading a
// pose changes nothing in the player, so the simulation is the same with or without the view. The
// model's own clip player stays idle.
void showPoseOf(content::PlayerModel& pm, const engine::ClipPlayer* source) {
    // Switched off even when there is no source, in which case the body is left without a pose to
    // follow.
    pm.clips->setEnabled(false);
    if (!source) {
        return;
    }
    // A mismatch is only reported; the source is still connected below.
    if (source->skeleton() != pm.body->skeleton()) {
        engine::Log::warning(
            "a drawn body follows a clip player with another skeleton: it shows that one's pose");
    }
    pm.body->setClipPlayer(source);
    if (auto* follower = pm.model->getComponent<content::BoneFollower>()) {
        follower->clips = source;
        // Brings the bone objects into the pose at once, so that whatever hangs on them is placed
        // correctly before the first step.
        follower->sync();
    }
}

glm::vec3 rgb(const glm::vec4& c) {
    return {c.r, c.g, c.b};
}

// Sum of the three channel differences, from 0 for equal colours to 3 between black and white.
// Greys of 0.95 and 0.9 differ by 0.15.
float difference(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.r + d.g + d.b;
}

// Kits by costume index, after their names ("White", "Black", "Yellow edge", ...), with the shirt
// numbers' colour groups in mind.
const std::array<content::KitColours, 25>& kitTable() {
    using V = glm::vec3;
    // The position in this table is the costume number, and registerTeamArt also takes the
    // national teams' colours from entry 18 on. Inserting or reordering entries changes both. A
    // single number, as in V(0.96f), fills all three channels with a grey.
    static const std::array<content::KitColours, 25> kits = {{
        {V(0.96f), V(0.96f), V(0.62f, 0.03f, 0.15f)},                             // White
        {V(0.07f), V(0.07f), V(0.95f)},                                           // Black
        {V(0.96f), V(0.96f), V(0.95f, 0.7f, 0.05f)},                              // Yellow edge
        {V(0.92f, 0.38f, 0.1f), V(0.92f, 0.38f, 0.1f), V(0.97f)},                 // Koi
        {V(0.36f, 0.12f, 0.56f), V(0.36f, 0.12f, 0.56f), V(0.96f, 0.72f, 0.1f)},  // Purple
        {V(0.82f, 0.1f, 0.12f), V(0.82f, 0.1f, 0.12f), V(0.08f)},                 // Red
        {V(0.98f, 0.82f, 0.12f), V(0.98f, 0.82f, 0.12f), V(0.08f)},               // Yellow
        {V(0.38f, 0.62f, 0.92f), V(0.38f, 0.62f, 0.92f), V(0.06f, 0.12f, 0.35f)}, // Blue
        {V(0.3f, 0.74f, 0.36f), V(0.3f, 0.74f, 0.36f), V(0.04f, 0.3f, 0.12f)},    // Green
        {V(0.96f), V(0.96f), V(0.06f)},                                           // Black edge
        {V(0.2f, 0.2f, 0.22f), V(0.2f, 0.2f, 0.22f), V(0.85f, 0.1f, 0.12f)},      // Pirate
        {V(0.72f, 0.74f, 0.78f), V(0.6f, 0.62f, 0.66f), V(0.2f, 0.22f, 0.26f)},   // Alloy
        {V(0.95f, 0.56f, 0.1f), V(0.1f), V(0.08f)},                               // Tiger
        {V(0.92f, 0.9f, 0.82f), V(0.92f, 0.9f, 0.82f), V(0.15f)},                 // Prisoner
        {V(0.9f, 0.3f, 0.06f), V(0.9f, 0.3f, 0.06f), V(0.99f, 0.85f, 0.15f)},     // Flame
        {V(0.1f, 0.12f, 0.36f), V(0.1f, 0.12f, 0.36f), V(0.2f, 0.85f, 0.95f)},    // Streamer
        {V(0.16f, 0.1f, 0.1f), V(0.16f, 0.1f, 0.1f), V(0.98f, 0.45f, 0.05f)},     // Lava
        {V(0.82f, 0.93f, 1.0f), V(0.82f, 0.93f, 1.0f), V(0.2f, 0.45f, 0.85f)},    // Iceberg
        {V(0.96f), V(0.12f, 0.25f, 0.65f), V(0.82f, 0.1f, 0.12f)},                // Valdoria
        {V(0.98f, 0.78f, 0.1f), V(0.0f, 0.45f, 0.25f), V(0.75f, 0.1f, 0.12f)},    // Norrhavn
        {V(0.3f, 0.45f, 0.88f), V(0.96f), V(0.85f, 0.12f, 0.15f)},                // Estaria
        {V(0.82f, 0.1f, 0.1f), V(0.82f, 0.1f, 0.1f), V(0.98f, 0.8f, 0.1f)},       // Karunesia
        {V(0.98f, 0.85f, 0.1f), V(0.1f, 0.25f, 0.65f), V(0.0f, 0.55f, 0.25f)},    // Montarre
        {V(0.56f, 0.78f, 0.95f), V(0.08f), V(0.97f)},                             // Tarsania
        {V(0.96f, 0.76f, 0.1f), V(0.0f, 0.4f, 0.2f), V(0.0f, 0.4f, 0.2f)},        // Ulmark
    }};
    return kits;
}

} // namespace

engine::render::Quality MatchView::quality(PhoneType type) {
    switch (type) {
    case PhoneType::LOW:
        return engine::render::Quality::Low;
    case PhoneType::MIDDLE:
        return engine::render::Quality::Middle;
    // Leaves the switch for the shared return below, which also serves a value outside the enum.
    case PhoneType::HIGH:
        break;
    }
    return engine::render::Quality::High;
}

// Hands the kit colours and team badges to the content library. Badge colours are picked so that
// the two stay apart: each fallback is tried only when the pair before it is too close.
void MatchView::registerTeamArt() {
    const auto& kits = kitTable();
    for (std::size_t k = 0; k < kits.size(); ++k) {
        content::setKitColours(static_cast<int>(k), kits[k]);
    }
    // Club badges in their arena colours; national teams in the colours of their kit.
    for (int row = 0; row < LoadData::TeamRows; ++row) {
        const TeamData& t = LoadData::teamDatas[static_cast<std::size_t>(row)];
        glm::vec3 primary, secondary;
        if (row < 30) {
            const std::size_t i = static_cast<std::size_t>(row);
            primary = rgb(GlobalArena::ThreeSecondColor_Out[i]);
            // Near black, with channels adding up to less than 0.15, the outer colour gives way to
            // the ground colour.
            if (difference(primary, glm::vec3(0)) < 0.15f) {
                primary = rgb(GlobalArena::GroundColor[i]);
            }
            secondary = rgb(GlobalArena::ThreeSecondColor_In[i]);
            if (difference(primary, secondary) < 0.3f) {
                // Capped at 1 per channel, since a line colour above that would distort the
                // comparison that follows.
                secondary = glm::min(rgb(GlobalArena::LineColor[i]), glm::vec3(1));
            }
            if (difference(primary, secondary) < 0.3f) {
                // The last resort is a light grey, taken without another comparison.
                secondary = glm::vec3(0.95f);
            }
        } else if (row >= 32) {
            // Row 32 takes kit 18 and row 38 takes kit 24; later rows stay at 24, the last entry.
            const content::KitColours& k = kits[static_cast<std::size_t>(std::min(row - 14, 24))];
            primary = k.shirt;
            secondary = difference(k.shirt, k.trim) < 0.3f ? k.shorts : k.trim;
        } else {
            // Rows 30 and 31 have neither an arena colour nor a kit of their own here, so they
            // share one fixed pair.
            primary = glm::vec3(0.35f, 0.1f, 0.5f);
            secondary = glm::vec3(0.95f, 0.75f, 0.15f);
        }
        const std::string abbr = t.data_name_abbr.empty() ? "FB" : t.data_name_abbr;
        content::setTeamLogo(t.data_number, primary, secondary, abbr);
    }
}

// Call this before the teams create their players: only players made through the wrapped factory
// get a body. The art is registered first because the builders further down draw on it. Ball,
// teams, referee and camera are each optional, and a missing one just leaves out its part. The
// scene's object holds the view, and the view keeps plain pointers to the match objects.
MatchView& MatchView::attach(engine::Scene& scene, const MatchScene& m) {
    content::registerRenderContent();
    registerTeamArt();
    // Captures nothing, so this static hook does not depend on the view's lifetime. A path without
    // a prefab leaves the effect object empty.
    Player::effectFactory = [](engine::GameObject& effect, const std::string& path) {
        if (auto prefab = engine::Resources::load<engine::Prefab>(path)) {
            prefab->instantiate(effect.scene(), &effect);
        }
    };

    auto& object = scene.createObject("MatchView");
    MatchView& v = object.addComponent<MatchView>();
    v.match = m;
    v.arena = content::buildArena(scene);

    if (Ball* b = m.ball) {
        v.ball = content::buildBall(scene, &b->gameObject(), std::clamp(GameData::indexOfUseingBall, 0, 8));
        v.ballShadow = &content::makeBlobShadow(scene, nullptr, 0.28f);
        // The shadow has no parent and follows the ball by position only, so the ball's spin and
        // scale do not reach it.
        v.ballShadow->addComponent<FloorShadow>().follow = &b->gameObject();
    }

    MatchView* view = &v;
    for (Team* t : {static_cast<Team*>(m.teamUser), static_cast<Team*>(m.teamComputer)}) {
        if (!t) {
            continue;
        }
        // The original factory still creates the player and the wrapper only adds the body. The
        // wrapper holds a plain pointer to the view, so the view must exist for as long as the
        // team creates players. Attaching twice to the same team would dress each player twice.
        if (auto inner = t->playerFactory) {
            t->playerFactory = [inner, view](Team& team, int index, int heightClass) -> Player* {
                Player* p = inner(team, index, heightClass);
                if (p) {
                    view->dressPlayer(*p, heightClass);
                }
                return p;
            };
        }
        // Returns null for a style without a mesh, and that player then has no hair object to
        // place.
        t->hairFactory = [](Team& team, int k) -> engine::GameObject* {
            auto mesh = content::hairMesh(k);
            if (!mesh) {
                return nullptr;
            }
            // One material for every head of hair, so that the renderer can draw them together.
            static const std::shared_ptr<engine::Material> mat = [] {
                auto m = std::make_shared<engine::Material>("hair", "Lit");
                m->colour = {0.07f, 0.05f, 0.04f, 1};
                m->rim = 0.3f;
                return m;
            }();
            // Created without a parent; placeHair later hangs it on the drawn head.
            auto& hair = team.gameObject().scene().createObject("hair");
            hair.addComponent<engine::MeshRenderer>(mesh,
                                                    std::vector<std::shared_ptr<engine::Material>>{mat});
            return &hair;
        };
    }

    if (Referee* r = m.referee) {
        content::PlayerModel pm =
            content::buildPlayerModel(scene, &r->gameObject(), content::BodySize::Normal);
        // The referee's body borrows the pose of his rules-side clip player, as the players'
        // bodies do.
        showPoseOf(pm, r->myAnimation);
        v.refereeBody = pm;
        pm.clothe->mainTexture = content::makeKitTexture({{0.95f, 0.95f, 0.95f},
                                                          {0.06f, 0.06f, 0.07f},
                                                          {0.06f, 0.06f, 0.07f},
                                                          {0.05f, 0.05f, 0.05f},
                                                          true},
                                                         "referee");
        pm.body->materials.resize(1); // no number on the referee
        content::attachHair(scene, pm, 2);
        if (MyScreen::phoneType == PhoneType::HIGH) {
            content::makeBlobShadow(scene, &r->gameObject(), 0.5f).addComponent<FloorShadow>();
        }
    }

    if (engine::Camera* cam = v.camera()) {
        cam->nearClip = 0.5f;
        cam->farClip = 80;
        cam->clearColour = glm::vec4(content::kHallTone, 1);
        cam->backdropCoversView = true; // the hall
        // The ratio of the 800 x 480 layout frame.
        cam->aspect = 1.6666666f;
    }
    // Cursors that do not exist yet at this moment get no ring later.
    v.buildRings();
    return v;
}

engine::Camera* MatchView::camera() const {
    return match.camera ? match.camera->cameraMain : nullptr;
}

void MatchView::dressPlayer(Player& player, int heightClass) {
    engine::Scene& scene = player.gameObject().scene();
    // Height classes 1 to 3 become body sizes 0 to 2. Values outside are clamped, so 0 counts as
    // small and 5 as big.
    const int h = std::clamp(heightClass, 1, 3) - 1;
    content::PlayerModel pm =
        content::buildPlayerModel(scene, &player.gameObject(), static_cast<content::BodySize>(h));
    // Small players stand lower and big ones higher than the floor: the body's feet go back on it.
    const float lift = h == 0 ? Global::HeightOffest_Small : h == 2 ? -Global::HeightOffest_Big : 0.0f;
    pm.model->setLocalPosition({0, lift, 0});
    showPoseOf(pm, player.myAnimation);
    // On LOW the body keeps the material it was built with.
    if (MyScreen::phoneType != PhoneType::LOW) {
        // Each player gets his own copy of the body material: the kit texture and skin colour are
        // his alone.
        if (auto loaded = engine::Resources::load<engine::Material>("fuzhuangskin")) {
            pm.body->materials[0] = loaded->clone(loaded->name());
        }
    }
    if (MyScreen::phoneType == PhoneType::HIGH) {
        const float s = heightClass == 1 ? 0.5f : heightClass == 3 ? 0.6f : 0.55f;
        engine::GameObject& shadow = content::makeBlobShadow(scene, &player.gameObject(), s);
        shadow.addComponent<FloorShadow>();
        // Gives the game code a handle on the shadow, so that it can reach it through the player.
        player.ojShadow = &shadow;
    }
    // The entry keeps a plain pointer to the player, read in each frame and fixed step, so the
    // player has to stay alive as long as the entry.
    bodies_.push_back({&player, pm, false, PlayerDress(pm.model)});
}

// Hangs the hair on the drawn head bone. The style comes from the team data by player type; when
// the style, team or head bone is missing, the hair stays where it was created.
void MatchView::placeHair(Player& player, const content::PlayerModel& pm) {
    if (!player.trans_hair || !player.team) {
        return;
    }
    const int i = static_cast<int>(player.playerType);
    // A player type outside 0 to 4 gives style 0, which the check below turns away.
    const int k = i >= 0 && i < 5 ? player.team->data.data_player_hair[static_cast<std::size_t>(i)] : 0;
    engine::GameObject* head = pm.bone("head");
    if (k < 1 || k > 6 || !head) {
        return;
    }
    // On the drawn head bone, at the normal body's offset: the body's size scales it.
    const glm::vec3 offset = Global::posHairOffest[1][static_cast<std::size_t>(k - 1)];
    const int h = content::humanSkeleton().find("head");
    const glm::mat4 rest = content::humanSkeleton().restModelMatrices()[static_cast<std::size_t>(h)];
    // The offset is given in the model's space, while the hair needs it in the head bone's. The
    // inverse rest matrix converts it: with an unrotated head resting at height 1.6, an offset of
    // 1.8 becomes 0.2 above the bone.
    const glm::mat4 inv = glm::inverse(rest);
    engine::GameObject& hair = *player.trans_hair;
    hair.setParent(head, false);
    hair.setLocalPosition(glm::vec3(inv * glm::vec4(offset, 1)));
    // Cancels the head's own rest rotation, so that the hair lines up with the model's axes in the
    // rest pose.
    hair.setLocalRotation(glm::quat_cast(glm::mat3(inv)));
}

void MatchView::buildRings() {
    TeamUser* team = match.teamUser;
    if (!team) {
        return;
    }
    // The rules turn a ring by (270, 0, 0) from its player's facing to lay it down, so the ring
    // stands in its object's x-y plane, facing +z. A dark band round it keeps it seen on light
    // floors and logos (the star ring is white). The band is drawn over the floor's decals, the
    // centre logo among them, and a little below its ring, so that it sorts behind it.
    auto band = [](const char* name, float r0, float r1, float z) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        engine::MeshBuilder(*mesh).arcBand({0, 0, 0}, r0, r1, 0, engine::kTwoPi, 40);
        for (engine::Vertex& v : mesh->vertices) {
            // Turns the flat x-z arc up into the x-y plane and puts the vertices at the given
            // depth, so position and normal have to be rewritten together.
            v.position = {v.position.x, -v.position.z, z};
            v.normal = {0, 0, 1};
        }
        mesh->markDirty();
        return mesh;
    };
    // Both meshes are built on the first call and shared by the cursors. The dark band reaches
    // 0.06 beyond the ring on either side, from 0.4 to 0.66 around 0.46 to 0.6.
    static std::shared_ptr<engine::Mesh> ringMesh = band("cursor_ring", 0.46f, 0.6f, 0);
    static std::shared_ptr<engine::Mesh> edgeMesh = band("cursor_ring_edge", 0.4f, 0.66f, -0.02f);
    for (engine::GameObject* cursor :
         {team->transCursor_Control, team->transCursor_Pass, team->transCursor_Star}) {
        if (!cursor) {
            continue;
        }
        auto edge = std::make_shared<engine::Material>("cursor_ring_edge", "Unlit/Transparent");
        edge->queue = 4;
        // Without depth writes the band cannot hide the ring that overlaps it.
        edge->depthWrite = false;
        edge->colour = {0.02f, 0.03f, 0.08f, 0.6f};
        cursor->scene()
            .createObject(std::string(cursor->name()) + "Edge", cursor)
            .addComponent<engine::MeshRenderer>(edgeMesh,
                                                std::vector<std::shared_ptr<engine::Material>>{edge});
        // One material per cursor, because colourRings gives them different colours.
        auto material = std::make_shared<engine::Material>("cursor_ring", "Unlit/Transparent");
        material->queue = 4;
        cursor->addComponent<engine::MeshRenderer>(ringMesh,
                                                   std::vector<std::shared_ptr<engine::Material>>{material});
        rings_.emplace_back(cursor, material);
    }
    // Coloured here as well, so that the rings are right before the first lateUpdate.
    colourRings();
}

void MatchView::colourRings() {
    TeamUser* team = match.teamUser;
    if (!team) {
        return;
    }
    // Only the pass cursor has its own colour; the control and star cursors share the current one.
    // The comparison reads the team's pointer afresh on each call.
    for (auto& [cursor, material] : rings_) {
        material->colour =
            cursor == team->transCursor_Pass ? team->color_cursor_pass_alpha : team->colorCursorNow;
    }
}

void MatchView::start() {}

void MatchView::lateUpdate(float /*dt*/) {
    for (Body& b : bodies_) {
        // The hair object may appear after the body, so this waits for it. Placing is attempted
        // once, even if placeHair finds no usable style.
        if (!b.hairPlaced && b.player->trans_hair) {
            placeHair(*b.player, b.model);
            b.hairPlaced = true;
        }
        // Applied in each frame, so a change of the player's look shows without a separate notice.
        b.dress.apply(b.player->look);
    }
    dressCrowd();
    dressArena();
    placeBall();
    dressEffects();
    colourRings();
    swishNets();
}

void MatchView::dressArena() {
    const Court* c = match.court;
    if (!c) {
        return;
    }
    // The advert scrolls without raising the change count, so its offset is copied before the
    // early return below.
    if (arena.adChangeUv) {
        arena.adChangeUv->setTextureOffset("_MainTex", {0, c->look.adOffset});
    }
    // Code that alters the court's look must also raise its change count, or the new colours and
    // pictures are not picked up here.
    if (c->look.changes == arenaSeen_) {
        return;
    }
    arenaSeen_ = c->look.changes;
    const CourtLook& look = c->look;
    const std::pair<const std::optional<glm::vec4>*, engine::Material*> colours[] = {
        {&look.ground, arena.ground.get()},
        {&look.line, arena.line.get()},
        {&look.threeSecondsIn, arena.threeSecondsIn.get()},
        {&look.threeSecondsOut, arena.threeSecondsOut.get()},
    };
    for (const auto& [colour, material] : colours) {
        // An unset colour leaves the material as the arena was built.
        if (*colour && material) {
            material->setColor("_MainColor", **colour);
        }
    }
    const std::tuple<int, engine::Material*, const char*> scheme[] = {
        {look.basketry, arena.basketry.get(), "Scene/basketry"},
        {look.bench, arena.bench.get(), "Scene/bench"},
        {look.secondFloor, arena.secondFloor.get(), "Scene/secondfloor"},
        {look.billboard, arena.billboard.get(), "Scene/billboard"},
    };
    for (const auto& [number, material, path] : scheme) {
        // A negative number keeps the present picture; bench 3 loads "Scene/bench3".
        if (number >= 0 && material) {
            material->setTexture("_MainTex",
                                 engine::Resources::load<engine::Texture>(path + std::to_string(number)));
        }
    }
    // Takes the arena's pointer by reference and clears it, so later passes skip the object.
    // Dropping is final: switching the flag back on does not rebuild it. The object is deactivated
    // first, so it is hidden whenever the destruction takes effect.
    auto drop = [](engine::GameObject*& o) {
        if (o) {
            o->setActive(false);
            o->scene().destroy(*o);
            o = nullptr;
        }
    };
    if (!look.showCentreLogo) {
        drop(arena.centreLogo);
    }
    if (!look.showPeople) {
        drop(arena.people);
    }
    // Runs after the drops, so a centre logo that was just removed is null here and skipped.
    if (arena.centreLogo && look.centreLogo >= 0) {
        auto logo = engine::Resources::load<engine::Texture>("Logo/" + std::to_string(look.centreLogo));
        if (logo && arena.logo) {
            arena.logo->setTexture("_MainTex", logo);
        }
        if (logo && logo->width() > 0 && logo->height() > 0) {
            // The badge keeps its shape, 4 m across its longer side.
            const float w = static_cast<float>(logo->width());
            const float h = static_cast<float>(logo->height());
            // A scale of 0.4 stands for 4 m. A 200 x 100 picture gives 0.4 by 0.2, that is 4 m by
            // 2 m.
            arena.centreLogo->setLocalScale(w > h ? glm::vec3(0.4f, 1, 0.4f * h / w)
                                                  : glm::vec3(0.4f * w / h, 1, 0.4f));
        }
    }
}

void MatchView::onDestroy() {
    // The arena's pictures go with the match.
    for (auto* m : {arena.basketry.get(), arena.bench.get(), arena.secondFloor.get(), arena.billboard.get(),
                    arena.userTeamPeople.get(), arena.comTeamPeople.get()}) {
        if (m) {
            m->setTexture("_MainTex", nullptr);
        }
    }
}

void MatchView::dressCrowd() {
    // The crowd wears the teams' kits on HIGH devices.
    if (MyScreen::phoneType != PhoneType::HIGH) {
        return;
    }
    Team* teams[2] = {match.teamUser, match.teamComputer};
    const std::shared_ptr<engine::Material> crowds[2] = {arena.userTeamPeople, arena.comTeamPeople};
    for (int side = 0; side < 2; ++side) {
        // The costume of player 0 stands for the whole team. Without a player the kit is -1 and
        // the crowd keeps its clothes.
        const Player* p = teams[side] ? teams[side]->getPlayer(0) : nullptr;
        const int kit = p ? p->look.clothe : -1;
        if (kit < 0 || kit == crowdKit_[side] || !crowds[side]) {
            continue;
        }
        // Noted before loading, so a kit without a texture is not looked up again in each frame.
        crowdKit_[side] = kit;
        if (auto texture = engine::Resources::load<engine::Texture>("Clothe/clothe" + std::to_string(kit))) {
            crowds[side]->setTexture("_MainTex", texture);
        }
    }
}

void MatchView::swishNets() {
    // Compares counters instead of waiting for an event, so several swishes between two frames
    // move the net once, on the side of the latest.
    if (!match.ball || match.ball->netSwishes == swishesSeen_) {
        return;
    }
    swishesSeen_ = match.ball->netSwishes;
    if (engine::GameObject* net = match.ball->lastSwishRight ? arena.netRight : arena.netLeft) {
        if (auto* swish = net->getComponent<content::NetSwish>()) {
            swish->play();
        }
    }
}

// Brings the drawn bones up to the pose of this step and then the ball, which reads the drawn
// hand's position. Placing the ball first would leave it one step behind the hand.
void MatchView::fixedUpdate(float /*dt*/) {
    for (Body& b : bodies_) {
        if (auto* follower = b.model.model->getComponent<content::BoneFollower>()) {
            follower->sync();
        }
    }
    if (refereeBody.model) {
        if (auto* follower = refereeBody.model->getComponent<content::BoneFollower>()) {
            follower->sync();
        }
    }
    placeBall();
}

void MatchView::placeBall() {
    Ball* b = match.ball;
    if (!b || !ball.object) {
        return;
    }
    // A held ball is drawn in the drawn hand; the rules keep it on their own holder object.
    const engine::GameObject* holder = b->gameObject().parent();
    engine::GameObject* drawn = nullptr;
    for (const Body& body : bodies_) {
        // The holder check matters: a free ball has no parent, and null would otherwise match a
        // player whose own holder object is null.
        if (holder && holder == body.player->trans_ball) {
            drawn = body.model.bone(Player::boneBall);
        }
    }
    if (!drawn && holder && match.referee && holder == match.referee->trans_ball && refereeBody.model) {
        drawn = refereeBody.bone("ballholder_R");
    }
    if (drawn) {
        ball.object->setPosition(drawn->position());
    } else {
        // Back to the centre of the ball object it hangs under, which also covers a hand bone that
        // was not found.
        ball.object->setLocalPosition(glm::vec3(0));
    }
}

// Asks again in each frame, because effect objects can turn up during the match. dressEffect skips
// null and those already done, so the repeats cost only a search.
void MatchView::dressEffects() {
    if (Court* c = match.court) {
        for (engine::GameObject* flash : c->particalFlashLight) {
            dressEffect(flash);
        }
    }
    if (Ball* b = match.ball) {
        for (engine::GameObject* fx : {b->ojEffect_Ice, b->ojEffect_Fire, b->ojEffect_Light}) {
            dressEffect(fx);
        }
    }
    for (Team* t : {static_cast<Team*>(match.teamUser), static_cast<Team*>(match.teamComputer)}) {
        if (t) {
            dressEffect(t->ojPlayEffect);
        }
    }
}

void MatchView::dressEffect(engine::GameObject* effect) {
    if (!effect || std::find(dressed_.begin(), dressed_.end(), effect) != dressed_.end()) {
        return;
    }
    // Recorded before the load, so a missing prefab is reported once and not in each frame. The
    // object's name serves as the resource path.
    dressed_.push_back(effect);
    if (auto prefab = engine::Resources::load<engine::Prefab>(effect->name())) {
        prefab->instantiate(effect->scene(), effect);
    } else {
        engine::Log::warning("no effect for " + effect->name());
    }
}

} // namespace fb
