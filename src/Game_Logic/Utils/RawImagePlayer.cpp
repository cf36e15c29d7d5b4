/*
 * Steps a frame index on a timer and shows each frame by moving the image's UV rectangle. Starting
 * sets the clock and the pass count but keeps the index, and onUpdate then advances it until the
 * passes run out or the player is paused or stopped.
 */
#include "Game_Logic/Utils/RawImagePlayer.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Utilities {

void RawImagePlayer::onCreate() {
    m_pImage = sceneObject()->get<engine::TextureImage>();
    showFrame(m_iPlayIndex);
    if (autoPlay) play();
}

void RawImagePlayer::start() {
    m_fLastPlayTm = engine::Time::time();
    m_bIsPlaying = true;
    m_iLoopCount = loop;
}

void RawImagePlayer::play() {
    setEnabled(true);
    start();
}

void RawImagePlayer::reset() { start(); }

void RawImagePlayer::stop() {
    setEnabled(false);
    m_bIsPlaying = false;
}

void RawImagePlayer::showFrame(int32_t index) {
    // A sheet without rows would give an infinite rectangle: left as it is, like one without columns.
    if (xGrids < 1 || yGrids < 1 || !m_pImage) return;
    const float cols = static_cast<float>(xGrids), rows = static_cast<float>(yGrids);
    // UV rows count from the bottom, so the row is flipped: on a 4 by 2 sheet, index 5 is column
    // 1, row 1, giving the rectangle (0.25, 0, 0.25, 0.5).
    const int32_t col = index % xGrids, row = index / xGrids;
    m_pImage->setUvRect({static_cast<float>(col) / cols, static_cast<float>(yGrids - 1 - row) / rows, 1 / cols, 1 / rows});
}

void RawImagePlayer::onUpdate() {
    if (_pause || !m_bIsPlaying) return;
    const float now = engine::Time::time();
    if (!(now > m_fLastPlayTm + interval)) return;
    m_fLastPlayTm = now;
    ++m_iPlayIndex;
    if (m_iPlayIndex == frames - 1) {
        bool passesLeft = true;
        if (m_iLoopCount >= 1) {
            --m_iLoopCount;
            if (m_iLoopCount == 0) {
                passesLeft = false;
                m_bIsPlaying = false;
                callLogged("RawImagePlayer.onComplete", onComplete, this);
            }
        }
        // Shifts the clock so that the interval test above waits loopInterval in total: with 0.1
        // and 1, it is set to now + 0.9 and the next step comes after now + 1.
        if (passesLeft) m_fLastPlayTm = now + loopInterval - interval;
    } else if (m_iPlayIndex > frames - 1) {
        m_iPlayIndex = 0;
    }
    showFrame(m_iPlayIndex);
}

}  // namespace Utilities
