/*
 * Drives a row of decimal places as one counter. Init spreads a value over the places, and
 * StartRoll feeds an amount to the units place alone; from there each place passes its tens to the
 * next through OnRlloIntoA. Stops come back through OnStopRoll, which fires the script callback
 * once no shown place is rolling and the shown digits add up to m_iTotalNum. The places must be
 * collected in onCreate before a roll, since StartRoll throws without them.
 */
#include "Game_Logic/Utils/ZRoller.h"

#include <algorithm>
#include <stdexcept>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/DoTweenHelper.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

void ZRoller::onCreate() {
    odometer::collectPlaces(this, m_lstRollers, m_lstCommas, [this](engine::SceneObject* obj, int32_t digit) {
        ZRollerBar* bar = odometer::keepOrAdd<ZRollerBar>(obj);
        // The bar reads its grid step, sprites and jump size through this link.
        bar->m_ZRoller = this;
        bar->setDigit(digit);
        return bar;
    });
}

int32_t ZRoller::SortByNameDescending(const engine::SceneObject* A, const engine::SceneObject* B) {
    return odometer::namesDescending(A, B);
}

int32_t ZRoller::SortNum(const ZRollerBar* A, const ZRollerBar* B) {
    const int32_t a = A ? A->Digit() : 0;
    const int32_t b = B ? B->Digit() : 0;
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::shared_ptr<engine::Sprite> ZRoller::getNumSprite(int32_t num) const {
    return odometer::spriteNamed(m_pNumIcons.get(), jpNumName + std::to_string(num));
}

engine::Vector2 ZRoller::getSpriteSize(int32_t num) const { return odometer::spriteSize(getNumSprite(num)); }

// The index is signed because SetCommas and SetCommas2 subtract from a group number, so a low
// place may give a negative one. An index out of range is ignored.
void ZRoller::setComma(int64_t index, bool on) {
    if (index < 0 || index >= static_cast<int64_t>(m_lstCommas.size())) return;
    if (engine::SceneObject* c = m_lstCommas[static_cast<size_t>(index)].get()) c->setActive(on);
}

void ZRoller::OpenCommas() {
    for (size_t k = 0; k < m_lstCommas.size(); ++k) setComma(static_cast<int64_t>(k), true);
}

void ZRoller::HideCommas() {
    for (size_t k = 0; k < m_lstCommas.size(); ++k) setComma(static_cast<int64_t>(k), false);
}

void ZRoller::SetCommas(int32_t idx) { setComma(odometer::thirds(idx) - 1, false); }

void ZRoller::SetCommas2(int32_t idx) { setComma(odometer::thirds(idx) - 2, true); }

void ZRoller::InitRoller(int32_t idx, int32_t value) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_lstRollers.size()) return;
    ZRollerBar* bar = m_lstRollers[static_cast<size_t>(idx)].get();
    if (!bar) return;
    bar->Show();
    bar->Init(value);
    bar->m_fRollSpeed = rollSpeed;
    // The callbacks hold a reference and check it, so a report that arrives after the counter is
    // gone does nothing.
    engine::Ref<ZRoller> self(this);
    bar->OnRollIntoA = [self](int32_t digit, int32_t amount) {
        if (ZRoller* z = self.get()) z->OnRlloIntoA(digit, amount);
    };
    bar->OnRollStop = [self](int32_t digit) {
        if (ZRoller* z = self.get()) z->OnStopRoll(digit);
    };
}

void ZRoller::Init(double value, bool isHideCommas) {
    m_bHideCommas = isHideCommas;
    m_iTotalNum = engine::truncToInt32(value);
    if (isHideCommas) OpenCommas();
    bool leading = true;
    // Goes from the highest place down to find the leading zeros. With hiding on, 45 on five
    // places hides the top three; the tens are hidden too, but InitRoller shows them again at once
    // with 4. The units place is set even for a zero, so 0 still shows one digit.
    for (int32_t i = static_cast<int32_t>(m_lstRollers.size()) - 1; i >= 0; --i) {
        ZRollerBar* bar = m_lstRollers[static_cast<size_t>(i)].get();
        if (!bar) continue;
        const int32_t digit = odometer::digitOf(value, i);
        if (leading) {
            if (isHideCommas) {
                SetCommas(bar->Digit());
                if (i > 0) bar->Hide();
            }
            if (digit == 0 && i > 0) continue;
            leading = false;
        }
        InitRoller(i, digit);
    }
}

