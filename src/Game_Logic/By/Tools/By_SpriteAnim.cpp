/*
 * Checks the tile and loop settings once at the start, then lets fish_sprite::NextCell advance the
 * frame whenever interval has passed.
 */
#include "Game_Logic/By/Tools/By_SpriteAnim.h"

#include "Game_Logic/FishShared/FishSpriteSheet.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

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
    // A failed check in onStart leaves _totalFrame at its initial 0, which holds the animation
    // still.
    if (xTile <= 0 || yTile <= 0 || _totalFrame <= 0 || bPlayEnd) return;
    const float now = engine::Time::time();
    if (now - _timer < interval) return;
    if (!fish_sprite::NextCell(*this)) return;
    _timer = now;
}
