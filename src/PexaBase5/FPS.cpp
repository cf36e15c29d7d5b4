#include "FPS.h"

#include <string>

#include "DebugTools.h"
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
    showing = DebugTools::isDebugBuild;
    show();
    invokeRepeating(kReadoutMethod, 1.0f, 1.0f);
}

void FPS::onUpdate() {
    ++m_iTmpFrames;
    float now = engine::Time::realtimeSinceStartup();
    if (now - m_fLastTime > 1.0f) {
        m_iFps = m_iTmpFrames;
        m_iTmpFrames = 0;
        m_fLastTime = now;
    }
}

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
