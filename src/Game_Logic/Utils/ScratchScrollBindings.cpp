/*
 * Exposes two mask components, a grid helper and a scroll loop to scripts and registers each as a
 * component type. One bind function per class describes its fields, callbacks and methods, and
 * registerScratchScrollBindings runs them all once, after the UI and render bindings they refer
 * to. The registerType methods of the classes all lead there, so registering any one of them
 * registers the whole group.
 */
#include "Game_Logic/Utils/ScratchScrollBindings.h"

#include "Game_Logic/Utils/AutoHideGridLayoutGroup.h"
#include "Game_Logic/Utils/DrawMask.h"
#include "Game_Logic/Utils/EraseMask.h"
#include "Game_Logic/Utils/ScrollLoop.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace reg = engine::reg;
using engine::Vector2;

namespace {

// The callbacks are write-only: scripts can assign them but not read them back. Each setter takes
// its callback by value and moves it into the component.
void bindDrawMask() {
    using D = DrawMask;
    using Cb = D::PointCallback;
    // The quoted names are the ones scripts use, so renaming a C++ member leaves scripts working
    // as long as its string stays the same.
    reg::Class<D>("DrawMask")
        .base<engine::Component>()
        .field("radius", &D::radius, reg::serialized)
        .field("brush", &D::brush, reg::serialized)
        .field("camera", &D::camera, reg::serialized)
        .field("m_fOverPercent", &D::m_fOverPercent, reg::serialized)
        .field("m_fOneOverPercent", &D::m_fOneOverPercent, reg::serialized)
        .field("m_fAnotherOverPercent", &D::m_fAnotherOverPercent, reg::serialized)
        .field("m_fSpiltPercent", &D::m_fSpiltPercent, reg::serialized)
        .writeOnly("onStartDraw", [](D& d, Cb cb) { d.onStartDraw = std::move(cb); })
        .writeOnly("onEndDraw", [](D& d, Cb cb) { d.onEndDraw = std::move(cb); })
        .writeOnly("drawing", [](D& d, Cb cb) { d.drawing = std::move(cb); })
        .writeOnly("onOverDraw", [](D& d, Cb cb) { d.onOverDraw = std::move(cb); })
        .writeOnly("onOneOverDraw", [](D& d, Cb cb) { d.onOneOverDraw = std::move(cb); })
        .writeOnly("onAnotherOverDraw", [](D& d, Cb cb) { d.onAnotherOverDraw = std::move(cb); })
        .method("setCameraTexture", &D::setCameraTexture)
        .method("Beizier", &D::Beizier);
    engine::registerComponentType<D>("DrawMask");
}

// The pointer methods are bound through lambdas because scripts pass a whole pointer event, while
// the component's methods take only a position.
void bindEraseMask() {
    using E = EraseMask;
    using Cb = E::Action;
    // A null event gives a default position instead of a null access. The lambdas below capture
    // this helper by value, because they are kept after this function has returned and a reference
    // to the local would dangle.
    auto at = [](engine::PointerEvent* e) { return e ? e->position : Vector2(); };
    // The two erased rates are the only fields here without the serialized mark, and CheckPercent
    // is the only method with the message mark; keep these differences when adding members.
    reg::Class<E>("EraseMask")
        .base<engine::Component>()
        .constant("MASK_SIZE_PARA", engine::Value(int64_t{E::MASK_SIZE_PARA}))
        .field("g_caMainCamera", &E::g_caMainCamera, reg::serialized)
        .field("g_rImgTemplete", &E::g_rImgTemplete, reg::serialized)
        .field("g_rImgMask", &E::g_rImgMask, reg::serialized)
        .field("g_iBrushSize", &E::g_iBrushSize, reg::serialized)
        .field("g_fRate", &E::g_fRate, reg::serialized)
        .field("g_dErasedRate", &E::g_dErasedRate)
        .field("g_dLastErasedRate", &E::g_dLastErasedRate)
        .field("g_fCheckPercentTime", &E::g_fCheckPercentTime, reg::serialized)
        .field("g_fRadius", &E::g_fRadius, reg::serialized)
        .field("g_fDistance", &E::g_fDistance, reg::serialized)
        .field("g_iMaxSegments", &E::g_iMaxSegments, reg::serialized)
        .writeOnly("onStartErase", [](E& m, Cb cb) { m.onStartErase = std::move(cb); })
        .writeOnly("onEndErase", [](E& m, Cb cb) { m.onEndErase = std::move(cb); })
        .writeOnly("onEraseChange", [](E& m, Cb cb) { m.onEraseChange = std::move(cb); })
        .method("Init", &E::Init)
        .method("Beizier", &E::Beizier)
        .method("OnPointerDown", [at](E& m, engine::PointerEvent* e) { m.OnPointerDown(at(e)); })
        .method("OnDrag", [at](E& m, engine::PointerEvent* e) { m.OnDrag(at(e)); })
        .method("OnPointerUp", [at](E& m, engine::PointerEvent* e) { m.OnPointerUp(at(e)); })
        .method("HandleEnd", &E::HandleEnd)
        .method("StopCheckPercent", &E::StopCheckPercent)
        .method("CheckPercent", &E::CheckPercent, reg::message);
    engine::registerComponentType<E>("EraseMask");
}

void bindAutoHide() {
    using A = AutoHideGridLayoutGroup;
    // ScrollCallback is bound twice under one name: once directly, and once taking two numbers
    // that are packed into the single argument the method expects. The two default show handlers
    // are static, so scripts call them without an instance.
    reg::Class<A>("AutoHideGridLayoutGroup")
        .base<engine::Component>()
        .writeOnly("onShow", [](A& a, A::ShowCallback cb) { a.onShow = std::move(cb); })
        .field("autoInit", &A::autoInit, reg::serialized)
        .field("defaultDisableSelf", &A::defaultDisableSelf, reg::serialized)
        .field("scrollRect", &A::scrollRect, reg::serialized)
        .method("Init", &A::Init)
        .method("SomethingChange", &A::SomethingChange)
        .method("Clear", &A::Clear)
        .method("ScrollCallback", &A::ScrollCallback)
        .method("ScrollCallback", [](A& a, float x, float y) { a.ScrollCallback({x, y}); })
        .method("ScrollCallback2", &A::ScrollCallback2)
        .staticMethod("defaultOnShow", &A::defaultOnShow)
        .staticMethod("defaultOnShowSelf", &A::defaultOnShowSelf);
    engine::registerComponentType<A>("AutoHideGridLayoutGroup");
}

void bindScrollLoop() {
    using S = ScrollLoop;
    // Scripts set the cell sizes, count and position as plain fields; the only callback, onShow,
    // receives two integers.
    reg::Class<S>("ScrollLoop")
        .base<engine::Component>()
        .field("ceilWidth", &S::ceilWidth, reg::serialized)
        .field("ceilHeight", &S::ceilHeight, reg::serialized)
        .field("count", &S::count, reg::serialized)
        .field("showPos", &S::showPos, reg::serialized)
        .writeOnly("onShow", [](S& s, engine::lua::Callback<void(int32_t, int32_t)> cb) { s.onShow = std::move(cb); });
    engine::registerComponentType<S>("ScrollLoop");
}

}  // namespace

// Can be called repeatedly. The UI and render registrations stand outside the guard and run on
// every call, so they have to accept being repeated.
void registerScratchScrollBindings() {
    // Their fields name cameras, images, render textures and scroll views.
    engine::registerUiBindings();
    engine::registerRenderBindings();
    // The guard is keyed by this string, so another group of bindings needs a different one. The
    // order of the four calls inside follows no dependency between them, as none of these classes
    // names another as its base or field type here.
    reg::runOnce("Game_Logic.Utils.ScratchScroll", [] {
        bindDrawMask();
        bindEraseMask();
        bindAutoHide();
        bindScrollLoop();
    });
}

// Whichever class is registered first brings in the other three; later calls find the guarded
// block already done.
void DrawMask::registerType() { registerScratchScrollBindings(); }
void EraseMask::registerType() { registerScratchScrollBindings(); }
void AutoHideGridLayoutGroup::registerType() { registerScratchScrollBindings(); }
void ScrollLoop::registerType() { registerScratchScrollBindings(); }
