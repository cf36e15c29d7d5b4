#pragma once
// RenderTarget: an off-screen target that keeps its RGBA pixels across renders
// (row 0 at the bottom), created from a descriptor. RenderTargetPool hands out
// temporary targets and reuses released ones with an equal descriptor.
// One target can be the active one (null = the screen): readPixels copies from
// it into a texture, rows bottom-up in both.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

// What a render target's pixels stand for (they are kept as colours whatever the format).
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, ARGB4444 = 5, Default = 7,
                                 R8 = 16, RHalf = 15, DefaultHDR = 9 };

struct RenderTargetDesc {
    int width = 256;
    int height = 256;
    int depthBits = 0;  // 24 includes stencil bits
    int msaa = 1;
    bool hdr = false;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    bool mipmaps = false;
    bool operator==(const RenderTargetDesc&) const = default;
    size_t hash() const;
};

class RenderTarget : public Object {
public:
    explicit RenderTarget(RenderTargetDesc desc, std::string name = "RenderTarget");
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const RenderTargetDesc& desc() const { return desc_; }
    int width() const { return desc_.width; }
    int height() const { return desc_.height; }
    bool created() const { return created_; }
    // Sampling settings; not part of the descriptor (a pooled target keeps what it was given).
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Repeat;
    // Allocates the pixels (transparent black); idempotent.
    void create();
    // Drops the pixels; the next create() starts clear again.
    void release();

    // Out-of-range reads give transparent black, writes are ignored.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void clear(Color c);
    // Pixels equal to c exactly.
    int countPixels(Color c) const;

    // The active target (null = the screen).
    static std::shared_ptr<RenderTarget> active();
    static void setActive(std::shared_ptr<RenderTarget> target);

private:
    RenderTargetDesc desc_;
    std::string name_;
    bool created_ = false;
    std::vector<Color> pixels_;
};

class Texture;
// Copies the rectangle (x, y, width, height; clipped) of the active target into
// `dest` at (destX, destY) as 8-bit RGBA; false (nothing copied) when no target is active.
bool readPixels(Texture& dest, int x, int y, int width, int height, int destX, int destY);

class RenderTargetPool {
public:
    static RenderTargetPool& main();
    // A released target with an equal descriptor, or a new one.
    std::shared_ptr<RenderTarget> getTemporary(const RenderTargetDesc& desc);
    void releaseTemporary(const std::shared_ptr<RenderTarget>& target);
    size_t freeCount() const { return free_.size(); }
    size_t createdCount() const { return created_; }
    void clear();

private:
    std::vector<std::shared_ptr<RenderTarget>> free_;
    size_t created_ = 0;
};

}  // namespace engine
