/*
 * Turns pointer events into script callbacks and image tints, with m_gray as the gate that each
 * pointer handler tests first. A press starts m_hold, which then ends in one of two ways: the
 * delayed OnLongPressTimer call reports true, or onPointerUp reports false. Disabling changes the
 * flag, the shader and the caption together, and callbacks go out through Utilities::callLogged
 * with the button's object.
 */
#include "Game_Logic/Utils/UIButton.h"

#include <memory>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/EventTriggerListener.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
constexpr const char* kTimer = "OnLongPressTimer";
const engine::Color kDisabledShadow{0.27f, 0.27f, 0.27f, 1.0f};
}  // namespace

UIButton* UIButton::Get(engine::SceneObject* go) {
    if (!go) return nullptr;
    UIButton* b = go->get<UIButton>();
    if (!b) b = go->add<UIButton>();
    // Get can come before the engine's onStart; m_init makes whichever is first run the start step
    // and the other skip it.
    if (b && !b->m_init) b->startStep();
    return b;
}

void UIButton::onCreate() { _longPressTime = 2; }

void UIButton::onStart() {
    if (!m_init) startStep();
}

void UIButton::startStep() {
    m_init = true;
    if (!m_image) m_image = sceneObject()->get<engine::Image>();
}

void UIButton::SetText(const std::string& text) {
    m_txt = text;
    refreshCaption();
}

void UIButton::SetFontSize(int size) {
    if (m_text) m_text->setFontSize(size);
}

void UIButton::refreshCaption() {
    engine::Label* text = m_text.get();
    if (!text) return;
    // With no text set yet, the label's own caption becomes the plain text that the grey markup is
    // wrapped around.
    if (m_txt.empty()) m_txt = text->text();
    if (!m_shadowTaken) {
        // The shadow colour is read once, before the first grey refresh overwrites it. Reading it
        // again while grey would lose the colour to restore.
        m_shadowTaken = true;
        m_shadow = text->sceneObject()->get<engine::ShadowEffect>();
        if (m_shadow) m_effectColor = m_shadow->effectColor;
    }
    if (m_gray) {
        text->setText("<color=#999999>" + m_txt + "</color>");
        if (m_shadow) m_shadow->effectColor = kDisabledShadow;
    } else {
        text->setText(m_txt);
        if (m_shadow) m_shadow->effectColor = m_effectColor;
    }
}

void UIButton::setDisabled(bool bDisable) {
    // A grey button ignores pointer up, so a press in progress has to be ended here.
    if (bDisable) m_hold.drop();
    m_gray = bDisable;
    // m_gray must already hold the new state: SetShader refuses every type but Gray while it is
    // set, so the None that enables the button would be dropped.
    SetShader(bDisable ? eBtnEffectTpye::Gray : eBtnEffectTpye::None);
    refreshCaption();
}

void UIButton::SetShader(eBtnEffectTpye type) {
    engine::Image* image = m_image.get();
    if (!image || !image->material()) return;
    if (m_gray && type != eBtnEffectTpye::Gray) return;
    // An image on the default shader gets a new material of its own, so "_type" is not written
    // into the default one. An image with another shader keeps its material and is written in
    // place.
    if (image->material()->shaderName() == kDefaultShader)
        image->setMaterial(std::make_shared<engine::Material>(kButtonShader));
    image->material()->setInt(engine::propertyId("_type"), static_cast<int>(type));
}

void UIButton::call(const VoidDelegate& cb, const char* what) {
    Utilities::callLogged(std::string("UIButton.") + what, cb, sceneObject());
}

void UIButton::onPointerDown(engine::PointerEvent&) {
    if (m_gray) return;
    m_hold.press(*this, kTimer, _longPressTime, static_cast<bool>(onLongPress));
    SetShader(eBtnEffectTpye::Dark);
    call(onDown, "onDown");
}

void UIButton::OnLongPressTimer() {
    // The delayed call can find the button disabled since the press; it then reports nothing.
    if (m_gray || !m_hold.fire()) return;
    Utilities::callLogged("UIButton.onLongPress", onLongPress, sceneObject(), true);
}

void UIButton::onPointerUp(engine::PointerEvent&) {
    if (m_gray) return;
    if (m_hold.release(*this, kTimer)) {
        Utilities::callLogged("UIButton.onLongPress", onLongPress, sceneObject(), false);
    }
    SetShader(eBtnEffectTpye::None);
    call(onUp, "onUp");
}

void UIButton::onPointerClick(engine::PointerEvent&) {
    if (m_gray) return;
    call(onClick, "onClick");
    call(Utilities::EventTriggerListener::onAllClick, "onAllClick");
}

void UIButton::onPointerEnter(engine::PointerEvent&) {
    if (m_gray) return;
    SetShader(eBtnEffectTpye::Light);
    call(onEnter, "onEnter");
}

void UIButton::onPointerExit(engine::PointerEvent&) {
    if (m_gray) return;
    SetShader(eBtnEffectTpye::None);
    call(onExit, "onExit");
}

void UIButton::onSelect(engine::PointerEvent&) {
    if (!m_gray) call(onSelectCb, "onSelect");
}

void UIButton::onUpdateSelected(engine::PointerEvent&) {
    if (!m_gray) call(onUtSelect, "onUtSelect");
}
