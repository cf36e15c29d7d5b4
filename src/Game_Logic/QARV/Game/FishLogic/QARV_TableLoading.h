#pragma once
// The two ends of a fishing table's life beside its game container: the
// loading task that readies the sound banks, the spawning data, the fish,
// shots, nets and effects, the cameras and the per-seat effects before the
// table login goes out; and the tear-down that releases them in order.
// Lives on the container's object. The pieces built elsewhere plug in
// through Steps; an empty step is skipped.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class QARV_GameContain;
class QARV_FishMainLogic;
class QARV_FishUdpLogic;

class QARV_TableLoading : public FishBehaviour {
public:
    struct Steps {
        // Text and bytes of assets by path; the asset cache unless set.
        engine::Hook<std::optional<std::string>(const std::string&)> loadText{"QARV_TableLoading::s_steps.loadText", "QARV", engine::HookUse::Watch};
        engine::Hook<std::optional<std::vector<uint8_t>>(const std::string&)> loadBytes{"QARV_TableLoading::s_steps.loadBytes", "QARV", engine::HookUse::Watch};
        // Starts loading a spawning data set; the predicate tells it has loaded.
        engine::Hook<void()> loadTracks{"QARV_TableLoading::s_steps.loadTracks", "QARV"};
        engine::Hook<void()> loadScripts{"QARV_TableLoading::s_steps.loadScripts", "QARV"};
        engine::Hook<void()> loadTollGates{"QARV_TableLoading::s_steps.loadTollGates", "QARV"};
        engine::Hook<void(int32_t roomType)> loadRandSwatches{"QARV_TableLoading::s_steps.loadRandSwatches", "QARV"};
        engine::Hook<void(int32_t roomType)> loadLineups{"QARV_TableLoading::s_steps.loadLineups", "QARV"};
        engine::Hook<bool()> tracksLoaded{"QARV_TableLoading::s_steps.tracksLoaded", "QARV"};
        engine::Hook<bool()> scriptsLoaded{"QARV_TableLoading::s_steps.scriptsLoaded", "QARV"};
        engine::Hook<bool()> randSwatchesLoaded{"QARV_TableLoading::s_steps.randSwatchesLoaded", "QARV"};
        engine::Hook<bool()> tollGatesLoaded{"QARV_TableLoading::s_steps.tollGatesLoaded", "QARV"};
        engine::Hook<bool()> lineupsLoaded{"QARV_TableLoading::s_steps.lineupsLoaded", "QARV"};
        // Start-up tasks of the fish container and its animations, and the
        // effect manager's preparation.
        engine::Hook<void()> initFishContain{"QARV_TableLoading::s_steps.initFishContain", "QARV"};
        engine::Hook<engine::Task()> fishAnimStartUp{"QARV_TableLoading::s_steps.fishAnimStartUp", "QARV"};
        engine::Hook<engine::Task()> fishContainStartUp{"QARV_TableLoading::s_steps.fishContainStartUp", "QARV"};
        engine::Hook<engine::Task()> effectPreInit{"QARV_TableLoading::s_steps.effectPreInit", "QARV"};
        engine::Hook<void()> initGunPos{"QARV_TableLoading::s_steps.initGunPos", "QARV"};
        // The asset path of a fish type's body.
        engine::Hook<std::string(int32_t)> fishPath{"QARV_TableLoading::s_steps.fishPath", "QARV"};
        // Fills "ManagerFactory" (queues, lock list) and the seat effects.
        engine::Hook<void(engine::SceneObject*, QARV_GameContain*)> makeManagers{"QARV_TableLoading::s_steps.makeManagers", "QARV"};
        engine::Hook<void(engine::SceneObject*, int32_t index)> addLaserBeam{"QARV_TableLoading::s_steps.addLaserBeam", "QARV"};
        engine::Hook<void(engine::SceneObject*, int32_t index)> addCoinBack{"QARV_TableLoading::s_steps.addCoinBack", "QARV"};
        // The effect manager's object (the laser root's parent), or null.
        engine::Hook<engine::SceneObject*()> effectObject{"QARV_TableLoading::s_steps.effectObject", "QARV"};
        // Tear-down pieces, in the order they run.
        engine::Hook<void()> dropCameraLayers{"QARV_TableLoading::s_steps.dropCameraLayers", "QARV"};
        engine::Hook<void()> dropManagers{"QARV_TableLoading::s_steps.dropManagers", "QARV"};
        engine::Hook<void()> forceStopBossMusic{"QARV_TableLoading::s_steps.forceStopBossMusic", "QARV"};
    };
    static Steps s_steps;  // in the .cpp: the enclosing class must be complete first
    // The spawning data sets (tracks, fish scripts, random swatches and
    // line-ups of the room, toll gates) into the empty slots of s_steps.
    static void UseSpawningData();
    // The table's own pieces (fish and gun containers, fish animations,
    // effect manager, managers, seat lasers, boss music) into the empty slots
    // of s_steps and of the game container's services.
    static void UseTableSubsystems();
    // The game's one start-up of hooks: the two above and every other hook
    // the game reads (the runner's start calls it; tests build tables through it).
    static void InstallGameHooks();
    // Each stage as it runs, for the order (tests read it).
    static inline engine::Hook<void(const std::string&)> s_trace{"QARV_TableLoading::s_trace", "QARV", engine::HookUse::Watch};

    static constexpr const char* kBankListPath = "torvekby1/config/fmod_banks_config";
    // Every bank is an asset of one bundle, named after it: a name with a dot
    // ("Master.strings") would otherwise read as a bundle's extension.
    static constexpr const char* kBankFolder = "torvekby1/game/sounds/fmod@";

    // The container of a newly connected table with its loading started; done
    // runs when it has loaded.
    static QARV_GameContain* Start(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                   std::function<void()> done);
    // Tear-down of the live table, when there is one.
    static void Close();
    static QARV_TableLoading* Current() { return s_current.get(); }

    void Initialize(std::function<void()> callBack);
    engine::Task PreloadPerformFish();
    void RegisterService();
    void UnregisterService();
    void Clear();

    // Progress after the n-th of `count` banks, out of 15.
    static int32_t BankProgress(int32_t index, int32_t count);

    std::function<void()> _initCallBack;
    engine::Ref<engine::Camera> m_gunCamera, m_fishMainCamera, m_topCamera, m_middleCamera, m_bottomCamera,
        m_fishCamera, m_uiCamera, m_uiEffectCamera, m_ScreenshotCamera;
    engine::Ref<engine::SceneObject> m_managerFactory, m_laserRoot;
    std::array<engine::Ref<engine::SceneObject>, 4> m_laserBeamEffects{}, m_coinBackEffects{};
    QARV_GameContain* m_container = nullptr;
    bool m_bLoaded = false;

    void onDestroy() override;

private:
    engine::Task Loading();
    engine::Task LoadSoundBanks();
    // False (logged only when `warnMissing`) when the bank folder lacks it.
    bool LoadBank(const std::string& name, bool warnMissing = true);
    void FindCameras();
    void MakeSeatEffects();
    void DropCoinBacks();
    static void trace(const std::string& step) {
        if (s_trace) s_trace(step);
    }
    static inline engine::Ref<QARV_TableLoading> s_current;
};
