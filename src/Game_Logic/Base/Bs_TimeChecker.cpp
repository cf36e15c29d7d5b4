#include "Game_Logic/Base/Bs_TimeChecker.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

void Bs_TimeChecker::reset() { s_start = engine::Time::realtimeSinceStartupAsDouble(); }

int64_t Bs_TimeChecker::interval() {
    return static_cast<int64_t>((engine::Time::realtimeSinceStartupAsDouble() - s_start) * 1000.0);
}

void Bs_TimeChecker::log(const std::string& key) {
    LogManager::getInst()->LogError(key + ": " + std::to_string(interval()));
}
