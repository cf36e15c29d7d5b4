#include "PexaBase5/DebugConsole.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

engine::Ref<DebugConsole> DebugConsole::_self;

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

const std::map<engine::log::Level, engine::Color>& DebugConsole::logTypeColors() {
    static const std::map<engine::log::Level, engine::Color> colors{
        {engine::log::Level::Info, engine::Color::white()},
        {engine::log::Level::Warning, engine::Color::yellow()},
        {engine::log::Level::Error, engine::Color::red()},
        {engine::log::Level::Exception, engine::Color::red()},
    };
    return colors;
}

std::vector<DebugConsole::GUIContent> DebugConsole::toolbar() {
    return {clearLabel, collapseLabel, {"字体变小", ""}, {"字体加大", ""}};
}

void DebugConsole::InitDebug() {
    if (kDebugBuild) Open();
}

DebugConsole* DebugConsole::Open() {
    if (!_self) {
        auto* obj = engine::SceneObject::create("DebugConsole");
        obj->keepAcrossScenes();
        _self = obj->add<DebugConsole>();
    }
    return _self.get();
}

void DebugConsole::onCreate() { placeWindow(); }

void DebugConsole::onEnable() {
    if (m_iSink) return;
    m_iSink = engine::log::addSink([this](const engine::log::Line& line) { HandleLog(line.text, {}, line.level); });
}

void DebugConsole::onDisable() {
    if (!m_iSink) return;
    engine::log::removeSink(m_iSink);
    m_iSink = 0;
}

void DebugConsole::HandleLog(const std::string& message, const std::string& stackTrace, engine::log::Level type) {
    std::lock_guard lock(m_lock);
    logs.push_back({message, stackTrace, type});
    if (restrictLogCount && maxLogs >= 0 && logs.size() > static_cast<size_t>(maxLogs))
        logs.erase(logs.begin(), logs.end() - maxLogs);
}

void DebugConsole::placeWindow() {
    const auto& screen = engine::Platform::current().screen;
    windowRect = engine::Rect(margin, margin, static_cast<float>(screen.width() - margin * 2),
                              static_cast<float>(screen.height() - margin * 2));
}

void DebugConsole::onUpdate() {
    if (!shakeToOpen) return;
    const auto& a = engine::Platform::current().input.acceleration;
    if (a.x * a.x + a.y * a.y + a.z * a.z <= shakeAcceleration) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_fLastEscapeTime > 0.5f) {
        m_iShakeCount = 1;
        m_fLastEscapeTime = now;
        return;
    }
    if (++m_iShakeCount < 4) return;
    m_iShakeCount = 0;
    visible = !visible;
    if (visible) placeWindow();
}

void DebugConsole::Clear() {
    std::lock_guard lock(m_lock);
    logs.clear();
}

void DebugConsole::FontSmaller() { fontSize = std::clamp(fontSize - 2, 10, 40); }
void DebugConsole::FontLarger() { fontSize = std::clamp(fontSize + 2, 10, 40); }

std::vector<DebugConsole::Log> DebugConsole::allLogs() const {
    std::lock_guard lock(m_lock);
    return logs;
}

std::vector<DebugConsole::Log> DebugConsole::shownLogs() const {
    std::lock_guard lock(m_lock);
    std::vector<Log> out;
    for (size_t i = 0; i < logs.size(); ++i) {
        if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        out.push_back(logs[i]);
    }
    return out;
}
