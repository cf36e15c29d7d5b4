#pragma once
// Registers the sound bridge's script surface: FmodSoundManager, the music and
// effect instances it hands out and the bank groups (once per process).
#include <map>
#include <string>

#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Value.h"

void registerSoundBridgeBindings();

// A script table of group number -> bus path; other entries are skipped.
std::map<ESoundGroup, std::string> soundBusPathsOf(const engine::Value& v);
