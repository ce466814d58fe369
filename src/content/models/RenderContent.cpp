/*
 * Turns resource paths into textures, effect prefabs and a material, generated on demand.
 * Registration hands Resources one maker per path prefix; the numbered ones parse the digits after
 * the prefix, and the logo and kit makers look that number up in two maps filled by the setters.
 * The maps are read when a path is loaded, not at registration, so team data may arrive in
 * between. Numbers with no entry get colours computed from the number itself, the same on every
 * run.
 */
#include "content/models/RenderContent.h"

#include "content/models/Effects.h"
#include "content/textures/ArenaTextures.h"
#include "content/textures/BallTexture.h"
#include "content/textures/LogoTexture.h"
#include "content/textures/NumberSheet.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Prefab.h"

#include <cctype>
#include <map>

namespace fb::content {
namespace {
struct Logo {
    glm::vec3 primary, secondary;
    std::string abbreviation;
};
std::map<int, Logo>& logos() {
    static std::map<int, Logo> m;
    return m;
}
std::map<int, KitColours>& kits() {
    static std::map<int, KitColours> m;
    return m;
}

// The number after a prefix, or -1 when the rest is not a plain non-negative number.
int numberAfter(const std::string& path, std::size_t prefix) {
    // Allows one to six digits, so std::stoi cannot overflow. "Logo/12" with prefix 5 gives 12; an
    // empty rest, a sign or a seventh digit gives -1.
    if (path.size() <= prefix || path.size() > prefix + 6) {
        return -1;
    }
    for (std::size_t i = prefix; i < path.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
            return -1;
        }
    }
    return std::stoi(path.substr(prefix));
}

glm::vec3 hue(float h) {
    const glm::vec3 k(0, 2.0f / 3.0f, 1.0f / 3.0f);
    // Each channel is a clamped triangle wave round the hue circle, a third apart. h = 0 gives 3,
    // 1, 1 here and so pure red after the subtraction; fract wraps any h outside 0 to 1.
    glm::vec3 p = glm::abs(glm::fract(glm::vec3(h) + k) * 6.0f - 3.0f);
    return glm::clamp(p - 1.0f, 0.0f, 1.0f);
}
} // namespace

void setTeamLogo(int teamNumber, const glm::vec3& primary, const glm::vec3& secondary,
                 const std::string& abbreviation) {
    logos()[teamNumber] = Logo{primary, secondary, abbreviation};
}

void setKitColours(int kitIndex, const KitColours& colours) {
    kits()[kitIndex] = colours;
}

KitColours kitColours(int k) {
    if (auto it = kits().find(k); it != kits().end()) {
        return it->second;
    }
    // Even kits light, odd kits dark, hues spread by index.
    KitColours c;
    const glm::vec3 h = hue(static_cast<float>(k) * 0.137f);
    // Kit 1 takes hue 0.137, about (1, 0.82, 0), so its shirt is about (0.8, 0.67, 0.05) with
    // near-white trim.
    if (k % 2 == 0) {
        c.shirt = c.shorts = glm::vec3(0.96f);
        c.trim = h * 0.8f;
    } else {
        c.shirt = c.shorts = h * 0.75f + 0.05f;
        c.trim = glm::vec3(0.97f);
    }
    return c;
}

void registerRenderContent() {
    using engine::Resources;
    using engine::Texture;
    Resources::provide<Texture>("Logo/", [](const std::string& path) -> std::shared_ptr<Texture> {
        const int n = numberAfter(path, 5);
        if (n < 0) {
            engine::Log::warning("bad logo path: " + path);
            return nullptr;
        }
        if (auto it = logos().find(n); it != logos().end()) {
            return makeLogoTexture(it->second.primary, it->second.secondary, it->second.abbreviation, path);
        }
        return makeLogoTexture(hue(static_cast<float>(n) * 0.173f) * 0.7f, glm::vec3(0.95f), "FB", path);
    });
    Resources::provide<Texture>("Clothe/clothe", [](const std::string& path) -> std::shared_ptr<Texture> {
        // 13 is the length of the prefix "Clothe/clothe" and must change with it.
        const int k = numberAfter(path, 13);
        if (k < 0) {
            engine::Log::warning("bad kit path: " + path);
            return nullptr;
        }
        return makeKitTexture(kitColours(k), path);
    });
    Resources::provide<Texture>("Ball/", [](const std::string& path) -> std::shared_ptr<Texture> {
        const int i = numberAfter(path, 5);
        if (i < 0 || i > 8) {
            engine::Log::warning("bad ball path: " + path);
            return nullptr;
        }
        return makeBallTexture(i);
    });
    Resources::provide<Texture>("Number/haoma0", [](const std::string& path) -> std::shared_ptr<Texture> {
        const int k = numberAfter(path, 13);
        return k < 0 ? nullptr : sharedNumberSheet(k);
    });
    Resources::provide<Texture>("Scene/",
                                [](const std::string& path) { return ArenaTextures::byPath(path); });
    Resources::provide<engine::Prefab>("Effect/", [](const std::string& path) { return makeEffect(path); });
    Resources::provide<engine::Material>("fuzhuangskin", [](const std::string& path) {
        auto m = std::make_shared<engine::Material>(path, "Lit");
        m->skinMask = true;
        m->rim = 0.35f;
        return m;
    });
}

} // namespace fb::content
