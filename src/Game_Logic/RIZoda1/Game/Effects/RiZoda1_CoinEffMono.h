#pragma once
// A burst effect's coins: collected from "eff_jinbi_baochu1" when it starts,
// sent to the seat one after another 0.02 s apart, each in 0.8 s.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine
struct RiZoda1_BakkaGold;

class RiZoda1_CoinEffMono : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> coinMove;
    std::vector<engine::Ref<engine::ClipPlayer>> coinShakeAnime;
    int32_t moveCompleted = 0;
    RiZoda1_BakkaGold* param = nullptr;
    std::function<void(RiZoda1_BakkaGold*)> onComplete;

    void onCreate() override { CollectCoins(); }
    void CollectCoins();
    void showShake(bool show);
    void stopMove();
    void moveTo(engine::Vector3 target, std::function<void(RiZoda1_BakkaGold*)> callback);

private:
    engine::Task Depart(engine::Vector3 target);
    engine::TaskHandle m_move;
    std::vector<engine::Vector3> m_home;  // each coin's local start
};
