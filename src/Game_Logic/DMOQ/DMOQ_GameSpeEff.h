#pragma once
// The animal party's effect object: one table turn (the pointer plane over the
// lamps and the animal ring under it, each speeding up, running steady and
// slowing down, ending exactly on its slot) and the result shows that follow
// it. The scene driver makes one at its creation and steps it once per fixed
// step; the scripts reach it by name. Angles in degrees, speeds in degrees per
// second, times in seconds of game time; turns are about the vertical axis
// through the world origin (pointer negative, plates positive).
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class MeshRenderer;
}  // namespace engine

class DMOQ_GameLogicRunner;

class DMOQ_GameSpeEff {
public:
    enum SpeRtEffType : int32_t { NORMAL_RT_EFF = 1, ANIMAL_ALL_RT_EFF = 2, COLOR_ALL_EFF = 3, SHOT_EXTRA_EFF = 4 };
    enum PointerStatus : int32_t {
        WAIT_LAST_STATUS = 1,
        SPEED_UP_STATUS = 2,
        UNIFORM_CIR_STATUS = 3,
        SPEED_DOWN_STATUS = 4,
        CIR_OVER_STATUS = 5,
    };
    using AnimalStatus = PointerStatus;
    enum BDPRollStatus : int32_t {
        WAIT_TURN_TABLE = 1,
        ROLL_UP_STATUS = 2,
        ROLL_UNIFORM_STATUS = 3,
        ROLL_DOWN_STATUS = 4,
        ROLL_OVER_STATUS = 5,
    };
    enum class AnimalAllStatus : int32_t {
        WAIT_WALL_COLOR = 1,
        LIFT_UP_STATUS = 2,
        TURN_WITH_PLANE = 3,
        LIFT_DOWN_STATUS = 4,
        ANIMAL_ALL_OVER = 5,
    };
    enum class ColorAllStatus : int32_t {
        WAIT_WALL_COLOR = 0,
        LIFT_UP_STATUS = 1,
        CAMERA_ZOOM_IN = 2,
        CIR_WITH_PTPLANE = 3,
        LIFT_DOWN_STATUS = 4,
        COLOR_ALL_OVER = 5,
    };
    enum class AnimalFlyStatus : int32_t {
        STAND_CIR_STATUS = 1,
        WAIT_STAGE_LIGHT = 2,
        NORMAL_FLY_STATUS = 3,
        FLY_AND_CIR_STATUS = 4,
        ANIMAL_SHOW_STATUS = 5,
        FLY_OVER_STATUS = 6,
    };
    enum class CounterStatus : int32_t {
        WAIT_WALL_COLOR = 0,
        LIFT_UP_STATUS = 1,
        CHANGE_NUM_STATUS = 2,
        COUNT_OVER_STATUS = 3,
        LIFT_DOWN_STATUS = 4,
        COUNT_DOWN_OVER = 5,
    };
    enum class CupZoomInStatus : int32_t { WAIT_MOMENT = 0, CUP_ZOOM_IN_OVER = 1 };
    enum class PresentAnShowStatus : int32_t { WAIT_STAGE_LIGHT = 0, ANIMAL_SHOW = 1, ANIMAL_SHOW_OVER = 2 };
    enum class AnAllZoomInStatus : int32_t { WAIT_ZOOM_IN = 0, ANIMAL_SHOW = 1, ANIMAL_SHOW_OVER = 2 };

    explicit DMOQ_GameSpeEff(DMOQ_GameLogicRunner* logic);

    // ---- the turn ----
    // Negative steps are taken as 0 (logged), so poses and indices agree.
    void ShowTurntableEff(int32_t iPointerTurnGap, int32_t iAnimalTurnGap, int32_t iWaitTime);
    bool UtGameRtEff();
    bool UtTurntableEff();

    // ---- the result shows ----
    void ShowAniFlyToMidStage(int32_t iAnimalIndex, int32_t iPointerIndex);
    bool UtAnimalFly();
    void ShowAnimalFlyToIniPos();
    bool UtAnimalFlyToIniPos();
    void ShowAnimalAllEff(int32_t iResultAnimal, int32_t iAnimalTurnGap, int32_t iPtTurnGap);
    bool UtAnimalAllEff();
    void ShowAnAllWhenZoomIn();
    bool UtAnAllWhenZoomIn();
    void ShowAnimalAllToIniPos();
    bool UtAnimalAllToIniPos();
    void ShowColorAllEff(int32_t iAnimalTurnGap, int32_t iPtTurnGap);
    bool UtColorAllEff();
    void ShowColorAllToIniPos();
    bool UtColorAllToIniPos();
    void ShowCounterEff(int32_t iPresentCount, int32_t iAnimalTurnGap, int32_t iPtTurnGap);
    bool UtCounterEff();
    void ShowCounterToIniPos();
    bool UtCounterToIniPos();
    void ShowPresentMoreAnShow(const std::array<int32_t, 12>& iAnimalIndex);
    bool UtPresentMoreAnShow();
    void ShowCupWhenZoomIn();
    bool UtCupWhenZoomIn();
    void SetCounterNum(int32_t iNum, bool bCountOver);
    void ResetGameEff();
    // Children first, depth first, then the object itself; nothing for none.
    static void SetObjActive(engine::SceneObject* obj, bool bActive);

