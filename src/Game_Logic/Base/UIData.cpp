#include "Game_Logic/Base/UIData.h"

#include "Game_Logic/Base/UIInputField.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"

using UIExt::EventTriggerType;

engine::Toggle* UIData::m_toggle() { return sceneObject()->get<engine::Toggle>(); }
engine::Button* UIData::m_button() { return sceneObject()->get<engine::Button>(); }
UIInputField* UIData::m_input() { return sceneObject()->get<UIInputField>(); }
engine::Button* UIData::m_iconButton() { return findIconButton ? findIconButton(sceneObject()) : nullptr; }

void UIData::RegListener(int32_t type, LuaFunction fn) {
    if (!fn) {
        ENGINE_LOG_ERROR("[UIData] RegListener: luaFunction is null, eventTriggerType={0}, go={1}", type, name());
        return;
    }
    if (!m_dicLua.count(type)) {
        // Attached once per type; a later function only replaces the binding.
        engine::Ref<UIData> self(this);
        if (type == static_cast<int32_t>(EventTriggerType::InputValueChanged)) {
            if (auto* in = m_input()) in->onEndEdit.add([self](std::string t) { if (self) self->OnInputEndEdit(t); });
        } else if (type == static_cast<int32_t>(EventTriggerType::ButtonClick)) {
            if (auto* b = m_button()) b->onClick.add([self] { if (self) self->OnButtonClick(); });
        } else if (type == static_cast<int32_t>(EventTriggerType::ToggleValueChanged)) {
            if (auto* t = m_toggle()) t->onValueChanged.add([self](bool on) { if (self) self->OnToggleValueChanged(on); });
        }
    }
    m_dicLua[type] = std::move(fn);
}

void UIData::Execute(int32_t type) {
    auto it = m_dicLua.find(type);
    if (it == m_dicLua.end()) return;
    const LuaFunction fn = it->second;  // the function may rebind itself
    Utilities::callLogged("UIData.Execute", fn, this);
}

void UIData::OnToggleValueChanged(bool) { Execute(static_cast<int32_t>(EventTriggerType::ToggleValueChanged)); }
void UIData::OnInputEndEdit(const std::string&) { Execute(static_cast<int32_t>(EventTriggerType::InputValueChanged)); }

void UIData::OnButtonClick() {
    if (EventRepeatAvoid && engine::Time::time() < m_fButtonClickTime) return;
    Execute(static_cast<int32_t>(EventTriggerType::ButtonClick));
    m_fButtonClickTime = engine::Time::time() + kRepeatGuard;
}

bool UIData::GetToggleOn() {
    auto* t = m_toggle();
    return t && t->isOn();
}
void UIData::SetToggleOn(bool on) {
    if (auto* t = m_toggle()) t->setIsOn(on);
}
std::string UIData::GetText() {
    auto* in = m_input();
    return in ? in->GetText() : std::string();
}
void UIData::SetText(const std::string& text) {
    if (auto* in = m_input()) in->setText(text);
}
bool UIData::GetInteractable() {
    auto* b = m_button();
    return b && b->interactable();
}
void UIData::SetInteractable(bool on) {
    if (auto* b = m_button()) b->setInteractable(on);
}
bool UIData::GetIconInteractable() {
    auto* b = m_iconButton();
    return b && b->interactable();
}
void UIData::SetIconInteractable(bool on) {
    if (auto* b = m_iconButton(); b && setIconInteractable) setIconInteractable(b, on);
}
