#pragma once
// Another seat's net whose place came from the server: shown for 60 logic
// frames, never reported.
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"

class QARV_VirtualNet : public QARV_NetBase {
public:
    using QARV_NetBase::QARV_NetBase;
    void SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) override;
    bool CollisionObject(const std::vector<QARV_IBumped*>&) override { return false; }
    void ComputeCollisionPoint() override {}
};
