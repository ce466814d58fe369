/*
 * Sizes, encodes and loads four-byte-per-pixel pictures kept in one packed array. Changes made
 * here end in touch(), so that holders of an uploaded copy can see the new version. Saving goes
 * through memory and then a file whose every step is checked; loading gives a new picture or
 * nothing.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <stb_image.h>
#include <stb_image_write.h>

namespace fb::engine {

std::uint64_t Image::nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Drops the old pixels and starts with transparent black. Negative sizes count as 0; 2 by 3 gives
// 24 bytes.
void Image::resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    touch();
}

void Image::makeOpaque() {
    for (size_t i = 3; i < pixels_.size(); i += 4) {
        pixels_[i] = 255;
    }
    touch();
}

bool Image::savePng(const std::string& path, std::string* why) const {
    const auto fail = [&](const std::string& reason) {
        const std::string message = "cannot write " + path + ": " + reason;
        Log::warning(message);
        if (why) {
            *why = message;
        }
        return false;
    };
    if (empty()) {
        return fail("the picture is empty");
    }
    // Encoded in memory first: stb's own file writer never checks its writes, so a full disk
    // would pass for a saved picture.
    std::vector<unsigned char> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, pixels_.data(), width_ * 4)) {
        return fail("the picture did not encode");
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return fail(std::strerror(errno));
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The first error is kept, since later calls may overwrite errno. Flush and close are checked
    // too, because buffered bytes can fail to reach the disk after fwrite has accepted them.
    int error = written ? 0 : errno;
    if (std::fflush(f) != 0 && !error) {
        error = errno;
    }
    if (std::fclose(f) != 0 && !error) {
        error = errno;
    }
    if (!written || error) {
        // A cut-off picture is worse than none; a device or pipe is left as it is.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            std::filesystem::remove(path, ec);
        }
        // EIO stands in when a short write left errno at 0.
        return fail(std::strerror(error ? error : EIO));
    }
    return true;
}

std::optional<Image> Image::loadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // Asks for four channels whatever the file holds, which the copy below relies on; `n` receives
    // the file's own count and is not used.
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
