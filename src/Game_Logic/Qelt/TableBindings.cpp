// The script surface of the hands, the deal and discard animations and the
// table view, in a unit of its own so the two binding units compile in parallel.
#include "Game_Logic/Qelt/Bindings.h"

#include "Game_Logic/Qelt/CdLayer/QELT_HandCdBase.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_AnimDearCd.h"
#include "Game_Logic/Qelt/Game/QELT_AnimSendCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/Dialog/QELT_DlgSoMj.h"
#include "Game_Logic/Qelt/HaiDi/QELT_HaiDiLayer.h"
#include "Game_Logic/Qelt/Result/QELT_Result.h"
#include "PexaBase5/XRecordBinding.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace reg = engine::reg;

namespace {

// Copies the fixed array into a new script array, so a script that writes an element of what it
// read changes only its copy. To change the record it must assign the whole array back to the
// property.
template <size_t N>
engine::Array<int32_t> toArray(const std::array<int32_t, N>& a) {
    return engine::Array<int32_t>(std::vector<int32_t>(a.begin(), a.end()));
}
// The reverse of toArray, for script arrays of whatever length: a short one leaves zeros behind it
// and a long one is cut at N. With N = 4, {5, 6} is stored as {5, 6, 0, 0}, and a fifth value
// would be dropped.
template <size_t N>
void fromArray(std::array<int32_t, N>& a, const engine::Array<int32_t>& v) {
    // Clearing first keeps values of an earlier assignment from surviving behind a shorter new
    // one.
    a.fill(0);
    for (size_t k = 0; k < N && k < v.size(); ++k) a[k] = v[k];
}

void bindRecords() {
    // iCdNum goes through a property because the record holds a fixed array while scripts work
    // with engine::Array; the plain fields are bound directly.
    reg::Class<CPGSpriteInfo>("CPGSpriteInfo")
        .ctor<>()
        .field("iCPGType", &CPGSpriteInfo::iCPGType)
        .prop("iCdNum", [](const CPGSpriteInfo& m) { return toArray(m.iCdNum); },
              [](CPGSpriteInfo& m, const engine::Array<int32_t>& v) {
                  // This has to come before the loop below, because its fill with 0 would wipe out
                  // the -1 marks.
                  fromArray(m.iCdNum, v);
                  // Entries the script did not supply become -1 instead of 0 here, up to index 3.
                  // {7, 8} is stored as 7, 8, -1, -1; with four or more values the loop does not
                  // run.
                  for (size_t k = v.size(); k < 4; ++k) m.iCdNum[k] = -1;
              })
        .field("bOther", &CPGSpriteInfo::bOther)
        .method("Init", &CPGSpriteInfo::Init);
    using R = SpecialResultDef;
    // Three counts, each beside its own list. Assigning a list does not touch its count, so a
    // script that fills iChiCdNum must set iChiNum as well, and likewise for the Gang and Ting
    // pairs. Unlike iCdNum above, the unused tail of these lists is 0, so the count tells how much
    // of a list is valid.
    reg::Class<R>("SpecialResultDef")
        .ctor<>()
        .field("iChiNum", &R::iChiNum)
        .prop("iChiCdNum", [](const R& r) { return toArray(r.iChiCdNum); },
              [](R& r, const engine::Array<int32_t>& v) { fromArray(r.iChiCdNum, v); })
        .field("iGangNum", &R::iGangNum)
        .prop("iGangCdNum", [](const R& r) { return toArray(r.iGangCdNum); },
              [](R& r, const engine::Array<int32_t>& v) { fromArray(r.iGangCdNum, v); })
        .field("iTingNum", &R::iTingNum)
        .prop("iTingCdNum", [](const R& r) { return toArray(r.iTingCdNum); },
              [](R& r, const engine::Array<int32_t>& v) { fromArray(r.iTingCdNum, v); });
    // The notices the view handles that the round data does not hold.
    bindRecord<MJDealServerMsgDef>("MJDealServerMsgDef");
    bindRecord<ChangeMjResMsgDef>("ChangeMjResMsgDef");
    bindRecord<SendMjNoticeMsgDef>("SendMjNoticeMsgDef");
    bindRecord<SoMjServerMsgDef>("SoMjServerMsgDef");
    bindRecord<CheaNoticeMsgDef>("CheaNoticeMsgDef");
    bindRecord<PenNoticeMsgDef>("PenNoticeMsgDef");
    bindRecord<GunNoticeMsgDef>("GunNoticeMsgDef");
    bindRecord<ListenCdSeverDef>("ListenCdSeverDef");
}

// The common base is declared first and the two concrete hands name it with base, which gives them
// its methods and status constants without listing them again. Only the two concrete hands are
// also registered as component types.
void bindHands() {
    using B = QELT_HandCdBase;
    // No constructor is bound, so a script works on hands that already exist. m_iHandState can be
    // read but not assigned; SetHandState is bound beside it so that a change runs the hand's own
    // code.
    reg::Class<B>("QELT_HandCdBase")
        .base<QELT_SpriteCdManage>()
        .constant("DEAL_STATUS", B::DEAL_STATUS)
        .constant("ORDER_STATUS", B::ORDER_STATUS)
        .constant("SEND_STATUS", B::SEND_STATUS)
        .constant("HU_STATUS", B::HU_STATUS)
        .field("m_pRectTransPoint", &B::m_pRectTransPoint)
        .field("m_iHandState", &B::m_iHandState, reg::readOnly)
        .method("SetHandState", &B::SetHandState)
        .method("GetHandState", &B::GetHandState)
        .method("AddCPG", &B::AddCPG)
        .method("ChangePToG", &B::ChangePToG)
        .method("GetCPGInfo", [](const B& h) {
            // The C++ method fills a vector passed by reference, a form that does not suit a
            // script call, so a local list takes the result and is returned as an array. The list
            // is built anew on each call; adding to it or removing from it leaves the hand's melds
            // as they are.
            std::vector<CPGSpriteInfo> list;
            h.GetCPGInfo(list);
            return engine::Array<CPGSpriteInfo>(list);
        })
        .method("GetCPGNum", &B::GetCPGNum)
        .method("GetNumCount", &B::GetNumCount)
        .method("GetNumCountOfCPG", &B::GetNumCountOfCPG)
        .method("GetNumCountOfAngG", &B::GetNumCountOfAngG)
        .method("GetCPGPos", &B::GetCPGPos)
        .method("SetHuCdColor", &B::SetHuCdColor)
        .method("SetHandleCdToBack", &B::SetHandleCdToBack)
        .method("RemoveHandCd", &B::RemoveHandCd)
        .method("ResetHandCd", &B::ResetHandCd)
        .method("GetSendingPos", &B::GetSendingPos)
        .method("ShowCdFlipZAni", &B::ShowCdFlipZAni)
        .method("OnFilpAniEnd", &B::OnFilpAniEnd)
        .method("SetFlipZAniCallBackFunc", [](B& h, engine::lua::Callback<void()> cb) {
            // The callback is captured by value: the hand may call it long after this binding call
            // has returned, when a reference to the parameter would dangle.
            h.SetFlipZAniCallBackFunc([cb] { cb(); });
        });

    using S = QELT_SelfHandCd;
    // SetMouseState is bound twice because the C++ method takes a pointer to the offer. The form
    // with a state alone passes null, the other passes the address of its SpecialResultDef
    // argument. The fields that follow touches and turns are read-only to scripts, while
    // m_pSelectedCd stays writable, and objTouch is marked serialized.
    reg::Class<S>("QELT_SelfHandCd")
        .base<B>()
        .constant("MOUSE_STATE_NORMAL", S::MOUSE_STATE_NORMAL)
        .constant("MOUSE_STATE_CHISELECT", S::MOUSE_STATE_CHISELECT)
        .constant("MOUSE_STATE_GANGSELECT", S::MOUSE_STATE_GANGSELECT)
        .constant("MOUSE_STATE_TINGSELECT", S::MOUSE_STATE_TINGSELECT)
        .constant("MOUSE_STATE_TING", S::MOUSE_STATE_TING)
        .constant("SELECTED_HEIGHT", S::SELECTED_HEIGHT)
        .field("objTouch", &S::objTouch, reg::serialized)
        .field("m_pSelectedCd", &S::m_pSelectedCd)
        .field("m_bCanSend", &S::m_bCanSend, reg::readOnly)
        .field("m_iTablePos", &S::m_iTablePos, reg::readOnly)
        .field("m_iTouchIndex", &S::m_iTouchIndex, reg::readOnly)
        .field("m_bTouchHasSelect", &S::m_bTouchHasSelect, reg::readOnly)
        .method("OnTouchMj", &S::OnTouchMj)
        .method("SetIfCanSend", &S::SetIfCanSend)
        .method("SetMouseState", [](S& h, int32_t state) { h.SetMouseState(state, nullptr); })
        .method("SetMouseState", [](S& h, int32_t state, const SpecialResultDef& offer) { h.SetMouseState(state, &offer); })
        .method("GetMouseState", &S::GetMouseState)
        .method("CallBackSendCd", &S::CallBackSendCd)
        .method("CallBackAutoSend", &S::CallBackAutoSend)
        .method("ClearAllShadow", &S::ClearAllShadow)
        .method("ClearAllSelect", &S::ClearAllSelect)
        .method("ShowCdFlower", &S::ShowCdFlower)
        .method("RemoveFlower", &S::RemoveFlower);
    // The class entry above serves the scripts; this second registration makes the hand available
    // as a component type. Both use the same name, so a rename has to be made in both places.
    engine::registerComponentType<S>("QELT_SelfHandCd");

    using O = QELT_OtherHandCd;
    // MJ_SCALE is bound as a field and not as a constant, so it is reached through a hand object
    // and not through the class. m_iTablePos is read-only, m_iCdColor is not.
    reg::Class<O>("QELT_OtherHandCd")
        .base<B>()
        .field("m_iCdColor", &O::m_iCdColor)
        .field("m_iTablePos", &O::m_iTablePos, reg::readOnly)
        .field("MJ_SCALE", &O::MJ_SCALE)
        .method("ShowAlert", &O::ShowAlert)
        .method("HideAllInfo", &O::HideAllInfo);
    // As with the player's own hand, the component type repeats the name of the class entry.
    engine::registerComponentType<O>("QELT_OtherHandCd");
}

void bindAnimations() {
    using A = QELT_AnimDearCd;
    // m_iTimerId and iTimerID are two separate statics whose names are easily confused; both are
    // bound, and both are read-only. The lambdas fix the parameter list a script sees and move the
    // callback or value on, since each call owns its argument.
    reg::Class<A>("QELT_AnimDearCd")
        .ctor<>()
        .staticField("m_iTimerId", &A::m_iTimerId, reg::readOnly)
        .staticField("iTimerID", &A::iTimerID, reg::readOnly)
        .staticMethod("StartDealCd", [](A::AnimEnd cb) { A::StartDealCd(std::move(cb)); })
        .staticMethod("DelayPlay", [](engine::Value v) { A::DelayPlay(std::move(v)); })
        .staticMethod("PlayDealEffect", [] { A::PlayDealEffect(); });

    using F = QELT_AnimSendCd;
    // No constructor is bound; a script gets the object from GetInst and calls the other methods
    // on it. The notice can be assigned from a script, but the remove index and the end flag can
    // only be read, as the animation's own code keeps them.
    reg::Class<F>("QELT_AnimSendCd")
        .base<Qelt_TimerHelper>()
        .staticMethod("GetInst", [] { return F::GetInst(); })
        .field("m_msgNotice", &F::m_msgNotice)
        .field("m_iRemoveIndex", &F::m_iRemoveIndex, reg::readOnly)
        .field("m_bAnimEnd", &F::m_bAnimEnd, reg::readOnly)
        .method("Init", &F::Init)
        .method("Clean", &F::Clean)
        .method("StartAnim", &F::StartAnim)
        .method("OnTimer", &F::OnTimer);
}

// The strings repeat the members' spelling exactly, odd forms such as HandleDealSever or
// CallBackQaingHuUIEnd included. Scripts look the methods up by these strings, so correcting one
// here without changing the scripts breaks the call.
void bindView() {
    using V = QELT_GameView;
    // Neither a constructor nor a base is given: a script gets the view through the static methods
    // and finds on it what is listed here. That is why the three timer calls have entries of their
    // own, with lambdas that fix the arguments to id, gap and loops.
    reg::Class<V>("QELT_GameView")
        .constant("TIME_TING_SEND", V::TIME_TING_SEND)
        .constant("TIME_DO_RESULT", V::TIME_DO_RESULT)
        .constant("TIME_OPEN_CD1", V::TIME_OPEN_CD1)
        .constant("TIME_OPEN_CD2", V::TIME_OPEN_CD2)
        .constant("TIME_OPEN_CD_END", V::TIME_OPEN_CD_END)
        .constant("TIME_QIANGHU_ANIM_0", V::TIME_QIANGHU_ANIM_0)
        .constant("TIME_SHOW_TMK_PROP_AWARD", V::TIME_SHOW_TMK_PROP_AWARD)
        .staticMethod("OpenUI", [] { return V::OpenUI(); })
        .staticMethod("Close", [] { V::Close(); })
        .staticMethod("Instance", [] { return V::Instance(); })
        .staticMethod("UI", [] { return V::UI(); })
        .method("HandleDealSever", &V::HandleDealSever)
        .method("HandleChangeMjRes", &V::HandleChangeMjRes)
        .method("HandleSendMjServer", &V::HandleSendMjServer)
        .method("HandleSendMjNotice", &V::HandleSendMjNotice)
        .method("HandleSoMjSever", &V::HandleSoMjSever)
        .method("HandleSpcSever", &V::HandleSpcSever)
        .method("HandleListenCdSever", &V::HandleListenCdSever)
        .method("HandleCheaNotice", &V::HandleCheaNotice)
        .method("HandlePenNotice", &V::HandlePenNotice)
        .method("HandleGunNotice", &V::HandleGunNotice)
        .method("HandleFlushHdCdServer", &V::HandleFlushHdCdServer)
        .method("HandleUseSeeCdItemRes", &V::HandleUseSeeCdItemRes)
        .method("HandleHaiDiGameSever", &V::HandleHaiDiGameSever)
        .method("HandleDuiHuaGameServer", &V::HandleDuiHuaGameServer)
        .method("HandleResultServer", &V::HandleResultServer)
        .method("DoOpenCd0", &V::DoOpenCd0)
        .method("DoOpenCd1", &V::DoOpenCd1)
        .method("DoOpenCd2", &V::DoOpenCd2)
        .method("DoHaiDi", &V::DoHaiDi)
        .method("DoDuiHua", &V::DoDuiHua)
        .method("DoResult", &V::DoResult)
        .method("CallBackHaiDiGetWhoCd", &V::CallBackHaiDiGetWhoCd)
        .method("CallBackHaiDiEnd", &V::CallBackHaiDiEnd)
        .method("CallBackDuiHuaEnd", &V::CallBackDuiHuaEnd)
        .method("CallBackResultEnd", &V::CallBackResultEnd)
        .method("FlushTable", &V::FlushTable)
        .method("FlushTableInWaitReady", &V::FlushTableInWaitReady)
        .method("FlushAgainLogin", &V::FlushAgainLogin)
        .method("CleanTable", &V::CleanTable)
        .method("CallBackAnimEnd", &V::CallBackAnimEnd)
        .method("CallChiSelect", &V::CallChiSelect)
        .method("CallSendGangReq", &V::CallSendGangReq)
        .method("CallBackSelectSoMj", &V::CallBackSelectSoMj)
        .method("OnSendMj", &V::OnSendMj)
        .method("CallSendTingReq", &V::CallSendTingReq)
        .method("ShowWillListen", &V::ShowWillListen)
        .method("CallBackShowFlow", &V::CallBackShowFlow)
        .method("CallSpecialBtn", &V::CallSpecialBtn)
        .method("OnBtnChi", &V::OnBtnChi)
        .method("OnBtnPen", &V::OnBtnPen)
        .method("OnBGun", &V::OnBGun)
        .method("OnBtnTing", &V::OnBtnTing)
        .method("OnBtnHu", &V::OnBtnHu)
        .method("OnBtnMoPai", &V::OnBtnMoPai)
        .method("OnBtnCancel", &V::OnBtnCancel)
        .method("OnBtnChange", &V::OnBtnChange)
        .method("CallBackQaingHuUIEnd", &V::CallBackQaingHuUIEnd)
        .method("ShowFirstChangeLayer", &V::ShowFirstChangeLayer)
        .method("ShowSpecialLayer", &V::ShowSpecialLayer)
        .method("ShowChiSelectLayer", &V::ShowChiSelectLayer)
        .method("ShowGunSelectLayer", &V::ShowGunSelectLayer)
        .method("AutoSendCd", &V::AutoSendCd)
        .method("OnAnimSendCdEnd", &V::OnAnimSendCdEnd)
        .method("ResetHandleCd", &V::ResetHandleCd)
        .method("OnBtnFirstChange", &V::OnBtnFirstChange)
        .method("OnBtnPeiPai", &V::OnBtnPeiPai)
        .method("CallMoCdAniEnd", &V::CallMoCdAniEnd)
        .method("SetSoundOpen", &V::SetSoundOpen)
        .method("OnTimer", &V::OnTimer)
        .method("SetTimer", [](V& v, int32_t id, float gap, int32_t loops) { v.SetTimer(id, gap, loops); })
        .method("KillTimer", [](V& v, int32_t id) { v.KillTimer(id); })
        .method("KillAllTimer", [](V& v) { v.KillAllTimer(); });
}

void bindResult() {
    using R = QELT_Result;
    // OpenUI can return null when the panel's asset is missing, so a script has to test the result
    // before it calls Show. onCreate already runs _Init, and a script call to _Init repeats that
    // work. The result data, the touch flag and the remaining time are read-only, so the panel's
    // methods stay in charge of them.
    reg::Class<R>("QELT_Result")
        .base<Qelt_BaseLayer>()
        .staticMethod("OpenUI", [] { return R::OpenUI(); })
        .field("m_resultData", &R::m_resultData, reg::readOnly)
        .field("m_bCanTouch", &R::m_bCanTouch, reg::readOnly)
        .field("m_iLastTime", &R::m_iLastTime, reg::readOnly)
        .method("_Init", &R::_Init)
        .method("Show", &R::Show)
        .method("onTouch", &R::onTouch)
        .method("OnTimer", &R::OnTimer)
        .method("setVisible", &R::setVisible)
        .method("Clear", &R::Clear);
}

void bindDialog() {
    using G = QELT_DlgSoMj;
    // The dialog's record is registered here and not in bindRecords, which runs later, so that it
    // is in place before the class below is declared.
    bindRecord<DlgSoMjDataDef>("DlgSoMjDataDef");
    // All five fields are read-only: a script can watch the state, the selection and the remaining
    // time, but it moves the dialog on through the methods, which can keep those values consistent
    // with each other.
    reg::Class<G>("QELT_DlgSoMj")
        .base<Qelt_BaseLayer>()
        .staticMethod("OpenUI", [] { return G::OpenUI(); })
        .field("m_dlgData", &G::m_dlgData, reg::readOnly)
        .field("m_cState", &G::m_cState, reg::readOnly)
        .field("m_iSelectType", &G::m_iSelectType, reg::readOnly)
        .field("m_iLastTime", &G::m_iLastTime, reg::readOnly)
        .field("bCanClick", &G::bCanClick, reg::readOnly)
        .method("_Init", &G::_Init)
        .method("Show", &G::Show)
        .method("onTouchesBegan", &G::onTouchesBegan)
        .method("OnTimer", &G::OnTimer)
        .method("CallBackFlyEnd", &G::CallBackFlyEnd)
        .method("setVisible", &G::setVisible)
        .method("Clear", &G::Clear);
}

void bindHaiDi() {
    using H = QELT_HaiDiLayer;
    // m_iVipLevel is the one field here that a script may write; the others mirror the layer's
    // progress and are read-only. The timer, touch and fly-end handlers are bound too, so a script
    // can call them directly as well.
    reg::Class<H>("QELT_HaiDiLayer")
        .base<Qelt_BaseLayer>()
        .staticMethod("OpenUI", [] { return H::OpenUI(); })
        .field("m_HaiDiData", &H::m_HaiDiData, reg::readOnly)
        .field("m_iOpenIndex", &H::m_iOpenIndex, reg::readOnly)
        .field("m_bTouchAble", &H::m_bTouchAble, reg::readOnly)
        .field("m_iLastTime", &H::m_iLastTime, reg::readOnly)
        .field("m_bIfHu", &H::m_bIfHu, reg::readOnly)
        .field("m_bAuotPlay", &H::m_bAuotPlay, reg::readOnly)
        .field("m_iVipLevel", &H::m_iVipLevel)
        .method("_Init", &H::_Init)
        .method("CheckAndCreateCd", &H::CheckAndCreateCd)
        .method("Show", &H::Show)
        .method("OnTimer", &H::OnTimer)
        .method("onTouchesBegan", &H::onTouchesBegan)
        .method("OnFanPai", &H::OnFanPai)
        .method("OnHaiDiEnd", &H::OnHaiDiEnd)
        .method("CallBackFlyEnd", &H::CallBackFlyEnd)
        .method("setVisible", &H::setVisible)
        .method("Clear", &H::Clear);
}

}  // namespace

// There is no runOnce guard here, unlike in registerQuiv7Bindings, so a second call would repeat
// every registration; calling it once is up to the caller.
void registerQeltTableBindings() {
    bindResult();
    bindHaiDi();
    bindDialog();
    // Runs before bindHands, whose methods hand CPGSpriteInfo and SpecialResultDef to and from
    // scripts.
    bindRecords();
    bindHands();
    bindAnimations();
    bindView();
}
