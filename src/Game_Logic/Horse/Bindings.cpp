/*
 * Opens the horse race's tracker, race control and frame animator to scripts. The way point
 * bindings go in first, then one helper for each component lists its members and registers it as a
 * component type under the same name. Fields can be read and written from scripts, while callbacks
 * are write-only: a script hands one in and cannot read it back.
 */
#include "Game_Logic/Horse/Bindings.h"

#include "Game_Logic/Horse/Horse_FrameAnimator.h"
#include "Game_Logic/Horse/Horse_GameControl.h"
#include "Game_Logic/Horse/WayPointProgressTracker.h"
#include "Game_Logic/Utils/WayPointBindings.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Binds the component that follows a circuit. The settings carry the serialized mark; the running
// state, m_fProgressDistance, m_fAllDistance and m_bEnd, does not.
void registerTracker() {
    using T = WayPointProgressTracker;
    // InitPlayVariable goes through a lambda, which fixes the script call at three floats in the
    // order step, left, extra. The onPassPoint callback receives one 32-bit integer, and setting
    // it again replaces the one before.
    reg::Class<T>("WayPointProgressTracker")
        .base<engine::Component>()
        .method("UtTrack", &T::UtTrack)
        .method("InitCircuitLength", &T::InitCircuitLength)
        .method("InitPlayVariable", [](T& t, float step, float left, float extra) { t.InitPlayVariable(step, left, extra); })
        .method("GetCurrSpeed", &T::GetCurrSpeed)
        .method("GetCurrPointIndex", &T::GetCurrPointIndex)
        .method("AddSpeed", &T::AddSpeed)
        .field("pCircuit", &T::pCircuit, reg::serialized)
        .field("pTarget", &T::pTarget, reg::serialized)
        .field("fPassValue", &T::fPassValue, reg::serialized)
        .field("fProtectDistance", &T::fProtectDistance, reg::serialized)
        .field("fProtectTime", &T::fProtectTime, reg::serialized)
        .field("bRandSpeed", &T::bRandSpeed, reg::serialized)
        .field("fMinSpeed", &T::fMinSpeed, reg::serialized)
        .field("fMaxSpeed", &T::fMaxSpeed, reg::serialized)
        .field("fMinTime", &T::fMinTime, reg::serialized)
        .field("fMaxTime", &T::fMaxTime, reg::serialized)
        .field("iIndex", &T::iIndex, reg::serialized)
        .field("m_fProgressDistance", &T::m_fProgressDistance)
        .field("m_fAllDistance", &T::m_fAllDistance)
        .field("m_bEnd", &T::m_bEnd)
        .writeOnly("onPassPoint", [](T& t, engine::lua::Callback<void(int32_t)> cb) { t.onPassPoint = std::move(cb); });
    engine::registerComponentType<T>("WayPointProgressTracker");
}

// Binds the race control. bGameOpen, fCurrMoveTime and iDistance are the values without the
// serialized mark.
void registerControl() {
    using C = Horse_GameControl;
    using Notice = C::Notice;
    // pWPProgressTracker is a list of component references, so it is bound as a property with a
    // getter and setter made for such lists, not as a plain field. The three callbacks share the
    // type Notice, but each has its own slot, so setting one leaves the others alone.
    reg::Class<C>("Horse_GameControl")
        .base<engine::Component>()
        .method("Init", &C::Init)
        .method("SetHorseSiblingIndex", &C::SetHorseSiblingIndex)
        .field("fUtTime", &C::fUtTime, reg::serialized)
        .field("fLeftTime", &C::fLeftTime, reg::serialized)
        .field("bGameOpen", &C::bGameOpen)
        .field("iHorseNum", &C::iHorseNum, reg::serialized)
        .field("iStartIndex", &C::iStartIndex, reg::serialized)
        .field("iEndIndex", &C::iEndIndex, reg::serialized)
        .field("fAllSiBlingTime", &C::fAllSiBlingTime, reg::serialized)
        .field("fAllRankTime", &C::fAllRankTime, reg::serialized)
        .field("fAllMoveTime", &C::fAllMoveTime, reg::serialized)
        .field("fCurrMoveTime", &C::fCurrMoveTime)
        .prop("pWPProgressTracker", engine::referenceListGetter(&C::pWPProgressTracker),
              engine::referenceListSetter(&C::pWPProgressTracker), reg::serialized)
        .field("iDistance", &C::iDistance)
        .writeOnly("onGameEnd", [](C& c, Notice cb) { c.onGameEnd = std::move(cb); })
        .writeOnly("onGameRank", [](C& c, Notice cb) { c.onGameRank = std::move(cb); })
        .writeOnly("onBgMove", [](C& c, Notice cb) { c.onBgMove = std::move(cb); });
    engine::registerComponentType<C>("Horse_GameControl");
}

// Binds the sprite frame player. Several script names drop the member's prefix, as pFrames does
// for m_pFrames, so a member can be renamed in C++ without touching scripts as long as the quoted
// name stays.
void registerAnimator() {
    using A = Horse_FrameAnimator;
    // bChange and iCurrentFrameIndex change during play and carry no serialized mark.
    // onAllFrameFinish takes no arguments.
    reg::Class<A>("Horse_FrameAnimator")
        .base<engine::Component>()
        .method("Reset", &A::Reset)
        .method("Play", &A::Play)
        .method("Pause", &A::Pause)
        .method("Stop", &A::Stop)
        .field("pFrames", &A::m_pFrames, reg::serialized)
        .field("fFramerate", &A::m_fFramerate, reg::serialized)
        .field("bIgnoreTimeScale", &A::m_bIgnoreTimeScale, reg::serialized)
        .field("bLoop", &A::m_bLoop, reg::serialized)
        .field("curve", &A::curve, reg::serialized)
        .field("bChange", &A::bChange)
        .field("iCurrentFrameIndex", &A::m_iCurrentFrameIndex)
        .writeOnly("onAllFrameFinish", [](A& a, engine::lua::Callback<void()> cb) { a.onAllFrameFinish = std::move(cb); });
    engine::registerComponentType<A>("Horse_FrameAnimator");
}

}  // namespace

void registerHorseBindings() {
    // Stands outside the keyed block below, so it is called each time this function is.
    registerWayPointBindings();
    // The key names this group of bindings, so the three classes are registered once however often
    // this is called.
    reg::runOnce("Game_Logic.Horse", [] {
        registerTracker();
        registerControl();
        registerAnimator();
    });
}
