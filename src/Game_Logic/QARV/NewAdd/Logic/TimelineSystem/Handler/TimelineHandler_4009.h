#pragma once
// Fish 4009's (the bomb crab's) death show: the body moved from where the fish
// died to the screen's centre, the gold burst told on the event bus, and the
// end of its small game.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class TimelineHandler_4009 : public Common::Util::Timeline::TimeLineEventHandler {
public:
    // What the handler reads of the fish's gameplay instance.
    struct GameplayView {
        int32_t fishType = 0, mainId = 0, subId = 0;
        std::function<void()> closeGameplayProcess;  // empty: it has no process
    };

    engine::Ref<engine::Transform> _moveRoot;
    engine::Ref<engine::Camera> _displayCamera;
    std::optional<GameplayView> _gameplayInstance;
    engine::Ref<engine::Object> _uiCanvas;  // not read
    engine::Vector2 m_sDeadScreenPos;

    void MoveToCenter();
    void OnGameEnd();
    void GoldExplosion();

protected:
    void RegisterEventMethods(Common::Util::Timeline::EventMethodTable& table) override;
};

class TimelineHandler_4011 : public Common::Util::Timeline::TimeLineEventHandler {
public:
    engine::Ref<engine::Object> GameplayInstance;  // not read
    int32_t _index = 0;
    std::vector<int64_t> _goldNums;
    void PlayBombEffect() {}
};
