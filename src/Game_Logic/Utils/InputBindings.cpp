/*
 * Describes six pointer and scroll components to the scripts and registers each as a component
 * type. Every registerType wraps its work in runOnce under its own key, and registerInputBindings
 * calls them all after the engine and general UI bindings. It also gives UIData two functions
 * through which it can work with MyIconButton.
 */
#include "Game_Logic/Utils/InputBindings.h"

#include "Game_Logic/Base/UIData.h"
#include "Game_Logic/Base/UiScriptBindings.h"
#include "Game_Logic/Utils/ChildScrollView.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/DragOnly.h"
#include "Game_Logic/Utils/MouseClick.h"
#include "Game_Logic/Utils/MouseListener.h"
#include "Game_Logic/Utils/ScriptPointerEvent.h"
#include "Game_Logic/Utils/UIButtonOffset.h"
#include "Game_Logic/Utils/UIButtonScale.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

void MouseClick::registerType() {
    reg::runOnce("Game_Logic.Utils.MouseClick", [] {
        using M = MouseClick;
        // The callback is write-only: a script can assign a handler, replacing the earlier one,
        // but cannot read it back. The three plain fields are marked serialized; the callback is
        // not.
        reg::Class<M>("MouseClick")
            .base<engine::Component>()
            .field("g_vecLowerLeftPos", &M::g_vecLowerLeftPos, reg::serialized)
            .field("g_vecUpperRightPos", &M::g_vecUpperRightPos, reg::serialized)
            .field("g_iClickTime", &M::g_iClickTime, reg::serialized)
            .writeOnly("onDoubleClick", [](M& m, engine::lua::Callback<void()> f) { m.onDoubleClick = std::move(f); });
        // This is a separate step from the script class above, under the same name; a new
        // component needs both, plus a call in registerInputBindings.
        engine::registerComponentType<M>("MouseClick");
    });
}

void MouseListener::registerType() {
    reg::runOnce("Game_Logic.Utils.MouseListener", [] {
        using M = MouseListener;
        using F = engine::lua::Callback<void()>;
        // Press and release are two independent callbacks without arguments, so a handler gets no
        // pointer position from them.
        reg::Class<M>("MouseListener")
            .base<engine::Component>()
            .writeOnly("onMouseDown", [](M& m, F f) { m.onMouseDown = std::move(f); })
            .writeOnly("onMouseUp", [](M& m, F f) { m.onMouseUp = std::move(f); });
        engine::registerComponentType<M>("MouseListener");
    });
}

void DragOnly::registerType() {
    reg::runOnce("Game_Logic.Utils.DragOnly", [] {
        using D = DragOnly;
        // Two script names differ only in case: "onDrag" assigns the callback, stored in onDragCb
        // because onDrag is the C++ handler, while "OnDrag" calls that handler. The start and end
        // pairs have distinct names.
        reg::Class<D>("DragOnly")
            .base<engine::Component>()
            .field("canvasRect", &D::canvasRect, reg::serialized)
            .writeOnly("onDrag", [](D& d, DragAction f) { d.onDragCb = std::move(f); })
            .writeOnly("onDragStart", [](D& d, DragAction f) { d.onDragStart = std::move(f); })
            .writeOnly("onDragEnd", [](D& d, DragAction f) { d.onDragEnd = std::move(f); })
            .method("OnBeginDrag", Utilities::pointerHandler<D>(&D::onBeginDrag))
            .method("OnDrag", Utilities::pointerHandler<D>(&D::onDrag))
            .method("OnEndDrag", Utilities::pointerHandler<D>(&D::onEndDrag));
        engine::registerComponentType<D>("DragOnly");
    });
}

void ChildScrollView::registerType() {
    reg::runOnce("Game_Logic.Utils.ChildScrollView", [] {
        using C = ChildScrollView;
        // Only the two scroll references are exposed; scripts get no callbacks or methods of this
        // class here.
        reg::Class<C>("ChildScrollView")
            .base<engine::Component>()
            .field("anotherScrollRect", &C::anotherScrollRect, reg::serialized)
            .field("thisScrollRect", &C::thisScrollRect, reg::serialized);
        engine::registerComponentType<C>("ChildScrollView");
    });
}

void UIButtonOffset::registerType() {
    reg::runOnce("Game_Logic.Utils.UIButtonOffset", [] {
        using O = UIButtonOffset;
        // Just the target, the hover and pressed settings and the duration are bound; unlike
        // UIButtonScale, no pointer handlers are offered to scripts.
        reg::Class<O>("UIButtonOffset")
            .base<engine::Component>()
            .field("tweenTarget", &O::tweenTarget, reg::serialized)
            .field("hover", &O::hover, reg::serialized)
            .field("pressed", &O::pressed, reg::serialized)
            .field("duration", &O::duration, reg::serialized);
        engine::registerComponentType<O>("UIButtonOffset");
    });
}

void UIButtonScale::registerType() {
    reg::runOnce("Game_Logic.Utils.UIButtonScale", [] {
        using S = UIButtonScale;
        // The handlers are bound through pointerHandler, so scripts can call down, up and exit by
        // name. There is no hover setting here.
        reg::Class<S>("UIButtonScale")
            .base<engine::Component>()
            .field("tweenTarget", &S::tweenTarget, reg::serialized)
            .field("pressed", &S::pressed, reg::serialized)
            .field("duration", &S::duration, reg::serialized)
            .method("OnPointerDown", Utilities::pointerHandler<S>(&S::onPointerDown))
            .method("OnPointerUp", Utilities::pointerHandler<S>(&S::onPointerUp))
            .method("OnPointerExit", Utilities::pointerHandler<S>(&S::onPointerExit));
        engine::registerComponentType<S>("UIButtonScale");
    });
}

void registerInputBindings() {
    engine::registerUiBindings();
    registerUiScriptBindings();
    // The button is returned as its engine::Button base, so users of the hook need not know
    // MyIconButton. The object must not be null, since it is used directly.
    UIData::findIconButton = [](engine::SceneObject* o) -> engine::Button* { return o->get<MyIconButton>(); };
    UIData::setIconInteractable = [](engine::Button* b, bool on) {
        // The cast gives null for a null pointer or a button of another class, and such a button
        // is left unchanged.
        if (auto* icon = dynamic_cast<MyIconButton*>(b)) icon->setInteractable(on);
    };
    MouseClick::registerType();
    MouseListener::registerType();
    DragOnly::registerType();
    ChildScrollView::registerType();
    UIButtonOffset::registerType();
    UIButtonScale::registerType();
}
