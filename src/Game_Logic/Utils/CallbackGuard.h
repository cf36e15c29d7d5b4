#pragma once
// Script callbacks run from engine events: a failure is logged as
// "<where> exception: <message>" and the event goes on.
#include <exception>
#include <string>
#include <string_view>

#include "PexaBase5/LogManager.h"

namespace Utilities {

template <class F>
void callLogged(std::string_view where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(where) + " exception: " + e.what());
    }
}

}  // namespace Utilities
