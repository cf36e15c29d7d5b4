/*
 * Shows a number on a row of digit wheels and keeps it counting upward. onCreate sorts the child
 * objects into wheels and separators, Init splits a value over the wheels, and StartRoll sets the
 * lowest wheel turning. A wheel that completes its turn calls back OnRlloIntoA with the number of
 * the next wheel, which rolls one step or, if hidden, appears as a new leading 1. Reset folds the
 * display flat, loads the value at that point and unfolds it.
 */
#include "Game_Logic/Prindlewix/YORP_NumJp.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Game_Logic/Prindlewix/YORP_NumMain.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace {
// A name that reads as a whole number.
bool wholeNumber(const std::string& name, int32_t& out) {
    if (name.empty()) return false;
    const char* end = name.data() + name.size();
    auto r = std::from_chars(name.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}
// Rounds up for positive d, giving the group of three a wheel belongs to: wheels 1 to 3 give 1,
// wheels 4 to 6 give 2.
int64_t ceilDiv3(int64_t d) { return (d + 2) / 3; }
}  // namespace

void YORP_NumJp::onCreate() {
    m_lstRollers.clear();
    m_lstCommas.clear();
    for (engine::Transform* child : transform()->children()) {
        int32_t digit = 0;
        engine::SceneObject* obj = child->sceneObject();
        if (wholeNumber(obj->name(), digit)) {
            auto* w = obj->add<YORP_NumRoller>();
            w->setDigit(digit);
            m_lstRollers.push_back(w);
        } else {
            m_lstCommas.push_back(obj);
        }
    }
    // Ascending order puts the units first. Init takes the index, not the name, as the power of
    // ten, so the wheel names must run 1, 2, 3 without gaps.
    std::sort(m_lstRollers.begin(), m_lstRollers.end(),
              [](const auto& a, const auto& b) { return SortNum(a.get(), b.get()) < 0; });
    std::sort(m_lstCommas.begin(), m_lstCommas.end(),
              [](const auto& a, const auto& b) { return SortByNameDescending(a.get(), b.get()) < 0; });
}

int32_t YORP_NumJp::SortByNameDescending(engine::SceneObject* A, engine::SceneObject* B) {
    return B->name().compare(A->name());
}

int32_t YORP_NumJp::SortNum(YORP_NumRoller* A, YORP_NumRoller* B) { return A->Digit() - B->Digit(); }

void YORP_NumJp::setComma(int64_t index, bool on) {
    if (index >= 0 && static_cast<size_t>(index) < m_lstCommas.size())
        if (engine::SceneObject* c = m_lstCommas[static_cast<size_t>(index)].get()) c->setActive(on);
}

void YORP_NumJp::showWheel(YORP_NumRoller* w, int32_t digit) {
    w->Init(digit);
    w->m_fRollSpeed = YORP_NumMain::rollSpeed;
    w->Show();
    engine::Ref<YORP_NumJp> self(this);
    w->OnRollIntoA = [self](int32_t d) {
        if (YORP_NumJp* jp = self.get()) jp->OnRlloIntoA(d);
    };
}

void YORP_NumJp::Init(double value) {
    if (value < 0) {
        LogManager::getInst()->LogError("YORP_NumJp.Init: negative value shown as 0");
        value = 0;
    }
    // Whole digits by integer division: exact for every value the counter holds.
    const int64_t v = static_cast<int64_t>(value);
    for (auto& c : m_lstCommas)
        if (c) c->setActive(true);
    bool leading = true;
    for (int64_t k = static_cast<int64_t>(m_lstRollers.size()) - 1; k >= 0; --k) {
        YORP_NumRoller* w = m_lstRollers[static_cast<size_t>(k)].get();
        if (!w) continue;
        int64_t p = 1;
        // Stops once p exceeds v, so high wheels do not keep multiplying: for 1234 and k = 5, p
        // ends at 10000 and the digit is 0, while k = 1 gives 123 % 10 = 3.
        for (int64_t i = 0; i < k && p <= v; ++i) p *= 10;
        const int32_t digit = p > v && k > 0 ? 0 : static_cast<int32_t>((v / p) % 10);
        if (leading) {
            // Turns off the separator above this wheel's group. For 1234, wheel 4 turns off index
            // 1 and leaves index 0, the thousands one, on.
            setComma(ceilDiv3(w->Digit()) - 1, false);
            w->Hide();
            if (digit == 0) continue;
            leading = false;
        }
        showWheel(w, digit);
    }
}

void YORP_NumJp::StartRoll() {
    if (!m_lstRollers.empty() && m_lstRollers.front()) m_lstRollers.front()->StartRoll(0);
}

void YORP_NumJp::OnRlloIntoA(int32_t digit) {
    for (int64_t k = static_cast<int64_t>(m_lstRollers.size()) - 1; k >= 0; --k) {
        YORP_NumRoller* w = m_lstRollers[static_cast<size_t>(k)].get();
        if (!w || w->Digit() != digit) continue;
        if (w->sceneObject()->activeSelf()) {
            w->StartRoll(1);
        } else {
            // Turns on the separator below this wheel's group: wheel 4 gives index 0 when 999
            // becomes 1000, while wheels 2 and 3 give -1, which setComma ignores.
            setComma(ceilDiv3(digit) - 2, true);
            showWheel(w, 1);
        }
    }
}

void YORP_NumJp::fold(float from, float to, bool thenUnfold) {
    if (m_pTweener) m_pTweener->kill(false);
    m_fScaleY = from;
    engine::Ref<YORP_NumJp> self(this);
    m_pTweener = Utilities::DoTweenHelper::Tof(from, to, 0.3f, [self](float y) {
        if (YORP_NumJp* jp = self.get()) {
            jp->m_fScaleY = y;
            jp->transform()->setLocalScale({1, y, 1});
        }
    });
    m_pTweener->setEase(engine::Ease::OutQuad);
    m_pTweener->onComplete([self, thenUnfold] {
        YORP_NumJp* jp = self.get();
        if (!jp) return;
        // Cleared before fold runs again, because fold would otherwise kill the tween whose
        // completion is being handled here.
        jp->m_pTweener = nullptr;
        if (thenUnfold && jp->transform()->localScale().y == 0) {
            jp->fold(0, 1, false);
            jp->Init(jp->m_dResetValue);
        }
    });
}

void YORP_NumJp::Reset(double value) {
    m_dResetValue = value;
    fold(1, 0, true);
}
