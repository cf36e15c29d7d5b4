#pragma once
// A side barrel of a split gun: a full player gun offset left or right of
// the seat's normal barrel, without a seat marker or status effects.
#include "Game_Logic/By/Weapons/By_AdvanceGun.h"

class By_SplitGun : public By_AdvanceGun {
public:
    static constexpr float kSplitRightShift = 0.35f;

    bool m_bLeftSplit = false;
    engine::Vector3 m_orginPos;
    engine::Vector3 m_offsetPos;
    bool m_bDispersion = false;
    engine::Vector3 _vOffset{0.83f, 0, 0};

    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void InitGunExtraRes() override {}
    void DesplaySeatPos(int32_t iDisplayPos) override;
    void AddStatus(int32_t) override {}
    void RemoveStatus(int32_t) override {}
    void Hide() override;
    void SetRight() override;
    void SetCent() override;
    void RefushGunPos();
    void SetDispersion(bool b);
    void SetSplitLeft(bool b);
};
