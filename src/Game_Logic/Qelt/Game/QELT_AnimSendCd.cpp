/*
 * Shows a discard as a single tile moving from the hand to the seat's row. StartAnim picks the
 * hand tile, adds a hidden copy to the row, tweens a reusable flying tile between the two and
 * removes the original. OnTimer then swaps the flying tile for the row's tile and reports to the
 * game view. Notices with nothing to fly take the same timed end, so the view gets its report
 * either way.
 */
#include "Game_Logic/Qelt/Game/QELT_AnimSendCd.h"

#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

// Built on first use. The instance belongs to g_pInst, so a pointer kept across Close dangles.
QELT_AnimSendCd* QELT_AnimSendCd::GetInst() {
    if (!g_pInst) g_pInst = std::make_unique<QELT_AnimSendCd>();
    return g_pInst.get();
}

void QELT_AnimSendCd::Close() { g_pInst.reset(); }

void QELT_AnimSendCd::Init() {
    m_pHandleCd = {};
    m_pSendCd = {};
    m_pTableSendMj = {};
    m_pFlyCdMj = {};
    m_iRemoveIndex = -1;
    m_bAnimEnd = true;
}

void QELT_AnimSendCd::Clean() {
    if (QELT_CdMj* fly = m_pFlyCdMj.get()) fly->setVisible(false);
    m_pHandleCd = {};
    m_pSendCd = {};
    m_pTableSendMj = {};
}

// m_bEndDue is kept apart from m_bAnimEnd because a notice with nothing to fly leaves m_bAnimEnd
// true while its report to the view is still pending.
void QELT_AnimSendCd::EndIn(float seconds) {
    SetTimer(kEndTimer, seconds, 1);
    m_bEndDue = true;
}

void QELT_AnimSendCd::StartAnim(QELT_SpriteCdManage* hand, QELT_SendCd* row, const SendMjNoticeMsgDef& notice) {
    // A running animation, or one whose end is still due, ends first.
    if (!m_bAnimEnd || m_bEndDue) OnTimer(kEndTimer);
    m_pHandleCd = {};
    m_pSendCd = {};
    m_pTableSendMj = {};
    m_iRemoveIndex = -1;
    m_bAnimEnd = true;

    QELT_GameUI* ui = QELT_GameUI::Instance();
    engine::SceneObject* effect = ui ? ui->m_pObjEffect.get() : nullptr;
    if (effect) {
        // The flying tile is looked up by name under the effect object and made only when absent,
        // so later discards reuse it.
        engine::Transform* found = effect->transform()->find(kFlyName);
        QELT_CdMj* fly = found ? found->sceneObject()->get<QELT_CdMj>() : nullptr;
        if (!fly && (fly = QELT_CdMj::Create(effect))) fly->sceneObject()->setName(kFlyName);
        m_pFlyCdMj = engine::Ref<QELT_CdMj>(fly);
    }
    if (QELT_CdMj* fly = m_pFlyCdMj.get()) fly->setVisible(false);

    m_msgNotice = notice;
    m_pHandleCd = engine::Ref<QELT_SpriteCdManage>(hand);
    m_pSendCd = engine::Ref<QELT_SendCd>(row);
    const int32_t t = QELT_JudgeCd::MakeCharToCdNum(notice.cSendMj);

    int32_t chosen = -1;
    if (hand) {
        const auto& cds = hand->m_vcCds;
        // Searches from the last tile back, so the highest matching index wins; empty slots are
        // skipped.
        auto pick = [&](auto&& pred) {
            for (size_t k = cds.size(); k-- > 0;)
                if (cds[k] && pred(*cds[k])) return int32_t(k);
            return -1;
        };
        // Prefers a selected tile of the right number, then an unselected one, then a face-hidden
        // tile (44). With tiles 5, 7, 7, 44 and t = 7, a selected index 1 is chosen; with no
        // selection it is index 2. With t = 9 the hidden tile at index 3 goes.
        chosen = pick([&](QELT_CdMj& cd) { return cd.IsSelect() && cd.GetCdNum() == t; });
        if (chosen < 0) chosen = pick([&](QELT_CdMj& cd) { return cd.GetCdNum() == t; });
        if (chosen < 0) chosen = pick([&](QELT_CdMj& cd) { return cd.GetCdNum() == QELT_CdMj::HIDE_CD_NUM; });
    }
    if (chosen < 0 || !row) {
        EndIn(kFlySeconds);  // nothing flies, nothing joins the row
        return;
    }
    m_iRemoveIndex = chosen;
    // The row gets its tile now, hidden, because its position and scale are the target of the
    // flight; OnTimer reveals it.
    row->AddCdMJ(t, false, false);
    QELT_CdMj* table = row->GetLastCd();
    m_pTableSendMj = engine::Ref<QELT_CdMj>(table);
    if (table) table->setVisible(false);

    QELT_CdMj* from = hand->GetCdsByIndex(chosen);
    QELT_CdMj* fly = m_pFlyCdMj.get();
    if (from && table && fly) {
        // Number, position and scale go to the flying tile before RemoveOneCdByIndex below takes
        // the source tile out of the hand.
        from->setVisible(false);
        fly->SetCdNum(t);
        fly->SetShowType(QELT_CdMj::SH_FACE_DOWN);
        fly->Flush();
        fly->transform()->setPosition(from->transform()->position());
        fly->transform()->setLocalScale(from->transform()->localScale());
        engine::tween::move(fly->transform(), table->transform()->position(), kFlySeconds)->setEase(engine::Ease::InSine);
        engine::tween::scale(fly->transform(), table->transform()->localScale(), kFlySeconds)->setEase(engine::Ease::InSine);
    }
    hand->RemoveOneCdByIndex(chosen, true);
    EndIn(kFlySeconds);
    m_bAnimEnd = false;
}

// Also called directly by StartAnim to cut a running flight short, hence the KillTimer: the old
// timer must not fire into the next animation. Both flags are settled before the view is told, so
// a StartAnim made from that callback does not end this one again.
void QELT_AnimSendCd::OnTimer(int32_t iTimerID) {
    if (iTimerID != kEndTimer) return;
    KillTimer(kEndTimer);
    m_bEndDue = false;
    if (QELT_CdMj* table = m_pTableSendMj.get()) table->setVisible(true);
    if (QELT_CdMj* fly = m_pFlyCdMj.get()) fly->setVisible(false);
    m_bAnimEnd = true;
    if (QELT_GameView* view = QELT_GameView::Instance()) view->CallBackAnimEnd(engine::Value(), kName);
}
