/*
 * Serves as the base for a table's background handling: the freeze, the cameras and the boss
 * background work as they stand, while the steps of a stage change are empty virtual functions for
 * derived classes to fill. Update calls those steps in a fixed order. The state is public because
 * the script bindings read and write much of it directly, so a field can change between two
 * updates.
 */
#pragma once
// The table's cameras and sea background: finds the cameras, turns the view
// for game 550 and for the far seats, puts up the boss background, switches
// the boss camera while bosses are on screen, plays the screen freeze and
// prepares the stage-change wave.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class SceneObject;
class Material;
}  // namespace engine

class RiZoda1_FishMainLogic;
class RiZoda1_FishUdpLogic;
class RiZoda1_GameContain;

class RiZoda1_BackGroundContain {
public:
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_WAVE_TIME = 40;
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_TIME = 50;
    static constexpr int32_t CHANGE_TOLLGATE_Change_Bg = 90;
    static constexpr int32_t CHANGE_TOLLGATE_END_TIME = 150;

    RiZoda1_BackGroundContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                              RiZoda1_GameContain* game);
    // Virtual, so a derived container can be deleted through a pointer to this class.
    virtual ~RiZoda1_BackGroundContain();

    virtual void InitAllCamera();
    virtual void InitCamera(engine::Camera* camera, engine::Vector3 pos, engine::Quaternion rot, float fieldOfView);
    void moveBossCamera(float x, float y, float z);
    virtual void AdjustCameraBg();
    virtual void FirstBG();
    virtual void FirstBG2() {}
    void SetBG2State(bool boss);
    void SetBossBGMove(float x, float y, float z);
    void SetBossBGScale(float scale);
    void SetBossBgRotation(float angle);
    virtual void PlayScreenFreeze(int32_t frames);
    virtual void StopScreenFreeze();
    virtual void ReadyChangeTollGate();
    virtual void Update();
    virtual void HandleFreezeEff();
    // Update calls this and then HandleBg while m_bStart is true, both after m_iUtCount has been
    // raised.
    virtual void HandleWave() {}
    virtual void HandleBg() {}
    // Null unless a derived class overrides it, so callers have to check the result.
    virtual engine::SceneObject* GetBg() { return nullptr; }
    virtual engine::SceneObject* GetNewBg() { return nullptr; }
    virtual engine::SceneObject* GetBossBg();
    virtual engine::SceneObject* GetRandomBg() { return nullptr; }
    virtual void InitBg();
    virtual void FishBossAppear();
    virtual void FishBossDisAppear();

    engine::Vector3 m_waveStartPos{-16.5f, -106.0f, 5.9f};
    // AdjustCameraBg flips the sign for the turned view.
    float m_restFishCameraRect = 0.02f;
    engine::Ref<engine::SceneObject> m_bgContain;
    engine::Vector3 vecBgPos{0.0f, -110.0f, 15.5f};
    // Euler angles in degrees.
    engine::Vector3 vecBgRot{325.0f, 180.0f, 0.0f};
    static inline engine::Vector3 vecBgScale{3.3f, 3.2f, 1.0f};
    engine::Vector3 vecCameraPos{};
    engine::Vector3 vecCameraRotX{};
    float fCameraView = 0;
    engine::Ref<engine::SceneObject> cameras;
    engine::Ref<engine::Camera> fishMainCamera, threeCamera, fourCamera, fiveCamera, fishBossCamera;
    engine::Ref<engine::Camera> fishGunCamera;
    // Bosses now counted as present; the boss camera's switching depends on it, so each
    // FishBossAppear needs its FishBossDisAppear.
    int32_t m_iFishBossNum = 0;
    engine::Ref<engine::SceneObject> m_curBg, m_nextBg, m_curBg1;
    engine::Ref<engine::SceneObject> m_bossBg, m_bossScaleBg;
    // Updates since ReadyChangeTollGate; it stands still while m_bStart is false.
    int32_t m_iUtCount = 0;
    bool m_bStart = false;
    engine::Ref<engine::SceneObject> m_changeEffect;
    engine::Ref<engine::SceneObject> m_globalLight;
    // Length of the running freeze, in calls of HandleFreezeEff.
    int32_t _iLastFrame = 0;
    // PlayScreenFreeze and StopScreenFreeze set this flag and the next one to opposite values;
    // both are false when no freeze is under way.
    bool m_bPlayScreenFreeze = false;
    bool m_bStopScreenFreeze = false;
    // Seconds left before the stopped effect is hidden.
    float m_fWaitStopTime = 1;
    int32_t m_iPlayScreenFreezeCnt = 0;
    engine::Ref<engine::SceneObject> m_screenFreezeEffect;
    engine::Ref<engine::SceneObject> m_screenFreezeParticle;
    std::string m_strPath;
    int32_t curBgNum = 0;
    static inline const std::array<std::vector<int32_t>, 4> bgNumArr{
        std::vector<int32_t>{1, 2}, std::vector<int32_t>{3, 4}, std::vector<int32_t>{5, 6},
        std::vector<int32_t>{1, 2, 3, 4, 5, 6}};
    // Plain pointers passed in at construction; this class does not delete them.
    RiZoda1_FishMainLogic* fishMainLogic = nullptr;
    RiZoda1_FishUdpLogic* fishUdpLogic = nullptr;
    RiZoda1_GameContain* gameContainer = nullptr;
};
