#pragma once
#include "engine/render/Image.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace fb::content {

// Antialiased drawing into an Image by signed distance: every shape is a distance function,
// and a pixel's coverage is how far inside it lies (one pixel of soft edge). Enough for the
// flat, rounded look of our UI art.
class SdfCanvas {
public:
    using Sdf = std::function<float(glm::vec2)>;
    using Paint = std::function<glm::vec4(glm::vec2)>;

    // Draws in design pixels; the image holds `scale` of its pixels per design pixel, so the same
    // drawing code makes the art at any density. Edges stay one image pixel soft.
    explicit SdfCanvas(engine::Image& image, float scale = 1);
    // The design size, in design pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    float scale() const { return scale_; }
    const engine::Image& image() const { return image_; }

    // Paints where sdf < 0, blending over what is there. Coordinates in design pixels, y down.
    void fill(const Sdf& sdf, const Paint& paint);
    void fill(const Sdf& sdf, glm::vec4 colour);

    // Shapes.
    static Sdf roundRect(glm::vec2 min, glm::vec2 max, float radius);
    static Sdf circle(glm::vec2 centre, float radius);
    static Sdf ring(glm::vec2 centre, float radius, float thickness);
    static Sdf segment(glm::vec2 a, glm::vec2 b, float thickness);
    static Sdf polygon(std::vector<glm::vec2> points);
    static Sdf star(glm::vec2 centre, float outer, float inner, int points = 5);
    static Sdf unite(Sdf a, Sdf b);
    static Sdf subtract(Sdf a, Sdf b);
    static Sdf outline(Sdf a, float thickness);
    static Sdf intersect(Sdf a, Sdf b);

    // Vertical gradient from `top` at y0 to `bottom` at y1.
    static Paint vertical(float y0, float y1, glm::vec4 top, glm::vec4 bottom);

    // Bold DejaVu text centred on `centre`, `pixelHeight` high, with an optional outline (all in
    // design pixels).
    void text(const std::string& s, glm::vec2 centre, float pixelHeight, glm::vec4 colour,
              glm::vec4 outlineColour = glm::vec4(0), float outlinePx = 0);

    // Blends `src` (the same size in image pixels) over this picture, design rows from `fromRow` down.
    void composite(const engine::Image& src, int fromRow = 0);

private:
    void blend(int x, int y, glm::vec4 c); // image pixels
    engine::Image& image_;
    float scale_;
    int width_, height_;
};

glm::vec4 rgb(int r, int g, int b, float a = 1);

} // namespace fb::content
