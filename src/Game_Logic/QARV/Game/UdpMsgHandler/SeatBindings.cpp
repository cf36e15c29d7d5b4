/*
 * Exposes the seat, gun, background, fish-data, handler and wheel classes to scripts by filling
 * the engine's class registry through chained reg::Class calls. registerQARVSeatBindings runs the
 * four bind functions a single time; they only record names, member pointers and lambdas. Later a
 * script call goes from the registered name to the C++ member, directly or through a small lambda
 * that adapts arguments or results. Array fields and fish slots cross as copied lists, so a script
 * changes one by assigning a list back, not by editing the list it read.
 */
#include "Game_Logic/QARV/Game/UdpMsgHandler/SeatBindings.h"

#include <array>
#include <vector>

#include "Game_Logic/FishShared/FishSeatBinding.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameFishData.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_SkillMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "engine/core/Registry.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

// Copies the whole array, so the result has N elements and shares no storage with the field it
// came from.
template <class T, size_t N>
std::vector<T> toVector(const std::array<T, N>& a) {
    return std::vector<T>(a.begin(), a.end());
}
// Overwrites the front of the array and leaves its size alone. The shorter of the two lengths
// decides how much is copied, so a script may hand in a list of the wrong length without writing
// past the field.
template <class T, size_t N>
void fromVector(std::array<T, N>& a, const std::vector<T>& v) {
    // With N = 3 and v = {7, 8}, slots 0 and 1 become 7 and 8 and slot 2 keeps its old value. A
    // fourth value would be ignored, and an empty list changes nothing.
    for (size_t i = 0; i < N && i < v.size(); ++i) a[i] = v[i];
}

// The lock slots hold table fish; scripts see the bound fish class (a slot
// holding anything else reads as empty).
QARV_FishBase* asFish(IQARV_TableFish* fish) { return dynamic_cast<QARV_FishBase*>(fish); }

// Pushes one value per slot, empty ones included, so the list has three entries and an entry's
// place still tells its slot. Skipping the null ones would shift the later fish forward.
engine::ValueArray fishSlots(const std::array<IQARV_TableFish*, 3>& slots) {
    engine::ValueArray out;
    for (IQARV_TableFish* f : slots) out.push_back(engine::Value(asFish(f)));
    return out;
}

// Counterpart of fishSlots for assignments from scripts. Slots beyond the end of a short list keep
// their fish; to empty a slot, the list has to carry an empty entry at that place. Only raw
// pointers are stored: the replaced fish is not deleted and the new one is not kept alive by this
// call.
void setFishSlots(std::array<IQARV_TableFish*, 3>& slots, const engine::ValueArray& list) {
    for (size_t i = 0; i < slots.size() && i < list.size(); ++i)
        slots[i] = engine::ValueConv<QARV_FishBase*>::from(list[i]);
}

// An array field as a script list (copied both ways).
#define QARV_ARRAY_PROP(cls, name)                                                                   \
    prop(#name, [](const cls& o) { return toVector(o.name); },                                       \
         [](cls& o, std::vector<std::decay_t<decltype(o.name[0])>> v) { fromVector(o.name, v); })

