/*
 * Turns touches on the player's hand into selections and discards. A release on the touch area
 * reaches OnTouch, which finds the tile under the pointer, and then OnTouchMj, which changes the
 * selection or passes an already selected tile to CallBackSendCd. Two things gate a discard:
 * m_bCanSend, which is used up by one discard, and m_iMouseState, which decides which tiles may go
 * and which request the view gets. Changed marks are followed by ResetAllCdPosition, which lays
 * the tiles out again.
 */
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"

#include <algorithm>

#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

void QELT_SelfHandCd::_Init() {
    if (engine::SceneObject* touch = objTouch.get()) {
        imgTouch = engine::Ref<engine::Image>(touch->get<engine::Image>());
        // The click handler outlives this call, so it reaches the hand through a reference and
        // tests it before use.
        engine::Ref<QELT_SelfHandCd> self(this);
        Utilities::ButtonListener::Get(touch)->onClick = [self](engine::SceneObject*) {
            if (QELT_SelfHandCd* hand = self.get()) hand->OnTouch();
        };
    }
    QELT_HandCdBase::_Init();
    m_iMouseState = MOUSE_STATE_NORMAL;
    m_bCanSend = false;
    m_bWillListen = false;
    m_bTouchHasSelect = false;
    m_iTablePos = 1;
    m_iTouchIndex = -1;
    m_vcMoveDesX.clear();
    m_vcMoveGapX.clear();
}

void QELT_SelfHandCd::ResetAllCdPosition() {
    const int32_t p = m_iTablePos;
    float s = LayoutMelds(p, 0.8f, false);
    const bool hu = m_iHandState == HU_STATUS;
    const engine::Vector2 begin = hu ? PointOf(QELT_PT::g_ptHuCdBegin, p, "g_ptHuCdBegin")
                                     : PointOf(QELT_PT::g_ptHandCdBegin, p, "g_ptHandCdBegin");
    const float gap = hu ? PointOf(QELT_PT::g_ptHuCdGap, p, "g_ptHuCdGap").x
                         : PointOf(QELT_PT::g_ptHandCdGap, p, "g_ptHandCdGap").x;
    const float lastGap = PointOf(QELT_PT::g_ptLastCdGap, p, "g_ptLastCdGap").x;
    const size_t n = m_vcCds.size();
    // True only while tiles can be played: just then is a selected tile raised and enlarged, and
    // just then do shadows survive the layout.
    const bool play = m_iHandState != DEAL_STATUS && !hu;
    auto selected = std::find_if(m_vcCds.begin(), m_vcCds.end(), [](const auto& cd) { return cd && cd->IsSelect(); });
    const std::ptrdiff_t q = selected == m_vcCds.end() ? -1 : selected - m_vcCds.begin();
    const float d = q >= 0 ? kSelectedShift : 0;
    auto data = QELT_GameData::GetInst();
    QELT_CdMj* last = nullptr;
    float lastY = begin.y;
    for (size_t k = 0; k < n; ++k) {
        QELT_CdMj* cd = m_vcCds[k].get();
        if (!cd) continue;
        cd->SetBaoPai(data->IsBaoPai(cd->GetCdNum()));
        cd->SetIndex(int32_t(k));
        float y = begin.y;
        if (play) {
            cd->SetShowType(QELT_CdMj::SH_FACE);
            cd->setScale(cd->IsSelect() ? kSelectedScale : 1.0f);
            if (cd->IsSelect()) y += float(SELECTED_HEIGHT);
        } else {
            cd->SetShowType(hu ? QELT_CdMj::SH_FACE_DOWN : QELT_CdMj::SH_FACE);
            cd->SetShadow(false);
        }
        const float w = cd->iWidth;
        float x = s + begin.x + w / 2;
        // Neighbours make room for the enlarged tile: with index 3 selected, tiles 0 to 2 move 4
        // to the left and those from 4 on move 4 to the right. The shift is not added to s, so it
        // does not pile up along the row.
        if (play && q >= 0) x += std::ptrdiff_t(k) < q ? -d : std::ptrdiff_t(k) > q ? d : 0;
        cd->setPositionInPixels({x, y});
        cd->Flush();
        s += w + gap;
        if (n % 3 == 2 && k + 2 == n) s += lastGap;
        last = cd;
        lastY = y;
    }
    // Reached when the hand is empty or holds only empty entries; there is no width to place the
    // point with, so it stays put.
    if (!last) {
        // Only harmless values: counts and states.
        LogManager::getInst()->LogErrorAndSendReport("QELT_SelfHandCd.ResetAllCdPosition pCdMj is null, count=" +
                                                     std::to_string(n) + ", handState=" + std::to_string(m_iHandState) +
                                                     ", tablePos=" + std::to_string(p));
        return;
    }
    MovePoint({s + begin.x + last->iWidth / 2 + lastGap, lastY});
}

