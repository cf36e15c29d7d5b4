#pragma once
// The bonus fish (91): the base fish whose set-up also tells the game's
// script about its body.
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

class RiZoda1_BonusFish : public RiZoda1_FishBase {
public:
    static constexpr const char* TAG = "RiZoda1_BonusFish";
    using RiZoda1_FishBase::RiZoda1_FishBase;
    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override;
};
