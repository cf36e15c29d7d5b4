#pragma once
// The open nets: made from the queued net records after the nets already
// open took their step (so a new net's first step is in the next frame), and
// kept per class for reuse; 30 plain and 40 virtual nets are made at loading.
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_NetBase;

class RiZoda1_NetContain : public IRiZoda1_NetContain, public IRiZoda1_BumpList {
public:
    static constexpr int32_t kNormalNets = 30;
    static constexpr int32_t kVirtualNets = 40;

    RiZoda1_NetContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic, RiZoda1_GameContain* contain);
    ~RiZoda1_NetContain() override;

    std::vector<std::unique_ptr<RiZoda1_NetBase>> m_lisNets;
    std::map<RiZoda1_NetClassType, std::vector<std::unique_ptr<RiZoda1_NetBase>>> m_dicIdles;
    engine::Ref<engine::SceneObject> m_netContain;
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;

    void Init() override;
    void Update() override;
    void AddNet(const RiZoda1_NetGeneralInfo& info);

    size_t BumpCount() const override { return m_lisNets.size(); }
    RiZoda1_IBump* BumpAt(size_t index) override;

    // None for a class without a net kind (electric, vampire).
    static std::unique_ptr<RiZoda1_NetBase> MakeNet(RiZoda1_NetClassType type, RiZoda1_NetContain* contain);
};
