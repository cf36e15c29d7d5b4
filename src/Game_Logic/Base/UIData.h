#pragma once
// Binds one script function per UI event (toggle change 3, button click 4,
// end of text entry 5) of the toggle, button or input field on its object;
// button clicks within 0.3 s of the last handled one are ignored.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Game_Logic/Base/UIEventTypes.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/core/Hook.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine
class UIInputField;

class UIData : public engine::Component {
public:
    using LuaFunction = engine::lua::Callback<void(UIData*)>;
    static constexpr float kRepeatGuard = 0.3f;

    double m_dUserDataNumber = 0;
    std::map<int32_t, LuaFunction> m_dicLua;
    bool EventRepeatAvoid = true;
    float m_fButtonClickTime = 0;

    // The icon button lives with the shared widgets, which install these.
    static inline engine::Hook<engine::Button*(engine::SceneObject*)> findIconButton{"UIData::findIconButton", "hall"};
    static inline engine::Hook<void(engine::Button*, bool)> setIconInteractable{"UIData::setIconInteractable", "hall"};

    engine::Toggle* m_toggle();
    engine::Button* m_button();
    UIInputField* m_input();
    engine::Button* m_iconButton();

    void RegListener(int32_t eventTriggerType, LuaFunction luaFunction);
    void Execute(int32_t eventTriggerType);
    virtual void OnToggleValueChanged(bool isOn);
    virtual void OnButtonClick();
    virtual void OnInputEndEdit(const std::string& text);

    void SetUserDataNumber(double v) { m_dUserDataNumber = v; }
    double GetUserDataNumber() const { return m_dUserDataNumber; }
    bool GetToggleOn();
    void SetToggleOn(bool on);
    std::string GetText();
    void SetText(const std::string& text);
    bool GetInteractable();
    void SetInteractable(bool on);
    bool GetIconInteractable();
    void SetIconInteractable(bool on);

    static void registerType();
};
