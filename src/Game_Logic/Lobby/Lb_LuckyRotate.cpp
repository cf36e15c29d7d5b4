/*
 * Adds up frame time, turns its share of the duration into an angle and sets that as an absolute
 * rotation, so each turn is measured from angle zero. Starting only stores the parameters; the
 * frame updates do the turning. One rotator makes a single eased turn, the other repeats linear
 * cycles until one is flagged to stop.
 */
#include "Game_Logic/Lobby/Lb_LuckyRotate.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
void turnTo(engine::Component& c, float angle) { c.transform()->setLocalEulerAngles({0.0f, 0.0f, -angle}); }
// A zero or negative duration counts as finished, so the turn completes on its next update instead
// of dividing by zero.
float fraction(float elapsed, float duration) {
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

void Lb_LuckyRotate::start(float durate, float angle) {
    duration = durate;
    rotateAngle = angle;
    state = 1;
    passTime = 0.0f;
}

void Lb_LuckyRotate::onUpdate() {
    if (state != 1) return;
    passTime += engine::Time::deltaTime();
    float a = rotateCurve.evaluate(fraction(passTime, duration));
    turnTo(*this, a * rotateAngle);
    if (passTime >= duration) {
        // Cleared before the callback, so that a start() made from inside it is not cancelled.
        state = 0;
        if (onRotateEnd) onRotateEnd();
    } else if (onRotateStep) {
        onRotateStep(a * rotateAngle);
    }
}

void Lb_LuckyRotateNew::StartRoll(float fDuration, float fAngle, bool bStop) {
    m_fDuration = fDuration;
    m_fRotateAngle = fAngle;
    m_fPassTime = 0.0f;
    m_bStop = bStop;
    m_iState = ROLL;
}

void Lb_LuckyRotateNew::StopRoll(float fAngle) {
    m_bStop = true;
    m_fRotateAngle = fAngle;
}

void Lb_LuckyRotateNew::onUpdate() {
    if (m_iState != ROLL) return;
    m_fPassTime += engine::Time::deltaTime();
    float t = fraction(m_fPassTime, m_fDuration);
    m_fCurrAngle = m_bStop ? rotateCurve.evaluate(t) * m_fRotateAngle : m_fRotateAngle * t;
    turnTo(*this, m_fCurrAngle);
    if (m_fPassTime < m_fDuration) {
        if (onRotateStep) onRotateStep(m_fCurrAngle);
        return;
    }
    if (m_bStop) {
        m_iState = STOP;
        if (onRotateEnd) onRotateEnd();
    } else {
        // The next cycle begins at angle 0 again, so the wheel runs on without a jump only if the
        // cycle's angle is a whole number of turns.
        m_fPassTime = 0.0f;
    }
}
