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
        std::function<std::optional<std::string>(const std::string&)> loadText;
        std::function<std::optional<std::vector<uint8_t>>(const std::string&)> loadBytes;
        // Starts loading a spawning data set; the predicate tells it has loaded.
        std::function<void()> loadTracks, loadScripts, loadTollGates;
        std::function<void(int32_t roomType)> loadRandSwatches, loadLineups;
        std::function<bool()> tracksLoaded, scriptsLoaded, randSwatchesLoaded, tollGatesLoaded, lineupsLoaded;
        // Start-up tasks of the fish container and its animations, and the
        // effect manager's preparation.
        std::function<void()> initFishContain;
        std::function<engine::Task()> fishAnimStartUp, fishContainStartUp, effectPreInit;
        std::function<void()> initGunPos;
        // The asset path of a fish type's body.
        std::function<std::string(int32_t)> fishPath;
        // Fills "ManagerFactory" (queues, lock list) and the seat effects.
        std::function<void(engine::SceneObject*, QARV_GameContain*)> makeManagers;
        std::function<void(engine::SceneObject*, int32_t index)> addLaserBeam, addCoinBack;
        // The effect manager's object (the laser root's parent), or null.
        std::function<engine::SceneObject*()> effectObject;
        // Tear-down pieces, in the order they run.
        std::function<void()> dropCameraLayers, dropManagers, forceStopBossMusic;
    };
    static inline Steps s_steps;
    // The spawning data sets (tracks, fish scripts, random swatches and
    // line-ups of the room, toll gates) into the empty slots of s_steps.
    static void UseSpawningData();
    // The table's own pieces (fish and gun containers, fish animations,
    // effect manager, managers, seat lasers, boss music) into the empty slots
    // of s_steps and of the game container's services.
    static void UseTableSubsystems();
    // Each stage as it runs, for the order (tests read it).
    static inline std::function<void(const std::string&)> s_trace;

    static constexpr const char* kBankListPath = "torvekby1/config/fmod_banks_config";
    static constexpr const char* kBankFolder = "torvekby1/game/sounds/fmod/";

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
    void LoadBank(const std::string& name);
    void FindCameras();
    void MakeSeatEffects();
    void DropCoinBacks();
    static void trace(const std::string& step) {
        if (s_trace) s_trace(step);
    }
    static inline engine::Ref<QARV_TableLoading> s_current;
};