// Registers the seat. Names are plain strings that scripts look up as written, so renaming a C++
// member does not rename it for scripts, and odd spellings such as FroceAccountReq are part of the
// script interface. A prop given only a getter, such as IsSelf or NextBetValue, is computed on
// each read and offers no setter; m_bAutoFire has both and writes through set_m_bAutoFire. The
// locked-fish getters go through asFish because the node returns the table-fish interface, while
// scripts know QARV_FishBase.
void bindPlayerNode() {
    using N = QARV_PlayerNode;
    reg::Class<N> node("QARV_PlayerNode");
    node.base<PlayerNodeBase>().ctor<>();
    // The calls nest, so the shared seat fields are added first and the shared rules second. The
    // QARV members are then chained onto what seatCoreRules returns, which puts the shared and the
    // game's own names on one script class.
    fish_binding::seatCoreRules(fish_binding::seatCoreFields(node))
        .constant("MAX_SHOT_ID", engine::Value(N::MAX_SHOT_ID))
        .prop("IsSelf", [](const N& n) { return n.IsSelf(); })
        .method("IsOppositePosition", &N::IsOppositePosition)
        .method("GetAvatar", &N::GetAvatar)
        .method("CheckIsNewer", &N::CheckIsNewer)
        .method("CheckNewerLeaveDirct", &N::CheckNewerLeaveDirct)
        .method("SetNoFishTips", &N::SetNoFishTips)
        .method("SetNoFishTipsVisible", &N::SetNoFishTipsVisible)
        .method("AddGold", &N::AddGold)
        .method("ReduceGold", &N::ReduceGold)
        .method("ResetGold", &N::ResetGold)
        .method("AddGoldNew", &N::AddGoldNew)
        .method("ReduceGem", &N::ReduceGem)
        .method("GetMaxBetIndex", &N::GetMaxBetIndex)
        .method("GetMaxBetValue", &N::GetMaxBetValue)
        .prop("NextBetValue", [](const N& n) { return n.NextBetValue(); })
        .prop("PrevBetValue", [](const N& n) { return n.PrevBetValue(); })
        .method("GetRealBetValue", &N::GetRealBetValue)
        .method("SetCurrBet", &N::SetCurrBet)
        .method("ChangeBetReq", &N::ChangeBetReq)
        .method("UnlockBet", &N::UnlockBet)
        .method("SetGunStatus", &N::SetGunStatus)
        .method("IsNormalGun", &N::IsNormalGun)
        .method("IsSpecialGun", &N::IsSpecialGun)
        .method("IsLaserGun", &N::IsLaserGun)
        .method("IsCgGun", &N::IsCgGun)
        .method("IsMultiGun", &N::IsMultiGun)
        .method("IsSplitGun", &N::IsSplitGun)
        .method("ChangeGunReq", &N::ChangeGunReq)
        .prop("changeGunEnable", [](const N& n) { return n.changeGunEnable(); })
        .method("SetChangeGunState", &N::SetChangeGunState)
        .method("CheckUnchangeableState", &N::CheckUnchangeableState)
        .method("SetSpecialGunNeedFirstClickBeforeLock", &N::SetSpecialGunNeedFirstClickBeforeLock)
        .method("SetLaser", &N::SetLaser)
        .method("CheckPlayLaser", &N::CheckPlayLaser)
        .method("ExecSendOneShot", &N::ExecSendOneShot)
        .method("GetShotMainID", &N::GetShotMainID)
        .method("GetSplitShotMainID", &N::GetSplitShotMainID)
        .staticMethod("ClampSplitShotMainID", [](int32_t id) { return N::ClampSplitShotMainID(id); })
        .prop("m_bAutoFire", [](const N& n) { return n.m_bAutoFire(); }, [](N& n, bool on) { n.set_m_bAutoFire(on); })
        .method("IsAnyAutoFireEnabled", &N::IsAnyAutoFireEnabled)
        .method("SetAutoFireTimes", &N::SetAutoFireTimes)
        .method("UpdAutoFireTimes", &N::UpdAutoFireTimes)
        .method("SetAutoFireMaxWin", &N::SetAutoFireMaxWin)
        .method("CheckAutoFireMaxWin", &N::CheckAutoFireMaxWin)
        .method("SetAutoFireMinWin", &N::SetAutoFireMinWin)
        .method("CheckAutoFireMinWin", &N::CheckAutoFireMinWin)
        .method("SetAutoFireShotWin", &N::SetAutoFireShotWin)
        .method("CheckAutoFireShotWin", &N::CheckAutoFireShotWin)
        .method("OnAutoFireEnd", &N::OnAutoFireEnd)
        .method("ClearLock", &N::ClearLock)
        .method("HideLockIcon", &N::HideLockIcon)
        .method("GetAliveLockedFish", [](N& n, int32_t slot) { return asFish(n.GetAliveLockedFish(slot)); })
        .method("GetAliveLastLockedFish", [](N& n, int32_t slot) { return asFish(n.GetAliveLastLockedFish(slot)); })
        .method("GetLockFishMainId", &N::GetLockFishMainId)
        .method("GetLockFishSubId", &N::GetLockFishSubId)
        .method("SendLockFishNotice", &N::SendLockFishNotice)
        // The cost type comes back as the second result.
        .method("JudgeUseSkill",
                [](const N& n, int32_t skill, int32_t cost) {
                    // The cost argument is the lambda's own copy, which the call may overwrite.
                    // The code is therefore stored first and cost is read only after the call has
                    // returned.
                    const int32_t code = n.JudgeUseSkill(skill, cost);
                    // The braces matter: with code 3 and cost 5 they build the two-element list
                    // {3, 5}, while parentheses would build three elements, each 5.
                    return std::vector<int32_t>{code, cost};
                })
        .method("JudgeCanUseLockOrRage", &N::JudgeCanUseLockOrRage)
        .method("UseSkillReq", &N::UseSkillReq)
        .method("UseSkillReqForTestGodLamp", &N::UseSkillReqForTestGodLamp)
        .method("SendSkillStatusNotice", &N::SendSkillStatusNotice)
        .method("SetRageRemainFrame", &N::SetRageRemainFrame)
        .method("GetViolent", &N::GetViolent)
        .method("GetPropNum", &N::GetPropNum)
        .method("FroceAccountReq", &N::FroceAccountReq)
        .method("Reset", &N::Reset)
        .field("curWingId", &N::curWingId)
        .QARV_ARRAY_PROP(N, shotBeingRequested)
        .QARV_ARRAY_PROP(N, lastShotTime)
        .QARV_ARRAY_PROP(N, waitForLockFish)
        .prop("lockedFish", [](const N& n) { return fishSlots(n.lockedFish); },
              [](N& n, engine::ValueArray v) { setFishSlots(n.lockedFish, v); })
        .prop("lastLockedFish", [](const N& n) { return fishSlots(n.lastLockedFish); },
              [](N& n, engine::ValueArray v) { setFishSlots(n.lastLockedFish, v); })
        .field("m_lisFailShot", fish_binding::own<N>(&N::m_lisFailShot))
        .field("m_bAutoFireTimesEnable", &N::m_bAutoFireTimesEnable)
        .field("m_iAutoFireTimes", &N::m_iAutoFireTimes)
        .field("m_bAutoFireMaxWinEnable", &N::m_bAutoFireMaxWinEnable)
        .field("m_lAutoFireMaxWin", &N::m_lAutoFireMaxWin)
        .field("m_bAutoFireMinWinEnable", &N::m_bAutoFireMinWinEnable)
        .field("m_lAutoFireMinWin", &N::m_lAutoFireMinWin)
        .field("m_bAutoFireShotWinEnable", &N::m_bAutoFireShotWinEnable)
        .field("m_lAutoFireShotMulti", &N::m_lAutoFireShotMulti)
        .field("iSpecialShotType", &N::iSpecialShotType)
        .field("bLaser", &N::bLaser)
        .field("m_fLastShotTime", &N::m_fLastShotTime)
        .field("bRemindLaserShot", &N::bRemindLaserShot)
        .field("bCanChangeGun", &N::bCanChangeGun)
        .field("bContinueRageState", &N::bContinueRageState)
        .field("bBlockBrokeUI", &N::bBlockBrokeUI)
        .field("bBlockAutoRotate", &N::bBlockAutoRotate)
        .QARV_ARRAY_PROP(N, m_tableRageRemainFrameList)
        .field("pObjNoFishTips", &N::pObjNoFishTips)
        .field("m_iRemainAutoShotNum", &N::m_iRemainAutoShotNum)
        .field("m_iLastGunStatus", &N::m_iLastGunStatus)
        .field("m_iGunStatus", &N::m_iGunStatus)
        .field("m_iBetMultiply", &N::m_iBetMultiply)
        .field("m_iHitTimes", &N::m_iHitTimes)
        .field("m_iSplitCount", &N::m_iSplitCount)
        .field("m_bSpecialGunNeedFirstClickBeforeLock", &N::m_bSpecialGunNeedFirstClickBeforeLock)
        .field("m_bPlayLaser", &N::m_bPlayLaser)
        .QARV_ARRAY_PROP(N, m_iSkillTypes)
        .QARV_ARRAY_PROP(N, m_iPropIds);
}

