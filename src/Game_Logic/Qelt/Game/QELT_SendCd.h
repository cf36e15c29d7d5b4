#pragma once
// One seat's discard row: lines of eight from the row's right edge, at most 24
// tiles, lying face up.
#include <array>
#include <cstdint>
#include <vector>

#include "Game_Logic/Qelt/Game/QELT_SpriteCdManage.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}

class QELT_SendCd : public QELT_SpriteCdManage {
public:
    static constexpr int32_t kMaxCds = 24;
    static constexpr int32_t kLineCds = 8;
    static constexpr float kScale = 0.6f;

    int32_t m_iTablePos = 1;  // 1 the player, 3 the computer
    engine::Ref<engine::RectTransform> m_pRectTransform;
    engine::Vector2 m_pSizeDelta;

    void _Show() override;
    void AddCdMJ(int32_t iCdNum, bool bBack, bool bReorder) override;
    void ResetAllCdPosition() override;
    engine::Vector2 GetPointBegin() const;
    bool RemoveLast();
    int32_t getNumCount(int32_t iCdNum) const;
};

// The bao pai row: ten places in two lines of five, the revealed numbers face up first.
class QELT_BaoPaiCd : public engine::Component {
public:
    static constexpr int32_t kPlaces = 10;
    static constexpr size_t kMaxHeld = 5;

    std::array<engine::Ref<QELT_CdMj>, kPlaces> m_pCdMj;
    std::vector<int32_t> m_vcBaoPaiCd;

    void AddBaoPai(int32_t iCdNum);
    void RemoveAllBaoPai();
    void setVisible(bool visible);
    virtual void Flush();

    void onCreate() override { m_vcBaoPaiCd.clear(); }
    void onStart() override { Flush(); }
};
