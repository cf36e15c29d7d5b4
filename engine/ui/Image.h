#pragma once
// Image (a sprite) and TextureImage (a texture with a uv rect).
// Mesh: one quad over the rect (uv from the sprite's rect in its texture).
// Filled horizontal/vertical images cut the quad at fillAmount from fillOrigin;
// radial fills keep the quad while fillAmount > 0 (state only). Sliced and tiled
// images draw as simple (state only).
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
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;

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
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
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
