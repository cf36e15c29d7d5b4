/*
 * Registers the roulette wheel and session classes with the script layer. bindWheel covers the
 * path circuit, the two path followers and the turntable component that refers to them;
 * bindSession covers the game logic, the group channel and the runner. Component types are
 * registered twice under one name, as a script class and as a component. The public function runs
 * both parts a single time, however often it is called.
 */
#include "Game_Logic/Roulette/Bindings.h"

#include "Game_Logic/Roulette/Roulette_GameLogic.h"
#include "Game_Logic/Roulette/Roulette_GroupLogic.h"
#include "Game_Logic/Roulette/Roulette_LogicRunner.h"
#include "Game_Logic/Roulette/Roulette_SceWPointTrack.h"
#include "Game_Logic/Roulette/Roulette_TurnTable.h"
#include "Game_Logic/Roulette/Roulette_WayPointCircuit.h"
#include "Game_Logic/Roulette/Roulette_WayPointProgressTracker.h"
#include "Game_Logic/Utils/WayPointBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// The shared waypoint bindings go in before the classes below, which name RoutePoint,
// WayPointCircuit and WayPointFollower as their bases.
void bindWheel() {
    registerWayPointBindings();
    using P = Roulette_RoutePoint;
    reg::Class<P>("Roulette_RoutePoint").base<RoutePoint>().ctor<>();

    reg::Class<Roulette_WayPointCircuit>("Roulette_WayPointCircuit").base<WayPointCircuit>();
    // The string matches the one given to reg::Class above, so a rename has to change both.
    engine::registerComponentType<Roulette_WayPointCircuit>("Roulette_WayPointCircuit");

    using F = WayPointFollower;
    // This follower adds no script members of its own; scripts reach it through what its base
    // offers.
    reg::Class<Roulette_WayPointProgressTracker>("Roulette_WayPointProgressTracker").base<F>();
    engine::registerComponentType<Roulette_WayPointProgressTracker>("Roulette_WayPointProgressTracker");
    using S = Roulette_SceWPointTrack;
    // Besides its base's members this follower offers AddTime and a serialized switch,
    // m_bRandSpeed.
    reg::Class<S>("Roulette_SceWPointTrack")
        .base<F>()
        .field("m_bRandSpeed", &S::m_bRandSpeed, reg::serialized)
        .method("AddTime", &S::AddTime);
    engine::registerComponentType<S>("Roulette_SceWPointTrack");

    using T = Roulette_TurnTable;
    // The two trackers are bound as properties because the members are reference holders: the
    // getter hands out the raw pointer and the setter takes one. Entries tagged reg::serialized
    // are the wheel's set-up, such as speeds, path indices and scene objects. The run state
    // (m_bGameOpen, m_bStart), the three callbacks, icheckResultType and iErrorGrid carry no such
    // tag. The quoted names are what scripts use, so they must stay even if a C++ member is
    // renamed.
    reg::Class<T>("Roulette_TurnTable")
        .base<engine::Component>()
        .method("Init", &T::Init)
        .method("InitSce", &T::InitSce)
        .method("Play_TurnTable", &T::Play_TurnTable)
        .method("PlayBall", &T::PlayBall)
        .prop("pWPProgressTracker", [](const T& t) { return t.pWPProgressTracker.get(); },
              [](T& t, Roulette_WayPointProgressTracker* p) { t.pWPProgressTracker = p; }, reg::serialized)
        .prop("pSWPTracker", [](const T& t) { return t.pSWPTracker.get(); },
              [](T& t, Roulette_SceWPointTrack* p) { t.pSWPTracker = p; }, reg::serialized)
        .field("m_fTurnTable_Speed", &T::m_fTurnTable_Speed, reg::serialized)
        .field("m_fBall_Speed", &T::m_fBall_Speed, reg::serialized)
        .field("m_fShowTime", &T::m_fShowTime, reg::serialized)
        .field("m_bGameOpen", &T::m_bGameOpen)
        .field("m_bStart", &T::m_bStart)
        .field("m_objBall", &T::m_objBall, reg::serialized)
        .field("m_objWay1", &T::m_objWay1, reg::serialized)
        .field("m_tranSce1", &T::m_tranSce1, reg::serialized)
        .field("onGameEnd", &T::onGameEnd)
        .field("onMoveOverBack", &T::onMoveOverBack)
        .field("onGoInside", &T::onGoInside)
        .field("iStartIndex", &T::iStartIndex, reg::serialized)
        .field("iEndIndex", &T::iEndIndex, reg::serialized)
        .field("iSceStartIndex", &T::iSceStartIndex, reg::serialized)
        .field("iSceEndIndex", &T::iSceEndIndex, reg::serialized)
        .field("m_iGrid", &T::m_iGrid, reg::serialized)
        .field("m_fpWayTime", &T::m_fpWayTime, reg::serialized)
        .field("m_fpSceWTime", &T::m_fpSceWTime, reg::serialized)
        .field("_iCircle", &T::_iCircle, reg::serialized)
        .field("icheckResultType", &T::icheckResultType)
        .field("iErrorGrid", &T::iErrorGrid);
    engine::registerComponentType<T>("Roulette_TurnTable");
}

