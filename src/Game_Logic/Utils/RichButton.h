#pragma once
// A button that grows while pressed and reports press, click, release and a
// long press with itself as the argument. Presses within 0.3 s of the last
// accepted one are ignored (EventRepeatAvoid); drags report their direction
// and pass on to the scroll views the button sits in. Times are game time.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class RectTransform;
class Transform;
class Tweener;
}  // namespace engine

class RichButton : public engine::Button,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    using Action = engine::lua::Callback<void(RichButton*)>;
    using DragAction = engine::lua::Callback<void(RichButton*, engine::Vector2)>;
    using MoveAction = engine::lua::Callback<void(RichButton*, engine::Vector2, engine::Vector2, engine::Vector2)>;
    static constexpr float kRepeatGuard = 0.3f;

    engine::Vector2 vectorStart, vectorEnd, vectorCurrent0, vectorCurrent;
    engine::Ref<engine::RectTransform> m_RT;
    bool EventRepeatAvoid = true;
    float m_fButtonClickTime = 0;
    engine::Ref<engine::ScrollView> mScrollRect;
    bool disableScroll = false;
    engine::Ref<engine::RectTransform> canvasRect;
    // A loop scroll view; any component with the three drag handlers serves.
    engine::Ref<engine::Component> mLoopScroll;
    engine::Ref<engine::Transform> tweenTarget;
    engine::Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    float longPressTime() const { return _longPressTime; }
    void setLongPressTime(float s) { _longPressTime = s; }

    Action onPress, onPoint, onPointUp, onPointDown;
    MoveAction onDragCb;  // "onDrag" to scripts (the drag handler has that name)
    DragAction onDragRight, onDragLeft, onDragUp, onDragDown, onDragStart, onDragEnd;

    void SetUserDataNumber(double v) { m_dUserDataNumber = v; }
    double GetUserDataNumber() const { return m_dUserDataNumber; }
    bool isPressed() const { return m_bPressed; }
    bool isClicked() const { return m_bClicked; }
    engine::Vector3 normalScale() const { return mScale; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onPointerUp(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;

    static void registerType();

private:
    void startStep();
    void scaleTo(bool press);
    engine::Vector2 localPoint(const engine::PointerEvent& e);
    void call(const Action& cb, const char* what);
    void callDrag(const DragAction& cb, const char* what, engine::Vector2 v);

    bool m_bPressed = false, m_bClicked = false, mStarted = false;
    float countDownTime = 0;
    float _longPressTime = 2;
    engine::Ref<engine::Button> button;
    engine::Vector3 mScale{1, 1, 1};
    double m_dUserDataNumber = 0;
    std::shared_ptr<engine::Tweener> m_tween;
};
