#pragma once
// A scripted coin flight: each coin follows CoinMove's two curves from start
// to end. Coins leave at a fixed gap or, in chain mode, fill every point of the
// first curve behind the coin in front. Arrived coins stay at the end point.
#include <cstdint>
#include <memory>
#include <vector>

#include "PexaBase5/AnimationPlay/CoinMove.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class SceneObject;
}

namespace Utilities {

class NewCoinFly : public engine::Component {
public:
    engine::Array<engine::Ref<engine::SceneObject>> g_arrTemplete;
    bool g_bRandCoin = true;  // a random template per coin, else the first
    float g_fStartScale = 2;
    float g_fEndScale = 0.5f;
    engine::Vector3 g_sOffsetPos1{0, 40, 0};
    engine::Vector3 g_sOffsetPos2{0, -40, 0};
    int32_t g_iPointCount = 20;  // per curve
    int32_t g_iCoinCount = 20;
    float g_fGapTime = 0.2f;
    bool g_bChainSpawn = false;
    float duration = 0;  // set when the first coin arrives: seconds until the last one does
    float g_fScaleRate = 0.5f;
    float g_fOneFrameTime = 0.03f;  // seconds per path point
    engine::lua::Callback<void(NewCoinFly*, int32_t)> OnOneFinish;
    engine::lua::Callback<void(NewCoinFly*)> OnAllFinish;

    void InitFly(engine::Vector3 sStartPos, engine::Vector3 sEndPos);

    bool completed() const { return m_bCompleted; }
    int32_t launched() const { return m_iCurrCoinCount; }
    // The coins of the current flight in launch order (null slots not launched yet).
    const std::vector<std::shared_ptr<CoinMove>>& coins() const { return m_arrCoins; }

    void onUpdate() override;

private:
    void chainStep();
    void launch(int32_t point);
    void onMoveFinish(int32_t index, float moveTime);

    std::vector<std::shared_ptr<CoinMove>> m_arrCoins;
    engine::Vector3 m_sStartPos, m_sEndPos;
    int32_t m_iCurrCoinCount = 0;
    float m_fCountTime = 0;
    float m_fLastCreatTime = 0;
    bool m_bCompleted = true;
    uint64_t m_flight = 0;  // bumped by InitFly, so arrivals of an earlier flight are ignored
};

}  // namespace Utilities
