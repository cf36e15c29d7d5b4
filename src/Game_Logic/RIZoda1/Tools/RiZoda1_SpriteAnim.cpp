/*
 * Leaves the cell arithmetic to fish_sprite::NextCell and restarts the timer only when that
 * returns true; playback starts only with nonzero tile counts and a non-negative iLoopTimes.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_SpriteAnim.h"

#include "Game_Logic/FishShared/FishSpriteSheet.h"
#include "engine/core/Time.h"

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
    if (!fish_sprite::NextCell(*this)) return;
    _timer = engine::Time::time();
}