void bindContainers() {
    using G = QARV_GunContain;
    // Current hands out a QARV_Borrowed wrapper instead of the pointer itself. That wrapper is a
    // C++ type of its own, which is why it gets a separate registration after the container's.
    reg::Class<G>("QARV_GunContain")
        .staticMethod("Current", [] { return QARV_Borrowed<G>{G::Current()}; })
        .method("AddGun", &G::AddGun)
        .method("RemoveGun", &G::RemoveGun)
        .method("AddGunStatus", &G::AddGunStatus)
        .method("RemoveGunStatus", &G::RemoveGunStatus)
        .method("GunShot", &G::GunShot)
        .method("ChangeGun", &G::ChangeGun)
        .method("ChangeBet", &G::ChangeBet)
        .method("ExecSendOneShot", &G::ExecSendOneShot)
        .method("ChangeToSpeGun", &G::ChangeToSpeGun)
        .method("ChangeToNormalGun", &G::ChangeToNormalGun)
        .method("ThrowMine", &G::ThrowMine)
        .method("ThrowNuclear", &G::ThrowNuclear)
        .method("GetGunPosition", &G::GetGunPosition)
        .staticMethod("GetAttackedPos", [](int32_t seat) { return G::GetAttackedPos(seat); })
        .field("m_bMouseHold", &G::m_bMouseHold)
        .field("bPointerOver", &G::bPointerOver)
        .QARV_ARRAY_PROP(G, m_arrClickAttackMark);
    reg::Class<QARV_Borrowed<G>>("QARV_GunContainRef", true);

    using B = QARV_BackGroundContain;
    // The constants are copied into the registry when this runs, whereas m_bgScale is bound by
    // address and stays tied to the live static. BG_PATH is a function, so its result is fetched
    // at each script call.
    reg::Class<B>("QARV_BackGroundContain")
        .staticMethod("Current", [] { return QARV_Borrowed<B>{B::Current()}; })
        .staticMethod("BG_PATH", [] { return B::BG_PATH(); })
        .staticMethod("PrefabLoad", [] { B::PrefabLoad(); })
        .staticField("m_bgScale", &B::m_bgScale)
        .constant("CHANGE_BACK_GROUND", engine::Value(B::CHANGE_BACK_GROUND))
        .constant("DELAY_CHANGE_TOLLGATE_WAVE_TIME", engine::Value(B::DELAY_CHANGE_TOLLGATE_WAVE_TIME))
        .constant("DELAY_CHANGE_TOLLGATE_TIME", engine::Value(B::DELAY_CHANGE_TOLLGATE_TIME))
        .constant("CHANGE_TOLLGATE_Change_Bg", engine::Value(B::CHANGE_TOLLGATE_Change_Bg))
        .constant("CHANGE_TOLLGATE_END_TIME", engine::Value(B::CHANGE_TOLLGATE_END_TIME))
        .staticMethod("bgNumArr", [](int32_t roomType) {
            // Only room types 0 to 3 index the table; 4 or -1 gives an empty list. The range test
            // has to come before the cast, since -1 as size_t would be a huge index. The script
            // receives a copy of the entry, so the table cannot be altered through it.
            return roomType >= 0 && roomType < 4 ? B::bgNumArr[size_t(roomType)] : std::vector<int32_t>{};
        })
        .method("AdjustCameraBg", &B::AdjustCameraBg)
        .method("FirstBG", &B::FirstBG)
        .method("PlayScreenFreeze", &B::PlayScreenFreeze)
        .method("StopScreenFreeze", &B::StopScreenFreeze)
        .method("ReadyChangeTollGate", &B::ReadyChangeTollGate)
        .method("FishBossAppear", &B::FishBossAppear)
        .method("FishBossDisAppear", &B::FishBossDisAppear)
        .method("Dispose", &B::Dispose)
        .field("m_waveStartPos", &B::m_waveStartPos)
        .field("m_restFishCameraRect", &B::m_restFishCameraRect)
        .field("m_iFishBossNum", &B::m_iFishBossNum)
        .field("m_mainThreeCamera", &B::m_mainThreeCamera)
        .field("fishMainCamera", &B::fishMainCamera)
        .field("threeCamera", &B::threeCamera)
        .field("fourCamera", &B::fourCamera)
        .field("fiveCamera", &B::fiveCamera)
        .field("fishGunCamera", &B::fishGunCamera)
        .field("fishGuideCamera", &B::fishGuideCamera);
    reg::Class<QARV_Borrowed<B>>("QARV_BackGroundContainRef", true);

    using D = QARV_GameFishData;
    // The lambdas fix the script signature of GetSpeed and GetPause at two integers.
    // path_BingDongBg belongs to each object, while isShowBingDongBg is one static shared by all
    // of them.
    reg::Class<D>("QARV_GameFishData")
        .method("GetSpeed", [](D& d, int32_t m, int32_t s) { return d.GetSpeed(m, s); })
        .method("GetPause", [](D& d, int32_t m, int32_t s) { return d.GetPause(m, s); })
        .method("RemoveFishAllSpeStatus", &D::RemoveFishAllSpeStatus)
        .method("RemoveAllFish", &D::RemoveAllFish)
        .method("Update", &D::Update)
        .field("path_BingDongBg", &D::path_BingDongBg)
        .staticField("isShowBingDongBg", &D::isShowBingDongBg);
}

