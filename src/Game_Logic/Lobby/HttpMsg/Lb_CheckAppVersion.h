#pragma once
// The version check: asks the hall (message 40963) whether this app version
// may run, stores what the reply carries in the hall's global data, and then
// lets start-up go on, offers or forces an app update, shows a maintenance
// message, or offers a retry. A reply that is missing, not JSON, or lacks a
// required key (or has one of another kind) is treated as no content: the
// "lobby.msgbox.app.check.error" box with retry, and nothing of it applied.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/Json.h"
#include "engine/core/Hook.h"

class Bs_GlobalData;
class CHttpRequest;

class Lb_CheckAppVersionHandler {
public:
    Lb_CheckAppVersionHandler() = delete;

    static constexpr int32_t APP_CHECK_VERSION_MSG = 40963;
    static constexpr int32_t FLAG_CLICK_GAME = 0x10;
    static constexpr int32_t FLAG_MAINTAIN = 0x01;
    static constexpr int32_t FLAG_OPTIONAL_UT = 0x02;
    static constexpr int32_t FLAG_FORCE_UT = 0x04;

    static inline engine::Hook<void()> onNotUtApp{"Lb_CheckAppVersionHandler::onNotUtApp", "hall"};

    static void checkAppVersion();
    static void handleCheckAppVersionRes(const std::shared_ptr<CHttpRequest>& request,
                                         const std::optional<std::string>& text);
    static void showUtMsg(const std::string& message, std::function<void()> ok, std::function<void()> later);
    static void onUtApp();
    static void notUtApp();
    static void onMaintainance();

    // The request's JSON text (key order as sent).
    static std::string buildRequest();
    // Applies a reply to the global data; false (nothing applied) when a
    // required key is missing or a value has another kind.
    static bool applyReply(const std::string& text, Bs_GlobalData& data);
};
