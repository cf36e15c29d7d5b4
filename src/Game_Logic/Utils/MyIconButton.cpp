#include "Game_Logic/Utils/MyIconButton.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

template <class F>
void ButtonImage::each(F&& f) {
    for (size_t i = 0; i < imageFields.size(); ++i)
        if (ImageField* field = imageFields[i].get()) f(*field);
}

namespace {
void show(ImageField& f, const std::shared_ptr<engine::Sprite>& sprite) {
    if (f.imgIcon) f.imgIcon->setSprite(sprite);
}
void place(ImageField& f, engine::Vector3 at) {
    if (f.rtIcon) f.rtIcon->setAnchoredPosition3D(at);
}
}  // namespace

void ButtonImage::onStart() {
    each([](ImageField& f) {
        if (!f.highlightedSprite) f.highlightedSprite = f.normalSprite;
        f.rtIcon = f.imgIcon ? f.imgIcon->rectTransform() : nullptr;
        if (!f.rtIcon) return;
        f.normalPosition = f.rtIcon->anchoredPosition3D();
        f.pressedPosition = f.normalPosition;
        f.pressedPosition.y += f.pressedOffsetY;
    });
}

void ButtonImage::OnPointerDown() {
    if (!enabled()) return;
    each([](ImageField& f) {
        show(f, f.pressedSprite);
        place(f, f.pressedPosition);
    });
}

void ButtonImage::OnPointerUp() {
    if (!enabled()) return;
    each([](ImageField& f) {
        show(f, f.highlightedSprite);
        place(f, f.normalPosition);
    });
}

void ButtonImage::OnSelect() {
    if (!enabled()) return;
    each([](ImageField& f) { show(f, f.selectedSprite); });
}

void ButtonImage::setInteractable(bool interactable) {
    each([interactable](ImageField& f) { show(f, interactable ? f.normalSprite : f.disabledSprite); });
}

void MyIconButton::onCreate() {
    buttonImage = sceneObject()->get<ButtonImage>();
    MyButton::onCreate();
}

void MyIconButton::onPointerDown(engine::PointerEvent& e) {
    if (enabled() && buttonImage) buttonImage->OnPointerDown();
    MyButton::onPointerDown(e);
}

void MyIconButton::onPointerUp(engine::PointerEvent& e) {
    if (enabled() && buttonImage) buttonImage->OnPointerUp();
    MyButton::onPointerUp(e);
}

void MyIconButton::onSelect(engine::PointerEvent& e) {
    MyButton::onSelect(e);
    if (enabled() && buttonImage) buttonImage->OnSelect();
}

void MyIconButton::setInteractable(bool b) {
    engine::Button::setInteractable(b);
    if (engine::Graphic* g = targetGraphic()) g->raycastTarget = b;
    if (enabled() && buttonImage) buttonImage->setInteractable(b);
}
