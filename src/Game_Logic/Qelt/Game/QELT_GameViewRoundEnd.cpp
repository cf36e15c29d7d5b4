// The table view from the round's result to the next waiting table, and the
// table rebuilt from the server's snapshot after a reconnection.
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/HaiDi/QELT_HaiDiLayer.h"
#include "Game_Logic/Qelt/Result/QELT_Result.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

using D = QELT_GameData;
using T = QELT_SoundType;

namespace {

std::shared_ptr<D> data() { return D::GetInst(); }
int32_t num(int8_t b) { return QELT_JudgeCd::MakeCharToCdNum(b); }
// Types 0 and 4 are the results without a winner. The test sets the wait before the round end
// starts and decides whether DoOpenCd2 plays the win sounds.
bool somebodyWon(int32_t type) { return type != 0 && type != 4; }
// Copies element by element, so it takes whatever container a message field uses, as long as it
// has size() and operator[]. Negative filler entries are copied too and have to be skipped by the
// reader.
template <class A>
engine::Array<int8_t> tilesOf(const A& a) {
    engine::Array<int8_t> out;
    for (size_t k = 0; k < a.size(); ++k) out.push_back(a[k]);
    return out;
}
template <class A>
engine::Array<CPGCdInfoDef> meldsOf(const A& a) {
    engine::Array<CPGCdInfoDef> out;
    for (size_t k = 0; k < a.size(); ++k) out.push_back(a[k]);
    return out;
}
// Null when there is no UI, when the slot is empty or when it holds another kind of component, so
// callers test the result.
QELT_Result* resultPanel() {
    QELT_GameUI* ui = QELT_GameView::UI();
    return ui ? dynamic_cast<QELT_Result*>(ui->m_pResult.get()) : nullptr;
}
void showWood(const engine::Ref<engine::Image>& img, bool b) {
    if (engine::Image* i = img.get()) i->sceneObject()->setActive(b);
}
// Tile numbers the table shows; others from the server are logged and left out.
bool tileOk(int32_t n, const char* what) {
    // The 34 valid numbers run from 0 to 33. A converted byte outside them, such as -1 or 34, must
    // not reach a hand or row, so callers test before they add or move a tile.
    if (n >= 0 && n <= 33) return true;
    LogManager::getInst()->LogError(std::string("qelt round end: tile number ") + std::to_string(n) + " ignored in " + what);
    return false;
}

}  // namespace

// ---- records of the round end ----

void QELT_GameView::HandleHaiDiGameSever(const HaiDiGameServerDef& m) {
    // Only recorded here. DoHaiDi later passes this stored copy to its layer.
    data()->m_msgHaiDi = m;
    data()->m_cHasHaiDi = 1;
}

void QELT_GameView::HandleDuiHuaGameServer(const DuiHuaGameSeverDef& m) {
    data()->m_msgDuiHua = m;
    data()->m_cHasDuiHua = 1;
}

// The message is stored before the timer is set, because the steps of the round end read
// m_msgResult instead of taking it as a parameter. With 200 from the round and 50 from hai di, the
// player's balance gets 250 in one call. A result of type 2 starts the round end after 0.01 s, a
// type 0 after 1.5 s.
void QELT_GameView::HandleResultServer(const ResultServerMsgDef& m) {
    QELT_GameUI* ui = UI();
    if (ui) ui->CloseClock();
    data()->m_msgResult = m;
    if (ui) ui->AddMy(m.iMyResult + m.iHaiDlWinMy);
    if (QELT_SelfHandCd* self = SelfHand()) self->ClearAllSelect();
    SetTimer(TIME_DO_RESULT, somebodyWon(m.iResultType) ? 0.01f : 1.5f, 1);
}

// ---- the chain ----

void QELT_GameView::ClearTableForEnd() {
    // Several steps of the round end call this in turn; a repeated call finds the rows already
    // empty and changes nothing more.
    for (int32_t seat : {kPlayerSeat, 3})
        if (QELT_SendCd* row = SendRowOf(seat)) row->RemoveAllCds();
    QELT_GameUI* ui = UI();
    if (!ui) return;
    if (QELT_BaoPaiCd* bao = ui->m_pBaoPaiCd.get()) {
        bao->RemoveAllBaoPai();
        bao->setVisible(false);
    }
    ui->SetBetVisible(false);
}

