#pragma once
// The base of support objects: the family support base with this game's
// records; this game creates none.
#include "Game_Logic/FishShared/FishSupportBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"

struct RiZoda1_SupportGame {
    using Bump = RiZoda1_IBump;
    using Bumped = RiZoda1_IBumped;
    using Info = RiZoda1_SupportGeneralInfo;
    using ClassType = RiZoda1_SupportClassType;
};

class RiZoda1_SupportBase : public FishSupportBase<RiZoda1_SupportGame> {
public:
    virtual void SetSupportInfo(engine::SceneObject* parent, const RiZoda1_SupportGeneralInfo& info);
};
