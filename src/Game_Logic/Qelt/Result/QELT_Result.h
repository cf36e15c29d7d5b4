#pragma once
// The round's result panel: the winner's hand (melds first, the winning tile
// set apart), the scoring items, the total and the player's win, or only the
// change of coins when nobody won; after a short wait a closing touch or a
// 10 s clock hands control back to the table view.
#include <array>
#include <cstdint>
#include <string>

#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class Delay;
namespace engine {
class ClipPlayer;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine
namespace Utilities {
class SkeletonGraphicPlayer;
}
class QELT_CdMj;

class QELT_Result : public Qelt_BaseLayer {
public:
    static constexpr const char* kAsset = "qelt/game/ui/qelt_result_ui";
    static constexpr const char* kFanAtlas = "qelt/atlas/atlas@qelt_fantype_atlas";
    static constexpr int32_t kTiles = 18;
    static constexpr int32_t kItems = 15;
    static constexpr int32_t TIMER_WAIT = 1;
    static constexpr int32_t TIMER_CLOCK = 10;

    ResultServerMsgDef m_resultData;
    engine::Ref<engine::SceneObject> m_pGoMask, m_pGoResult, m_pGoWinBg, m_pGoLoseBg;
    engine::Ref<engine::RectTransform> m_pRectTransCdGroup;
    engine::Vector3 m_vOrigPosition{0, 0, 0};
    std::array<engine::Ref<QELT_CdMj>, kTiles> m_pCdMjs;
    std::array<engine::Ref<engine::SceneObject>, kItems> m_pGoItems;
    std::array<engine::Ref<engine::Image>, kItems> m_pImgItemNames;
    std::array<engine::Ref<engine::Label>, kItems> m_pTxtItemFuns;
    engine::Ref<engine::Label> m_pTxtTotalFun, m_pTxtWinMy;
    engine::Ref<engine::SceneObject> m_pGoTipsWin;
    engine::Ref<engine::SceneObject> m_pGoFlow;
    engine::Ref<engine::Label> m_pTxtMyFlow;
    engine::Ref<engine::SceneObject> m_pGoTipsFlow;
    bool m_bCanTouch = false;
    engine::Ref<Utilities::SkeletonGraphicPlayer> m_pSGPGirl;
    engine::Ref<engine::ClipPlayer> m_pAnimation;  // plays only when Show asks
    engine::Ref<engine::Label> m_pLabClockNum;
    int32_t m_iLastTime = 0;
    engine::Ref<engine::ClipPlayer> m_pAnimAllBet, m_pAnimMy;
    engine::Ref<Delay> m_pDelayAllBet, m_pDelayMy;
    // The panel animation chosen by the last Show ("qelt_win" or "qelt_lose").
    std::string m_szPanelAnim;

    // A copy of the panel's asset under the game's UI camera; null when the asset is missing.
    static QELT_Result* OpenUI();

    void _Init();
    void Show(const ResultServerMsgDef& r);
    void onTouch(engine::SceneObject* obj);
    void OnTimer(int32_t iTimerID) override;
    void setVisible(bool b);
    void Clear();

    // The tiles shown, in order, and their x positions (for the layout's checks).
    int32_t ShownTiles() const { return m_iShown; }

    void onCreate() override { _Init(); }

private:
    void layTiles(const FixedArray<int8_t, 14>& cds, const FixedArray<CPGCdInfoDef, 4>& cpg);
    void fillItems();
    void startFigure();
    void countIn(bool on);
    int32_t m_iShown = 0;
};
