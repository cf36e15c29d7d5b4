#pragma once
// Assets: what bundles and built-in resources hand out.
//
// Assets are shared: a bundle or resource cache keeps one instance per name,
// and whoever takes it keeps it alive, so unloading a bundle leaves assets
// already taken usable. Unloading with keepTaken = false destroys them
// instead: their Refs read null from then on.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

using ByteBuffer = std::vector<uint8_t>;

class Asset : public Object {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The registered type name ("Texture", "TextAsset", a DataAsset's kind ...).
    virtual std::string_view typeName() const = 0;
    // True for this type name or a base's ("Asset" matches every asset).
    virtual bool isKind(std::string_view type) const { return type == "Asset" || type == typeName(); }

    // Destroys the asset for Ref holders (bundle unload without keeping taken assets).
    void destroyAsset() { markDestroyed(); }

private:
    std::string name_;
};

using AssetPtr = std::shared_ptr<Asset>;

// Bytes an asset owns, or a view into a buffer it shares (an open bundle's
// unpacked data), so that large payloads are not copied out of bundles.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(ByteBuffer own)
        : owner_(std::make_shared<const ByteBuffer>(std::move(own))),
          view_(*std::static_pointer_cast<const ByteBuffer>(owner_)) {}
    SharedBytes(std::shared_ptr<const void> owner, std::span<const uint8_t> view)
        : owner_(std::move(owner)), view_(view) {}
    std::span<const uint8_t> span() const { return view_; }
    const uint8_t* data() const { return view_.data(); }
    size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    auto begin() const { return view_.begin(); }
    auto end() const { return view_.end(); }
    ByteBuffer copy() const { return ByteBuffer(view_.begin(), view_.end()); }

private:
    std::shared_ptr<const void> owner_;
    std::span<const uint8_t> view_;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, ByteBuffer bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    TextAsset(std::string name, SharedBytes bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    std::string_view typeName() const override { return "TextAsset"; }
    const SharedBytes& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    SharedBytes bytes_;
};

// The pixel format a texture was made with. Pixels are always kept as RGBA8;
// the format says what the texture stands for (an alpha-only texture samples
// as white with its alpha, which UI shaders offset by textureSampleAdd()).
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, R8 = 63 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrap { Repeat = 0, Clamp = 1, Mirror = 2 };
// "Alpha8", "RGB24", "RGBA32", "ARGB32", "RGB565", "R8"; false for other names.
bool textureFormatFromName(std::string_view name, TextureFormat& out);

// RGBA8 pixels, row 0 at the bottom (images are flipped on decode and encode).
class Texture : public Asset {
public:
    Texture(std::string name, int width, int height);
    std::string_view typeName() const override { return "Texture"; }

    // PNG or JPEG bytes; null (with `error` set) when they do not decode.
    static std::shared_ptr<Texture> decode(std::string name, const uint8_t* data, size_t size, std::string* error);
    // A texture that only knows its size (no pixel storage until written).
    static std::shared_ptr<Texture> placeholder(std::string name, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const ByteBuffer& pixels() const { return pixels_; }
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
    void setPixel(int x, int y, uint32_t rgba);

    ByteBuffer encodePng() const;
    ByteBuffer encodeJpg(int quality = 90) const;

    TextureFormat format() const { return format_; }
    void setFormat(TextureFormat f) { format_ = f; }
    bool isAlphaOnly() const { return format_ == TextureFormat::Alpha8; }
    // The UI shaders' "_TextureSampleAdd": (1, 1, 1, 0) for alpha-only textures, else zero.
    Vector4 textureSampleAdd() const { return isAlphaOnly() ? Vector4(1, 1, 1, 0) : Vector4(0, 0, 0, 0); }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Repeat;

private:
    int width_;
    int height_;
    ByteBuffer pixels_;
    TextureFormat format_ = TextureFormat::RGBA32;
};

struct AssetRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const AssetRect&) const = default;
};

