#pragma once
// The error reports of a run as the embedded hall received them: the user
// events (message 40977, JSON) of the collector's type 234. Ordinary error
// logging marks its lines "[ignore_report]" and is never reported; only the
// lines logged to be reported (and errors reaching the engine log by other
// roads) may come.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "PexaBase5/IOSLogReceiver.h"
#include "PexaBase5/LogManager.h"
#include "operator/HallMessagePeer.h"

namespace road {

// The reports' texts, in the order the hall received them.
inline std::vector<std::string> errorReports(const std::vector<localop::HallMessage>& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) {
        if (m.type != Lb_HttpMsgId::LOBBY_EVENT_LOG_MSG) continue;
        const auto j = nlohmann::json::parse(m.body, nullptr, false);
        if (!j.is_object() || !j.contains("event_type") || !j["event_type"].is_number_integer() ||
            j["event_type"].get<int64_t>() != IOSLogReceiver::HOST_ERROR_EVENT_TYPE)
            continue;
        const auto detail = j.find("event_detail");
        out.push_back(detail != j.end() && detail->is_string() ? detail->get<std::string>() : std::string());
    }
    return out;
}

// "N error lines reported to the hall, none marked not to be reported".
inline std::string errorReportsLine(const std::vector<localop::HallMessage>& messages) {
    return fmt::format("{} error lines reported to the hall, none marked not to be reported",
                       errorReports(messages).size());
}

// Why the reports are wrong: one that carries the marker, named by its first two lines.
inline std::optional<std::string> errorReportsFailure(const std::vector<localop::HallMessage>& messages) {
    for (const auto& text : errorReports(messages))
        if (text.find(LogManager::IgnoreReportKeyword) != std::string::npos) {
            const size_t second = text.find('\n');
            const size_t end = second == std::string::npos ? second : text.find('\n', second + 1);
            return "the hall got a report of a line marked not to be reported: " + text.substr(0, end);
        }
    return std::nullopt;
}

}  // namespace road
