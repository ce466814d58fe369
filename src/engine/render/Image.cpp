#include "engine/ui/Image.h"

#include <atomic>

#include <stb_image.h>
#include <stb_image_write.h>

namespace fb::engine {

std::uint64_t Image::nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Image::resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    touch();
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        return false;
    }
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

std::optional<Image> Image::loadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        return std::nullopt;
    }
    Image img(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, img.pixels_.begin());
    stbi_image_free(data);
    return img;
}

} // namespace fb::engine
