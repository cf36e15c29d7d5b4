#pragma once
// One step of the fishing games' sprite-sheet animators: the next cell of
// xTile x yTile, top row first, shown through the main texture offset of the
// animator's renderer. A sheet that has played its iLoopTimes plays (0:
// endless) ends on its last cell. The animator offers xTile, yTile,
// iLoopTimes, _curFrame, _totalFrame, _x, _y, _xOffset, _yOffset and bPlayEnd.
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace fish_sprite {

// False when the last play has just ended (the cell stays).
template <class Anim>
bool NextCell(Anim& a) {
    a._curFrame += 1;
    if (a._curFrame >= a._totalFrame) {
        a._curFrame = 0;
        if (a.iLoopTimes > 0) {
            a.iLoopTimes -= 1;
            if (a.iLoopTimes == 0) {
                a.bPlayEnd = true;
                return false;
            }
        }
    }
    a._x = a._curFrame % a.xTile;
    a._y = a.yTile - 1 - a._curFrame / a.xTile;
    a._xOffset = static_cast<float>(a._x) / static_cast<float>(a.xTile);
    a._yOffset = static_cast<float>(a._y) / static_cast<float>(a.yTile);
    if (auto* renderer = a.sceneObject()->template get<engine::Renderer>())
        if (auto material = renderer->material())
            material->setTextureOffset(engine::propertyId("_MainTex"), {a._xOffset, a._yOffset});
    return true;
}

}  // namespace fish_sprite
