#pragma once
// The queue of boss-coming notices: waiting entries start in order of falling
// priority; the running head never moves. Equal priorities keep arrival order.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/BaseQueueManager.h"

class PriorityQueueManager : public BaseQueueManager {
public:
    struct PriorityDescComparer {
        // Missing entries go last; higher priority first.
        bool operator()(const Entry& x, const Entry& y) const;
    };

    int32_t _priorityValue = 0;

    using BaseQueueManager::Register;
    void Register(Entry data, int32_t priority);
    void PopEvent() override;
    void ProcessPriority();
};
