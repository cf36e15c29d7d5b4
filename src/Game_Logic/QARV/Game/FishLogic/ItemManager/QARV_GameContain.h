#pragma once
// The running fishing table: owns its item containers, runs the 50 ms logic
// frame from the fixed step and the drawn-frame step, holds the creation
// queues and the object pool. One lives on "game_container" while a table is
// open; Instance is none before create and after Clear.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationQueue.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_LogicFrameClock.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
class Asset;
class Camera;
}  // namespace engine

namespace Common::Util {
class AddScreenMask;
}
class QARV_CoinBack;
class QARV_TableItem;
class QARV_MusicMediator;
class QARV_PlayerNode;
class QARV_ShotContain;
class QARV_NetContain;
class QARV_FishShotContain;
class QARV_CollisionOperator;
class QARV_FishUdpLogic;  // the table message layer; held, not used here

// What the container needs of the logic root.
class IQARV_MainLogic {
public:
    virtual ~IQARV_MainLogic() = default;
    virtual QARV_TableItem* getTableItem() = 0;
    virtual QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t index) = 0;
    virtual QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t index) = 0;
    virtual QARV_PlayerNode* GetSelfNode() = 0;
};

enum class QARV_FishGeneralType : int32_t { LINEUP = 0, RANDSWITCH = 1, SPECIAL = 2 };

class QARV_GameContain : public FishBehaviour {
public:
    // Makers of the pieces built elsewhere, and the services the container
    // calls; an empty entry leaves the piece out.
    struct Services {
        engine::Hook<std::unique_ptr<IQARV_FishContain>(QARV_GameContain&)> makeFishContain{"QARV_GameContain::s_services.makeFishContain", "QARV"};
        engine::Hook<std::unique_ptr<IQARV_GunContain>(QARV_GameContain&)> makeGunContain{"QARV_GameContain::s_services.makeGunContain", "QARV"};
        engine::Hook<std::unique_ptr<IQARV_FishTollGate>(QARV_GameContain&)> makeTollGate{"QARV_GameContain::s_services.makeTollGate", "QARV"};
        engine::Hook<std::unique_ptr<IQARV_BackGroundContain>(QARV_GameContain&)> makeBgContain{"QARV_GameContain::s_services.makeBgContain", "QARV"};
        // The scene's effect manager, or null.
        engine::Hook<IQARV_EffectManager*()> effectManager{"QARV_GameContain::s_services.effectManager", "QARV"};
        // Loads the asset of a pool key synchronously (null when missing).
        engine::Hook<std::shared_ptr<engine::Asset>(const std::string&)> loadAsset{"QARV_GameContain::s_services.loadAsset", "QARV"};
        // The table screen's script function of that name.
        engine::Hook<void(const std::string&, const std::vector<engine::Value>&)> callGameUI{"QARV_GameContain::s_services.callGameUI", "QARV"};
        engine::Hook<void()> forceStopBossMusic{"QARV_GameContain::s_services.forceStopBossMusic", "QARV"};
    };
    static Services s_services;  // in the .cpp: the enclosing class must be complete first

    // Catch-up runs at most this many frames at once (a minute of play); the
    // rest is left to the next heartbeat.
    static constexpr int32_t kMaxSkipFrame = 1200;
    static constexpr int32_t kFastStepsPerFixedStep = 6;

    // ---- creation and life ----
    static QARV_GameContain* create(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic);
    static QARV_GameContain* Instance() { return _self.get(); }
    static void Close();
    bool GameStart();
    // Tear-down of the frame's state: containers dropped, queues and pools emptied,
    // Instance cleared.
    void Clear();

    // ---- frame ----
    void onFixedStep() override;
    void onUpdate() override;
    void onDestroy() override;
    void Next();
    void SkipFrame(int32_t iSkipFrame);
    void JudgeContainFish();
    static int64_t GetNowTime();
    int64_t LastFrameTime() const { return m_frameClock.LastTime(); }

    // ---- creation queues ----
    std::shared_ptr<QARV_FishGeneralInfo> GetIdleFishGeneral() { return m_queFishGenerals.GetIdle(); }
    void AddFishGeneral(std::shared_ptr<QARV_FishGeneralInfo> info, QARV_FishGeneralType generalType);
    std::shared_ptr<QARV_FishGeneralInfo> GetFishGeneral() { return m_queFishGenerals.Get(); }
    void ReturnFishGeneral(std::shared_ptr<QARV_FishGeneralInfo> r) { m_queFishGenerals.Return(std::move(r)); }
    void ClearFishGeneral() { m_queFishGenerals.Clear(); }

