/*
 * Places the discarded tiles of a seat in lines and paints the row of bao pai tiles. A discard is
 * created by the base class, restyled to lie flat, and positioned by ResetAllCdPosition from the
 * size that _Show reads and the gaps in QELT_PT. _Show therefore has to run before positions are
 * computed. The bao pai row works differently: it keeps a list of numbers and repaints ten lasting
 * tiles from it after each change.
 */
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"

#include "Game_Logic/Qelt/QELT_PT.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// The pair at a seat, (0, 0) with an error when the scripts have not set it.
engine::Vector2 pointAt(const QELT_PT::BySeat& points, int32_t seat, const char* what) {
    // The sign is tested before the cast, as a negative seat would turn into a huge index. A
    // missing gap becomes (0, 0), so the tiles are still laid out, edge to edge.
    if (seat >= 0 && size_t(seat) < points.size() && points[size_t(seat)].size() >= 2)
        return {float(points[size_t(seat)][0]), float(points[size_t(seat)][1])};
    LogManager::getInst()->LogError(std::string("qelt layout point missing: ") + what + " of seat " + std::to_string(seat));
    return {};
}

engine::Vector2 pairOf(const QELT_PT::Pair& p, const char* what) {
    if (p.size() >= 2) return {float(p[0]), float(p[1])};
    LogManager::getInst()->LogError(std::string("qelt layout point missing: ") + what);
    return {};
}

}  // namespace

void QELT_SendCd::_Show() {
    m_pRectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    // Without a RectTransform the size keeps its earlier value, and GetPointBegin works from that.
    if (m_pRectTransform) m_pSizeDelta = m_pRectTransform->sizeDelta();
}

void QELT_SendCd::AddCdMJ(int32_t iCdNum, bool, bool) {
    // A full row stays at 24: the tile at index 23 makes way for the new one and the first 23 keep
    // their places.
    if (m_vcCds.size() >= size_t(kMaxCds)) {
        removeChild(m_vcCds[size_t(kMaxCds) - 1].get(), true);
        m_vcCds.erase(m_vcCds.begin() + (kMaxCds - 1));
    }
    QELT_SpriteCdManage::AddCdMJ(iCdNum, false, false);
    // The base class leaves the tile standing. If no tile could be created, this is the previous
    // one, which just gets the same style again.
    if (QELT_CdMj* last = GetLastCd()) {
        last->SetShowType(QELT_CdMj::SH_FACE_DOWN);
        last->SetShadow(false);
        last->Flush();
    }
    // The lines of these seats grow the other way, so the child order is reversed: of three tiles
    // the newest gets sibling index 0 and the oldest 2. All are renumbered on each add.
    if (m_iTablePos != 1) {
        const size_t n = m_vcCds.size();
        for (size_t k = 0; k < n; ++k)
            if (auto& cd = m_vcCds[n - 1 - k]) cd->transform()->setSiblingIndex(int(k));
    }
}

// Offsets are from the centre of the row. A size of 400 by 200 gives (200, 100) for seat 1 and
// (200, -100) for seat 3; an unknown seat starts at the centre.
engine::Vector2 QELT_SendCd::GetPointBegin() const {
    const float w = m_pSizeDelta.x / 2, h = m_pSizeDelta.y / 2;
    if (m_iTablePos == 3) return {w, -h};
    if (m_iTablePos >= 0 && m_iTablePos <= 2) return {w, h};
    return {};
}

void QELT_SendCd::ResetAllCdPosition() {
    // AddCdMJ already keeps to the limit, so this catches a list that grew another way. It drops
    // one tile per call, the oldest.
    if (m_vcCds.size() > size_t(kMaxCds)) {
        removeChild(m_vcCds.front().get(), true);
        m_vcCds.erase(m_vcCds.begin());
    }
    const engine::Vector2 begin = GetPointBegin();
    const engine::Vector2 gap = pointAt(QELT_PT::g_ptSendCdGap, m_iTablePos, "g_ptSendCdGap");
    const engine::Vector2 rowGap = pointAt(QELT_PT::g_ptSendCdRowGap, m_iTablePos, "g_ptSendCdRowGap");
    for (size_t i = 0; i < m_vcCds.size(); ++i) {
        QELT_CdMj* cd = m_vcCds[i].get();
        if (!cd) continue;
        cd->setScale(kScale);
        const float w = cd->iWidth, h = cd->iHeight;
        const float column = float(i % kLineCds), line = float(i / kLineCds);
        const float x = begin.x - w / 2 - (w + gap.x) * column;
        const float y = m_iTablePos == 1 ? begin.y - h / 2 - (h + rowGap.y) * line
                                         : begin.y + h / 2 + (h + rowGap.y) * line;
        cd->setPositionInPixels({x, y});
        cd->Flush();
    }
}

