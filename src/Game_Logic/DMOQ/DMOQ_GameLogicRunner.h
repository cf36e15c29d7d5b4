#pragma once
// The animal party's stage driver, a component on the 3D camera object: binds
// the stage by path, runs fixed steps of g_fFrameTime inside each drawn frame
// (the round clock, the turn and the result show), keeps the animals' idle
// loops going, colours lamps, wall and stage lights, and reports pause, resume
// and the end of a show to the scripts. Catch-up after a long frame is bounded
// by the engine's maximum frame time (Time::deltaTime is clamped by it).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"
#include "Game_Logic/DMOQ/DMOQ_GameSpeEff.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class ClipPlayer;
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

class DMOQ_ForestGameUI;

// One lit plate's stage light.
struct DMOQ_StageLightEff {
    engine::Ref<engine::SceneObject> m_objStagelight;
    engine::Ref<engine::MeshRenderer> m_renderLight;
    int32_t m_iLightStatus = 0;  // blink step 0..6; 6 = finished
    int32_t m_iShowColor = 0;
    float m_fLightAlpha = 1;
    bool m_bAnimalSound = false;
    double m_fShowAnTime = 0;  // stage time the animal's performance ends; 0 = none
};

class DMOQ_GameLogicRunner : public engine::Component {
public:
    static constexpr int kSlots = 24;
    using Objects = std::array<engine::Ref<engine::SceneObject>, kSlots>;
    using Renderers = std::array<engine::Ref<engine::MeshRenderer>, kSlots>;

    DMOQ_GameLogicRunner();
    ~DMOQ_GameLogicRunner() override;

    // The kept runner, or a fresh one on an object of its own (kept).
    static DMOQ_GameLogicRunner* instance();
    // The stage's own clock since the runner started: the frames' deltas summed
    // in double, which holds every such sum exactly, so a deadline some seconds
    // after a moment is met after the same frames whenever the stage started
    // (a float clock rounded deadlines on an exact frame by one either way).
    static double stageTime() { return s_stageTime; }
    // The frame count the periodic steps (lamps, wall) read. The fixed steps and
    // these keep the phase of the engine's own clock, not of the runner's start,
    // so they fall on the same frames beside the run's other whole-second
    // counts however many frames the game's loading took.
    static int64_t stageFrames() { return engine::Time::frameCount(); }
    static void MemoryClear();
    // Where every random draw comes from; the seed is taken from the wall clock at creation.
    engine::SeededRandom& random() { return *m_random; }
    void SetRandom(std::shared_ptr<engine::SeededRandom> r) { m_random = std::move(r); }

    void onCreate() override;
    void onUpdate() override;
    void onAppPause(bool paused) override;

    // ---- stage ----
    bool SetSenceInfo();
    void SetBetStartInfo(bool bResetColor, int32_t iPointerIndex, int32_t iAnimalIndex);
    void ShowAnimalNormalStatus(int32_t iAnimalIndex);
    void StopAnimalNormaleAni(int32_t iAnimalIndex);
    // One fixed step (the loop runs it n times per frame).
    void UtOneStep();

    // ---- settings the scripts make ----
    void setFrameTime(int32_t iFrame);
    float getFrameTime() const { return g_fFrameTime; }
    void setGameState(int32_t iState);
    int32_t getGameState() const;
    void setGameShowStatus(int32_t iShowStatus);
    int32_t getGameShowStatus() const;
    void setRtShowWallColor(int32_t iShowStatus);
    int32_t getRtShowWallColor() const;
    void setShowTurntable(int32_t iPointerTurnGap, int32_t iAnimalTurnGap, int32_t iWaitTime);
    int32_t GetNowAnimalIndex() const;
    int32_t GetNowPointerIndex() const;
    static int32_t GetPointedAnimalIndex(int32_t iAnimalIndex, int32_t iPtIndex);
    void StartKickoutTimer();
    float KickoutTime() const { return m_fKickoutTime; }
    void SetKickoutTime(float t) { m_fKickoutTime = t; }
    void SetQuitTimer(float timer);
    void QuitScene();
    void ClearSceneBeforeQuit();
    void OnBtnCancleQuit() {}
    void doNothing() {}
    void showResetAnimalOver() {}

