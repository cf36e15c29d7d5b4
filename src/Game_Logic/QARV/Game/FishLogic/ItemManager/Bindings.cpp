/*
 * Exposes the item manager's enums, its creation records and QARV_GameContain to Lua. Registration
 * goes in that order under one run-once key and then hands over to the fish bindings. Scripts
 * reach the container through its Instance property and work with it in terms of the records bound
 * before it. The quoted names are the interface scripts use: the compiler checks the member
 * pointers beside them but not the strings, so a mistyped string still builds.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/Bindings.h"

#include <functional>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishBindings.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;

namespace {

template <class R>
using Rec = std::shared_ptr<R>;

// Values are taken from the C++ enumerators, so renumbering there carries over to this table by
// itself. A new enumerator stays invisible to Lua until it gets its own line here.
void bindKinds() {
    using S = QARV_ShotSkillType;
    // The short aliases are local to each function and get reused: S is the shot skill enum here
    // but the shot record in bindRecords.
    reg::Enum<S>("QARV_ShotSkillType")
        .value("SHOT_SKILL_NONE", S::SHOT_SKILL_NONE)
        .value("SHOT_SKILL_LASER", S::SHOT_SKILL_LASER)
        .value("SHOT_SKILL_CG_SHOT", S::SHOT_SKILL_CG_SHOT)
        .value("SHOT_SKILL_MULTI_SHOT", S::SHOT_SKILL_MULTI_SHOT)
        .value("SHOT_SKILL_SPLIT_SHOT", S::SHOT_SKILL_SPLIT_SHOT)
        .value("SHOT_SKILL_SPLIT_SHOT2", S::SHOT_SKILL_SPLIT_SHOT2);
    using N = QARV_NetClassType;
    reg::Enum<N>("QARV_NetClassType")
        .value("NET_NORMAL", N::NET_NORMAL)
        .value("NET_ICE", N::NET_ICE)
        .value("NET_ELECTRIC", N::NET_ELECTRIC)
        .value("NET_VAMPIRE", N::NET_VAMPIRE)
        .value("NET_SUPER", N::NET_SUPER)
        .value("NET_POISON", N::NET_POISON)
        .value("NET_DIZZY", N::NET_DIZZY)
        .value("NET_VIRTUAL", N::NET_VIRTUAL);
    using F = QARV_FishShotClassType;
    // The strings repeat the enumerators letter for letter, FISH_SEAHORSE_CON_ATTCK included;
    // scripts have to use that spelling.
    reg::Enum<F>("QARV_FishShotClassType")
        .value("FISH_SHOT_NORMAL", F::FISH_SHOT_NORMAL)
        .value("FISH_OCT_THREE_SHOT", F::FISH_OCT_THREE_SHOT)
        .value("FISH_BREAK_OUT_SHOT", F::FISH_BREAK_OUT_SHOT)
        .value("FISH_OCT_FROZE_SHOT", F::FISH_OCT_FROZE_SHOT)
        .value("FISH_SHOT_ELECTRIC", F::FISH_SHOT_ELECTRIC)
        .value("FISH_SHOT_SPRAY_SMOKE", F::FISH_SHOT_SPRAY_SMOKE)
        .value("FISH_SHOT_TELEPORT", F::FISH_SHOT_TELEPORT)
        .value("FISH_PUFF_GROUP_ATTACK", F::FISH_PUFF_GROUP_ATTACK)
        .value("FISH_OCT_BIG_GUN", F::FISH_OCT_BIG_GUN)
        .value("FISH_SEAHORSE_CON_ATTCK", F::FISH_SEAHORSE_CON_ATTCK);
    using U = QARV_SupportClassType;
    reg::Enum<U>("QARV_SupportClassType")
        .value("SUPPORT_BASE", U::SUPPORT_BASE)
        .value("SUPPORT_BOMBER", U::SUPPORT_BOMBER)
        .value("SUPPORT_LOGISTIC", U::SUPPORT_LOGISTIC)
        .value("SUPPORT_FIGHTER", U::SUPPORT_FIGHTER)
        .value("SUPPORT_GUARD", U::SUPPORT_GUARD)
        .value("SUPPORT_MINE", U::SUPPORT_MINE)
        .value("SUPPORT_NUCLEAR", U::SUPPORT_NUCLEAR);
    using G = QARV_FishGeneralType;
    // These three names carry no kind prefix, unlike the values of the four enums above.
    reg::Enum<G>("QARV_FishGeneralType")
        .value("LINEUP", G::LINEUP)
        .value("RANDSWITCH", G::RANDSWITCH)
        .value("SPECIAL", G::SPECIAL);
}

// Each record gets a default constructor and its fields by member pointer. Removing or renaming a
// C++ member therefore stops the build here, while a newly added one stays absent in scripts until
// it is listed.
void bindRecords() {
    using F = QARV_FishGeneralInfo;
    // Rest is bound under this exact name for five of the six records; QARV_SupportGeneralInfo has
    // none.
    reg::Class<F>("QARV_FishGeneralInfo")
        .ctor<>()
        .field("iFishType", &F::iFishType)
        .field("bBigFish", &F::bBigFish)
        .field("iMainID", &F::iMainID)
        .field("iSubID", &F::iSubID)
        .field("iTrackID", &F::iTrackID)
        .field("fXMov", &F::fXMov)
        .field("fYMov", &F::fYMov)
        .field("fZMov", &F::fZMov)
        .field("iNowFrameIndex", &F::iNowFrameIndex)
        .field("bCycle", &F::bCycle)
        .field("bGroupSubFish", &F::bGroupSubFish)
        .field("iGuiderType", &F::iGuiderType)
        .field("iFreeFishExistFrames", &F::iFreeFishExistFrames)
        .field("iExtraInfo", &F::iExtraInfo)
        .method("Rest", &F::Rest);
    using S = QARV_ShotGeneralInfo;
    // position and iPos are separate fields here and in the net, prop and support records, so a
    // script must not take one for the other.
    reg::Class<S>("QARV_ShotGeneralInfo")
        .ctor<>()
        .field("position", &S::position)
        .field("shotSkillType", &S::shotSkillType)
        .field("iShotID", &S::iShotID)
        .field("iPos", &S::iPos)
        .field("fAngle", &S::fAngle)
        .field("iBetValue", &S::iBetValue)
        .field("iVirtualPos", &S::iVirtualPos)
        .field("iPenetrateNum", &S::iPenetrateNum)
        .field("uiExtraData", &S::uiExtraData)
        .field("iShotLevel", &S::iShotLevel)
        .field("iShotBodyType", &S::iShotBodyType)
        .field("iLockedMainId", &S::iLockedMainId)
        .field("iLockedSubId", &S::iLockedSubId)
        .field("iLockedTarget", &S::iLockedTarget)
        .field("cBetMultiply", &S::cBetMultiply)
        .method("Rest", &S::Rest);
    using N = QARV_NetGeneralInfo;
    // The id fields are spelled differently from record to record: iMainID in the fish record,
    // iLockedMainId in the shot record, lisFishMainId here and iAimFishMainID in the support
    // record. Lua names are case-sensitive, so a field name copied from another record may not
    // exist on this one.
    reg::Class<N>("QARV_NetGeneralInfo")
        .ctor<>()
        .field("position", &N::position)
        .field("isNeedRotate", &N::isNeedRotate)
        .field("iNetID", &N::iNetID)
        .field("netType", &N::netType)
        .field("iPos", &N::iPos)
        .field("iBetValue", &N::iBetValue)
        .field("iShotLevel", &N::iShotLevel)
        .field("iNetBodyType", &N::iNetBodyType)
        .field("lisFishMainId", &N::lisFishMainId)
        .field("lisFishSubId", &N::lisFishSubId)
        .field("lisFishType", &N::lisFishType)
        .field("m_fRotationY", &N::m_fRotationY)
        .field("m_fRotationW", &N::m_fRotationW)
        .method("Rest", &N::Rest);
    using FS = QARV_FishShotGeneralInfo;
    // A class apart from QARV_ShotGeneralInfo: iShotID and position occur in both, but the
    // container binds separate Add, Get, Return and Clear methods for each.
    reg::Class<FS>("QARV_FishShotGeneralInfo")
        .ctor<>()
        .field("position", &FS::position)
        .field("iShotID", &FS::iShotID)
        .field("iShotType", &FS::iShotType)
        .field("iFishType", &FS::iFishType)
        .field("targetPosition", &FS::targetPosition)
        .field("iMainID", &FS::iMainID)
        .field("iSubID", &FS::iSubID)
        .field("iTarget", &FS::iTarget)
        .field("fSpeed", &FS::fSpeed)
        .field("bViolent", &FS::bViolent)
        .method("Rest", &FS::Rest);
    using P = QARV_PropGeneralInfo;
    // iShotId ends in a small d here, while both shot records have iShotID. Some fields carry the
    // m_ prefix and some do not; the strings follow the members exactly.
    reg::Class<P>("QARV_PropGeneralInfo")
        .ctor<>()
        .field("position", &P::position)
        .field("iPos", &P::iPos)
        .field("iPropId", &P::iPropId)
        .field("iPropNum", &P::iPropNum)
        .field("iShotId", &P::iShotId)
        .field("iClickId", &P::iClickId)
        .field("iBetValue", &P::iBetValue)
        .field("m_bFountain", &P::m_bFountain)
        .field("m_bDisplayGoldNum", &P::m_bDisplayGoldNum)
        .field("m_iExtraData", &P::m_iExtraData)
        .field("m_iGlodNumWithoutTax", &P::m_iGlodNumWithoutTax)
        .field("m_bIsDelayShow", &P::m_bIsDelayShow)
        .field("m_iFishtype", &P::m_iFishtype)
        .field("bIsKilledBySpeFish", &P::bIsKilledBySpeFish)
        .field("iKillerID", &P::iKillerID)
        .field("bIsFalseProp", &P::bIsFalseProp)
        .method("Rest", &P::Rest);
    using U = QARV_SupportGeneralInfo;
    // With no Rest here and no GetIdle or Return method for supports on the container, the bound
    // constructor is the way for a script to get a fresh record.
    reg::Class<U>("QARV_SupportGeneralInfo")
        .ctor<>()
        .field("position", &U::position)
        .field("supportType", &U::supportType)
        .field("iPos", &U::iPos)
        .field("iPropId", &U::iPropId)
        .field("iPower", &U::iPower)
        .field("iAimFishType", &U::iAimFishType)
        .field("iAimFishMainID", &U::iAimFishMainID)
        .field("iAimFishSubID", &U::iAimFishSubID);
}

// The methods form one family per record kind, but their names are not uniform. Fish, shot and net
// methods end in General; fish shots and props add Info for Add and Get but not for GetIdle,
// Return and Clear; supports keep the Info ending throughout.
void bindGameContain() {
    using C = QARV_GameContain;
    // Instance is bound as a getter that asks C::Instance() when it runs, not as a value copied
    // now, so registration does not fix a container object. Of the five plain fields,
    // m_iOneFrameLock alone is marked read-only.
    reg::Class<C>("QARV_GameContain")
        .base<FishBehaviour>()
        .staticProp("Instance", [] { return C::Instance(); })
        .staticMethod("Close", [] { C::Close(); })
        .staticMethod("IsPointerOverGameObject", [] { return C::IsPointerOverGameObject(); })
        .method("GameStart", &C::GameStart)
        .method("SkipFrame", &C::SkipFrame)
        .method("JudgeContainFish", &C::JudgeContainFish)
        .method("GetIdleFishGeneral", &C::GetIdleFishGeneral)
        .method("AddFishGeneral", &C::AddFishGeneral)
        .method("GetFishGeneral", &C::GetFishGeneral)
        .method("ReturnFishGeneral", &C::ReturnFishGeneral)
        .method("ClearFishGeneral", &C::ClearFishGeneral)
        .method("GetIdleShotGeneral", &C::GetIdleShotGeneral)
        .method("AddShotGeneral", &C::AddShotGeneral)
        .method("GetShotGeneral", &C::GetShotGeneral)
        .method("ReturnShotGeneral", &C::ReturnShotGeneral)
        .method("ClearShotGeneral", &C::ClearShotGeneral)
        .method("AddSplitChildShotGeneral", &C::AddSplitChildShotGeneral)
        .method("GetIdleNetGeneral", &C::GetIdleNetGeneral)
        .method("AddNetGeneral", &C::AddNetGeneral)
        .method("GetNetGeneral", &C::GetNetGeneral)
        .method("ReturnNetGeneral", &C::ReturnNetGeneral)
        .method("ClearNetGeneral", &C::ClearNetGeneral)
        .method("GetIdleFishShotGeneral", &C::GetIdleFishShotGeneral)
        .method("AddFishShotGeneralInfo", &C::AddFishShotGeneralInfo)
        .method("GetFishShotGeneralInfo", &C::GetFishShotGeneralInfo)
        .method("ReturnFishShotGeneral", &C::ReturnFishShotGeneral)
        .method("ClearFishShotGeneral", &C::ClearFishShotGeneral)
        .method("GetIdlePropGeneral", &C::GetIdlePropGeneral)
        .method("AddPropGeneralInfo", &C::AddPropGeneralInfo)
        .method("GetPropGeneralInfo", &C::GetPropGeneralInfo)
        .method("ReturnPropGeneral", &C::ReturnPropGeneral)
        .method("ClearPropGeneral", &C::ClearPropGeneral)
        .method("AddSupportGeneralInfo", &C::AddSupportGeneralInfo)
        .method("GetSupportGeneralInfo", &C::GetSupportGeneralInfo)
        .method("ClearSupportGeneralInfo", &C::ClearSupportGeneralInfo)
        .method("GetGameObject", &C::GetGameObject)
        .method("GetAsset", &C::GetAsset)
        .method("ReturnGameObject", &C::ReturnGameObject)
        .method("HasPooledObject", &C::HasPooledObject)
        .method("ClearGameObjectPoolByKey", &C::ClearGameObjectPoolByKey)
        .method("ClearAllGameObjectPool", &C::ClearAllGameObjectPool)
        .method("SetGunVisible", &C::SetGunVisible)
        .method("GetGunPosition", &C::GetGunPosition)
        .method("SetChangeGunState", &C::SetChangeGunState)
        .method("JudgeCanChangeGun", &C::JudgeCanChangeGun)
        .method("FrozenTollGate", &C::FrozenTollGate)
        .method("StopLaserBeamEffect", &C::StopLaserBeamEffect)
        .method("ShowAddScreenMask", &C::ShowAddScreenMask)
        .method("HideAddScreenMask", &C::HideAddScreenMask)
        .field("m_coinBackEffects", &C::m_coinBackEffects)
        .field("m_iThresholdFrame", &C::m_iThresholdFrame)
        .field("m_iNormalThresholdFrame", &C::m_iNormalThresholdFrame)
        .field("m_IsNeedFastUpdate", &C::m_IsNeedFastUpdate)
        .field("m_iOneFrameLock", &C::m_iOneFrameLock, reg::readOnly)
        .writeOnly("OnUpdate", [](C& c, engine::lua::Callback<void()> f) {
            // An empty callback is turned into an empty std::function, so a test of OnUpdate reads
            // false; wrapping it as it is could give a handler that looks set but has nothing to
            // call. An assignment replaces the former handler, and as the property is write-only,
            // a script cannot read the old one back to chain to it.
            c.OnUpdate = f ? std::function<void()>(std::move(f)) : std::function<void()>();
        });
    // Uses the same string as the class registration above; keep the two alike when renaming.
    engine::registerComponentType<C>("QARV_GameContain");
}

}  // namespace

void registerQARVGameContainBindings() {
    reg::runOnce("Game_Logic.QARV.GameContain", [] {
        bindKinds();
        bindRecords();
        bindGameContain();
    });
    // Stands outside the runOnce block, so it is reached on every call, even when the block above
    // is skipped.
    registerQARVFishBindings();
}
