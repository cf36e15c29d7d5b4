#pragma once
// A hand: a tile row that also shows up to four melds beside its concealed
// tiles, lays them out from its seat's layout points and keeps the "point"
// where the next drawn tile belongs.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Game_Logic/Qelt/Game/QELT_SpriteCdManage.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}

// One meld: -1 none, 0 sequence, 1 triplet, 2 quad; tile numbers, -1 unused.
struct CPGSpriteInfo {
    int32_t iCPGType = -1;
    std::array<int32_t, 4> iCdNum{-1, -1, -1, -1};
    bool bOther = false;  // a quad that is not concealed

    CPGSpriteInfo() { Init(); }
    void Init() {
        iCPGType = -1;
        iCdNum.fill(-1);
        bOther = false;
    }
};

class QELT_HandCdBase : public QELT_SpriteCdManage {
public:
    static constexpr int32_t DEAL_STATUS = 0;
    static constexpr int32_t ORDER_STATUS = 0;
    static constexpr int32_t SEND_STATUS = 1;
    static constexpr int32_t HU_STATUS = 2;
    static constexpr int32_t kMelds = 4;

    engine::Ref<engine::RectTransform> m_pRectTransPoint;
    std::array<std::array<engine::Ref<QELT_CdMj>, 4>, kMelds> m_pCdSprite;
    std::array<CPGSpriteInfo, kMelds> m_cpgSpriInfo;
    int32_t m_iHandState = DEAL_STATUS;
    std::function<void()> _flipZAniCallBack;

    void _Init() override;
    void _Show() override {}
    void RemoveAllCds() override;
    void ReorderCd() override;
    virtual void ResetHandCd();
    virtual engine::Vector2 GetSendingPos() { return {}; }

    void SetHandState(int32_t iState);
    int32_t GetHandState() const { return m_iHandState; }
    void AddCPG(const CPGSpriteInfo& info);
    void ChangePToG(int32_t iCdNum);
    int32_t GetCPGInfo(std::vector<CPGSpriteInfo>& list) const;
    int32_t GetCPGNum() const;
    int32_t GetNumCount(int32_t iCdNum) const;
    int32_t GetNumCountOfCPG(int32_t iCdNum) const;
    int32_t GetNumCountOfAngG(int32_t iCdNum) const;
    engine::Vector3 GetCPGPos(int32_t i) const;
    void SetHuCdColor(int32_t iCdNum);
    QELT_CdMj* SetHandleCdToBack(int32_t iCdNum);
    void RemoveHandCd();
    void ShowCdFlipZAni();
    void OnFilpAniEnd(QELT_CdMj* cd);
    void SetFlipZAniCallBackFunc(std::function<void()> cb) { _flipZAniCallBack = std::move(cb); }

    // A seat's pair of a layout point, (0, 0) with an error when the scripts have not set it.
    static engine::Vector2 PointOf(const QELT_PT::BySeat& points, int32_t seat, const char* what);

protected:
    // Lays out the melds from the seat's points (leftwards when mirrored) and
    // returns the offset after them, end gap included.
    float LayoutMelds(int32_t seat, float scale, bool mirrored);
    void ClearMeld(int32_t i);
    void MovePoint(engine::Vector2 pos);
};
