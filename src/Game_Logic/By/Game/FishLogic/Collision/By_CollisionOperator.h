#pragma once
// The logic frame's collision pass: every fish of the table, in list order,
// offered to every shot, then every net, then every support.
#include <memory>
#include <vector>

#include "Game_Logic/Utils/FishOutlineGeometry.h"

#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"

class By_FishContain;
class By_GameContain;

class By_CollisionOperator : public IBy_CollisionOperator {
public:
    // Fish bullets take no part; they are given and not kept.
    By_CollisionOperator(IBy_BumpList* shotContain, By_FishContain* fishContain, IBy_BumpList* netContain,
                         IBy_FishShotContain* fishShotContain, IBy_BumpList* supportContain);
    // Over a game container's parts: a part without a hitter list is left out.
    static std::unique_ptr<IBy_CollisionOperator> MakeFor(By_GameContain& game);

    void UtCollisionOperate() override;

    IBy_BumpList* m_shotContains = nullptr;
    By_FishContain* m_fishContains = nullptr;
    IBy_BumpList* m_netContains = nullptr;
    IBy_BumpList* m_supportContains = nullptr;

private:
    std::vector<By_IBumped*> m_objects;  // rebuilt each pass, its room kept
    std::vector<fish_outline::OutlineBox> m_boxes;  // one per object, for the shots
};
