#pragma once
#include "engine/render/Image.h"
#include "engine/ui/Widget.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fb::engine {

struct Glyph {
    glm::vec2 offsetMin{0}, offsetMax{0}; // pixels from the pen, y down
    glm::vec2 uvMin{0}, uvMax{0};
    float advance = 0; // pixels
};

// One baked size of a font: every printable Latin-1 character packed into one page.
class FontAtlas {
public:
    int pixelSize() const { return pixelSize_; }
    const Image& image() const { return image_; }
    // The glyph, or the one for '?' when the font lacks it.
    const Glyph& glyph(char32_t c) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; } // negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

private:
    friend class Font;
    int pixelSize_ = 0;
    Image image_;
    std::map<char32_t, Glyph> glyphs_;
    Glyph none_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

enum class FontFace { Regular, Bold };
enum class TextAlign { Left, Centre, Right };

struct PlacedGlyph {
    Rect rect; // frame units, relative to the block's top-left
    glm::vec2 uvMin, uvMax;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    glm::vec2 size{0}; // of the whole block, frame units
};

// DejaVu Sans through stb_truetype. Pages are baked at the UI's art density (ArtDensity) and
// cached per pixel size, so text is one texel per pixel on the window it was set up for. Safe
// from several threads at once (the UI art is drawn on several); a page once made never changes.
class Font {
public:
    // The shared font of that face, or null (with one error) when its file cannot be read.
    static Font* get(FontFace face);
    static std::unique_ptr<Font> load(const std::string& path);

    // The page for a text size in frame units.
    const FontAtlas& atlas(float sizeUnits);
    // Lays out UTF-8 text; wrapWidth <= 0 means no wrapping (only '\n' breaks lines).
    TextLayout layout(const std::string& text, float sizeUnits, float wrapWidth, TextAlign align,
                      float lineSpacing = 0);
    std::size_t cachedSizes() const { return atlases_.size(); }

private:
    std::vector<unsigned char> data_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
    std::mutex atlasesMutex_;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::u32string decodeUtf8(const std::string& text);

} // namespace fb::engine
