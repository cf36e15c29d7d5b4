#pragma once
// One coin of a scripted coin flight: two quadratic curves (start to the
// midpoint, midpoint to the end), one pre-computed point per fixed time step,
// shrinking as it goes. Moved by its flyer's frame (DoUpdate).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class Transform;
}

namespace Utilities {

class CoinMove {
public:
    enum COIN_FLY_STATE : int32_t {
        COIN_FLY_WAIT = 0,
        COIN_FLY_STAGE1 = 1,
        COIN_FLY_STAGE2 = 2,
        COIN_FLY_END = 3,
    };
    using FinishFunc = engine::lua::Callback<void(int32_t, float)>;  // index, move time

    // firstPoint: the point of the first curve to start at (0 < firstPoint < pointCount places the coin there).
    void Init(engine::Transform* trans, int32_t pointCount, int32_t firstPoint, engine::Vector3 start,
              engine::Vector3 end, engine::Vector3 offset1, engine::Vector3 offset2, float startScale, float endScale,
              float scaleRate, float oneFrameTime);
    void DoUpdate();
    void RegisterFunc(int32_t index, FinishFunc func);
    int32_t GetCurrPoint() const { return m_iCurrPoint; }
    int32_t GetStateLevel() const { return m_eState; }
    bool IsEnd() const { return m_eState == COIN_FLY_END; }

    int32_t m_iIndex = 0;  // 1-based launch number
    engine::Ref<engine::Transform> m_sTrans;
    engine::Vector3 m_sStartPos, m_sEndPos, m_sCenterPos, m_sStagePos1, m_sStagePos2;
    std::vector<engine::Vector3> m_arrPoints;
    int32_t m_iPointCount = 0;
    int32_t m_iCurrPoint = 0;
    float m_fStartScale = 1;  // the current scale
    float m_fEndScale = 1;
    float m_fScaleRate = 0.1f;
    COIN_FLY_STATE m_eState = COIN_FLY_WAIT;
    float m_fMoveTime = 0;
    float m_fFrameTime = 0;
    float m_fOneFrameTime = 0.03f;
    FinishFunc OnMoveFinish;

private:
    void buildCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    void place(engine::Vector3 p);
};

}  // namespace Utilities
