#pragma once
// The logic of the message box, a scene component: a queue of requests shown
// one at a time in request order, OK/cancel callbacks, the default function and
// a countdown on real time (seconds since start-up) that presses a button by
// itself. The visible box derives from it and draws what UtTimer and
// CallVisible tell it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "IMsgBox.h"
#include "MsgBoxConfig.h"
#include "engine/core/Component.h"

class MsgBoxLogic : public engine::Component, public IMsgBox {
public:
    MsgBoxLogic();
    ~MsgBoxLogic() override;

    void show(const std::string& msg, VoidFunc ok, VoidFunc cancel, bool defaultOK, int32_t clock) override;
    void SetDefTime(int32_t iTime) override { m_iDefTime = iTime; }
    int32_t GetDefTime() override { return m_iDefTime; }
    bool IsVisible() override { return m_bShow; }
    void SetDefFun(VoidFunc pFun) override;
    void SetDefFun(VoidFunc pFun, engine::Ref<engine::Object> owner) override;

    virtual void Initialise();
    // The view shows m_sConfig->time.
    virtual void UtTimer() = 0;
    virtual void CallVisible(bool bVisible) { m_bShow = bVisible; }
    // OK: the request's callback, else the default function, else the app quits.
    virtual void CallClickOK();
    virtual void CallClickCancel();

    // The per-frame step: countdown ticks and automatic presses.
    void onUpdate() override;
    // A destroyed box detaches itself from CMsgBox.
    void onDestroy() override { Detach(); }

    bool m_bShow = false;
    bool m_bIfClock = false;
    // Kept for callers; the logic here never reads it.
    int32_t m_iDefTime = 9;
    std::deque<MsgBoxConfig> m_listAllRequest;
    std::optional<MsgBoxConfig> m_sConfig;
    VoidFunc m_sFunDef;
    float m_fPulseLeftTime = 1.0f;
    float m_fLastTimeCheck = 0.0f;

private:
    void TakeNext();
    void Detach();
    // The default function when set and its owner (if any) still lives.
    bool HasLiveDefault();

    bool m_bFunDefOwned = false;
    engine::Ref<engine::Object> m_pFunDefOwner;
};
