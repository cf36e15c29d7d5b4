#pragma once
// The player levels: entries counted from 0, the entry of level 1 first, each
// with its experience and the running total; "level.conf" in plain form only.
// The fishing family's level profiles with this game's records.
#include "Game_Logic/FishShared/FishLevelProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

class RiZoda1_ProfileText;

struct RiZoda1_LevelGame {
    using Attribute = RiZoda1_LevelAttribute;
    using PersistData = RiZoda1_PersistData;
    using ProfileText = RiZoda1_ProfileText;
    static constexpr bool kReadsScrambled = false;
    static void InstallHooks();
};

extern template class FishLevelProfiles<RiZoda1_LevelGame>;

class RiZoda1_LevelProfiles : public FishLevelProfiles<RiZoda1_LevelGame> {};
