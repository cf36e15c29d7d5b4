/*
 * Drives the mahjong table: server messages and the player's button presses come in, and go out as
 * changes to the hands, discard rows, melds, buttons, clock and sound, or as requests through
 * Qelt_MsgHandler. A turn message sets the round state in QELT_GameData, and the button handlers
 * check that state and the stored offers before they send. A discard runs as an animation whose
 * end comes back through CallBackAnimEnd, which gives back the message lock and finishes the move.
 * Pieces of the UI are looked up anew at each use and may be null, so handlers still update data
 * and send requests without them. OpenUI has to run before messages arrive, and Close takes
 * everything down in a fixed order.
 */
#include "Game_Logic/Qelt/Game/QELT_GameView.h"

#include <algorithm>

#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Dialog/QELT_DlgSoMj.h"
#include "Game_Logic/Qelt/Game/QELT_AnimDearCd.h"
#include "Game_Logic/Qelt/Game/QELT_AnimSendCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using D = QELT_GameData;
using T = QELT_SoundType;

namespace {

std::shared_ptr<D> data() { return D::GetInst(); }
std::shared_ptr<Qelt_MsgHandler> msg() { return Qelt_MsgHandler::GetInst(); }
// Messages carry tiles as bytes while hands, rows and melds work with tile numbers; num and byteOf
// cross between the two. Comparing a byte with a number directly would mix two encodings.
int32_t num(int8_t b) { return QELT_JudgeCd::MakeCharToCdNum(b); }
int8_t byteOf(int32_t n) { return QELT_JudgeCd::MakeCdNumToChar(n); }
// A tile the table can show: 0..33 or the hidden 44; anything else from the server is logged and left out.
bool showable(int32_t n, const char* what) {
    // The number -1 fails here too and is logged, so callers for whom a missing tile is normal,
    // such as the deal and the turn, test for it first.
    if ((n >= 0 && n <= 33) || n == QELT_CdMj::HIDE_CD_NUM) return true;
    LogManager::getInst()->LogError(std::string("qelt view: tile number ") + std::to_string(n) + " ignored in " + what);
    return false;
}
QELT_ActLayer* act() {
    QELT_GameUI* ui = QELT_GameView::UI();
    return ui ? ui->m_pActLayer.get() : nullptr;
}
// A positive time is a lock that runs out by itself. Zero takes an open-ended one, which
// CallBackAnimEnd gives back for the computer's discard.
void lock(float seconds) {
    if (QELT_GameUI* ui = QELT_GameView::UI()) ui->LockMsg(seconds);
}
void startClock(int32_t seconds) {
    if (QELT_GameUI* ui = QELT_GameView::UI()) ui->StartClock(seconds);
}
// Only cancel stays offered (a choice is open).
void offerCancelOnly() {
    if (QELT_ActLayer* a = act()) {
        a->ResetActButton();
        a->SetBtnEnable(QELT_ActLayer::BTN_CANCAL);
        a->Show();
    }
    startClock(10);
}
void resetButtons() {
    if (QELT_ActLayer* a = act()) a->ResetActButton();
}
// Type 0 is a sequence, 1 a triplet and 2 a quad. Melds of three tiles leave the fourth number at
// -1, and bOther marks a quad completed with the other side's discard.
CPGSpriteInfo meld(int32_t type, int32_t a, int32_t b, int32_t c, int32_t d = -1, bool other = false) {
    CPGSpriteInfo m;
    m.iCPGType = type;
    m.iCdNum = {a, b, c, d};
    m.bOther = other;
    return m;
}
// The position is that of the last meld, so the meld has to be added to the hand before this is
// called; with none, the index would be -1.
void playMeld(int32_t seat, QELT_HandCdBase* hand, void (QELT_GameUI::*anim)(int32_t, engine::Vector3)) {
    QELT_GameUI* ui = QELT_GameView::UI();
    if (ui && hand) (ui->*anim)(seat, hand->GetCPGPos(hand->GetCPGNum() - 1));
}
void removeLastSent(QELT_SendCd* row) {
    if (row) row->RemoveLast();
}
template <class A>
engine::Array<int8_t> arrayOf(const A& a) {
    engine::Array<int8_t> out;
    for (size_t k = 0; k < a.size(); ++k) out.push_back(a[k]);
    return out;
}

}  // namespace

// A second call returns the existing view and sets nothing up again. The UI is opened before the
// view is handed to the message handler, so a message that reaches the view finds a table to draw
// on.
QELT_GameView* QELT_GameView::OpenUI() {
    if (!s_pInst) {
        QELT_GameUI::OpenUI();
        QELT_Sound::Init();
        s_pInst = std::make_shared<QELT_GameView>();
        msg()->SetView(s_pInst);
    }
    return s_pInst.get();
}

