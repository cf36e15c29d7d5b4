/*
 * Keeps a hand's concealed tiles, its melds and their places on the table in step. Meld records in
 * m_cpgSpriInfo and meld tiles in m_pCdSprite run in parallel, slot by slot, beside the concealed
 * tiles in m_vcCds. Changes to them mostly end in ResetAllCdPosition, which the derived hands
 * implement: they call LayoutMelds first and continue the concealed row from the offset it
 * returns. Melds fill the slots from the front, and RemoveAllCds empties them together, so the
 * meld count is also the next free slot.
 */
#include "Game_Logic/Qelt/CdLayer/QELT_HandCdBase.h"

#include <algorithm>

#include "Game_Logic/Qelt/QELT_GameData.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using Utilities::TransformUtils;

// The seat, the table's length and the pair's length are checked before indexing, so a seat
// holding a single number counts as missing too. Layout then goes on from the origin instead of
// stopping.
engine::Vector2 QELT_HandCdBase::PointOf(const QELT_PT::BySeat& points, int32_t seat, const char* what) {
    if (seat >= 0 && size_t(seat) < points.size() && points[size_t(seat)].size() >= 2)
        return {float(points[size_t(seat)][0]), float(points[size_t(seat)][1])};
    LogManager::getInst()->LogError(std::string("qelt layout point missing: ") + what + " of seat " + std::to_string(seat));
    return {};
}

void QELT_HandCdBase::_Init() {
    QELT_SpriteCdManage::_Init();
    engine::SceneObject* point = TransformUtils::getChildObj(sceneObject(), "point");
    // Stays null when there is no "point" child or its transform is not a RectTransform; MovePoint
    // then does nothing.
    m_pRectTransPoint = engine::Ref<engine::RectTransform>(point ? dynamic_cast<engine::RectTransform*>(point->transform()) : nullptr);
    m_iHandState = DEAL_STATUS;
    for (auto& place : m_pCdSprite) place.fill({});
    for (auto& info : m_cpgSpriInfo) info.Init();
}

// Setting the current state again returns before any layout. Entering HU_STATUS drops selection
// and shadow first, so the layout that follows starts from unmarked tiles.
void QELT_HandCdBase::SetHandState(int32_t iState) {
    if (iState == m_iHandState) return;
    m_iHandState = iState;
    if (iState == HU_STATUS)
        for (auto& cd : m_vcCds)
            if (cd) {
                cd->SetSelect(false);
                cd->SetShadow(false);
            }
    ResetAllCdPosition();
}

// Sorts in place with pairwise swaps. Empty entries take no part and keep their index: 5, empty, 3
// becomes 3, empty, 5.
void QELT_HandCdBase::ReorderCd() {
    for (size_t i = 0; i < m_vcCds.size(); ++i)
        for (size_t j = i + 1; j < m_vcCds.size(); ++j)
            if (m_vcCds[j] && m_vcCds[i] && m_vcCds[j]->GetCdNum() < m_vcCds[i]->GetCdNum()) std::swap(m_vcCds[i], m_vcCds[j]);
    ResetAllCdPosition();
}

int32_t QELT_HandCdBase::GetCPGNum() const {
    int32_t n = 0;
    for (const auto& info : m_cpgSpriInfo)
        if (info.iCPGType >= 0) ++n;
    return n;
}

// With two melds stored, the new one goes to slot 2. A record without a type, or a fifth meld, is
// ignored.
void QELT_HandCdBase::AddCPG(const CPGSpriteInfo& info) {
    const int32_t place = GetCPGNum();
    if (info.iCPGType < 0 || place >= kMelds) return;
    CPGSpriteInfo& meld = m_cpgSpriInfo[size_t(place)];
    meld = info;
    // Only a quad has a fourth tile; with the number cleared, the loop below creates none and
    // removes one left in that place.
    if (meld.iCPGType != 2) meld.iCdNum[3] = -1;
    for (size_t j = 0; j < 4; ++j) {
        engine::Ref<QELT_CdMj>& tile = m_pCdSprite[size_t(place)][j];
        if (meld.iCdNum[j] < 0) {
            if (tile) removeChild(tile.get(), true);
            tile = {};
        } else if (!tile) {
            if (QELT_CdMj* cd = QELT_CdMj::Create(sceneObject())) {
                cd->SetCdNum(meld.iCdNum[j]);
                tile = engine::Ref<QELT_CdMj>(cd);
            }
        }
    }
    ResetAllCdPosition();
}

