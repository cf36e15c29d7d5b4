#pragma once
// Timer tables by the owner's own ids over the hall's timer service: a plain
// object (Qelt_TimerHelper) and a scene component (Qelt_BaseLayer) with the
// same four operations. A due timer calls the owner's OnTimer with its id; an
// owner that is gone is never called.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/Utils/CustomBehaviour.h"

struct Qelt_TimerItem {
    int32_t iTimerID = 0;  // the owner's id
    int32_t iTimerId = 0;  // the timer service's id
    float fTimerGap = 0;   // seconds of game time
    int32_t iLoopCount = 0;
};

// The table both owners keep.
class QeltTimerTable {
public:
    using Fire = void (*)(void* owner, int32_t iTimerID);
    QeltTimerTable(void* owner, Fire fire);
    ~QeltTimerTable();
    QeltTimerTable(const QeltTimerTable&) = delete;
    QeltTimerTable& operator=(const QeltTimerTable&) = delete;

    // Replaces a timer of that id. 0 and 1 loops: one call; negative: until killed.
    void SetTimer(int32_t iTimerID, float fTimerGap, int32_t iLoopCount);
    void KillTimer(int32_t iTimerID);
    void KillAllTimer();

    // A one-shot timer stays here after it fired, until set or killed again.
    std::map<int32_t, Qelt_TimerItem> m_pDictTimerIDs;

private:
    // Shared with the service's callbacks; cleared when the owner goes.
    struct Link {
        void* owner;
        Fire fire;
    };
    std::shared_ptr<Link> m_pLink;
};

class Qelt_TimerHelper {
public:
    Qelt_TimerHelper();
    virtual ~Qelt_TimerHelper() = default;
    Qelt_TimerHelper(const Qelt_TimerHelper&) = delete;
    Qelt_TimerHelper& operator=(const Qelt_TimerHelper&) = delete;

    void SetTimer(int32_t iTimerID, float fTimerGap, int32_t iLoopCount) { m_timers.SetTimer(iTimerID, fTimerGap, iLoopCount); }
    void KillTimer(int32_t iTimerID) { m_timers.KillTimer(iTimerID); }
    void KillAllTimer() { m_timers.KillAllTimer(); }
    virtual void OnTimer(int32_t) {}
    const std::map<int32_t, Qelt_TimerItem>& timers() const { return m_timers.m_pDictTimerIDs; }

private:
    QeltTimerTable m_timers;
};

class Qelt_BaseLayer : public CustomBehaviour {
public:
    Qelt_BaseLayer();

    void SetTimer(int32_t iTimerID, float fTimerGap, int32_t iLoopCount) { m_timers.SetTimer(iTimerID, fTimerGap, iLoopCount); }
    void KillTimer(int32_t iTimerID) { m_timers.KillTimer(iTimerID); }
    void KillAllTimer() { m_timers.KillAllTimer(); }
    virtual void OnTimer(int32_t) {}
    const std::map<int32_t, Qelt_TimerItem>& timers() const { return m_timers.m_pDictTimerIDs; }

    void onDestroy() override { m_timers.KillAllTimer(); }

private:
    QeltTimerTable m_timers;
};
