#pragma once
// The egg: enters still, then swims while alternating "swim0" with its
// stand-by clips, tilting sideways as it drifts; speaks higher than others.
#include <array>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_Egg : public QARV_FishBase {
public:
    static constexpr int32_t MAX_ANGLE_RECORD = 10;

    engine::Vector3 lastMove;
    float fLastAngle = 0;
    std::array<float, MAX_ANGLE_RECORD> fAngleRecords{};
    int32_t iCurAngleIndex = 0;
    int32_t m_iChangeTime = 0;
    int32_t m_iChangeNormalTime = 0;
    int32_t m_iCurAnimTime = 0;
    bool m_bSwim = true;
    int32_t m_iCurAnimNum = 0;
    std::vector<std::string> m_lisStandByAniName;
    std::vector<int32_t> m_lisStandByAniTime;
    float m_fAdjustRoationZ = 20;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void NormalUpdate() override;
    engine::Vector3 GetSpeakPos() override;
    virtual void OnPlaySwimAnim() {}
    virtual void OnPlayStandbyAnim() {}
    virtual void AdjustRotation();

private:
    bool ModelPlaying() const;
};
