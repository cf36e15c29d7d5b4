/*
 * Decodes image files into RGBA pixels, gives access to single pixels and encodes textures as PNG
 * or JPG, followed by small lookups for formats, sprites and video frames. Pixels are stored
 * bottom row first while stb works top row first, so decode and both encoders flip the rows. A
 * texture can have a size but no pixel buffer: it then reads as 0 and encodes as zeros until
 * setPixel allocates it.
 */
#include <cstring>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/Asset.h"

namespace engine {

namespace {

// Largest side we accept from an image file: keeps a hostile header from
// asking for gigabytes.
constexpr int kMaxSide = 16384;

// Swaps rows from the outside inwards through a one-row buffer. With a height of 5 it swaps 0 with
// 4 and 1 with 3, and the middle row stays.
void flipRows(uint8_t* pixels, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels + static_cast<size_t>(y) * row;
        uint8_t* b = pixels + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

// stb may deliver a file in several pieces, so each one is added at the end.
void appendTo(void* context, void* data, int size) {
    auto* out = static_cast<ByteBuffer*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : Asset(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}

std::shared_ptr<Texture> Texture::decode(std::string name, const uint8_t* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture> {
        if (error) *error = why;
        return nullptr;
    };
    // stb takes the length as an int, hence the upper limit before the casts below.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return fail("empty or oversized image");
    int w = 0, h = 0, channels = 0;
    // Reads just the image header, so the size limits are checked before memory for the pixels is
    // allocated.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels))
        return fail(std::string("image does not decode: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return fail("image size out of range");
    // The final 4 makes stb expand grey and RGB images to RGBA, so the result is w * h * 4 bytes
    // whatever `channels` reports.
    uint8_t* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) return fail(std::string("image does not decode: ") + stbi_failure_reason());
    auto tex = std::make_shared<Texture>(std::move(name), w, h);
    tex->pixels_.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    flipRows(tex->pixels_.data(), w, h);
    return tex;
}

std::shared_ptr<Texture> Texture::placeholder(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
}

uint32_t Texture::pixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    // Red ends up in the top byte and alpha in the lowest: opaque red is 0xFF0000FF.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void Texture::setPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

ByteBuffer Texture::encodePng() const {
    ByteBuffer out;
    if (width_ == 0 || height_ == 0) return out;
    ByteBuffer rows = pixels_.empty() ? ByteBuffer(static_cast<size_t>(width_) * height_ * 4, 0) : pixels_;
    flipRows(rows.data(), width_, height_);
    stbi_write_png_to_func(appendTo, &out, width_, height_, 4, rows.data(), width_ * 4);
    return out;
}

ByteBuffer Texture::encodeJpg(int quality) const {
    ByteBuffer out;
    if (width_ == 0 || height_ == 0) return out;
    ByteBuffer rows = pixels_.empty() ? ByteBuffer(static_cast<size_t>(width_) * height_ * 4, 0) : pixels_;
    flipRows(rows.data(), width_, height_);
    stbi_write_jpg_to_func(appendTo, &out, width_, height_, 4, rows.data(), quality);
    return out;
}

// The match is exact, including case; `out` keeps its value when the name is unknown.
bool textureFormatFromName(std::string_view name, TextureFormat& out) {
    static constexpr std::pair<std::string_view, TextureFormat> kNames[] = {
        {"Alpha8", TextureFormat::Alpha8}, {"RGB24", TextureFormat::RGB24},   {"RGBA32", TextureFormat::RGBA32},
        {"ARGB32", TextureFormat::ARGB32}, {"RGB565", TextureFormat::RGB565}, {"R8", TextureFormat::R8}};
    for (const auto& [n, f] : kNames)
        if (n == name) {
            out = f;
            return true;
        }
    return false;
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name() == name) return s;
    return nullptr;
}

// Rounds to the nearest frame: 2.5 seconds at 29.97 give 74.925, so 75. A NaN, a product of zero
// or less, or one of 1e15 and up gives 0, which keeps the cast in range.
uint64_t VideoClip::frameCount() const {
    const double n = length_ * frameRate_;
    return n > 0 && n < 1e15 ? static_cast<uint64_t>(n + 0.5) : 0;
}

}  // namespace engine
