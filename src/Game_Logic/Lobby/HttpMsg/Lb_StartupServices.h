#pragma once
// What the start-up road (login screen and version check) asks of services
// that other parts of the hall install when they start: the game-progress
// recorder, game events, the error-report collector, the message-box UI, the
// loading screen's game info, the app-wide object and the update dialog. An
// unset service is skipped.
#include <cstdint>
#include <functional>
#include <string>

struct Lb_StartupServices {
    // Recorder step of the first lobby state (per device).
    static inline std::function<void(int32_t step)> recordStep;
    // The recorder's addresses and identity: (url, url2, device id, agent id, app version).
    static inline std::function<void(const std::string&, const std::string&, const std::string&, int32_t, float)>
        setupRecorder;
    static inline std::function<void(const std::string& name, const std::string& order, double amount)> gameEvent;
    static inline std::function<void()> initErrorReports;
    static inline std::function<void()> msgBoxLoadUI;
    static inline std::function<void()> msgBoxDestroyUI;
    static inline std::function<void()> clearGameInfo;
    static inline std::function<void()> globalMono;
    // The update dialog of the login screen: (message, update, later or none, awards).
    static inline std::function<void(const std::string&, std::function<void()>, std::function<void()>, int64_t)>
        showUtDialog;

    static void record(int32_t step) {
        if (recordStep) recordStep(step);
    }
    static void run(const std::function<void()>& fn) {
        if (fn) fn();
    }
};
