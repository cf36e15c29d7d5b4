/*
 * Exposes the way-point types to scripts under the names given here. Scripts can build route
 * points, measure and sample a circuit, and drive a follower along it. The string names are the
 * script-side contract, so renaming a C++ member is harmless while its string stays the same.
 * Fields marked serialized are the configured ones; the unmarked follower fields hold progress.
 */
#include "Game_Logic/Utils/WayPointBindings.h"

#include "Game_Logic/Utils/RoutePoint.h"
#include "Game_Logic/Utils/WayPointCircuit.h"
#include "Game_Logic/Utils/WayPointFollower.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerWayPointBindings() {
    // The key identifies this whole group, so several games can ask for it without binding the
    // classes twice.
    reg::runOnce("Game_Logic.Utils.WayPoint", [] {
        using P = RoutePoint;
        // A plain value with no component base, which scripts can construct empty or from a
        // position and a direction.
        reg::Class<P>("RoutePoint")
            .ctor<>()
            .ctor<engine::Vector3, engine::Vector3>()
            .field("pPosition", &P::pPosition)
            .field("pDirection", &P::pDirection);

        using C = WayPointCircuit;
        // The way points pass through reference-list adapters because the member is a vector of
        // object references. fTotalCircuitLength has a getter only: scripts change it by calling
        // SetTotalCircuitLength.
        reg::Class<C>("WayPointCircuit")
            .base<engine::Component>()
            .prop("pWayPoints", engine::referenceListGetter(&C::pWayPoints),
                  engine::referenceListSetter(&C::pWayPoints), reg::serialized)
            .prop("fTotalCircuitLength", [](const C& c) { return c.fTotalCircuitLength; })
            .field("m_fSmoothPara", &C::m_fSmoothPara, reg::serialized)
            .field("m_bSmoothRoute", &C::m_bSmoothRoute, reg::serialized)
            .field("bShowGizMos", &C::bShowGizMos, reg::serialized)
            .method("CachePositionsAndDistances", &C::CachePositionsAndDistances)
            .method("SetTotalCircuitLength", &C::SetTotalCircuitLength)
            .method("GetRoutePosition", &C::GetRoutePosition)
            .method("GetRoutePoint", &C::GetRoutePoint)
            .staticMethod("CmullRom", [](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                                         float t) { return C::CmullRom(a, b, c, d, t); });
        // Registers the circuit as a component type in addition to its script class; the follower
        // below gets the script class alone.
        engine::registerComponentType<C>("WayPointCircuit");

        using F = WayPointFollower;
        // InitPlayVariable goes through a lambda that fixes the script signature at two floats and
        // an integer.
        reg::Class<F>("WayPointFollower")
            .base<engine::Component>()
            .field("pCircuit", &F::pCircuit, reg::serialized)
            .field("pTarget", &F::pTarget, reg::serialized)
            .field("m_fLookAheadForTargetOffset", &F::m_fLookAheadForTargetOffset)
            .field("m_fUtTime", &F::m_fUtTime, reg::serialized)
            .field("m_fLeftTime", &F::m_fLeftTime)
            .field("m_fProgressDistance", &F::m_fProgressDistance)
            .method("InitCircuitLength", &F::InitCircuitLength)
            .method("InitPlayVariable",
                    [](F& f, float step, float left, int32_t d) { f.InitPlayVariable(step, left, d); })
            .method("UtTrack", &F::UtTrack)
            .method("CalcAverageSpeed", &F::CalcAverageSpeed)
            .method("checkMoveOver", &F::checkMoveOver);
    });
}
