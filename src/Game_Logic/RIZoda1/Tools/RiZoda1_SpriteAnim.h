#pragma once
// Steps the renderer's main texture offset through a sprite sheet of xTile x
// yTile cells, top row first, one cell every `interval` seconds (game clock).
// iLoopTimes plays are left (0: endless); cell 0 is the material's start.
#include <cstdint>

#include "engine/core/Component.h"

class RiZoda1_SpriteAnim : public engine::Component {
public:
    float interval = 0.1f;
    int32_t xTile = 0;
    int32_t yTile = 0;
    int32_t iLoopTimes = 0;
    int32_t _curFrame = 0;
    int32_t _totalFrame = 0;
    int32_t _x = 0;
    int32_t _y = 0;
    float _xOffset = 0;
    float _yOffset = 0;
    float _timer = 0;
    bool bPlayEnd = true;

    void onStart() override;
    void onUpdate() override;
    bool GetPlayeStatus() const { return bPlayEnd; }
    void Rest() { _curFrame = 0; }
};