void bindHandlers() {
    using G = QARV_GunMsgHandler;
    reg::Class<G>("QARV_GunMsgHandler")
        .staticMethod("GetDelayDeadFrame", [](int32_t type) { return G::GetDelayDeadFrame(type); })
        .staticMethod("SetGunStatus", [](QARV_PlayerNode* node, int32_t type) { G::SetGunStatus(node, type); });
    reg::Class<QARV_SkillMsgHandler>("QARV_SkillMsgHandler")
        .staticMethod("handleLockSkill", [](QARV_PlayerNode* node) { QARV_SkillMsgHandler::handleLockSkill(node); });
    using T = QARV_TollGateMsgHandler;
    // Binds the four notices that, by the handler's header, no message id reaches, so a script can
    // still feed them. The script passes only the message bytes; the lambdas add the table's UDP
    // logic and the length. The handlers that do have a message id are not bound.
    reg::Class<T>("QARV_TollGateMsgHandler")
        .staticMethod("handleFishStatusAppearNotice",
                      [](engine::Bytes b) {
                          // Without a running main logic there is no table to change, so the
                          // notice is dropped. The length comes from the bytes themselves: a
                          // 12-byte message is passed on with iMsgLen 12, and the two cannot
                          // disagree.
                          if (auto* m = QARV_FishMainLogic::existingInst())
                              T::handleFishStatusAppearNotice(m->getUdpLogic(), b, int32_t(b.size()));
                      })
        .staticMethod("handleFishStatusDisappearNotice",
                      [](engine::Bytes b) {
                          if (auto* m = QARV_FishMainLogic::existingInst())
                              T::handleFishStatusDisappearNotice(m->getUdpLogic(), b, int32_t(b.size()));
                      })
        .staticMethod("handleForbidRandswatchCreateFishNotice",
                      [](engine::Bytes b) {
                          if (auto* m = QARV_FishMainLogic::existingInst())
                              T::handleForbidRandswatchCreateFishNotice(m->getUdpLogic(), b, int32_t(b.size()));
                      })
        .staticMethod("handleClearForbidRandswatchCreateFishNotice", [](engine::Bytes b) {
            // Like its three siblings this returns nothing, so a script cannot tell a handled
            // notice from one dropped for want of a main logic.
            if (auto* m = QARV_FishMainLogic::existingInst())
                T::handleClearForbidRandswatchCreateFishNotice(m->getUdpLogic(), b, int32_t(b.size()));
        });
}