void QELT_GameView::Close() {
    // Locks taken for animations go back before the UI goes.
    QELT_AnimDearCd::Stop();
    // Animations and timers stop first, because their callbacks reach into the hands and the UI
    // that are released below.
    QELT_AnimSendCd::Close();
    if (s_pInst) s_pInst->KillAllTimer();
    // The locks are counted in the UI object, so they have to be cleared while it still exists.
    if (QELT_GameUI* ui = QELT_GameUI::Instance()) ui->UnLockMsg(true);
    engine::Tweens::killAll();
    Qelt_MsgHandler::Close();
    QELT_GameUI::Close();
    D::Close();
    s_pInst.reset();
}

QELT_GameUI* QELT_GameView::UI() { return QELT_GameUI::Instance(); }
QELT_SelfHandCd* QELT_GameView::SelfHand() { return UI() ? UI()->m_pHandCdSelf.get() : nullptr; }
QELT_OtherHandCd* QELT_GameView::CompHand() { return UI() ? UI()->m_pHandCdComp.get() : nullptr; }
// Every seat other than kPlayerSeat maps to the computer's hand; SendRowOf follows the same rule.
// The result is null while the UI or that hand is not there.
QELT_HandCdBase* QELT_GameView::HandOf(int32_t seat) {
    return seat == kPlayerSeat ? static_cast<QELT_HandCdBase*>(SelfHand()) : CompHand();
}
QELT_SendCd* QELT_GameView::SendRowOf(int32_t seat) {
    QELT_GameUI* ui = UI();
    if (!ui) return nullptr;
    return seat == kPlayerSeat ? ui->m_pSendCdSelf.get() : ui->m_pSendCdComp.get();
}

// ---- the deal, the change and the turns ----

void QELT_GameView::HandleDealSever(const MJDealServerMsgDef& m) {
    QELT_Sound::PlayMusic(T::MSC_PLAY);
    auto d = data();
    d->SetBetIndex(m.iBetIndex);
    if (QELT_GameUI* ui = UI()) {
        ui->AddExp(m.iAddExp);
        ui->SetBetPoint(d->GetBetPoint());
        ui->SetBetVisible(true);
        ui->SetStartVisible(false);
        ui->SetGameVisible(true);
    }
    QELT_OtherHandCd* comp = CompHand();
    QELT_SelfHandCd* self = SelfHand();
    // Both hands are emptied before the first new tile goes in, so nothing of the previous round
    // stays among the dealt tiles.
    for (QELT_HandCdBase* h : {static_cast<QELT_HandCdBase*>(comp), static_cast<QELT_HandCdBase*>(self)})
        if (h) {
            h->SetHandState(QELT_HandCdBase::DEAL_STATUS);
            h->RemoveAllCds();
        }
    // The two 14-slot arrays are walked together. A slot holding -1 is empty and is skipped before
    // showable could log it.
    for (size_t k = 0; k < 14; ++k) {
        if (m.cCompMj[k] != -1 && comp && showable(num(m.cCompMj[k]), "deal")) comp->AddCdMJ(num(m.cCompMj[k]), true, false);
        if (m.cUserMj[k] != -1 && self && showable(num(m.cUserMj[k]), "deal")) self->AddCdMJ(num(m.cUserMj[k]), false, false);
    }
    if (QELT_GameUI* ui = UI())
        if (QELT_BaoPaiCd* bao = ui->m_pBaoPaiCd.get()) {
            bao->setVisible(true);
            // A negative byte means no tile was turned up. A valid one goes both to the display
            // and to the list in the game data, as it does after a quad.
            if (m.cBaiPai >= 0) {
                bao->AddBaoPai(num(m.cBaiPai));
                d->m_vcBaiPai.push_back(num(m.cBaiPai));
            }
        }
    if (self) self->ClearAllSelect();
    // This state must be set by the time the deal animation ends: its callback calls OnBtnMoPai,
    // which in this state sends the change request with 0.
    d->m_iStatu = D::PS_WAIT_FIRST_CHANGE;
    // The callback looks the view up when it runs instead of capturing this, so an animation that
    // ends after Close finds no view and does nothing.
    QELT_AnimDearCd::StartDealCd([](engine::Value sender, const std::string& name) {
        if (QELT_GameView* view = Instance()) view->CallBackAnimEnd(std::move(sender), name);
    });
    startClock(20);
}

void QELT_GameView::HandleChangeMjRes(const ChangeMjResMsgDef&) {
    if (QELT_OtherHandCd* comp = CompHand()) comp->ReorderCd();
    if (QELT_SelfHandCd* self = SelfHand()) {
        self->ReorderCd();
        self->ClearAllSelect();
    }
    lock(0);
}

