#pragma once
// A queue of presentations that must not overlap: the head starts at one
// update, runs until it reports its end or its wait time passes, and the next
// starts at the following update. Stopped game and pause hold everything,
// the wait included. A presentation that fails to start is dropped alone.
// Every entry's end hook learns why it left (finished, timed out,
// un-registered, cleared, failed). Main thread only; presentations may
// register and un-register entries from inside their start.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/QueueData.h"

class BaseQueueManager : public FishBehaviour {
public:
    using Entry = std::shared_ptr<IBaseQueueData>;
    static constexpr int32_t MAX_EVENT_NUM = 10;

    BaseQueueManager() { _list.reserve(MAX_EVENT_NUM); }

    // Run every frame while an entry runs (the engine's frame hook already has the name onUpdate).
    std::function<void()> onUpdateEvent;
    bool m_bPause = false;
    float m_event_wait_time = 90;
    bool m_bIsInEvent = false;
    float m_fEventTimer = 0;
    std::vector<Entry> _list;  // index 0 is the head
    int32_t iQueueCanPopNum = 0;

    virtual void SetEventWaitTime(float time) { m_event_wait_time = time; }
    virtual float GetEventWaitTime() const { return m_event_wait_time; }
    virtual void Register(Entry data);
    // Removes that very entry (an equal tag is not enough); a running head ends.
    virtual void UnRegister(const Entry& data);
    virtual void PopEvent();
    virtual void DoAfterUpdate() {}
    virtual void FinishCurrentEvent();
    virtual void MarkEnterEvent();
    virtual void ClearQueue();
    virtual bool HasPendingEvents() const { return !_list.empty(); }
    virtual int32_t GetQueueCount() const { return int32_t(_list.size()); }
    virtual void SetPause(bool bPause);

    void onUpdate() override;

protected:
    // Why the head is being popped; told to it after the removal.
    QueueEndReason m_popReason = QueueEndReason::Finished;
    static void TellEnd(const Entry& entry, QueueEndReason reason);

private:
    void FinishWith(QueueEndReason reason);
};
