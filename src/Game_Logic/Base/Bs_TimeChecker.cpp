/*
 * Keeps one shared start time for the whole process, so a reset by one caller also restarts the
 * measurement of another.
 */
#include "Game_Logic/Base/Bs_TimeChecker.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

void Bs_TimeChecker::reset() { lastTime = engine::Time::realtimeSinceStartup(); }

int64_t Bs_TimeChecker::interval() {
    return static_cast<int64_t>((engine::Time::realtimeSinceStartup() - lastTime) * 1000.0f);
}

void Bs_TimeChecker::log(const std::string& key) {
    LogManager::getInst()->LogError(key + ": " + std::to_string(interval()));
}
