/*
 * Shows message boxes one at a time. Requests wait in m_listAllRequest, and TakeNext moves the
 * front one into m_sConfig, the current box. A click or an expired countdown runs the matching
 * callback and then takes the next request. While m_sConfig is empty, clicks and updates do
 * nothing.
 */
#include "MsgBoxLogic.h"


#include "CMsgBox.h"
#include "DebugTools.h"
#include "engine/platform/Platform.h"
#include "engine/core/Time.h"

MsgBoxLogic::MsgBoxLogic() { Initialise(); }

MsgBoxLogic::~MsgBoxLogic() { Detach(); }

// Clears the facade's pointer only while it still names this object, so an implementation
// installed later is kept.
void MsgBoxLogic::Detach() {
    CMsgBox* facade = CMsgBox::existingInst();
    if (facade && facade->m_sMsgBoxImp == this) facade->m_sMsgBoxImp = nullptr;
}

void MsgBoxLogic::Initialise() {
    m_sConfig.reset();
    m_iDefTime = 9;
    m_bShow = false;
    m_bIfClock = false;
}

void MsgBoxLogic::SetDefFun(VoidFunc pFun) {
    m_sFunDef = std::move(pFun);
    m_bFunDefOwned = false;
    m_pFunDefOwner.reset();
}

void MsgBoxLogic::SetDefFun(VoidFunc pFun, engine::Ref<engine::Object> owner) {
    m_sFunDef = std::move(pFun);
    m_bFunDefOwned = true;
    m_pFunDefOwner = std::move(owner);
}

// A default function set without an owner stays until replaced; one with an owner is dropped here
// once that owner is gone, before it can be called.
bool MsgBoxLogic::HasLiveDefault() {
    if (m_sFunDef && m_bFunDefOwned && !m_pFunDefOwner) {
        DebugTools::LogWarning("MsgBox: default function dropped, its owner is gone");
        SetDefFun(nullptr);
    }
    return static_cast<bool>(m_sFunDef);
}

void MsgBoxLogic::show(const std::string& msg, VoidFunc ok, VoidFunc cancel, bool defaultOK, int32_t clock) {
    DebugTools::Log("ShowMessage: " + msg);
    // The type must be read from cancel before cancel is moved into the queue.
    BUTTON_TYPE type = cancel ? BTN_OKCANCEL : BTN_OK;
    m_listAllRequest.emplace_back(msg, type, std::move(ok), std::move(cancel), defaultOK, clock);
    if (!m_bShow) TakeNext();
}

void MsgBoxLogic::TakeNext() {
    if (m_listAllRequest.empty()) {
        CallVisible(false);
        m_sConfig.reset();
        return;
    }
    // onUpdate leaves this time alone while no box is current, so without a fresh start the idle
    // time would be charged to the new box.
    m_fLastTimeCheck = engine::Time::realtimeSinceStartup();
    m_sConfig = std::move(m_listAllRequest.front());
    m_listAllRequest.pop_front();
    // A clock of 0 is a countdown too and expires at the next update; only negative values mean
    // none.
    m_bIfClock = m_sConfig->time >= 0;
    UtTimer();
    CallVisible(true);
}

void MsgBoxLogic::CallClickOK() {
    if (!m_sConfig) return;
    if (m_sConfig->OnOKFunc) {
        DebugTools::Log("MsgBox.CallClickOK clicked. " + m_sConfig->strMsg);
        VoidFunc ok = m_sConfig->OnOKFunc;  // the callback may queue boxes
        ok();
        TakeNext();
    } else if (HasLiveDefault()) {
        // Called through a copy, since the function may itself replace m_sFunDef while it runs.
        VoidFunc fallback = m_sFunDef;
        fallback();
        TakeNext();
    } else {
        CallVisible(false);
        // With the config gone, further clicks and updates return early and do not ask to quit
        // again.
        m_sConfig.reset();
        DebugTools::LogWarning("MsgBox: OK without callback or default function, quitting");
        engine::Platform::current().app.quit();
    }
}

void MsgBoxLogic::CallClickCancel() {
    if (!m_sConfig) return;
    if (m_sConfig->OnCancelFunc) {
        VoidFunc cancel = m_sConfig->OnCancelFunc;
        cancel();
    }
    TakeNext();
}

void MsgBoxLogic::onUpdate() {
    if (!m_sConfig) return;
    float now = engine::Time::realtimeSinceStartup();
    // Real time is gathered into one-second pulses, and an update takes off at most one: with 0.4
    // left, a frame of 0.5 s lowers the countdown by 1 and starts a new full second.
    m_fPulseLeftTime -= now - m_fLastTimeCheck;
    m_fLastTimeCheck = now;
    if (m_fPulseLeftTime <= 0.0f) {
        m_fPulseLeftTime = 1.0f;
        if (m_bShow && m_bIfClock) {
            m_sConfig->time -= 1;
            UtTimer();
        }
    }
    // Tested in the same update that lowers the time, so going from 1 to 0 presses the button at
    // once.
    if (!m_bIfClock || m_sConfig->time > 0) return;
    if (m_sConfig->btnType == BTN_OKCANCEL) {
        if (m_sConfig->defaultBtnIsOK) {
            CallClickOK();
        } else {
            CallClickCancel();
        }
    } else if (m_sConfig->btnType == BTN_OK) {
        CallClickOK();
    }
}
