/*
 * Declares the container that owns the fish shots it makes and moves them between a live list and
 * idle pools, so that finished shots are reused instead of rebuilt. Factories are looked up by
 * class name in one table shared by all containers.
 */
#pragma once
// The shots fish fire at the seats: live list and idle pools by shot type.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class QARV_GameContain;
class IQARV_MainLogic;
class QARV_FishUdpLogic;

class QARV_FishShotContain {
public:
    using Factory = std::function<std::unique_ptr<QARV_FishShotBase>(QARV_FishShotContain*)>;
    static std::map<std::string, Factory>& FishShotClasses();
    static void ResetFishShotClasses();
    static const char* ClassNameFor(QARV_FishShotClassType type);

    QARV_FishShotContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* gameContain);
    ~QARV_FishShotContain();
    QARV_FishShotContain(const QARV_FishShotContain&) = delete;
    QARV_FishShotContain& operator=(const QARV_FishShotContain&) = delete;

    // Logic frame: run the shots, then drain the queue.
    void Update();
    // False when no shot could be made for the type in info.
    bool AddShot(const QARV_FishShotGeneralInfo& info);

    const std::vector<QARV_FishShotBase*>& FishShots() const { return m_fishShots; }
    size_t IdleCount(QARV_FishShotClassType type) const;

    IQARV_MainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    engine::Ref<engine::SceneObject> m_fishShotContain;

private:
    std::vector<QARV_FishShotBase*> m_fishShots;
    // Keyed by the shot's own m_type; AddShot takes from the front, so the longest idle shot goes
    // first.
    std::map<QARV_FishShotClassType, std::deque<QARV_FishShotBase*>> m_dicIdleFishShots;
    // Owns live and idle shots alike; AddShot appends here and a finished shot is not removed.
    std::vector<std::unique_ptr<QARV_FishShotBase>> m_owned;
};
