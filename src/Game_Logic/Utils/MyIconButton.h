#pragma once
// A MyButton whose icons swap sprites and shift down while pressed, through the
// ButtonImage on the same object that holds one ImageField per icon.
#include <memory>

#include "Game_Logic/Utils/MyButton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class ImageField {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::RectTransform> rtIcon;
    std::shared_ptr<engine::Sprite> normalSprite, highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    float pressedOffsetY = 0;
    engine::Vector3 normalPosition, pressedPosition;
};

class ButtonImage : public engine::Component {
public:
    engine::Array<std::shared_ptr<ImageField>> imageFields;

    void onStart() override;
    void OnPointerDown();
    void OnPointerUp();
    void OnSelect();
    void setInteractable(bool interactable);

private:
    template <class F>
    void each(F&& f);
};

class MyIconButton : public MyButton {
public:
    void onCreate() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onSelect(engine::PointerEvent& e) override;
    void setInteractable(bool b);

    // ButtonImage, ImageField and this class (once per process).
    static void registerType();

private:
    engine::Ref<ButtonImage> buttonImage;
};
