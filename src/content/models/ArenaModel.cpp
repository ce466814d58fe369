#include "content/models/ArenaModel.h"

#include "content/arena/ArenaGeometry.h"
#include "content/models/NetSwish.h"
#include "content/textures/ArenaTextures.h"
#include "content/textures/Canvas.h"
#include "content/textures/KitTexture.h"
#include "engine/core/MathConstants.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace fb::content {
namespace {
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
using MatPtr = std::shared_ptr<Material>;

constexpr float kHalfWidth = 7.5f, kHalfLength = 14, kLine = 0.05f;
using engine::kPi;
// Opaque draw queue of the floor and stands: after the players and the crowd, which hide
// parts of them.
constexpr int kBackdrop = 4;
// Opaque queues of the floor paint, top layer first, all before the bare wood.
constexpr int kLinesQueue = 1, kKeysQueue = 2, kApronQueue = 3;
// Floor meshes map 4 m to a unit of texture space; the wood texture's tile is 16 m.
constexpr float kWoodScale = 0.25f;

MatPtr material(const char* name, const char* shader, std::shared_ptr<engine::Texture> tex = nullptr,
                glm::vec4 colour = glm::vec4(1)) {
    auto m = std::make_shared<Material>(name, shader);
    m->mainTexture = std::move(tex);
    m->colour = colour;
    return m;
}

// Floor paint sits just above the wood. Each layer is drawn opaque with the wood under its colour,
// top layer first, so that every floor pixel is shaded once and the layers below fail the depth
// test; the colour stays the material's "_MainColor" for the court dressing.
MatPtr paint(const char* name, const std::shared_ptr<engine::Texture>& wood, glm::vec4 colour, int queue) {
    auto m = material(name, "Lit/Paint", wood, glm::min(colour, glm::vec4(1)));
    m->textureScale = glm::vec2(kWoodScale);
    m->rim = 0.0f;
    m->queue = queue;
    return m;
}

// Paint meshes take the wood's mapping, so the planks run on under the paint.
void mapLikeTheWood(Mesh& m) {
    for (engine::Vertex& v : m.vertices) {
        v.uv = {v.position.x / 4, v.position.z / 4};
    }
}

// Quad a-b-c-d wound so that it faces `normal`.
void facing(MeshBuilder& b, glm::vec3 a, glm::vec3 bb, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    if (glm::dot(glm::cross(bb - a, d - a), normal) >= 0) {
        b.quad(a, bb, c, d);
    } else {
        b.quad(a, d, c, bb);
    }
}

// Tiered stand of `rows` steps rising away from the court from `front` (on the floor, mid-width),
// `out` pointing away from the court and the rows running `halfLength` either way along `along`.
// Built as risers, treads and end caps rather than boxes down to the floor: a box's front face is
// hidden behind the rows before it for all but its top, and a software rasteriser pays for every
// hidden pixel it tests.
void stairs(MeshBuilder& b, glm::vec3 front, glm::vec3 out, glm::vec3 along, float halfLength, int rows,
            float depth, float firstHeight, float rise) {
    const glm::vec3 up(0, 1, 0);
    auto at = [&](float s, float y, float t) { return front + out * s + up * y + along * t; };
    const float L = halfLength;
    for (int r = 0; r < rows; ++r) {
        const float s0 = static_cast<float>(r) * depth, s1 = s0 + depth;
        const float top = firstHeight + static_cast<float>(r) * rise, below = r == 0 ? 0.0f : top - rise;
        facing(b, at(s0, below, -L), at(s0, below, L), at(s0, top, L), at(s0, top, -L), -out);
        facing(b, at(s0, top, -L), at(s0, top, L), at(s1, top, L), at(s1, top, -L), up);
        for (float end : {-1.0f, 1.0f}) {
            facing(b, at(s0, 0, end * L), at(s1, 0, end * L), at(s1, top, end * L), at(s0, top, end * L),
                   along * end);
        }
    }
}

GameObject& addMesh(engine::Scene& s, GameObject* parent, const char* name, std::shared_ptr<Mesh> mesh,
                    MatPtr mat, engine::Detail detail = engine::Detail::Always) {
    mesh->markDirty();
    GameObject& o = s.createObject(name, parent);
    auto& r = o.addComponent<engine::MeshRenderer>(std::move(mesh), std::vector<MatPtr>{std::move(mat)});
    r.detail = detail;
    return o;
}

// Flat rectangle on the floor at height y, x0..x1 by z0..z1, facing up.
void floorRect(MeshBuilder& b, float x0, float x1, float z0, float z1, float y) {
    b.quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, {x0 / 4, z1 / 4, x1 / 4, z0 / 4});
}

