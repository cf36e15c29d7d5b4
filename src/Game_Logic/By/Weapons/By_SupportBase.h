#pragma once
// The base of a support on the table: the family support base with this
// game's records.
#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/FishShared/FishSupportBase.h"

struct By_SupportGame {
    using Bump = By_IBump;
    using Bumped = By_IBumped;
    using Info = By_SupportGeneralInfo;
    using ClassType = By_SupportClassType;
};

class By_SupportBase : public FishSupportBase<By_SupportGame> {
public:
    virtual void SetSupportInfo(const By_SupportGeneralInfo& info, engine::SceneObject* parent);
};
