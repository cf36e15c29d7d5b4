/*
 * Rolls one digit by moving three stacked images upward and reusing them as a ring. Init builds
 * the ring once and sets the digits, StartRoll queues steps, and onFixedStep moves the images
 * until the top one reaches its limit. Then step turns the ring, advances the digit and, after a
 * full turn, reports a carry to the next wheel. m_iBottGridInListIndex tells which list entry is
 * the bottom image, so the list itself is never reordered.
 */
#include "Game_Logic/Prindlewix/YORP_NumRoller.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Prindlewix/YORP_NumMain.h"
#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}

YORP_NumIcon* YORP_NumRoller::getGridFromBottom(int32_t order) const {
    if (m_lstNumIcons.empty()) return nullptr;
    const int64_t n = static_cast<int64_t>(m_lstNumIcons.size());
    // Order 0 is the bottom, 1 the middle and 2 the top. With the bottom at index 2, order 2 gives
    // 4 % 3 = 1; adding n before the second modulo keeps a negative order in range.
    return m_lstNumIcons[static_cast<size_t>(((order + m_iBottGridInListIndex) % n + n) % n)].get();
}

YORP_NumIcon* YORP_NumRoller::createIcon(engine::SceneObject* gridRes) {
    if (!gridRes) return nullptr;
    engine::SceneObject* copy = engine::instantiate(*gridRes, transform(), false);
    YORP_NumIcon* icon = copy->get<YORP_NumIcon>();
    return icon ? icon : copy->add<YORP_NumIcon>();
}

void YORP_NumRoller::Init(int32_t iInitValue) {
    m_iCurNum = iInitValue;
    if (transform()->childCount() == 0) return;
    if (m_lstNumIcons.empty()) {
        engine::Transform* first = transform()->getChild(0);
        // Leaves just the first child, the template for the two copies. It must run before they
        // are made, or it would destroy them too.
        for (int32_t i = transform()->childCount() - 1; i >= 1; --i) engine::destroy(transform()->getChild(i)->sceneObject());
        YORP_NumIcon* a = first->sceneObject()->get<YORP_NumIcon>();
        if (!a) a = first->sceneObject()->add<YORP_NumIcon>();
        m_lstNumIcons = {a, createIcon(first->sceneObject()), createIcon(first->sceneObject())};
        for (int32_t i = 0; i < 3; ++i)
            if (YORP_NumIcon* icon = m_lstNumIcons[static_cast<size_t>(i)].get()) icon->InitPos(i);
        m_iBottGridInListIndex = 0;
    }
    // Bottom, middle, top: images move up, so the next digit waits below. For 0 this is 1, 0, 9.
    const int32_t shown[] = {(iInitValue + 1) % 10, iInitValue, (iInitValue + 9) % 10};
    const float alpha[] = {0, 1, 0};
    for (int32_t o = 0; o < 3; ++o)
        if (YORP_NumIcon* icon = getGridFromBottom(o)) {
            icon->SetNum(shown[o]);
            icon->setAlpha(alpha[o]);
        }
    if (YORP_NumIcon* mid = getGridFromBottom(1)) mid->setPosY(YORP_NumMain::initYPos);
    m_pTopGrid = getGridFromBottom(2);
    m_iRollPool = 0;
    // Starting the count at the shown digit puts the carry on the move from 9 to 0: from 7, the
    // third step brings it to 10.
    m_iRollCount = iInitValue;
}

void YORP_NumRoller::StartRoll(int32_t iPool) {
    m_iRollPool += iPool;
    m_bUtRolling = true;
}

void YORP_NumRoller::onFixedStep() {
    if (!m_bUtRolling || m_lstNumIcons.size() < 3) return;
    const float G = YORP_NumMain::gridInterval;
    // Wheel 1 divides the speed by 1, wheel 2 by 2 and wheel 6 by 32; wheel 7 would give 64 and is
    // held at 40.
    const float slow = std::clamp(std::ldexp(1.0f, std::clamp(m_iDigit - 1, 0, 30)), 1.0f, 40.0f);
    const float move = std::min(m_fRollSpeed * engine::Time::deltaTime() / slow, G / 5);
    YORP_NumIcon* top = getGridFromBottom(2);
    YORP_NumIcon* mid = getGridFromBottom(1);
    YORP_NumIcon* bottom = getGridFromBottom(0);
    if (!top || !mid || !bottom) return;
    top->setPosY(std::min(top->posY() + move, 2 * G));
    mid->setPosY(top->posY() - top->height());
    bottom->setPosY(mid->posY() - mid->height());
    // With an interval of 50 an image is opaque at height 0, about 0.71 at 25 and clear at 50;
    // beyond that the cosine is negative and is clamped to 0.
    for (YORP_NumIcon* icon : {top, mid, bottom})
        icon->setAlpha(std::clamp(std::cos(icon->posY() * kPi / (2 * G)), 0.0f, 1.0f));
    m_pTopGrid = top;
    if (top->posY() >= 2 * G) step();
}

void YORP_NumRoller::step() {
    YORP_NumIcon* top = getGridFromBottom(2);
    YORP_NumIcon* bottom = getGridFromBottom(0);
    // Uses the old ring order, so it must come before the index changes. onFixedStep has already
    // checked both images for null.
    top->setPosY(bottom->posY() - bottom->height());
    m_iBottGridInListIndex = (m_iBottGridInListIndex + 2) % 3;  // the top one is the new bottom
    m_iCurNum = (m_iCurNum + 1) % 10;
    top->SetNum((m_iCurNum + 1) % 10);
    m_pTopGrid = getGridFromBottom(2);
    if (++m_iRollCount >= 10) {
        m_iRollCount = 0;
        slotold::call("YORP_NumRoller.OnRollIntoA", OnRollIntoA, m_iDigit + 1);
    }
    if (m_iRollPool > 0) --m_iRollPool;  // the units wheel never stops: its pool stays at 0
    // Carries that arrive during a roll wait in the pool, so an upper wheel stops only after its
    // last queued step.
    if (m_iRollPool <= 0 && m_iDigit != 1) {
        m_bUtRolling = false;
        m_iRollPool = 0;
    }
}