// Upgrades the first matching triplet in its own slot, so the order of the melds stays the same;
// without a match nothing changes. bOther marks the quad as open, which makes LayoutMelds show its
// faces.
void QELT_HandCdBase::ChangePToG(int32_t iCdNum) {
    for (size_t i = 0; i < size_t(kMelds); ++i) {
        CPGSpriteInfo& meld = m_cpgSpriInfo[i];
        if (meld.iCPGType != 1 || meld.iCdNum[0] != iCdNum) continue;
        meld.Init();
        meld.iCPGType = 2;
        meld.bOther = true;
        meld.iCdNum.fill(iCdNum);
        for (auto& tile : m_pCdSprite[i]) {
            if (tile) continue;
            if (QELT_CdMj* cd = QELT_CdMj::Create(sceneObject())) {
                cd->SetShowType(QELT_CdMj::SH_FACE_DOWN);
                cd->SetCdNum(iCdNum);
                cd->Flush();
                tile = engine::Ref<QELT_CdMj>(cd);
            }
        }
        // The fourth tile comes out of the hand. The call is virtual, so a hand with hidden tiles
        // can give up one of those instead.
        RemoveOneCdByNum(iCdNum, true);
        ResetAllCdPosition();
        return;
    }
}

int32_t QELT_HandCdBase::GetCPGInfo(std::vector<CPGSpriteInfo>& list) const {
    list.clear();
    for (const auto& info : m_cpgSpriInfo)
        if (info.iCPGType >= 0) list.push_back(info);
    return 0;
}

int32_t QELT_HandCdBase::GetNumCount(int32_t iCdNum) const {
    int32_t n = 0;
    for (const auto& cd : m_vcCds)
        if (cd && cd->GetCdNum() == iCdNum) ++n;
    return n;
}

// A sequence counts once when the number lies between its first and third tile, so its numbers
// must be ascending. For tile 5, a sequence 4-5-6 and a triplet of 5 give 1 + 3 = 4.
int32_t QELT_HandCdBase::GetNumCountOfCPG(int32_t iCdNum) const {
    int32_t n = 0;
    for (const auto& m : m_cpgSpriInfo) {
        if (m.iCPGType == 0 && m.iCdNum[0] <= iCdNum && iCdNum <= m.iCdNum[2]) ++n;
        if (m.iCPGType == 1 && m.iCdNum[0] == iCdNum) n += 3;
        if (m.iCPGType == 2 && m.iCdNum[0] == iCdNum) return 4;
    }
    return std::clamp(n, 0, 4);
}

int32_t QELT_HandCdBase::GetNumCountOfAngG(int32_t iCdNum) const {
    for (const auto& m : m_cpgSpriInfo)
        if (m.iCPGType == 2 && !m.bOther && m.iCdNum[0] == iCdNum) return 4;
    return 0;
}

// The second tile is the middle of the meld's bottom row, so its position stands for the whole
// meld. An unused slot or a bad index gives the zero vector.
engine::Vector3 QELT_HandCdBase::GetCPGPos(int32_t i) const {
    if (i < 0 || i >= kMelds || m_cpgSpriInfo[size_t(i)].iCPGType < 0) return {};
    const QELT_CdMj* second = m_pCdSprite[size_t(i)][1].get();
    return second ? second->transform()->position() : engine::Vector3{};
}

// Marks add up: tiles with other numbers keep their colour, and only -1 sets them back to normal.
void QELT_HandCdBase::SetHuCdColor(int32_t iCdNum) {
    for (auto& cd : m_vcCds) {
        if (!cd) continue;
        if (iCdNum == -1)
            cd->SetBackColor(QELT_CdMj::MJ_COLOR_NORMAL);
        else if (cd->GetCdNum() == iCdNum)
            cd->SetBackColor(QELT_CdMj::MJ_COLOR_TING);
    }
}

QELT_CdMj* QELT_HandCdBase::SetHandleCdToBack(int32_t iCdNum) {
    auto it = std::find_if(m_vcCds.begin(), m_vcCds.end(), [&](const auto& cd) { return cd && cd->GetCdNum() == iCdNum; });
    if (it == m_vcCds.end()) return nullptr;
    // The tile is out of the list while ReorderCd sorts, otherwise it would be sorted back in.
    // This reference keeps hold of it after the erase.
    engine::Ref<QELT_CdMj> tile = *it;
    m_vcCds.erase(it);
    ReorderCd();
    m_vcCds.push_back(tile);
    ResetAllCdPosition();
    return tile.get();
}

