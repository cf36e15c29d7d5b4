#pragma once
// A frame-rate readout ("FPS:" and the frames of the last second) on a UI
// object with a child text "Text"; shown in debug builds, a double click flips it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Label;
}

class FPS : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kReadoutMethod = "FpsReadout";

    FPS();

    void onCreate() override;
    void onUpdate() override;
    void onPointerClick(engine::PointerEvent& e) override;
    // The readout, every second.
    void FpsReadout();
    // Counts a frame; once more than a second of real time has passed since
    // lastTime, fps becomes the count and counting starts again.
    static void CountFrame(int32_t& fps, int32_t& frames, float& lastTime);

    engine::Ref<engine::Label> showText;
    bool showing = false;
    int32_t m_iFps = 0;
    int32_t m_iTmpFrames = 0;
    float m_fLastTime = 0;

private:
    void show();
};
