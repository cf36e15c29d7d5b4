#pragma once
// The jackpot counter mechanics that five slot titles carry under their own
// class names: a counter of decimal places whose units place rolls upward
// without end, every full turn of a place carrying one step into the place
// above, hidden leading places shown when a carry first reaches them, and a
// squash-and-grow reset. Written once here; each title names its classes over
// these templates with a kinds record K giving its types and constants:
//   using Icon, Roller, Jp;                        the title's classes
//   static float interval(const Jp*);              height of one digit step
//   static float speed(const Jp*);                 speed given to a place
//   static std::shared_ptr<engine::Sprite> sprite(const Jp*, int32_t digit);
//   static constexpr bool kSlowerUpward;           higher places move slower
//   static constexpr bool kMoveCapIsInterval;      cap per step: interval, else interval / 5
//   static constexpr bool kStepOnRoundedTop;       step once ceil(top y) reaches 2 intervals
//   static constexpr bool kFadeOnInit;             a set-up fades the outer images
//   static float initYPos();                       the middle image's y then
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/DigitOdometer.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/DoTweenHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The constants most titles share; a title's kinds record derives from it and
// restates only what differs.
struct JpOdometerDefaults {
    static constexpr bool kSlowerUpward = true;
    static constexpr bool kMoveCapIsInterval = false;
    static constexpr bool kStepOnRoundedTop = false;
    static constexpr bool kFadeOnInit = false;
    static float initYPos() { return 0; }
};

// One digit image of a jackpot place.
template <class K>
class JpNumIconT : public OdometerDigit {
public:
    engine::Ref<typename K::Roller> pNumRoller;  // its place, set when the place builds its images

    void InitPos(int32_t iIndex) { placeAt(iIndex, K::interval(owner())); }
    void SetNum(int32_t value) { showDigit(value, K::sprite(owner(), value)); }

private:
    const typename K::Jp* owner() const {
        const typename K::Roller* r = pNumRoller.get();
        return r ? r->pNumJp.get() : nullptr;
    }
};

// One decimal place of a jackpot counter.
template <class K>
class JpNumRollerT : public engine::Component {
public:
    using Icon = typename K::Icon;
    using Jp = typename K::Jp;

    engine::lua::Callback<void(int32_t)> OnRollIntoA;  // gets the next place's number
    int32_t m_iDigit = 0;                              // 1 units, 2 tens, ...
    bool m_bUtRolling = false;
    int32_t m_iBottGridInListIndex = 0;
    int32_t m_iRollPool = 0;   // steps still owed
    int32_t m_iRollCount = 0;  // steps since the place last passed 9
    float m_fRollSpeed = 0;    // layout units per second
    engine::Ref<Icon> m_pTopGrid;
    std::vector<engine::Ref<Icon>> m_lstNumIcons;
    int32_t m_iCurNum = 0;
    engine::Ref<Jp> pNumJp;  // its counter, set when the counter collects its places

    int32_t Digit() const { return m_iDigit; }
    void setDigit(int32_t d) { m_iDigit = d; }

    void Init(int32_t iInitValue) {
        m_iCurNum = iInitValue;
        if (m_lstNumIcons.empty()) {
            if (transform()->childCount() == 0) return;
            m_lstNumIcons = odometer::buildImages<Icon>(this);
            for (auto& icon : m_lstNumIcons) icon->pNumRoller = static_cast<typename K::Roller*>(this);
            for (int32_t i = 0; i < static_cast<int32_t>(m_lstNumIcons.size()); ++i)
                if (Icon* icon = m_lstNumIcons[static_cast<size_t>(i)].get()) icon->InitPos(i);
            m_iBottGridInListIndex = 0;
        }
        Icon* low = getGridFromBottom(0);
        Icon* mid = getGridFromBottom(1);
        Icon* top = getGridFromBottom(2);
        if (!low || !mid || !top) return;
        low->SetNum(odometer::below(iInitValue));
        mid->SetNum(iInitValue);
        top->SetNum(odometer::above(iInitValue));
        if constexpr (K::kFadeOnInit) {
            low->setAlpha(0);
            mid->setAlpha(1);
            top->setAlpha(0);
            mid->setPosY(K::initYPos());
        } else {
            for (Icon* i : {low, mid, top}) i->setAlpha(1);
        }
        m_iRollPool = 0;
        m_iRollCount = iInitValue;
    }

    void StartRoll(int32_t iPool) {
        m_bUtRolling = true;
        m_iRollPool += iPool;
    }
    void StopRoll() { m_bUtRolling = false; }
    void Show() { sceneObject()->setActive(true); }
    void Hide() { sceneObject()->setActive(false); }

    Icon* createIcon(engine::SceneObject* gridRes) {
        if (!gridRes) return nullptr;
        Icon* icon = odometer::keepOrAdd<Icon>(engine::instantiate(*gridRes, transform(), false));
        icon->pNumRoller = static_cast<typename K::Roller*>(this);
        return icon;
    }
    Icon* getGridFromBottom(int32_t order) const {
        return odometer::fromBottom(m_lstNumIcons, m_iBottGridInListIndex, order);
    }

    void MoveNum(float delta) {
        const float g = K::interval(pNumJp.get());
        const float cap = K::kMoveCapIsInterval ? g : g / 5;
        Icon* top = getGridFromBottom(2);
        odometer::raise(getGridFromBottom(0), getGridFromBottom(1), top, std::min(delta, cap), g);
        m_pTopGrid = top;
    }