// Rectangle outline of line width on the floor.
void outline(MeshBuilder& b, float x0, float x1, float z0, float z1, float y) {
    const float h = kLine * 0.5f;
    floorRect(b, x0 - h, x1 + h, z0 - h, z0 + h, y);
    floorRect(b, x0 - h, x1 + h, z1 - h, z1 + h, y);
    floorRect(b, x0 - h, x0 + h, z0 + h, z1 - h, y);
    floorRect(b, x1 - h, x1 + h, z0 + h, z1 - h, y);
}

void buildFloor(engine::Scene& s, GameObject* root, ArenaModel& a, const ArenaColours& c) {
    auto wood = std::make_shared<Mesh>("floor");
    {
        MeshBuilder b(*wood);
        floorRect(b, -12, 12, -19, 19, 0);
    }
    const auto woodTexture = ArenaTextures::floor();
    auto woodMat = material("floor", "Lit", woodTexture);
    woodMat->textureScale = glm::vec2(kWoodScale);
    woodMat->rim = 0.0f;
    woodMat->queue = kBackdrop;
    addMesh(s, root, "floor", wood, woodMat);

    // Apron: the band outside the court lines.
    auto apron = std::make_shared<Mesh>("ground");
    {
        MeshBuilder b(*apron);
        const float X = 9.6f, Z = 16.2f;
        floorRect(b, -X, X, kHalfLength, Z, 0.002f);
        floorRect(b, -X, X, -Z, -kHalfLength, 0.002f);
        floorRect(b, -X, -kHalfWidth, -kHalfLength, kHalfLength, 0.002f);
        floorRect(b, kHalfWidth, X, -kHalfLength, kHalfLength, 0.002f);
    }
    mapLikeTheWood(*apron);
    a.ground = paint("material_ground", woodTexture, c.ground, kApronQueue);
    addMesh(s, root, "ground", apron, a.ground);

    // Keys: an outer band and the inner paint; the centre circle takes the inner colour.
    auto keyOut = std::make_shared<Mesh>("key_out"), keyIn = std::make_shared<Mesh>("key_in");
    {
        MeshBuilder bo(*keyOut), bi(*keyIn);
        const float kx = 2.45f, kz = kHalfLength - 5.8f, band = 0.3f;
        for (float sz : {1.0f, -1.0f}) {
            auto Z = [&](float z) { return sz * z; };
            auto rect = [&](MeshBuilder& b, float x0, float x1, float z0, float z1) {
                floorRect(b, x0, x1, std::min(Z(z0), Z(z1)), std::max(Z(z0), Z(z1)), 0.003f);
            };
            rect(bo, -kx, kx, kz, kz + band);
            rect(bo, -kx, -kx + band, kz + band, kHalfLength);
            rect(bo, kx - band, kx, kz + band, kHalfLength);
            rect(bi, -kx + band, kx - band, kz + band, kHalfLength);
        }
        bi.disc({0, 0.003f, 0}, 1.8f, 48, {0, 0, 0, 0});
    }
    mapLikeTheWood(*keyOut);
    mapLikeTheWood(*keyIn);
    a.threeSecondsOut = paint("material_threeseconds_out", woodTexture, c.threeSecondsOut, kKeysQueue);
    a.threeSecondsIn = paint("material_threeseconds_in", woodTexture, c.threeSecondsIn, kKeysQueue);
    addMesh(s, root, "threeseconds_out", keyOut, a.threeSecondsOut);
    addMesh(s, root, "threeseconds_in", keyIn, a.threeSecondsIn);

    // Lines.
    auto lines = std::make_shared<Mesh>("lines");
    {
        MeshBuilder b(*lines);
        const float y = 0.005f, h = kLine * 0.5f;
        // The arcs round the floor point under each rim.
        const float rimZ = arenaGeometry().hoops[0].rim.centre.z;
        outline(b, -kHalfWidth, kHalfWidth, -kHalfLength, kHalfLength, y);
        floorRect(b, -kHalfWidth, kHalfWidth, -h, h, y);
        b.arcBand({0, y, 0}, 1.8f - h, 1.8f + h, 0, 2 * kPi, 64);
        for (float sz : {1.0f, -1.0f}) {
            const float kz = sz * (kHalfLength - 5.8f);
            outline(b, -2.45f, 2.45f, std::min(kz, sz * kHalfLength), std::max(kz, sz * kHalfLength), y);
            // Free-throw circle: the half away from the basket.
            const float away = sz > 0 ? kPi : 0;
            b.arcBand({0, y, kz}, 1.8f - h, 1.8f + h, away - kPi / 2, away + kPi / 2, 32);
            // Three-point arc of 7.25 around the floor point under the rim, baseline to baseline.
            const float reach = std::acos(-(kHalfLength - rimZ) / 7.25f);
            b.arcBand({0, y, sz * rimZ}, 7.25f - h, 7.25f + h, away - reach, away + reach, 72);
            // No-charge arc.
            b.arcBand({0, y, sz * rimZ}, 1.25f - h, 1.25f + h, away - kPi / 2, away + kPi / 2, 24);
        }
    }
    mapLikeTheWood(*lines);
    a.line = paint("material_line", woodTexture, c.line, kLinesQueue);
    addMesh(s, root, "lines", lines, a.line);

    // Centre-court logo: a 10 m plane, scaled to 4 m by default.
    auto plane = std::make_shared<Mesh>("logo_plane");
    // Local x is the texture's width; turned so that it reads from the broadcast side.
    MeshBuilder(*plane).quad({-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, {0, 1, 1, 0});
    a.logo = material("logo", "Unlit/Transparent");
    a.logo->queue = 3;
    GameObject& logo = addMesh(s, root, "logo", plane, a.logo, engine::Detail::CentreLogo);
    logo.setLocalPosition({0, 0.006f, 0});
    logo.setLocalScale({0.4f, 1, 0.4f});
    logo.setLocalEulerAngles({0, 90, 0});
    a.centreLogo = &logo;
}

void buildBaskets(engine::Scene& s, GameObject* root, ArenaModel& a) {
    auto glass = std::make_shared<Mesh>("backboard"), rim = std::make_shared<Mesh>("rim"),
         support = std::make_shared<Mesh>("basketry");
    MeshBuilder bg(*glass), br(*rim), bs(*support);
    // Rims, boards and brackets where the ball meets them.
    for (const ArenaHoop& h : arenaGeometry().hoops) {
        const float sz = h.side;
        const ArenaBox& board = h.backboard;
        const glm::vec3 lo = board.centre - board.halfExtents, hi = board.centre + board.halfExtents;
        // The board's glass, front face toward the court carrying the markings, and its back.
        const float z0 = sz > 0 ? lo.z : hi.z, z1 = sz > 0 ? hi.z : lo.z;
        bg.quad({sz * hi.x, lo.y, z0}, {-sz * hi.x, lo.y, z0}, {-sz * hi.x, hi.y, z0}, {sz * hi.x, hi.y, z0});
        bg.quad({-sz * hi.x, lo.y, z1}, {sz * hi.x, lo.y, z1}, {sz * hi.x, hi.y, z1}, {-sz * hi.x, hi.y, z1});
        br.torus(h.rim.centre, h.rim.radius, h.rim.tubeRadius, 28, 6);
        br.box(h.bracket.centre, 2.0f * h.bracket.halfExtents);
        // Support: base block behind the baseline, padded post, boom from the board's back.
        const float postZ = sz * 16.3f;
        bs.box({0, 0.45f, postZ + sz * 0.5f}, {1.2f, 0.9f, 1.9f}, {0, 0, 1, 1});
        bs.box({0, 2.0f, postZ}, {0.32f, 2.4f, 0.32f}, {0, 0, 1, 1});
        bs.box({0, 3.35f, (z1 + postZ) * 0.5f}, {0.22f, 0.3f, std::abs(postZ - z1)}, {0, 0.4f, 1, 0.6f});
        bs.box({0, board.centre.y, z1 + sz * 0.06f}, {0.6f, 0.5f, 0.12f}, {0, 0.4f, 1, 0.6f});
        // Pad on the board's lower edge.
        bs.box({0, lo.y - 0.03f, z0 + sz * 0.02f}, {1.84f, 0.07f, 0.09f}, {0, 0.45f, 1, 0.55f});
    }
    auto glassMat = material("backboard", "Unlit/Transparent", ArenaTextures::backboard());
    glassMat->doubleSided = true;
    glassMat->queue = 5;
    addMesh(s, root, "backboards", glass, glassMat);
    auto rimMat = material("rim", "Lit", nullptr, {0.95f, 0.38f, 0.08f, 1});
    rimMat->rim = 0.4f;
    addMesh(s, root, "rims", rim, rimMat);
    a.basketry = material("material_basketry", "Lit", ArenaTextures::basketry(1));
    addMesh(s, root, "basketry", support, a.basketry);

    // Nets: one object each so they swish on their own.
    auto netMat = material("net", "Lit", ArenaTextures::net());
    netMat->blend = engine::BlendMode::Cutout;
    netMat->doubleSided = true;
    netMat->rim = 0;
    for (const ArenaHoop& h : arenaGeometry().hoops) {
        const ArenaNet& n = h.net;
        auto mesh = std::make_shared<Mesh>("net");
        mesh->dynamic = true;
        MeshBuilder b(*mesh);
        b.loft({{-n.length, n.bottomRadius, n.bottomRadius},
                {-0.2f, 0.19f, 0.19f},
                {0, n.topRadius, n.topRadius}},
               16, {0, 0, 4, 2}, false, false);
        GameObject& net = addMesh(s, root, h.side > 0 ? "net_left" : "net_right", mesh, netMat);
        net.setLocalPosition(n.top);
        auto& swish = net.addComponent<NetSwish>();
        swish.mesh = mesh;
        for (const auto& v : mesh->vertices) {
            swish.rest.push_back(v.position);
        }
        (h.side > 0 ? a.netLeft : a.netRight) = &net;
    }
}

// Stands on the far side (x > 10) and behind both baselines, with crowd sprites on every row.
void buildStands(engine::Scene& s, GameObject* root, ArenaModel& a) {
    auto steps = std::make_shared<Mesh>("stands"), upper = std::make_shared<Mesh>("secondfloor"),
         crowd = std::make_shared<Mesh>("people"), boards = std::make_shared<Mesh>("billboard"),
         benches = std::make_shared<Mesh>("bench"), adboard = std::make_shared<Mesh>("adboard"),
         fansUser = std::make_shared<Mesh>("fans_user"), fansCom = std::make_shared<Mesh>("fans_com");
    MeshBuilder bs(*steps), bu(*upper), bc(*crowd), bb(*boards), bn(*benches), ba(*adboard), bfu(*fansUser),
        bfc(*fansCom);
    bs.colour = {0.13f, 0.19f, 0.36f, 1};
    const int rows = 9;
    const float x0 = 10.8f, depth = 0.85f, rise = 0.42f;
    // A row of spectators is one quad 0.7 tall on its step, facing the court, from `from` to `to`
    // (seats 0.62 apart); each row takes one strip of the crowd texture at its own offset.
    unsigned seed = 1;
    constexpr float kSeat = 0.62f;
    auto spectators = [&](MeshBuilder& b, glm::vec3 from, glm::vec3 to) {
        const int strip =
            static_cast<int>(hashNoise(static_cast<int>(seed), 3, 21) * 64) % ArenaTextures::kPeopleStrips;
        const float offset =
            std::floor(hashNoise(static_cast<int>(seed), 5, 21) * ArenaTextures::kPeoplePerStrip);
        ++seed;
        const glm::vec3 along = glm::normalize(to - from) * (kSeat * 0.5f);
        from -= along;
        to += along;
        const float seats = glm::length(to - from) / kSeat;
        // Half a texel in from the strip's edges, so that filtering does not reach the next strip.
        constexpr float kStrips = ArenaTextures::kPeopleStrips, kInset = 0.5f / 256;
        const float vTop = 1 - static_cast<float>(strip) / kStrips - kInset;
        const float vBottom = 1 - static_cast<float>(strip + 1) / kStrips + kInset;
        const float u0 = offset / ArenaTextures::kPeoplePerStrip;
        const glm::vec3 up(0, 0.7f, 0);
        b.quad(from, to, to + up, from + up,
               {u0 + seats / ArenaTextures::kPeoplePerStrip, vBottom, u0, vTop});
    };
    auto fan = [&](MeshBuilder& b, glm::vec3 base) {
        // Low-poly fan in a team shirt: body in the kit's shirt, head in skin.
        b.box(base + glm::vec3(0, 0.3f, 0), {0.2f, 0.4f, 0.36f}, {0.05f, 0.6f, 0.2f, 0.9f});
        // A box head: a few pixels across from the camera, and a quarter of a sphere's triangles.
        b.box(base + glm::vec3(0, 0.62f, 0), glm::vec3(0.18f, 0.2f, 0.18f), {0.05f, 0.05f, 0.2f, 0.45f});
    };
    // Far side: rows rising away from the court; the team fans sit in the two front rows.
    stairs(bs, {x0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 18, rows, depth, 0.3f, rise);
    for (int r = 0; r < rows; ++r) {
        const float x = x0 + static_cast<float>(r) * depth, y = 0.3f + static_cast<float>(r) * rise;
        float runStart = -17.2f;
        bool inRun = false;
        for (float z = -17.2f; z <= 17.2f + 0.01f; z += kSeat) {
            const bool fanSection = r < 2 && std::abs(z) > 2.5f && std::abs(z) < 9.0f;
            if (fanSection) {
                fan(z > 0 ? bfu : bfc, {x + 0.45f, y, z});
                if (inRun) {
                    spectators(bc, {x + 0.35f, y, runStart}, {x + 0.35f, y, z - kSeat});
                    inRun = false;
                }
            } else if (!inRun) {
                runStart = z;
                inRun = true;
            }
        }
        if (inRun) {
            spectators(bc, {x + 0.35f, y, runStart}, {x + 0.35f, y, 17.2f});
        }
    }
    // Behind the baselines.
    for (float sz : {1.0f, -1.0f}) {
        stairs(bs, {0, 0, sz * 18.0f}, {0, 0, sz}, {1, 0, 0}, 12, 6, depth, 0.3f, rise);
        for (int r = 0; r < 6; ++r) {
            const float z = sz * (18.0f + static_cast<float>(r) * depth),
                        y = 0.3f + static_cast<float>(r) * rise;
            spectators(bc, {sz * 11.5f, y, z + sz * 0.35f}, {-sz * 11.5f, y, z + sz * 0.35f});
        }
    }
    // Upper stand behind the far rows, its fascia carrying the billboards.
    const float ux = x0 + rows * depth + 0.4f, uy = 0.3f + rows * rise + 1.2f;
    bb.quad({ux, uy - 1.1f, -18}, {ux, uy - 1.1f, 18}, {ux, uy, 18}, {ux, uy, -18}, {6, 0, 0, 1});
    for (int r = 0; r < 6; ++r) {
        const float x = ux + 0.5f + static_cast<float>(r) * 0.9f, y = uy + static_cast<float>(r) * 0.55f;
        bu.box({x, y - 0.3f, 0}, {0.9f, 0.6f, 38}, {0, 0, 19, 1});
        spectators(bc, {x, y, -18.0f}, {x, y, 18.0f});
    }
    // Courtside advert board (rolls in v) and the boards behind the baskets.
    const float ax = 9.9f, ah = 0.9f;
    ba.quad({ax, 0, -9}, {ax, 0, 9}, {ax, ah, 9}, {ax, ah, -9}, {3, 0.9f, 0, 1.0f});
    ba.box({ax + 0.13f, ah * 0.5f, 0}, {0.2f, ah, 18}, {0, 0.9f, 0.01f, 0.91f});
    for (float sz : {1.0f, -1.0f}) {
        const float z = sz * 17.4f;
        ba.quad({sz * 8, 0, z}, {-sz * 8, 0, z}, {-sz * 8, ah, z}, {sz * 8, ah, z}, {2.5f, 0.9f, 0, 1.0f});
        // Benches beyond each end of the board: seats with backs.
        for (float zz = 9.8f; zz <= 16.4f; zz += 0.6f) {
            const glm::vec3 seat(9.0f, 0.45f, sz * zz);
            bn.box(seat, {0.5f, 0.1f, 0.52f}, {0, 0, 1, 1});
            bn.box(seat + glm::vec3(0.25f, 0.35f, 0), {0.08f, 0.6f, 0.52f}, {0, 0, 1, 1});
            bn.box(seat + glm::vec3(0, -0.23f, 0), {0.06f, 0.44f, 0.06f}, {0, 0, 0.1f, 1});
        }
    }

    // The steps are plain colour (the seat texture's average): the crowd covers most of them, and
    // what shows is not worth a texture fetch per pixel.
    auto standMat = material("stands", "Lit");
    standMat->rim = 0;
    standMat->queue = kBackdrop;
    addMesh(s, root, "stands", steps, standMat);
    a.secondFloor = material("material_secondfloor", "Lit", ArenaTextures::secondFloor(1));
    a.secondFloor->rim = 0;
    a.secondFloor->queue = kBackdrop;
    addMesh(s, root, "secondfloor", upper, a.secondFloor);
    a.billboard = material("material_billboard", "Unlit/Texture", ArenaTextures::billboard(1));
    a.billboard->queue = kBackdrop;
    addMesh(s, root, "billboard", boards, a.billboard);
    a.adChangeUv = material("material_ad_changeuv", "Unlit/Texture", ArenaTextures::advertBoard());
    addMesh(s, root, "adboard", adboard, a.adChangeUv);
    a.bench = material("material_bench", "Lit", ArenaTextures::bench(1));
    addMesh(s, root, "bench", benches, a.bench);

    GameObject& people = s.createObject("people", root);
    a.people = &people;
    auto crowdMat = material("people", "Unlit/Texture", ArenaTextures::people(), {0.92f, 0.92f, 0.92f, 1});
    crowdMat->doubleSided = true;
    addMesh(s, &people, "crowd", crowd, crowdMat, engine::Detail::Crowd);
    a.userTeamPeople =
        material("materialUserTeamPeople", "Lit", makeKitTexture({{0.1f, 0.3f, 0.8f}, {0.1f, 0.3f, 0.8f}}));
    a.userTeamPeople->skinMask = true;
    a.userTeamPeople->colour = glm::vec4(0.72f, 0.55f, 0.45f, 1);
    a.comTeamPeople = a.userTeamPeople->clone("materialComTeamPeople");
    a.comTeamPeople->mainTexture = makeKitTexture({{0.8f, 0.15f, 0.1f}, {0.8f, 0.15f, 0.1f}});
    addMesh(s, &people, "fans_user", fansUser, a.userTeamPeople, engine::Detail::Crowd);
    addMesh(s, &people, "fans_com", fansCom, a.comTeamPeople, engine::Detail::Crowd);
}

// The dark hall around the set, drawn last among the opaque items so that it only fills what
// nothing else covers; with it the camera need not clear the colour each frame.
void buildHall(engine::Scene& s, GameObject* root) {
    auto hall = std::make_shared<Mesh>("hall");
    {
        // Walls and ceiling of the box x -30..26, y -1..19, z -31..31.
        constexpr float x0 = -30, x1 = 26, y0 = -1, y1 = 19, z0 = -31, z1 = 31;
        MeshBuilder b(*hall);
        b.quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0});
        b.quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1});
        b.quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0});
        b.quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1});
        b.quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0});
        // Its floor is a ring round the wood, just below it and reaching half a metre under its
        // edge so that no grazing view sees between them. A whole floor would be rasterised under
        // the court in every view only to fail the depth test there.
        constexpr float y = -0.01f, hx = 11.5f, hz = 18.5f;
        floorRect(b, x0, x1, hz, z1, y);
        floorRect(b, x0, x1, z0, -hz, y);
        floorRect(b, x0, -hx, -hz, hz, y);
        floorRect(b, hx, x1, -hz, hz, y);
    }
    auto m = material("hall", "Unlit/Texture", nullptr, glm::vec4(kHallTone, 1));
    m->doubleSided = true;
    m->queue = kBackdrop + 1;
    addMesh(s, root, "hall", hall, m);
}
} // namespace

ArenaModel buildArena(engine::Scene& scene, const ArenaColours& colours) {
    ArenaModel a;
    a.root = &scene.createObject("arena");
    buildFloor(scene, a.root, a, colours);
    buildBaskets(scene, a.root, a);
    buildStands(scene, a.root, a);
    buildHall(scene, a.root);
    return a;
}

} // namespace fb::content