void bindWheels() {
    using Z = QARV_ZhuanpanPanel;
    // UpdateFrame is the one method here registered with the reg::message tag; keep the tag when
    // changing its signature. getPostion is the name scripts have to use, spelled as it stands.
    reg::Class<Z>("QARV_ZhuanpanPanel")
        .method("Init", &Z::Init)
        .method("ShowZhuanPan", &Z::ShowZhuanPan)
        .method("ShowZhuanPanSpecial", &Z::ShowZhuanPanSpecial)
        .method("RemovePlayer", &Z::RemovePlayer)
        .method("getPostion", &Z::getPostion)
        .method("getWorldPosition", &Z::getWorldPosition)
        .staticMethod("ChangeGroupFishId", [](int32_t type) { return Z::ChangeGroupFishId(type); })
        .method("UpdateFrame", &Z::UpdateFrame, reg::message);
    // A second registration, beside the script class, that makes the panel known as a component
    // type. Both use the same string, so change them together.
    engine::registerComponentType<Z>("QARV_ZhuanpanPanel");
}

}  // namespace

// Entry point for start-up code. Repeated calls return early, but the guard is a plain bool, so
// calls have to come from one thread.
void registerQARVSeatBindings() {
    static bool done = false;
    if (done) return;
    // Set before the binding starts, so a nested call made while classes are being registered
    // returns at once instead of registering them twice.
    done = true;
    bindPlayerNode();
    bindContainers();
    bindHandlers();
    bindWheels();
}
