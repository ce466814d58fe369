/*
 * Keeps a surface's values and maps property names onto its plain fields. Each named getter and
 * setter first goes through known(), which logs a bad name; setters then do nothing and getters
 * return a neutral value. The shader name also decides lit() and painted(), and so which shader
 * variant is drawn.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace fb::engine {

// name_ is set before the body runs, so a warning from setShader() can already use it.
Material::Material(std::string name, std::string shader) : name_(std::move(name)) {
    setShader(shader);
}

void Material::setShader(const std::string& shader) {
    shader_ = shader;
    if (shader == "Unlit/Transparent") {
        blend = BlendMode::Alpha;
        depthWrite = false;
    } else if (shader == "Particles/Additive") {
        blend = BlendMode::Additive;
        depthWrite = false;
    } else if (shader != "Lit" && shader != "Lit/Paint" && shader != "Unlit/Texture") {
        Log::warning("material " + name_ + ": unknown shader " + shader + ", drawn as Lit");
        // The stored name changes too, because lit() compares it.
        shader_ = "Lit";
    }
}

// The three colour names reach one field: a value set as "_Color" is read back as "_TintColor".
bool Material::known(const std::string& p, bool texture) const {
    const bool ok = texture ? (p == "_MainTex") : (p == "_MainColor" || p == "_Color" || p == "_TintColor");
    if (!ok) {
        Log::warning("material " + name_ + " has no property " + p);
    }
    return ok;
}

void Material::setColor(const std::string& p, const glm::vec4& c) {
    if (known(p, false)) {
        colour = c;
    }
}
glm::vec4 Material::getColor(const std::string& p) const {
    return known(p, false) ? colour : glm::vec4(1);
}

void Material::setTexture(const std::string& p, std::shared_ptr<Texture> t) {
    if (known(p, true)) {
        mainTexture = std::move(t);
    }
}
std::shared_ptr<Texture> Material::getTexture(const std::string& p) const {
    return known(p, true) ? mainTexture : nullptr;
}
void Material::setTextureOffset(const std::string& p, const glm::vec2& o) {
    if (known(p, true)) {
        textureOffset = o;
    }
}
glm::vec2 Material::getTextureOffset(const std::string& p) const {
    return known(p, true) ? textureOffset : glm::vec2(0);
}
void Material::setTextureScale(const std::string& p, const glm::vec2& s) {
    if (known(p, true)) {
        textureScale = s;
    }
}
glm::vec2 Material::getTextureScale(const std::string& p) const {
    return known(p, true) ? textureScale : glm::vec2(1);
}

// Copies the values but shares the texture, so an edit to its pixels shows in both materials.
std::shared_ptr<Material> Material::clone(const std::string& name) const {
    auto m = std::make_shared<Material>(*this);
    m->name_ = name;
    return m;
}

} // namespace fb::engine