void QELT_SelfHandCd::ResetHandCd() {
    RemoveAllCds();
    m_iHandState = DEAL_STATUS;
    m_iMouseState = MOUSE_STATE_NORMAL;
}

void QELT_SelfHandCd::ClearAllShadow() {
    for (auto& cd : m_vcCds)
        if (cd) cd->SetShadow(false);
    ResetAllCdPosition();
}

void QELT_SelfHandCd::ClearAllSelect() {
    for (auto& cd : m_vcCds)
        if (cd) cd->SetSelect(false);
    ResetAllCdPosition();
}

// The state is stored even when nothing else happens, as for TINGSELECT without an offer or for
// the states that have no case here.
void QELT_SelfHandCd::SetMouseState(int32_t iState, const SpecialResultDef* offer) {
    m_iMouseState = iState;
    switch (iState) {
        case MOUSE_STATE_TING: ClearAllShadow(); break;
        case MOUSE_STATE_TINGSELECT: {
            if (!offer) break;
            m_bWillListen = true;
            // The offer's count is limited to the array's size, which keeps the search below
            // inside it.
            const int32_t count = std::clamp(offer->iTingNum, 0, int32_t(offer->iTingCdNum.size()));
            const auto first = offer->iTingCdNum.begin();
            for (size_t k = m_vcCds.size(); k-- > 0;) {
                QELT_CdMj* cd = m_vcCds[k].get();
                if (!cd) continue;
                cd->SetSelect(false);
                // With 5 and 9 offered, all other tiles get a shadow, and OnTouch passes over
                // shadowed tiles. A count of 0 shades nothing.
                if (count > 0 && std::find(first, first + count, cd->GetCdNum()) == first + count) cd->SetShadow(true);
            }
            ResetAllCdPosition();
            break;
        }
        case MOUSE_STATE_NORMAL:
            m_bWillListen = false;
            ClearAllShadow();
            break;
        default: break;
    }
}

// Needs a hand with a drawn tile, such as 14, 11 or 8 tiles. A refused call leaves m_bCanSend as
// it was.
void QELT_SelfHandCd::CallBackSendCd(int32_t i) {
    if (!m_bCanSend || !HoldsDrawnTile() || i < 0 || size_t(i) >= m_vcCds.size() || !m_vcCds[size_t(i)]) return;
    // Cleared before the view is called, so a second touch cannot send another tile until
    // SetIfCanSend allows it again.
    m_bCanSend = false;
    const engine::Ref<QELT_CdMj> cd = m_vcCds[size_t(i)];
    const int32_t num = cd->GetCdNum();
    // Taken before the view's discard animation takes the tile out of the hand.
    const engine::Vector3 at = cd->getPositionInPixels();
    m_pSendingPos = {at.x, at.y};
    if (QELT_GameView* view = QELT_GameView::Instance()) {
        if (m_iMouseState == MOUSE_STATE_TINGSELECT)
            view->CallSendTingReq(num);
        else
            view->OnSendMj(num);
    }
    for (auto& t : m_vcCds)
        if (t) {
            t->SetSelect(false);
            t->SetShadow(false);
        }
    ResetAllCdPosition();
}

