#pragma once
// The logic frame's collision pass: every fish of the table, in list order,
// offered to every shot, then every net, then every support object.
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"

class RiZoda1_FishContain;
class RiZoda1_GameContain;

class RiZoda1_CollisionOperator : public IRiZoda1_CollisionOperator {
public:
    // The containers take part through their hitter lists; fish shots never do.
    RiZoda1_CollisionOperator(IRiZoda1_BumpList* shotContain, RiZoda1_FishContain* fishContain,
                              IRiZoda1_BumpList* netContain, IRiZoda1_FrameStep* fishShotContain,
                              IRiZoda1_BumpList* supportContain);
    // The pass over a game container's parts: each part that keeps a hitter
    // list (IRiZoda1_BumpList) takes part, the others are left out.
    static std::unique_ptr<IRiZoda1_CollisionOperator> MakeFor(RiZoda1_GameContain& game);

    void UtCollisionOperate() override;

    IRiZoda1_BumpList* m_shotContains = nullptr;
    RiZoda1_FishContain* m_fishContains = nullptr;
    IRiZoda1_BumpList* m_netContains = nullptr;
    IRiZoda1_BumpList* m_supportContains = nullptr;

private:
    std::vector<RiZoda1_IBumped*> m_objects;  // rebuilt each pass; kept for its room
};
