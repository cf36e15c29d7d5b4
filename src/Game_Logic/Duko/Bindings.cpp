/*
 * Publishes the drag tracker to the scripts as Duko_Drag, with its state, callbacks and event
 * handlers. Nothing is registered until registerDukoBindings is called.
 */
#include "Game_Logic/Duko/Bindings.h"

#include "Game_Logic/Duko/Duko_Drag.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

void registerDrag() {
    using D = Duko_Drag;
    using E = engine::PointerEvent;
    // The strings are the names scripts use, so they must stay when a C++ member is renamed;
    // OnPointerDown, for instance, forwards to pointerDown. Only rtRoot and uiCamera are marked
    // serialized, while the rest is state and callbacks filled in at run time.
    reg::Class<D>("Duko_Drag")
        .base<engine::Component>()
        .field("rtRoot", &D::rtRoot, reg::serialized)
        .field("uiCamera", &D::uiCamera, reg::serialized)
        .field("bDrag", &D::bDrag)
        .field("timeStart", &D::timeStart)
        .field("timeEnd", &D::timeEnd)
        .field("vectorStart", &D::vectorStart)
        .field("vectorEnd", &D::vectorEnd)
        .field("vectorCurrent0", &D::vectorCurrent0)
        .field("vectorCurrent", &D::vectorCurrent)
        .field("onCallbackDown", &D::onCallbackDown)
        .field("onCallbackDrag", &D::onCallbackDrag)
        .field("onCallbackUp", &D::onCallbackUp)
        .field("onCallbackEnd", &D::onCallbackEnd)
        .method("init", &D::init)
        .method("OnPointerDown", [](D& d, E* e) { d.pointerDown(e); })
        .method("OnDrag", [](D& d, E* e) { d.drag(e); })
        .method("OnPointerUp", [](D& d, E* e) { d.pointerUp(e); })
        .method("OnEndDrag", [](D& d, E* e) { d.endDrag(e); })
        .method("checkDoEnd", [](D& d, E* e) { d.checkDoEnd(e); });
    // Registers the component type under the same name as the script class.
    engine::registerComponentType<D>("Duko_Drag");
}

}  // namespace

void registerDukoBindings() { registerDrag(); }
