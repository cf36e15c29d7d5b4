#pragma once
// The bullets that attacking fish fire at the guns: made from the queued
// fish-shot records after the bullets of the frame have run, and kept per
// kind for reuse. The bullet kinds plug in through IBy_FishShot and a maker
// per kind key (0 plain, 3 octopus ice, 7 puffer darts, 9 sea-horse burst).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_FishShotContain;

enum class By_FishShotStatus : int32_t { NORMAL = 0, EXPLOSION = 1, DESTROY = 2 };

// What the container asks of a fish bullet.
class IBy_FishShot {
public:
    virtual ~IBy_FishShot() = default;
    // Takes the record (given back to its queue right after) and shows the bullet under parent.
    virtual void SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) = 0;
    // One logic frame.
    virtual void Update() = 0;
    virtual By_FishShotStatus GetFishShotStatus() const = 0;
    // The idle list it goes back to.
    virtual By_FishShotClassType GetFishShotType() const = 0;
};

class By_FishShotContain : public IBy_FishShotContain {
public:
    static constexpr int32_t FISH_SHOT_NORMAL = 0, FISH_OCT_THREE_SHOT = 1, FISH_BREAK_OUT_SHOT = 2,
                             FISH_OCT_FROZE_SHOT = 3, FISH_SHOT_ELECTRIC = 4, FISH_SHOT_SPRAY_SMOKE = 5,
                             FISH_SHOT_TELEPORT = 6, FISH_PUFF_GROUP_ATTACK = 7, FISH_OCT_BIG_GUN = 8,
                             FISH_SEAHORSE_CON_ATTCK = 9;

    using KindMaker = std::function<std::unique_ptr<IBy_FishShot>(By_FishShotContain*)>;
    // The bullet kinds by key, registered by the fish kinds at start-up.
    static inline std::map<By_FishShotClassType, KindMaker> s_kindMakers;
    // The kind key of a record: the octopus (16) always fires ice, the puffer
    // king (5) darts, any other fish its record's shot type.
    static By_FishShotClassType KindKey(const By_FishShotGeneralInfo& info);

    By_FishShotContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_FishShotContain() override;

    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;
    std::vector<IBy_FishShot*> m_fishShots;
    std::map<By_FishShotClassType, std::vector<IBy_FishShot*>> m_dicIdleFishShots;
    engine::Ref<engine::SceneObject> m_fishShotContain;

    void Update() override;
    void AddShot(const By_FishShotGeneralInfo& info);

private:
    std::vector<std::unique_ptr<IBy_FishShot>> m_ownShots;
};
