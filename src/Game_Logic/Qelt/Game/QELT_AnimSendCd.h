#pragma once
// The discard animation: one tile flies from a hand to that seat's discard
// row in 0.1 s; its end (timer 1) tells the view "QELT_AnimSendCd". A new
// notice ends the running one first.
#include <cstdint>
#include <memory>

#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Object.h"

class QELT_CdMj;
class QELT_SendCd;
class QELT_SpriteCdManage;

class QELT_AnimSendCd : public Qelt_TimerHelper {
public:
    static constexpr int32_t kEndTimer = 1;
    static constexpr float kFlySeconds = 0.1f;
    static constexpr const char* kName = "QELT_AnimSendCd";
    static constexpr const char* kFlyName = "qelt_cd_send_fly";

    SendMjNoticeMsgDef m_msgNotice;
    engine::Ref<QELT_SpriteCdManage> m_pHandleCd;
    engine::Ref<QELT_SendCd> m_pSendCd;
    int32_t m_iSendCdNum = 0;
    engine::Ref<QELT_CdMj> m_pTableSendMj;
    engine::Ref<QELT_CdMj> m_pFlyCdMj;
    int32_t m_iRemoveIndex = -1;
    bool m_bAnimEnd = true;

    static QELT_AnimSendCd* GetInst();
    // Forgets the instance (a new table).
    static void Close();

    void Init();
    void Clean();
    void StartAnim(QELT_SpriteCdManage* hand, QELT_SendCd* row, const SendMjNoticeMsgDef& notice);
    void OnTimer(int32_t iTimerID) override;

private:
    void EndIn(float seconds);
    bool m_bEndDue = false;  // timer 1 is set and has not fired
    static inline std::unique_ptr<QELT_AnimSendCd> g_pInst;
};
