#include "Game_Logic/Base/UiScriptBindings.h"

#include "Game_Logic/Base/UICompTable.h"
#include "Game_Logic/Base/UIData.h"
#include "Game_Logic/Base/UIInputField.h"
#include "Game_Logic/Base/UITMPInputField.h"
#include "Game_Logic/Base/UIToggleEx.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Graphic.h"

namespace reg = engine::reg;

namespace {

template <class F>
void bindFilteredField(reg::Class<F>& cls) {
    cls.prop("replace", [](const F& f) { return static_cast<int>(f.filter.replace); },
             [](F& f, int c) { f.filter.replace = static_cast<char16_t>(c); }, reg::serialized)
        .prop("repChar", [](const F& f) { return f.filter.repChar; }, [](F& f, std::string s) { f.filter.repChar = std::move(s); },
              reg::serialized)
        .prop("result", [](const F& f) { return f.filter.result; }, [](F& f, std::string s) { f.filter.result = std::move(s); })
        .prop("group", [](const F& f) { return f.group; }, [](F& f, int32_t v) { f.group = v; }, reg::serialized)
        .prop("index", [](const F& f) { return f.index; }, [](F& f, int32_t v) { f.index = v; }, reg::serialized)
        .staticProp("list", [] {
            engine::Array<engine::Ref<F>> out;
            for (F* f : F::list) out.push_back(engine::Ref<F>(f));
            return out;
        })
        .staticProp("currGroup", [] { return F::currGroup; }, [](int32_t v) { F::currGroup = v; })
        .staticProp("currIndex", [] { return F::currIndex; }, [](int32_t v) { F::currIndex = v; })
        .method("AddPatterns", [](F& f, const std::string& p) { f.AddPatterns(p); })
        .method("ClearPatterns", [](F& f, const std::string& p) { f.ClearPatterns(p); })
        .method("GetText", [](F& f) { return f.GetText(); })
        .method("UpInputText", [](F& f) { f.UpInputText(); });
}

}  // namespace

void registerEventTriggerTypeBinding() {
    reg::runOnce("UIExt.EventTriggerType", [] {
        using T = UIExt::EventTriggerType;
        reg::Enum<T>("EventTriggerType")
            .value("LoopSetData", T::LoopSetData)
            .value("ScrollRectValueChanged", T::ScrollRectValueChanged)
            .value("LoopScrollRectValueChanged", T::LoopScrollRectValueChanged)
            .value("ToggleValueChanged", T::ToggleValueChanged)
            .value("ButtonClick", T::ButtonClick)
            .value("InputValueChanged", T::InputValueChanged);
    });
}

void UIData::registerType() {
    reg::runOnce("Game_Logic.Base.UIData", [] {
        using D = UIData;
        registerEventTriggerTypeBinding();
        reg::Class<D>("UIData")
            .base<engine::Component>()
            .field("EventRepeatAvoid", &D::EventRepeatAvoid, reg::serialized)
            .method("RegListener", &D::RegListener)
            .method("Execute", [](D& d, int32_t type, engine::Value) { d.Execute(type); })
            .method("OnToggleValueChanged", &D::OnToggleValueChanged)
            .method("OnButtonClick", &D::OnButtonClick)
            .method("OnInputEndEdit", &D::OnInputEndEdit)
            .method("SetUserDataNumber", &D::SetUserDataNumber)
            .method("GetUserDataNumber", &D::GetUserDataNumber)
            .method("GetToggleOn", &D::GetToggleOn)
            .method("SetToggleOn", &D::SetToggleOn)
            .method("GetText", &D::GetText)
            .method("SetText", &D::SetText)
            .method("GetInteractable", &D::GetInteractable)
            .method("SetInteractable", &D::SetInteractable)
            .method("GetIconInteractable", [](D& d, engine::Value flag) -> engine::Value {
                // One name reads without an argument and sets with one.
                if (flag.isNil()) return engine::Value(d.GetIconInteractable());
                d.SetIconInteractable(flag.asBool());
                return engine::Value();
            });
        engine::registerComponentType<D>("UIData");
    });
}

void UICompTable::registerType() {
    reg::runOnce("Game_Logic.Base.UICompTable", [] {
        using C = UICompTable;
        reg::Class<C>("UICompTable")
            .base<engine::Component>()
            .field("aryComps", &C::aryComps, reg::serialized)
            .method("GetCompByIndex", &C::GetCompByIndex)
            .method("GetCompByName", &C::GetCompByName)
            .method("InitDic", &C::InitDic);
        engine::registerComponentType<C>("UICompTable");
    });
}

void UIToggleEx::registerType() {
    reg::runOnce("Game_Logic.Base.UIToggleEx", [] {
        using X = UIToggleEx;
        reg::Class<X>("UIToggleEx")
            .base<engine::Component>()
            .field("m_bHideTargetGraphicOnIsOn", &X::m_bHideTargetGraphicOnIsOn, reg::serialized)
            .method("SetTargetGraphicVisible", &X::SetTargetGraphicVisible)
            .method("RefreshTargetGraphic", &X::RefreshTargetGraphic);
        engine::registerComponentType<X>("UIToggleEx");
    });
}

void UIInputField::registerType() {
    reg::runOnce("Game_Logic.Base.UIInputField", [] {
        reg::Class<UIInputField> cls("UIInputField");
        cls.base<engine::TextInput>();
        bindFilteredField(cls);
        engine::registerComponentType<UIInputField>("UIInputField");
    });
}

void UITMPInputField::registerType() {
    reg::runOnce("Game_Logic.Base.UITMPInputField", [] {
        reg::Class<UITMPInputField> cls("UITMPInputField");
        cls.base<engine::MeshTextInput>();
        bindFilteredField(cls);
        cls.method("SetCursorToEnd", &UITMPInputField::SetCursorToEnd)
            .method("SetCursorToEnd2", &UITMPInputField::SetCursorToEnd2);
        engine::registerComponentType<UITMPInputField>("UITMPInputField");
    });
}

void registerUiScriptBindings() {
    engine::registerUiBindings();
    UIData::registerType();
    UICompTable::registerType();
    UIToggleEx::registerType();
    UIInputField::registerType();
    UITMPInputField::registerType();
}
