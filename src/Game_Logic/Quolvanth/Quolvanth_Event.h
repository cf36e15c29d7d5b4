#pragma once
// A first-in first-out queue of script actions: the Quolvanth title queues the
// steps of its presentation and runs them one at a time or all at once.
#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class Quolvanth_Event : public engine::Component {
public:
    using Action = engine::lua::Callback<void()>;
    // Actions run by one ExecuteFuncAll at most: an action that keeps queueing
    // itself would otherwise never let the call return.
    static constexpr int32_t kMaxRunsPerCall = 100000;

    std::deque<Action> eventList;

    void AddNewFunc(Action func) { eventList.push_back(std::move(func)); }
    int32_t getFuncCounts() const { return static_cast<int32_t>(eventList.size()); }
    void ExecuteFuncOnce();
    void ExecuteFuncAll();
    void ClearAllFunc() { eventList.clear(); }
    void ClearFunc(int32_t index);
};
