/*
 * Plays the deal as a chain of one-shot timers: StartDealCd arms the first, and each expiry raises
 * the step counter, acts on both hands and arms the next until step 3. The table's message lock is
 * held from the start until step 3 or Stop gives it back. The state is static, so one deal runs at
 * a time, and both endings return the counter to 0 for the next.
 */
#include "Game_Logic/Qelt/Game/QELT_AnimDearCd.h"

#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "PexaBase5/TimerHelper.h"

void QELT_AnimDearCd::ScheduleNext() {
    m_iTimerId = Utilities::TimerHelper::addCallback(
        Utilities::TimerFunc([](engine::Value v) { DelayPlay(std::move(v)); }), kStepSeconds, engine::Value(), 1, false);
}

void QELT_AnimDearCd::StartDealCd(AnimEnd callBack) {
    // A lock time of 0 takes a lock that QELT_GameUI::Step does not expire, so this class must
    // return it. s_bLocked records that one was taken; without a table UI there is none to give
    // back.
    if (QELT_GameUI* ui = QELT_GameUI::Instance()) {
        ui->LockMsg(0);
        s_bLocked = true;
    }
    m_pCallBack = std::move(callBack);
    ScheduleNext();
}

void QELT_AnimDearCd::DelayPlay(engine::Value) {
    ++iTimerID;
    PlayDealEffect();
}

void QELT_AnimDearCd::PlayDealEffect() {
    QELT_GameUI* ui = QELT_GameUI::Instance();
    QELT_HandCdBase* hands[2] = {ui ? ui->m_pHandCdComp.get() : nullptr, ui ? ui->m_pHandCdSelf.get() : nullptr};
    switch (iTimerID) {
        case 1:
            for (QELT_HandCdBase* h : hands) {
                if (!h) continue;
                h->SetHandState(QELT_HandCdBase::DEAL_STATUS);
                for (auto& cd : h->m_vcCds) {
                    if (!cd) continue;
                    cd->SetSelect(false);
                    cd->SetShadow(false);
                    cd->SetShowType(QELT_CdMj::SH_BACK_DOWN);
                    cd->Flush();
                }
            }
            ScheduleNext();
            break;
        case 2:
            for (QELT_HandCdBase* h : hands) {
                if (!h) continue;
                h->SetHandState(QELT_HandCdBase::SEND_STATUS);
                h->ReorderCd();
            }
            ScheduleNext();
            break;
        // The callback is copied and the state reset before the call, so a callback that starts
        // another deal does not have its new timer and callback wiped here.
        case 3: {
            if (ui && s_bLocked) ui->UnLockMsg(false);
            s_bLocked = false;
            AnimEnd cb = m_pCallBack;
            iTimerID = 0;
            if (m_iTimerId != -1) {
                Utilities::TimerHelper::dropCallback(m_iTimerId);
                m_iTimerId = -1;
                m_pCallBack = nullptr;
            }
            if (cb) cb(engine::Value(), kName);
            break;
        }
        default: break;
    }
}

// Drops the pending callback without calling it, so whoever waits for the deal's end hears nothing
// after a Stop.
void QELT_AnimDearCd::Stop() {
    if (m_iTimerId != -1) Utilities::TimerHelper::dropCallback(m_iTimerId);
    m_iTimerId = -1;
    if (s_bLocked)
        if (QELT_GameUI* ui = QELT_GameUI::Instance()) ui->UnLockMsg(false);
    s_bLocked = false;
    iTimerID = 0;
    m_pCallBack = nullptr;
}
