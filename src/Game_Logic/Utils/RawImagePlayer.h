#pragma once
// Plays a frame sheet (a grid of frames in one texture, first frame top-left,
// in reading order) on the raw image of its object by moving its UV rectangle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class TextureImage;
}

namespace Utilities {

class RawImagePlayer : public engine::Component {
public:
    bool autoPlay = false;
    int32_t xGrids = 0;      // 0 or less: the UV rectangle is never set
    int32_t yGrids = 0;
    float interval = 0;      // seconds per frame
    float loopInterval = 0;  // seconds after the last frame before the next pass
    int32_t loop = 0;        // passes; less than 1 plays for ever
    int32_t frames = 0;
    engine::lua::Callback<void(RawImagePlayer*)> onComplete;

    // Starts from the frame shown (a stopped player resumes where it was).
    void play();
    // As play, without enabling the component.
    void reset();
    void stop();
    bool pause() const { return _pause; }
    void setPause(bool value) { _pause = value; }

    bool isPlaying() const { return m_bIsPlaying; }
    int32_t playIndex() const { return m_iPlayIndex; }

    void onCreate() override;
    void onUpdate() override;

private:
    void start();
    void showFrame(int32_t index);

    bool _pause = false;
    bool m_bIsPlaying = false;
    int32_t m_iPlayIndex = 0;
    float m_fLastPlayTm = 0;
    int32_t m_iLoopCount = 0;
    engine::Ref<engine::TextureImage> m_pImage;
};

}  // namespace Utilities
