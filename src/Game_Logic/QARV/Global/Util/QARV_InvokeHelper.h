#pragma once
// A persistent component other code runs its tasks on (so they outlive the
// objects they move), and a fetch of one JSON record over HTTP.
//
//   QARV_InvokeHelper::inst()->startTask(QARV_InvokeHelper::WWWRequestUrl<Info>(
//       url, [](bool succeeded, const Info& info) { ... }));
//
// The fetch takes https, or plain http only to hosts in s_allowedHttpHosts;
// bodies above s_maxBodyBytes and requests slower than s_timeoutMs fail. The
// log shows the address without its query, the status and the body's length,
// never the body. A failure calls back with false and an empty record.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"

template <class T>
using UrlRequestCallback = std::function<void(bool succeeded, const T& t)>;

class QARV_InvokeHelper : public FishBehaviour {
public:
    static inline engine::Ref<QARV_InvokeHelper> g_pSelf;

    static inline std::vector<std::string> s_allowedHttpHosts;
    static inline uint64_t s_maxBodyBytes = 1 << 20;
    static inline int64_t s_timeoutMs = 10000;

    static QARV_InvokeHelper* inst();
    void Init();
    // One placed in a scene becomes the instance when there is none yet.
    void onCreate() override;

    // "https://host/path", or "http://<allowed host>...".
    static bool IsAllowedUrl(const std::string& url);

    template <class T>
    static engine::Task WWWRequestUrl(std::string url, UrlRequestCallback<T> func) {
        std::unique_ptr<engine::net::WebRequest> request = StartFetch(url);
        if (request) {
            while (!request->isDone()) co_await engine::nextFrame();
        }
        T record{};
        const bool succeeded = request && Finish(*request, [&](const nlohmann::json& j) { record = j.get<T>(); });
        if (func) func(succeeded, succeeded ? record : T{});
    }

    // Runs the fetch on this component, so it outlives the caller's objects.
    template <class T>
    engine::TaskHandle SendHttpRequest(std::string url, UrlRequestCallback<T> func) {
        return startTask(WWWRequestUrl<T>(std::move(url), std::move(func)));
    }

    static void Reset();

private:
    // The address up to its query or fragment.
    static std::string LoggedUrl(const std::string& url);
    // None (logged) when the address is refused.
    static std::unique_ptr<engine::net::WebRequest> StartFetch(const std::string& url);
    // Logs the outcome and reads the body into the record; false on any failure.
    static bool Finish(const engine::net::WebRequest& request, const std::function<void(const nlohmann::json&)>& read);
};
