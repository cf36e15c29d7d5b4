/*
 * Runs and trims the queue of script actions, oldest first, each through a logging call wrapper.
 */
#include "Game_Logic/Quolvanth/Quolvanth_Event.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"

void Quolvanth_Event::ExecuteFuncOnce() {
    if (eventList.empty()) return;
    // Out of the queue before it runs: the action sees the queue without itself.
    Action a = std::move(eventList.front());
    eventList.pop_front();
    Utilities::callLogged("Quolvanth_Event.ExecuteFuncOnce", a);
}

void Quolvanth_Event::ExecuteFuncAll() {
    int32_t runs = 0;
    while (!eventList.empty()) {
        // Runs 1 to 100000 go ahead; the next pass logs how many actions are still waiting and
        // leaves the loop, and the clear below drops them.
        if (++runs > kMaxRunsPerCall) {
            LogManager::getInst()->LogError("Quolvanth_Event.ExecuteFuncAll: actions keep queueing actions; " +
                                            std::to_string(eventList.size()) + " dropped");
            break;
        }
        // Moved out and popped before the call, because the action may itself add to or clear
        // eventList.
        Action a = std::move(eventList.front());
        eventList.pop_front();
        Utilities::callLogged("Quolvanth_Event.ExecuteFuncAll", a);
    }
    eventList.clear();
}

void Quolvanth_Event::ClearFunc(int32_t index) {
    if (index < 0 || index >= getFuncCounts()) return;
    eventList.erase(eventList.begin() + index);
}
