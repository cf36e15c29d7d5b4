/*
 * Runs queued entries one at a time from onUpdate: one update starts the head, and later ones
 * check it for its end or its time limit. A head leaves through PopEvent, which takes its reason
 * from m_popReason, so that is set just before the call. UnRegister and ClearQueue remove entries
 * themselves and pass their own reasons. In every case the entry is out of the list before its end
 * hook runs, so the hook sees the queue without it.
 */
#include "Game_Logic/QARV/Global/Util/BaseQueueManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

const char* QueueEndReasonName(QueueEndReason reason) {
    switch (reason) {
        case QueueEndReason::Finished: return "Finished";
        case QueueEndReason::TimedOut: return "TimedOut";
        case QueueEndReason::UnRegistered: return "UnRegistered";
        case QueueEndReason::Cleared: return "Cleared";
        case QueueEndReason::Failed: return "Failed";
    }
    return "Unknown";
}

namespace {

void LogError(const std::string& text) { LogManager::getInst()->LogError(text, __FILE__, __LINE__); }

std::string Describe(const std::exception& e) { return std::string(e.what()) + "\nStackTrace: "; }

}  // namespace

void BaseQueueManager::TellEnd(const Entry& entry, QueueEndReason reason) {
    if (!entry) return;
    // A hook that throws a standard exception is only logged, so the remaining entries of a clear
    // still get their calls.
    try {
        entry->OnQueueEnd(reason);
    } catch (const std::exception& e) {
        LogError("Error in queue end hook of " + entry->getTag() + ": " + Describe(e));
    }
}

void BaseQueueManager::onUpdate() {
    if (FishGameStop() || m_bPause || _list.empty()) return;
    if (!_list.front()) {
        LogError("Current event is null, removing from queue");
        m_popReason = QueueEndReason::Failed;
        PopEvent();
        return;
    }
    try {
        if (!m_bIsInEvent) {
            m_fEventTimer = 0;
            // Set before the start runs, so an entry that un-registers itself there is seen as the
            // running head and the flag is cleared again.
            m_bIsInEvent = true;
            MarkEnterEvent();
            return;
        }
        m_fEventTimer += engine::Time::deltaTime();
        // The end is checked before the limit: with a wait of 90, a timer going from 89.99 to
        // 90.01 times out, but an entry that reports its end in that same update counts as
        // finished.
        if (_list.front()->isEventFinish()) {
            FinishWith(QueueEndReason::Finished);
        } else if (m_fEventTimer >= m_event_wait_time) {
            LogManager::getInst()->Log("Event " + _list.front()->getTag() + " timed out after " +
                                           std::to_string(m_event_wait_time) + " seconds",
                                       __FILE__, __LINE__);
            FinishWith(QueueEndReason::TimedOut);
        } else {
            if (onUpdateEvent) onUpdateEvent();
            DoAfterUpdate();
        }
    } catch (const std::exception& e) {
        LogError("Error in BaseQueueManager Update: " + Describe(e));
        FinishWith(QueueEndReason::Failed);
        DoAfterUpdate();
    }
}

void BaseQueueManager::FinishWith(QueueEndReason reason) {
    m_popReason = reason;
    FinishCurrentEvent();
}

void BaseQueueManager::MarkEnterEvent() {
    if (_list.empty()) {
        LogManager::getInst()->LogWarning("Trying to enter event but queue is empty", __FILE__, __LINE__);
        return;
    }
    // This copy keeps the entry alive while its own start runs, even if that start removes it from
    // the queue.
    Entry head = _list.front();
    if (!head) {
        LogError("Event data is null in MarkEnterEvent");
        m_popReason = QueueEndReason::Failed;
        PopEvent();
        return;
    }
    try {
        // Cleared before the call, so an entry that finishes inside its own start keeps that mark
        // and ends at the next update.
        head->SetEventFinish(false);
        head->callEvent();
    } catch (const std::exception& e) {
        LogError("Error in MarkEnterEvent: " + Describe(e));
        m_bIsInEvent = false;
        m_fEventTimer = 0;
        // The start may have un-registered its own entry already.
        if (!_list.empty() && _list.front() == head) {
            m_popReason = QueueEndReason::Failed;
            PopEvent();
        }
    }
}

void BaseQueueManager::FinishCurrentEvent() {
    m_bIsInEvent = false;
    m_fEventTimer = 0;
    PopEvent();
}

void BaseQueueManager::PopEvent() {
    const QueueEndReason reason = m_popReason;
    // Reset before the hook runs, so this reason can't carry over to a later pop.
    m_popReason = QueueEndReason::Finished;
    if (_list.empty()) return;
    Entry head = std::move(_list.front());
    _list.erase(_list.begin());
    ++iQueueCanPopNum;
    TellEnd(head, reason);
}

// An empty entry is accepted here and dropped with an error once it reaches the head.
void BaseQueueManager::Register(Entry data) { _list.push_back(std::move(data)); }

void BaseQueueManager::UnRegister(const Entry& data) {
    if (!data) return;
    // The entry itself, not the first of its tag: two fish of one type queue
    // equal tags, and one fish's tear-down must not take the other's turn.
    auto it = std::find(_list.begin(), _list.end(), data);
    if (it == _list.end()) return;
    // Worked out before the erase, which invalidates the iterator. Only a running head adds to
    // iQueueCanPopNum; an entry still waiting leaves without being counted.
    const bool wasRunningHead = it == _list.begin() && m_bIsInEvent;
    Entry gone = std::move(*it);
    _list.erase(it);
    if (wasRunningHead) {
        m_bIsInEvent = false;
        m_fEventTimer = 0;
        ++iQueueCanPopNum;
    }
    TellEnd(gone, QueueEndReason::UnRegistered);
}

void BaseQueueManager::ClearQueue() {
    std::vector<Entry> gone;
    // Emptying the list first means entries that a hook registers go into the new queue and
    // survive the clear.
    gone.swap(_list);
    m_bIsInEvent = false;
    m_fEventTimer = 0;
    for (const Entry& e : gone) TellEnd(e, QueueEndReason::Cleared);
}

void BaseQueueManager::SetPause(bool bPause) {
    if (m_bPause == bPause) return;
    m_bPause = bPause;
    LogManager::getInst()->Log(bPause ? "Event queue paused" : "Event queue resumed", __FILE__, __LINE__);
}
