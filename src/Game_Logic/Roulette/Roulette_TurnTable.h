#pragma once
// The roulette wheel (38 pockets, double zero) and its ball. A spin turns the
// wheel, runs the ball round the rim the other way, drops it in when the
// relative angle makes it come to rest in the winning pocket, moves it along
// the drop path and then the final path, and reports where it lies. Motion
// runs in steps of fUtTime (0.02 s) counted in the frame callback, at most six
// per frame, the rest carried to the next frame.
#include <array>
#include <cstdint>

#include "Game_Logic/Roulette/Roulette_SceWPointTrack.h"
#include "Game_Logic/Roulette/Roulette_WayPointProgressTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class Roulette_TurnTable : public engine::Component {
public:
    static constexpr int32_t POCKET_NUM = 38;
    static constexpr int32_t MAX_STEPS_PER_FRAME = 6;
    static constexpr float GRID_ANGLE = 9.473684f;
    // Numbers printed on the pockets in wheel order from pocket 1; 00 is -1.
    static constexpr std::array<int32_t, POCKET_NUM> m_iTurnTableId{
        -1, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2,
        0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13, 1};
    // Deflector windows [lower, upper] of the ball's own z rotation (-180..180).
    static constexpr std::array<float, 8> m_fCrossAngels{-69.5f, -65.5f, -159.5f, -155.5f, 110.5f, 114.5f, 20.5f, 24.5f};
    static constexpr std::array<float, 8> m_fVerAngels{-24.5f, -20.5f, -114.5f, -110.5f, 155.5f, 159.5f, 65.5f, 69.5f};

    engine::Ref<Roulette_WayPointProgressTracker> pWPProgressTracker;
    engine::Ref<Roulette_SceWPointTrack> pSWPTracker;
    float fUtTime = 0.02f;
    float m_fCurTime = 0;
    float m_fGrid_angles = 0;
    float m_fTurnTable_Speed = 1.2f;
    float m_fBall_Speed = 3;
    float m_fShowTime = 15;
    float m_fRotateAngle = 0;
    bool m_bGameOpen = false;
    bool m_bStart = false;
    bool m_bGoInside = false;
    int32_t m_iId = 0;
    engine::Ref<engine::Transform> m_objBall;
    engine::Ref<engine::SceneObject> m_objWay;
    engine::Ref<engine::Transform> m_objWay1;
    engine::Ref<engine::Transform> m_tranSce;
    engine::Ref<engine::Transform> m_tranSce1;
    float m_fLastframAngle = 0;
    engine::Callback<void(int32_t)> onGameEnd;
    engine::Callback<void(int32_t, int32_t)> onMoveOverBack;
    engine::Callback<void()> onGoInside;
    int32_t m_iTrackType = 0;
    int32_t iStartIndex = 0, iEndIndex = 0;
    int32_t iSceStartIndex = 0, iSceEndIndex = 0;
    float fAngles = 0;
    int32_t m_iCircle = 0;
    int32_t m_iGrid = 0;
    float m_fpWayTime = 0.4f;
    float m_fpSceWTime = 0.75f;
    float m_fMinAngle = 0, m_fMaxAngle = 0;
    // 0 landed as expected, 1 landed elsewhere, 2 show over before landing.
    int32_t icheckResultType = 0;
    int32_t iErrorGrid = 0;
    bool m_bNormal = false;
    int32_t _iCircle = 0;

    void onStart() override;
    void onUpdate() override;

    void Init();
    void InitSce();
    void Play_TurnTable(int32_t index, int32_t type);
    void PlayBall() { m_bStart = true; }
    bool CheckIncludedAngle(float angle) const { return m_fMinAngle <= angle && angle < m_fMaxAngle; }
    static bool checkWPValid(const Roulette_WayPointFollower* follower);
    // Where the ball lies on the wheel against the winning pocket; sets the
    // result and iErrorGrid.
    void CheckResult();

private:
    void step();
    // The ball's drop through a deflector window; lengthens the final path.
    bool deflectorTest();
    void gameEnd();
};
