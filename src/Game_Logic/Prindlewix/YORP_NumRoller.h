#pragma once
// One digit wheel of the YORP jackpot counter: three digit images rolling
// upward in the fixed step; each full turn carries one step into the next
// wheel. Wheels above the units roll only their carried steps, slower by
// 2^(digit - 1) (at most 40 times).
#include <cstdint>
#include <vector>

#include "Game_Logic/Prindlewix/YORP_NumIcon.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

class YORP_NumRoller : public engine::Component {
public:
    engine::lua::Callback<void(int32_t)> OnRollIntoA;
    int32_t m_iDigit = 0;
    bool m_bUtRolling = false;
    int32_t m_iBottGridInListIndex = 0;
    int32_t m_iRollPool = 0;
    int32_t m_iRollCount = 0;
    float m_fRollSpeed = 0;
    engine::Ref<YORP_NumIcon> m_pTopGrid;
    std::vector<engine::Ref<YORP_NumIcon>> m_lstNumIcons;
    int32_t m_iCurNum = 0;

    int32_t Digit() const { return m_iDigit; }
    void setDigit(int32_t d) { m_iDigit = d; }
    void Init(int32_t iInitValue);
    void Show() { sceneObject()->setActive(true); }
    void Hide() { sceneObject()->setActive(false); }
    void StartRoll(int32_t iPool);
    void StopRoll() { m_bUtRolling = false; }
    YORP_NumIcon* createIcon(engine::SceneObject* gridRes);
    YORP_NumIcon* getGridFromBottom(int32_t order) const;

    void onFixedStep() override;

private:
    void step();
};