// The round end uses this to take the winning discard off the loser's row. The other tiles keep
// their places, so no new layout is needed.
bool QELT_SendCd::RemoveLast() {
    if (m_vcCds.empty()) return false;
    removeChild(m_vcCds.back().get(), true);
    m_vcCds.pop_back();
    return true;
}

int32_t QELT_SendCd::getNumCount(int32_t iCdNum) const {
    int32_t n = 0;
    for (const auto& cd : m_vcCds)
        if (cd && cd->GetCdNum() == iCdNum) ++n;
    return n;
}

// ---- bao pai ----

void QELT_BaoPaiCd::AddBaoPai(int32_t iCdNum) {
    if (m_vcBaoPaiCd.size() < kMaxHeld) {
        m_vcBaoPaiCd.push_back(iCdNum);
    } else {
        // Five is all the row shows; the earlier five stay.
        LogManager::getInst()->LogWarning("qelt bao pai row full, tile " + std::to_string(iCdNum) + " not shown");
    }
    Flush();
}

void QELT_BaoPaiCd::RemoveAllBaoPai() {
    m_vcBaoPaiCd.clear();
    Flush();
}

void QELT_BaoPaiCd::setVisible(bool visible) {
    // Tiles that exist are redrawn before the row appears; missing ones are left for Flush to
    // create.
    if (visible)
        for (auto& cd : m_pCdMj)
            if (cd) cd->Flush();
    sceneObject()->setActive(visible);
}

void QELT_BaoPaiCd::Flush() {
    const engine::Vector2 begin = pairOf(QELT_PT::g_ptBaoCdBegin, "g_ptBaoCdBegin");
    const engine::Vector2 gap = pairOf(QELT_PT::g_ptBaoCdGap, "g_ptBaoCdGap");
    float offset = 0;
    for (int32_t i = 0; i < kPlaces; ++i) {
        // Place 5 opens the second line, so the offset starts again from the left.
        if (i == 5) offset = 0;
        // Tiles are created on first need and then kept. Their position is set only here, so a
        // later change of the layout points does not move them.
        if (!m_pCdMj[size_t(i)]) {
            QELT_CdMj* cd = QELT_CdMj::Create(sceneObject());
            if (!cd) continue;
            cd->sceneObject()->setName("bao" + std::to_string(i));
            cd->setScale(0.65f);
            cd->setPositionInPixels({offset + begin.x, i < 5 ? begin.y : begin.y - gap.y});
            cd->setVisible(true);
            m_pCdMj[size_t(i)] = engine::Ref<QELT_CdMj>(cd);
            // Runs once, when the tenth tile is made, and reverses the child order: place 0 gets
            // sibling index 9 and place 9 gets 0.
            if (i == kPlaces - 1)
                for (int32_t j = 0; j < kPlaces; ++j)
                    if (auto& p = m_pCdMj[size_t(j)]) p->transform()->setSiblingIndex(kPlaces - 1 - j);
        }
        QELT_CdMj* cd = m_pCdMj[size_t(i)].get();
        // The list holds at most five numbers, so the second line shows only backs.
        if (size_t(i) < m_vcBaoPaiCd.size()) {
            cd->Init();
            cd->SetCdNum(m_vcBaoPaiCd[size_t(i)]);
            cd->SetShowType(QELT_CdMj::SH_FACE_DOWN);
            cd->Flush();
        } else if (cd->GetShowType() != QELT_CdMj::SH_BACK_DOWN) {
            // Reached only when the tile is not yet showing its back, which spares the redraw for
            // places that stay empty.
            cd->Init();
            cd->SetShowType(QELT_CdMj::SH_BACK_DOWN);
            cd->Flush();
        }
        offset += cd->iWidth + gap.x;
    }
}
