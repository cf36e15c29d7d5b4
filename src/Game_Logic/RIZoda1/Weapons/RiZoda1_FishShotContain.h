#pragma once
// The bullets fish fire at the guns: stepped once per logic frame, made from
// the queued fish-shot records (only the script queues them in this game)
// and kept per kind for reuse once ended.
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_FishShotBase;

class RiZoda1_FishShotContain : public IRiZoda1_FrameStep {
public:
    RiZoda1_FishShotContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                            RiZoda1_GameContain* contain);
    ~RiZoda1_FishShotContain() override;

    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;
    std::vector<std::unique_ptr<RiZoda1_FishShotBase>> m_fishShots;
    std::map<RiZoda1_FishShotClassType, std::vector<std::unique_ptr<RiZoda1_FishShotBase>>> m_dicIdleFishShots;
    engine::Ref<engine::SceneObject> m_fishShotContain;

    void Update() override;
    void AddShot(const RiZoda1_FishShotGeneralInfo& info);
    // None for a kind without a bullet (1, 2, 4, 5, 6, 8).
    static std::unique_ptr<RiZoda1_FishShotBase> MakeShot(RiZoda1_FishShotClassType type,
                                                          RiZoda1_FishShotContain* contain);
};
