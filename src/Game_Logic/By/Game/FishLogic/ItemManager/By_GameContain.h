#pragma once
// The root of the first fishing game's table while a game runs: owns the fish,
// gun, shot, net, fish-shot, support and background containers, the stage
// scheduler and the collision pass, runs them in the 50 ms logic frame driven
// by the UTC wall clock, holds the creation queues and the object pool by
// asset key. One lives on "game_container" per table connection.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class By_FishMainLogic;
class By_FishUdpLogic;  // the table connection; held, not used here
class By_TableItem;
class By_FishContain;
class By_FishTollGate;
class By_FishBase;
struct By_FishDeadInfo;

enum class By_GeneralType : int32_t { LINEUP = 0, RANDSWITCH = 1, SPECIAL = 2 };

class By_GameContain : public engine::Component {
public:
    static constexpr const char* TAG = "By_GameContain ";
    static constexpr const char* ADD_BOSS_FISH = "addBossFish";
    static constexpr int64_t kFrameMs = 50;
    static constexpr int64_t kFastMs = 25;
    static constexpr int32_t kLeaveUpdatesPerStep = 6;
    // The box of a table whose data did not load.
    static constexpr const char* kLoadFailedKey = "fish.msgbox.load.failed";
    // Setting: real seconds one data set of the loading may take.
    static inline float s_fLoadStepSeconds = 30.0f;

    // Makers of the parts built elsewhere; an empty maker gives a part that
    // does nothing.
    struct Services {
        engine::Hook<std::unique_ptr<IBy_GunContain>(By_GameContain&)> makeGunContain{"By_GameContain::s_services.makeGunContain", "By"};
        engine::Hook<std::unique_ptr<IBy_ShotContain>(By_GameContain&)> makeShotContain{"By_GameContain::s_services.makeShotContain", "By"};
        engine::Hook<std::unique_ptr<IBy_NetContain>(By_GameContain&)> makeNetContain{"By_GameContain::s_services.makeNetContain", "By"};
        engine::Hook<std::unique_ptr<IBy_FishShotContain>(By_GameContain&)> makeFishShotContain{"By_GameContain::s_services.makeFishShotContain", "By"};
        engine::Hook<std::unique_ptr<IBy_SupportContain>(By_GameContain&)> makeSupportContain{"By_GameContain::s_services.makeSupportContain", "By"};
        engine::Hook<std::unique_ptr<IBy_BackGroundContain>(By_GameContain&)> makeBgContain{"By_GameContain::s_services.makeBgContain", "By"};
        engine::Hook<std::unique_ptr<IBy_CollisionOperator>(By_GameContain&)> makeCollisionOperator{"By_GameContain::s_services.makeCollisionOperator", "By"};
        // The scene's effect manager, or null.
        engine::Hook<IBy_EffectManager*()> effectManager{"By_GameContain::s_services.effectManager", "By"};
        // The fish-animation manager's start-up; none: nothing to wait for.
        engine::Hook<engine::Task()> fishAnimStartInit{"By_GameContain::s_services.fishAnimStartInit", "By"};
        // Closes the scene's effect manager; unset: nothing to close.
        engine::Hook<void()> closeEffectManager{"By_GameContain::s_services.closeEffectManager", "By"};
        // Watchers for a run's report: each fish or group the stage makes
        // (stage frame, main id, type; not those rebuilt on joining), and the
        // seconds each logic frame took.
        engine::Hook<void(int32_t frame, int32_t mainId, int32_t type)> onSpawn{"By_GameContain::s_services.onSpawn", "By", engine::HookUse::Watch};
        engine::Hook<void(double seconds)> onLogicFrame{"By_GameContain::s_services.onLogicFrame", "By", engine::HookUse::Watch};
    };
    static Services s_services;  // in the .cpp: the enclosing class must be complete first

    By_GameContain();
    ~By_GameContain() override;

