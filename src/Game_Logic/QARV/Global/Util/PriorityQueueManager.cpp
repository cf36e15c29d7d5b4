/*
 * Keeps the waiting entries of the event queue sorted by falling priority. Register and PopEvent
 * change the list and then call ProcessPriority, which sorts around a running head.
 */
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "PexaBase5/LogManager.h"

// Two missing entries compare as equal, which keeps the strict ordering that std::stable_sort
// requires.
bool PriorityQueueManager::PriorityDescComparer::operator()(const Entry& x, const Entry& y) const {
    if (!x || !y) return x && !y;
    return x->priority() > y->priority();
}

void PriorityQueueManager::Register(Entry data, int32_t priority) {
    if (data) data->setPriority(priority);
    _list.push_back(std::move(data));
    // While an event runs, the new entry just waits at the end; the sort is put off until
    // PopEvent.
    if (_list.size() >= 2 && !m_bIsInEvent) ProcessPriority();
}

void PriorityQueueManager::PopEvent() {
    BaseQueueManager::PopEvent();
    if (_list.size() >= 2) ProcessPriority();
}

void PriorityQueueManager::ProcessPriority() {
    if (_list.size() <= 1) return;
    try {
        // With a running head the sort starts at index 1: priorities 1, 5, 9 become 1, 9, 5. With
        // no event running, the whole list is sorted to 9, 5, 1.
        const size_t start = m_bIsInEvent && _list.front() ? 1 : 0;
        std::stable_sort(_list.begin() + std::ptrdiff_t(start), _list.end(), PriorityDescComparer{});
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(
            "Error in PriorityQueueManager ProcessPriority: " + std::string(e.what()) + "\nStackTrace: ", __FILE__,
            __LINE__);
    }
}
