#pragma once
// The lottery levels by number (0 to count - 1) and the fish counts the
// lottery needs: the fishing family's lottery ladder with this game's records.
// A repeated lottery level is logged and skipped; the first stays.
#include <string>

#include "Game_Logic/FishShared/FishLryProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

struct RiZoda1_LryGame {
    using Attribute = RiZoda1_LryAttribute;
    using LevelAttribute = RiZoda1_LryLevelAttribute;
    using PersistData = RiZoda1_PersistData;
    static constexpr bool kRepeatFails = false;
    static std::string RepeatText(int32_t level) {
        return "LryProfiles: lottery level " + std::to_string(level) + " given twice, the second skipped";
    }
};

class RiZoda1_LryProfiles : public FishLryProfiles<RiZoda1_LryGame> {};
