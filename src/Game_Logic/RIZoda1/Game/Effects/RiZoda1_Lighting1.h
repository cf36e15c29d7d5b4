#pragma once
// The two-branch lightning: targets left of the first point form branch 0,
// the rest branch 1, each sorted by |x|; each branch is drawn as a chain in
// which every bolt starts where the one before ended, both branches at once,
// one step every drawn frame, without sounds.
#include <array>
#include <vector>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"

class RiZoda1_Lighting1 : public engine::Component {
public:
    RiZoda1_LightingPool pool;
    std::array<std::vector<engine::Vector3>, 2> m_listLightingPos;
    std::array<RiZoda1_LightingInfo*, 2> currentLighting{};

    void Init(RiZoda1_EffectManager* effManager) { pool.Init(effManager); }
    void ShowLighting(const std::vector<engine::Vector3>& vPos);
    void ClearLighting();
    void LightingUt(int branch);
    void onUpdate() override;

private:
    void AddLighting(int branch, engine::Vector3 src, engine::Vector3 dst);
};
