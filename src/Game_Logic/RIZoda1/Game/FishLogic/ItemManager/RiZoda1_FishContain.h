#pragma once
// Every living fish of the table: makes the queued fish each logic frame,
// steps them, recycles finished ones per type, drives the fast exit after a
// stage, keeps the eight layer roots, the god-lamp count and the guns' two
// target searches, and warms up the fish models while loading.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_LogicRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Camera;
class SceneObject;
class Component;
}  // namespace engine

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;
class RiZoda1_FishBase;
class RiZoda1_FishAnimManage;

class RiZoda1_FishContain {
public:
    static constexpr const char* TAG = "RiZoda1_FishContain ";
    static constexpr const char* ADD_GAINT_FISH = "addGaintFish";
    static constexpr const char* ADD_BOSS_FISH = "addBossFish";
    static constexpr const char* REMOVE_GAINT_FISH = "removeGaintFish";
    static constexpr const char* MAKE_UP_FISH_GOLD = "makeUpFishGold";
    static constexpr int32_t kLayerRoots = 8;
    static constexpr int32_t kFastExitSteps = 6;
    // New fish bodies built in one logic frame at most; the rest wait.
    static constexpr int64_t kBodyBuildsPerFrame = 4;

    // Makers of the fish kinds by class name; a kind not registered is made
    // as the plain fish.
    using FishMaker = std::function<std::unique_ptr<RiZoda1_FishBase>(RiZoda1_FishContain*)>;
    static inline std::map<std::string, FishMaker> s_fishMakers;
    // The class the factory makes for a type.
    static std::string FishClassName(int32_t fishType);

    static inline engine::Ref<RiZoda1_FishAnimManage> g_fishAnimManage;

    RiZoda1_FishContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic, RiZoda1_GameContain* game);
    ~RiZoda1_FishContain();

    void Init();
    void AdjustPosition();
    engine::SceneObject* GetFishContainById(int32_t id) const;
    engine::Task StartInit();
    void Update();
    void UtTrack();
    void Create(std::shared_ptr<RiZoda1_FishGeneralInfo> info);
    RiZoda1_FishBase* AddFishBase(const RiZoda1_FishGeneralInfo& info);
    std::unique_ptr<RiZoda1_FishBase> GetFishClass(int32_t fishType);
    static int32_t GetFishLayer(int32_t fishType);
    void TollGate();
    void TollGateEnd();
    void LeaveFishByType(int32_t fishType);
    void DestoryFishByType(int32_t fishType);
    RiZoda1_FishBase* FindNewLockFish();
    RiZoda1_FishBase* getFishUnderMouse();
    static bool IsFishVisible(const engine::Camera* camera, const engine::SceneObject* body);
    static int32_t GetExtraGold(int32_t fishType);
    void AddGodLampFish(const RiZoda1_SpeCreateInfo& info);
    void CreateGodLamp(const RiZoda1_SpeCreateInfo& info);
    void ResetGodLampNum();
    void AddGodLampNum(int32_t num);

    const std::vector<RiZoda1_FishBase*>& Fishs() const { return m_lisFishs; }
    const std::vector<RiZoda1_FishBase*>& FishShouldOut() const { return m_lisFishShouldOut; }
    size_t IdleFishCount(int32_t fishType) const;

    std::vector<RiZoda1_FishBase*> m_lisFishs;  // living fish, in creation order
    std::map<int32_t, std::vector<RiZoda1_FishBase*>> m_dicIdleFishBase;
    std::vector<RiZoda1_FishBase*> m_lisFishShouldOut;
    std::array<engine::Ref<engine::SceneObject>, kLayerRoots> m_fishContains;  // "fishContain" .. "fishContain8"
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;
    std::vector<int32_t> _listLoadRes;
    bool _loadOk = false;
    int32_t _loadIndex = 0;
    int32_t m_iGodLampCreating = 0;
    std::vector<RiZoda1_SpeCreateInfo> m_vcGodLampFish;
    int32_t m_iGodLampCount = 0;

private:
    // Asks the memory for the outlines of the next fish while one runs.
    void PrefetchAhead(size_t i) const;
    void placeLayerRoots();
    void loadStep();
    std::vector<std::unique_ptr<RiZoda1_FishBase>> m_owned;  // every fish object ever made
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // load completions outliving the container do nothing
};
