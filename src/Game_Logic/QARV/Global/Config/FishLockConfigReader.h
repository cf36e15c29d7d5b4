#pragma once
// Reads one fishing game's lock-target list from the hall's local
// configuration document into FishLockPanelConfig, and "lockFishTimeout" into
// QARV_FishParam. The hall's table cannot reach the game's parameters, so the
// reading lives here. A game's list is added whole or not at all.
#include <cstdint>
#include <string_view>

#include "engine/text/Json.h"

class FishLockConfigReader {
public:
    FishLockConfigReader() = delete;

    // A null document is an absent one.
    static void ParseFromConfig(const engine::Json* document, int32_t gameId);
    static void ParseFromConfig(std::string_view documentText, int32_t gameId);
};
