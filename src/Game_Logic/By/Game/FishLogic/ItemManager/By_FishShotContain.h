#pragma once
// The bullets that attacking fish fire at the guns: made from the queued
// fish-shot records after the bullets of the frame have run, and kept per
// kind key for reuse (0 plain, 3 octopus ice, 7 puffer darts, 9 sea-horse burst).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/By/Fish/By_FishShots.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;

class By_FishShotContain : public IBy_FishShotContain {
public:
    By_FishShotContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_FishShotContain() override;

    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;
    std::vector<By_FishShotBase*> m_fishShots;
    std::map<By_FishShotClassType, std::vector<By_FishShotBase*>> m_dicIdleFishShots;
    engine::Ref<engine::SceneObject> m_fishShotContain;

    void Update() override;
    void AddShot(const By_FishShotGeneralInfo& info);

private:
    std::vector<std::unique_ptr<By_FishShotBase>> m_ownShots;
};
