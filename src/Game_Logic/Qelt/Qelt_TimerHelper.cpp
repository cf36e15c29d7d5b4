/*
 * Maps an owner's timer ids to those of the shared timer service, whose callbacks reach the owner
 * only through a weakly held link.
 */
#include "Game_Logic/Qelt/Qelt_TimerHelper.h"

#include "PexaBase5/TimerHelper.h"

QeltTimerTable::QeltTimerTable(void* owner, Fire fire) : m_pLink(std::make_shared<Link>(Link{owner, fire})) {}

QeltTimerTable::~QeltTimerTable() {
    // Cleared first, so a callback that has already locked the link finds no owner.
    m_pLink->owner = nullptr;
    KillAllTimer();
}

void QeltTimerTable::SetTimer(int32_t iTimerID, float fTimerGap, int32_t iLoopCount) {
    KillTimer(iTimerID);
    std::weak_ptr<Link> link = m_pLink;
    auto onDue = [link](engine::Value param) {
        auto l = link.lock();
        if (!l || !l->owner) return;
        l->fire(l->owner, static_cast<int32_t>(param.asInt()));
    };
    Qelt_TimerItem item;
    item.iTimerID = iTimerID;
    item.fTimerGap = fTimerGap;
    item.iLoopCount = iLoopCount;
    // The owner's id travels as the callback's parameter, while the returned service id is what
    // dropCallback needs later.
    item.iTimerId = Utilities::TimerHelper::addCallback(onDue, fTimerGap, engine::Value(iTimerID), iLoopCount, false);
    m_pDictTimerIDs[iTimerID] = item;
}

void QeltTimerTable::KillTimer(int32_t iTimerID) {
    auto it = m_pDictTimerIDs.find(iTimerID);
    if (it == m_pDictTimerIDs.end()) return;
    Utilities::TimerHelper::dropCallback(it->second.iTimerId);
    m_pDictTimerIDs.erase(it);
}

void QeltTimerTable::KillAllTimer() {
    for (const auto& [id, item] : m_pDictTimerIDs) Utilities::TimerHelper::dropCallback(item.iTimerId);
    m_pDictTimerIDs.clear();
}

// The lambda must cast back to exactly the type whose `this` was passed as void*; OnTimer then
// dispatches virtually to the derived class.
Qelt_TimerHelper::Qelt_TimerHelper()
    : m_timers(this, [](void* self, int32_t id) { static_cast<Qelt_TimerHelper*>(self)->OnTimer(id); }) {}

Qelt_BaseLayer::Qelt_BaseLayer()
    : m_timers(this, [](void* self, int32_t id) { static_cast<Qelt_BaseLayer*>(self)->OnTimer(id); }) {}
