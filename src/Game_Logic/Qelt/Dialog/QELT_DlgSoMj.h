#pragma once
// The tile-choice dialog: the suits roll past and the player stops on one,
// then that suit's candidates roll past and the player stops on a tile, each
// stage under a clock that takes what is on show; the chosen tile flies to the
// hand and its byte goes back to the table view.
#include <array>
#include <cstdint>
#include <vector>

#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class QELT_CdMj;
class QELT_CdMjSo;

struct DlgSoMjDataDef {
    static constexpr const char* recordName = "DlgSoMjDataDef";
    int32_t iCanSoNum = 0;
    FixedArray<int8_t, 36> cCanSoMjVec;
    static constexpr auto fields() {
        using R = DlgSoMjDataDef;
        return std::tuple{field("iCanSoNum", &R::iCanSoNum), field("cCanSoMjVec", &R::cCanSoMjVec)};
    }
};

class QELT_DlgSoMj : public Qelt_BaseLayer {
public:
    static constexpr const char* kAsset = "qelt/game/ui/qelt_cp_ui";
    static constexpr int32_t TIMER_CLOCK = 1;
    static constexpr int32_t TIMER_ROLL_TYPE = 2;
    static constexpr int32_t TIMER_ROLL_CD = 3;
    static constexpr int32_t TIMER_START = 4;  // the half second before the first stage
    static constexpr float kRollGap = 1.2f;
    static constexpr float kSlide = 0.2f;

    DlgSoMjDataDef m_dlgData;
    engine::Ref<engine::SceneObject> m_pSpriBg0, m_pSpriBg1;
    std::array<engine::Ref<engine::SceneObject>, 2> m_pSpriWord;
    engine::Ref<engine::SceneObject> m_pClippNodeMj;
    engine::Ref<QELT_CdMjSo> m_pCdMj, m_pCdMjRoll;
    engine::Ref<engine::Label> m_pClockNum;
    int8_t m_cCurIndex = -1;
    int32_t m_iSelectType = -1;
    std::array<std::vector<int8_t>, 4> m_vcCanSelectCd;
    int32_t m_iLastTime = 0;
    int8_t m_cState = 0;
    engine::Ref<engine::SceneObject> m_pGoBgRoot;
    engine::Ref<QELT_CdMj> m_pFlyCdMj;
    engine::Ref<QELT_CdMj> m_pLastHandCdMj;
    engine::Ref<engine::SceneObject> m_pObjPoint1, m_pObjPoint, m_pObjPoint2;
    bool bCanClick = false;

    // A copy of the dialog's asset under the game's UI camera; null when the asset is missing.
    static QELT_DlgSoMj* OpenUI();

    void _Init();
    void Show(const DlgSoMjDataDef& d);
    void onTouchesBegan(engine::SceneObject* obj);
    void OnTimer(int32_t iTimerID) override;
    void OnTimeOver() { OnTouchMj(); }
    void OnSelectCdNum(int32_t);
    void CallBackFlyEnd(QELT_CdMj* cd);
    void setVisible(bool b);
    void Clear();

    void DelayStart();
    void StartSelectType();
    void StartSelectCd();
    void OnTouchMj();

    void onCreate() override { _Init(); }

private:
    bool m_bStarted = false;  // the half second after Show is over
    void tickClock();
    void rollType();
    void rollCd();
    void StartFlyAnim();
    // The roll tile slides the old face out while the main tile brings the new one in.
    void slide();
};
