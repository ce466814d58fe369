#include "content/ui/SdfCanvas.h"

#include "engine/core/MathConstants.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace fb::content {

glm::vec4 rgb(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

SdfCanvas::SdfCanvas(engine::Image& image, float scale)
    : image_(image), scale_(scale), width_(static_cast<int>(std::lround(image.width() / scale))),
      height_(static_cast<int>(std::lround(image.height() / scale))) {}

void SdfCanvas::blend(int x, int y, glm::vec4 c) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height() || c.a <= 0) {
        return;
    }
    std::uint8_t* p = image_.pixel(x, y);
    const glm::vec4 d(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    const float a = c.a + d.a * (1 - c.a);
    const glm::vec3 rgbOut = a > 0 ? (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1 - c.a)) / a : glm::vec3(0);
    for (int k = 0; k < 3; ++k) {
        p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgbOut[k], 0.0f, 1.0f) * 255));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
}

void SdfCanvas::fill(const Sdf& sdf, const Paint& paint) {
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) / scale_;
            const float cover = std::clamp(0.5f - sdf(p) * scale_, 0.0f, 1.0f);
            if (cover > 0) {
                glm::vec4 c = paint(p);
                c.a *= cover;
                blend(x, y, c);
            }
        }
    }
    image_.touch();
}

void SdfCanvas::fill(const Sdf& sdf, glm::vec4 colour) {
    fill(sdf, [colour](glm::vec2) { return colour; });
}

SdfCanvas::Sdf SdfCanvas::roundRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    radius = std::min({radius, half.x, half.y});
    return [=](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - c) - (half - glm::vec2(radius));
        return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

SdfCanvas::Sdf SdfCanvas::circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

SdfCanvas::Sdf SdfCanvas::ring(glm::vec2 centre, float radius, float thickness) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}

SdfCanvas::Sdf SdfCanvas::segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a, ba = b - a;
        const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - thickness * 0.5f;
    };
}

SdfCanvas::Sdf SdfCanvas::polygon(std::vector<glm::vec2> v) {
    return [v](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i], w = p - v[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                s = -s;
            }
        }
        return s * std::sqrt(d);
    };
}

SdfCanvas::Sdf SdfCanvas::star(glm::vec2 c, float outer, float inner, int points) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = static_cast<float>(i) * engine::kPi / points - engine::kPi / 2;
        const float r = i % 2 ? inner : outer;
        v.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return polygon(v);
}