void bindSession() {
    using G = Roulette_GameLogic;
    // As gives null when the session is not a roulette one, so scripts have to check its result.
    // GenAllStack turns the unique_ptr into a shared_ptr, which lets the script side share
    // ownership of the new channel. The onPlayerChanged callback can be set from scripts but not
    // read back.
    reg::Class<G>("Roulette_GameLogic")
        .base<Lua_GameLogic>()
        .ctor<>()
        // The session the runner hands to the scripts, as roulette's own.
        .staticMethod("As", [](Lua_GameLogic* logic) { return dynamic_cast<G*>(logic); })
        .method("CallPlayerChanged", &G::CallPlayerChanged)
        .method("Initialise", &G::Initialise)
        .method("GetMaxPlayers", &G::GetMaxPlayers)
        .method("GenAllStack", [](G& g) { return std::shared_ptr<AllStackBase>(g.GenAllStack()); })
        .method("GetServerNode", &G::GetServerNode)
        .writeOnly("onPlayerChanged", [](G& g, engine::Callback<void(int32_t, bool)> f) { g.onPlayerChanged = std::move(f); });

    using P = Roulette_GroupLogic;
    // The constructor takes the session the channel belongs to. HandleAllStack needs a lambda
    // because scripts pass engine::Bytes while the method takes the vector inside it; the type and
    // length go through unchanged. Like onPlayerChanged, luaProcess is write-only, and As gives
    // null for a channel of another type.
    reg::Class<P>("Roulette_GroupLogic")
        .base<AllStackBase>()
        .ctor<GameLogicBase*>()
        // The group channel the session holds, as roulette's own.
        .staticMethod("As", [](AllStackBase* group) { return dynamic_cast<P*>(group); })
        .method("HandleConnectResult", &P::HandleConnectResult)
        .method("HandleDisconnect", &P::HandleDisconnect)
        .method("HandleAllStack", [](P& p, int32_t type, const engine::Bytes& msg, int32_t len) { return p.HandleAllStack(type, msg.vec(), len); })
        .writeOnly("luaProcess", [](P& p, engine::Callback<engine::AsHandled(int32_t, engine::Bytes)> f) { p.luaProcess = std::move(f); });

    // The runner has no script members beyond its base's, but it needs its own name to be usable
    // as a component.
    reg::Class<Roulette_LogicRunner>("Roulette_LogicRunner").base<Lua_LogicRunner>();
    engine::registerComponentType<Roulette_LogicRunner>("Roulette_LogicRunner");
}

}  // namespace

void registerRouletteBindings() {
    // The key marks the bindings as done, so a later call with the same key registers nothing
    // twice.
    reg::runOnce("Game_Logic.Roulette", [] {
        bindWheel();
        bindSession();
    });
}
