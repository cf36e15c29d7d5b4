#pragma once
// A side gun of a split: a full advance gun to the left (virtual position 0)
// or right (2) of the seat, with the split look and no statuses.
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_AdvanceGun.h"

class RiZoda1_SplitGun : public RiZoda1_AdvanceGun {
public:
    static constexpr float kSplitRightShift = 0.35f;

    bool m_bLeftSplit = false;
    engine::Vector3 m_orginPos;
    engine::Vector3 m_offsetPos;
    bool m_bDispersion = false;
    engine::Vector3 _vOffset{0.83f, 0, 0};

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void InitGunExtraRes() override {}
    void AddStatus(int32_t) override {}
    void RemoveStatus(int32_t) override {}
    void DesplaySeatPos(int32_t iDisplayPos) override;
    void Hide() override;
    void SetRight() override;
    void SetCent() override;
    void RefushGunPos();
};