    // ---- life ----
    static By_GameContain* create(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic);
    static By_GameContain* Instance() { return _self.get(); }
    static void Close();
    void Clear();
    void Initialize(std::function<void()> callBack);
    bool GameStart();
    void SkipFrame(int32_t frames);
    void Next();
    void FastNext();
    void onFixedStep() override;
    void onUpdate() override;
    // Milliseconds of the UTC wall clock.
    static int64_t GetNowTime();

    // ---- creation queues ----
    std::shared_ptr<By_FishGeneralInfo> GetIdleFishGeneral() { return m_queFishGenerals.GetIdle(); }
    // Line-up and swatch fish pass the table's per-type filters; special fish
    // are always queued. False when the record was dropped.
    bool AddFishGeneral(std::shared_ptr<By_FishGeneralInfo> record, By_GeneralType origin);
    // Fish held back from an earlier logic frame come first, in their order.
    std::shared_ptr<By_FishGeneralInfo> GetFishGeneral() {
        if (m_heldFishGenerals.empty()) return m_queFishGenerals.Get();
        auto r = std::move(m_heldFishGenerals.front());
        m_heldFishGenerals.pop_front();
        return r;
    }
    // A fish whose body waits for a later logic frame.
    void HoldFishGeneral(std::shared_ptr<By_FishGeneralInfo> r) {
        if (r) m_heldFishGenerals.push_back(std::move(r));
    }
    void ClearFishGeneral() {
        m_queFishGenerals.Clear();
        m_heldFishGenerals.clear();
    }
    void ReturnFishGeneral(std::shared_ptr<By_FishGeneralInfo> r) { m_queFishGenerals.Return(std::move(r)); }

    std::shared_ptr<By_ShotGeneralInfo> GetIdleShotGeneral() { return m_queShotGenerals.GetIdle(); }
    void AddShotGeneral(std::shared_ptr<By_ShotGeneralInfo> r) { m_queShotGenerals.Add(std::move(r)); }
    std::shared_ptr<By_ShotGeneralInfo> GetShotGeneral() { return m_queShotGenerals.Get(); }
    void ClearShotGeneral() { m_queShotGenerals.Clear(); }
    void ReturnShotGeneral(std::shared_ptr<By_ShotGeneralInfo> r) { m_queShotGenerals.Return(std::move(r)); }

    std::shared_ptr<By_NetGeneralInfo> GetIdleNetGeneral() { return m_queNetGenerals.GetIdle(); }
    void AddNetGeneral(std::shared_ptr<By_NetGeneralInfo> r) { m_queNetGenerals.Add(std::move(r)); }
    std::shared_ptr<By_NetGeneralInfo> GetNetGeneral() { return m_queNetGenerals.Get(); }
    void ClearNetGeneral() { m_queNetGenerals.Clear(); }
    void ReturnNetGeneral(std::shared_ptr<By_NetGeneralInfo> r) { m_queNetGenerals.Return(std::move(r)); }

    std::shared_ptr<By_FishShotGeneralInfo> GetIdleFishShotGeneral() { return m_queFishShotGenerals.GetIdle(); }
    void AddFishShotGeneralInfo(std::shared_ptr<By_FishShotGeneralInfo> r) { m_queFishShotGenerals.Add(std::move(r)); }
    std::shared_ptr<By_FishShotGeneralInfo> GetFishShotGeneralInfo() { return m_queFishShotGenerals.Get(); }
    void ClearFishShotGeneral() { m_queFishShotGenerals.Clear(); }
    void ReturnFishShotGeneral(std::shared_ptr<By_FishShotGeneralInfo> r) {
        m_queFishShotGenerals.Return(std::move(r));
    }

    std::shared_ptr<By_PropGeneralInfo> GetIdlePropGeneral() { return m_quePropGenerals.GetIdle(); }
    void AddPropGeneralInfo(std::shared_ptr<By_PropGeneralInfo> r) { m_quePropGenerals.Add(std::move(r)); }
    std::shared_ptr<By_PropGeneralInfo> GetPropGeneralInfo() { return m_quePropGenerals.Get(); }
    void ClearPropGeneral() { m_quePropGenerals.Clear(); }
    void ReturnPropGeneral(std::shared_ptr<By_PropGeneralInfo> r) { m_quePropGenerals.Return(std::move(r)); }

