#pragma once
// Owns every fish object of the table: turns queued creation records into
// fish, steps the live list once per logic frame (and in the fast steps),
// keeps finished objects per fish type for reuse, answers the fish queries
// and touch picks, and runs the board-wide commands, the shield filter, lamp
// summons and the server's kill details of special fish.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_KillDetailRecords.h"
#include "engine/core/Task.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
class Camera;
}  // namespace engine
class QARV_FishBase;
class QARV_FishAnimManage;
class QARV_GameContain;
class QARV_FishUdpLogic;
class IQARV_MainLogic;
class QARV_PlayerNode;
class IFishEntity;
class FishCameraLayerManager;
struct QARV_SpeCreateInfo;

// What the container needs of the table beyond the game container: the kind
// registry's classes and values, the summon tip, the support queue's seat
// test. Empty hooks: no kind registered, no value, no tip.
struct QARV_FishContainHooks {
    static inline engine::Hook<void(const std::string&, const std::vector<engine::Value>&)> callGameUI{"QARV_FishContainHooks::callGameUI", "QARV"};
    // Runs fn after seconds of real time (the summons' delayed creation). A
    // clock only tests fill; empty: a real-time delayed call of the tweens.
    static inline engine::Hook<void(float, std::function<void()>)> delayRealTime{"QARV_FishContainHooks::delayRealTime", "QARV",
                                                                                engine::HookUse::Watch};
    // The touch position in screen pixels.
    static inline engine::Hook<engine::Vector2()> pointerPosition{"QARV_FishContainHooks::pointerPosition", "QARV"};
    // The lock manager's fish types marked for locking, in its list order.
    static inline engine::Hook<std::vector<int32_t>()> lockableTypes{"QARV_FishContainHooks::lockableTypes", "QARV"};
    static void Reset() {
        lockableTypes = {};
        callGameUI = {};
        delayRealTime = {};
        pointerPosition = {};
    }
};

class QARV_FishContain : public IQARV_FishContain {
public:
    using FishPtr = std::shared_ptr<QARV_FishBase>;

    static inline engine::Ref<QARV_FishAnimManage> m_animManage;
    static inline QARV_FishContain* m_instance = nullptr;

    std::vector<FishPtr> m_lisFishs;
    std::map<int32_t, std::vector<FishPtr>> m_dicIdleFishBase;
    std::vector<FishPtr> m_lisFishShouldOut;
    engine::Ref<engine::SceneObject> m_fishContainObj;
    std::vector<engine::Ref<engine::SceneObject>> m_lisFishContains;
    bool m_bIsPauseUpdate = false;
    bool m_bShieldFish = false;
    bool m_bNeedStopFishCreate = false;
    std::shared_ptr<std::vector<int32_t>> m_listUnShieldFishType = std::make_shared<std::vector<int32_t>>();
    IQARV_MainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    QARV_PlayerNode* m_pSelfPlayer = nullptr;
    std::unique_ptr<FishCameraLayerManager> fishCameraLayerManager;
    std::array<engine::Vector3, 5> m_throwPoints;
    std::map<int32_t, engine::Quaternion> defaultRotationDict;
    engine::Ref<engine::SceneObject> m_fishEffContainObj;
    std::vector<QARV_FishBase*> m_collisionFishsCache;
    int32_t m_iGodLampCount = 0;
    std::map<int32_t, SpecialFishInfo> mSpecialFishInfoDict;
    // Shared with the death performance, which counts its explosions in it.
    std::map<int32_t, std::shared_ptr<PerformFishInfo>> mPerformFishInfoDict;

