/*
 * Describes four fish classes to the engine's binding registry so that scripts can reach them by
 * name: the prefab info, the animation manager, the fish base and the fish container. Each binder
 * covers one class in a chained call, and registerQARVFishBindings runs them together under one
 * runOnce key. Functions whose signature fits are passed as member pointers; lambdas step in where
 * an enum, a smart pointer or a fixed argument list needs adapting. The name strings are what
 * scripts use, so spellings such as "Destory" and "CancleShieldFish" must stay as they are.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishBindings.h"

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/GamePanelBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindPrefabInfo() {
    using P = FishPrefabInfo;
    // The two auto-fire fields are bound directly, but collisionList holds engine references and
    // therefore goes through a getter and setter that convert to and from a ValueArray. These
    // three carry the serialized flag, so renaming one also affects data stored under its name.
    reg::Class<P>("FishPrefabInfo")
        .base<FishBehaviour>()
        .field("autoFire", &P::autoFire, reg::serialized)
        .field("autoFire3D", &P::autoFire3D, reg::serialized)
        .prop(
            "collisionList",
            [](const P& p) {
                // The script gets a new array on each read. Adding to or removing from that array
                // leaves the prefab unchanged until the array is assigned back through the setter.
                engine::ValueArray out;
                for (const auto& o : p.collisionList) out.push_back(engine::Value(o.get()));
                return out;
            },
            [](P& p, engine::ValueArray list) {
                // Assignment replaces the whole list. Without this clear, assigning two objects
                // over a list of three would leave five entries instead of two.
                p.collisionList.clear();
                // Each value is converted to a SceneObject pointer, and the entries keep the order
                // of the given array.
                for (const engine::Value& v : list) p.collisionList.emplace_back(engine::ValueConv<engine::SceneObject*>::from(v));
            },
            reg::serialized)
        .method("GetCollistionCount", &P::GetCollistionCount)
        .method("GetCollistionListIndex", &P::GetCollistionListIndex)
        .method("GetAutoFireTrans", &P::GetAutoFireTrans);
    // The component registration is separate from the class description above and uses the same
    // name string. Of the four classes, it is done for the two bound with FishBehaviour as their
    // base; the fish base and the container have none.
    engine::registerComponentType<P>("FishPrefabInfo");
}

void bindAnimManage() {
    using M = QARV_FishAnimManage;
    // ChangeSpeed goes through a lambda that fixes the script signature to a fish and a speed. A
    // member pointer carries no default arguments and must resolve to one overload, so calls that
    // rely on either need a wrapper like this. m_frameTime is bound without the readOnly flag, so
    // scripts may write it.
    reg::Class<M>("QARV_FishAnimManage")
        .base<FishBehaviour>()
        .method("Init", &M::Init)
        .method("Play", &M::Play)
        .method("Stop", &M::Stop)
        .method("isPlay", &M::isPlay)
        .method("GetAnimTime", &M::GetAnimTime)
        .method("GetCurAnimName", &M::GetCurAnimName)
        .method("GetBStop", &M::GetBStop)
        .method("ChangeSpeed", [](M& m, QARV_FishBase* f, float s) { m.ChangeSpeed(f, s); })
        .field("m_frameTime", &M::m_frameTime);
    engine::registerComponentType<M>("QARV_FishAnimManage");
}

// Enums cross the script border as int32_t. The Status property, ChangeFishStatus, SetFishStatus,
// AddSpeStatus and RemoveSpeStatus cast the number as it comes, so a script must pass a value the
// enum really has, and renumbering an enum changes what existing scripts mean.
void bindFishBase() {
    using F = QARV_FishBase;
    // The plain fields carry no readOnly flag, so a script write lands in the member directly
    // without passing through a method. Status and DeadPos are properties instead, so that writes
    // run SetStatus and SetDeadPos. Writing Status, calling SetFishStatus and calling
    // ChangeFishStatus are three different routes into the fish; only ChangeFishStatus hands a
    // result back. The entries bound with staticMethod at the end of the chain need no fish
    // instance.
    reg::Class<F>("QARV_FishBase")
        .field("m_iFishType", &F::m_iFishType)
        .field("m_iMainID", &F::m_iMainID)
        .field("m_iSubID", &F::m_iSubID)
        .field("m_iTrackID", &F::m_iTrackID)
        .field("m_iGold", &F::m_iGold)
        .field("m_bCycle", &F::m_bCycle)
        .field("IsBoss", &F::IsBoss)
        .field("iGodLamp", &F::iGodLamp)
        .field("bGroupMainFish", &F::bGroupMainFish)
        .field("m_key", &F::m_key)
        .field("m_fNormalUtCountNum", &F::m_fNormalUtCountNum)
        .field("m_iExistFrames", &F::m_iExistFrames)
        .field("m_iBehaveIndex", &F::m_iBehaveIndex)
        .field("performBombCount", &F::performBombCount)
        .field("m_iPerformGold", &F::m_iPerformGold)
        .field("m_iTotalBet", &F::m_iTotalBet)
        .field("m_ShotBet", &F::m_ShotBet)
        .field("bIsLocalFish", &F::bIsLocalFish)
        .field("m_iLastBetValue", &F::m_iLastBetValue)
        .field("depthOffset", &F::depthOffset)
        .field("IsSpecialLayerFish", &F::IsSpecialLayerFish)
        .prop("Status", [](const F& f) { return int32_t(f.Status()); }, [](F& f, int32_t s) { f.SetStatus(FishStatus(s)); })
        .prop("DeadPos", [](const F& f) { return f.DeadPos(); }, [](F& f, int32_t p) { f.SetDeadPos(p); })
        .method("GetFishType", [](F& f) { return f.GetFishType(); })
        .method("GetFishMainID", [](F& f) { return f.GetFishMainID(); })
        .method("GetFishSubID", [](F& f) { return f.GetFishSubID(); })
        .method("IsNormalStatus", &F::IsNormalStatus)
        .method("ChangeFishStatus", [](F& f, int32_t s) { return f.ChangeFishStatus(FishStatus(s)); })
        .method("SetFishStatus", [](F& f, int32_t s) { f.SetFishStatus(FishStatus(s)); })
        .method("HandleOutBoard", [](F& f) { f.HandleOutBoard(); })
        .method("HandleFaceOut", [](F& f) { f.HandleFaceOut(); })
        .method("SetFishIdleStatus", &F::SetFishIdleStatus)
        .method("Destory", [](F& f) { f.Destory(); })
        .method("Hit", [](F& f) { f.Hit(); })
        .method("Call", &F::Call)
        .method("Attack", [](F& f, int32_t target, int32_t shotId, int32_t skill) { f.Attack(target, shotId, skill); })
        .method("Dead", [](F& f, bool man, int64_t money, int32_t delay) { f.Dead(man, money, delay); })
        .method("Frozen", [](F& f, int32_t n) { f.Frozen(n); })
        .method("AddSpeStatus", [](F& f, int32_t s) { f.AddSpeStatus(QARV_FishSpeStatus(s)); })
        .method("RemoveSpeStatus", [](F& f, int32_t s) { f.RemoveSpeStatus(QARV_FishSpeStatus(s)); })
        .method("GetCurrentFrame", [](F& f) { return f.GetCurrentFrame(); })
        .method("GetTotalFrames", [](F& f) { return f.GetTotalFrames(); })
        .method("GetSpeed", [](F& f) { return f.GetSpeed(); })
        .method("GetAutoFirePosition", [](F& f) { return f.GetAutoFirePosition(); })
        .method("GetDefaultAutoFirePosition", [](F& f) { return f.GetDefaultAutoFirePosition(); })
        .method("GetFish3DPosition", [](F& f, int32_t t) { return f.GetFish3DPosition(t); })
        .method("GetLaterPosition", &F::GetLaterPosition)
        .method("CheckCanBeLocked", &F::CheckCanBeLocked)
        .method("CheckIsCanLocked", &F::CheckIsCanLocked)
        .method("CheckIsLockedFish", &F::CheckIsLockedFish)
        .method("SetFishDepth", [](F& f, int32_t d) { f.SetFishDepth(d); })
        .method("GetFishDepth", [](F& f) { return f.GetFishDepth(); })
        .method("SetFishBodyVisible", [](F& f, bool v) { f.SetFishBodyVisible(v); })
        .method("GetKey", [](F& f) { return f.GetKey(); })
        .method("CheckData", &F::CheckData)
        .method("ShowStoneDead", &F::ShowStoneDead)
        .method("GetHP", &F::GetHP)
        .staticMethod("GetFishPath", &F::GetFishPath)
        .staticMethod("ClearPathMap", &F::ClearPathMap)
        .staticMethod("CheckIsDanDan", &F::CheckIsDanDan)
        .staticMethod("CheckIsRongYan", &F::CheckIsRongYan)
        .staticMethod("CheckIsWaterMargin", &F::CheckIsWaterMargin)
        .staticMethod("CheckIsPanda", &F::CheckIsPanda)
        .staticMethod("CheckIsCommon", &F::CheckIsCommon)
        .staticMethod("CheckIsMachine", &F::CheckIsMachine)
        .staticMethod("CheckIsEnergyCommon", &F::CheckIsEnergyCommon);
}

void bindFishContain() {
    using C = QARV_FishContain;
    // Both static properties read through a lambda at the time of access, so scripts see the
    // current container and animation manager, not those present at registration. They have no
    // setter, and m_animManage is handed out as a raw pointer that gives the script no ownership.
    // Three of the fields are readOnly, while m_bIsPauseUpdate can be written directly as well as
    // being reachable through PauseFishUpdate.
    reg::Class<C>("QARV_FishContain")
        .staticProp("m_instance", [] { return QARV_FishContain::m_instance; })
        .staticProp("m_animManage", [] { return QARV_FishContain::m_animManage.get(); })
        .field("m_bIsPauseUpdate", &C::m_bIsPauseUpdate)
        .field("m_bShieldFish", &C::m_bShieldFish, reg::readOnly)
        .field("m_bNeedStopFishCreate", &C::m_bNeedStopFishCreate, reg::readOnly)
        .field("m_iGodLampCount", &C::m_iGodLampCount, reg::readOnly)
        .method("PauseFishUpdate", &C::PauseFishUpdate)
        .method("FishUpdateIsPause", &C::FishUpdateIsPause)
        .method("AdjustPosition", &C::AdjustPosition)
        .method("FindFish", &C::FindFish)
        .method("FindFishById", &C::FindFishById)
        .method("GetFishByTypeOne", &C::GetFishByTypeOne)
        .method("GetFishByMainIDAndType", &C::GetFishByMainIDAndType)
        .method("GetAliveFishCount", &C::GetAliveFishCount)
        .method("checkHaveCanLockedFish", &C::checkHaveCanLockedFish)
        .method("getFishUnderMouse", &C::getFishUnderMouse)
        .method("DefaultFindNewLockFish", &C::DefaultFindNewLockFish)
        .method("FishDead", [](C& c, int32_t m, int32_t s, int32_t t, int64_t e, int32_t d, int32_t delay) {
            // Scripts have to supply all six arguments, in this order. The fourth is 64 bits wide,
            // so a value above 2147483647 arrives uncut.
            c.FishDead(m, s, t, e, d, delay);
        })
        .method("FishBlackHole", &C::FishBlackHole)
        .method("AddSpeStatus", &C::AddSpeStatus)
        .method("RemoveSpeStatus", &C::RemoveSpeStatus)
        .method("FishCall", &C::FishCall)
        .method("OnFlySnakeStep", &C::OnFlySnakeStep)
        .method("TollGate", &C::TollGate)
        .method("ForceClearAllFish", &C::ForceClearAllFish)
        .method("ForceCleanupDeadFish", &C::ForceCleanupDeadFish)
        .method("ClearAllFish", &C::ClearAllFish)
        .method("OutAllFish", &C::OutAllFish)
        .method("OnSpecialBossCome", &C::OnSpecialBossCome)
        .method("FaceOutAllFish", &C::FaceOutAllFish)
        .method("CancleShieldFish", &C::CancleShieldFish)
        .method("IsShieldFish", &C::IsShieldFish)
        .method("AddGodLampNum", &C::AddGodLampNum)
        .method("ResetGodLampNum", &C::ResetGodLampNum)
        .method("GetGodLampCount", &C::GetGodLampCount)
        .method("RemovePerformFishInfo", &C::RemovePerformFishInfo)
        .method("GetSpecialFishGold", &C::GetSpecialFishGold)
        .method("CreateGuiderFish", &C::CreateGuiderFish)
        .method("GetTrowPoint", &C::GetTrowPoint)
        .staticMethod("GetExtraGold", &C::GetExtraGold)
        .staticMethod("IsOldShowFish", &C::IsOldShowFish)
        .staticMethod("bDontSelectFish", &C::bDontSelectFish)
        .staticMethod("JudgeSkipAppearFish", &C::JudgeSkipAppearFish)
        .staticMethod("getKeyId", [](int32_t m, int32_t s) { return C::getKeyId(m, s); });
}

}  // namespace

void registerQARVFishBindings() {
    // The key string identifies this whole group of bindings, so it must not be reused for another
    // group. A new fish binder belongs inside this lambda, not beside it, to share the same guard.
    reg::runOnce("Game_Logic.QARV.FishBase", [] {
        bindPrefabInfo();
        // The rendering bindings are registered from here as well, so this one call covers them
        // along with the four classes above.
        registerFishRenderingBindings();
        bindAnimManage();
        bindFishBase();
        bindFishContain();
    });
}
