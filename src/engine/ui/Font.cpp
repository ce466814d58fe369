/*
 * Loads a font file once per face, bakes its glyphs into a square page for each pixel size on
 * first use, and lays out UTF-8 text as positioned quads on that page. layout asks atlas for the
 * page, decodes the text to code points, breaks it into lines in page pixels, then scales to frame
 * units. The current art density decides both the page size and that scale. Fonts and pages are
 * created under locks, since both are shared.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/ArtDensity.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace fb::engine {

// A code point outside the page shows as a question mark, including the U+FFFD that decodeUtf8
// puts in for broken bytes.
const Glyph& FontAtlas::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) {
        return it->second;
    }
    it = glyphs_.find(U'?');
    return it != glyphs_.end() ? it->second : none_;
}

Font* Font::get(FontFace face) {
    static std::map<FontFace, std::unique_ptr<Font>> fonts;
    static std::map<FontFace, bool> tried;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    // Marked before loading, so a missing file is tried and logged once; later calls get null
    // straight away.
    if (!tried[face]) {
        tried[face] = true;
        const std::string path = face == FontFace::Bold
                                     ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                     : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        fonts[face] = load(path);
        if (!fonts[face]) {
            Log::error("cannot read the font " + path + "; labels stay blank");
        }
    }
    return fonts[face].get();
}

std::unique_ptr<Font> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    // The bytes stay with the font because stb_truetype reads from them again whenever a page is
    // baked.
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font->data_.empty() || !stbtt_InitFont(&info, font->data_.data(), 0)) {
        return nullptr;
    }
    return font;
}

const FontAtlas& Font::atlas(float sizeUnits) {
    // Pages are keyed by whole pixels, so close sizes share one: at density 2, sizes 10.3 and 10.4
    // both round to 21.
    const int px = std::clamp(static_cast<int>(std::lround(sizeUnits * ArtDensity::current())), 4, 256);
    std::lock_guard<std::mutex> lock(atlasesMutex_);
    auto& slot = atlases_[px];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<FontAtlas>();
    FontAtlas& a = *slot;
    a.pixelSize_ = px;

    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), 0);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(px));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    a.ascent_ = asc * scale;
    a.descent_ = desc * scale;
    a.lineGap_ = gap * scale;

    // Printable ASCII and Latin-1.
    constexpr int kFirst[2] = {32, 160};
    constexpr int kCount[2] = {95, 96};
    std::vector<stbtt_packedchar> packed(kCount[0] + kCount[1]);
    // Starts at 256 texels a side and doubles until both ranges fit. At 4096 the loop ends
    // whatever the packer reports.
    for (int side = 256;; side *= 2) {
        std::vector<unsigned char> alpha(static_cast<size_t>(side) * side);
        stbtt_pack_context ctx;
        // Stride 0 means tightly packed rows; the padding of 2 texels keeps filtering from picking
        // up a neighbouring glyph.
        stbtt_PackBegin(&ctx, alpha.data(), side, side, 0, 2, nullptr);
        stbtt_pack_range ranges[2];
        for (int r = 0; r < 2; ++r) {
            ranges[r] = {};
            ranges[r].font_size = static_cast<float>(px);
            ranges[r].first_unicode_codepoint_in_range = kFirst[r];
            ranges[r].num_chars = kCount[r];
            ranges[r].chardata_for_range = packed.data() + (r == 0 ? 0 : kCount[0]);
        }
        const bool ok = stbtt_PackFontRanges(&ctx, data_.data(), 0, ranges, 2) != 0;
        stbtt_PackEnd(&ctx);
        if (!ok && side < 4096) {
            continue;
        }
        a.image_.resize(side, side);
        for (size_t i = 0; i < alpha.size(); ++i) {
            std::uint8_t* p = &a.image_.pixels()[i * 4];
            // White everywhere with the coverage in alpha, so blending between texels at a glyph's
            // edge brings in no dark colour.
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[i];
        }
        break;
    }
    const float inv = 1.0f / static_cast<float>(a.image_.width());
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < kCount[r]; ++i) {
            const stbtt_packedchar& pc = packed[(r == 0 ? 0 : kCount[0]) + i];
            Glyph g;
            // These offsets are in page pixels from the pen on the baseline, with y growing
            // downwards; layout flips them.
            g.offsetMin = {pc.xoff, pc.yoff};
            g.offsetMax = {pc.xoff2, pc.yoff2};
            g.uvMin = glm::vec2(pc.x0, pc.y0) * inv;
            g.uvMax = glm::vec2(pc.x1, pc.y1) * inv;
            g.advance = pc.xadvance;
            a.glyphs_[static_cast<char32_t>(kFirst[r] + i)] = g;
        }
    }
    return a;
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte, then each continuation adds six bits: C3 A9
        // gives 3, then 3 * 64 + 41 = 233, which is é.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool bad = false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            bad |= (cc & 0xC0) != 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(bad ? U'\uFFFD' : cp);
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still read.
        i += bad ? 1 : len;
    }
    return out;
}

TextLayout Font::layout(const std::string& text, float sizeUnits, float wrapWidth, TextAlign align,
                        float lineSpacing) {
    const FontAtlas& a = atlas(sizeUnits);
    // Units per page pixel. The page is baked at a whole pixel size, so text keeps that size (at
    // most half a pixel off what was asked) and every glyph lands texel for pixel; a page whose
    // size was clamped is scaled instead.
    const float density = ArtDensity::current();
    const float asked = sizeUnits * density;
    // At density 2, size 10.3 asks for 20.6, gets the 21 pixel page and k = 0.5. Size 200 asks for
    // 400, gets the clamped 256 page and k = 200 / 256.
    const float k = std::abs(asked - static_cast<float>(a.pixelSize())) <= 0.5f
                        ? 1.0f / density
                        : sizeUnits / static_cast<float>(a.pixelSize());
    const std::u32string u = decodeUtf8(text);
    // Converted to page pixels to compare with raw advances; zero or less turns wrapping off.
    const float wrapPx = wrapWidth > 0 ? wrapWidth / k : 0;

    // Break into lines of code points.
    std::vector<std::u32string> lines;
    std::u32string line;
    float width = 0;
    size_t lastSpace = std::u32string::npos;
    for (char32_t c : u) {
        if (c == U'\n') {
            lines.push_back(line);
            line.clear();
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        const float adv = a.glyph(c).advance;
        // A space may run past the edge, since trailing spaces are trimmed later. With advances of
        // 10 and a limit of 50, "one two" overflows at the w: "one" is finished and "t" starts the
        // next line.
        if (wrapPx > 0 && width + adv > wrapPx && !line.empty() && c != U' ') {
            if (lastSpace != std::u32string::npos) {
                // Move the last word down to the next line.
                std::u32string rest = line.substr(lastSpace + 1);
                line.resize(lastSpace);
                lines.push_back(line);
                line = rest;
            } else {
                lines.push_back(line); // one long word: break it where it overflows
                line.clear();
            }
            // Measured afresh for the part carried down. It holds no space, as the break was at
            // the last one, so lastSpace is cleared too.
            width = 0;
            for (char32_t r : line) {
                width += a.glyph(r).advance;
            }
            lastSpace = std::u32string::npos;
        }
        if (c == U' ') {
            lastSpace = line.size();
        }
        line.push_back(c);
        width += adv;
    }
    // Added even when empty, so empty text still has the height of one line.
    lines.push_back(line);

    TextLayout out;
    const float lineH = a.lineHeight() * k + lineSpacing;
    for (auto& l : lines) {
        while (!l.empty() && l.back() == U' ') {
            l.pop_back(); // trailing spaces do not count for alignment
        }
        float w = 0;
        for (char32_t c : l) {
            w += a.glyph(c).advance * k;
        }
        out.lineWidths.push_back(w);
        out.size.x = std::max(out.size.x, w);
    }
    // Spacing goes between lines only, so the last line's share is taken off.
    out.size.y = lineH * static_cast<float>(lines.size()) - lineSpacing;
    for (size_t li = 0; li < lines.size(); ++li) {
        const float w = out.lineWidths[li];
        // Lines align within the widest line, not wrapWidth: with a widest of 100, a line of 60
        // starts at 40 for right and 20 for centre.
        float pen = align == TextAlign::Left    ? 0
                    : align == TextAlign::Right ? out.size.x - w
                                                : (out.size.x - w) * 0.5f;
        // The block's top is y = 0 and y grows upwards, so baselines are negative: ascent 15 and
        // line height 20 put the second at -35.
        const float baseline = -(a.ascent() * k + lineH * static_cast<float>(li));
        for (char32_t c : lines[li]) {
            const Glyph& g = a.glyph(c);
            // Glyphs without a shape, such as the space, get no quad but still move the pen.
            if (g.offsetMax.x > g.offsetMin.x) {
                PlacedGlyph pg;
                pg.rect.min = {pen + g.offsetMin.x * k, baseline - g.offsetMax.y * k};
                pg.rect.max = {pen + g.offsetMax.x * k, baseline - g.offsetMin.y * k};
                pg.uvMin = g.uvMin;
                pg.uvMax = g.uvMax;
                out.glyphs.push_back(pg);
            }
            pen += g.advance * k;
        }
    }
    return out;
}

} // namespace fb::engine
