#pragma once
// The draggable debug overlay with the frame rate and memory figures; it exists
// only in debug builds (elsewhere it destroys itself at creation). Escape
// pressed twice within 0.5 s toggles the panel; "enable" and "disable" switch
// the object named in the input field; the panel's position is stored.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiInput.h"
#include "engine/core/Hook.h"

namespace engine {
class Label;
class RectTransform;
class SceneObject;
class TextInput;
}  // namespace engine

class ProfileTool : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    static constexpr const char* kUpdateMethod = "ProfileUpdate";
    static constexpr const char* kPanelXKey = "___debug_panel_x";
    static constexpr const char* kPanelYKey = "___debug_panel_y";

    ProfileTool();

    // "1024 B", "1.50 KB", "2.00 MB", "1.00 GB" (1 KB = 1,024 bytes).
    static std::string FormatSize(int64_t bytes);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;

    // The every-second step: Escape handling and the text.
    void ProfileUpdate();
    void OnEnableClick();
    void OnDisableClick();

    // The process's resident size and the current Lua state's size (0 without one).
    static int64_t processMemory();
    static int64_t scriptMemory();
    // The "mem" and "mono" figures; the process's own by default, 0 when emptied.
    static inline engine::Hook<int64_t()> totalAllocatedMemory{"ProfileTool::totalAllocatedMemory", "hall", &ProfileTool::processMemory};
    static inline engine::Hook<int64_t()> managedHeapSize{"ProfileTool::managedHeapSize", "hall", &ProfileTool::scriptMemory};

    engine::Ref<engine::Label> m_pText;
    engine::Ref<engine::RectTransform> m_pRcTrans;
    engine::Ref<engine::RectTransform> m_pRcCanvas;
    engine::Ref<engine::SceneObject> m_pRoot;
    engine::Ref<engine::TextInput> m_pInput;
    static inline engine::Ref<ProfileTool> g_pSelf;
    std::map<std::string, engine::Ref<engine::SceneObject>> mapObjects;
    engine::Vector2 m_vOffset;
    float m_fLastEscapeTime = 0;
    int32_t m_iFps = 0;
    int32_t m_iTmpFrames = 0;
    float m_fLastTime = 0;

private:
    engine::SceneObject* named(const std::string& name);
    bool localPoint(const engine::PointerEvent& e, engine::Vector2& out) const;
};