void QELT_GameView::DoHaiDi() {
    data()->m_iStatu = D::PS_HAI_DI_GAME;
    ClearTableForEnd();
    QELT_GameUI* ui = UI();
    auto* layer = ui ? dynamic_cast<QELT_HaiDiLayer*>(ui->m_pHaiDiLayer.get()) : nullptr;
    // A layer still in the UI's slot is reused; otherwise one is opened and stored there, where
    // CallBackHaiDiEnd and CleanTable look for it.
    if (ui && !layer) {
        layer = QELT_HaiDiLayer::OpenUI();
        ui->m_pHaiDiLayer = engine::Ref<engine::Component>(layer);
    }
    // Without a layer nothing would ever call CallBackHaiDiEnd, so the chain is continued from
    // here and the round still reaches its result.
    if (!layer) {
        LogManager::getInst()->LogError("qelt hai di: no layer; the hands are opened at once");
        DoOpenCd0();
        return;
    }
    layer->Show(data()->m_msgHaiDi);
    // The layer can only be had through ui, so ui is not null once layer has passed the test
    // above.
    ui->SetMaskVisible(true);
}

void QELT_GameView::CallBackHaiDiGetWhoCd(int32_t iCdNum) {
    QELT_SelfHandCd* self = SelfHand();
    // A hand waiting for a tile holds 13, 10, 7, 4 or 1 tiles, which all leave 1 when divided by
    // 3. After the tile is added, 14 leaves 2, so a second call for the same hand is refused.
    if (!self || self->GetHandleCdCount() % 3 != 1 || !tileOk(iCdNum, "hai di")) return;
    self->AddCdMJ(iCdNum, false, false);
    self->ResetAllCdPosition();
}

void QELT_GameView::CallBackHaiDiEnd() {
    if (QELT_GameUI* ui = UI()) {
        if (auto* layer = dynamic_cast<QELT_HaiDiLayer*>(ui->m_pHaiDiLayer.get())) {
            // With the slot emptied, the next DoHaiDi opens a new layer instead of showing this
            // one again.
            ui->m_pHaiDiLayer = {};
            layer->setVisible(false);
            layer->Clear();
        }
        ui->SetMaskVisible(false);
    }
    DoOpenCd0();
}

void QELT_GameView::DoOpenCd0() {
    const ResultServerMsgDef& r = data()->m_msgResult;
    // In this one case the computer's hand is not rebuilt here. Two timers are set instead,
    // TIME_QIANGHU_ANIM_0 at 1.0 s and TIME_OPEN_CD1 half a second later. Every other result, a
    // draw included, rebuilds the hand and goes on within the same call.
    if (r.iResultType == 2 && r.cWhoType == 2) {
        SetTimer(TIME_QIANGHU_ANIM_0, 1.0f, 1);
        SetTimer(TIME_OPEN_CD1, 1.5f, 1);
        return;
    }
    ResetHandleCd(CompHand(), tilesOf(r.cCompCd), meldsOf(r.compCpgCd));
    DoOpenCd1();
}

void QELT_GameView::OnRevealHands() {
    const ResultServerMsgDef& r = data()->m_msgResult;
    // Both hands are rebuilt first, since SetHandleCdToBack picks the winning tile out of the
    // tiles the hand then holds.
    ResetHandleCd(CompHand(), tilesOf(r.cCompCd), meldsOf(r.compCpgCd));
    ResetHandleCd(SelfHand(), tilesOf(r.cUserCd), meldsOf(r.userCpgCd));
    if (QELT_SelfHandCd* self = SelfHand())
        if (tileOk(num(r.cWhoCd), "winning tile")) self->SetHandleCdToBack(num(r.cWhoCd));
}