void QELT_GameView::HandleSendMjServer(const SendMjServerMsgDef& m) {
    auto d = data();
    // The whole message is kept because OnBtnCancel replays it to restore the player's turn after
    // an abandoned choice.
    d->m_msgSendCdSever = m;
    d->m_cSendType = m.cSendType;
    const int32_t n = num(m.cGetMj);
    if (m.cTableNumExtra == kPlayerSeat) {
        // For the player's seat, send types 0 and 2 mean it is time to discard. Any other type
        // only asks whether the last discard is claimed, so no tile is added and passing is
        // offered.
        if (m.cSendType != 0 && m.cSendType != 2) {
            d->m_iStatu = D::PS_WAIT_CHECK;
            ShowSpecialLayer(true, true);
        } else {
            d->m_iStatu = D::PS_WAIT_SEND;
            d->m_cLastTakeMj = m.cGetMj;
            QELT_SelfHandCd* self = SelfHand();
            // The number -1 adds no tile and plays no sound; a replay after a cancelled choice
            // relies on this to avoid adding the drawn tile twice.
            if (n != -1 && self && showable(n, "turn")) {
                self->AddCdMJ(n, false, false);
                QELT_Sound::EffectSound(T::EFT_GET_MJ, 0);
            }
            const bool ready = d->m_cUserListenFlag != 0;
            if (self) {
                self->SetMouseState(ready && m.cSendType != 2 ? QELT_SelfHandCd::MOUSE_STATE_TING
                                                              : QELT_SelfHandCd::MOUSE_STATE_NORMAL,
                                    nullptr);
                self->SetHandState(QELT_HandCdBase::SEND_STATUS);
                self->SetIfCanSend(true);
            }
            ShowSpecialLayer(true, false);
            // A ready hand with nothing on offer discards by itself after half a second through
            // OnTimer. With an offer pending the timer is not set, which leaves the decision to
            // the player.
            if (ready && d->m_spcServer.cSpcNum == 0) SetTimer(TIME_TING_SEND, 0.5f, 1);
        }
        startClock(10);
        return;
    }
    // On the computer's turn a nonzero type means it is considering a claim, so its hand gains no
    // tile. The short lock below holds later messages back in both cases.
    if (m.cSendType != 0) {
        d->m_iStatu = D::PS_WAIT_COMP_CHECK;
    } else {
        d->m_iStatu = D::PS_WAIT_COMP_SEND;
        QELT_OtherHandCd* comp = CompHand();
        if (n != -1 && comp && showable(n, "turn")) {
            comp->AddCdMJ(n, false, false);
            QELT_Sound::EffectSound(T::EFT_GET_MJ, 0);
        }
    }
    lock(0.3f);
}

// Buttons are reset first in every case, so offers from an earlier turn cannot remain. With bShow
// false or no offers it stops there, and even the pass button stays off.
void QELT_GameView::ShowSpecialLayer(bool bShow, bool bShowMoPai) {
    QELT_ActLayer* a = act();
    if (!a) return;
    a->ResetActButton();
    const SpcSeverMsgDef& spc = data()->m_spcServer;
    if (!bShow || spc.cSpcNum <= 0) return;
    // The first entries of cSpcStatu share their index with the button ids up to BTN_HU, so the
    // index serves directly as the id. Reordering either side would light the wrong button.
    for (int32_t i = 0; i <= QELT_ActLayer::BTN_HU; ++i)
        if (spc.cSpcStatu[size_t(i)] == 1) a->SetBtnEnable(i);
    if (spc.cSpcStatu[D::SPC_QIANG_WHO] == 1)
        if (QELT_GameUI* ui = UI()) ui->ShowQiangHuUI();
    if (bShowMoPai) a->SetBtnEnable(QELT_ActLayer::BTN_MOPAI);
    a->Show();
}

// ---- discards ----

void QELT_GameView::HandleSendMjNotice(const SendMjNoticeMsgDef& m) {
    // Recorded before the animation starts, because the claim handlers accept an offer only if it
    // concerns this tile.
    data()->m_cLastSendMj = m.cSendMj;
    if (m.cTableNumExtra == kPlayerSeat) {
        if (QELT_GameUI* ui = UI()) ui->CloseClock();
        QELT_AnimSendCd::GetInst()->StartAnim(SelfHand(), SendRowOf(kPlayerSeat), m);
        if (QELT_SelfHandCd* self = SelfHand()) self->ClearAllSelect();
        ShowWillListen(-1);
        return;
    }
    // The open-ended lock comes before the animation, so that its end has a lock to give back.
    // Later messages wait until the tile has landed in the row.
    lock(0);
    QELT_AnimSendCd::GetInst()->StartAnim(CompHand(), SendRowOf(m.cTableNumExtra), m);
}

