/*
 * Draws the opponent's hand from right to left and removes tiles from it although their numbers
 * may be unknown. The layout starts with the melds and carries their offset on into the concealed
 * row, then moves the point to where the next tile will go.
 */
#include "Game_Logic/Qelt/CdLayer/QELT_OtherHandCd.h"

#include "Game_Logic/Qelt/QELT_GameData.h"

void QELT_OtherHandCd::_Init() {
    QELT_HandCdBase::_Init();
    MJ_SCALE = 0.85f;
    m_iCdColor = 0;
    m_iTablePos = 3;
}

void QELT_OtherHandCd::RemoveOneCdByNum(int32_t iCdNum, bool bReorder) {
    // If 5 is discarded while the hand holds only hidden tiles, the count is 0 and a hidden tile
    // goes instead, so the hand still shrinks by one.
    if (GetNumCount(iCdNum) == 0) iCdNum = HIDE_CD_NUM;
    QELT_SpriteCdManage::RemoveOneCdByNum(iCdNum, bReorder);
}

void QELT_OtherHandCd::ResetAllCdPosition() {
    const int32_t p = m_iTablePos;
    float s = LayoutMelds(p, MJ_SCALE * 0.8f, true);
    const bool hu = m_iHandState == HU_STATUS;
    const engine::Vector2 begin = hu ? PointOf(QELT_PT::g_ptHuCdBegin, p, "g_ptHuCdBegin")
                                     : PointOf(QELT_PT::g_ptHandCdBegin, p, "g_ptHandCdBegin");
    const float gap = hu ? PointOf(QELT_PT::g_ptHuCdGap, p, "g_ptHuCdGap").x
                         : PointOf(QELT_PT::g_ptHandCdGap, p, "g_ptHandCdGap").x;
    const float lastGap = PointOf(QELT_PT::g_ptLastCdGap, p, "g_ptLastCdGap").x;
    auto data = QELT_GameData::GetInst();
    const size_t n = m_vcCds.size();
    QELT_CdMj* last = nullptr;
    for (size_t k = 0; k < n; ++k) {
        QELT_CdMj* cd = m_vcCds[k].get();
        if (!cd) continue;
        cd->SetIndex(int32_t(k));
        cd->setScale(MJ_SCALE);
        cd->SetShadow(false);
        cd->SetSelect(false);
        if (hu) {
            cd->SetShowType(QELT_CdMj::SH_FACE_DOWN);
            cd->SetBaoPai(data->IsBaoPai(cd->GetCdNum()));
        } else if (cd->GetCdNum() == HIDE_CD_NUM) {
            cd->SetShowType(QELT_CdMj::SH_BACK);
        } else {
            cd->SetShowType(QELT_CdMj::SH_FACE);
            cd->SetBaoPai(data->IsBaoPai(cd->GetCdNum()));
        }
        const float w = cd->iWidth;
        cd->setPositionInPixels({begin.x - s - w / 2, begin.y});
        cd->Flush();
        s += w + gap;
        // A remainder of 2 means that a drawn tile is held. With 14 tiles the extra gap follows
        // index 12 and sets tile 13 apart; with 13 there is none.
        if (n % 3 == 2 && k + 2 == n) s += lastGap;
        last = cd;
    }
    // With 13 tiles of equal width this is exactly where the fourteenth would be laid. An empty
    // hand leaves the point where it was.
    if (last) MovePoint({begin.x - s - last->iWidth / 2 - lastGap, begin.y});
}
