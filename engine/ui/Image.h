#pragma once
// Image (a sprite) and TextureImage (a texture with a uv rect).
// Meshes (uv from the sprite's rect in its texture):
// - Simple: one quad over the rect.
// - Sliced: the sprite's border (pixels / pixelsPerUnit) cuts the rect into a
//   4 x 4 grid of 16 shared vertices and 9 quads (8 without fillCenter);
//   borders wider than the rect shrink in proportion. No border: simple.
// - Tiled: quads of the sprite's size from the rect's minimum corner, the last
//   row and column cut (position and uv); with a border the frame is as sliced
//   with its edges tiled along their length and the centre tiled. At most
//   kMaxTiles per area: beyond that the tiles grow (logged).
// - Filled horizontal/vertical: the quad cut at fillAmount from fillOrigin
//   (0 left/bottom, 1 right/top).
// - Filled radial: the rect (90), its two halves (180) or its four quarters
//   (360) around the pivot, swept in turn from the origin (90: 0 bottom-left,
//   1 top-left, 2 top-right, 3 bottom-right; 180: 0 bottom, 1 left, 2 top,
//   3 right; 360: 0 bottom, 1 right, 2 top, 3 left), clockwise or not. Part k
//   of n gets clamp01(fillAmount * n - k) of its 90 degrees, measured in the
//   part's own unit square; each part with a share gives one quad of 4
//   vertices (pivot, start edge's far corner, then the cut; a triangle repeats
//   its cut point), a part with none gives nothing.
#include <memory>

#include "engine/render/RenderTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;
class Texture;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public ClippableGraphic, public ILayoutElement {
public:
    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s);
    ImageType type() const { return type_; }
    void setType(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m);
    // 0 = left/bottom, 1 = right/top for horizontal/vertical fills.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float a);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on);
    bool preserveAspect = false;
    static constexpr int kMaxTiles = 16000;

    // Pixels of the sprite per canvas unit (sprite's pixelsPerUnit / canvas reference).
    float pixelsPerUnit() const;
    // Size delta = the sprite's size in canvas units (no-op without a sprite).
    void setNativeSize();
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void onPopulateMesh(UiMeshBuilder& b) override;

private:
    Rect spriteUv() const;
    // The border in canvas units (x left, y bottom, z right, w top) and in uv.
    Vector4 borderUnits() const;
    Vector4 borderUv(const Rect& uv) const;
    void addSliced(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const;
    void addTiled(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const;
    void addFilled(UiMeshBuilder& b, Rect r, Rect uv, Color32 c) const;
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
};

class TextureImage : public ClippableGraphic {
public:
    std::shared_ptr<Texture> texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t);
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r);
    // Size delta = texture size scaled by the uv rect.
    void setNativeSize();
    std::shared_ptr<Texture> mainTexture() const override { return texture_; }
    // A render target shown instead of a texture.
    std::shared_ptr<RenderTarget> renderTarget() const { return renderTarget_; }
    void setRenderTarget(std::shared_ptr<RenderTarget> t);

protected:
    void onPopulateMesh(UiMeshBuilder& b) override;

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<RenderTarget> renderTarget_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
