#pragma once
// The players' shots of the table: live list in creation order, idle pools by
// key (skill type + body type x 1000), per-seat live counts, drawn-frame motion.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}
class QARV_GameContain;
class IQARV_MainLogic;
class QARV_FishUdpLogic;

class QARV_ShotContain {
public:
    using Factory = std::function<std::unique_ptr<QARV_ShotBase>(QARV_ShotContain*)>;
    // The shot kinds register their makers by class name.
    static std::map<std::string, Factory>& ShotClasses();
    static void ResetShotClasses();
    // The class a record's skill type asks for.
    static const char* ClassNameFor(QARV_ShotSkillType type);

    static inline QARV_ShotContain* m_instance = nullptr;

    QARV_ShotContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* gameContain);
    ~QARV_ShotContain();
    QARV_ShotContain(const QARV_ShotContain&) = delete;
    QARV_ShotContain& operator=(const QARV_ShotContain&) = delete;

    void Init() { m_instance = this; }
    // Logic frame: drain the queue, then run and count the shots.
    void Update();
    // Drawn frame: the shots move; none leaves the list here.
    void MonoUpdate(float deltaTime);
    // False (logged) when the record's class has no maker.
    bool AddShot(const QARV_ShotGeneralInfo& info);
    void Explosion(int32_t shotId, int32_t seat);
    void RemoveShot(int32_t seat);
    void ClearElectric(int32_t /*numbFishId*/) {}

    const std::vector<QARV_ShotBase*>& Shots() const { return m_listShots; }
    size_t IdleCount(int32_t key) const;

    IQARV_MainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    engine::Ref<engine::SceneObject> m_shotContain;

private:
    std::vector<QARV_ShotBase*> m_listShots;
    std::map<int32_t, std::deque<QARV_ShotBase*>> m_dicIdleShots;
    std::vector<std::unique_ptr<QARV_ShotBase>> m_owned;  // never destroyed while the table runs
};
