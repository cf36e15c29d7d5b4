/*
 * Subscribes to font rebuild notices and defers the text refresh to the late update, so several
 * notices in a frame cause one refresh.
 */
#include "Game_Logic/Utils/BrokenFontChecker.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

void BrokenFontChecker::StartChecking() {
    if (m_sInstance) return;
    auto* obj = engine::SceneObject::create("BrokenFontChecker");
    obj->keepAcrossScenes();
    m_sInstance = obj->add<BrokenFontChecker>();
}

void BrokenFontChecker::onStart() {
    engine::Ref<BrokenFontChecker> self(this);
    m_handler = [self](engine::Font* font) {
        // A notice arriving after the checker is gone is dropped.
        if (BrokenFontChecker* me = self.get()) me->OnFontRebuilt(font);
    };
    engine::Label::fontRebuilt().add(m_handler);
}

void BrokenFontChecker::OnFontRebuilt(engine::Font* font) {
    isDirty = true;
    dirtyFont = font;
}

void BrokenFontChecker::onLateUpdate() {
    if (!isDirty) return;
    isDirty = false;
    engine::Label::markFontChanged(dirtyFont);
    dirtyFont = nullptr;
}

void BrokenFontChecker::onDestroy() {
    // Empty if the object was destroyed before onStart.
    if (m_handler) engine::Label::fontRebuilt().remove(m_handler);
    // A second checker must not clear the registered one.
    if (m_sInstance.get() == this) m_sInstance.reset();
}
