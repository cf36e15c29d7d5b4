/*
 * Callers drive this class by events and one Update per logic frame, which moves both the freeze
 * and the count begun by ReadyChangeTollGate. Cameras and scene objects are held through engine
 * references, while the three logic objects are plain borrowed pointers. The state is public, so
 * code outside can read and change it between updates.
 */
#pragma once
// The table's background holder: the scene's cameras, the far-side turn of
// the gun and guide cameras, the full-screen freeze effect, the bosses on
// screen and the values from which the game's script builds its background
// pictures. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Camera;
class Component;
}  // namespace engine
class QARV_FishMainLogic;
class QARV_FishUdpLogic;
class QARV_GameContain;

class QARV_BackGroundContain : public IQARV_BackGroundContain, public IQualityListener {
public:
    static constexpr const char* CHANGE_BACK_GROUND = "ChangeBackGround";
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_WAVE_TIME = 10;
    static constexpr int32_t DELAY_CHANGE_TOLLGATE_TIME = 20;
    static constexpr int32_t CHANGE_TOLLGATE_Change_Bg = 60;
    static constexpr int32_t CHANGE_TOLLGATE_END_TIME = 120;
    static constexpr const char* kFreezeClip = "eff_jiebing";

    // Shared by all containers and writable: a changed value stays in force for the next table, as
    // it does for bgNumArr.
    static inline engine::Vector3 m_bgScale{1.287f, 1.287f, 1.287f};
    static inline std::array<std::vector<int32_t>, 4> bgNumArr{std::vector<int32_t>{1, 2}, {1, 2}, {1, 2}, {1, 2}};
    // The background assets' folder, fixed at first use.
    static const std::string& BG_PATH();
    // The running table's background container, or null.
    static QARV_BackGroundContain* Current();

    QARV_BackGroundContain(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic, QARV_GameContain* contain);
    ~QARV_BackGroundContain() override;

    void AdjustCameraBg();
    void FirstBG() {}
    void PlayScreenFreeze(int32_t frames);
    void StopScreenFreeze();
    // Per logic frame.
    void Update() override;
    // Calling this again while the count runs starts it over from 0; Update then adds one per
    // frame.
    void ReadyChangeTollGate() {
        m_bStart = true;
        m_iUtCount = 0;
    }
    void FishBossAppear() { ++m_iFishBossNum; }
    void FishBossDisAppear() {
        // The count stops at 0, so a departure without an arrival is ignored and the next arrival
        // still gives 1.
        if (m_iFishBossNum > 0) --m_iFishBossNum;
    }
    void AddShadowRenderer(engine::Component*) {}
    void RemoveShadowRenderer(engine::Component*) {}
    // False even after AddShadowRenderer, since nothing is recorded by these three methods.
    bool ContainsShadowRenderer(engine::Component*) const { return false; }
    QualityLevel CheckQualityLevel() override { return m_QualityLevel; }
    void OnQualityChange(QualityLevel level) override { m_QualityLevel = level; }
    // Only ends the quality notifications; the scene object goes in the destructor, which calls
    // this as well.
    void Dispose() { QualityManager::RemoveListener(this); }
    static void PrefabLoad();

    engine::Vector3 m_waveStartPos{-16.5f, -106.0f, 5.9f};
    float m_restFishCameraRect = 0.02f;
    // The scene object of this container, not to be confused with the member of the same name in
    // QARV_GameContain, which holds the container itself.
    engine::Ref<engine::SceneObject> m_bgContain;
    engine::Ref<engine::Camera> fishMainCamera, m_mainThreeCamera, threeCamera, fourCamera, fiveCamera, fishGunCamera,
        fishGuideCamera;
    int32_t m_iFishBossNum = 0;
    bool m_bStart = false;
    int32_t m_iUtCount = 0;
    int32_t _iLastFrame = 0;
    bool m_bPlayScreenFreeze = false;
    bool m_bStopScreenFreeze = false;
    float m_fWaitStopTime = 1;
    int32_t m_iPlayScreenFreezeCnt = 0;
    engine::Ref<engine::SceneObject> m_screenFreezeEffect;
    QARV_FishMainLogic* fishMainLogic = nullptr;
    QARV_FishUdpLogic* fishUdpLogic = nullptr;
    QARV_GameContain* gameContainer = nullptr;
    // Stays Low until the first OnQualityChange arrives.
    QualityLevel m_QualityLevel = QualityLevel::Low;

private:
    void playFreezeClip(float speed, bool forward);
};
