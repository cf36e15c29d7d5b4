#pragma once
// The player's hand, laid out left to right with the drawn tile apart: a first
// touch selects a tile, a second touch on it discards it, as the input state allows.
#include <array>
#include <cstdint>
#include <vector>

#include "Game_Logic/Qelt/CdLayer/QELT_HandCdBase.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// An offer of special actions; the hand reads only the ready-declaring discards.
struct SpecialResultDef {
    int32_t iChiNum = 0;
    std::array<int32_t, 6> iChiCdNum{};
    int32_t iGangNum = 0;
    std::array<int32_t, 3> iGangCdNum{};
    int32_t iTingNum = 0;
    std::array<int32_t, 14> iTingCdNum{};
};

class QELT_SelfHandCd : public QELT_HandCdBase {
public:
    static constexpr int32_t MOUSE_STATE_NORMAL = 0;
    static constexpr int32_t MOUSE_STATE_CHISELECT = 1;
    static constexpr int32_t MOUSE_STATE_GANGSELECT = 2;
    static constexpr int32_t MOUSE_STATE_TINGSELECT = 3;
    static constexpr int32_t MOUSE_STATE_TING = 4;
    static constexpr int32_t SELECTED_HEIGHT = 20;
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kSelectedShift = 4;

    engine::Ref<engine::SceneObject> objTouch;  // the touch area in front of the hand
    engine::Ref<engine::Image> imgTouch;
    bool m_bCanSend = false;
    int32_t m_iMouseState = MOUSE_STATE_NORMAL;
    engine::Vector2 m_pSendingPos;
    engine::Ref<QELT_CdMj> m_pSelectedCd;  // for the scripts; never set here
    bool m_bWillListen = false;
    std::vector<int32_t> m_vcMoveDesX;
    std::vector<float> m_vcMoveGapX;
    int32_t m_iTablePos = 1;
    int32_t m_iTouchIndex = -1;
    bool m_bTouchHasSelect = false;

    void _Init() override;
    void _Show() override {}
    void ReorderCd() override { QELT_HandCdBase::ReorderCd(); }
    void ResetAllCdPosition() override;
    void ResetHandCd() override;
    engine::Vector2 GetSendingPos() override { return m_pSendingPos; }

    void SetIfCanSend(bool b) { m_bCanSend = b; }
    void SetMouseState(int32_t iState, const SpecialResultDef* offer);
    int32_t GetMouseState() const { return m_iMouseState; }
    void CallBackSendCd(int32_t i);
    void CallBackAutoSend();
    void ClearAllShadow();
    void ClearAllSelect();
    void ShowCdFlower(int32_t, bool) {}
    void RemoveFlower() {}
    void ut(float) {}

    // A click on the touch area; acts only on the frame the pointer was released.
    void OnTouch();
    void OnTouchMj(int32_t i);

private:
    bool HoldsDrawnTile() const { return m_vcCds.size() % 3 == 2; }
};
