/*
 * Moves a panel between off screen and on screen. EnterScene and LeaveScene start a change, and
 * CheckFinal completes it once the move, alpha and scale flags are all true; Show and Hide skip
 * the steps between. EventClick passes clicks on only when the panel has fully entered.
 */
#include "Game_Logic/QARV/Global/Util/BasePanel.h"

#include <typeinfo>

#include "engine/core/SceneObject.h"

namespace Common::UITool {

void BasePanel::OnClick(engine::SceneObject*) {}
void BasePanel::OnHover(engine::SceneObject*, bool) {}
void BasePanel::OnPress(engine::SceneObject*, bool) {}
void BasePanel::OnDrag(engine::SceneObject*, engine::Vector2) {}
void BasePanel::OnDrop(engine::SceneObject*, engine::SceneObject*) {}
void BasePanel::FuncAfterActivePanel() {}

void BasePanel::onStart() {
    mBaseStarted = true;
    // Filling comes first so that the start callback can already use the fields.
    if (m_bAutoRefleact) fillFields();
    if (m_initCallBack) m_initCallBack(this);
    m_status = PanelStatus::ALREADY_ENTER_SCREEN;
}

void BasePanel::fillFields() {
    m_arrComponents.clear();
    for (auto* c : sceneObject()->getAllInChildren<engine::Component>(m_bIncludeInactive)) m_arrComponents.emplace_back(c);
    m_arrFields = panelFields();
    for (const PanelField& field : m_arrFields) {
        // Only declared names that begin with "UI" are filled: "UIImage" is, "Label" is not. A
        // field that is already set keeps its value.
        if (field.typeName.rfind("UI", 0) != 0 || !field.isEmpty(*this)) continue;
        for (const auto& c : m_arrComponents) {
            // The type must match exactly, not merely derive from it, which is what makes the cast
            // in uiField's setter valid. The first match wins.
            if (c && c->sceneObject()->name() == field.name && std::type_index(typeid(*c)) == field.type) {
                field.set(*this, c.get());
                break;
            }
        }
    }
}

void BasePanel::Show() {
    bShow = true;
    sceneObject()->setActive(true);
    m_status = PanelStatus::ALREADY_ENTER_SCREEN;
}

void BasePanel::Hide() {
    bShow = false;
    sceneObject()->setActive(false);
    m_status = PanelStatus::ALREADY_LEAVE_SCREEN;
}

void BasePanel::EnterScene() {
    if (m_status != PanelStatus::ALREADY_LEAVE_SCREEN) return;
    sceneObject()->setActive(true);
    FuncAfterActivePanel();
    m_status = PanelStatus::ENTERING_SCREEN;
    // With all three flags true the next CheckFinal completes the change, unless a flag is set to
    // false before then.
    m_moveFinal = m_alphaFinal = m_scaleFinal = true;
}

void BasePanel::LeaveScene() {
    if (m_status != PanelStatus::ALREADY_ENTER_SCREEN) return;
    // The object stays active while leaving; CheckFinal switches it off at the end.
    sceneObject()->setActive(true);
    m_status = PanelStatus::LEAVEING_SCREEN;
    m_moveFinal = m_alphaFinal = m_scaleFinal = true;
}

void BasePanel::CheckFinal() {
    if (!(m_moveFinal && m_alphaFinal && m_scaleFinal)) return;
    if (m_status == PanelStatus::LEAVEING_SCREEN) {
        m_status = PanelStatus::ALREADY_LEAVE_SCREEN;
        sceneObject()->setActive(false);
    } else if (m_status == PanelStatus::ENTERING_SCREEN) {
        m_status = PanelStatus::ALREADY_ENTER_SCREEN;
    }
}

void BasePanel::EventClick(engine::SceneObject* obj) {
    if (m_status == PanelStatus::ALREADY_ENTER_SCREEN) OnClick(obj);
}

bool BasePanel::InPanelAction() const {
    return m_status == PanelStatus::ENTERING_SCREEN || m_status == PanelStatus::LEAVEING_SCREEN;
}

void BasePanel::registerStartFinal(InitFinalCallBack callback) { m_initCallBack = std::move(callback); }

engine::Curve* BasePanel::getScaleCurve() {
    // Rebuilt on every call, so changes made through the returned pointer last only until the next
    // one. The curve overshoots to 1.06, dips to 0.973 and settles at 1.
    m_scaleCurve = engine::Curve({{0, 0, 0, 0},
                                  {0.433f, 1.06f, 0, 0},
                                  {0.587f, 0.973f, 0, 0},
                                  {0.732f, 1.014f, 0, 0},
                                  {0.88f, 1.001f, 0, 0},
                                  {1, 1, 0, 0}});
    return &m_scaleCurve;
}

engine::Curve* BasePanel::getAlphaCurve() { return nullptr; }

void BasePanelNew::onStart() {
    // Must be set before the base start, which reads it while collecting components.
    m_bIncludeInactive = true;
    BasePanel::onStart();
}

}  // namespace Common::UITool
