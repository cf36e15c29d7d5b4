#include "Game_Logic/Base/UIToggleEx.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

void UIToggleEx::onCreate() { m_sToggle = engine::Ref<engine::Toggle>(sceneObject()->get<engine::Toggle>()); }

void UIToggleEx::onEnable() {
    if (!m_sToggle) m_sToggle = engine::Ref<engine::Toggle>(sceneObject()->get<engine::Toggle>());
    if (!m_sToggle) return;
    if (!m_bAttached) {
        m_bAttached = true;
        engine::Ref<UIToggleEx> self(this);
        m_sToggle->onValueChanged.add([self](bool on) {
            if (self && self->m_bListening) self->OnToggleValueChanged(on);
        });
    }
    m_bListening = true;
    RefreshTargetGraphic(m_sToggle->isOn());
}

void UIToggleEx::onDisable() { m_bListening = false; }

void UIToggleEx::OnToggleValueChanged(bool isOn) { RefreshTargetGraphic(isOn); }

void UIToggleEx::RefreshTargetGraphic(bool isOn) {
    if (!m_bHideTargetGraphicOnIsOn || !m_sToggle) return;
    if (engine::Graphic* g = m_sToggle->targetGraphic()) SetTargetGraphicVisible(g, !isOn);
}

void UIToggleEx::SetTargetGraphicVisible(engine::Graphic* graphic, bool visible) {
    if (!graphic || !graphic->sceneObject()) return;
    if (m_sToggle && graphic->sceneObject() == m_sToggle->sceneObject()) {
        graphic->setEnabled(visible);
        return;
    }
    if (graphic->sceneObject()->activeSelf() != visible) graphic->sceneObject()->setActive(visible);
}
