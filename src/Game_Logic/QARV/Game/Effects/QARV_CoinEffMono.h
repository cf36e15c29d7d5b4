#pragma once
// The big single coin: its child coins shake in place, then fly to the seat one
// after another (0.02 s apart, 0.8 s each); each arrival and the last one are
// told to the caller. Does nothing while the game is stopped.
#include <cstdint>
#include <functional>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class ParticleEmitter;
class Transform;
}  // namespace engine

class QARV_CoinEffMono : public FishBehaviour {
public:
    static constexpr float kCoinInterval = 0.02f;
    static constexpr float kCoinFlight = 0.8f;

    std::vector<engine::Ref<engine::Transform>> coinMove;
    std::vector<engine::Ref<engine::ClipPlayer>> coinShakeAnime;
    engine::Ref<engine::ParticleEmitter> ps;  // not used
    int32_t moveCompleted = 0;
    engine::Value param;
    std::function<void(engine::Value)> onComplete;
    std::function<void(engine::Transform*, engine::Value)> onOneComplete;

    void onCreate() override;
    // Finds the child coins; runs before the first frame, again when asked.
    void CollectCoins();
    void showShake(bool show);
    void moveTo(engine::Vector3 target, std::function<void(engine::Value)> done);
    void moveTo2(engine::Vector3 target, std::function<void(engine::Transform*, engine::Value)> one,
                 std::function<void(engine::Value)> done);
    void stopMove();

private:
    engine::Task _startMove(engine::Vector3 target);
    void Arrived(size_t index);
    bool m_bCollected = false;
    uint64_t m_iRun = 0;  // a stopped or restarted flight's arrivals are ignored
};
