#include "ProfileTool.h"

#include "BuildFlags.h"
#include "FPS.h"
#include "FrameHelperBindings.h"
#include "PlatformApi/PlatformAPI.h"
#include "TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Utilities::TransformUtils;

ProfileTool::ProfileTool() { registerFrameHelperBindings(); }

std::string ProfileTool::FormatSize(int64_t bytes) {
    constexpr int64_t kKB = 1024, kMB = kKB * 1024, kGB = kMB * 1024;
    auto scaled = [&](int64_t unit, const char* suffix) {
        return engine::formatNumber(static_cast<double>(bytes) / static_cast<double>(unit), "f2") + suffix;
    };
    if (bytes <= kKB) return std::to_string(bytes) + " B";
    if (bytes <= kMB) return scaled(kKB, " KB");
    if (bytes <= kGB) return scaled(kMB, " MB");
    return scaled(kGB, " GB");
}

void ProfileTool::onCreate() {
    if (g_pSelf && g_pSelf.get() != this) {
        engine::destroy(sceneObject());
        return;
    }
    g_pSelf = this;
    if (!BuildFlags::isDebugBuild) {
        engine::destroy(sceneObject());
        return;
    }
    sceneObject()->keepAcrossScenes();
    m_pRcCanvas = dynamic_cast<engine::RectTransform*>(transform());
    m_pRoot = TransformUtils::getChildObj(sceneObject(), "Image");
    if (m_pRoot) m_pRcTrans = dynamic_cast<engine::RectTransform*>(m_pRoot->transform());
    m_pText = TransformUtils::getComponent<engine::Label>(sceneObject(), "Image/Text");
    engine::Ref<ProfileTool> self(this);
    if (auto* b = TransformUtils::getComponent<engine::Button>(sceneObject(), "Image/enable"))
        b->onClick.add([self] { if (self) self->OnEnableClick(); });
    if (auto* b = TransformUtils::getComponent<engine::Button>(sceneObject(), "Image/disable"))
        b->onClick.add([self] { if (self) self->OnDisableClick(); });
    m_pInput = TransformUtils::getComponent<engine::TextInput>(sceneObject(), "Image/url");
    auto& prefs = engine::appPrefs();
    if (m_pRcTrans && prefs.hasKey(kPanelXKey) && prefs.hasKey(kPanelYKey))
        m_pRcTrans->setAnchoredPosition({prefs.getFloat(kPanelXKey, 0), prefs.getFloat(kPanelYKey, 0)});
    invokeRepeating(kUpdateMethod, 1.0f, 1.0f);
}

void ProfileTool::onDestroy() {
    if (g_pSelf.get() == this) g_pSelf.reset();
}

void ProfileTool::onUpdate() { FPS::CountFrame(m_iFps, m_iTmpFrames, m_fLastTime); }

void ProfileTool::ProfileUpdate() {
    if (engine::Platform::current().input.keyDown("Escape")) {
        float now = engine::Time::time();
        if (m_fLastEscapeTime > 0 && now - m_fLastEscapeTime <= 0.5f) {
            if (m_pRoot) m_pRoot->setActive(!m_pRoot->activeSelf());
            m_fLastEscapeTime = 0;
        } else {
            m_fLastEscapeTime = now;
        }
    }
    if (!m_pRoot || !m_pRoot->activeSelf() || !m_pText) return;
    auto figure = [](const std::function<int64_t()>& f) { return f ? f() : int64_t{0}; };
    m_pText->setText("fps:    " + std::to_string(m_iFps) + "\n" +
                     "free:   " + FormatSize(PlatformAPI::GetFreeMemory()) + "\n" +
                     "mem:    " + FormatSize(figure(totalAllocatedMemory)) + "\n" +
                     "mono:   " + FormatSize(figure(managedHeapSize)) + "\n");
}

engine::SceneObject* ProfileTool::named(const std::string& name) {
    if (auto it = mapObjects.find(name); it != mapObjects.end() && it->second) return it->second.get();
    engine::SceneObject* found = engine::SceneObject::find(name);
    if (found) mapObjects[name] = found;
    return found;
}

void ProfileTool::OnEnableClick() {
    if (!m_pInput) return;
    if (engine::SceneObject* o = named(m_pInput->text())) o->setActive(true);
}

void ProfileTool::OnDisableClick() {
    if (!m_pInput) return;
    if (engine::SceneObject* o = named(m_pInput->text())) o->setActive(false);
}

bool ProfileTool::localPoint(const engine::PointerEvent& e, engine::Vector2& out) const {
    engine::RectTransform* canvas = m_pRcCanvas.get();
    return canvas && engine::RectUtil::screenPointToLocalPointInRectangle(*canvas, e.position, nullptr, out);
}

void ProfileTool::onPointerDown(engine::PointerEvent& e) {
    engine::Vector2 local;
    if (!m_pRcTrans || !localPoint(e, local)) return;
    m_vOffset = m_pRcTrans->anchoredPosition() - local;
}

void ProfileTool::onDrag(engine::PointerEvent& e) {
    engine::Vector2 local;
    if (!m_pRcTrans || !localPoint(e, local)) return;
    engine::Vector2 p = local + m_vOffset;
    m_pRcTrans->setAnchoredPosition(p);
    engine::appPrefs().setFloat(kPanelXKey, p.x);
    engine::appPrefs().setFloat(kPanelYKey, p.y);
}
