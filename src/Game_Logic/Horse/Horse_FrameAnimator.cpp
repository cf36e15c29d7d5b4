/*
 * Shows a list of sprites one after another on an image or, failing that, on a sprite renderer.
 * onUpdate samples the curve at the current place in the cycle to get the waiting time, and
 * nextFrame moves the index, wraps or stops at either end and restarts the timer. onStart looks up
 * the two display components.
 */
#include "Game_Logic/Horse/Horse_FrameAnimator.h"

#include <algorithm>
#include <cmath>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

void Horse_FrameAnimator::onStart() {
    m_pImage = sceneObject()->get<engine::Image>();
    m_pSpriteRenderer = sceneObject()->get<engine::SpriteRenderer>();
}

float Horse_FrameAnimator::now() const {
    return m_bIgnoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

void Horse_FrameAnimator::onUpdate() {
    if (m_pFrames.empty()) {
        setEnabled(false);
        return;
    }
    const float count = static_cast<float>(m_pFrames.size());
    // Frame 5 of 20 samples the curve at 0.25; a value of 1 at 20 frames per second gives a wait
    // of 0.05 seconds.
    const float rate = curve.evaluate(static_cast<float>(m_iCurrentFrameIndex) / count) * m_fFramerate;
    // A zero rate holds the frame, leaves bChange pending and keeps 1 / rate defined.
    if (rate == 0) return;
    if (bChange) {
        bChange = false;
        nextFrame();
    } else if (now() - m_fTimer > std::fabs(1 / rate)) {
        nextFrame();
    }
}

void Horse_FrameAnimator::nextFrame() {
    const int32_t count = static_cast<int32_t>(m_pFrames.size());
    int32_t next = m_iCurrentFrameIndex + (m_fCurrentFramerate < 0 ? -1 : 1);
    if (next >= count || next < 0) {
        // The new index is stored after this call, so the callback still sees the frame that just
        // ended.
        Utilities::callLogged("Horse_FrameAnimator.onAllFrameFinish", onAllFrameFinish);
        if (m_bLoop) {
            next = next < 0 ? count - 1 : 0;
        } else {
            next = std::clamp(next, 0, count - 1);
            setEnabled(false);
        }
    }
    m_iCurrentFrameIndex = next;
    const auto& frame = m_pFrames[static_cast<size_t>(next)];
    if (auto* image = m_pImage.get())
        image->setSprite(frame);
    else if (auto* renderer = m_pSpriteRenderer.get())
        renderer->sprite = frame;
    m_fTimer = now();
}

void Horse_FrameAnimator::Reset() {
    // With 8 frames and a negative rate this is frame 7; the max turns the -1 of an empty list
    // into 0.
    m_iCurrentFrameIndex = m_fFramerate < 0 ? std::max<int32_t>(static_cast<int32_t>(m_pFrames.size()) - 1, 0) : 0;
}

void Horse_FrameAnimator::Stop() {
    setEnabled(false);
    Reset();
}
