#include "Game_Logic/By/Tools/By_SpriteAnim.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void By_SpriteAnim::onStart() {
    _curFrame = 0;
    _timer = engine::Time::time();
    if (xTile == 0 || yTile == 0) {
        LogManager::getInst()->LogError("xTile和yTile不能为0");
    } else if (iLoopTimes < 0) {
        LogManager::getInst()->LogError("iLoopTimes小于0");
    } else {
        bPlayEnd = false;
        _totalFrame = xTile * yTile;
    }
}

void By_SpriteAnim::onUpdate() {
    if (xTile <= 0 || yTile <= 0 || _totalFrame <= 0 || bPlayEnd) return;
    const float now = engine::Time::time();
    if (now - _timer < interval) return;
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
    if (auto* r = sceneObject()->get<engine::Renderer>())
        if (auto m = r->material()) m->setTextureOffset(engine::propertyId("_MainTex"), {_xOffset, _yOffset});
    _timer = now;
}
