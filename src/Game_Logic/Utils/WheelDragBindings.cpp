/*
 * Describes six component types to scripts and templates by string name. Each register function
 * builds a reg::Class with fields and methods, then registers the same type as a component. The
 * public entry point brings in the physics bindings and runs the groups under one runOnce key. The
 * strings are the contract with scripts and templates: a C++ member may be renamed freely, but a
 * changed string no longer matches what they use.
 */
#include "Game_Logic/Utils/WheelDragBindings.h"

#include "Game_Logic/Utils/MyDrag.h"
#include "Game_Logic/Utils/NumberRoller.h"
#include "Game_Logic/Utils/Physics2DBehaviour.h"
#include "Game_Logic/Utils/TurnTable.h"
#include "Game_Logic/Utils/TurnTableArrow.h"
#include "Game_Logic/Utils/TurnTableItem.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/physics/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

// Tuning values are marked reg::serialized, while the four OnTurn_ hooks are not, so they have to
// be assigned at run time.
void registerWheel() {
    using T = TurnTable;
    reg::Class<T>("TurnTable")
        .base<engine::Component>()
        .field("_TurnCurve", &T::_TurnCurve, reg::serialized)
        .field("PLATE_ANGLE", &T::PLATE_ANGLE, reg::serialized)
        .field("Ut_ANGLE", &T::Ut_ANGLE, reg::serialized)
        .field("Ut_OFFSET", &T::Ut_OFFSET, reg::serialized)
        .field("Ut_ACCULATED_PARAM", &T::Ut_ACCULATED_PARAM, reg::serialized)
        .field("m_iID", &T::m_iID, reg::serialized)
        .field("m_dRotateTime", &T::m_dRotateTime, reg::serialized)
        .field("m_dRotateCount", &T::m_dRotateCount, reg::serialized)
        .field("m_fTargetOffsetRatio", &T::m_fTargetOffsetRatio, reg::serialized)
        .field("OnTurn_Enter", &T::OnTurn_Enter)
        .field("OnTurn_Ut", &T::OnTurn_Ut)
        .field("OnTurn_Exit", &T::OnTurn_Exit)
        .field("OnTurn_ExitArrow", &T::OnTurn_ExitArrow)
        .method("PlayTurn", &T::PlayTurn)
        .method("Enter_Turn", &T::Enter_Turn)
        .method("Ut_Turn", &T::Ut_Turn)
        .method("Exit_Turn", &T::Exit_Turn)
        .method("SetTableIndex", &T::SetTableIndex);
    // Takes the same name as the reg::Class above. The two strings must stay equal, or the members
    // and the component type end up under different names.
    engine::registerComponentType<T>("TurnTable");
    using A = TurnTableArrow;
    // Every field here is serialized and no method is bound, so the arrow can be set up from
    // outside but not driven by a call.
    reg::Class<A>("TurnTableArrow")
        .base<engine::Component>()
        .field("_TurnTable", &A::_TurnTable, reg::serialized)
        .field("VerticalAcceleration", &A::VerticalAcceleration, reg::serialized)
        .field("ElasticForce1", &A::ElasticForce1, reg::serialized)
        .field("ElasticForce2", &A::ElasticForce2, reg::serialized)
        .field("AmplitudeAngle", &A::AmplitudeAngle, reg::serialized)
        .field("bHaveSmallRivet", &A::bHaveSmallRivet, reg::serialized)
        .field("ElasticForceVlaue", &A::ElasticForceVlaue, reg::serialized);
    engine::registerComponentType<A>("TurnTableArrow");
    using I = TurnTableItem;
    // Plain data of one plate: all ten fields are serialized, and a new field stays unseen by
    // scripts and templates until it is added to this list.
    reg::Class<I>("TurnTableItem")
        .base<engine::Component>()
        .field("Type", &I::Type, reg::serialized)
        .field("TableIndex", &I::TableIndex, reg::serialized)
        .field("CharId", &I::CharId, reg::serialized)
        .field("Value", &I::Value, reg::serialized)
        .field("IsUsed", &I::IsUsed, reg::serialized)
        .field("IsChanged", &I::IsChanged, reg::serialized)
        .field("iExtendData1", &I::iExtendData1, reg::serialized)
        .field("iExtendData2", &I::iExtendData2, reg::serialized)
        .field("iExtendData3", &I::iExtendData3, reg::serialized)
        .field("iExtendData4", &I::iExtendData4, reg::serialized);
    engine::registerComponentType<I>("TurnTableItem");
}

