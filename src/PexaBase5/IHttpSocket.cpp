#include "PexaBase5/IHttpSocket.h"

#include "engine/core/Executor.h"
#include "engine/core/Log.h"

void IHttpSocket::RunInBackground(std::function<void()> job) {
    if (!engine::Executor::shared().submit(std::move(job)))
        ENGINE_LOG_WARN("http fetch not started: the client is shutting down");
}

bool IHttpSocket::ShuttingDown() { return engine::Executor::shared().stopping(); }
