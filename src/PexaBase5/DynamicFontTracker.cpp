#include "DynamicFontTracker.h"

#include "LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void DynamicFontTracker::FontUpdateNode::Validate() {
    if (m_FontRebuilt) {
        m_FontTextureRebuilt = true;
        return;
    }
    m_FontTextureRebuilt = false;
    LogManager::getInst()->LogWarning("You need a actual font to validate!");
}

void DynamicFontTracker::StartTracking() {
    if (m_Instance) return;
    auto* obj = engine::SceneObject::create("DynamicFontTracker");
    obj->keepAcrossScenes();
    obj->add<DynamicFontTracker>();
}

void DynamicFontTracker::onCreate() {
    if (m_Instance && m_Instance.get() != this) {
        LogManager::getInst()->LogError("There is only one DynamicFontTracker instance allowed!");
        engine::destroy(sceneObject());
        return;
    }
    m_Instance = this;
}

void DynamicFontTracker::onStart() {
    if (m_Instance.get() != this) return;
    engine::Ref<DynamicFontTracker> self(this);
    m_handler = [self](engine::Font* font) {
        if (DynamicFontTracker* me = self.get()) me->FontTextureRebuilt(font);
    };
    engine::Label::fontRebuilt().add(m_handler);
    m_subscribed = true;
    // The engine's text toolkit offers the rebuild by font directly.
    m_RebuildForFont = true;
    LogManager::getInst()->Log("DynamicFontTracker: rebuild for font found: Label.rebuildForFont");
}

void DynamicFontTracker::FontTextureRebuilt(engine::Font* font) {
    for (FontUpdateNode& n : m_FontUpdateList) {
        if (font && n.m_FontRebuilt.get() == font) {
            n.Validate();
            return;
        }
    }
    FontUpdateNode node;
    node.m_FontRebuilt = font;
    node.Validate();
    m_FontUpdateList.push_back(node);
}

void DynamicFontTracker::onLateUpdate() {
    if (!m_RebuildForFont) return;
    for (FontUpdateNode& n : m_FontUpdateList) {
        engine::Font* font = n.m_FontRebuilt.get();
        if (!n.m_FontTextureRebuilt || !font) continue;
        engine::Label::rebuildForFont(font);
        n.m_FontTextureRebuilt = false;
    }
}

void DynamicFontTracker::onDestroy() {
    if (m_subscribed) engine::Label::fontRebuilt().remove(m_handler);
    m_subscribed = false;
    if (m_Instance.get() == this) m_Instance.reset();
}
