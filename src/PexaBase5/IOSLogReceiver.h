#pragma once
// The error-report collector. Every error or exception line that reaches the
// engine log without the marker "[ignore_report]" becomes a report: repeats of
// one signature are held back for 10 s, at most 20 wait, and one per frame is
// sent to the hall as user event 234. Lines are queued on the thread that
// logged them; sending runs on the main thread. Tokens, auth codes and purchase
// data are blanked before a report leaves the device.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

class IOSLogReceiver : public engine::Component {
public:
    static constexpr int32_t HOST_ERROR_EVENT_TYPE = 234;
    static constexpr size_t MAX_PENDING_HOST_ERROR_LOG = 20;
    static constexpr int32_t MAX_SEND_HOST_ERROR_LOG_PER_FRAME = 1;
    static constexpr size_t MAX_HOST_ERROR_LOG_LENGTH = 6000;  // UTF-16 units
    static constexpr int64_t HOST_ERROR_LOG_LIMIT_INTERVAL_TICKS = 100000000;  // 10 s in 100 ns ticks
    static constexpr size_t MAX_HOST_ERROR_SIGNATURE_COUNT = 100;

    static inline engine::Ref<IOSLogReceiver> _instance;

    // Makes the collector once, on the persistent object "IOSLogReceiver".
    static void Initialize();
    static void SetHostErrorSendClose(int32_t close) { m_iHostErrorSendClose.store(close); }
    static bool IsHostErrorSendClosed() { return m_iHostErrorSendClose.load() > 0; }

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override { FlushHostErrorLogs(); }

    // On the logging thread; never throws, never logs.
    static void QueueHostErrorLog(std::string_view message, std::string_view stackTrace, engine::log::Level level);
    static void FlushHostErrorLogs();

    // "Error" or "Exception"; empty for levels that are never reported.
    static const char* levelName(engine::log::Level level);
    // 32-bit FNV-1a over UTF-16 units, 8 lower-case hex digits.
    static std::string stableHash(std::string_view text);
    static std::string firstStackLine(std::string_view stackTrace);
    // Blanks the values of token, auth code, password, signature and purchase
    // fields, and the logged-in user's token wherever it appears.
    static std::string redact(std::string_view text);
    static bool IsHostErrorLogLimited(const std::string& signature, int64_t now);

    // UTC ticks of 100 ns; tests install their own clock (empty restores).
    static void setClock(std::function<int64_t()> clock);
    static int64_t nowTicks();
    // Forgets the queue and the signatures (tests).
    static void resetState();
    static size_t pendingCount();

    static inline std::mutex m_instanceLock;
    static inline std::mutex m_hostErrorLogLock;
    static inline std::deque<std::string> m_hostErrorLogs;
    static inline std::map<std::string, int64_t> m_hostErrorLogTimes;
    static inline std::atomic<int32_t> m_iHostErrorSendClose{0};
    // Per thread: only the sending thread's own lines are ignored while it sends.
    static inline thread_local bool m_bSendingHostErrorLog = false;

private:
    static inline std::string s_strTokenCopy;  // the login token for redaction off the main thread
    int m_iSink = 0;
};