    std::shared_ptr<QARV_ShotGeneralInfo> GetIdleShotGeneral() { return m_queShotGenerals.GetIdle(); }
    void AddShotGeneral(std::shared_ptr<QARV_ShotGeneralInfo> r) { m_queShotGenerals.Add(std::move(r)); }
    std::shared_ptr<QARV_ShotGeneralInfo> GetShotGeneral() { return m_queShotGenerals.Get(); }
    void ReturnShotGeneral(std::shared_ptr<QARV_ShotGeneralInfo> r) { m_queShotGenerals.Return(std::move(r)); }
    void ClearShotGeneral() { m_queShotGenerals.Clear(); }
    void AddSplitChildShotGeneral(int32_t iShotID, int32_t iLockedMainId, int32_t iLockedSubId, float fAngle,
                                  int32_t iPos, engine::Vector3 vPosition, int64_t iBetValue, int32_t iVirtualPos);

    std::shared_ptr<QARV_NetGeneralInfo> GetIdleNetGeneral() { return m_queNetGenerals.GetIdle(); }
    void AddNetGeneral(std::shared_ptr<QARV_NetGeneralInfo> r) { m_queNetGenerals.Add(std::move(r)); }
    std::shared_ptr<QARV_NetGeneralInfo> GetNetGeneral() { return m_queNetGenerals.Get(); }
    void ReturnNetGeneral(std::shared_ptr<QARV_NetGeneralInfo> r) { m_queNetGenerals.Return(std::move(r)); }
    void ClearNetGeneral() { m_queNetGenerals.Clear(); }

    std::shared_ptr<QARV_FishShotGeneralInfo> GetIdleFishShotGeneral() { return m_queFishShotGenerals.GetIdle(); }
    void AddFishShotGeneralInfo(std::shared_ptr<QARV_FishShotGeneralInfo> r);
    std::shared_ptr<QARV_FishShotGeneralInfo> GetFishShotGeneralInfo() { return m_queFishShotGenerals.Get(); }
    void ReturnFishShotGeneral(std::shared_ptr<QARV_FishShotGeneralInfo> r) {
        m_queFishShotGenerals.Return(std::move(r));
    }
    void ClearFishShotGeneral() { m_queFishShotGenerals.Clear(); }

    std::shared_ptr<QARV_PropGeneralInfo> GetIdlePropGeneral() { return m_quePropGenerals.GetIdle(); }
    void AddPropGeneralInfo(std::shared_ptr<QARV_PropGeneralInfo> r) { m_quePropGenerals.Add(std::move(r)); }
    std::shared_ptr<QARV_PropGeneralInfo> GetPropGeneralInfo() { return m_quePropGenerals.Get(); }
    void ReturnPropGeneral(std::shared_ptr<QARV_PropGeneralInfo> r) { m_quePropGenerals.Return(std::move(r)); }
    void ClearPropGeneral() { m_quePropGenerals.Clear(); }

    void AddSupportGeneralInfo(std::shared_ptr<QARV_SupportGeneralInfo> r) { m_queSupportGenerals.Add(std::move(r)); }
    std::shared_ptr<QARV_SupportGeneralInfo> GetSupportGeneralInfo() { return m_queSupportGenerals.Get(); }
    void ClearSupportGeneralInfo() { m_queSupportGenerals.Clear(); }

    size_t PendingFishCount() const { return m_queFishGenerals.PendingCount(); }

    // ---- object pool ----
    engine::SceneObject* GetGameObject(const std::string& key);
    engine::SceneObject* GetAsset(int32_t /*iType*/, const std::string& key) { return GetGameObject(key); }
    void ReturnGameObject(const std::string& key, engine::SceneObject* go, bool isHide);
    bool HasPooledObject(const std::string& key) const;
    void ClearGameObjectPoolByKey(const std::string& key, bool directDestroy);
    void ClearAllGameObjectPool();
    bool HasPoolKey(const std::string& key) const { return m_dicGOPool.count(key) != 0; }

