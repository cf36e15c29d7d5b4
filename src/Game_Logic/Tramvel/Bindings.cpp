/*
 * Registers the Tramvel title's components with the script layer in two groups, the jackpot
 * counters and the prize wheel. The public function runs both inside a run-once guard, so repeated
 * calls are harmless. Each class is described first and then registered as a component type under
 * the same name, which is how a script name leads to the C++ class.
 */
#include "Game_Logic/Tramvel/Bindings.h"

#include "Game_Logic/Tramvel/Tramvel_NumMain.h"
#include "Game_Logic/Tramvel/Tramvel_SetFirstSibling.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTable.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTableArrow.h"
#include "Game_Logic/Tramvel/Tramvel_TurnTableItem.h"
#include "Game_Logic/Utils/JackpotOdometerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Binds the jackpot side. The counter classes come from the shared jackpot helper, driven by
// Tramvel_NumKinds, so just the manager is spelled out here.
void registerJackpot() {
    jackpot::bindCounter<Tramvel_NumKinds>("Tramvel_");
    using N = Tramvel_NumMain;
    // RollJp is left out, so a script starts the rolling through RefreshJpData, which stores the
    // five values and then rolls. gridInterval and rollSpeed are static: a script that changes one
    // changes it for every Tramvel counter at once.
    reg::Class<N>("Tramvel_NumMain")
        .base<engine::Component>()
        .staticField("gridInterval", &N::gridInterval)
        .staticField("rollSpeed", &N::rollSpeed)
        .staticMethod("getInstance", &N::getInstance)
        .field("m_lstNumJp", &N::m_lstNumJp)
        .field("m_pNumIcons", &N::m_pNumIcons)
        .method("AddJp", &N::AddJp)
        .method("ClearJp", &N::ClearJp)
        .method("RefreshJpData", &N::RefreshJpData)
        .method("ResetJpData", &N::ResetJpData)
        .method("LoadNumIcon", &N::LoadNumIcon)
        .method("getNumSprite", &N::getNumSprite)
        .method("getSpriteSize", &N::getSpriteSize);
    engine::registerComponentType<N>("Tramvel_NumMain");
}

// Binds the wheel, its arrow, its items and the sibling keeper.
void registerWheel() {
    using T = Tramvel_TurnTable;
    // PLATE_ANGLE belongs to the class, so its lambda ignores the object and the property has no
    // setter. The four OnTurn callbacks can be set but not read back, and setting one replaces the
    // previous one. OnTurn_Ut takes a VoidFloatHandler, the other three a VoidIntHandler.
    reg::Class<T>("Tramvel_TurnTable")
        .base<engine::Component>()
        .field("_TurnCurve", &T::_TurnCurve, reg::serialized)
        .field("m_iID", &T::m_iID, reg::serialized)
        .prop("PLATE_ANGLE", [](const T&) { return T::PLATE_ANGLE; })
        .writeOnly("OnTurn_Enter", [](T& t, VoidIntHandler f) { t.OnTurn_Enter = std::move(f); })
        .writeOnly("OnTurn_Ut", [](T& t, VoidFloatHandler f) { t.OnTurn_Ut = std::move(f); })
        .writeOnly("OnTurn_Exit", [](T& t, VoidIntHandler f) { t.OnTurn_Exit = std::move(f); })
        .writeOnly("OnTurn_ExitArrow", [](T& t, VoidIntHandler f) { t.OnTurn_ExitArrow = std::move(f); })
        .method("PlayTurn", &T::PlayTurn)
        .method("Enter_Turn", &T::Enter_Turn)
        .method("Ut_Turn", &T::Ut_Turn)
        .method("Exit_Turn", &T::Exit_Turn);
    engine::registerComponentType<T>("Tramvel_TurnTable");
    using A = Tramvel_TurnTableArrow;
    // All five members are flagged serialized and no methods are bound: scripts can tune the arrow
    // through its values but have no call to drive it.
    reg::Class<A>("Tramvel_TurnTableArrow")
        .base<engine::Component>()
        .field("_TurnTable", &A::_TurnTable, reg::serialized)
        .field("VerticalAcceleration", &A::VerticalAcceleration, reg::serialized)
        .field("ElasticForce1", &A::ElasticForce1, reg::serialized)
        .field("ElasticForce2", &A::ElasticForce2, reg::serialized)
        .field("AmplitudeAngle", &A::AmplitudeAngle, reg::serialized);
    engine::registerComponentType<A>("Tramvel_TurnTableArrow");
    using I = Tramvel_TurnTableItem;
    // The names are the keys scripts use, so the spelling counts: "SuperBunus" has to be written
    // just like that.
    reg::Enum<I::Type>("Tramvel_TurnTableItem.Type")
        .value("NormalBonus", I::Type::NormalBonus)
        .value("SuperBunus", I::Type::SuperBunus)
        .value("Free", I::Type::Free)
        .value("Grand", I::Type::Grand);
    // The item's number appears twice: _Index is the serialized field, and Index is a property
    // bound without a setter.
    reg::Class<I>("Tramvel_TurnTableItem")
        .base<engine::Component>()
        .field("_type", &I::_type, reg::serialized)
        .field("_Index", &I::_Index, reg::serialized)
        .field("_ImagBg", &I::_ImagBg, reg::serialized)
        .method("SetImageBg", &I::SetImageBg)
        .method("IsFree", &I::IsFree)
        .prop("Index", &I::Index);
    engine::registerComponentType<I>("Tramvel_TurnTableItem");
    // Registered by name alone, with no class record, so no members of its own are exposed here.
    engine::registerComponentType<Tramvel_SetFirstSibling>("Tramvel_SetFirstSibling");
}

}  // namespace

void registerTramvelBindings() {
    // The guard covers both groups together under one key.
    reg::runOnce("Game_Logic.Tramvel", [] {
        registerJackpot();
        registerWheel();
    });
}
