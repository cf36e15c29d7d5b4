#pragma once
// Keeps texts that use a dynamic font readable: when the engine rebuilds a
// font's glyph texture, every text of that font is rebuilt after the frame's
// updates. One tracker per app, on a persistent object.
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class DynamicFontTracker : public engine::Component {
public:
    struct FontUpdateNode {
        bool m_FontTextureRebuilt = false;
        engine::Ref<engine::Font> m_FontRebuilt;
        // Sets the flag when the font exists; warns and clears it otherwise.
        void Validate();
    };

    // Makes the persistent object "DynamicFontTracker" unless a tracker exists.
    static void StartTracking();

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    // The font-texture-rebuilt notice.
    void FontTextureRebuilt(engine::Font* font);

    const std::vector<FontUpdateNode>& nodes() const { return m_FontUpdateList; }

    static inline engine::Ref<DynamicFontTracker> m_Instance;

private:
    bool m_RebuildForFont = false;  // the rebuild operation was found
    std::vector<FontUpdateNode> m_FontUpdateList;
    engine::lua::Callback<void(engine::Font*)> m_handler;
    bool m_subscribed = false;
};