void QELT_GameView::OnAnimSendCdEnd() {
    const SendMjNoticeMsgDef m = QELT_AnimSendCd::GetInst()->m_msgNotice;
    auto d = data();
    d->m_cLastSendMj = m.cSendMj;
    const bool self = m.cTableNumExtra == kPlayerSeat;
    // The reference picks the flag of the side that discarded. It goes from 0 to 1 once, so later
    // discards of a ready hand skip the whole announcement and only speak the tile.
    int8_t& flag = self ? d->m_cUserListenFlag : d->m_cCompListenFlag;
    if (flag == 0 && m.cListen == 1) {
        flag = 1;
        QELT_GameUI* ui = UI();
        if (ui)
            if (engine::Image* wood = (self ? ui->m_pImgTingWoodSelf : ui->m_pImgTingWoodComp).get())
                wood->sceneObject()->setActive(true);
        if (QELT_SendCd* row = SendRowOf(m.cTableNumExtra))
            if (QELT_CdMj* last = row->GetLastCd()) {
                last->SetTingPai(true);
                last->Flush();
            }
        QELT_Sound::PlayMusic(T::MSC_TING);
        QELT_Sound::Speak(T::SPK_TING, 0.5f);
        QELT_Sound::Speak(self ? T::SPK_USER_TING : T::SPK_AI_TING, 1.0f);
        if (ui) ui->PlayAnimTing(m.cTableNumExtra, engine::Vector3{});
        if (self) {
            if (QELT_SelfHandCd* hand = SelfHand()) hand->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_TING, nullptr);
        } else if (ui) {
            if (QELT_CompListenCd* tip = ui->m_pCompListenCd.get()) tip->ShowTingCd(d->m_cCompListenCds);
        }
        // The lock outlasts the two spoken lines above, which start after 0.5 and 1.0 seconds.
        lock(1.5f);
    }
    QELT_Sound::SpeakCdType(num(d->m_cLastSendMj), 0.2f);
    QELT_Sound::EffectSound(T::EFT_SEND_MJ, 0);
}

// The request goes out and a notice built here runs through HandleSendMjNotice at once, so the
// tile moves without waiting for the server's answer. Outside the discard state the call is
// ignored.
void QELT_GameView::OnSendMj(int32_t iCdNum) {
    if (data()->m_iStatu != D::PS_WAIT_SEND) return;
    lock(0.3f);
    msg()->sendSendMjReq(byteOf(iCdNum), 0);
    resetButtons();
    SendMjNoticeMsgDef notice;
    notice.msgHeadInfo = Qelt_MsgHandler::getClientMsgHead(0);
    notice.cTableNumExtra = kPlayerSeat;
    notice.cSendMj = byteOf(iCdNum);
    notice.cListen = 0;
    HandleSendMjNotice(notice);
}

// Discards and declares ready in one step: the 1 in the request and in the notice's cListen
// carries the declaration. The ready flag itself changes later, in OnAnimSendCdEnd.
void QELT_GameView::CallSendTingReq(int32_t iCdNum) {
    if (data()->m_iStatu != D::PS_WAIT_SEND) return;
    msg()->sendSendMjReq(byteOf(iCdNum), 1);
    resetButtons();
    SendMjNoticeMsgDef notice;
    notice.msgHeadInfo = Qelt_MsgHandler::getClientMsgHead(0);
    notice.cTableNumExtra = kPlayerSeat;
    notice.cSendMj = byteOf(iCdNum);
    notice.cListen = 1;
    HandleSendMjNotice(notice);
}

// ---- animation ends, the clock ----

void QELT_GameView::CallBackAnimEnd(engine::Value, const std::string& szAnimName) {
    QELT_GameUI* ui = UI();
    if (szAnimName == "QELT_AnimChangCd" || szAnimName == QELT_AnimSendCd::kName) {
        // Only the computer's discard took an open-ended lock; the player's has a timed one.
        const bool held = szAnimName != QELT_AnimSendCd::kName ||
                          QELT_AnimSendCd::GetInst()->m_msgNotice.cTableNumExtra != kPlayerSeat;
        // The lock is given back before OnAnimSendCdEnd runs, since that may take a new timed lock
        // for the ready announcement.
        if (ui && held) {
            --ui->m_iMsgLockCnt;
            ui->_LockMsg(false);
        }
        if (szAnimName == QELT_AnimSendCd::kName) OnAnimSendCdEnd();
    } else if (szAnimName == QELT_AnimDearCd::kName) {
        OnBtnMoPai();
        QELT_Sound::Speak(T::SPK_WELCOM, 0);
    } else if (szAnimName == "QELT_AnimClock") {
        // When the turn clock runs out, the game acts for the player.
        AutoSendCd();
    }
}

void QELT_GameView::AutoSendCd() {
    QELT_ActLayer* a = act();
    // A visible button panel gets the first say. If it reports that it handled the timeout, the
    // clock starts again for 10 seconds; otherwise the hand discards a tile by itself.
    if (a && a->sceneObject()->activeInHierarchy() && a->AutoSendCd()) {
        startClock(10);
        return;
    }
    if (QELT_SelfHandCd* self = SelfHand()) self->CallBackAutoSend();
}

void QELT_GameView::OnTimer(int32_t iTimerID) {
    switch (iTimerID) {
        case TIME_TING_SEND:
            if (QELT_SelfHandCd* self = SelfHand()) self->CallBackAutoSend();
            break;
        // The end of a round is a chain of timers: this stage starts it, the open-tile stages
        // follow, and flags in the game data decide whether the two optional scenes are played
        // before the next step.
        case TIME_DO_RESULT: data()->m_cHasHaiDi == 1 ? DoHaiDi() : DoOpenCd0(); break;
        case TIME_OPEN_CD1: DoOpenCd1(); break;
        case TIME_OPEN_CD2: DoOpenCd2(); break;
        case TIME_OPEN_CD_END: data()->m_cHasDuiHua == 1 ? DoDuiHua() : DoResult(); break;
        case TIME_QIANGHU_ANIM_0: OnRevealHands(); break;
        default: break;
    }
}

