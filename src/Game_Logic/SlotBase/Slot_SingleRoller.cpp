/*
 * Supplies the measures that the shared scrolling core asks for: item pitch, the point at which an
 * item has left, the end of the overshoot and the anchoring. The vertical roller measures the
 * item's rect, while the horizontal one looks sizes up by the id its data callback returned. A
 * horizontal item must therefore get its value before it is measured.
 */
#include "Game_Logic/SlotBase/Slot_SingleRoller.h"
#include "Game_Logic/SlotBase/Slot_SingleRollerh.h"

#include "engine/ui/RectTransform.h"

// ---- vertical ----

void Slot_SingleRoller::giveValue(int32_t i, const engine::Value& v) {
    if (onSetItemData) onSetItemData(pItems[static_cast<size_t>(i)].get(), v);
}

float Slot_SingleRoller::pitchOf(int32_t i) const {
    engine::RectTransform* rt = rectAt(i);
    return rt ? rt->rect().height : fItemHeight;
}

// Keeps one spare item height below the window. With heights of 100, the lowest item leaves at
// position -200.
bool Slot_SingleRoller::leftTheWindow() const {
    int32_t b = indexFromBottom(0);
    return pos(b) + pitchOf(b) <= -fItemHeight;
}

bool Slot_SingleRoller::overshootStep(float& s) {
    if (m_fMoveValue + s < m_fOutDistance) return false;
    // Trims the step to end exactly on the limit: 45 moved with a limit of 50 turns a step of 10
    // into 5.
    s = m_fOutDistance - m_fMoveValue;
    return true;
}

void Slot_SingleRoller::prepareItem(engine::RectTransform* rt) {
    rt->setAnchorMin({0.5f, 0});
    rt->setAnchorMax({0.5f, 0});
    rt->setPivot({0.5f, 0});
}

// ---- horizontal ----

float Slot_SingleRollerh::GetIdHeight(int32_t id) const {
    if (id >= 0 && id < gridIdCount && !m_fIconHeightSize.empty() && static_cast<size_t>(id) < m_iIdSizeType.size()) {
        int32_t t = m_iIdSizeType[static_cast<size_t>(id)];
        if (t >= 0 && static_cast<size_t>(t) < m_fIconHeightSize.size()) return m_fIconHeightSize[static_cast<size_t>(t)];
    }
    // Leaves out the spacing because pitchOf adds it again, so an unknown id takes exactly
    // fItemHeight.
    return fItemHeight - fItemSpace;
}

int32_t Slot_SingleRollerh::dataAt(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < pDatas.size() ? pDatas[static_cast<size_t>(i)] : -1;
}

void Slot_SingleRollerh::giveValue(int32_t i, const engine::Value& v) {
    if (pDatas.size() != pItems.size()) pDatas = SlotIntArray(pItems.size());
    // Without a callback the id is -1, which leads to the default pitch.
    int32_t id = onSetItemData ? onSetItemData(pItems[static_cast<size_t>(i)].get(), v) : -1;
    pDatas[static_cast<size_t>(i)] = id;
}

float Slot_SingleRollerh::pitchOf(int32_t i) const { return GetIdHeight(dataAt(i)) + fItemSpace; }

bool Slot_SingleRollerh::leftTheWindow() const {
    int32_t b = indexFromBottom(0);
    engine::RectTransform* rt = rectAt(b);
    float w = rt ? rt->rect().width : 0.0f;
    return pos(b) + w <= -pitchOf(indexFromBottom(1));
}

bool Slot_SingleRollerh::overshootStep(float& s) {
    int32_t b = indexFromBottom(0);
    float x = pos(b);
    float end = m_fOutDistance + pitchOf(b);
    if (-x < end) return false;
    // Works from the position, so the step can be negative: at x = -130 with an end of 120 it is
    // -10, which pulls the item back to -120.
    s = end + x;
    return true;
}

void Slot_SingleRollerh::prepareItem(engine::RectTransform* rt) {
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition({rt->anchoredPosition().x, 0});
}
