#pragma once
// Entries of the presentation queues: a tag, the action that starts the
// presentation, the finished flag the presentation sets, a priority, and an
// end hook told once why the entry left the queue (so a presentation dropped
// by a time-out, an un-register or a clear can undo what it holds).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

enum class QueueEndReason { Finished, TimedOut, UnRegistered, Cleared, Failed };

const char* QueueEndReasonName(QueueEndReason reason);

class IBaseQueueData {
public:
    virtual ~IBaseQueueData() = default;
    virtual const std::string& getTag() const = 0;
    virtual const std::function<void()>& registEvent() const = 0;
    virtual bool isEventFinish() const = 0;
    virtual void callEvent() = 0;
    virtual void SetEventFinish(bool isFinish) = 0;
    virtual int32_t priority() const = 0;
    virtual void setPriority(int32_t value) = 0;
    // Told once, when the queue lets go of the entry.
    virtual void OnQueueEnd(QueueEndReason reason) = 0;
};

class BaseQueueData : public IBaseQueueData {
public:
    BaseQueueData(std::string tag, std::function<void()> registEvent)
        : _tag(std::move(tag)), _registEvent(std::move(registEvent)) {}

    const std::string& tag() const { return _tag; }
    const std::string& getTag() const override { return _tag; }
    const std::function<void()>& registEvent() const override { return _registEvent; }
    bool isEventFinish() const override { return _isEventFinish; }
    void callEvent() override {
        if (_registEvent) _registEvent();
    }
    void SetEventFinish(bool isFinish) override { _isEventFinish = isFinish; }
    int32_t priority() const override { return m_priority; }
    void setPriority(int32_t value) override { m_priority = value; }

    // Set by the presentation that queues itself.
    std::function<void(QueueEndReason)> onQueueEnd;
    void OnQueueEnd(QueueEndReason reason) override {
        if (onQueueEnd) onQueueEnd(reason);
    }

protected:
    std::string _tag;
    std::function<void()> _registEvent;
    bool _isEventFinish = false;
    int32_t m_priority = 0;
};

class PerformQueueData : public BaseQueueData {
public:
    using BaseQueueData::BaseQueueData;
};

class PriorityQueueData : public BaseQueueData {
public:
    PriorityQueueData(std::string tag, std::function<void()> registEvent, int32_t priority)
        : BaseQueueData(std::move(tag), std::move(registEvent)) {
        m_priority = priority;
    }
};
