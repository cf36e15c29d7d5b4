#include "FPS.h"

#include <string>

#include "BuildFlags.h"
#include "FrameHelperBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

FPS::FPS() { registerFrameHelperBindings(); }

void FPS::onCreate() {
    if (!showText) {
        if (engine::Transform* t = transform()->find("Text")) showText = t->sceneObject()->get<engine::Label>();
    }
    showing = BuildFlags::isDebugBuild;
    show();
    invokeRepeating(kReadoutMethod, 1.0f, 1.0f);
}

void FPS::CountFrame(int32_t& fps, int32_t& frames, float& lastTime) {
    ++frames;
    float now = engine::Time::realtimeSinceStartup();
    if (now - lastTime > 1.0f) {
        fps = frames;
        frames = 0;
        lastTime = now;
    }
}

void FPS::onUpdate() { CountFrame(m_iFps, m_iTmpFrames, m_fLastTime); }

void FPS::FpsReadout() {
    if (engine::Label* l = showText.get()) l->setText("FPS:" + std::to_string(m_iFps));
}

void FPS::onPointerClick(engine::PointerEvent& e) {
    if (e.clickCount != 2) return;
    showing = !showing;
    show();
}

void FPS::show() {
    if (engine::Label* l = showText.get()) l->setEnabled(showing);
}
