/*
 * Registers the fish-motion classes with the script layer under their C++ names. Three local
 * functions each cover one group: collision geometry, track control, and animation with its
 * resources. The one public function runs them together under a single reg::runOnce key. Most
 * methods are bound through small lambdas that forward to the class, so the lambda's parameter
 * list is the signature that scripts see.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/MotionBindings.h"

#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_Collision.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_FishCollision.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishResManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackControler.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackInfo.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindCollision() {
    using P = RiZoda1_CollisionPoint;
    // Both constructors are exposed: without arguments the point is (0, 0), with two it takes x
    // and y.
    reg::Class<P>("RiZoda1_CollisionPoint")
        .ctor<>()
        .ctor<int32_t, int32_t>()
        .field("x", &P::x)
        .field("y", &P::y)
        .method("ToString", [](const P& p) { return p.ToString(); });
    using C = RiZoda1_FishCollision;
    // Outlines are taken by value, so a call works on its own copies. PtInRegion hands back an
    // integer rather than a bool, and the C++ hit tests count only values above 0 as inside. The
    // OccurCollision lambda also selects the overload without boxes, which a bare function name
    // would leave ambiguous.
    reg::Class<C>("RiZoda1_FishCollision")
        .staticMethod("PtInRegion", [](std::vector<P> pts, int32_t x, int32_t y) { return C::PtInRegion(pts, x, y); })
        .staticMethod("OccurCollision", [](std::vector<P> fish, std::vector<P> bullet) { return C::OccurCollision(fish, bullet); })
        .staticMethod("PtInCircle", [](std::vector<P> pts, P c, int32_t r) { return C::PtInCircle(pts, c, r); })
        .staticMethod("FishDistance", [](P a, P b, P c) { return C::FishDistance(a, b, c); })
        .staticMethod("TwoLineIntersect", [](P a, P b, P c, P d) { return C::TwoLineIntersect(a, b, c, d); })
        .staticMethod("TwoPolygonIntersect",
                      [](std::vector<P> a, std::vector<P> b) { return C::TwoPolygonIntersect(a, b); })
        .staticMethod("Mulpti", [](P ps, P pe, P p) { return C::Mulpti(ps, pe, p); });
    using R = RiZoda1_Collision;
    // The two references are marked serialized, unlike the plain fields of the other classes bound
    // here.
    reg::Class<R>("RiZoda1_Collision")
        .base<engine::Component>()
        .field("collision", &R::collision, reg::serialized)
        .field("autoFire", &R::autoFire, reg::serialized);
    // Components are registered a second time as a component type, under the same name string;
    // bindAnimation does this for RiZoda1_FishAnimManage too.
    engine::registerComponentType<R>("RiZoda1_Collision");
}

void bindTrack() {
    using T = RiZoda1_TrackControler;
    // State bound with field goes straight to the member, while moveEnd, lockAxis, playShow and
    // aniSpeed are given a getter only, because they are computed by methods. A new member must be
    // added here before scripts can use it.
    reg::Class<T>("RiZoda1_TrackControler")
        .ctor<>()
        .field("cycle", &T::cycle)
        .field("rotation", &T::rotation)
        .field("symmetry", &T::symmetry)
        .field("replenish", &T::replenish)
        .field("trackDegree", &T::trackDegree)
        .field("extraScale", &T::extraScale)
        .field("moveTime", &T::moveTime)
        .field("serverFrameIndex", &T::serverFrameIndex)
        .field("m_iTrackId", &T::m_iTrackId)
        .method("Init", [](T& t, engine::Transform* body, int32_t id, int32_t frame) { t.Init(body, id, frame); })
        .method("SetMoveOffset", [](T& t, float x, float y, float z) { t.SetMoveOffset(x, y, z); })
        .method("Update", [](T& t) { t.Update(); })
        .method("SkipFrame", [](T& t, int32_t n) { t.SkipFrame(n); })
        .method("Stop", [](T& t, bool stop) { t.Stop(stop); })
        .method("Freeze", [](T& t, bool freeze) { t.Freeze(freeze); })
        .prop("moveEnd", [](const T& t) { return t.moveEnd(); })
        .prop("lockAxis", [](const T& t) { return t.lockAxis(); })
        .prop("playShow", [](const T& t) { return t.playShow(); })
        .prop("aniSpeed", [](const T& t) { return t.aniSpeed(); })
        .method("getChuansongNext40FrameTrack", [](const T& t) { return t.getChuansongNext40FrameTrack(); });
    using I = RiZoda1_TrackInfo;
    // Each getter reads the static member when called instead of copying it at registration, so
    // scripts get the current value. The spelling iCloseupZDepath is part of the script interface,
    // and changing the string would break scripts that use it.
    reg::Class<I>("RiZoda1_TrackInfo")
        .staticMethod("LoadConf", [](std::string bundle) { I::LoadConf(bundle); })
        .staticProp("iCloseupZDepath", [] { return I::iCloseupZDepath; })
        .staticProp("iFarAwayZDepth", [] { return I::iFarAwayZDepth; })
        .staticProp("iFarFarAwayZDepth", [] { return I::iFarFarAwayZDepth; })
        .staticProp("fCloseupScale", [] { return I::fCloseupScale; })
        .staticProp("fFarAwayScale", [] { return I::fFarAwayScale; })
        .staticProp("fFarFarAwayScale", [] { return I::fFarFarAwayScale; });
}

void bindAnimation() {
    using M = RiZoda1_FishAnimManage;
    // TAG is turned into a string value once, at registration, unlike the depth and scale getters
    // of RiZoda1_TrackInfo.
    reg::Class<M>("RiZoda1_FishAnimManage")
        .base<engine::Component>()
        .constant("TAG", engine::Value(std::string(M::TAG)))
        .staticMethod("InitByAnim", [] { M::InitByAnim(); })
        .staticMethod("Init", [] { M::Init(); })
        .staticMethod("IsSkinRes", [](int32_t type) { return M::IsSkinRes(type); })
        .staticMethod("GetActName", [](int32_t index) {
            // The index comes from a script, so it is checked before the table is read: 0 to
            // kActCount - 1 give a name, while -1 or kActCount gives an empty string. The sign
            // test comes first so that the cast to size_t only sees non-negative values.
            return index >= 0 && static_cast<size_t>(index) < M::kActCount ? M::actNameArr_FishAniAct[static_cast<size_t>(index)]
                                                                            : std::string();
        })
        .field("m_frameTime", &M::m_frameTime)
        .method("ClearAssetCache", [](M& m) { m.ClearAssetCache(); });
    engine::registerComponentType<M>("RiZoda1_FishAnimManage");
    using F = RiZoda1_FishResManager;
    // No constructor is bound; scripts reach the manager through sharedInst and call the instance
    // methods on it.
    reg::Class<F>("RiZoda1_FishResManager")
        .staticProp("sharedInst", [] { return F::sharedInst(); })
        .staticMethod("IsSkinFishType", [](int32_t type) { return F::IsSkinFishType(type); })
        .method("initFishMesh", [](F& f) { f.initFishMesh(); })
        .method("get", [](F& f, std::string path) { return f.get(path); })
        .method("add", [](F& f, std::string path, engine::SceneObject* model) { f.add(path, model); });
}

}  // namespace

void registerRiZoda1MotionBindings() {
    // One key covers all three groups, so a group added later belongs inside this lambda.
    reg::runOnce("Game_Logic.RIZoda1.Motion", [] {
        bindCollision();
        bindTrack();
        bindAnimation();
    });
}
