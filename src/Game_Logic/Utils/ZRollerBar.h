#pragma once
// One decimal place of a ZRoller: it counts its pool in jumps of up to the
// counter's jumpStep scaled down by the place, carries whole tens upward and
// reports when it stops.
#include <cstdint>
#include <vector>

#include "Game_Logic/Utils/ZRolledNumber.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class ZRoller;

class ZRollerBar : public engine::Component {
public:
    int32_t m_iDigit = 0;  // 1 units, 2 tens, ...
    bool m_bUtRolling = false;
    int32_t m_iBottGridInListIndex = 0;
    int32_t m_iRollPool = 0;  // units of this place still to count
    int32_t m_iCurNum = 0;
    engine::Ref<ZRolledNumber> m_pTopGrid;
    std::vector<engine::Ref<ZRolledNumber>> m_lstNumIcons;
    engine::lua::Callback<void(int32_t, int32_t)> OnRollIntoA;  // place, amount
    engine::lua::Callback<void(int32_t)> OnRollStop;            // place
    bool m_IsShow = false;  // takes part in the counter's value
    engine::Ref<ZRoller> m_ZRoller;
    float m_fRollSpeed = 0;

    int32_t Digit() const { return m_iDigit; }
    void setDigit(int32_t d) { m_iDigit = d; }
    bool UtRolling() const { return m_bUtRolling; }
    int32_t CurNum() const { return m_iCurNum; }

    void onCreate() override;
    void onFixedStep() override;

    void Init(int32_t iInitValue);
    void StartRoll(int32_t iPool);
    void StopRoll();
    void Show();
    void Hide();
    ZRolledNumber* createIcon(engine::SceneObject* gridRes);
    ZRolledNumber* getGridFromBottom(int32_t order) const;
    void MoveNum(float delta);
    void CheckNumOut();

private:
    float interval() const;
    void stopNow();
};
