#pragma once
// A sprite-frame loop (a horse's running cycle): one frame per 1 / rate
// seconds, the rate shaped by a curve over the cycle; shown on the object's
// image, else on its sprite renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class Horse_FrameAnimator : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> m_pFrames;
    float m_fFramerate = 20;  // its sign picks the start frame of Reset and Stop
    bool m_bIgnoreTimeScale = true;
    bool m_bLoop = true;
    engine::Curve curve = engine::Curve::constant(1, 0, 1);
    engine::lua::Callback<void()> onAllFrameFinish;
    engine::Ref<engine::Image> m_pImage;
    engine::Ref<engine::SpriteRenderer> m_pSpriteRenderer;
    int32_t m_iCurrentFrameIndex = 0;
    float m_fTimer = 0;
    float m_fCurrentFramerate = 20;  // never changes, so frames always advance
    bool bChange = false;

    void Reset();
    void Play() { setEnabled(true); }
    void Pause() { setEnabled(false); }
    void Stop();

    void onStart() override;
    void onUpdate() override;

private:
    float now() const;
    void nextFrame();
};
