#pragma once
// A clickable image with an optional caption. It tints its image through the
// button shader (light on hover, dark while pressed, grey when disabled), greys
// its caption, reports click, down, up, enter, exit and a timed long press, and
// tells the app-wide click hook about every click.
//
// A press held for longPressTime reports onLongPress(object, true) once and no
// false at release; a press released earlier reports (object, false).
#include <cstdint>
#include <string>

#include "Game_Logic/Utils/HoldTimer.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class ShadowEffect;
}  // namespace engine

class UIButton : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::ISelectHandler,
                 public engine::IUpdateSelectedHandler {
public:
    // The value written to the shader's "_type".
    enum class eBtnEffectTpye : int32_t { None = 0, Light = 1, Dark = 2, Gray = 3 };
    using VoidDelegate = engine::lua::Callback<void(engine::SceneObject*)>;

    static constexpr const char* kDefaultShader = "UI/Default";
    static constexpr const char* kButtonShader = "CustomUI/UIButton";

    engine::Ref<engine::Image> m_image;  // found on the same object at start when not set
    engine::Ref<engine::Label> m_text;   // optional caption

    float longPressTime() const { return _longPressTime; }
    void setLongPressTime(float seconds) { _longPressTime = seconds; }

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onUtSelect;
    VoidDelegate onSelectCb;  // "onSelect" to scripts (the engine's select handler has that name)
    engine::lua::Callback<void(engine::SceneObject*, bool)> onLongPress;

    // The object's button, added when missing, its start step run.
    static UIButton* Get(engine::SceneObject* go);

    void SetText(const std::string& text);
    void SetFontSize(int size);
    void setDisabled(bool bDisable);
    void SetShader(eBtnEffectTpye type);
    bool disabled() const { return m_gray; }
    bool pressed() const { return m_hold.held(); }

    void onCreate() override;
    void onStart() override;

    void onPointerClick(engine::PointerEvent& e) override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void onSelect(engine::PointerEvent& e) override;
    void onUpdateSelected(engine::PointerEvent& e) override;
    // The long-press timer's delayed call.
    void OnLongPressTimer();

    static void registerType();

private:
    void startStep();
    void refreshCaption();
    void call(const VoidDelegate& cb, const char* what);

    bool m_gray = false;
    bool m_init = false;
    Utilities::HoldTimer m_hold;
    std::string m_txt;  // the caption without markup
    engine::Ref<engine::ShadowEffect> m_shadow;
    engine::Color m_effectColor;
    bool m_shadowTaken = false;
    float _longPressTime = 2;
};