// ---- the tile-choice dialog, ready tiles ----

void QELT_GameView::HandleSoMjSever(const SoMjServerMsgDef& m) {
    DlgSoMjDataDef dlgData;
    // Position runs outside and suit inside, so candidates are interleaved: entry 0 of all four
    // lists, then entry 1, and so on. Entries of -1 are skipped, and candidates beyond the
    // dialog's capacity are dropped.
    for (size_t k = 0; k < 9; ++k)
        for (const auto* vec : {&m.cMjOneVec, &m.cMjTonVec, &m.cMjSoVec, &m.cMjWordVec})
            if ((*vec)[k] != -1 && size_t(dlgData.iCanSoNum) < dlgData.cCanSoMjVec.size())
                dlgData.cCanSoMjVec[size_t(dlgData.iCanSoNum++)] = (*vec)[k];
    QELT_GameUI* ui = UI();
    if (!ui) return;
    // A dialog with nothing to choose would hold the round: it is not opened.
    if (dlgData.iCanSoNum == 0) {
        LogManager::getInst()->LogError("qelt tile choice: offer without candidates ignored");
        return;
    }
    // A dialog that is still referenced is filled again instead of opening a second one.
    auto* dlg = dynamic_cast<QELT_DlgSoMj*>(ui->m_pQeltDlgSoMj.get());
    if (!dlg) {
        dlg = QELT_DlgSoMj::OpenUI();
        ui->m_pQeltDlgSoMj = engine::Ref<engine::Component>(dlg);
    }
    if (!dlg) return;
    ui->SetMaskVisible(true);
    ui->CloseClock();
    dlg->Show(dlgData);
}

void QELT_GameView::CallBackSelectSoMj(int32_t cCd) {
    msg()->sendSoMjReq(int8_t(cCd));
    // The chosen tile is added to the hand here without waiting for a reply from the server.
    if (QELT_SelfHandCd* self = SelfHand())
        if (showable(num(int8_t(cCd)), "tile choice")) self->AddCdMJ(num(int8_t(cCd)), false, false);
    QELT_GameUI* ui = UI();
    if (ui && ui->m_pQeltDlgSoMj) {
        engine::Component* dlg = ui->m_pQeltDlgSoMj.get();
        // Dropping the reference makes the next offer open the dialog anew; the local pointer is
        // kept to hide and clear this one.
        ui->m_pQeltDlgSoMj = {};
        dlg->sceneObject()->setActive(false);
        if (auto* so = dynamic_cast<QELT_DlgSoMj*>(dlg)) so->Clear();
        ui->SetMaskVisible(false);
    }
}

// The conditional selects one of the two stored lists and the assignment replaces it whole. The
// computer's list is not shown until it declares ready, in OnAnimSendCdEnd.
void QELT_GameView::HandleListenCdSever(const ListenCdSeverDef& m) {
    auto d = data();
    (m.cTableNumExtra == kPlayerSeat ? d->m_cUserListenCds : d->m_cCompListenCds) = arrayOf(m.cListenCds);
}

void QELT_GameView::ShowWillListen(int32_t iCdNum) {
    QELT_GameUI* ui = UI();
    QELT_WillListenCdLayer* tip = ui ? ui->m_pSelfListenCd.get() : nullptr;
    if (!tip) return;
    // -1 is the request to hide the tip. Any other value refreshes the offer from the game data
    // first, so the tip is not built from an earlier turn.
    if (iCdNum == -1) {
        tip->Hidden();
        return;
    }
    tip->SetTingInfo(data()->m_spcTing);
    tip->ShowTingCd(iCdNum);
}

void QELT_GameView::CallBackShowFlow(int32_t i) {
    if (QELT_SelfHandCd* self = SelfHand()) self->ShowCdFlower(i, false);
}

// ---- claims and quads ----

void QELT_GameView::HandleCheaNotice(const CheaNoticeMsgDef& m) {
    const int32_t t = num(m.cCheaMjTable);
    const int32_t s0 = num(m.cCheaMj[0]), s1 = num(m.cCheaMj[1]), s2 = num(m.cCheaMj[2]);
    const bool self = m.cTableNumExtra == kPlayerSeat;
    QELT_HandCdBase* hand = HandOf(m.cTableNumExtra);
    if (hand && showable(t, "sequence")) {
        // The claimed tile joins the hand first, so that all three tiles of the meld can then be
        // removed alike. Claiming 5 with 4 and 6 in hand adds 5 and removes 4, 5 and 6, a net loss
        // of two.
        hand->AddCdMJ(t, !self, false);
        // The claimed tile came from the other side, so it leaves that side's discard row, not the
        // claimer's.
        removeLastSent(SendRowOf(self ? 3 : kPlayerSeat));
        for (int32_t s : {s0, s1, s2}) hand->RemoveOneCdByNum(s, !self);
        if (self) hand->ReorderCd();
        hand->AddCPG(meld(0, s0, s1, s2));
        playMeld(m.cTableNumExtra, hand, &QELT_GameUI::PlayAnimChi);
        if (self) QELT_Sound::SpeekUserCPG(hand->GetCPGNum(), 0.5f);
    }
    QELT_Sound::Speak(T::SPK_CHI, 0);
    lock(0.5f);
}

