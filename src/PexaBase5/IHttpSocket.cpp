#include "PexaBase5/IHttpSocket.h"

#include "engine/core/Executor.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/net/Traffic.h"

void IHttpSocket::RunInBackground(std::function<void()> job) {
    // A visit hands its result over by the done flag it sets before returning.
    engine::net::transferStarted();
    auto counted = [job = std::move(job)] {
        auto handedOver = engine::scopeGuard([] { engine::net::transferHandedOver(); });
        job();
    };
    if (!engine::Executor::shared().submit(std::move(counted))) {
        engine::net::transferHandedOver();
        ENGINE_LOG_WARN("http fetch not started: the client is shutting down");
    }
}

bool IHttpSocket::ShuttingDown() { return engine::Executor::shared().stopping(); }