void QELT_GameView::DoOpenCd1() {
    const ResultServerMsgDef& r = data()->m_msgResult;
    const int32_t w = num(r.cWhoCd);
    // Shows where the winning tile went; draws, cWhoType 2 and an invalid tile number skip
    // straight to DoOpenCd2. With cWhoType 1 the tile was the loser's last discard, so it leaves
    // that row. For iResultType 2 and tile 5, the computer's row loses its last tile and the
    // player's hand gains a 5 at its back.
    if (r.iResultType >= 1 && r.iResultType <= 3 && r.cWhoType != 2 && tileOk(w, "winning tile")) {
        const bool compWon = r.iResultType == 1;
        if (r.cWhoType == 1) {
            if (compWon) {
                if (QELT_SendCd* row = SendRowOf(kPlayerSeat)) row->RemoveLast();
                if (QELT_OtherHandCd* comp = CompHand()) comp->SetHandleCdToBack(w);
            } else {
                if (QELT_SendCd* row = SendRowOf(3)) row->RemoveLast();
                if (QELT_SelfHandCd* self = SelfHand()) {
                    // The player's hand is still the one from play and lacks the discarded tile,
                    // so it is added here. The computer's hand was rebuilt from the result in
                    // DoOpenCd0, so there the tile is only moved.
                    self->AddCdMJ(w, false, false);
                    self->ResetAllCdPosition();
                    self->SetHandleCdToBack(w);
                }
            }
        } else if (compWon) {
            // No discard is involved here, so no row changes. When the player wins this way, the
            // hand is left as it stands.
            if (QELT_OtherHandCd* comp = CompHand()) comp->SetHandleCdToBack(w);
        }
    }
    DoOpenCd2();
}

void QELT_GameView::DoOpenCd2() {
    auto d = data();
    d->m_iStatu = D::PS_GAME_END;
    if (QELT_SelfHandCd* self = SelfHand()) self->ClearAllSelect();
    const ResultServerMsgDef& r = d->m_msgResult;
    // A round without a winner waits 1 s before TIME_OPEN_CD_END, a won one 3.5 s, which leaves
    // time for the speech and the animation.
    float gap = 1.0f;
    if (somebodyWon(r.iResultType)) {
        QELT_GameUI* ui = UI();
        if (r.cWhoType == 1) {
            QELT_Sound::Speak(T::SPK_FANPAO, 0);
            if (ui) ui->PlayAnimFangPao(0, engine::Vector3{});
        } else {
            QELT_Sound::Speak(T::SPK_ZIMO, 0);
            if (ui) ui->PlayAnimZm(0, engine::Vector3{});
        }
        // The first argument is 1 when the player won and 0 when the computer did; the second is 1
        // when the win came from a discard.
        QELT_Sound::SpeakHu(r.iResultType != 1 ? 1 : 0, r.cWhoType == 1 ? 1 : 0, 1.5f);
        gap = 3.5f;
    }
    SetTimer(TIME_OPEN_CD_END, gap, 1);
    // Both hands are opened, the loser's too, and also after a draw.
    for (QELT_HandCdBase* h : {static_cast<QELT_HandCdBase*>(CompHand()), static_cast<QELT_HandCdBase*>(SelfHand())})
        if (h) h->SetHandState(QELT_HandCdBase::HU_STATUS);
}

void QELT_GameView::DoDuiHua() {
    data()->m_iStatu = D::PS_DUI_HUA_GAME;
    ClearTableForEnd();
    QELT_Sound::Speak(T::SPK_DUIHUA, 0);
    // The scripts show the dui hua game and call CallBackDuiHuaEnd; without them the panel follows.
    QELT_GameUI* ui = UI();
    // A nil value, from a missing UI or from the script call, means no game is on screen. A script
    // that does show the game therefore has to return something other than nil, or the result
    // panel opens over it at once.
    engine::Value shown = ui ? ui->CallLuaFunc("qelt_duihua_ui", "Show", {engine::Value::boxed(data()->m_msgDuiHua)})
                             : engine::Value();
    if (shown.isNil()) {
        LogManager::getInst()->Log("qelt dui hua: no script game; the result follows");
        DoResult();
    }
}

