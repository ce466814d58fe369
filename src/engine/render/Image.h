#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb::engine {

// An RGBA8 picture in memory, rows from the top, straight (not premultiplied) alpha. Atlases,
// font pages, screenshots and read-back frames are Images; the UI renderer uploads them when
// `version` changes.
class Image {
public:
    Image() = default;
    Image(int width, int height) { resize(width, height); }

    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::uint8_t* pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Bumped by whoever changes the pixels, so that uploaded copies refresh.
    int version() const { return version_; }
    void touch() { ++version_; }
    // Different for every picture made, even one made where a freed picture was: an uploaded copy
    // is the same picture's only when both its address and its serial match.
    std::uint64_t serial() const { return serial_; }

    // Every alpha at 255: a framebuffer's alpha is whatever blending left, not part of the picture.
    void makeOpaque();

    // False, with a warning naming the file and the reason (also put in `why`), when the whole
    // picture was not written (a full disk included); a cut-off file is removed.
    bool savePng(const std::string& path, std::string* why = nullptr) const;
    static std::optional<Image> loadPng(const std::string& path);

private:
    int width_ = 0;
    int height_ = 0;
    int version_ = 0;
    std::uint64_t serial_ = nextSerial();
    std::vector<std::uint8_t> pixels_;

    static std::uint64_t nextSerial();
};

} // namespace fb::engine
