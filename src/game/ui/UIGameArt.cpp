/*
 * Makes the HUD's pictures in memory as images of four bytes a pixel. Some are drawn from distance
 * shapes on an SdfCanvas, others are worked out pixel by pixel from a texture's texels. The
 * pictures with no input are drawn on the first call and kept in a function-local static, so later
 * callers share one image; those that depend on a text or a texture are built anew at each call.
 * The texture readers compare the texel array with the size they expect before touching it.
 */
#include "game/ui/UIGameArt.h"

#include "content/ui/SdfCanvas.h"
#include "engine/core/MathConstants.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fb {

using content::rgb;
using content::SdfCanvas;
using V2 = glm::vec2;

std::shared_ptr<engine::Image> UIGameArt::hand() {
    // Holds the one drawn hand for the life of the program. Writing to the returned image would
    // alter it for each holder, and for handDown() too if that had not yet made its copy.
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(120, 150);
    SdfCanvas c(*img);
    // A gloved hand pointing up: the fingertip at the top centre marks the spot.
    const auto finger = SdfCanvas::roundRect({44, 6}, {72, 80}, 14);
    const auto palm = SdfCanvas::roundRect({26, 62}, {100, 140}, 24);
    const auto knuckles = SdfCanvas::unite(SdfCanvas::roundRect({70, 58}, {92, 92}, 11),
                                           SdfCanvas::roundRect({86, 66}, {106, 100}, 10));
    const auto thumb = SdfCanvas::roundRect({8, 80}, {40, 108}, 13);
    // Joining the parts first gives one outline round the whole hand; outlining them one by one
    // would leave dark lines where finger, palm and thumb meet.
    const auto shape = SdfCanvas::unite(SdfCanvas::unite(finger, palm), SdfCanvas::unite(knuckles, thumb));
    // The dark edge goes down before the body, so the body's fill covers whatever part of it lies
    // inside the shape.
    c.fill(SdfCanvas::outline(shape, 5), rgb(20, 28, 48));
    c.fill(shape, SdfCanvas::vertical(6, 140, rgb(255, 255, 255), rgb(205, 216, 236)));
    c.fill(SdfCanvas::roundRect({34, 118}, {92, 140}, 10), rgb(255, 150, 40));
    c.fill(SdfCanvas::segment({56, 40}, {60, 40}, 1.5f), rgb(180, 190, 210, 0.8f));
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::handDown() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    // The reference stays valid after the temporary pointer is gone, because hand() keeps its own
    // pointer in a static.
    const engine::Image& up = *hand();
    auto img = std::make_shared<engine::Image>(up.width(), up.height());
    for (int y = 0; y < up.height(); ++y) {
        // Row y is taken from the opposite end: of 150 rows, row 0 comes from row 149 and row 149
        // from row 0.
        const std::uint8_t* from = up.pixel(0, up.height() - 1 - y);
        // A row is copied whole, 120 * 4 = 480 bytes, so left and right stay as they were. The
        // result is a mirror image top to bottom, not a half turn, and the thumb stays on the same
        // side.
        std::copy(from, from + static_cast<std::size_t>(up.width()) * 4, img->pixel(0, y));
    }
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::arrow() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(72, 88);
    SdfCanvas c(*img);
    const auto head = SdfCanvas::polygon({{8, 44}, {58, 6}, {58, 82}});
    // As with the hand, the dark edge is laid first, then the body, then a half-clear highlight
    // along the upper side.
    c.fill(SdfCanvas::outline(head, 5), rgb(16, 22, 40, 0.9f));
    c.fill(head, SdfCanvas::vertical(6, 82, rgb(255, 222, 90), rgb(255, 140, 20)));
    c.fill(SdfCanvas::polygon({{22, 44}, {50, 22}, {50, 34}, {34, 44}}), rgb(255, 255, 255, 0.45f));
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::title(const std::string& text) {
    // The width is guessed from the length, not measured: 42 pixels a byte plus 40 of margin, so
    // "PAUSE" gets 40 + 5 * 42 = 250. A character of several bytes counts several times, and an
    // empty text still gives a picture 40 wide.
    const int w = 40 + static_cast<int>(text.size()) * 42;
    auto img = std::make_shared<engine::Image>(w, 92);
    SdfCanvas c(*img);
    c.text(text, {w * 0.5f, 46}, 64, rgb(255, 214, 70), rgb(24, 20, 52), 5);
    return img;
}

std::shared_ptr<engine::Image> UIGameArt::changeEnds() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(420, 92);
    SdfCanvas c(*img);
    c.fill(SdfCanvas::roundRect({4, 8}, {416, 88}, 38), rgb(10, 16, 36, 0.85f));
    c.fill(SdfCanvas::outline(SdfCanvas::roundRect({4, 8}, {416, 88}, 38), 3), rgb(255, 200, 60));
    // Two arrows swapping sides.
    c.fill(SdfCanvas::polygon({{22, 36}, {56, 18}, {56, 30}, {92, 30}, {92, 42}, {56, 42}, {56, 54}}),
           rgb(90, 200, 255));
    // The second arrow is the first turned half round: each point (x, y) becomes (420 - x, 96 -
    // y), so (22, 36) turns into (398, 60). Change both together to keep the sign even.
    c.fill(SdfCanvas::polygon({{398, 60}, {364, 42}, {364, 54}, {328, 54}, {328, 66}, {364, 66}, {364, 78}}),
           rgb(255, 120, 90));
    c.text("CHANGE ENDS", {210, 48}, 44, rgb(255, 255, 255), rgb(10, 16, 36), 3);
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::fromTexture(const engine::Texture& texture) {
    auto img = std::make_shared<engine::Image>(texture.width(), texture.height());
    const auto& src = texture.pixels();
    // The bytes are copied only when both arrays have the same length. Otherwise the picture keeps
    // the contents it was constructed with and is still returned, so the caller gets no sign of
    // the mismatch.
    if (src.size() == img->pixels().size()) {
        std::memcpy(img->pixels().data(), src.data(), src.size());
    }
    img->touch();
    return img;
}

std::shared_ptr<engine::Image> UIGameArt::ballPicture(const engine::Texture& texture, int size) {
    auto img = std::make_shared<engine::Image>(size, size);
    const auto& src = texture.pixels();
    const int tw = texture.width(), th = texture.height();
    // Four bytes a texel are needed. The cast comes before the multiplication so that a large
    // texture does not overflow int. When this is false the whole picture comes out clear.
    const bool haveTexels = tw > 0 && th > 0 && src.size() >= static_cast<std::size_t>(tw) * th * 4;
    const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.6f, 0.65f));
    const float half = static_cast<float>(size) * 0.5f;
    // One pixel less than half leaves room for the soft edge inside the picture. It is a divisor
    // below, so size has to be more than 2.
    const float radius = half - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* out = img->pixel(x, y);
            // Pixel centres are mapped so that the ball's rim lies at distance 1. With size 100, x
            // = 50 gives 0.5 / 49, just right of the middle. In py the sign is turned, since rows
            // run down and the sphere's y runs up.
            const float px = (static_cast<float>(x) + 0.5f - half) / radius;
            const float py = (half - static_cast<float>(y) - 0.5f) / radius;
            const float d = std::sqrt(px * px + py * py);
            // A pixel-wide soft edge.
            const float cover = std::clamp((1 - d) * radius + 0.5f, 0.0f, 1.0f);
            // Cover reaches 0 half a pixel outside the rim: with radius 49, a pixel 49.25 from the
            // centre still gets 0.25.
            if (cover <= 0 || !haveTexels) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Soft-edge pixels may lie slightly beyond 1. Capping k keeps the square root from a
            // negative argument, and dividing by max(d, 1) pulls the normal back onto the rim, so
            // it stays of unit length.
            const float k = std::min(d, 1.0f);
            const glm::vec3 n(px / std::max(d, 1.0f), py / std::max(d, 1.0f), std::sqrt(1 - k * k));
            // Turned a little so a seam crosses the face, as the ball is seen in a hand.
            const float u = 0.5f + std::atan2(n.x, n.z) / engine::kTwoPi + 0.1f;
            // The top of the ball has n.y = 1, which gives v = 1 and so texel row 0 below: rows
            // are read top first.
            const float v = 0.5f + std::asin(std::clamp(n.y, -1.0f, 1.0f)) / engine::kPi;
            // The normal never points away from the viewer, so atan2 spans a quarter turn each way
            // and u runs from about 0.35 to 0.85. Taking the fraction and the remainder keeps tx
            // in range even if the turn of 0.1 is raised.
            const int tx = static_cast<int>((u - std::floor(u)) * static_cast<float>(tw)) % tw;
            const int ty = std::clamp(static_cast<int>((1 - v) * static_cast<float>(th)), 0, th - 1);
            const std::uint8_t* t = &src[(static_cast<std::size_t>(ty) * tw + tx) * 4];
            const float lit = 0.55f + 0.55f * std::max(0.0f, glm::dot(n, light));
            // The highlight uses the direction halfway between the light and the viewer on +z; the
            // high power narrows it to a small spot.
            const float shine =
                std::pow(std::max(0.0f, glm::dot(n, glm::normalize(light + glm::vec3(0, 0, 1)))), 24.0f);
            for (int c = 0; c < 3; ++c) {
                // Light can reach 1.1, so a texel of 250 becomes 275 even before the shine is
                // added. The clamp must come before the cast, which is undefined for a float
                // outside the byte's range.
                out[c] = static_cast<std::uint8_t>(
                    std::clamp(static_cast<float>(t[c]) * lit + 90 * shine, 0.0f, 255.0f));
            }
            out[3] = static_cast<std::uint8_t>(255 * cover);
        }
    }
    img->touch();
    return img;
}

