// Slides of a resting reel by whole cells.
#include <algorithm>
#include <cmath>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "PexaBase5/DoTweenHelper.h"

// Prepares a slide without starting it. The duration covers one cell, so three cells take three
// times `seconds`. A direction of 1 or more slides up, anything else down.
void Slot_Roller::setSlideData(int32_t direction, int32_t count, const SlotIntArray& ids, float seconds) {
    m_iSlideDirection = direction;
    m_iSlideCount = count;
    m_iSlideIds = ids;
    m_bHasSlideIds = true;
    m_iSlideDuration = seconds;
    m_iSlideIndex = 0;
}

void Slot_Roller::startCommonRoll() {
    if (m_bSliding) return;
    startSlide(gridInterval * static_cast<float>(m_iSlideDirection), m_iSlideDuration, engine::Ease::Linear);
}

void Slot_Roller::startBackRoll(float seconds) {
    if (m_bSliding) return;
    startSlide(gridInterval, seconds, engine::Ease::OutQuad);
}

// Given ids come first, looked up by step. Once the list runs out the cell is drawn from its
// neighbour: below it when sliding up, above it when sliding down.
SlotGridDataPtr Slot_Roller::slideRecord(int32_t index, bool up, const Slot_GridData* from, bool allowFull) {
    if (m_bHasSlideIds && index >= 0 && static_cast<size_t>(index) < m_iSlideIds.size()) {
        int32_t id = m_iSlideIds[static_cast<size_t>(index)];
        return isFullItem(id) ? part(id, fullCount(id)) : plain(id);
    }
    return up ? drawDown(from, allowFull) : drawUp(from, allowFull);
}

void Slot_Roller::startSlide(float distance, float seconds, engine::Ease ease) {
    if (m_pCurrDatas.empty() || icons.empty()) return;
    m_bSliding = true;
    // The tween below always counts from 0, so a distance left from the previous step would make
    // the first move jump.
    m_fRollBackPullDistLast = 0;
    const bool up = m_iSlideDirection >= 1;
    if (up) {
        // The entering cell is filled before anything moves, while it is still outside the window:
        // slot 0 for an upward slide, the last slot for a downward one.
        SlotGridDataPtr rec = slideRecord(m_iSlideIndex, true, m_pCurrDatas.size() > 1 ? m_pCurrDatas[1].get() : nullptr, false);
        m_pCurrDatas[0] = rec;
        rec->iGridIndex = 0;
        if (icons[0]) icons[0]->setData(rec, false);
    } else {
        const size_t topVisible = m_pCurrDatas.size() >= 2 ? m_pCurrDatas.size() - 2 : 0;
        SlotGridDataPtr rec = slideRecord(m_iSlideIndex, false, m_pCurrDatas[topVisible].get(), true);
        m_pCurrDatas.back() = rec;
        rec->iGridIndex = m_iGridCount - 1;
        if (icons.back()) icons.back()->setData(rec, false);
    }
    m_pTweener = Utilities::DoTweenHelper::Tof(0, distance, seconds, [this](float v) {
        // The tween reports the total distance, while moveBy takes a change. Values 30 and then 50
        // give moves of -30 and -20.
        float d = m_fRollBackPullDistLast - v;
        m_fRollBackPullDistLast = v;
        m_fRollBackPullDist = v;
        moveBy(d);
    });
    m_pTweener->setEase(ease);
    if (_pause) m_pTweener->pause();
    engine::Ref<Slot_Roller> self(this);
    m_pTweener->onComplete([self] {
        if (Slot_Roller* r = self.get()) r->onSlideCompleted();
    });
}

void Slot_Roller::onSlideCompleted() {
    Slot_Icon* bottom = icons.empty() ? nullptr : icons[0].get();
    if (!bottom) return;
    float p = bottom->posY();
    // Drops the fraction the tween left, so errors do not add up over many steps. With an interval
    // of 100, -0.02 becomes 0.
    bottom->setPosY(p - std::fmod(p, gridInterval));
    layFrom(1);
    bool moved = false;
    const float y = bottom->posY();
    if (m_iSlideDirection >= 1) {
        if (y + static_cast<float>(SLIDE_IGNORE_VALUE) >= 0) {
            Slot_Icon* top = icons.back().get();
            if (top) top->setPosY(y - top->height());
            rotateIcons(false);
            moved = true;
            // Made before the records rotate, while slot 0 is still the lowest cell and thus the
            // right neighbour. It uses the next step's index, the same id startSlide will place
            // again.
            SlotGridDataPtr rec = slideRecord(m_iSlideIndex + 1, true, m_pCurrDatas[0].get(), false);
            // Slots a, b, c, d become d, a, b, c, and d is then overwritten by the new record.
            std::rotate(m_pCurrDatas.rbegin(), m_pCurrDatas.rbegin() + 1, m_pCurrDatas.rend());
            m_pCurrDatas[0] = rec;
            // On a resting reel the results follow the slide, so result 0 stays the window's
            // lowest cell, now current slot 1.
            if (m_iRollerState == 6 && !m_pResultDatas.empty()) {
                std::rotate(m_pResultDatas.rbegin(), m_pResultDatas.rbegin() + 1, m_pResultDatas.rend());
                m_pResultDatas[0] = m_pCurrDatas.size() > 1 ? m_pCurrDatas[1] : rec;
            }
            mapRecordsToIcons();
        }
    } else if (y + bottom->height() - static_cast<float>(SLIDE_IGNORE_VALUE) <= gridInterval * static_cast<float>(1 - iExtraGridNum)) {
        Slot_Icon* top = icons.back().get();
        if (top) bottom->setPosY(top->posY() + top->height());
        rotateIcons(true);
        moved = true;
        SlotGridDataPtr rec = slideRecord(m_iSlideIndex + 1, false, m_pCurrDatas.back().get(), false);
        shiftRecordsDown(rec);
    }
    checkAndResetGrid();
    if (moved) setGridSiblingIndex();
    // Has to be cleared before startCommonRoll, which returns at once while a slide is marked as
    // running. The listeners hear only of the last step.
    m_bSliding = false;
    m_pTweener.reset();
    ++m_iSlideIndex;
    if (m_iSlideIndex < m_iSlideCount) {
        startCommonRoll();
        return;
    }
    if (slotRollerListener) slotRollerListener->BackRollOver(this);
    if (onBackOneRollOver) onBackOneRollOver(this);
}
