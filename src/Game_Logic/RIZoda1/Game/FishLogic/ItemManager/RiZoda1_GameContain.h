#pragma once
// The running table of the second fishing game: owns its containers, runs the
// 25 ms fast tick and the 50 ms logic frame from the UTC clock once per fixed
// step, the input check once per drawn frame, holds the creation queues and
// the object pool. One lives on "game_container" while a table is open.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationQueue.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_TableItem;
class RiZoda1_FishContain;
class RiZoda1_BackGroundContain;
class RiZoda1_FishBase;

class RiZoda1_GameContain : public engine::Component {
public:
    // Makers of the parts built beside this container, and the services it
    // calls; an unset maker leaves its part out (GameStart then refuses).
    struct Services {
        engine::Hook<std::unique_ptr<IRiZoda1_GunContain>(RiZoda1_GameContain&)> makeGunContain{"RiZoda1_GameContain::s_services.makeGunContain", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_ShotContain>(RiZoda1_GameContain&)> makeShotContain{"RiZoda1_GameContain::s_services.makeShotContain", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_NetContain>(RiZoda1_GameContain&)> makeNetContain{"RiZoda1_GameContain::s_services.makeNetContain", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_FishTollGate>(RiZoda1_GameContain&)> makeTollGate{"RiZoda1_GameContain::s_services.makeTollGate", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_FrameStep>(RiZoda1_GameContain&)> makeFishShotContain{"RiZoda1_GameContain::s_services.makeFishShotContain", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_FrameStep>(RiZoda1_GameContain&)> makeSupportContain{"RiZoda1_GameContain::s_services.makeSupportContain", "RIZoda1"};
        engine::Hook<std::unique_ptr<IRiZoda1_CollisionOperator>(RiZoda1_GameContain&)> makeCollisionOperator{"RiZoda1_GameContain::s_services.makeCollisionOperator", "RIZoda1"};
        engine::Hook<IRiZoda1_EffectManager*()> effectManager{"RiZoda1_GameContain::s_services.effectManager", "RIZoda1"};
        // The stage tables' loader and its flag; unset: nothing to load.
        engine::Hook<void()> loadAllTollGateData{"RiZoda1_GameContain::s_services.loadAllTollGateData", "RIZoda1"};
        engine::Hook<bool()> tollGateDataLoaded{"RiZoda1_GameContain::s_services.tollGateDataLoaded", "RIZoda1"};
        // The game UI's script function.
        engine::Hook<void(const std::string&, const std::vector<engine::Value>&)> callGameUI{"RiZoda1_GameContain::s_services.callGameUI", "RIZoda1"};
        // Watchers for a run's report: each fish or group the stage makes
        // (stage frame, main id, type; an announced fish at its creation
        // frame; not those rebuilt on joining), and the seconds each logic
        // frame took.
        engine::Hook<void(int32_t frame, int32_t mainId, int32_t type)> onSpawn{"RiZoda1_GameContain::s_services.onSpawn", "RIZoda1", engine::HookUse::Watch};
        engine::Hook<void(double seconds)> onLogicFrame{"RiZoda1_GameContain::s_services.onLogicFrame", "RIZoda1", engine::HookUse::Watch};
        // A spawn-data asset ("track", "group", "rand", "tollgate", "lineup")
        // did not load while the table loads.
        engine::Hook<void(const std::string& what)> onDataMissing{"RiZoda1_GameContain::s_services.onDataMissing", "RIZoda1", engine::HookUse::Watch};
    };
    static Services s_services;  // in the .cpp: the enclosing class must be complete first

    static constexpr const char* TAG = "RiZoda1_GameContain ";
    static constexpr const char* ADD_BOSS_FISH = "addBossFish";

    RiZoda1_GameContain();
    ~RiZoda1_GameContain() override;

    // ---- life ----
    static RiZoda1_GameContain* create(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic);
    static RiZoda1_GameContain* Instance() { return _self.get(); }
    static void Close();
    void Initialize(std::function<void()> initCallBack);
    bool GameStart();
    void SkipFrame(int32_t frames);
    static bool IsPointerOverGameObject();
    // UTC milliseconds (ticks of 100 ns / 10,000).
    static int64_t GetNowTime();

    // ---- frame ----
    void onFixedStep() override;
    void onUpdate() override;
    void onDestroy() override;
    void Next();
    void UtPosition();
    void FastNext();
    void JudgeContainFish();

    // ---- creation queues ----
    void AddFishGeneral(std::shared_ptr<RiZoda1_FishGeneralInfo> info, RiZoda1_FishGeneralType generalType);
    // Fish held back for want of a body come out first, then the queue's.
    std::shared_ptr<RiZoda1_FishGeneralInfo> GetFishGeneral() {
        if (m_heldFishGenerals.empty()) return m_queFishGenerals.Get();
        auto r = std::move(m_heldFishGenerals.front());
        m_heldFishGenerals.pop_front();
        return r;
    }
    // A fish whose body waits for a later logic frame, in arrival order.
    void HoldFishGeneral(std::shared_ptr<RiZoda1_FishGeneralInfo> r) {
        if (r) m_heldFishGenerals.push_back(std::move(r));
    }
    std::shared_ptr<RiZoda1_FishGeneralInfo> GetIdleFishGeneral() { return m_queFishGenerals.GetIdle(); }
    void ReturnFishGeneral(std::shared_ptr<RiZoda1_FishGeneralInfo> r) { m_queFishGenerals.Return(std::move(r)); }
    void ClearFishGeneral() {
        m_queFishGenerals.Clear();
        m_heldFishGenerals.clear();
    }

    void AddShotGeneral(std::shared_ptr<RiZoda1_ShotGeneralInfo> r) { m_queShotGenerals.Add(std::move(r)); }
    std::shared_ptr<RiZoda1_ShotGeneralInfo> GetShotGeneral() { return m_queShotGenerals.Get(); }
    std::shared_ptr<RiZoda1_ShotGeneralInfo> GetIdleShotGeneral() { return m_queShotGenerals.GetIdle(); }
    void ReturnShotGeneral(std::shared_ptr<RiZoda1_ShotGeneralInfo> r) { m_queShotGenerals.Return(std::move(r)); }
    void ClearShotGeneral() { m_queShotGenerals.Clear(); }

    void AddNetGeneral(std::shared_ptr<RiZoda1_NetGeneralInfo> r) { m_queNetGenerals.Add(std::move(r)); }
    std::shared_ptr<RiZoda1_NetGeneralInfo> GetNetGeneral() { return m_queNetGenerals.Get(); }
    std::shared_ptr<RiZoda1_NetGeneralInfo> GetIdleNetGeneral() { return m_queNetGenerals.GetIdle(); }
    void ReturnNetGeneral(std::shared_ptr<RiZoda1_NetGeneralInfo> r) { m_queNetGenerals.Return(std::move(r)); }
    void ClearNetGeneral() { m_queNetGenerals.Clear(); }

    void AddFishShotGeneralInfo(std::shared_ptr<RiZoda1_FishShotGeneralInfo> r) { m_queFishShotGenerals.Add(std::move(r)); }
    std::shared_ptr<RiZoda1_FishShotGeneralInfo> GetFishShotGeneralInfo() { return m_queFishShotGenerals.Get(); }
    std::shared_ptr<RiZoda1_FishShotGeneralInfo> GetIdleFishShotGeneral() { return m_queFishShotGenerals.GetIdle(); }
    void ReturnFishShotGeneral(std::shared_ptr<RiZoda1_FishShotGeneralInfo> r) {
        m_queFishShotGenerals.Return(std::move(r));
    }
    void ClearFishShotGeneral() { m_queFishShotGenerals.Clear(); }

    void AddPropGeneralInfo(std::shared_ptr<RiZoda1_PropGeneralInfo> r) { m_quePropGenerals.Add(std::move(r)); }
    std::shared_ptr<RiZoda1_PropGeneralInfo> GetPropGeneralInfo() { return m_quePropGenerals.Get(); }
    std::shared_ptr<RiZoda1_PropGeneralInfo> GetIdlePropGeneral() { return m_quePropGenerals.GetIdle(); }
    void ReturnPropGeneral(std::shared_ptr<RiZoda1_PropGeneralInfo> r) { m_quePropGenerals.Return(std::move(r)); }
    void ClearPropGeneral() { m_quePropGenerals.Clear(); }

    void AddSupportGeneralInfo(std::shared_ptr<RiZoda1_SupportGeneralInfo> r) { m_queSupportGenerals.push_back(std::move(r)); }
    std::shared_ptr<RiZoda1_SupportGeneralInfo> GetSupportGeneralInfo();
    void ClearSupportGeneralInfo() { m_queSupportGenerals.clear(); }

    size_t PendingFishCount() const { return m_queFishGenerals.PendingCount() + m_heldFishGenerals.size(); }
    size_t IdleFishCount() const { return m_queFishGenerals.IdleCount(); }

    // ---- table queries and commands ----
    const std::vector<RiZoda1_FishBase*>* GetFishs() const;
    RiZoda1_FishBase* GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID) const;
    IRiZoda1_Gun* GetGunInfo(int32_t iPos) const;
    void setTollgateBossState(int32_t state);
    int32_t hideAllContainBoss();
    int32_t hideAllContainBuff();
    void OnFishDead(const RiZoda1_FishDeadInfo& deadInfo, int32_t delay);
    void NotifyFishOutBoard(RiZoda1_FishBase* fish);
    void DoChangeLockFish(RiZoda1_FishBase* fish);
    void FrozenTollGate(int32_t remainFrames);

    // ---- object pool ----
    engine::SceneObject* GetGameObject(const std::string& key);
    void ReturnGameObject(const std::string& key, engine::SceneObject* go, bool isHide);
    size_t PooledCount(const std::string& key) const;
    // Bodies built so far because the pool had none to give.
    int64_t BodiesBuilt() const { return m_bodiesBuilt; }

    // ---- members, as the scripts see them ----
    std::function<void()> _initCallBack;
    engine::Ref<engine::Camera> m_gunCamera;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<engine::Camera> m_fishCamera;
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_TableItem* tableItem = nullptr;
    std::unique_ptr<RiZoda1_FishContain> m_fishContain;
    std::unique_ptr<IRiZoda1_GunContain> m_gunContain;
    std::unique_ptr<IRiZoda1_ShotContain> m_shotContain;
    std::unique_ptr<IRiZoda1_NetContain> m_netContain;
    std::unique_ptr<IRiZoda1_FishTollGate> m_fishTollGate;
    std::unique_ptr<IRiZoda1_FrameStep> m_fishShotContain;
    std::unique_ptr<IRiZoda1_FrameStep> m_supportContain;
    std::unique_ptr<RiZoda1_BackGroundContain> m_bgContain;
    std::unique_ptr<IRiZoda1_CollisionOperator> m_collisionOperator;
    int64_t m_iLastTime = 0;
    int64_t m_iFastLastTime = 0;
    bool m_bStart = false;
    int32_t m_iThresholdFrame = 0;  // 0: the fish-less watch is off
    int32_t m_iThresholdCounter = 0;
    int32_t m_iNormalThresholdFrame = 12000;
    int32_t m_iNormalThresholdCounter = 0;

private:
    // The loading task (Initialize starts it).
    engine::Task LoadTask();
    void Clear();
    IRiZoda1_EffectManager* effectManager() const;

    static inline engine::Ref<RiZoda1_GameContain> _self;

    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> m_dicGOPool;
    RiZoda1_CreationQueue<RiZoda1_FishGeneralInfo> m_queFishGenerals;
    std::deque<std::shared_ptr<RiZoda1_FishGeneralInfo>> m_heldFishGenerals;
    int64_t m_bodiesBuilt = 0;
    RiZoda1_CreationQueue<RiZoda1_ShotGeneralInfo> m_queShotGenerals;
    RiZoda1_CreationQueue<RiZoda1_NetGeneralInfo> m_queNetGenerals;
    RiZoda1_CreationQueue<RiZoda1_FishShotGeneralInfo> m_queFishShotGenerals;
    RiZoda1_CreationQueue<RiZoda1_PropGeneralInfo> m_quePropGenerals;
    std::deque<std::shared_ptr<RiZoda1_SupportGeneralInfo>> m_queSupportGenerals;
};
