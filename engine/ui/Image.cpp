/*
 * Turns a sprite or a texture into canvas quads. Setters store a value and mark vertices, material
 * or everything dirty; a later canvas rebuild calls onPopulateMesh, which takes the pixel-adjusted
 * rect, the uv rect and the colour and picks one mesh builder by image type. Sizes in sprite
 * pixels pass through pixelsPerUnit to become canvas units, while uv sizes are fractions of the
 * whole texture. The radial helpers work in unit squares and map the same point into both the rect
 * and the uv rect, so position and uv stay in step.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A sprite decides the texture, the uv and the preferred size, so a change dirties everything and
// not just the vertices.
void Image::setSprite(std::shared_ptr<Sprite> s) {
    if (sprite_ == s) return;
    sprite_ = std::move(s);
    setAllDirty();
}

void Image::setType(ImageType t) {
    type_ = t;
    setVerticesDirty();
}

void Image::setFillMethod(FillMethod m) {
    fillMethod_ = m;
    setVerticesDirty();
}

void Image::setFillOrigin(int o) {
    fillOrigin_ = o;
    setVerticesDirty();
}

// Clamping comes before the comparison, so setting 1.5 on an already full image returns without a
// rebuild.
void Image::setFillAmount(float a) {
    a = math::clamp01(a);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    setVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

// Example: a sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite
// pixels cover 32 canvas units. Without a sprite or a canvas the missing side counts as 100; a
// reference of zero or less gives 1 instead of a division by zero.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit : 100.0f;
    return ref > 0 ? spritePpu / ref : 1.0f;
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0.0f; }

void Image::setNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // With the maximum anchor moved onto the minimum, the rect no longer stretches with its parent
    // and the size delta is the size itself.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({preferredWidth(), preferredHeight()});
    setAllDirty();
}

// The sprite's pixel rect divided by the texture size: x 64, width 32 in a 256 wide texture gives
// 0.25 and 0.125. Without a usable texture the full 0..1 range is returned, which also avoids
// dividing by zero.
Rect Image::spriteUv() const {
    if (!sprite_ || !sprite_->texture() || sprite_->texture()->width() <= 0 || sprite_->texture()->height() <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(sprite_->texture()->width()), h = static_cast<float>(sprite_->texture()->height());
    const AssetRect& r = sprite_->rect();
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

namespace {

// Corners of a unit square in quad order: bottom-left, top-left, top-right, bottom-right.
constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Maps a unit-square point into a rect. It serves positions and uv alike.
Vector2 at(const Rect& r, Vector2 n) { return {r.x + r.width * n.x, r.y + r.height * n.y}; }

bool finiteRect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

void addCell(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) {
    UiVertex q[4];
    for (int k = 0; k < 4; ++k) {
        const Vector2 p = at(r, kCorner[k]), t = at(uv, kCorner[k]);
        q[k] = UiVertex::simple({p.x, p.y, 0}, c, t);
    }
    b.addVertexQuad(q);
}

// One radial part: the sub-rect `part` (unit coordinates of the whole rect)
// swept `value` of 90 degrees around its corner `pivot`.
void addRadialPart(UiMeshBuilder& b, const Rect& r, const Rect& uv, Color32 c, Rect part, int pivot, bool clockwise,
                   float value) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // shares.
    if (!(value > 0)) return;
    const Vector2 p = kCorner[pivot];
    // kCorner runs clockwise, so the next index is the clockwise neighbour and index + 3 (mod 4)
    // the counter-clockwise one. Pivot 0 swept clockwise starts along the left edge, towards the
    // top-left corner, and ends along the bottom edge.
    const Vector2 toStart = kCorner[(pivot + (clockwise ? 1 : 3)) % 4] - p;
    const Vector2 toEnd = kCorner[(pivot + (clockwise ? 3 : 1)) % 4] - p;
    // (along the start edge, towards the end edge) in the part's unit square.
    Vector2 q[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (value < 1) {
        const float angle = value * std::numbers::pi_v<float> * 0.5f;
        // Up to 45 degrees the sweep line leaves through the side opposite the start edge's pivot,
        // at height tan(angle): a value of 0.25 is 22.5 degrees and cuts at (1, 0.414). The last
        // two corners coincide there, which leaves a triangle.
        if (value <= 0.5f) {
            q[2] = {1, std::min(1.0f, std::tan(angle))};
            q[3] = q[2];
        } else {
            // Past 45 degrees the line leaves through the far side, so the complementary angle
            // gives the cut: a value of 0.75 ends at (0.414, 1) and the corner (1, 1) stays in the
            // quad.
            q[3] = {std::min(1.0f, std::tan(std::numbers::pi_v<float> * 0.5f - angle)), 1};
        }
    }
    UiVertex quad[4];
    for (int k = 0; k < 4; ++k) {
        const Vector2 n = p + toStart * q[k].x + toEnd * q[k].y;
        const Vector2 whole = at(part, n);
        const Vector2 pos = at(r, whole);
        quad[k] = UiVertex::simple({pos.x, pos.y, 0}, c, at(uv, whole));
    }
    b.addVertexQuad(quad);
}

// The half or quarter whose corner `pivot` sits on the sweep's centre.
Rect radialPart(int pivot, bool splitX, bool splitY) {
    // The part lies on the side away from its pivot's name: a pivot at bottom-right (x = 1) takes
    // the left half, because that half's right corner is what touches the centre.
    const Vector2 p = kCorner[pivot];
    Rect part{0, 0, 1, 1};
    if (splitX) part = {p.x == 1 ? 0.0f : 0.5f, part.y, 0.5f, part.height};
    if (splitY) part = {part.x, p.y == 1 ? 0.0f : 0.5f, part.width, 0.5f};
    return part;
}

// Quads of tile size (tw, th) over `area` from its minimum corner, each with
// the whole `tileUv`; the last row and column are cut. A non-positive tile
// size covers the area in one tile along that axis.
void tileArea(UiMeshBuilder& b, Rect area, Rect tileUv, float tw, float th, Color32 c) {
    const float w = area.width, h = area.height;
    if (!(w > 0) || !(h > 0)) return;
    if (!(tw > 0)) tw = w;
    if (!(th > 0)) th = h;
    // Counts are kept as doubles, since a tiny tile size can give a number far beyond the int
    // range; the cast waits until the cap has been applied.
    double nx = std::ceil(static_cast<double>(w) / tw), ny = std::ceil(static_cast<double>(h) / th);
    if (nx * ny > Image::kMaxTiles) {
        ENGINE_LOG_WARN("Image: {} x {} tiles exceed {}; the tiles grow", nx, ny, Image::kMaxTiles);
        // Rounding up can leave the count over the cap after one growth, hence the loop. Example:
        // 200 x 200 tiles become 127 x 127 = 16129, still too many, then 126 x 126 = 15876. The
        // factor 1.001 pushes the result a little under the target.
        for (int round = 0; round < 8 && nx * ny > Image::kMaxTiles; ++round) {
            const double grow = std::sqrt(nx * ny / Image::kMaxTiles) * 1.001;
            tw = static_cast<float>(tw * grow);
            th = static_cast<float>(th * grow);
            nx = std::ceil(static_cast<double>(w) / tw);
            ny = std::ceil(static_cast<double>(h) / th);
        }
        // A single row stays at one row however much the tiles grow, so its count falls more
        // slowly than the square root assumes. These two lines bound the product after the last
        // round, whatever the input.
        nx = std::min(nx, static_cast<double>(Image::kMaxTiles));
        ny = std::min(ny, std::max(1.0, std::floor(Image::kMaxTiles / nx)));
    }
    const int cols = static_cast<int>(nx), rows = static_cast<int>(ny);
    for (int j = 0; j < rows; ++j) {
        // Origins are multiplied out from the area's corner and not summed, so rounding errors do
        // not build up along a long row.
        const float y0 = area.y + th * static_cast<float>(j), y1 = std::min(y0 + th, area.y + h);
        const float fy = (y1 - y0) / th;
        for (int i = 0; i < cols; ++i) {
            const float x0 = area.x + tw * static_cast<float>(i), x1 = std::min(x0 + tw, area.x + w);
            // Share of a whole tile left in this column. An area 250 wide with tiles of 100 has
            // three columns; the last is 50 wide, so it gets 0.5 of the tile's uv width and is
            // cut, not squeezed.
            const float fx = (x1 - x0) / tw;
            addCell(b, {x0, y0, x1 - x0, y1 - y0}, {tileUv.x, tileUv.y, tileUv.width * fx, tileUv.height * fy}, c);
        }
    }
}

}  // namespace

void Image::setFillClockwise(bool on) {
    if (fillClockwise_ == on) return;
    fillClockwise_ = on;
    setVerticesDirty();
}

void Image::setFillCenter(bool on) {
    if (fillCenter_ == on) return;
    fillCenter_ = on;
    setVerticesDirty();
}

Vector4 Image::borderUnits() const {
    if (!sprite_) return {};
    const float ppu = pixelsPerUnit();
    const Vector4& px = sprite_->border();
    return {px.x / ppu, px.y / ppu, px.z / ppu, px.w / ppu};
}

Vector4 Image::borderUv(const Rect& uv) const {
    if (!sprite_) return {};
    const Vector4& px = sprite_->border();
    const AssetRect& sr = sprite_->rect();
    // Uv per sprite pixel on each axis; an empty sprite rect gives zero borders instead of a
    // division by zero.
    const float sx = sr.width > 0 ? uv.width / sr.width : 0, sy = sr.height > 0 ? uv.height / sr.height : 0;
    return {px.x * sx, px.y * sy, px.z * sx, px.w * sy};
}

void Image::addSliced(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const {
    Vector4 bd = borderUnits();
    const Vector4 bu = borderUv(uv);
    // Borders that do not fit shrink in proportion.
    const float w = std::max(0.0f, r.width), h = std::max(0.0f, r.height);
    if (bd.x + bd.z > w) {
        // Left and right borders of 30 in a rect 40 wide are scaled by 40 / 60 to 20 each, so the
        // middle column has no width and the columns never cross. The uv borders keep their full
        // size, so the border art is squeezed, not cropped.
        const float k = w / (bd.x + bd.z);
        bd.x *= k;
        bd.z *= k;
    }
    if (bd.y + bd.w > h) {
        const float k = h / (bd.y + bd.w);
        bd.y *= k;
        bd.w *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bd.x, r.xMax() - bd.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bd.y, r.yMax() - bd.w, r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + bu.x, uv.xMax() - bu.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + bu.y, uv.yMax() - bu.w, uv.yMax()};
    // The builder may already hold vertices, so triangle indices count from here.
    const int first = b.currentVertCount();
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) b.addVert({xs[i], ys[j], 0}, c, {us[i], vs[j]});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // Bottom-left corner of the cell: a + 1 is to its right, a + 4 above it in the next
            // row and a + 5 diagonal. Both triangles wind clockwise.
            const int a = first + j * 4 + i;
            b.addTriangle(a, a + 4, a + 5);
            b.addTriangle(a + 5, a + 1, a);
        }
}

// Reads the sprite without a null check; onPopulateMesh calls it only with a sprite whose rect has
// a positive size.
void Image::addTiled(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const {
    const float ppu = pixelsPerUnit();
    const AssetRect& sr = sprite_->rect();
    const Vector4 bd = borderUnits(), bu = borderUv(uv);
    // Size of the repeated middle tile: a 64 pixel sprite with borders of 16 on both sides leaves
    // 32 pixels, then scaled to canvas units.
    const float innerW = (sr.width - sprite_->border().x - sprite_->border().z) / ppu;
    const float innerH = (sr.height - sprite_->border().y - sprite_->border().w) / ppu;
    if (!sprite_->hasBorder()) {
        tileArea(b, {r.xMin(), r.yMin(), r.width, r.height}, uv, sr.width / ppu, sr.height / ppu, c);
        return;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bd.x, r.xMax() - bd.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bd.y, r.yMax() - bd.w, r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + bu.x, uv.xMax() - bu.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + bu.y, uv.yMax() - bu.w, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            const Rect area{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            const Rect tileUv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            // Corners are one tile; edges tile along their length; the centre both ways.
            tileArea(b, area, tileUv, i == 1 ? innerW : 0, j == 1 ? innerH : 0, c);
        }
}

void Image::addFilled(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const {
    if (!(fillAmount_ > 0)) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        const float cut = 1 - fillAmount_;
        // The references pick the axis once for both cases. They point at this method's own copies
        // of the rects, so the caller's values do not change.
        float& pos = horizontal ? r.x : r.y;
        float& size = horizontal ? r.width : r.height;
        float& uvPos = horizontal ? uv.x : uv.y;
        float& uvSize = horizontal ? uv.width : uv.height;
        // Filled from the far end: the near part is cut.
        if (fillOrigin_ == 1) {
            // The shift has to come before the size is reduced, as it needs the full size. Width
            // 200 at fill 0.25 from the right: x moves by 150, then the width becomes 50.
            pos += size * cut;
            uvPos += uvSize * cut;
        }
        size -= size * cut;
        uvSize -= uvSize * cut;
        addQuad(b, r, c, uv);
        return;
    }
    // Keeps the two low bits, so any stored origin becomes a valid corner index 0..3.
    const int o = fillOrigin_ & 3;
    const bool cw = fillClockwise_;
    if (fillMethod_ == FillMethod::Radial90) {
        addRadialPart(b, r, uv, c, {0, 0, 1, 1}, o, cw, fillAmount_);
        return;
    }
    const bool half = fillMethod_ == FillMethod::Radial180;
    const int n = half ? 2 : 4;
    // Pivot corners in clockwise order; counter-clockwise runs the other way round.
    int pivots[4];
    if (half) {
        // Origin 0 (bottom), clockwise: the pivots are 3 then 0, which are the left half followed
        // by the right half, both turning about the middle of the bottom edge.
        pivots[0] = (o + 3) % 4;
        pivots[1] = o;
        if (!cw) std::swap(pivots[0], pivots[1]);
    } else {
        // Origin 0 gives 2: the top-right corner of the bottom-left quarter, where a clockwise
        // sweep from the bottom begins. Clockwise visits pivots 2, 3, 0, 1; counter-clockwise
        // visits 1, 0, 3, 2.
        const int first = (6 - o) % 4;
        for (int k = 0; k < 4; ++k) pivots[k] = cw ? (first + k) % 4 : (first + 3 + 3 * k) % 4;
    }
    const bool splitX = !half || o % 2 == 0, splitY = !half || o % 2 == 1;
    // A fill of 0.6 over four quarters is 2.4 quarters: the parts receive 1, 1, 0.4 and 0, and the
    // last adds no quad.
    for (int k = 0; k < n; ++k)
        addRadialPart(b, r, uv, c, radialPart(pivots[k], splitX, splitY), pivots[k], cw,
                      math::clamp01(fillAmount_ * static_cast<float>(n) - static_cast<float>(k)));
}

void Image::onPopulateMesh(UiMeshBuilder& b) {
    Rect r = pixelAdjustedRect();
    // A NaN or infinite rect leaves the mesh empty.
    if (!finiteRect(r)) return;
    const Rect uv = spriteUv();
    const Color32 col = Color32::fromColor(color_);
    // Sliced without a border, and tiled without a sprite of positive size, fall through to the
    // plain quad at the end.
    if (type_ == ImageType::Sliced && sprite_ && sprite_->hasBorder()) {
        addSliced(b, r, uv, col);
        return;
    }
    if (type_ == ImageType::Tiled && sprite_ && sprite_->rect().width > 0 && sprite_->rect().height > 0) {
        addTiled(b, r, uv, col);
        return;
    }
    if (preserveAspect && sprite_ && sprite_->rect().height > 0 && r.height > 0 &&
        (type_ == ImageType::Simple || type_ == ImageType::Filled)) {
        float spriteRatio = sprite_->rect().width / sprite_->rect().height;
        float rectRatio = r.width / r.height;
        // Changing width or height keeps the minimum corner in place, so the centre is saved and
        // put back. A 2:1 sprite in a 100 x 100 rect becomes 100 x 50, with 25 free above and
        // below.
        Vector2 c = r.center();
        if (spriteRatio > rectRatio)
            r.height = r.width / spriteRatio;
        else
            r.width = r.height * spriteRatio;
        r.setCenter(c);
    }
    if (type_ == ImageType::Filled)
        addFilled(b, r, uv, col);
    else
        addQuad(b, r, col, uv);
}

void TextureImage::setTexture(std::shared_ptr<Texture> t) {
    if (texture_ == t) return;
    texture_ = std::move(t);
    setAllDirty();
}

// The mesh does not depend on the render target, so the material alone is marked dirty.
void TextureImage::setRenderTarget(std::shared_ptr<RenderTarget> t) {
    if (renderTarget_ == t) return;
    renderTarget_ = std::move(t);
    setMaterialDirty();
}

void TextureImage::setUvRect(Rect r) {
    if (uvRect_ == r) return;
    uvRect_ = r;
    setVerticesDirty();
}

void TextureImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    rt->setAnchorMax(rt->anchorMin());
    // A uv width of 2 over a 256 pixel texture gives 512, so each repeat keeps its native size.
    rt->setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void TextureImage::onPopulateMesh(UiMeshBuilder& b) { addQuad(b, pixelAdjustedRect(), Color32::fromColor(color_), uvRect_); }

}  // namespace engine