void QELT_GameView::DoResult() {
    data()->m_iStatu = D::PS_GAME_END;
    // Cleared here as well, so the panel does not depend on DoHaiDi or DoDuiHua having run before
    // it.
    ClearTableForEnd();
    QELT_GameUI* ui = UI();
    QELT_Result* panel = resultPanel();
    // The panel in the slot is reused until CleanTable empties it. Without a UI only the state
    // changes and the music stops.
    if (!panel && ui) {
        panel = QELT_Result::OpenUI();
        ui->m_pResult = engine::Ref<engine::Component>(panel);
    }
    if (panel) panel->Show(data()->m_msgResult);
    QELT_Sound::StopMusic();
}

void QELT_GameView::CallBackResultEnd() {
    auto d = data();
    QeltInfoNoticeDef& start = d->StartInfo();
    // The TMK values of the finished round are carried into the start info of the next one.
    start.iGameType = 0;
    start.iTmkType = d->m_msgResult.cTMKType;
    start.iTMKBetPoint = d->m_msgResult.iTMKBetPoint;
    start.iTmkCnt = d->m_msgResult.iTmkCnt;
    // Has to be set before FlushTable, which picks its branch by this state.
    d->m_iStatu = D::PS_WAIT_READY;
    FlushTable();
}

// ---- the table refreshed ----

void QELT_GameView::FlushTable() {
    // The waiting state is tested before the reconnection flag. In any other state without that
    // flag the table is neither cleaned nor rebuilt here.
    if (QELT_GameUI* ui = UI()) ui->RefreshUI();
    auto d = data();
    if (d->m_iStatu == D::PS_WAIT_READY) {
        CleanTable();
        FlushTableInWaitReady();
    } else if (d->m_bAgainLogin) {
        CleanTable();
        FlushAgainLogin();
    }
}

void QELT_GameView::CleanTable() {
    // Timers 1 to 6 drive the round and its end; killing them first keeps a pending step from
    // running on the cleaned table. TIME_SHOW_TMK_PROP_AWARD, number 7, is left running.
    for (int32_t id = TIME_TING_SEND; id <= TIME_QIANGHU_ANIM_0; ++id) KillTimer(id);
    QELT_GameUI* ui = UI();
    if (ui) {
        showWood(ui->m_pImgTingWoodSelf, false);
        showWood(ui->m_pImgTingWoodComp, false);
    }
    for (QELT_HandCdBase* h : {static_cast<QELT_HandCdBase*>(CompHand()), static_cast<QELT_HandCdBase*>(SelfHand())})
        if (h) h->ResetHandCd();
    if (!ui) return;
    if (QELT_BaoPaiCd* bao = ui->m_pBaoPaiCd.get()) {
        bao->RemoveAllBaoPai();
        bao->setVisible(false);
    }
    if (QELT_ActLayer* a = ui->m_pActLayer.get()) a->ResetActButton();
    ui->SetBetVisible(false);
    if (QELT_WillListenCdLayer* tip = ui->m_pSelfListenCd.get()) tip->Hidden();
    // Unlike CallBackHaiDiEnd this does not go on to DoOpenCd0: the table is being reset, so the
    // chain must stop here.
    if (auto* layer = dynamic_cast<QELT_HaiDiLayer*>(ui->m_pHaiDiLayer.get())) {
        ui->m_pHaiDiLayer = {};
        layer->Clear();
        ui->SetMaskVisible(false);
    }
    // The panel is cleared while the slot still holds it; the emptied slot makes the next DoResult
    // open a new one.
    if (QELT_Result* panel = resultPanel()) {
        panel->Clear();
        ui->m_pResult = {};
    }
}

void QELT_GameView::FlushTableInWaitReady() {
    auto d = data();
    // InitGame comes first, so that the game type set after it stays 0.
    d->InitGame();
    d->StartInfo().iGameType = 0;
    if (QELT_GameUI* ui = UI()) ui->ShowStart();
    QELT_Sound::PlayMusic(T::MSC_BET);
}

// ---- the reconnection ----

