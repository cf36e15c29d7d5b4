#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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

void Image::setFillAmount(float a) {
    a = math::clamp01(a);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    setVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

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
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({preferredWidth(), preferredHeight()});
    setAllDirty();
}

Rect Image::spriteUv() const {
    if (!sprite_ || !sprite_->texture() || sprite_->texture()->width() <= 0 || sprite_->texture()->height() <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(sprite_->texture()->width()), h = static_cast<float>(sprite_->texture()->height());
    const AssetRect& r = sprite_->rect();
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void Image::onPopulateMesh(UiMeshBuilder& b) {
    Rect r = pixelAdjustedRect();
    Rect uv = spriteUv();
    if (preserveAspect && sprite_ && sprite_->rect().height > 0 && r.height > 0) {
        float spriteRatio = sprite_->rect().width / sprite_->rect().height;
        float rectRatio = r.width / r.height;
        Vector2 c = r.center();
        if (spriteRatio > rectRatio)
            r.height = r.width / spriteRatio;
        else
            r.width = r.height * spriteRatio;
        r.setCenter(c);
    }
    Color32 col = Color32::fromColor(color_);
    if (type_ != ImageType::Filled) {
        addQuad(b, r, col, uv);
        return;
    }
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float size = axis == 0 ? r.width : r.height, uvSize = axis == 0 ? uv.width : uv.height;
        float cut = size * (1 - fillAmount_), uvCut = uvSize * (1 - fillAmount_);
        if (fillOrigin_ == 1) {
            // Filled from the far end: the near part is cut.
            if (axis == 0) {
                r.x += cut;
                uv.x += uvCut;
            } else {
                r.y += cut;
                uv.y += uvCut;
            }
        }
        if (axis == 0) {
            r.width -= cut;
            uv.width -= uvCut;
        } else {
            r.height -= cut;
            uv.height -= uvCut;
        }
    }
    addQuad(b, r, col, uv);
}

void TextureImage::setTexture(std::shared_ptr<Texture> t) {
    if (texture_ == t) return;
    texture_ = std::move(t);
    setAllDirty();
}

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
    rt->setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void TextureImage::onPopulateMesh(UiMeshBuilder& b) { addQuad(b, pixelAdjustedRect(), Color32::fromColor(color_), uvRect_); }

}  // namespace engine
