#pragma once
// Every fish on the first fishing game's table: turns queued fish records into
// fish objects, keeps them in creation order, runs each once per logic frame,
// recycles a finished fish object by its type, hangs bodies under eight layer
// objects, and answers the lock, pointer and id searches.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_FishTableShared.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Hook.h"

class By_FishBase;
class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_PlayerNode;

class By_FishContain {
public:
    static constexpr const char* TAG = "By_FishContain ";
    static constexpr const char* ADD_GAINT_FISH = "addGaintFish";
    static constexpr const char* ADD_BOSS_FISH = "addBossFish";
    static constexpr const char* REMOVE_GAINT_FISH = "removeGaintFish";
    static constexpr const char* MAKE_UP_FISH_GOLD = "makeUpFishGold";
    static constexpr int32_t kLayers = 8;
    static constexpr int32_t kFastLeaveUpdates = 6;
    // New fish bodies built in one logic frame at most; the rest wait.
    static constexpr int64_t kBodyBuildsPerFrame = 4;

    // Makers of fish kinds by kind name; a kind not registered is made as the
    // plain fish.
    using KindMaker = std::function<std::unique_ptr<By_FishBase>(By_FishContain*)>;
    static inline std::map<std::string, KindMaker> s_kindMakers;
    // The kind name a fish type is made as.
    static const char* GetFishKindName(int32_t iFishType);

    // The fish-animation manager attached by Init (none until then).
    static inline engine::Ref<engine::Component> g_fishAnimManage;
    // Makes the animation manager component on "fishContain"; unset: none.
    static inline engine::Hook<engine::Component*(engine::SceneObject*)> s_makeFishAnimManage{"By_FishContain::s_makeFishAnimManage", "By"};

    By_FishContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);
    ~By_FishContain();
    By_FishContain(const By_FishContain&) = delete;
    By_FishContain& operator=(const By_FishContain&) = delete;

    std::vector<By_FishBase*> m_lisFishs;
    std::map<int32_t, std::vector<By_FishBase*>> m_dicIdleFishBase;
    std::vector<By_FishBase*> m_lisFishShouldOut;
    std::array<engine::Ref<engine::SceneObject>, kLayers> m_fishContains;  // "fishContain", "fishContain2"..8
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;
    std::vector<int32_t> listLoadRes;
    bool loadOk = false;
    int32_t loadIndex = 0;
    int32_t m_iGodLampCreating = 0;
    std::vector<By_SpeCreateInfo> m_vcGodLampFish;
    int32_t m_iGodLampCount = 0;
    // What this table's fish share (per-type lengths, random source).
    By_FishTableShared m_fishShared;

    void Init();
    engine::Task StartInit();
    void InitResource();
    void Update();
    void Create(std::shared_ptr<By_FishGeneralInfo> info);
    By_FishBase* AddFishBase(const By_FishGeneralInfo& info);
    // A new fish object of the type's kind, owned by this container.
    By_FishBase* GetFishClass(int32_t iFishType);
    static int32_t GetFishLayer(int32_t iFishType);
    static int32_t GetExtraGold(int32_t iFishType);
    By_FishBase* FindNewLockFish() const;
    By_FishBase* getFishUnderMouse() const;
    void TollGate();
    void TollGateEnd();
    void AddSpeStatus(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status);
    void RemoveSpeStatus(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status);
    void SpeakFinal(int32_t iMainID, int32_t iSubID);
    void AddGodLampFish(const By_SpeCreateInfo& info);
    void CreateGodLamp(const By_SpeCreateInfo& info);
    void AddGodLampNum(int32_t count) { m_iGodLampCount += count; }
    int32_t GetGodLampCount() const { return m_iGodLampCount; }
    void AdjustPosition() {}
    void Clear() {}
    void FishDead(By_FishBase*, int64_t, bool, int32_t) {}
    void FishCall(int32_t, int32_t) {}
    void FishAttack(const By_FishShotInfo&) {}

    engine::SceneObject* LayerObject(int32_t layer) const;

private:
    void loadNext();
    void forgetLocks();
    std::vector<std::unique_ptr<By_FishBase>> m_ownFish;
};
