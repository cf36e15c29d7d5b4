#pragma once
// A look-ahead path follower: it places its target one look-ahead ahead of its
// progress point on a circuit each step, and the progress catches up by half
// the gap, so the path is covered in the time given. Steps are counted by the
// caller (one UtTrack per fixed step). Shared by path followers.
#include <cstdint>

#include "Game_Logic/Utils/WayPointCircuit.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class WayPointFollower : public engine::Component {
public:
    engine::Ref<WayPointCircuit> pCircuit;
    float m_fLookAheadForTargetOffset = 0;
    RoutePoint m_pProgressPoint;
    engine::Ref<engine::Transform> pTarget;
    float m_fUtTime = 0.02f;
    float m_fAllDistance = 0;
    float m_fLeftDistance = 0;
    float m_fProgressDistance = 0;
    float m_fLeftTime = 0;

    void InitCircuitLength(int32_t iStartIndex, int32_t iEndIndex);
    // False (logged) when a time is not positive or the circuit has no length;
    // the third argument is not used.
    bool InitPlayVariable(float fUtTime, float fLeftTime, int32_t iDistance = 0);
    virtual void UtTrack();
    void CalcAverageSpeed();
    bool checkMoveOver() const { return m_fLeftTime < 0; }

protected:
    virtual void onPrepared() {}
    virtual void adjustLookAhead() {}
};
