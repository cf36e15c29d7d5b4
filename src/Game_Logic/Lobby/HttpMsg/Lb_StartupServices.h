#pragma once
// What the start-up road (login screen and version check) asks of services
// that other parts of the hall install when they start: the game-progress
// recorder, game events, the error-report collector, the message-box UI, the
// loading screen's game info, the app-wide object and the update dialog. An
// unset service is skipped.
#include <cstdint>
#include <functional>
#include <string>
#include "engine/core/Hook.h"

struct Lb_StartupServices {
    // Recorder step of the first lobby state (per device).
    static inline engine::Hook<void(int32_t step)> recordStep{"Lb_StartupServices::recordStep", "hall"};
    // The recorder's addresses and identity: (url, url2, device id, agent id, app version).
    static inline engine::Hook<void(const std::string&, const std::string&, const std::string&, int32_t, float)>
        setupRecorder{"Lb_StartupServices::setupRecorder", "hall"};
    static inline engine::Hook<void(const std::string& name, const std::string& order, double amount)> gameEvent{"Lb_StartupServices::gameEvent", "hall"};
    static inline engine::Hook<void()> initErrorReports{"Lb_StartupServices::initErrorReports", "hall"};
    static inline engine::Hook<void()> msgBoxLoadUI{"Lb_StartupServices::msgBoxLoadUI", "hall"};
    static inline engine::Hook<void()> msgBoxDestroyUI{"Lb_StartupServices::msgBoxDestroyUI", "hall"};
    static inline engine::Hook<void()> clearGameInfo{"Lb_StartupServices::clearGameInfo", "hall"};
    static inline engine::Hook<void()> globalMono{"Lb_StartupServices::globalMono", "hall"};
    // The update dialog of the login screen: (message, update, later or none, awards).
    static inline engine::Hook<void(const std::string&, std::function<void()>, std::function<void()>, int64_t)>
        showUtDialog{"Lb_StartupServices::showUtDialog", "hall"};

    static void record(int32_t step) {
        if (recordStep) recordStep(step);
    }
    static void run(const std::function<void()>& fn) {
        if (fn) fn();
    }
};
