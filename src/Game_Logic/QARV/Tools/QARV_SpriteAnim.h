#pragma once
// A sprite-sheet animation on a material: frames run left to right, top row
// first, one per `interval` seconds of game time.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

class QARV_SpriteAnim : public FishBehaviour {
public:
    float interval = 0;
    int32_t xTile = 0, yTile = 0;
    int32_t iLoopTimes = 0;  // 0: for ever
    float animTime = 0;      // hold before a loop goes on from its frame 1
    bool needHide = false;
    int32_t _curFrame = 0, _totalFrame = 0, _x = 0, _y = 0;
    float _xOffset = 0, _yOffset = 0;
    float _timer = 0;
    bool bPlayEnd = false;
    float animTimer = 0;
    engine::Ref<engine::Renderer> _cachedRenderer;

    QARV_SpriteAnim() = default;
    QARV_SpriteAnim(const QARV_SpriteAnim& o)
        : FishBehaviour(o), interval(o.interval), xTile(o.xTile), yTile(o.yTile), iLoopTimes(o.iLoopTimes),
          animTime(o.animTime), needHide(o.needHide) {}

    void onStart() override;
    void onUpdate() override;
    bool GetPlayeStatus() const { return bPlayEnd; }
    void Rest() { _curFrame = 0; }
    void replay() {
        _curFrame = 0;
        bPlayEnd = false;
        iLoopTimes = 1;
    }

private:
    void ShowFrame(int32_t f);
};
