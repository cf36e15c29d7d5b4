#pragma once
// The net of a fish's attack on a seat (ice, poison, dizzy): shown, never
// reported. It ends after 60 logic frames as a virtual net does, and is pooled
// under its record's kind so a plain net record never gets one.
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"

class QARV_FishAttckNet : public QARV_NetBase {
public:
    using QARV_NetBase::QARV_NetBase;
    void SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) override;
    std::string GetAssetKey() override;
    bool CollisionObject(const std::vector<QARV_IBumped*>&) override { return false; }
};