void QELT_GameView::HandlePenNotice(const PenNoticeMsgDef& m) {
    const int32_t t = num(m.cPenMj);
    const bool self = m.cTableNumExtra == kPlayerSeat;
    QELT_HandCdBase* hand = HandOf(m.cTableNumExtra);
    if (hand && showable(t, "triplet")) {
        // Two copies leave the hand; the third is the discard, which is taken off the other side's
        // row below.
        hand->RemoveOneCdByNum(t, true);
        hand->RemoveOneCdByNum(t, true);
        removeLastSent(SendRowOf(self ? 3 : kPlayerSeat));
        hand->AddCPG(meld(1, t, t, t));
        playMeld(m.cTableNumExtra, hand, &QELT_GameUI::PlayAnimPen);
        if (self) QELT_Sound::SpeekUserCPG(hand->GetCPGNum(), 0.5f);
    }
    QELT_Sound::Speak(T::SPK_PEN, 0);
    lock(0.5f);
}

void QELT_GameView::HandleGunNotice(const GunNoticeMsgDef& m) {
    const int32_t t = num(m.cGunMj);
    const bool self = m.cTableNumExtra == kPlayerSeat;
    QELT_HandCdBase* hand = HandOf(m.cTableNumExtra);
    if (hand && showable(t, "quad")) {
        std::vector<CPGSpriteInfo> melds;
        hand->GetCPGInfo(melds);
        // An exposed triplet of the same tile means the quad extends it, so that meld is converted
        // in place. Otherwise the tiles leave the hand and a new quad meld is added.
        const bool triplet = std::any_of(melds.begin(), melds.end(), [&](const CPGSpriteInfo& i) {
            return i.iCPGType == 1 && i.iCdNum[0] == t;
        });
        if (triplet) {
            hand->ChangePToG(t);
        } else {
            for (int k = 0; k < 4; ++k) hand->RemoveOneCdByNum(t, false);
            hand->ReorderCd();
            hand->AddCPG(meld(2, t, t, t, t, m.cGunType == 0));
        }
        // Type 0 is a quad made with the other side's discard, so that tile leaves its row. For
        // other types the row stays as it is.
        if (m.cGunType == 0) removeLastSent(SendRowOf(self ? 3 : kPlayerSeat));
        playMeld(m.cTableNumExtra, hand, &QELT_GameUI::PlayAnimGun);
        if (self) QELT_Sound::SpeekUserCPG(hand->GetCPGNum(), 0.5f);
    }
    // A quad may turn up another bonus tile; a negative byte means there is none. This does not
    // depend on whether the hand could be updated.
    if (m.cBaiPai >= 0) {
        if (QELT_GameUI* ui = UI())
            if (QELT_BaoPaiCd* bao = ui->m_pBaoPaiCd.get()) bao->AddBaoPai(num(m.cBaiPai));
        data()->m_vcBaiPai.push_back(num(m.cBaiPai));
    }
    QELT_Sound::Speak(T::SPK_GANG, 0);
    lock(0.5f);
}

void QELT_GameView::HandleFlushHdCdServer(const FlushHDCdServerDef& m) {
    data()->m_msgFlushHDCd = m;
    // Here position 0 is the computer and 1 the player. The message is stored in any case, but a
    // hand is rebuilt only for flush type 0 and one of these two positions.
    QELT_HandCdBase* hand = m.iTablePos == 0 ? static_cast<QELT_HandCdBase*>(CompHand())
                            : m.iTablePos == 1 ? static_cast<QELT_HandCdBase*>(SelfHand())
                                               : nullptr;
    if (!hand || m.cFlushType != 0) return;
    engine::Array<CPGCdInfoDef> melds;
    for (size_t k = 0; k < m.cpgCd.size(); ++k) melds.push_back(m.cpgCd[k]);
    ResetHandleCd(hand, arrayOf(m.cCds), melds);
}