SdfCanvas::Sdf SdfCanvas::unite(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

SdfCanvas::Sdf SdfCanvas::subtract(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

SdfCanvas::Sdf SdfCanvas::intersect(Sdf a, Sdf b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

void SdfCanvas::composite(const engine::Image& src, int fromRow) {
    const int firstRow = std::max(0, static_cast<int>(std::lround(fromRow * scale_)));
    for (int y = firstRow; y < std::min(image_.height(), src.height()); ++y) {
        for (int x = 0; x < std::min(image_.width(), src.width()); ++x) {
            const std::uint8_t* p = src.pixel(x, y);
            blend(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    }
    image_.touch();
}

SdfCanvas::Sdf SdfCanvas::outline(Sdf a, float thickness) {
    return [=](glm::vec2 p) { return std::abs(a(p)) - thickness * 0.5f; };
}

SdfCanvas::Paint SdfCanvas::vertical(float y0, float y1, glm::vec4 top, glm::vec4 bottom) {
    return [=](glm::vec2 p) {
        const float t = std::clamp((p.y - y0) / std::max(y1 - y0, 1e-4f), 0.0f, 1.0f);
        return top + (bottom - top) * t;
    };
}

void SdfCanvas::text(const std::string& s, glm::vec2 centreDesign, float pixelHeightDesign, glm::vec4 colour,
                     glm::vec4 outlineColour, float outlinePxDesign) {
    engine::Font* font = engine::Font::get(engine::FontFace::Bold);
    if (!font) {
        return;
    }
    // From here on in image pixels.
    const glm::vec2 centre = centreDesign * scale_;
    const float pixelHeight = pixelHeightDesign * scale_;
    const float outlinePx = outlinePxDesign * scale_;
    const int width = image_.width(), height = image_.height();
    // Ask for the size in frame units whose page is baked `pixelHeight` pixels high.
    const float pixelsPerUnit = engine::ArtDensity::current();
    const float units = pixelHeight / pixelsPerUnit;
    const engine::TextLayout l = font->layout(s, units, 0, engine::TextAlign::Centre);
    const engine::FontAtlas& page = font->atlas(units);
    const engine::Image& img = page.image();
    // Coverage of the text at image pixels, gathered from the page's glyph boxes, and the box of
    // pixels it touches.
    std::vector<float> cover(static_cast<size_t>(width) * height, 0.0f);
    int inkX0 = width, inkY0 = height, inkX1 = -1, inkY1 = -1;
    const glm::vec2 origin = centre + glm::vec2(-l.size.x, -l.size.y) * pixelsPerUnit * 0.5f;
    for (const auto& g : l.glyphs) {
        // Layout y runs up from the block's top; canvas y runs down.
        const glm::vec2 p0 = origin + glm::vec2(g.rect.min.x, -g.rect.max.y) * pixelsPerUnit;
        const glm::vec2 size = g.rect.size() * pixelsPerUnit;
        const glm::vec2 uvSize = g.uvMax - g.uvMin;
        for (int y = 0; y < static_cast<int>(std::ceil(size.y)); ++y) {
            for (int x = 0; x < static_cast<int>(std::ceil(size.x)); ++x) {
                const int cx = static_cast<int>(p0.x) + x, cy = static_cast<int>(p0.y) + y;
                if (cx < 0 || cy < 0 || cx >= width || cy >= height) {
                    continue;
                }
                const glm::vec2 uv = g.uvMin + uvSize * (glm::vec2(x + 0.5f, y + 0.5f) / size);
                const int ix = std::clamp(static_cast<int>(uv.x * img.width()), 0, img.width() - 1);
                const int iy = std::clamp(static_cast<int>(uv.y * img.height()), 0, img.height() - 1);
                float& c = cover[static_cast<size_t>(cy) * width + cx];
                c = std::max(c, img.pixel(ix, iy)[3] / 255.0f);
                if (c > 0) {
                    inkX0 = std::min(inkX0, cx);
                    inkY0 = std::min(inkY0, cy);
                    inkX1 = std::max(inkX1, cx);
                    inkY1 = std::max(inkY1, cy);
                }
            }
        }
    }
    if (inkX1 < 0) {
        return; // nothing to draw
    }
    // Only pixels within reach of the letters can change; the rest of the picture is skipped.
    const int r = outlinePx > 0 ? static_cast<int>(std::ceil(outlinePx)) : 0;
    const int x0 = std::max(0, inkX0 - r), x1 = std::min(width - 1, inkX1 + r);
    const int y0 = std::max(0, inkY0 - r), y1 = std::min(height - 1, inkY1 + r);
    if (outlinePx > 0) {
        const int side = 2 * r + 1;
        std::vector<float> falloff(static_cast<size_t>(side) * side);
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                falloff[static_cast<size_t>(dy + r) * side + dx + r] =
                    std::clamp(outlinePx + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
            }
        }
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                float best = 0;
                for (int dy = -r; dy <= r && best < 1; ++dy) {
                    const int sy = y + dy;
                    if (sy < 0 || sy >= height) {
                        continue;
                    }
                    const float* row = &cover[static_cast<size_t>(sy) * width];
                    const float* fall = &falloff[static_cast<size_t>(dy + r) * side + r];
                    for (int dx = std::max(-r, -x); dx <= std::min(r, width - 1 - x); ++dx) {
                        best = std::max(best, row[x + dx] * fall[dx]);
                    }
                }
                glm::vec4 c = outlineColour;
                c.a *= best;
                blend(x, y, c);
            }
        }
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            glm::vec4 c = colour;
            c.a *= cover[static_cast<size_t>(y) * width + x];
            blend(x, y, c);
        }
    }
    image_.touch();
}

} // namespace fb::content