    void CheckNumOut() {
        const float g = K::interval(pNumJp.get());
        Icon* top = getGridFromBottom(2);
        Icon* low = getGridFromBottom(0);
        if (!top || !low) return;
        const float y = K::kStepOnRoundedTop ? std::ceil(top->posY()) : top->posY();
        if (y < 2 * g) return;
        m_iBottGridInListIndex = odometer::recycleTop(low, top, m_iBottGridInListIndex, g);
        m_iCurNum = m_iCurNum >= 9 ? 0 : m_iCurNum + 1;
        top->SetNum(odometer::below(m_iCurNum));
        if (++m_iRollCount > 9) {
            m_iRollCount = 0;
            Utilities::callLogged("NumRoller.OnRollIntoA", OnRollIntoA, m_iDigit + 1);
        }
        const int32_t before = m_iRollPool;
        if (m_iRollPool > INT32_MIN) --m_iRollPool;  // the units place runs below 0 for good
        if (before < 2 && m_iDigit != 1) {
            m_bUtRolling = false;
            m_iRollPool = 0;
        }
    }

    void onFixedStep() override {
        if (!m_bUtRolling || m_lstNumIcons.size() < 3) return;
        float move = m_fRollSpeed * engine::Time::fixedDeltaTime();
        if constexpr (K::kSlowerUpward)
            move /= std::clamp(std::ldexp(1.0f, std::clamp(m_iDigit - 1, 0, 30)), 1.0f, 40.0f);
        MoveNum(move);
        CheckNumOut();
    }
};

// One jackpot counter: its places and separators.
template <class K>
class JpNumJpT : public engine::Component {
public:
    using Roller = typename K::Roller;
    using Jp = typename K::Jp;

    int32_t JpIndex = 0;  // the tier, 0 grand to 4 mini
    std::vector<engine::Ref<Roller>> m_lstRollers;          // units first
    std::vector<engine::Ref<engine::SceneObject>> m_lstCommas;  // lowest separator first
    engine::TweenPtr m_pTweener;
    float m_fScaleY = 0;
    double m_dResetValue = 0;

    // Collects the places (children named by their number) and the separators.
    void collectPlaces() {
        odometer::collectPlaces(this, m_lstRollers, m_lstCommas, [this](engine::SceneObject* obj, int32_t digit) {
            Roller* r = obj->add<Roller>();
            r->setDigit(digit);
            r->pNumJp = static_cast<Jp*>(this);
            return r;
        });
    }

    static int32_t SortNum(const Roller* A, const Roller* B) {
        return (A ? A->Digit() : 0) - (B ? B->Digit() : 0);
    }
    static int32_t SortByNameDescending(const engine::SceneObject* A, const engine::SceneObject* B) {
        return odometer::namesDescending(A, B);
    }

    void Init(double value) {
        for (auto& c : m_lstCommas)
            if (engine::SceneObject* o = c.get()) o->setActive(true);
        bool leading = true;
        for (int32_t i = static_cast<int32_t>(m_lstRollers.size()) - 1; i >= 0; --i) {
            Roller* r = m_lstRollers[static_cast<size_t>(i)].get();
            if (!r) continue;
            const int32_t digit = odometer::digitOf(value, i);
            if (leading) {
                setComma(odometer::thirds(r->Digit()) - 1, false);
                r->Hide();
                if (digit == 0) continue;
                leading = false;
            }
            setUp(r, digit);
        }
    }

    void StartRoll() {
        if (!m_lstRollers.empty())
            if (Roller* r = m_lstRollers.front().get()) r->StartRoll(0);
    }

    void OnRlloIntoA(int32_t digit) {
        for (int32_t i = static_cast<int32_t>(m_lstRollers.size()) - 1; i >= 0; --i) {
            Roller* r = m_lstRollers[static_cast<size_t>(i)].get();
            if (!r || r->Digit() != digit) continue;
            if (r->sceneObject()->activeSelf()) {
                r->StartRoll(1);
            } else {
                setComma(odometer::thirds(digit) - 2, true);
                setUp(r, 1);
            }
        }
    }

    void Reset(double value) {
        m_dResetValue = value;
        TweenScaleY(1, 0, 0.3f);
    }

    void TweenScaleY(float from, float to, float duration) {
        engine::Ref<Jp> self(static_cast<Jp*>(this));
        odometer::tweenScaleY(this, m_pTweener, m_fScaleY, from, to, duration, [self] {
            Jp* jp = self.get();
            if (!jp) return;
            jp->TweenScaleY(0, 1, 0.3f);
            jp->Init(jp->m_dResetValue);
        });
    }

protected:
    void setComma(int64_t index, bool on) {
        if (index < 0 || index >= static_cast<int64_t>(m_lstCommas.size())) return;
        if (engine::SceneObject* c = m_lstCommas[static_cast<size_t>(index)].get()) c->setActive(on);
    }
    void setUp(Roller* r, int32_t digit) {
        r->Init(digit);
        r->m_fRollSpeed = K::speed(static_cast<Jp*>(this));
        r->Show();
        engine::Ref<Jp> self(static_cast<Jp*>(this));
        r->OnRollIntoA = [self](int32_t d) {
            if (Jp* jp = self.get()) jp->OnRlloIntoA(d);
        };
    }
};
