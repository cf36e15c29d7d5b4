#pragma once
// What the fishing games' developer start forms share: the hall's user record
// as a login leaves it, and the configurations the game's lobby needs.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace FishTestEntry {

// User id, name (the id in decimal) and token; empty month arrays of three;
// no head image or chat address, the chat port given.
void FillUserRecord(int32_t userId, const std::string& token, int32_t chatPort);

// Loads the agent configuration on `runner`, a drawn frame at a time; `ok`
// tells whether its bytes arrived (a failure is logged under `who`).
engine::Task LoadAgentConf(engine::Component& runner, bool& ok, std::string who);

}  // namespace FishTestEntry
