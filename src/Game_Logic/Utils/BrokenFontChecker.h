#pragma once
// Refreshes the texts whose dynamic font texture was rebuilt: the rebuild
// notice marks the checker dirty and remembers the font (a later rebuild in
// the same frame replaces it); after the frame's updates every text of that
// font rebuilds its glyphs. One checker per app, on a persistent object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class Font;
}

class BrokenFontChecker : public engine::Component {
public:
    // Makes the persistent object "BrokenFontChecker" unless a checker exists.
    static void StartChecking();
    static BrokenFontChecker* instance() { return m_sInstance.get(); }

    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    bool dirty() const { return isDirty; }
    const engine::Font* font() const { return dirtyFont; }

private:
    void OnFontRebuilt(engine::Font* font);

    bool isDirty = false;
    const engine::Font* dirtyFont = nullptr;  // compared only, never read through
    engine::lua::Callback<void(engine::Font*)> m_handler;
    static inline engine::Ref<BrokenFontChecker> m_sInstance;
};