// Discards the last tile, which is where the drawn one lies. Going back to NORMAL first makes a
// pending TINGSELECT end in a plain discard, not a ready declaration. In an empty hand the index
// is -1 and CallBackSendCd refuses it.
void QELT_SelfHandCd::CallBackAutoSend() {
    if (!m_bCanSend) return;
    if (m_iMouseState == MOUSE_STATE_GANGSELECT || m_iMouseState == MOUSE_STATE_TINGSELECT) {
        m_iMouseState = MOUSE_STATE_NORMAL;
        ClearAllShadow();
    }
    CallBackSendCd(int32_t(m_vcCds.size()) - 1);
}

void QELT_SelfHandCd::OnTouch() {
    const engine::Input& in = engine::Platform::current().input;
    if (!in.mouseUp(0)) return;
    // No tile can be picked in these states, so a touch only clears the selection.
    if (m_iHandState == DEAL_STATUS || m_iMouseState == MOUSE_STATE_GANGSELECT) {
        OnTouchMj(-1);
        return;
    }
    const engine::Vector3 pointer{in.mouseX(), in.mouseY(), 0};
    m_iTouchIndex = -1;
    m_bTouchHasSelect = false;
    for (size_t k = 0; k < m_vcCds.size(); ++k) {
        const QELT_CdMj* cd = m_vcCds[k].get();
        if (cd && cd->m_iShowType == QELT_CdMj::SH_FACE && !cd->m_bShadow && cd->isTouchInCollider(pointer)) {
            m_iTouchIndex = int32_t(k);
            // Remembers whether the tile was selected before this touch, since OnTouchMj changes
            // the selection.
            m_bTouchHasSelect = cd->m_bSelect;
            break;
        }
    }
    OnTouchMj(m_iTouchIndex);
}

void QELT_SelfHandCd::OnTouchMj(int32_t i) {
    if (i == -1) {
        ClearAllSelect();
        return;
    }
    const size_t n = m_vcCds.size();
    if (i >= 0 && size_t(i) < n && m_vcCds[size_t(i)]) {
        QELT_CdMj* cd = m_vcCds[size_t(i)].get();
        if (cd->IsSelect()) {
            if (m_iMouseState == MOUSE_STATE_NORMAL && m_bCanSend) {
                CallBackSendCd(i);
            } else if (m_iMouseState == MOUSE_STATE_TINGSELECT && !cd->GetShadow() && m_bWillListen) {
                // Cleared before sending, so the end of this method does not ask the view for the
                // ready hint again.
                m_bWillListen = false;
                CallBackSendCd(i);
            } else if (m_iMouseState == MOUSE_STATE_TING && size_t(i) + 1 == n) {
                CallBackSendCd(i);
            }
        } else {
            QELT_Sound::EffectSound(QELT_SoundType::EFT_GET_MJ, 0);
        }
    }
    const size_t count = m_vcCds.size();  // a discard may have taken a tile
    int32_t noted = -1;
    for (size_t k = 0; k < count; ++k) {
        QELT_CdMj* cd = m_vcCds[k].get();
        if (!cd) continue;
        const bool touched = m_iMouseState == MOUSE_STATE_TING ? (k + 1 == count && count % 3 == 2) : int32_t(k) == i;
        if (touched) {
            // After a discard another tile may have moved to index i. The flag is still true from
            // the touch, so that tile is not selected by accident.
            if (!m_bTouchHasSelect) cd->SetSelect(true);
            if (m_bWillListen) noted = cd->GetCdNum();
        } else {
            cd->SetSelect(false);
        }
    }
    ResetAllCdPosition();
    if (m_bWillListen)
        if (QELT_GameView* view = QELT_GameView::Instance()) view->ShowWillListen(noted);
}
