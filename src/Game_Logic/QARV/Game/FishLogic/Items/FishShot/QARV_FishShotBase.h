#pragma once
// One shot fired by a fish at a seat, as its container drives it. The kinds
// fill in flight, bursting and the hit report.
#include <cstdint>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"

namespace engine {
class SceneObject;
}
class QARV_FishShotContain;

enum class QARV_FishShotStatus : int32_t { NORMAL = 0, EXPLOSION = 1, DESTROY = 2 };

class QARV_FishShotBase {
public:
    explicit QARV_FishShotBase(QARV_FishShotContain* contain) : m_fishShotContain(contain) {}
    virtual ~QARV_FishShotBase() = default;

    virtual void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent);
    virtual void Destroy() { m_status = QARV_FishShotStatus::DESTROY; }
    // One logic frame.
    virtual void Update() {}
    virtual void Explosion() { m_status = QARV_FishShotStatus::EXPLOSION; }

    QARV_FishShotContain* m_fishShotContain = nullptr;
    QARV_FishShotStatus m_status = QARV_FishShotStatus::NORMAL;
    QARV_FishShotClassType m_type = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    int32_t m_iShotID = 0;
    int32_t m_iTarget = 0;
};
