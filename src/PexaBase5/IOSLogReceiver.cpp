#include "PexaBase5/IOSLogReceiver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Utf.h"

namespace {

std::mutex clockLock;
std::function<int64_t()> customClock;

// 100 ns ticks between 0001-01-01 and 1970-01-01, the count's epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

// Field names whose values never leave the device in a report.
constexpr std::string_view kSecretKeys[] = {"token", "auth_code", "authcode", "password", "passwd",
                                            "signature", "purchase", "receipt", "spirit"};

bool endsValue(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == ',' || c == ';' || c == '|' || c == '}' ||
           c == ']' || c == ')';
}

// The end of the value starting at `at`: a quoted text, a braced object, or a bare word.
size_t valueEnd(std::string_view s, size_t at) {
    if (at >= s.size()) return at;
    const char open = s[at];
    if (open == '"' || open == '\'') {
        size_t i = at + 1;
        while (i < s.size() && s[i] != open) i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
        return std::min(i + 1, s.size());
    }
    if (open == '{' || open == '[') {
        int depth = 0;
        for (size_t i = at; i < s.size(); ++i) {
            if (s[i] == '{' || s[i] == '[') ++depth;
            if ((s[i] == '}' || s[i] == ']') && --depth == 0) return i + 1;
        }
        return s.size();
    }
    size_t i = at;
    while (i < s.size() && !endsValue(s[i])) ++i;
    return i;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void IOSLogReceiver::Initialize() {
    std::lock_guard lock(m_instanceLock);
    if (_instance.get()) return;
    engine::SceneObject* obj = engine::SceneObject::create("IOSLogReceiver");
    obj->keepAcrossScenes();
    _instance = obj->add<IOSLogReceiver>();
}

void IOSLogReceiver::onEnable() {
    m_iSink = engine::log::addSink([](const engine::log::Line& line) {
        std::string site;
        if (line.file && *line.file) site = std::string(line.file) + ":" + std::to_string(line.line);
        try {
            QueueHostErrorLog(line.text, site, line.level);
        } catch (...) {
            // A fault of the collector never reaches the thread that logged.
        }
    });
}

void IOSLogReceiver::onDisable() {
    if (m_iSink) engine::log::removeSink(m_iSink);
    m_iSink = 0;
}

const char* IOSLogReceiver::levelName(engine::log::Level level) {
    switch (level) {
        case engine::log::Level::Error: return "Error";
        case engine::log::Level::Exception: return "Exception";
        default: return "";
    }
}

std::string IOSLogReceiver::stableHash(std::string_view text) {
    uint32_t h = 2166136261u;
    engine::forEachUtf16Unit(text, [&](char16_t unit) {
        h ^= uint32_t(unit);
        h *= 16777619u;
    });
    char out[9];
    std::snprintf(out, sizeof out, "%08x", h);
    return out;
}

std::string IOSLogReceiver::firstStackLine(std::string_view stackTrace) {
    size_t end = stackTrace.find('\n');
    if (end == std::string_view::npos) end = stackTrace.find('\r');
    std::string_view line = stackTrace.substr(0, end);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

std::string IOSLogReceiver::redact(std::string_view text) {
    std::string out(text);
    // AppInfo belongs to the main thread; lines from workers read the copy it
    // keeps here, refreshed every frame.
    std::string token;
    if (engine::MainThread::isMainThread()) {
        token = AppInfo::strToken;
    } else {
        std::lock_guard lock(m_hostErrorLogLock);
        token = s_strTokenCopy;
    }
    if (token.size() >= 4) {
        for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + 3)) out.replace(at, token.size(), "***");
    }
    for (std::string_view key : kSecretKeys) {
        std::string low = lower(out);
        for (size_t at = low.find(key); at != std::string::npos; at = low.find(key, at + 1)) {
            size_t i = at + key.size();
            while (i < out.size() && (std::isalnum(static_cast<unsigned char>(out[i])) || out[i] == '_')) ++i;  // strToken, purchaseData
            while (i < out.size() && (out[i] == '"' || out[i] == '\'' || out[i] == ' ')) ++i;
            if (i >= out.size() || (out[i] != '=' && out[i] != ':')) continue;
            ++i;
            while (i < out.size() && out[i] == ' ') ++i;
            size_t end = valueEnd(out, i);
            if (i < out.size() && (out[i] == '"' || out[i] == '\'') && end - i >= 2 && out[end - 1] == out[i]) {
                ++i;  // keep the quotes, so the text around stays readable JSON
                --end;
            }
            if (end <= i) continue;
            out.replace(i, end - i, "***");
            low = lower(out);
        }
    }
    return out;
}

void IOSLogReceiver::setClock(std::function<int64_t()> clock) {
    std::lock_guard lock(clockLock);
    customClock = std::move(clock);
}

int64_t IOSLogReceiver::nowTicks() {
    {
        std::lock_guard lock(clockLock);
        if (customClock) return customClock();
    }
    using namespace std::chrono;
    return kUnixEpochTicks + duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

bool IOSLogReceiver::IsHostErrorLogLimited(const std::string& signature, int64_t now) {
    if (signature.empty()) return false;
    auto found = m_hostErrorLogTimes.find(signature);
    if (found != m_hostErrorLogTimes.end() && now - found->second < HOST_ERROR_LOG_LIMIT_INTERVAL_TICKS) return true;
    std::erase_if(m_hostErrorLogTimes,
                  [&](const auto& entry) { return now - entry.second >= HOST_ERROR_LOG_LIMIT_INTERVAL_TICKS; });
    if (m_hostErrorLogTimes.size() > MAX_HOST_ERROR_SIGNATURE_COUNT - 1 && !m_hostErrorLogTimes.count(signature)) {
        auto oldest = m_hostErrorLogTimes.begin();
        for (auto it = m_hostErrorLogTimes.begin(); it != m_hostErrorLogTimes.end(); ++it) {
            if (it->second < oldest->second) oldest = it;
        }
        m_hostErrorLogTimes.erase(oldest);
    }
    m_hostErrorLogTimes[signature] = now;
    return false;
}

void IOSLogReceiver::QueueHostErrorLog(std::string_view message, std::string_view stackTrace, engine::log::Level level) {
    if (m_bSendingHostErrorLog || IsHostErrorSendClosed()) return;
    const std::string name = levelName(level);
    if (name.empty()) return;
    if (!message.empty() && message.find(LogManager::IgnoreReportKeyword) != std::string_view::npos) return;

    const std::string signature = name + "|" + stableHash(message) + "|" + stableHash(firstStackLine(stackTrace));
    const int64_t now = nowTicks();
    std::string text = "Host traceback\n[" + name + "] " + std::string(message);
    if (!stackTrace.empty()) text += "\n" + std::string(stackTrace);
    text = redact(text);
    if (engine::utf16Length(text) > MAX_HOST_ERROR_LOG_LENGTH) {
        text = std::string(engine::leftUtf16(text, MAX_HOST_ERROR_LOG_LENGTH)) + "\n...truncated";
    }

    std::lock_guard lock(m_hostErrorLogLock);
    if (IsHostErrorLogLimited(signature, now)) return;
    while (m_hostErrorLogs.size() >= MAX_PENDING_HOST_ERROR_LOG) m_hostErrorLogs.pop_front();
    m_hostErrorLogs.push_back(std::move(text));
}

void IOSLogReceiver::FlushHostErrorLogs() {
    {
        std::lock_guard lock(m_hostErrorLogLock);
        if (s_strTokenCopy != AppInfo::strToken) s_strTokenCopy = AppInfo::strToken;
    }
    if (IsHostErrorSendClosed()) {
        std::lock_guard lock(m_hostErrorLogLock);
        m_hostErrorLogs.clear();
        return;
    }
    using S = HallServices;
    if (!S::hallHttpReady || !S::hallHttpReady() || !S::sendEventLog) return;
    for (int32_t sent = 0; sent < MAX_SEND_HOST_ERROR_LOG_PER_FRAME; ++sent) {
        std::string report;
        {
            std::lock_guard lock(m_hostErrorLogLock);
            if (m_hostErrorLogs.empty()) return;
            report = std::move(m_hostErrorLogs.front());
            m_hostErrorLogs.pop_front();
        }
        m_bSendingHostErrorLog = true;
        try {
            S::sendEventLog(0, HOST_ERROR_EVENT_TYPE, report);
        } catch (...) {
            // The report is lost; the next one goes on the next frame.
        }
        m_bSendingHostErrorLog = false;
    }
}

void IOSLogReceiver::resetState() {
    std::lock_guard lock(m_hostErrorLogLock);
    m_hostErrorLogs.clear();
    m_hostErrorLogTimes.clear();
}

size_t IOSLogReceiver::pendingCount() {
    std::lock_guard lock(m_hostErrorLogLock);
    return m_hostErrorLogs.size();
}