    // ---- look-ups and seats ----
    const std::vector<IQARV_TableFish*>* GetFishs();
    IQARV_TableFish* GetFishInfo(int32_t iFishType, int32_t iMainID, int32_t iSubID);
    IQARV_Gun* GetGunInfo(int32_t iPos);
    IQARV_Gun* GetGunInfoByDisplayPos(int32_t displayPos);
    void SetGunVisible(int32_t iPos, bool visible);
    engine::Vector3 GetGunPosition(int32_t iPos);
    void GetGunFirePointInfo(int32_t iPos, float& fAngle, engine::Vector3& vPos);
    void SetChangeGunState(bool bCanChangeGunState);
    bool JudgeCanChangeGun();
    static bool IsPointerOverGameObject();

    // ---- fish death and table effects ----
    void OnFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay, int32_t deadPos);
    void OnBombFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay, int32_t deadPos);
    void NotifyFishOutBoard(IQARV_TableFish* fish);
    void FrozenTollGate(int32_t remainFrames);
    void StopLaserBeamEffect(int32_t cPos);
    void ShowAddScreenMask();
    void HideAddScreenMask();

    // ---- members, as the scripts see them ----
    std::array<IQARV_LaserBeamEffect*, 4> m_laserBeamEffects{};  // set by the effect layer
    // One per display seat, made by the table loading; the scripts fill their parts.
    engine::Array<engine::Ref<QARV_CoinBack>> m_coinBackEffects = engine::Array<engine::Ref<QARV_CoinBack>>(4);
    IQARV_MainLogic* fishMainLogic = nullptr;
    // The table music and death sounds, made at game start.
    std::shared_ptr<QARV_MusicMediator> m_musicMediator;
    QARV_MusicMediator* MusicMediator() const { return m_musicMediator.get(); }
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_TableItem* tableItem = nullptr;
    std::unique_ptr<IQARV_FishContain> m_fishContain;
    std::unique_ptr<IQARV_GunContain> m_gunContain;
    std::unique_ptr<QARV_ShotContain> m_shotContain;
    std::unique_ptr<QARV_NetContain> m_netContain;
    std::unique_ptr<IQARV_FishTollGate> m_fishTollGate;
    std::unique_ptr<QARV_FishShotContain> m_fishShotContain;
    std::unique_ptr<IQARV_BackGroundContain> m_bgContain;
    std::unique_ptr<QARV_CollisionOperator> m_collisionOperator;
    bool m_bStart = false;
    int32_t m_iThresholdFrame = 0;  // 0: the fishless alarm is off
    int32_t m_iThresholdCounter = 0;
    int32_t m_iNormalThresholdFrame = 12000;
    int32_t m_iNormalThresholdCounter = 0;
    bool m_IsNeedFastUpdate = true;
    bool m_iOneFrameLock = false;
    std::function<void()> OnUpdate;
    // Native per-drawn-frame handlers (fish bodies moving along their tracks),
    // one per owner, run after OnUpdate in the order they were added.
    void AddRenderUpdate(const void* owner, std::function<void()> handler);
    void RemoveRenderUpdate(const void* owner);
    size_t RenderUpdateCount() const {
        return static_cast<size_t>(std::count_if(m_renderUpdates.begin(), m_renderUpdates.end(),
                                                 [](const auto& h) { return h.first != nullptr; }));
    }
    engine::Ref<engine::Camera> m_fishCamera;  // the fish camera of the scene, found while loading
    engine::Ref<Common::Util::AddScreenMask> m_pAddScreenMask;  // on the top fish camera, found while loading

    QARV_GameContain();
    ~QARV_GameContain() override;

private:
    IQARV_EffectManager* effectManager() const;
    void callGameUI(const std::string& name, const std::vector<engine::Value>& args) const;
    void releaseLocks(IQARV_TableFish* fish);

    static inline engine::Ref<QARV_GameContain> _self;

    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> m_dicGOPool;
    QARV_CreationQueue<QARV_FishGeneralInfo> m_queFishGenerals;
    QARV_CreationQueue<QARV_ShotGeneralInfo> m_queShotGenerals;
    QARV_CreationQueue<QARV_NetGeneralInfo> m_queNetGenerals;
    QARV_CreationQueue<QARV_FishShotGeneralInfo> m_queFishShotGenerals;
    QARV_CreationQueue<QARV_PropGeneralInfo> m_quePropGenerals;
    QARV_CreationQueue<QARV_SupportGeneralInfo> m_queSupportGenerals;  // no idle records
    QARV_LogicFrameClock m_frameClock;
    std::vector<std::pair<const void*, std::function<void()>>> m_renderUpdates;
    bool m_bWalkingRenderUpdates = false;
};
