#pragma once
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace fb::engine {

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

// A named surface: shader by name, main texture with offset and scale, a main colour. Game code
// reaches the values by property name ("_MainTex", "_MainColor") as artists name them.
//
// Shaders: "Lit" (sun + ambient + rim), "Lit/Paint" (the lit texture with the main colour painted
// over it at the colour's alpha, unlit, drawn opaque: floor markings that let the wood show),
// "Unlit/Texture", "Unlit/Transparent" (alpha blended), "Particles/Additive". An unknown shader name
// draws as "Lit".
class Material {
public:
    explicit Material(std::string name, std::string shader = "Lit");

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    void setShader(const std::string& shader);
    bool lit() const { return shader_ == "Lit" || painted(); }
    bool painted() const { return shader_ == "Lit/Paint"; }

    // Property access by name. Unknown names log a warning and change nothing.
    void setColor(const std::string& property, const glm::vec4& colour);
    glm::vec4 getColor(const std::string& property) const;
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> getTexture(const std::string& property) const;
    void setTextureOffset(const std::string& property, const glm::vec2& offset);
    glm::vec2 getTextureOffset(const std::string& property) const;
    void setTextureScale(const std::string& property, const glm::vec2& scale);
    glm::vec2 getTextureScale(const std::string& property) const;

    // Direct fields (the "_MainTex" / "_MainColor" values).
    std::shared_ptr<Texture> mainTexture; // null draws white
    glm::vec2 textureOffset{0};
    glm::vec2 textureScale{1};
    glm::vec4 colour{1};
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthWrite = true;
    // Skin mask: where the texture's alpha is 0 the colour shows through (bodies: the kit texture
    // carries the clothes, "_MainColor" the skin tone); elsewhere colour is a plain tint.
    bool skinMask = false;
    float rim = 0.25f;     // rim-light strength on lit shaders
    float emission = 0.0f; // 0..1: how much of the surface ignores the light
    // Draw order before depth (higher later), within the opaque and within the transparent items.
    // Big backdrops go late among opaque ones, so that what stands in front hides them first.
    int queue = 0;

    std::shared_ptr<Material> clone(const std::string& name) const;

private:
    bool known(const std::string& property, bool texture) const;
    std::string name_;
    std::string shader_;
};

} // namespace fb::engine
