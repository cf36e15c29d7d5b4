#pragma once
// The lottery levels by number (0 to count - 1) and the fish counts the
// lottery needs: the fishing family's lottery ladder with this game's records.
// Two levels of one number fail the hand-over; the map keeps the levels before.
#include <string>

#include "Game_Logic/FishShared/FishLryProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"

struct QARV_LryGame {
    using Attribute = QARV_LryAttribute;
    using LevelAttribute = QARV_LryLevelAttribute;
    using PersistData = QARV_PersistData;
    static constexpr bool kRepeatFails = true;
    static std::string RepeatText(int32_t level) {
        return "an item with the same key has already been added: lottery level " + std::to_string(level);
    }
};

class QARV_LryProfiles : public FishLryProfiles<QARV_LryGame> {};