// Replaces the hand by the server's picture of it: at most 14 loose tiles and 4 melds. Negative
// bytes are empty slots and are skipped without a log entry.
void QELT_GameView::ResetHandleCd(QELT_HandCdBase* hand, const engine::Array<int8_t>& cCds,
                                  const engine::Array<CPGCdInfoDef>& cpg) {
    if (!hand) return;
    hand->RemoveAllCds();
    for (size_t k = 0; k < cCds.size() && k < 14; ++k)
        if (cCds[k] >= 0 && showable(num(cCds[k]), "hand rebuild")) hand->AddCdMJ(num(cCds[k]), false, false);
    hand->ReorderCd();
    for (size_t k = 0; k < cpg.size() && k < 4; ++k) {
        const CPGCdInfoDef& c = cpg[k];
        const int32_t b = num(c.cCPGCd);
        if (c.cCPGType == 2) {
            hand->AddCPG(meld(2, b, b, b, b, c.cGunType == 0));
        } else if (c.cCPGType == 1) {
            hand->AddCPG(meld(1, b, b, b));
        } else if (c.cCPGType == 0) {
            // The message gives the sequence's lowest tile. With base 3 and taken tile 3, the row
            // 3, 4, 5 becomes 4, 3, 5; with 5 taken it becomes 3, 5, 4. A taken 4 is already in
            // the middle.
            CPGSpriteInfo seq = meld(0, b, b + 1, b + 2);
            const int32_t taken = num(c.cCheaCd);
            // The taken tile is shown in the middle.
            for (size_t pos : {size_t(0), size_t(2)})
                if (seq.iCdNum[pos] == taken) {
                    seq.iCdNum[pos] = b + 1;
                    seq.iCdNum[1] = taken;
                    break;
                }
            hand->AddCPG(seq);
        } else {
            // The first entry with another type ends the list, so later entries are not read.
            break;
        }
    }
}

// ---- the player's choices ----

void QELT_GameView::CallSpecialBtn(int32_t iBtnID) {
    switch (iBtnID) {
        case QELT_ActLayer::BTN_CHI: OnBtnChi(); break;
        case QELT_ActLayer::BTN_PENG: OnBtnPen(); break;
        case QELT_ActLayer::BTN_GANG: OnBGun(); break;
        case QELT_ActLayer::BTN_TING: OnBtnTing(); break;
        case QELT_ActLayer::BTN_HU: OnBtnHu(); break;
        case QELT_ActLayer::BTN_MOPAI: OnBtnMoPai(); break;
        case QELT_ActLayer::BTN_CANCAL: OnBtnCancel(); break;
        default: break;
    }
}

void QELT_GameView::OnBtnChi() {
    auto d = data();
    const SpcChiInfoDef& chi = d->m_spcChi;
    // An offer counts only while the player is being asked, and only if it concerns the latest
    // discard; one left over from an earlier tile is ignored.
    if (d->m_iStatu != D::PS_WAIT_CHECK || chi.cTableMj != d->m_cLastSendMj || chi.cChiNum <= 0) return;
    if (QELT_SelfHandCd* self = SelfHand()) self->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_CHISELECT, nullptr);
    // With a single possible sequence there is nothing to choose, so the request goes out at once.
    if (chi.cChiNum == 1) {
        CallChiSelect(0);
        return;
    }
    ShowChiSelectLayer(true);
    offerCancelOnly();
}

void QELT_GameView::ShowChiSelectLayer(bool bShow) {
    QELT_GameUI* ui = UI();
    QELT_ChiSelectLayer* layer = ui ? ui->m_pChiSelectLayer.get() : nullptr;
    if (!layer) return;
    auto d = data();
    // Showing needs at least two sequences for the latest discard. If that fails, the layer is
    // left as it is rather than hidden.
    if (bShow && d->m_spcChi.cChiNum > 1 && d->m_spcChi.cTableMj == d->m_cLastSendMj)
        layer->ShowSelectChiCd(d->m_spcChi);
    else if (!bShow)
        layer->setVisible(false);
}

void QELT_GameView::CallChiSelect(int32_t iIndex) {
    const SpcChiInfoDef& chi = data()->m_spcChi;
    if (chi.cChiNum <= 0) return;
    // The server's count never reaches past the three offered sequences.
    const int32_t offered = std::min<int32_t>(chi.cChiNum, int32_t(chi.cChiMj.capacity() / 2));
    // Each option takes two entries of cChiMj, and the request names the lowest tile of the
    // sequence. With 5 on the table, the pair 4, 6 sends 4 and the pair 6, 7 sends 5. An index
    // outside the offer passes instead.
    if (iIndex >= 0 && iIndex < offered)
        msg()->sendCheaReq(std::min(chi.cTableMj, chi.cChiMj[size_t(2 * iIndex)]));
    else
        OnBtnMoPai();
    resetButtons();
}

void QELT_GameView::OnBtnPen() {
    auto d = data();
    const int8_t pen = d->m_spcPen.cPenMj;
    // A negative tile means no triplet is on offer.
    if (d->m_iStatu != D::PS_WAIT_CHECK || pen < 0 || pen != d->m_cLastSendMj) return;
    msg()->sendPenReq(pen);
}

