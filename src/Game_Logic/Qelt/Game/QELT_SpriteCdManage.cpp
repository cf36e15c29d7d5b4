/*
 * Keeps the ordered list of tile sprites that a row or hand is built on. Adding or removing a
 * single tile changes the list and then runs layout, which receives the caller's reorder flag. A
 * removed tile has its scene object destroyed through removeChild before its entry is erased. The
 * queries read the list without changing it.
 */
#include "Game_Logic/Qelt/Game/QELT_SpriteCdManage.h"

#include <algorithm>

#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "engine/core/SceneObject.h"

void QELT_SpriteCdManage::AddCdMJ(int32_t iCdNum, bool bBack, bool bReorder) {
    QELT_CdMj* cd = QELT_CdMj::Create(sceneObject());
    if (cd) {
        cd->SetCdNum(iCdNum);
        cd->SetShowType(bBack ? QELT_CdMj::SH_BACK : QELT_CdMj::SH_FACE);
        // Taken before the push, so it equals the tile's place in the list, starting at 0.
        cd->SetIndex(int32_t(m_vcCds.size()));
        cd->Flush();
        m_vcCds.emplace_back(cd);
    }
    layout(bReorder);
}

void QELT_SpriteCdManage::RemoveOneCdByIndex(int32_t iIndex, bool bReorder) {
    // An index out of range removes nothing, but the layout still runs.
    if (iIndex >= 0 && size_t(iIndex) < m_vcCds.size()) {
        removeChild(m_vcCds[size_t(iIndex)].get(), true);
        m_vcCds.erase(m_vcCds.begin() + iIndex);
    }
    layout(bReorder);
}

void QELT_SpriteCdManage::RemoveOneCdByNum(int32_t iCdNum, bool bReorder) {
    // Searches from the back and stops at the first match: removing 7 from 4, 7, 7, 9 takes index
    // 2 and leaves the other 7.
    for (size_t i = m_vcCds.size(); i-- > 0;) {
        if (m_vcCds[i] && m_vcCds[i]->GetCdNum() == iCdNum) {
            removeChild(m_vcCds[i].get(), true);
            m_vcCds.erase(m_vcCds.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    layout(bReorder);
}

// Unlike the single removals this does not call layout.
void QELT_SpriteCdManage::RemoveAllCds() {
    for (auto& cd : m_vcCds) removeChild(cd.get(), true);
    m_vcCds.clear();
}

int32_t QELT_SpriteCdManage::GetHandleCds(engine::Array<int32_t> iHandCd) const {
    std::vector<int32_t> nums;
    // An empty entry counts as a hidden tile. The numbers are sorted before copying, so a short
    // array receives the lowest ones.
    for (const auto& cd : m_vcCds) nums.push_back(cd ? cd->GetCdNum() : HIDE_CD_NUM);
    std::sort(nums.begin(), nums.end());
    const size_t n = std::min(nums.size(), iHandCd.size());
    for (size_t i = 0; i < n; ++i) iHandCd[i] = nums[i];
    return int32_t(n);
}

void QELT_SpriteCdManage::GetHandleCds(CdList& vcCd, int32_t iCdNum) const {
    vcCd.clear();
    // A negative number selects every tile; the caller's list is emptied first.
    for (const auto& cd : m_vcCds)
        if (cd && (iCdNum < 0 || cd->GetCdNum() == iCdNum)) vcCd.push_back(cd);
}

QELT_CdMj* QELT_SpriteCdManage::GetCdsByIndex(int32_t i) const {
    return i >= 0 && size_t(i) < m_vcCds.size() ? m_vcCds[size_t(i)].get() : nullptr;
}

QELT_CdMj* QELT_SpriteCdManage::GetLastCd() const { return m_vcCds.empty() ? nullptr : m_vcCds.back().get(); }

QELT_CdMj* QELT_SpriteCdManage::GetFrontBackCd() const {
    for (const auto& cd : m_vcCds)
        if (cd && cd->GetShowType() == QELT_CdMj::SH_BACK) return cd.get();
    return nullptr;
}

QELT_CdMj* QELT_SpriteCdManage::GetTailBackCd() const {
    for (auto it = m_vcCds.rbegin(); it != m_vcCds.rend(); ++it)
        if (*it && (*it)->GetShowType() == QELT_CdMj::SH_BACK) return it->get();
    return nullptr;
}

int32_t QELT_SpriteCdManage::GetShowCds(engine::Array<int8_t> cHandCd) const {
    // Writes at most 14 bytes, fewer if the array is shorter. Only standing face-up tiles count,
    // in list order and unsorted.
    const size_t cap = std::min<size_t>(14, cHandCd.size());
    size_t n = 0;
    for (const auto& cd : m_vcCds) {
        if (n >= cap) break;
        if (cd && cd->GetShowType() == QELT_CdMj::SH_FACE) cHandCd[n++] = QELT_JudgeCd::MakeCdNumToChar(cd->GetCdNum());
    }
    return int32_t(n);
}

// Destroys only the scene object; the caller has to erase the list entry itself.
void QELT_SpriteCdManage::removeChild(QELT_CdMj* cd, bool) {
    if (cd && cd->sceneObject()) engine::destroy(cd->sceneObject());
}