    void AddSupportGeneralInfo(std::shared_ptr<By_SupportGeneralInfo> r) { m_queSupportGenerals.Add(std::move(r)); }
    std::shared_ptr<By_SupportGeneralInfo> GetSupportGeneralInfo() { return m_queSupportGenerals.Get(); }
    void ClearSupportGeneralInfo() { m_queSupportGenerals.Clear(); }

    size_t PendingFishCount() const { return m_queFishGenerals.PendingCount() + m_heldFishGenerals.size(); }
    size_t PendingShotCount() const { return m_queShotGenerals.PendingCount(); }

    // ---- object pool ----
    engine::SceneObject* GetGameObject(const std::string& key);
    // Bodies built from their templates so far (pooled ones not counted).
    int64_t BodiesBuilt() const { return m_bodiesBuilt; }
    void ReturnGameObject(const std::string& key, engine::SceneObject* go, bool hide);

    // ---- queries and table events ----
    const std::vector<By_FishBase*>* GetFishs() const;
    By_FishBase* GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID) const;
    IBy_Gun* GetGunInfo(int32_t iPos) const;
    void OnFishDead(const By_FishDeadInfo& deadInfo, int32_t delay);
    void NotifyFishOutBoard(By_FishBase* fish);
    void FrozenTollGate(int32_t frames);
    void JudgeContainFish();
    static bool IsPointerOverGameObject();
    static IBy_EffectManager* effectManager();

    // ---- members, as the scripts see them ----
    std::function<void()> _initCallBack;
    engine::Ref<engine::Camera> m_gunCamera;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<engine::Camera> m_fishCamera;
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_TableItem* tableItem = nullptr;
    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> m_dicGOPool;
    std::unique_ptr<By_FishContain> m_fishContain;
    std::unique_ptr<IBy_GunContain> m_gunContain;
    std::unique_ptr<IBy_ShotContain> m_shotContain;
    std::unique_ptr<IBy_NetContain> m_netContain;
    std::unique_ptr<By_FishTollGate> m_fishTollGate;
    std::unique_ptr<IBy_FishShotContain> m_fishShotContain;
    std::unique_ptr<IBy_SupportContain> m_supportContain;
    std::unique_ptr<IBy_BackGroundContain> m_bgContain;
    std::unique_ptr<IBy_CollisionOperator> m_collisionOperator;
    int64_t m_iLastTime = 0;
    int64_t m_iFastLastTime = 0;
    bool m_bStart = false;
    int32_t m_iThresholdFrame = 0;  // 0: the fishless alarm is off
    int32_t m_iThresholdCounter = 0;
    int32_t m_iNormalThresholdFrame = 12000;
    int32_t m_iNormalThresholdCounter = 0;

private:
    static inline engine::Ref<By_GameContain> _self;
    engine::Task _loadRes();
    // A data set's wait goes on: not ready, no load failed, and within its time.
    static bool LoadStepWaiting(bool ready, double since);
    // Not ready after its wait: logged with why and the box shown.
    static bool LoadStepFailed(bool ready, const char* what);
    bool allFishLeave() const;

    By_CreationQueue<By_FishGeneralInfo> m_queFishGenerals;
    std::deque<std::shared_ptr<By_FishGeneralInfo>> m_heldFishGenerals;
    int64_t m_bodiesBuilt = 0;
    By_CreationQueue<By_ShotGeneralInfo> m_queShotGenerals;
    By_CreationQueue<By_NetGeneralInfo> m_queNetGenerals;
    By_CreationQueue<By_FishShotGeneralInfo> m_queFishShotGenerals;
    By_CreationQueue<By_PropGeneralInfo> m_quePropGenerals;
    By_CreationQueue<By_SupportGeneralInfo> m_queSupportGenerals;
};
