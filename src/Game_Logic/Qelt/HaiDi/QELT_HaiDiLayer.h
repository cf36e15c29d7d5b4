#pragma once
// The hai di bonus game: ten face-down tiles the player turns one at a time,
// whose faces and outcomes the server fixed in advance; a win flies its tile
// into the hand, a losing streak ends the game, and after a 10 s clock the
// layer turns the tiles by itself. At the end every tile is shown.
#include <array>
#include <cstdint>

#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine
class QELT_CdMj;

class QELT_HaiDiLayer : public Qelt_BaseLayer {
public:
    static constexpr const char* kAsset = "qelt/game/ui/qelt_hdly_ui";
    static constexpr int32_t kTiles = 10;
    static constexpr int32_t TIMER_END = 1;
    static constexpr int32_t TIMER_CLOCK = 10;
    static constexpr int32_t TIMER_AUTO = 11;

    std::array<engine::Ref<QELT_CdMj>, kTiles> m_pCdMj;
    HaiDiGameServerDef m_HaiDiData;
    std::array<int8_t, 4> m_cOpenResult{0, 0, 0, 0};
    int32_t m_iOpenIndex = 0;
    bool m_bTouchAble = false;
    engine::Ref<engine::Label> m_pLabClockNum;
    int32_t m_iLastTime = 0;
    bool m_bIfHu = false;
    bool m_bAuotPlay = false;
    int32_t m_iVipLevel = 0;
    engine::Ref<engine::Image> imgTouch;
    engine::Ref<engine::SceneObject> m_pGoBgRoot;
    engine::Ref<QELT_CdMj> m_pFlyCdMj;

    // A copy of the layer's asset under the game's UI camera; null when the asset is missing.
    static QELT_HaiDiLayer* OpenUI();

    void _Init();
    void CheckAndCreateCd();
    void Show(const HaiDiGameServerDef& d);
    void OnTimer(int32_t iTimerID) override;
    void onTouchesBegan(engine::SceneObject* obj);
    void OnFanPai(int32_t i);
    void OnHaiDiEnd();
    void CallBackFlyEnd(QELT_CdMj* cd);
    void setVisible(bool b);
    void Clear();

    void onCreate() override { _Init(); }

private:
    bool faceUp(int32_t i) const;
};
