#pragma once
// The table's controller: applies each server message of a round to the table
// (hands, discard rows, bao pai row, buttons, clock, sounds) and turns the
// player's buttons and discards into requests. The round lives in QELT_GameData.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Qelt/QELT_GameViewHandlers.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Value.h"

class QELT_GameUI;
class QELT_HandCdBase;
class QELT_OtherHandCd;
class QELT_SelfHandCd;
class QELT_SendCd;

class QELT_GameView : public Qelt_TimerHelper, public QELT_GameViewHandlers {
public:
    static constexpr int32_t TIME_TING_SEND = 1;
    static constexpr int32_t TIME_DO_RESULT = 2;
    static constexpr int32_t TIME_OPEN_CD1 = 3;
    static constexpr int32_t TIME_OPEN_CD2 = 4;
    static constexpr int32_t TIME_OPEN_CD_END = 5;
    static constexpr int32_t TIME_QIANGHU_ANIM_0 = 6;
    static constexpr int32_t TIME_SHOW_TMK_PROP_AWARD = 7;
    static constexpr int32_t kPlayerSeat = 1;

    static QELT_GameView* OpenUI();
    static void Close();
    static QELT_GameView* Instance() { return s_pInst.get(); }
    static QELT_GameUI* UI();

    // ---- server messages ----
    void HandleDealSever(const MJDealServerMsgDef& msg) override;
    void HandleChangeMjRes(const ChangeMjResMsgDef& msg) override;
    void HandleSendMjServer(const SendMjServerMsgDef& msg) override;
    void HandleSendMjNotice(const SendMjNoticeMsgDef& msg) override;
    void HandleSoMjSever(const SoMjServerMsgDef& msg) override;
    void HandleSpcSever(const SpcSeverMsgDef&) override {}
    void HandleListenCdSever(const ListenCdSeverDef& msg) override;
    void HandleCheaNotice(const CheaNoticeMsgDef& msg) override;
    void HandlePenNotice(const PenNoticeMsgDef& msg) override;
    void HandleGunNotice(const GunNoticeMsgDef& msg) override;
    void HandleFlushHdCdServer(const FlushHDCdServerDef& msg) override;
    void HandleHaiDiGameSever(const HaiDiGameServerDef& msg) override;
    void HandleDuiHuaGameServer(const DuiHuaGameSeverDef& msg) override;
    void HandleResultServer(const ResultServerMsgDef& msg) override;
    void HandleAgainLoginRes(const AgainLoginResDef& msg) override;

    // ---- the round end and the restore ----
    void DoOpenCd0();
    void DoOpenCd1();
    void DoOpenCd2();
    void DoHaiDi();
    void DoDuiHua();
    void DoResult();
    void CallBackHaiDiGetWhoCd(int32_t iCdNum);
    void CallBackHaiDiEnd();
    void CallBackDuiHuaEnd() { DoResult(); }
    void CallBackResultEnd();
    void FlushTable();
    void FlushTableInWaitReady();
    void FlushAgainLogin();
    void CleanTable();
    void HandleUseSeeCdItemRes() {}

    // ---- the table pieces' callbacks ----
    void CallBackAnimEnd(engine::Value sender, const std::string& szAnimName);
    void CallChiSelect(int32_t iIndex) override;
    void CallSendGangReq(int32_t iCdNum) override;
    void CallBackSelectSoMj(int32_t cCd);
    void OnSendMj(int32_t iCdNum);
    void CallSendTingReq(int32_t iCdNum);
    void ShowWillListen(int32_t iCdNum);
    void CallBackShowFlow(int32_t i);

    // ---- buttons and layers ----
    void CallSpecialBtn(int32_t iBtnID) override;
    void OnBtnChi();
    void OnBtnPen();
    void OnBGun();
    void OnBtnTing();
    void OnBtnHu();
    void OnBtnMoPai();
    void OnBtnCancel();
    void OnBtnChange();
    void CallBackQaingHuUIEnd(int32_t iQiang);
    void ShowFirstChangeLayer(bool bShow);
    void ShowSpecialLayer(bool bShow, bool bShowMoPai);
    void ShowChiSelectLayer(bool bShow);
    void ShowGunSelectLayer(bool bShow);
    void AutoSendCd();
    void OnAnimSendCdEnd();
    // Rebuilds a hand from 14 tile bytes and 4 melds.
    void ResetHandleCd(QELT_HandCdBase* hand, const engine::Array<int8_t>& cCds, const engine::Array<CPGCdInfoDef>& cpg);
    void OnBtnFirstChange() {}
    void OnBtnPeiPai() {}
    void CallMoCdAniEnd() {}
    void SetSoundOpen(bool) {}

    void OnTimer(int32_t iTimerID) override;

    // The pieces of a seat (1 the player, any other the computer); null while the UI lacks them.
    static QELT_SelfHandCd* SelfHand();
    static QELT_OtherHandCd* CompHand();
    static QELT_HandCdBase* HandOf(int32_t seat);
    static QELT_SendCd* SendRowOf(int32_t seat);

private:
    // The special reveal: both hands from the result, the winning tile at the back of the player's.
    void OnRevealHands();
    // Both discard rows emptied, the bao pai row cleared and hidden, the bet panel hidden.
    void ClearTableForEnd();
    static inline std::shared_ptr<QELT_GameView> s_pInst;
};
