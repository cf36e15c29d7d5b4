#include "Game_Logic/RIZoda1/Tools/RiZoda1_SpriteAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void RiZoda1_SpriteAnim::onStart() {
    _curFrame = 0;
    _timer = engine::Time::time();
    if (xTile != 0 && yTile != 0 && iLoopTimes >= 0) {
        bPlayEnd = false;
        _totalFrame = xTile * yTile;
    }
}

void RiZoda1_SpriteAnim::onUpdate() {
    if (xTile == 0 || yTile == 0 || bPlayEnd) return;
    if (!(engine::Time::time() > _timer + interval)) return;
    _curFrame += 1;
    if (_curFrame >= _totalFrame) {
        _curFrame = 0;
        if (iLoopTimes > 0) {
            iLoopTimes -= 1;
            if (iLoopTimes == 0) {
                bPlayEnd = true;
                return;
            }
        }
    }
    _x = _curFrame % xTile;
    _y = yTile - 1 - _curFrame / xTile;
    _xOffset = static_cast<float>(_x) / static_cast<float>(xTile);
    _yOffset = static_cast<float>(_y) / static_cast<float>(yTile);
    if (auto* renderer = sceneObject()->get<engine::Renderer>())
        if (auto material = renderer->material())
            material->setTextureOffset(engine::propertyId("_MainTex"), {_xOffset, _yOffset});
    _timer = engine::Time::time();
}
