#pragma once
// The on-screen log window of debug builds: it keeps every engine log line it
// receives and a shake of the device (four strong shakes within 0.5 s of the
// first) shows or hides it. Drawing is a no-op headless; the list, the window
// rectangle, the toolbar actions and the shake logic are kept.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/core/Log.h"

class DebugConsole : public engine::Component {
public:
    struct Log {
        std::string message;
        std::string stackTrace;
        engine::log::Level type;
    };

    static inline const std::string windowTitle = "Console";
    static constexpr int margin = 20;
    static constexpr int windowId = 123456;

    // A toolbar control's text and tip.
    struct GUIContent {
        std::string text;
        std::string tooltip;
    };
    static inline const GUIContent clearLabel{"Clear", "Clear the contents of the console."};
    static inline const GUIContent collapseLabel{"Collapse", "Hide repeated messages."};
    // The toolbar's four controls in order: clear, the collapse toggle, smaller and larger font.
    static std::vector<GUIContent> toolbar();

    std::string toggleKey = "Escape";  // kept as a setting; nothing reads it
    bool shakeToOpen = true;
    float shakeAcceleration = 3.0f;
    bool restrictLogCount = false;
    int32_t maxLogs = 1000;
    engine::Vector2 scrollPosition;
    bool visible = false;
    bool collapse = false;
    engine::Rect titleBarRect{0, 0, 10000, 20};
    engine::Rect windowRect;
    int32_t fontSize = 20;
    float m_fLastEscapeTime = 0;
    int32_t m_iShakeCount = 0;

    static const std::map<engine::log::Level, engine::Color>& logTypeColors();

    // Debug builds only, once: the persistent object "DebugConsole".
    static void InitDebug();
    // The console whatever the build (the hall's log tool opens it), made once.
    static DebugConsole* Open();
    static DebugConsole* instance() { return _self.get(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // Toolbar actions.
    void Clear();
    void ToggleCollapse() { collapse = !collapse; }
    void FontSmaller();
    void FontLarger();
    // The entries the window shows (collapse applied).
    std::vector<Log> shownLogs() const;
    std::vector<Log> allLogs() const;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, engine::log::Level type);
    void placeWindow();

    static engine::Ref<DebugConsole> _self;
    mutable std::mutex m_lock;  // lines arrive from any thread
    std::vector<Log> logs;
    int m_iSink = 0;
};