void QELT_GameView::OnBGun() {
    auto d = data();
    const SpcGunInfoDef& gun = d->m_spcGun;
    // A quad can be declared both on a discard and on the player's own turn, so two states are
    // accepted here, unlike for the other claims.
    if (gun.cGunNum <= 0 || (d->m_iStatu != D::PS_WAIT_CHECK && d->m_iStatu != D::PS_WAIT_SEND)) return;
    const size_t offered = std::min<size_t>(size_t(gun.cGunNum), gun.cGunMj.capacity());
    if (offered == 1) {
        CallSendGangReq(num(gun.cGunMj[0]));
        return;
    }
    // Among several quads, one of type 0, made with the discard, is taken without asking. The
    // selection opens only if the offer has none of that type.
    for (size_t k = 0; k < offered; ++k)
        if (gun.cGunType[k] == 0) {
            CallSendGangReq(num(gun.cGunMj[k]));
            return;
        }
    if (QELT_SelfHandCd* self = SelfHand()) self->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_GANGSELECT, nullptr);
    ShowGunSelectLayer(true);
    offerCancelOnly();
}

void QELT_GameView::ShowGunSelectLayer(bool bShow) {
    QELT_GameUI* ui = UI();
    QELT_GunSelectLayer* layer = ui ? ui->m_pGunSelectLayer.get() : nullptr;
    if (!layer) return;
    if (bShow)
        layer->ShowSelectChiCd(data()->m_spcGun);
    else
        layer->setVisible(false);
}

void QELT_GameView::CallSendGangReq(int32_t iCdNum) {
    const SpcGunInfoDef& gun = data()->m_spcGun;
    const int8_t b = byteOf(iCdNum);
    // A negative count is raised to 0 before the cast. Cast directly, -1 would become a huge
    // size_t, and the scan would run over the full capacity of entries that were never offered.
    const size_t offered = std::min<size_t>(size_t(std::max<int8_t>(gun.cGunNum, 0)), gun.cGunMj.capacity());
    for (size_t k = 0; k < offered; ++k)
        if (gun.cGunMj[k] == b) {
            msg()->sendGunReq(b);
            resetButtons();
            return;
        }
}

void QELT_GameView::OnBtnTing() {
    auto d = data();
    const SpcTingInfoDef& ting = d->m_spcTing;
    if (d->m_iStatu != D::PS_WAIT_SEND || ting.cCanSendNum <= 0) return;
    // The offer lives only for this call and is passed by address, so the hand must take what it
    // needs before SetMouseState returns.
    SpecialResultDef offer;
    offer.iTingNum = std::min<int32_t>(ting.cCanSendNum, int32_t(offer.iTingCdNum.size()));
    for (int32_t k = 0; k < offer.iTingNum; ++k) offer.iTingCdNum[size_t(k)] = num(ting.cCanSendMj[size_t(k)]);
    if (QELT_SelfHandCd* self = SelfHand()) self->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_TINGSELECT, &offer);
    if (QELT_GameUI* ui = UI())
        if (QELT_WillListenCdLayer* tip = ui->m_pSelfListenCd.get()) tip->ShowTingCd(QELT_WillListenCdLayer::kAskForDiscard);
    offerCancelOnly();
}

void QELT_GameView::OnBtnHu() {
    if (data()->m_spcServer.cSpcStatu[D::SPC_WHO] != 1) return;
    // Discarding is switched off before the win is declared, so no tile can be played while the
    // answer is pending.
    if (QELT_SelfHandCd* self = SelfHand()) self->SetIfCanSend(false);
    msg()->sendWhoPaiReq(0);
}

// The same button means different things by state: passing on a discard, answering the first
// change with 0, or, in any other state, backing out of an open choice.
void QELT_GameView::OnBtnMoPai() {
    const int32_t state = data()->m_iStatu;
    if (state == D::PS_WAIT_CHECK)
        msg()->sendMoPaiReq();
    else if (state == D::PS_WAIT_FIRST_CHANGE)
        msg()->sendChangeMjReq(0);
    else
        OnBtnCancel();
}

void QELT_GameView::OnBtnCancel() {
    ShowChiSelectLayer(false);
    ShowGunSelectLayer(false);
    ShowWillListen(-1);
    if (QELT_SelfHandCd* self = SelfHand()) {
        self->ClearAllSelect();
        self->ClearAllShadow();
    }
    auto d = data();
    // With the drawn tile set to -1, the replay restores state, buttons and clock but does not add
    // the tile a second time.
    d->m_msgSendCdSever.cGetMj = -1;
    // The handler assigns its argument to this stored message, so it is given a separate copy
    // rather than a reference to the very field it overwrites.
    const SendMjServerMsgDef again = d->m_msgSendCdSever;
    HandleSendMjServer(again);
}

void QELT_GameView::OnBtnChange() {
    // Uses the same request as a win, with 1 in place of 0 to ask for the change.
    msg()->sendWhoPaiReq(1);
    QELT_Sound::Speak(T::SPK_CHANGE, 0);
}

void QELT_GameView::CallBackQaingHuUIEnd(int32_t iQiang) {
    if (iQiang == 1) OnBtnChange();
}

// No layer is opened: showing answers the first change at once through OnBtnMoPai, and hiding does
// nothing.
void QELT_GameView::ShowFirstChangeLayer(bool bShow) {
    if (bShow) OnBtnMoPai();
}