// Only rtRoot and uiCamera are serialized; the drag state and the callbacks belong to the running
// component. The lambdas let script names differ from the C++ ones, so a script's OnPointerDown
// reaches pointerDown, and whatever a handler returns is dropped.
void registerDrag() {
    using D = MyDrag;
    using E = engine::PointerEvent;
    reg::Class<D>("MyDrag")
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
        .field("onCallbackIn", &D::onCallbackIn)
        .field("onCallbackOut", &D::onCallbackOut)
        .field("onCallbackEnd", &D::onCallbackEnd)
        .method("init", &D::init)
        .method("OnPointerDown", [](D& d, E* e) { d.pointerDown(e); })
        .method("OnDrag", [](D& d, E* e) { d.drag(e); })
        .method("OnPointerUp", [](D& d, E* e) { d.pointerUp(e); })
        .method("OnEndDrag", [](D& d, E* e) { d.endDrag(e); })
        .method("OnPointerEnter", [](D& d, E* e) { d.pointerEnter(e); })
        .method("OnPointerExit", [](D& d, E* e) { d.pointerExit(e); })
        .method("checkDoEnd", [](D& d, E* e) { d.checkDoEnd(e); });
    engine::registerComponentType<D>("MyDrag");
}

// Set up in the scenes only: the fields are for the templates.
void registerRoller() {
    using N = NumberRoller;
    // _bCompleted is the one read-only field: outside code can look at it but not set it, while
    // _bReset and _bStart can be written.
    reg::Class<N>("NumberRoller")
        .base<engine::Component>()
        .field("delay", &N::delay, reg::serialized)
        .field("duration", &N::duration, reg::serialized)
        .field("startValue", &N::startValue, reg::serialized)
        .field("endValue", &N::endValue, reg::serialized)
        .field("text", &N::text, reg::serialized)
        .field("goParent", &N::goParent, reg::serialized)
        .field("_bReset", &N::_bReset, reg::serialized)
        .field("_bCompleted", &N::_bCompleted, reg::readOnly)
        .field("_bStart", &N::_bStart, reg::serialized);
    engine::registerComponentType<N>("NumberRoller");
}

// The six callbacks are bound without reg::serialized, so they have to be assigned on the live
// component. The first key is spelled onCollistionEnter2D like its member, and scripts must use
// that spelling.
void registerContactRelay() {
    using P = Physics2DBehaviour;
    reg::Class<P>("Physics2DBehaviour")
        .base<engine::Component>()
        .field("onCollistionEnter2D", &P::onCollistionEnter2D)
        .field("onCollisionStay2D", &P::onCollisionStay2D)
        .field("onCollisionExit2D", &P::onCollisionExit2D)
        .field("onTriggerEnter2D", &P::onTriggerEnter2D)
        .field("onTriggerStay2D", &P::onTriggerStay2D)
        .field("onTriggerExit2D", &P::onTriggerExit2D);
    engine::registerComponentType<P>("Physics2DBehaviour");
}

}  // namespace

void registerWheelDragBindings() {
    // Stands outside runOnce, so it is called each time this function is, and before the contact
    // relay is described.
    engine::registerPhysicsBindings();
    // The string is the key of this block. Another block using the same key would count as already
    // done.
    reg::runOnce("Game_Logic.Utils.WheelDrag", [] {
        registerWheel();
        registerDrag();
        registerRoller();
        registerContactRelay();
    });
}