// The qualified call skips the virtual override. A plain RemoveAllCds() would come back here
// through the override and never end.
void QELT_HandCdBase::RemoveHandCd() { QELT_SpriteCdManage::RemoveAllCds(); }

void QELT_HandCdBase::ClearMeld(int32_t i) {
    for (auto& tile : m_pCdSprite[size_t(i)]) {
        if (tile) removeChild(tile.get(), true);
        tile = {};
    }
    m_cpgSpriInfo[size_t(i)].Init();
}

void QELT_HandCdBase::RemoveAllCds() {
    RemoveHandCd();
    for (int32_t i = 0; i < kMelds; ++i) ClearMeld(i);
}

void QELT_HandCdBase::ResetHandCd() {
    RemoveAllCds();
    m_iHandState = DEAL_STATUS;
}

void QELT_HandCdBase::ShowCdFlipZAni() {
    for (auto& cd : m_vcCds)
        if (cd && cd->GetShowType() == QELT_CdMj::SH_BACK) cd->setVisible(false);
}

// Tiles still showing SH_BACK count as waiting to be turned, so the callback runs once the last of
// them has its face.
void QELT_HandCdBase::OnFilpAniEnd(QELT_CdMj* cd) {
    if (cd) {
        cd->SetShowType(QELT_CdMj::SH_FACE);
        cd->Flush();
    }
    for (const auto& t : m_vcCds)
        if (t && t->GetShowType() == QELT_CdMj::SH_BACK) return;
    if (_flipZAniCallBack) _flipZAniCallBack();
}

// The variable s is the distance already used up from the begin point, and x is a tile's centre.
// With begin.x 100, width 40 and gap 2 the first centres are 120 and 162, or 80 and 38 when
// mirrored.
float QELT_HandCdBase::LayoutMelds(int32_t seat, float scale, bool mirrored) {
    const engine::Vector2 begin = PointOf(QELT_PT::g_ptCPGCdBegin, seat, "g_ptCPGCdBegin");
    const float cdGap = PointOf(QELT_PT::g_ptCPGCdGap, seat, "g_ptCPGCdGap").x;
    const float topGap = PointOf(QELT_PT::g_ptCPGCdTopGap, seat, "g_ptCPGCdTopGap").y;
    const float meldGap = PointOf(QELT_PT::g_ptCPGGap, seat, "g_ptCPGGap").x;
    auto data = QELT_GameData::GetInst();
    float s = 0;
    for (size_t i = 0; i < size_t(kMelds); ++i) {
        const CPGSpriteInfo& meld = m_cpgSpriInfo[i];
        if (meld.iCPGType < 0) continue;
        if (i > 0) s += meldGap;
        const bool concealedQuad = meld.iCPGType == 2 && !meld.bOther;
        float secondX = 0;
        for (size_t j = 0; j < 4; ++j) {
            QELT_CdMj* cd = m_pCdSprite[i][j].get();
            if (!cd) continue;
            // A concealed quad shows three backs, and only its fourth tile, lying on top, shows
            // which tile it is.
            cd->SetShowType(concealedQuad && j <= 2 ? QELT_CdMj::SH_BACK_DOWN : QELT_CdMj::SH_FACE_DOWN);
            cd->SetBaoPai(data->IsBaoPai(cd->GetCdNum()));
            cd->setScale(scale);
            const float w = cd->iWidth;
            const float x = mirrored ? begin.x - s - w / 2 : s + begin.x + w / 2;
            if (j == 1) secondX = x;
            if (j <= 2) {
                cd->setPositionInPixels({x, begin.y});
                cd->Flush();
                s += w + cdGap;
            } else {
                // The fourth tile sits over the second and leaves s alone, so a quad takes no more
                // room than a triplet.
                cd->setPositionInPixels({secondX, begin.y + topGap});
                cd->Flush();
            }
        }
    }
    // Without melds the offset stays 0 and the concealed row starts exactly at its own begin
    // point.
    if (s > 0) s += PointOf(QELT_PT::g_ptCPGEndGap, seat, "g_ptCPGEndGap").x;
    return s;
}

void QELT_HandCdBase::MovePoint(engine::Vector2 pos) {
    if (engine::RectTransform* point = m_pRectTransPoint.get()) point->setAnchoredPosition(pos);
}
