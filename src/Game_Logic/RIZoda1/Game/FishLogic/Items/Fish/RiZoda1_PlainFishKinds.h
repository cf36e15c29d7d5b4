#pragma once
// Kinds the factory names for types 293, 294, 295 and 298; they swim as the
// base fish (the base gives them their dying scale).
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

class RiZoda1_HippoFish : public RiZoda1_FishBase {
public:
    using RiZoda1_FishBase::RiZoda1_FishBase;
};

class RiZoda1_MermaidFish : public RiZoda1_FishBase {
public:
    using RiZoda1_FishBase::RiZoda1_FishBase;
};

class RiZoda1_TurtleFish : public RiZoda1_FishBase {
public:
    using RiZoda1_FishBase::RiZoda1_FishBase;
};

class RiZoda1_GoTurtleFish : public RiZoda1_FishBase {
public:
    using RiZoda1_FishBase::RiZoda1_FishBase;
};