std::shared_ptr<engine::Image> UIGameArt::shirtPicture(const engine::Texture& texture, int size) {
    auto img = std::make_shared<engine::Image>(size, size);
    const auto& src = texture.pixels();
    const int tw = texture.width(), th = texture.height();
    const bool haveTexels = tw > 0 && th > 0 && src.size() >= static_cast<std::size_t>(tw) * th * 4;
    // The shirt's outline in [-1, 1], y down: collar, sleeves, body.
    const std::vector<glm::vec2> outline = {
        {-0.35f, -0.85f}, {-0.12f, -0.85f}, {0, -0.7f},      {0.12f, -0.85f}, {0.35f, -0.85f},
        {0.92f, -0.5f},   {0.7f, -0.1f},    {0.48f, -0.25f}, {0.48f, 0.9f},   {-0.48f, 0.9f},
        {-0.48f, -0.25f}, {-0.7f, -0.1f},   {-0.92f, -0.5f}};
    // Even-odd test: it counts the edges that a line from p to the right crosses, and an odd count
    // means inside. That copes with the notches at collar and sleeves.
    const auto inside = [&outline](glm::vec2 p) {
        bool in = false;
        // j trails one behind i and starts at the last point, which closes the outline without
        // repeating its first point.
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const glm::vec2 a = outline[i], b = outline[j];
            // The first half is true only when the edge's ends lie on different sides of p.y, so
            // b.y - a.y cannot be zero in the division after it.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        return in;
    };
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* out = img->pixel(x, y);
            int covered = 0;
            // Four samples at the quarter points of the pixel smooth the edge: k % 2 picks the
            // column and k / 2 the row.
            for (int k = 0; k < 4; ++k) {
                const glm::vec2 p(
                    (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(k % 2) - half) / half,
                    (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(k / 2) - half) / half);
                covered += inside(p) ? 1 : 0;
            }
            if (covered == 0 || !haveTexels) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // The upper half of the kit texture is the shirt.
            const float u = static_cast<float>(x) / static_cast<float>(size);
            // Halving v keeps the reading in the upper half: at size 100, y = 80 gives 0.4, which
            // is row 102 of a texture 256 high.
            const float v = static_cast<float>(y) / static_cast<float>(size) * 0.5f;
            const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
            const int ty = std::clamp(static_cast<int>(v * static_cast<float>(th)), 0, th - 1);
            const std::uint8_t* t = &src[(static_cast<std::size_t>(ty) * tw + tx) * 4];
            // A little shade down the sides gives it a body.
            const float side = std::abs((static_cast<float>(x) + 0.5f - half) / half);
            // Brightness falls from 1.05 in the middle to about 0.75 at the picture's sides.
            // Squaring keeps the front nearly flat and darkens mostly near the edges.
            const float lit = 1.05f - 0.3f * side * side;
            for (int c = 0; c < 3; ++c) {
                out[c] = static_cast<std::uint8_t>(std::clamp(static_cast<float>(t[c]) * lit, 0.0f, 255.0f));
            }
            // Multiplying before dividing matters in whole numbers: three samples of four give 765
            // / 4 = 191, while covered / 4 first would give 0.
            out[3] = static_cast<std::uint8_t>(255 * covered / 4);
        }
    }
    img->touch();
    return img;
}

} // namespace fb
