#pragma once
// One horse of the race: places its target a look-ahead in front of its
// progress on the shared way-point ring each step, changes the look-ahead at
// random on the way, and in its end phase settles on the pace that brings it
// to its whole distance as the time runs out. The tracker sits on the horse:
// the progress rule measures from the tracker's own local position.
#include <cstdint>

#include "Game_Logic/Utils/RoutePoint.h"
#include "Game_Logic/Utils/WayPointCircuit.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/lua/Callback.h"

class WayPointProgressTracker : public engine::Component {
public:
    engine::Ref<WayPointCircuit> pCircuit;
    float m_fLookAheadForTargetOffset = 0;  // the speed, track units ahead of the progress
    RoutePoint m_pProgressPoint;
    engine::Ref<engine::Transform> pTarget;
    float m_fUtTime = 0.02f;
    float m_fProgressDistance = 0;
    float fPassValue = 3;
    int32_t m_iCurrPointIndex = 0;  // grows past the way-point count
    float m_fAllDistance = 0;
    float m_fLeftDistance = 0;
    float fProtectDistance = 500;
    float m_fLeftTime = 0;
    float fProtectTime = 0;
    float m_fRandTime = 0;
    bool bRandSpeed = true;
    float fMinSpeed = 6, fMaxSpeed = 13;
    float fMinTime = 2, fMaxTime = 5;  // seconds between random speeds
    engine::lua::Callback<void(int32_t)> onPassPoint;
    int32_t iIndex = 0;  // own position in the controller's tracker array
    bool m_bEnd = false;

    void UtTrack();
    void InitCircuitLength(int32_t iStartIndex, int32_t iEndIndex);
    // Refused (logged, nothing changed) unless both times and the circuit's
    // race distance are above 0.
    bool InitPlayVariable(float fUtTime, float fLeftTime, float iDistance);
    float GetCurrSpeed() const { return m_fLookAheadForTargetOffset; }
    int32_t GetCurrPointIndex() const { return m_iCurrPointIndex; }
    // Only outside the end phase's zone.
    void AddSpeed(float speed);

    void CalcAverageSpeed();
    float GetRandTime() const;
    void GetRandSpeed();

private:
    void passWayPoint();
};
