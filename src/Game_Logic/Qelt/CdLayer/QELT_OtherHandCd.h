#pragma once
// The computer's hand: mirrored, laid out right to left at a smaller scale,
// its hidden tiles (44) standing with their backs to the player.
#include <cstdint>

#include "Game_Logic/Qelt/CdLayer/QELT_HandCdBase.h"

class QELT_OtherHandCd : public QELT_HandCdBase {
public:
    int32_t m_iCdColor = 0;
    int32_t m_iTablePos = 3;
    bool m_bPlayWorningSound = false;
    bool m_bShowLastCdNum = false;
    float MJ_SCALE = 0.85f;

    void _Init() override;
    void _Show() override {}
    // A number the hand does not show takes a hidden tile.
    void RemoveOneCdByNum(int32_t iCdNum, bool bReorder) override;
    void ResetAllCdPosition() override;
    engine::Vector2 GetSendingPos() override { return {}; }

    void ShowAlert(bool b) {
        m_bPlayWorningSound = b;
        m_bShowLastCdNum = b;
    }
    void HideAllInfo(bool) {}
};