void ZRoller::StartRoll(int32_t iPool) {
    if (m_lstRollers.empty() || !m_lstRollers.front()) throw std::logic_error("ZRoller.StartRoll: the counter has no places");
    // The target moves before the roll starts, as OnStopRoll compares against it. A second call
    // during a roll extends both the target and the pool.
    m_iTotalNum = engine::wrapAdd32(m_iTotalNum, iPool);
    m_lstRollers.front()->StartRoll(iPool);
}

void ZRoller::OnRlloIntoA(int32_t digit, int32_t value) {
    for (int32_t i = static_cast<int32_t>(m_lstRollers.size()) - 1; i >= 0; --i) {
        ZRollerBar* bar = m_lstRollers[static_cast<size_t>(i)].get();
        if (!bar || bar->Digit() != digit) continue;
        if (bar->m_IsShow) {
            bar->StartRoll(value);
        } else {
            // A hidden place opens directly on the last digit of the carry and rolls only the
            // whole tens: a carry of 37 shows 7 and pools 30, which later carries 3 on. A carry of
            // 4 shows 4 and rolls nothing.
            if (m_bHideCommas) SetCommas2(digit);
            InitRoller(i, value % 10);
            bar->StartRoll(value / 10 * 10);
        }
    }
}

int32_t ZRoller::GetCurNum() const {
    int32_t sum = 0;
    for (const auto& r : m_lstRollers)
        if (const ZRollerBar* bar = r.get(); bar && bar->m_IsShow)
            sum = engine::wrapAdd32(sum, engine::truncToInt32(static_cast<double>(
                                              static_cast<float>(bar->m_iCurNum) * odometer::placeScale(bar->Digit()))));
    return sum;
}

bool ZRoller::IsUtRolling() const {
    return std::any_of(m_lstRollers.begin(), m_lstRollers.end(), [](const auto& r) {
        const ZRollerBar* bar = r.get();
        return bar && bar->m_IsShow && bar->m_bUtRolling;
    });
}

void ZRoller::OnStopRoll(int32_t) {
    if (IsUtRolling() || GetCurNum() != m_iTotalNum) return;
    Utilities::callLogged("ZRoller.OnRollCallback", OnRollCallback);
}

void ZRoller::setRollerSpeed(int32_t idx, float speed) {
    if (m_lstRollers.empty()) return;
    // An index of -1 means every place, a lower one throws and one past the end is ignored.
    if (idx < -1) throw std::out_of_range("ZRoller.setRollerSpeed: index " + std::to_string(idx));
    if (idx >= static_cast<int32_t>(m_lstRollers.size())) return;
    for (size_t i = 0; i < m_lstRollers.size(); ++i)
        if (idx == -1 || static_cast<int32_t>(i) == idx)
            if (ZRollerBar* bar = m_lstRollers[i].get()) bar->m_fRollSpeed = speed;
}

void ZRoller::Reset(double value) {
    // Kept in a field because Init runs only when the counter is squeezed flat, so the digits
    // change out of sight.
    m_dResetValue = value;
    TweenScaleY(1, 0, 0.3f);
}

void ZRoller::TweenScaleY(float from, float to, float duration) {
    engine::Ref<ZRoller> self(this);
    odometer::tweenScaleY(
        this, m_pTweener, m_fScaleY, from, to, duration, [self] {
            ZRoller* z = self.get();
            if (!z) return;
            z->TweenScaleY(0, 1, 0.3f);
            z->Init(z->m_dResetValue, false);
        });
}