void QELT_GameView::HandleAgainLoginRes(const AgainLoginResDef& m) {
    auto d = data();
    // InitGame runs before anything from the snapshot is stored, so it cannot overwrite restored
    // values.
    d->InitGame();
    d->m_bAgainLogin = true;
    // The balance is kept in two places, the lobby's user info and the game logic's own player
    // node. Each is updated only if it exists.
    if (Bs_GlobalData* g = Bs_GlobalData::current())
        if (g->userInfo) g->userInfo->iMy = m.iMy;
    if (Qelt_LogicRunner* runner = Qelt_GlobalData::gameRunner.get())
        if (runner->m_pGameLogic)
            if (auto node = runner->m_pGameLogic->GetSelfPlayerNode()) node->iMy = m.iMy;
    // Only the states a table can be rebuilt in are taken; any other waits for the next deal.
    const int32_t s = m.iStatus;
    // The range test relies on the order of the state constants: a state inserted between these
    // two would be accepted as one that can be rebuilt.
    const bool known = s == D::PS_WAIT_READY || (s >= D::PS_WAIT_FIRST_CHANGE && s <= D::PS_WAIT_COMP_SEND);
    if (!known) {
        LogManager::getInst()->LogError("qelt restore: round state " + std::to_string(s) +
                                        " cannot be rebuilt; waiting for the next deal");
        // With the flag dropped and the state set to waiting, FlushTable gives an empty table, and
        // the rest of the snapshot is not read.
        d->m_bAgainLogin = false;
        d->m_iStatu = D::PS_WAIT_READY;
        FlushTable();
        return;
    }
    d->m_iStatu = s;
    d->m_cSendType = m.cSendType;
    // Negative entries are empty places. These tiles are stored as table numbers, while the hands
    // and discards below stay bytes until FlushAgainLogin converts them.
    for (size_t k = 0; k < m.cBaiPai.size(); ++k)
        if (m.cBaiPai[k] >= 0) d->m_vcBaiPai.push_back(num(m.cBaiPai[k]));
    QeltInfoNoticeDef& start = d->StartInfo();
    start.iTmkType = m.cTMKType;
    start.iTMKBetPoint = m.iTMKBetPoint;
    start.iTmkCnt = m.iTMkCnt;
    start.iYiManFan = m.iYiManFan;
    start.iTMKYiManFan = m.iTMKYiManFan;
    d->m_cLastSendMj = m.cLastSendMj;
    d->m_cLastTakeMj = m.cLastTakeMj;
    d->m_cUserListenFlag = m.cUserListenFlag;
    d->m_cCompListenFlag = m.cCompListenFlag;
    d->m_spcServer.cSpcNum = m.cSpcNum;
    d->m_spcServer.cSpcStatu = m.cSpcStatu;
    d->m_spcChi.cTableMj = m.cChiTableMj;
    d->m_spcChi.cChiNum = m.cChiNum;
    d->m_spcChi.cChiMj = m.cChiMj;
    d->m_spcPen.cPenMj = m.cPenMj;
    d->m_spcGun.cGunNum = m.cGunNum;
    d->m_spcGun.cGunMj = m.cGunMj;
    d->m_spcGun.cGunType = m.cGunType;
    d->m_spcTing.cCanSendNum = m.cTingCanSendNum;
    d->m_spcTing.cCanSendMj = m.cTingCanSendMj;
    d->m_spcTing.cSendMjHu = m.cTingSendMjHu;
    d->m_cCompCd = tilesOf(m.cCompCd);
    d->m_compCpgCd = meldsOf(m.compCpgCd);
    d->m_cUserCd = tilesOf(m.cUserCd);
    d->m_userCpgCd = meldsOf(m.userCpgCd);
    d->m_cSendCdComp = tilesOf(m.cSendCdComp);
    d->m_cSendCdUser = tilesOf(m.cSendCdUser);
    d->m_cCompListenCdIndex = m.cCompListenCdIndex;
    d->m_cUserListenCdIndex = m.cUserListenCdIndex;
    // Comes last, because the rebuild reads only what has been stored in the round data above.
    FlushTable();
}