    // ---- turn fields ----
    std::string m_strStartTurnMusic;
    bool m_bLoopBackgroundMusic = true;
    int32_t m_iRtEffType = 0;
    double m_fWaitLastSec = 0;
    int32_t m_iWaitLastGap = 0;
    int32_t m_iAnimalTurnGap = 0;
    int32_t m_iPointerTurnGap = 0;
    int32_t m_iPointerStatus = 0;
    engine::Quaternion m_ptPlaneEndQua;
    engine::Quaternion m_ptPlaneMidQua;
    float m_fPtUniSpeed = 0;
    float m_fPtNowSpeed = 0;
    int32_t m_iUniTurnGap = 0;
    int32_t m_iDownTurnGap = 0;
    int32_t m_iUpTurnGap = 0;
    float m_fPtSpeedAcce = 0;
    float m_fPtCirAngle = 0;
    int32_t m_iPtCirGap = 0;
    float m_fPtColorAngle = 0;
    int32_t m_iPtColorIndex = 0;
    int32_t m_iAnimalStatus = 0;
    std::array<engine::Quaternion, 24> m_quaSPlaneMid{};
    std::array<engine::Vector3, 24> m_vecPosSPlaneMid{};
    float m_fAniNowCirSpeed = 0;
    float m_fAniCirUniSpeed = 0;
    float m_fAnimalCirAcc = 0;
    float m_fAniCirAngle = 0;
    float m_fAniCirTime = 0;
    float m_fAniCirAnGap = 0;
    int32_t m_iAniNowIndex = 0;
    int32_t m_iAnCirAccUpGap = 0;
    int32_t m_iAnCirAccDownGap = 0;
    int32_t m_iAniCirUniGap = 0;
    // Null once the driver is gone; every operation then does nothing (logged).
    engine::Ref<DMOQ_GameLogicRunner> m_pGameLogic;

    // ---- show fields ----
    static const std::array<engine::Vector3, 4> m_vecAnPosInCup;
    static const std::array<int32_t, 4> m_iAniRotInCup;
    engine::Ref<engine::SceneObject> m_objLift;
    float m_fLiftSpeed = 0;
    AnimalAllStatus m_iAnimlaAllStatus = AnimalAllStatus::ANIMAL_ALL_OVER;
    std::array<engine::Ref<engine::SceneObject>, 4> m_objAllAnimal{};
    engine::Ref<engine::SceneObject> m_objAnAllEff;
    engine::Ref<engine::SceneObject> m_objAnAllStar;
    double m_fAnimalAllTime = 0;
    int32_t m_iNowShowAnimal = 0;
    float m_fAnimalAllScale = 0;
    float m_fAnAllCirAngle = 0;
    ColorAllStatus m_iColorAllStatus = ColorAllStatus::COLOR_ALL_OVER;
    engine::Ref<engine::SceneObject> m_objCup;
    engine::Ref<engine::MeshRenderer> m_renderCup;
    double m_fColorAllTime = 0;
    float m_fColorAllScale = 0;
    AnimalFlyStatus m_iAnimalFlyStatus = AnimalFlyStatus::FLY_OVER_STATUS;
    float m_fFlyCirSpeed = 300;
    float m_fAllNeedCirAngle = 0;
    float m_fNeedCirAngle = 0;
    bool m_bNeedCirReserve = false;
    double m_fSignTime = 0;
    int32_t m_iFlyAnimalIndex = -1;
    engine::Vector3 m_vecAnimalIniLocPos;
    engine::Quaternion m_quaAnimalLocIniRot;
    engine::Vector3 m_vecPlaneIniPos;
    engine::Quaternion m_quaPlaneIniRot;
    CounterStatus m_iCounterStatus = CounterStatus::COUNT_OVER_STATUS;
    engine::Ref<engine::SceneObject> m_objCounter;
    engine::Ref<engine::MeshRenderer> m_renderCDNum;
    int32_t m_iNowCounterNum = 0;
    double m_fChangeCDTime = 0;
    float m_fCounterScale = 0;
    CupZoomInStatus m_iCupZoomInStatus = CupZoomInStatus::CUP_ZOOM_IN_OVER;
    double m_fCupZoomInTime = 0;
    PresentAnShowStatus m_iPreAnShowStatus = PresentAnShowStatus::ANIMAL_SHOW_OVER;
    AnAllZoomInStatus m_iAnAllZoomInStatus = AnAllZoomInStatus::ANIMAL_SHOW_OVER;
    double m_fAnAllZoomInTime = 0;
    float m_fGapWithAni = 0;

private:
    bool driverGone(const char* what) const;
    float dt() const;
    static double now();
    void pointerSetup(int32_t n);
    void ringSetup(int32_t n);
    void startTurn(int32_t iPointerTurnGap, int32_t iAnimalTurnGap, int32_t iWaitTime);
    void utPointer();
    void utRing();
    void turnPointer(float v);
    void colorFollow(float d);
    void turnPlates(float d);
    void offsetFollow(float d);
    void snapPlates();
    // Each plate's next phase-end pose: that of the plate `ahead` slots on.
    void takePhaseEnd(int32_t ahead);

    void ShowStageBallOpen();
    void ShowStageBallShut();
    void SetCupColor(int32_t iColorIndex);
    void showModel(int32_t animal);
    // The counter's root: the object made from "dmoq/ui/counter".
    engine::Ref<engine::SceneObject> m_objCounterRoot;
    // Turns animal k about its own vertical axis toward the needed angle.
    void turnFlyAnimal(bool positive);
    void finishFlyBack();
};
