/*
 * Rolls one decimal place with three digit images that are reused in turn. Each fixed step raises
 * the images; when the top one has gone far enough it is recycled to the bottom with the next
 * number, and an amount is taken from the pool. Tens go out through OnRollIntoA, and an empty pool
 * ends the roll through OnRollStop. The order of the images is kept as one index, the list
 * position of the bottom image.
 */
#include "Game_Logic/Utils/ZRollerBar.h"

#include <cmath>

#include "Game_Logic/Utils/ZRoller.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

float ZRollerBar::interval() const {
    const ZRoller* z = m_ZRoller.get();
    return z ? z->gridInterval : 50;
}

void ZRollerBar::onCreate() { m_lstNumIcons = odometer::buildImages<ZRolledNumber>(this); }

ZRolledNumber* ZRollerBar::createIcon(engine::SceneObject* gridRes) {
    if (!gridRes) return nullptr;
    return odometer::keepOrAdd<ZRolledNumber>(engine::instantiate(*gridRes, transform(), false));
}

ZRolledNumber* ZRollerBar::getGridFromBottom(int32_t order) const {
    return odometer::fromBottom(m_lstNumIcons, m_iBottGridInListIndex, order);
}

void ZRollerBar::Init(int32_t iInitValue) {
    m_iCurNum = iInitValue;
    // With fewer than three images only the number is stored, and the place never moves, as
    // onFixedStep checks the same count.
    if (m_lstNumIcons.size() < 3) return;
    const float g = interval();
    for (int32_t i = 0; i < 3; ++i)
        if (ZRolledNumber* n = m_lstNumIcons[static_cast<size_t>(i)].get()) n->InitPos(i, g);
    m_iBottGridInListIndex = 0;
    const ZRoller* z = m_ZRoller.get();
    const int32_t shown[] = {odometer::below(iInitValue), iInitValue, odometer::above(iInitValue)};
    for (int32_t o = 0; o < 3; ++o)
        if (ZRolledNumber* n = getGridFromBottom(o)) {
            n->SetNum(shown[o], z ? z->getNumSprite(shown[o]) : nullptr);
            n->setAlpha(1);
        }
    m_iRollPool = 0;
    m_bUtRolling = false;  // quietly: a re-set is not the end of a roll
}

void ZRollerBar::StartRoll(int32_t iPool) {
    // Adding to the pool lets a carry arrive in mid-roll without restarting it.
    m_iRollPool = engine::wrapAdd32(m_iRollPool, iPool);
    if (m_iRollPool > 0) m_bUtRolling = true;
}

void ZRollerBar::StopRoll() {
    m_bUtRolling = false;
    Utilities::callLogged("ZRollerBar.OnRollStop", OnRollStop, m_iDigit);
}

void ZRollerBar::Show() {
    sceneObject()->setActive(true);
    m_IsShow = true;
}

void ZRollerBar::Hide() {
    sceneObject()->setActive(false);
    m_IsShow = false;
}

void ZRollerBar::MoveNum(float delta) {
    ZRolledNumber* top = getGridFromBottom(2);
    odometer::raise(getGridFromBottom(0), getGridFromBottom(1), top, delta, interval());
    m_pTopGrid = top;
}

void ZRollerBar::stopNow() {
    // The pool is emptied before the report, so an amount the end callback adds is kept.
    m_bUtRolling = false;
    m_iRollPool = 0;
    Utilities::callLogged("ZRollerBar.OnRollStop", OnRollStop, m_iDigit);
}

void ZRollerBar::CheckNumOut() {
    ZRolledNumber* top = getGridFromBottom(2);
    ZRolledNumber* low = getGridFromBottom(0);
    const float g = interval();
    // The ceil lets a top image a fraction short count as there: with g at 50, 99.2 passes for
    // 100. The pool is tested only after this, so a roll that runs out ends on a grid line.
    if (!top || !low || std::ceil(top->posY()) < 2 * g) return;
    if (m_iRollPool < 1) {
        stopNow();
        return;
    }
    m_iBottGridInListIndex = odometer::recycleTop(low, top, m_iBottGridInListIndex, g);
    const ZRoller* z = m_ZRoller.get();
    // Higher places jump less: with jumpStep 378 the units add up to 378, the tens 37 and the
    // hundreds 3, while the thousands, whose share falls below 1, add 1.
    const float jump = static_cast<float>(z ? z->jumpStep : 1) / odometer::placeScale(m_iDigit);
    int32_t s = engine::truncToInt32(jump);
    s = s >= 1 ? std::min(s, m_iRollPool) : 1;
    m_iCurNum += s;
    if (m_iCurNum >= 10) {
        // From 5, a jump of 378 gives 383: 38 goes to the next place and 3 stays.
        const int32_t carry = m_iCurNum / 10;
        m_iCurNum %= 10;
        Utilities::callLogged("ZRollerBar.OnRollIntoA", OnRollIntoA, m_iDigit + 1, carry);
    }
    top->SetNum(m_iCurNum, z ? z->getNumSprite(m_iCurNum) : nullptr);
    m_iRollPool -= s;
}

void ZRollerBar::onFixedStep() {
    if (!m_bUtRolling || m_lstNumIcons.size() < 3) return;
    MoveNum(m_fRollSpeed * engine::Time::fixedDeltaTime());
    CheckNumOut();
}
