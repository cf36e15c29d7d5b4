#pragma once
// The logic frame's collision pass: every shot, then every net, against the
// table's fish in their live-list order.
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"

class QARV_ShotContain;
class IQARV_FishContain;
class QARV_NetContain;
class QARV_FishShotContain;

class QARV_CollisionOperator {
public:
    // Fish shots take no part in the pass.
    QARV_CollisionOperator(QARV_ShotContain* shotContain, IQARV_FishContain* fishContain, QARV_NetContain* netContain,
                           QARV_FishShotContain* fishShotContain);
    void UtCollisionOperate();

    QARV_ShotContain* m_shotContains = nullptr;
    IQARV_FishContain* m_fishContains = nullptr;
    QARV_NetContain* m_netContains = nullptr;

private:
    std::vector<QARV_IBumped*> m_lisFishBases;  // rebuilt each pass, kept for its room
};
