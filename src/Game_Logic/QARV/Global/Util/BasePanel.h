#pragma once
// The base of panel views: on start it fills its UI fields from same-named
// components below it, runs a start callback and enters the screen; an
// enter/leave status gates clicks. Fields are found through a table each panel
// class gives (name, declared type name, exact type), in place of reflection.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

namespace engine {
class SceneObject;
}

namespace Common::UITool {

enum class PanelStatus : int32_t {
    ENTERING_SCREEN = 0,
    ALREADY_ENTER_SCREEN = 1,
    LEAVEING_SCREEN = 2,
    ALREADY_LEAVE_SCREEN = 3,
};

class BasePanel;
using InitFinalCallBack = engine::lua::Callback<void(BasePanel*)>;

// One public field of a panel class as the filling on start sees it.
struct PanelField {
    std::string name;
    std::string typeName;  // the declared type's name ("UIImage", "Label", ...)
    std::type_index type = typeid(void);
    std::function<bool(BasePanel&)> isEmpty;
    std::function<void(BasePanel&, engine::Component*)> set;
};

class BasePanel : public FishBehaviour {
public:
    std::vector<engine::Ref<engine::Component>> m_arrComponents;
    std::vector<PanelField> m_arrFields;
    InitFinalCallBack m_initCallBack;
    engine::Curve m_scaleCurve;
    engine::Curve m_moveCurve;
    engine::Curve m_alphaCurve;
    PanelStatus m_status = PanelStatus::ALREADY_LEAVE_SCREEN;
    bool m_moveFinal = true;
    bool m_alphaFinal = true;
    bool m_scaleFinal = true;
    bool m_bAutoRefleact = true;
    bool m_bIncludeInactive = false;
    bool mBaseStarted = false;
    bool bShow = false;

    virtual void OnClick(engine::SceneObject* obj);
    virtual void OnHover(engine::SceneObject* obj, bool state);
    virtual void OnPress(engine::SceneObject* obj, bool state);
    virtual void OnDrag(engine::SceneObject* obj, engine::Vector2 delta);
    virtual void OnDrop(engine::SceneObject* obj, engine::SceneObject* dragged);
    void onStart() override;
    virtual void Show();
    virtual void Hide();
    virtual void EnterScene();
    virtual void FuncAfterActivePanel();
    virtual void LeaveScene();
    virtual engine::Curve* getScaleCurve();
    virtual engine::Curve* getAlphaCurve();

    void registerStartFinal(InitFinalCallBack callback);
    void CheckFinal();
    void EventClick(engine::SceneObject* obj);
    bool InPanelAction() const;
    void AddClick(engine::SceneObject*) {}
    void AddClick(const std::vector<engine::SceneObject*>&) {}

    // The public fields of this panel class; derived panels list theirs.
    virtual std::vector<PanelField> panelFields() { return {}; }

    template <class P, class T>
    static PanelField uiField(std::string name, std::string typeName, engine::Ref<T> P::*member) {
        return PanelField{std::move(name), std::move(typeName), typeid(T),
                          [member](BasePanel& p) { return !(static_cast<P&>(p).*member); },
                          [member](BasePanel& p, engine::Component* c) {
                              static_cast<P&>(p).*member = static_cast<T*>(c);
                          }};
    }

private:
    void fillFields();
};

// A panel that also fills its fields from inactive objects.
class BasePanelNew : public BasePanel {
public:
    void onStart() override;
};

}  // namespace Common::UITool
