/*
 * Holds the table's cameras, the current and next backgrounds with their materials, and the
 * counters and flags behind the stage change and the screen freeze. ReadyChangeTollGate, Update
 * and the two camera accessors override IBy_BackGroundContain, so a caller holding that interface
 * needs no knowledge of the background members. Scene objects and cameras sit in engine::Ref and
 * materials in shared_ptr, while the three links to the main logic, network logic and game
 * container are plain pointers.
 */
#pragma once
// The table's cameras and sea floor: the first background by room, the view
// turned for the far seats, the stage-change wave that scrolls a new
// background in, the freeze skill's frost and the boss camera.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
}  // namespace engine

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;

class By_BackGroundContain : public IBy_BackGroundContain {
public:
    static constexpr const char* CHANGE_BACK_GROUND = "ChangeBackGround";
    // The four marks ascend, 40, 50, 90 and 150; changing one value can reorder them.
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_WAVE_TIME = 40;
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_TIME = 50;
    static constexpr int32_t CHANGE_TOLLGATE_Change_Bg = 90;
    static constexpr int32_t CHANGE_TOLLGATE_END_TIME = 150;
    static constexpr const char* BG_PATH = "by/game/bg/prefab/";

    By_BackGroundContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* game);
    ~By_BackGroundContain() override;

    void FirstBG();
    engine::SceneObject* GetBg(int32_t stageId);
    engine::SceneObject* GetRandomBg();
    void AdjustCameraBg();
    void ReadyChangeTollGate() override;
    void Update() override;
    void HandleFreezeEff();
    void HandleWave();
    void HandleBg();
    void PlayScreenFreeze(int32_t frames);
    void StopScreenFreeze();
    void FishBossAppear();
    void FishBossDisAppear();
    void moveBossCamera(float x, float y, float z);
    engine::Vector3 getCameraPos() const;
    static void PrefabLoad();

    // The data members carry a trailing underscore because C++ forbids a member variable and a
    // member function with the same name in one class. The plain pointer returned conveys no
    // ownership.
    engine::Camera* fourCamera() override { return fourCamera_.get(); }
    engine::Camera* threeCamera() override { return threeCamera_.get(); }

    engine::Vector3 m_waveStartPos{-16.5f, -106.0f, 5.9f};
    engine::Ref<engine::SceneObject> m_bgContain;
    engine::Vector3 m_bgPosition{0.0f, -110.0f, 15.5f};
    engine::Vector3 m_bgRot{325.0f, 180.0f, 0.0f};
    // Static and writable, unlike the position and rotation beside it: a write through one
    // instance changes the scale for them all.
    static inline engine::Vector3 m_bgScale{3.3f, 3.2f, 1.0f};
    engine::Vector3 pos_MainCamera{0.0f, -89.5f, -12.5f};
    float rotX_MainCamera = 35;
    float fieldOfView_MainCamera = 30;
    engine::Ref<engine::Camera> fishMainCamera, threeCamera_, fourCamera_, fiveCamera, fishBossCamera, fishGunCamera;
    int32_t m_iFishBossNum = 0;
    engine::Ref<engine::SceneObject> m_curBg;
    std::shared_ptr<engine::Material> m_curBg_m;
    engine::Ref<engine::SceneObject> m_nextBg;
    std::shared_ptr<engine::Material> m_nextBg_m;
    int32_t m_iUtCount = 0;
    bool m_bStart = false;
    engine::Ref<engine::SceneObject> m_changeEffect;
    int32_t _iLastFrame = 0;
    bool m_bPlayScreenFreeze = false;
    bool m_bStopScreenFreeze = false;
    float m_fWaitStopTime = 1;
    int32_t m_iPlayScreenFreezeCnt = 0;
    engine::Ref<engine::SceneObject> m_screenFreezeEffect;
    int32_t curBgNum = 0;
    // The first three lists are disjoint pairs and the fourth holds all six numbers, so index 1
    // gives {3, 4}. Valid indexes are 0 to 3, and operator[] on std::array does no range check.
    static inline const std::array<std::vector<int32_t>, 4> bgNumArr{
        std::vector<int32_t>{1, 2}, std::vector<int32_t>{3, 4}, std::vector<int32_t>{5, 6},
        std::vector<int32_t>{1, 2, 3, 4, 5, 6}};
    // Plain pointers keep nothing alive, so these three objects must exist for as long as they are
    // used here.
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;
    engine::Ref<engine::SceneObject> cameras;

private:
    engine::SceneObject* placeBg(const std::string& key, bool worldRotation);
    // The first background's asset and number for a room, the choice
    // remembered by the script winning when set.
    static std::pair<std::string, int32_t> FirstBgOf(int32_t roomType, int32_t remembered);
};