    QARV_FishContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* gameContain);
    ~QARV_FishContain() override;

    // ---- life and frame ----
    void Init();
    // The loading waits for it (one drawn frame).
    engine::Task StartInit();
    void Update() override;
    void FastUpdate() override;
    void ResetAllOneFrameLock() override;
    void PauseFishUpdate(bool pause) { m_bIsPauseUpdate = pause; }
    bool FishUpdateIsPause() const { return m_bIsPauseUpdate; }
    void AdjustPosition();
    void Dispose();
    QARV_PlayerNode* GetSelfPlayer();
    const std::vector<IQARV_TableFish*>* GetFishs() override;

    // ---- creating fish ----
    void Create(const std::shared_ptr<QARV_FishGeneralInfo>& record);
    QARV_FishBase* AddFishBase(QARV_FishGeneralInfo& record);
    static FishPtr GetFishClass(int32_t fishType);
    static int32_t GetFishOldLayer(int32_t fishType);
    static int32_t FishLayerCompKeySelect(QARV_FishBase* fish);

    // ---- finding fish ----
    static int32_t getKeyId(int32_t mainId, int32_t subId) { return subId + mainId * 10000; }
    static int32_t getKeyId(const QARV_FishBase* fish);
    QARV_FishBase* FindFish(int32_t mainId, int32_t subId);
    QARV_FishBase* FindFishById(int32_t fishType);
    QARV_FishBase* GetFishByTypeOne(int32_t fishType);
    std::vector<QARV_FishBase*> GetFishByType(int32_t fishType);
    std::vector<QARV_FishBase*> GetAllFishByType(int32_t fishType) { return GetFishByType(fishType); }
    QARV_FishBase* GetFishByMainIDAndType(int32_t mainId, int32_t fishType);
    std::vector<QARV_FishBase*> GetAwardFishInScreenNoBoss();
    std::vector<QARV_FishBase*> GetGunBaseFish();
    std::vector<QARV_FishBase*> GetPveSelectFish(int32_t skillId);
    std::vector<QARV_FishBase*> GetFishInScreenPointCircle(engine::Vector2 screenPoint);
    int32_t GetAliveFishCount();
    bool checkHaveCanLockedFish();
    static bool NotValidFishStatus(const QARV_FishBase* fish);
    QARV_FishBase* getFishUnderMouse();
    IQARV_TableFish* FindNewLockFish() override;
    QARV_FishBase* DefaultFindNewLockFish();
    static int32_t GetExtraGold(int32_t fishType);
    static int32_t GetFishLockGold(int32_t fishType, int32_t gold, bool taskFlag);
    void SetDefaultRotationOfFishType(int32_t fishType, engine::Quaternion rotation);
    engine::Quaternion GetDefaultRotationOfFishType(int32_t fishType) const;

    // ---- acting on fish by ids ----
    void FishDead(int32_t mainId, int32_t subId, int32_t fishType, int64_t extraMoney, int32_t doubleMatchScore,
                  int32_t deadDelay);
    void FishDead(int32_t mainId, int32_t subId, int32_t fishType, int64_t extraMoney, int32_t doubleMatchScore,
                  int32_t deadDelay, bool exceptionalCase, int32_t pos);
    void FishBlackHole(int32_t mainId, int32_t subId, int32_t fishType, int64_t extraMoney, int32_t doubleMatchScore);
    void AddSpeStatus(int32_t mainId, int32_t subId, int32_t status);
    void RemoveSpeStatus(int32_t mainId, int32_t subId, int32_t status);
    void FishCall(int32_t mainId, int32_t subId);
    void OnFlySnakeStep(int32_t step, int32_t param);

    // ---- board-wide commands ----
    void TollGate();
    void ForceClearAllFish();
    void ForceCleanupDeadFish();
    void ClearAllFish();
    void OutAllFish();
    void OnSpecialBossCome();
    void FaceOutAllFish();
    void DragAllFishToPos(engine::Vector3 target, const std::set<QARV_FishBase*>& exceptFish);

    // ---- shield filter ----
    void ShieldFish(std::shared_ptr<std::vector<int32_t>> unshieldTypes, int32_t dispelType);
    void CancleShieldFish();
    bool IsShieldFish(int32_t fishType) const;

    // ---- summons and lamp counter ----
    void AddGodLampFish(const QARV_SpeCreateInfo& summon) { CreateGodLamp(summon); }
    void CreateGodLamp(const QARV_SpeCreateInfo& summon);
    bool judgeAddFishBase(const QARV_FishGeneralInfo& record);
    static bool JudgeSkipAppearFish(int32_t fishType);
    engine::Vector3 GetTrowPoint(int32_t index) const;
    void AddGodLampNum(int32_t delta);
    void ResetGodLampNum();
    int32_t GetGodLampCount() const { return m_iGodLampCount; }

    // ---- kill details ----
    void HandleKillSpecialFishDetailhNoticeData(const KillSpecialFishDetailhNoticeDef& notice);
    PerformFishInfo* GetPerformFishInfo(int32_t mainId);
    void RemovePerformFishInfo(int32_t mainId) { mPerformFishInfoDict.erase(mainId); }
    std::optional<SpecialFishInfo> PopSpecialFishInfo(int32_t mainId);
    int64_t GetSpecialFishGold(int32_t mainId);

    // ---- model tools: the baked first frame of a fish type on an asset's "<type>/<type>" node ----
    void AddMesh(const std::string& assetKey, int32_t fishType);
    void ChangeMesh(const std::string& assetKey, int32_t fishType);

    // ---- guide fish and predicates ----
    void CreateGuiderFish(int32_t guideType);
    static bool IsOldShowFish(int32_t t) { return t == 16 || t == 32 || t == 82 || t == 120; }
    static bool bDontSelectFish(int32_t t) { return t == 690; }
    static bool TestHideFish(const QARV_FishGeneralInfo& record, const std::vector<int32_t>& fishTypes, bool showMode);
    void TollGateEnd() {}
    void InitResource() {}
    void PrepareCreateFish() {}
    void HandleSpeBossLeave() {}
    void CheckGuiderFishDead() {}
    bool CheckWaitDead() { return false; }
    void OnForestMedusaElectric(int32_t mainId);

private:
    std::shared_ptr<PerformFishInfo> SharePerformFishInfo(int32_t mainId);
    void StepShouldOut();
    void StepLive(bool fast);
    void TakeBack(const FishPtr& fish);
    void ReorderAndDepth();
    QARV_FishBase* FirstMatch(int32_t mainId, int32_t subId);
    bool HasLiveType(int32_t fishType) const;
    // True when the fish's fresh outline lies far from the touch (the exact test can be skipped).
    static bool FarFromTouch(QARV_FishBase& f, engine::Vector2 touch, engine::Camera* uiCam);

    std::vector<IQARV_TableFish*> m_tableFishs;
};
