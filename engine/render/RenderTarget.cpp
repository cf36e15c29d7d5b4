/*
 * Keeps render targets as plain colour arrays in main memory, with one shared active target and a
 * pool for reuse. Pixels are allocated lazily: writing or clearing calls create(), while reading
 * an unallocated target gives transparent black. readPixels() goes through the active target, so
 * setActive() has to come first. The pool finds targets by comparing whole descriptors, and a
 * target returns to it only through releaseTemporary().
 */
#include "engine/render/RenderTarget.h"

#include "engine/assets/Asset.h"

#include <algorithm>
#include <functional>

namespace engine {

size_t RenderTargetDesc::hash() const {
    size_t h = std::hash<int>{}(width);
    // Covers the same fields as operator==, so equal descriptors hash equally. The multiplication
    // makes the order count: 256x512 and 512x256 feed the same numbers in different steps.
    for (int v : {height, depthBits, msaa, hdr ? 1 : 0, static_cast<int>(format), mipmaps ? 1 : 0})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

RenderTarget::RenderTarget(RenderTargetDesc desc, std::string name) : desc_(desc), name_(std::move(name)) {
    // A size of at least 1x1 keeps the pixel array non-empty and the divisions by width and height
    // in a blit valid.
    desc_.width = std::max(desc_.width, 1);
    desc_.height = std::max(desc_.height, 1);
}

void RenderTarget::create() {
    if (created_) return;
    pixels_.assign(static_cast<size_t>(desc_.width) * static_cast<size_t>(desc_.height), Color::clear());
    created_ = true;
}

void RenderTarget::release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    created_ = false;
}

Color RenderTarget::pixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= desc_.width || y >= desc_.height) return Color::clear();
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(desc_.width) + static_cast<size_t>(x)];
}

void RenderTarget::setPixel(int x, int y, Color c) {
    // Allocation comes before the range test, so even an ignored write leaves the target created.
    create();
    if (x < 0 || y < 0 || x >= desc_.width || y >= desc_.height) return;
    // Rows are stored one after another: with width 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(desc_.width) + static_cast<size_t>(x)] = c;
}

void RenderTarget::clear(Color c) {
    create();
    std::fill(pixels_.begin(), pixels_.end(), c);
}

// Gives 0 for a target that was not created or has been released, as its array is empty.
int RenderTarget::countPixels(Color c) const {
    return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [&](const Color& p) { return p.equalsExactly(c); }));
}

namespace {
std::shared_ptr<RenderTarget>& activeTarget() {
    static std::shared_ptr<RenderTarget> t;
    return t;
}
}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::active() { return activeTarget(); }
// The slot shares ownership, so the active target stays alive until another one or null replaces
// it.
void RenderTarget::setActive(std::shared_ptr<RenderTarget> target) { activeTarget() = std::move(target); }

bool readPixels(Texture& dest, int x, int y, int width, int height, int destX, int destY) {
    const std::shared_ptr<RenderTarget>& src = activeTarget();
    if (!src) return false;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            int sx = x + i, sy = y + j;
            // Clipped source pixels leave their destination untouched; the result is still true.
            if (sx < 0 || sy < 0 || sx >= src->width() || sy >= src->height()) continue;
            Color32 c = Color32::fromColor(src->pixel(sx, sy));
            // Red goes in the top byte and alpha in the lowest: opaque red becomes 0xff0000ff.
            dest.setPixel(destX + i, destY + j, (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a);
        }
    return true;
}

RenderTargetPool& RenderTargetPool::main() {
    static RenderTargetPool pool;
    return pool;
}

std::shared_ptr<RenderTarget> RenderTargetPool::getTemporary(const RenderTargetDesc& desc) {
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if ((*it)->desc() == desc) {
            // The pointer is copied before erase() invalidates the iterator. A reused target keeps
            // its old pixels and sampling settings, so a caller that needs a blank one must clear
            // it.
            auto t = *it;
            free_.erase(it);
            return t;
        }
    ++created_;
    auto t = std::make_shared<RenderTarget>(desc, "TempBuffer");
    t->create();
    return t;
}

void RenderTargetPool::releaseTemporary(const std::shared_ptr<RenderTarget>& target) {
    // Refusing a target that is already free keeps it from being handed to two callers at once.
    if (!target || std::find(free_.begin(), free_.end(), target) != free_.end()) return;
    free_.push_back(target);
}

// Drops just the pool's references; targets still held elsewhere live on.
void RenderTargetPool::clear() {
    free_.clear();
    created_ = 0;
}

}  // namespace engine
