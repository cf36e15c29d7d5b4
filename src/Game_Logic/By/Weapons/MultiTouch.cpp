/*
 * Turns touches into a separate pointer state for each of three barrels, and also holds the plain
 * mouse version that ignores the barrel. Update has to run before the getters to give them fresh
 * data, since they only read the stored maps and positions. The One, Two and Three members belong
 * to barrels 0, 1 and 2, that is left, middle and right. The three button entries of a barrel are
 * set alike by touches, so it doesn't matter which button a gun asks for.
 */
#include "Game_Logic/By/Weapons/MultiTouch.h"

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Weapons/MouseInputControl.h"
#include "engine/platform/Platform.h"

using engine::Vector3;

namespace {
const engine::Input& input() { return engine::Platform::current().input; }
Vector3 pointer() { return {input().mouseX(), input().mouseY(), 0}; }
Vector3 touchAt(int i) {
    const engine::Touch t = input().touch(i);
    return {t.x, t.y, 0};
}
}  // namespace

bool MouseInputControl::GetMouseButtonUp(int32_t i, int32_t) { return input().mouseUp(i); }
bool MouseInputControl::GetMouseButtonDown(int32_t i, int32_t) { return input().mouseDown(i); }
Vector3 MouseInputControl::GetMousePosition(int32_t) { return pointer(); }

MultiTouch::MultiTouch(int32_t) {
    // All keys start as false, so before the first update a barrel is neither down nor up.
    for (auto* m : {&m_dicOneMouseDown, &m_dicOneMouseUp, &m_dicTwoMouseDown, &m_dicTwoMouseUp, &m_dicThreeMouseDown,
                    &m_dicThreeMouseUp})
        for (int32_t k = 0; k < 3; ++k) (*m)[k] = false;
}

bool MultiTouch::IsTouchDevice() {
    const std::string& p = engine::Platform::current().app.platform;
    return p == "android" || p == "iphone";
}

std::map<int32_t, bool>* MultiTouch::downOf(int32_t b) {
    return b == 0 ? &m_dicOneMouseDown : b == 1 ? &m_dicTwoMouseDown : b == 2 ? &m_dicThreeMouseDown : nullptr;
}
std::map<int32_t, bool>* MultiTouch::upOf(int32_t b) {
    return b == 0 ? &m_dicOneMouseUp : b == 1 ? &m_dicTwoMouseUp : b == 2 ? &m_dicThreeMouseUp : nullptr;
}
Vector3* MultiTouch::positionOf(int32_t b) {
    return b == 0 ? &m_vecOneMousePosition : b == 1 ? &m_vecTwoMousePosition : b == 2 ? &m_vecThreeMousePosition : nullptr;
}

void MultiTouch::Update() {
    const auto self = By_TableItem::SelfNode();
    if (self && self->lockRemainFrame >= 1 && self->multiRemainFrame >= 1) {
        // While both timers run, touches are not read: the last state holds as long as a mouse
        // button is down and is released when none is.
        if (!(input().mouseDown(0) || input().mouseDown(1) || input().mouseDown(2))) ZeroTouch();
        return;
    }
    if (!IsTouchDevice()) return;
    m_iCurTouchNum = input().touchCount();
    // A single touch matches no branch and leaves the state as it was.
    if (m_iCurTouchNum == 0) ZeroTouch();
    else if (m_iCurTouchNum == 2) TwoTouch();
    else if (m_iCurTouchNum >= 3) ThreeTouch();
}

void MultiTouch::ZeroTouch() {
    for (int32_t b = 0; b < 3; ++b) {
        for (int32_t k = 0; k < 3; ++k) {
            (*downOf(b))[k] = false;
            (*upOf(b))[k] = true;
        }
        *positionOf(b) = pointer();
    }
}

void MultiTouch::TouchStart() {
    for (int32_t b = 0; b < 3; ++b)
        for (int32_t k = 0; k < 3; ++k) {
            (*downOf(b))[k] = true;
            (*upOf(b))[k] = false;
        }
}

void MultiTouch::TwoTouch() {
    TouchStart();
    m_vecOneMousePosition = touchAt(0);
    m_vecTwoMousePosition = m_vecThreeMousePosition = touchAt(1);
}

void MultiTouch::ThreeTouch() {
    TouchStart();
    // The first finger aims the middle barrel here but the left one in TwoTouch, so a third finger
    // landing moves it from left to middle.
    m_vecTwoMousePosition = touchAt(0);
    m_vecOneMousePosition = touchAt(1);
    m_vecThreeMousePosition = touchAt(2);
}

void MultiTouch::AllTouch() {
    for (int32_t b = 0; b < 3; ++b) {
        for (int32_t k = 0; k < 3; ++k) {
            (*downOf(b))[k] = input().mouseDown(k);
            (*upOf(b))[k] = input().mouseUp(k);
        }
        *positionOf(b) = pointer();
    }
}

bool MultiTouch::GetMouseButtonUp(int32_t i, int32_t v) {
    auto* m = upOf(v);
    if (!m) return false;
    auto it = m->find(i);
    // Looking up with find keeps an unknown button from being added to the map; it reads as false,
    // like an unknown barrel.
    return it != m->end() && it->second;
}

bool MultiTouch::GetMouseButtonDown(int32_t i, int32_t v) {
    auto* m = downOf(v);
    if (!m) return false;
    auto it = m->find(i);
    return it != m->end() && it->second;
}

Vector3 MultiTouch::GetMousePosition(int32_t v) {
    Vector3* p = positionOf(v);
    return p ? *p : Vector3{};
}