class Sprite : public Asset {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, AssetRect rect, float pivotX = 0.5f, float pivotY = 0.5f,
           float pixelsPerUnit = 100.0f)
        : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivotX_(pivotX), pivotY_(pivotY),
          pixelsPerUnit_(pixelsPerUnit) {}
    std::string_view typeName() const override { return "Sprite"; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const AssetRect& rect() const { return rect_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Nine-slice borders in pixels: left, bottom, right, top (x, y, z, w).
    const Vector4& border() const { return border_; }
    void setBorder(Vector4 b) { border_ = b; }
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }
    // The alpha split texture ("_AlphaTex") packed beside a colour-only one; may be null.
    const std::shared_ptr<Texture>& alphaTexture() const { return alphaTexture_; }
    void setAlphaTexture(std::shared_ptr<Texture> t) { alphaTexture_ = std::move(t); }

private:
    std::shared_ptr<Texture> texture_;
    AssetRect rect_;
    float pivotX_, pivotY_, pixelsPerUnit_;
    Vector4 border_;
    std::shared_ptr<Texture> alphaTexture_;
};

// Sprites cut from one texture, by name, in the order the fixture lists them.
class SpriteAtlas : public Asset {
public:
    using Asset::Asset;
    std::string_view typeName() const override { return "SpriteAtlas"; }
    void add(std::shared_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    size_t spriteCount() const { return sprites_.size(); }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

class AudioClip : public Asset {
public:
    AudioClip(std::string name, float length, int channels, int frequency)
        : Asset(std::move(name)), length_(length), channels_(channels), frequency_(frequency) {}
    std::string_view typeName() const override { return "AudioClip"; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

private:
    float length_;
    int channels_;
    int frequency_;
};

class VideoClip : public Asset {
public:
    VideoClip(std::string name, std::string originalPath, double length, double frameRate, SharedBytes bytes)
        : Asset(std::move(name)), originalPath_(std::move(originalPath)), length_(length), frameRate_(frameRate),
          bytes_(std::move(bytes)) {}
    std::string_view typeName() const override { return "VideoClip"; }
    // The clip's source path as packed ("bundles/<folder>/<bundle>/<file>.mp4").
    const std::string& originalPath() const { return originalPath_; }
    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    uint64_t frameCount() const;
    const SharedBytes& bytes() const { return bytes_; }

private:
    std::string originalPath_;
    double length_;
    double frameRate_;
    SharedBytes bytes_;
};

// A payload whose meaning belongs to a registered kind of src/ (spawn tables,
// profiles, baked animation): the kind name plus JSON text or binary bytes.
class DataAsset : public Asset {
public:
    DataAsset(std::string name, std::string kind, std::string json, ByteBuffer binary)
        : Asset(std::move(name)), kind_(std::move(kind)), json_(std::move(json)), binary_(std::move(binary)) {}
    std::string_view typeName() const override { return "DataAsset"; }
    bool isKind(std::string_view type) const override { return Asset::isKind(type) || type == kind_; }
    const std::string& kind() const { return kind_; }
    bool isJson() const { return !json_.empty(); }
    const std::string& json() const { return json_; }
    const ByteBuffer& binary() const { return binary_; }

private:
    std::string kind_;
    std::string json_;
    ByteBuffer binary_;
};

// Font metrics for the headless text model; no glyph images.
class Font : public Asset {
public:
    Font(std::string name, int size, float asciiAdvance, float wideAdvance, float lineHeight)
        : Asset(std::move(name)), size_(size), asciiAdvance_(asciiAdvance), wideAdvance_(wideAdvance),
          lineHeight_(lineHeight) {}
    std::string_view typeName() const override { return "Font"; }
    int size() const { return size_; }
    // Advances and line height as multiples of the font size.
    float asciiAdvance() const { return asciiAdvance_; }
    float wideAdvance() const { return wideAdvance_; }
    float lineHeight() const { return lineHeight_; }
    // Per-character advance overrides (code point -> multiple of size).
    std::map<uint32_t, float>& advances() { return advances_; }
    const std::map<uint32_t, float>& advances() const { return advances_; }

private:
    int size_;
    float asciiAdvance_, wideAdvance_, lineHeight_;
    std::map<uint32_t, float> advances_;
};

// An asset fixture whose kind another module registers (materials, clips,
// controllers, timelines ...): the fixture's JSON text, kept until that
// module's decoder turns it into its own asset.
class FixtureAsset : public Asset {
public:
    FixtureAsset(std::string name, std::string kind, std::string json)
        : Asset(std::move(name)), kind_(std::move(kind)), json_(std::move(json)) {}
    std::string_view typeName() const override { return kind_; }
    const std::string& json() const { return json_; }

private:
    std::string kind_;
    std::string json_;
};

}  // namespace engine
