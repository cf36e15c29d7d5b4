#pragma once
// A collected item (box, coin, gem) flying along a cubic curve to its target,
// growing or shrinking on the way, one sampled point per step at most one step
// a frame; the first step comes moveInterval1 seconds after play, later steps
// (moveInterval2 - moveInterval1) / pointCount apart, and the arrival is
// reported one step after the last point.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class SceneObject;
class TextureImage;
}  // namespace engine

struct Slot_BoxInfo {
    int32_t index = 0;
    engine::Ref<engine::SceneObject> particle;
    std::shared_ptr<std::vector<engine::Vector3>> trackPoints;
    int32_t pointIndex = 0;  // the next point to go to
    float stopTime = 0;
    bool isFinish = false;
};

class Slot_GetBoxUi : public engine::Component {
public:
    Utilities::Bezier myBezier;
    int32_t pointCount = 50;
    float scaleStartValue = 0, scaleEndValue = 0;
    float moveInterval1 = 0, moveInterval2 = 0;
    engine::Vector3 posEnd;
    engine::lua::Callback<void(Slot_GetBoxUi*, int32_t)> onOneFinish;
    engine::Ref<engine::SceneObject> particle;
    engine::Ref<engine::TextureImage> image;

    void onCreate() override;
    void onUpdate() override;

    void SetPos(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    void play();
    void reset();
    void init();

    bool playing() const { return _playing; }
    const std::vector<engine::Vector3>& trackPoints() const { return *_trackPoint; }
    const Slot_BoxInfo& box() const { return _bezierObject; }

private:
    void sample();

    std::shared_ptr<std::vector<engine::Vector3>> _trackPoint = std::make_shared<std::vector<engine::Vector3>>();
    Slot_BoxInfo _bezierObject;
    float _scaleValueDelta = 0, _scaleValue = 0, _moveIntervalDelta = 0, _moveInterval = 0;
    float _lastMoveTime = 0;
    bool _playing = false;
};
