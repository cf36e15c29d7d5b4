#pragma once
// Sprite-sheet animator: steps the main texture offset of its renderer's
// material through xTile x yTile frames, one per `interval` seconds of game
// time, forever (iLoopTimes 0) or n times; a finished play keeps its last frame.
#include <cstdint>

#include "engine/core/Component.h"

class By_SpriteAnim : public engine::Component {
public:
    float interval = 0.1f;
    int32_t xTile = 1;
    int32_t yTile = 1;
    int32_t iLoopTimes = 0;
    int32_t _curFrame = 0;
    int32_t _totalFrame = 0;
    int32_t _x = 0;
    int32_t _y = 0;
    float _xOffset = 0;
    float _yOffset = 0;
    float _timer = 0;
    bool bPlayEnd = false;

    void onStart() override;
    void onUpdate() override;
    bool GetPlayeStatus() const { return bPlayEnd; }
    void Rest() { _curFrame = 0; }
};

// The same animator under its second name.
class BY_SpriteAnim : public By_SpriteAnim {};