    // ---- lights and colours ----
    static engine::Vector2 GetColorOffsetInFour(int32_t iColorIndex);
    static engine::Vector2 GetColorOffsetInSeven(int32_t iColorIndex);
    void SetWallColor(int32_t iColorIndex);
    void SetMidLightColor(int32_t iColorIndex);
    void SetSamllStageColor(int32_t iAnimalIndex, int32_t iColorIndex);
    void SetIndicatorColor(int32_t iIndicatorIndex, int32_t iColorIndex);
    void setMatIndicator(int32_t index, std::shared_ptr<engine::Material> mat);
    void setMatDick(int32_t index, std::shared_ptr<engine::Material> mat);
    int32_t GetPtColor(int32_t iPtIndex) const;
    void UtWallColor();
    void ResetSence(bool bBeforeRtShow);
    void AddStageLight(int32_t iColor, int32_t iPtAnimalIndex, bool bAnimalSound);
    bool UtStageLight();
    void ClearStageLight();
    void UtChangeStartColor();

    // ---- scene, in declared order ----
    std::shared_ptr<DMOQ_ForestGameUI> m_pForestGameUI;
    engine::Ref<engine::SceneObject> m_objModle3D;
    bool bExitGame = false;
    Objects m_objAnimal{};
    Objects m_objSmallPlane{};
    Objects m_objIndicator{};
    Objects m_objXiaoWuTai{};
    std::array<engine::Ref<engine::ClipPlayer>, kSlots> m_aniAnimal{};
    engine::Ref<engine::SceneObject> m_objPointer;
    engine::Ref<engine::SceneObject> m_objPtPlane;
    engine::Ref<engine::SceneObject> m_objGlassPlane;
    engine::Ref<engine::SceneObject> m_objStageBall;
    Renderers m_renderStageLight{};
    Renderers m_renderSmallStage{};
    Renderers m_renderIndictor{};
    engine::Ref<engine::SceneObject> m_objCameraFor3D;
    std::map<int32_t, DMOQ_StageLightEff> m_dicStageLight;
    std::shared_ptr<DMOQ_GameSpeEff> m_pGameSpeEff;
    std::shared_ptr<DMOQ_GameInfo> m_forestGameInfo;

    engine::Callback<void(int32_t)> onCountDown;
    engine::Callback<void()> onShowResultOver;
    engine::Callback<void()> onQuitGame;
    engine::Callback<void(bool)> onGamePause;
    int32_t m_iExitGameTime = 8;
    // Not for scripts: run after every fixed step (traces, diagnostics).
    std::function<void()> stepProbe;

    // Poses as bound (ring offset 0, pointer slot 0).
    engine::Vector3 IniAnimalLocalPos(int k) const { return m_vecPosIniAnimal[size_t(k)]; }
    engine::Quaternion IniAnimalLocalRot(int k) const { return m_quaIniAnimal[size_t(k)]; }
    // The camera's clip player (on the driver's own object), or none.
    engine::ClipPlayer* cameraAnimation() const;
    // The current round's result, logging once per call when there is none.
    std::optional<int32_t> roundResult(const char* who) const;

protected:
    float g_fFrameTime = 0.025f;

private:
    void step2WaitResult(int32_t r);
    void turnEnded(std::optional<int32_t> r);
    void zoomInStep(int32_t r);
    void startWayBack(int32_t r);
    bool wayBackStep(int32_t r);
    void playEffect(const std::string& path);
    void playCamera(const char* clip);
    void advanceIndices(int32_t ptGap, int32_t anGap);
    int64_t stepNs() const;
    // Fixed steps of the engine's clock since it started.
    int64_t stepIndex() const;
    static int32_t wrapSlot(int32_t i);

    std::shared_ptr<engine::Material> m_matWall;
    std::shared_ptr<engine::Material> m_mMidStageLight;
    std::array<std::shared_ptr<engine::Material>, 3> m_matIndicator{};
    std::array<std::shared_ptr<engine::Material>, 3> m_matDick{};
    std::array<double, kSlots> m_fAnimalenAniTime{};
    std::array<engine::Quaternion, kSlots> m_quaIniAnimal{};
    std::array<engine::Vector3, kSlots> m_vecPosIniAnimal{};
    std::array<engine::Quaternion, kSlots> m_quaIniSPlane{};
    std::array<engine::Vector3, kSlots> m_vecPosIniSPlane{};
    engine::Quaternion m_quaIniPtPlane;
    engine::Vector3 m_vecPosIniPtPlane;
    float m_fUtJudgeTm = 0;  // time since the last fixed step
    int64_t m_iStepsDone = 0;  // fixed steps of the engine's clock run so far
    bool _startKickoutTimer = false;
    float _kickoutTimerBegin = 0;
    float m_fKickoutTime = 600;
    double _timerBegin = 0;  // double: an 8 s difference must not fall short by rounding
    std::shared_ptr<engine::SeededRandom> m_random;

    static inline engine::Ref<DMOQ_GameLogicRunner> s_runner;
    static inline double s_stageTime = 0;
};
