#pragma once
// One background fetch of one address: the request queue starts it with
// AsyncVisit, polls isDone on the main thread and then reads the body or the
// error. Body and error are stored before the done flag is raised.
#include <functional>
#include <optional>
#include <string>

#include "PexaBase5/NetTypes.h"

class IHttpSocket {
public:
    virtual ~IHttpSocket() = default;
    // Runs SyncVisit on a worker thread and returns at once.
    virtual void AsyncVisit(const std::string& url) = 0;
    // The body, or none after a failure.
    virtual std::optional<NetBytes> SyncVisit(const std::string& url) = 0;
    virtual void CancelRequest() = 0;
    // The body as text; none without a body.
    virtual std::optional<std::string> getText() const = 0;
    virtual std::optional<NetBytes> getBytes() const = 0;
    // The host to name in the request; none: the address's own host.
    virtual void setHost(std::optional<std::string> host) = 0;
    virtual bool isDone() const = 0;
    virtual std::string getError() const = 0;

    // Runs a fetch off the main thread, as a job of the engine's executor:
    // fetches block (connect, read), so they stay off the socket pool. Jobs
    // still running when the client shuts down are waited for; fetches bound
    // their own waits. A fetch asked for during shutdown never starts.
    static void RunInBackground(std::function<void()> job);
    // True while the client shuts down: running fetches give up.
    static bool ShuttingDown();
};