void QELT_GameView::FlushAgainLogin() {
    auto d = data();
    // Dropped at once, so a later FlushTable does not rebuild the table from this old snapshot.
    d->m_bAgainLogin = false;
    QELT_GameUI* ui = UI();
    if (ui) {
        ui->SetBetPoint(d->GetBetPoint());
        ui->SetBetVisible(true);
        showWood(ui->m_pImgTingWoodSelf, d->m_cUserListenFlag == 1);
        showWood(ui->m_pImgTingWoodComp, d->m_cCompListenFlag == 1);
    }
    // One ready side is enough for the ready music.
    QELT_Sound::PlayMusic(d->m_cCompListenFlag == 1 || d->m_cUserListenFlag == 1 ? T::MSC_TING : T::MSC_PLAY);
    if (ui)
        if (QELT_BaoPaiCd* bao = ui->m_pBaoPaiCd.get()) {
            bao->setVisible(true);
            for (int32_t n : d->m_vcBaiPai) bao->AddBaoPai(n);
        }
    ResetHandleCd(CompHand(), d->m_cCompCd, d->m_compCpgCd);
    ResetHandleCd(SelfHand(), d->m_cUserCd, d->m_userCpgCd);
    // In this state the player has a drawn tile to discard from, so it is set apart at the back of
    // the hand just rebuilt.
    if (d->m_iStatu == D::PS_WAIT_SEND)
        if (QELT_SelfHandCd* self = SelfHand())
            if (tileOk(num(d->m_cLastTakeMj), "last drawn tile")) self->SetHandleCdToBack(num(d->m_cLastTakeMj));
    // Index 0 is the computer and 1 the player in rows, sent and ready alike; the loops below
    // depend on this shared order.
    QELT_SendCd* rows[2] = {SendRowOf(3), SendRowOf(kPlayerSeat)};
    const D::Tiles* sent[2] = {&d->m_cSendCdComp, &d->m_cSendCdUser};
    // A table restored mid-round still shows the discards it had: the
    // server's are the whole rows, not more of them.
    for (QELT_SendCd* row : rows)
        if (row) row->RemoveAllCds();
    // Reads at most the first 16 entries of each list. The test for negative entries comes before
    // tileOk, so empty places are skipped without an error in the log.
    for (size_t k = 0; k < 16; ++k)
        for (size_t s = 0; s < 2; ++s)
            if (rows[s] && k < sent[s]->size() && (*sent[s])[k] >= 0 && tileOk(num((*sent[s])[k]), "restored discard"))
                rows[s]->AddCdMJ(num((*sent[s])[k]), false, false);
    const int8_t ready[2] = {d->m_cCompListenCdIndex, d->m_cUserListenCdIndex};
    for (size_t s = 0; s < 2; ++s) {
        if (!rows[s]) continue;
        rows[s]->ResetAllCdPosition();
        // The position counts from 1; one outside the row is logged and left unmarked.
        if (ready[s] > 0) {
            // Position 5 is the tile at index 4. Zero or less means there is no discard to mark.
            if (QELT_CdMj* cd = rows[s]->GetCdsByIndex(ready[s] - 1)) {
                cd->SetTingPai(true);
                cd->Flush();
            } else {
                LogManager::getInst()->LogError("qelt restore: ready-discard position outside the row");
            }
        }
    }
    if (d->m_iStatu == D::PS_WAIT_CHECK || d->m_iStatu == D::PS_WAIT_SEND) {
        // The player's turn is resumed through the same handler as a live one, with a message
        // built here. It brings no new tile, hence -1, because the restored hand already holds its
        // tiles.
        SendMjServerMsgDef turn;
        turn.cTableNumExtra = kPlayerSeat;
        turn.cGetMj = -1;
        turn.cSendType = d->m_cSendType;
        HandleSendMjServer(turn);
    } else if (d->m_iStatu == D::PS_WAIT_FIRST_CHANGE) {
        OnBtnMoPai();
        if (ui) ui->StartClock(20);
    }
    if (ui) {
        // The game part is shown only after the table has been rebuilt.
        ui->SetStartVisible(false);
        ui->SetGameVisible(true);
    }
    // Runs even without a UI, so the loading screen does not stay up.
    Bs_LoadUi::Hide();
}
