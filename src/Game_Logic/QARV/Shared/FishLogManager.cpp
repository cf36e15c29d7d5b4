/*
 * Formats messages for two sinks: the LogManager singleton and the engine log macros.
 */
#include "Game_Logic/QARV/Shared/FishLogManager.h"

#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"

void FishLogManager::Log(std::string_view message) {
    // With the switch off, the copy into a std::string is skipped too.
    if (m_bLogEnable) LogManager::getInst()->Log("FishLog:" + std::string(message));
}

void FishLogManager::LogWarning(std::string_view message) { ENGINE_LOG_WARN("FishLogWarning:{}", message); }

void FishLogManager::LogError(std::string_view message) { ENGINE_LOG_ERROR("FishLogError:{}", message); }
