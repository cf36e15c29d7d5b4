#pragma once
// What the push/analytics/crash bridge needs of the outside kit. The kit is
// not on this platform: the desktop default answers "available" at once,
// completes topic calls at once and records nothing; tests install a fake.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <variant>

class IFirebaseKit {
public:
    using ParamValue = std::variant<std::string, double>;
    using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
    // `data` may be empty (a message without data).
    using MessageHandler =
        std::function<void(const std::string& from, const std::map<std::string, std::string>& data)>;

    virtual ~IFirebaseKit() = default;
    // Dependency check and repair; `done` runs on the main thread with the
    // resulting status name ("available" when usable).
    virtual void checkAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void setMessagingHandlers(TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual std::shared_future<void> subscribe(const std::string& topic) = 0;
    virtual std::shared_future<void> unsubscribe(const std::string& topic) = 0;
    virtual void logEvent(const std::string& name, const std::map<std::string, ParamValue>& params) = 0;
    virtual void setCrashCollection(bool enabled, bool uncaughtAsFatal) = 0;
    virtual void setCrashUserId(const std::string& id) = 0;
};

class DesktopFirebaseKit : public IFirebaseKit {
public:
    void checkAndFixDependencies(std::function<void(const std::string&)> done) override { done("available"); }
    void setMessagingHandlers(TokenHandler, MessageHandler) override {}
    std::shared_future<void> subscribe(const std::string&) override { return ready(); }
    std::shared_future<void> unsubscribe(const std::string&) override { return ready(); }
    void logEvent(const std::string&, const std::map<std::string, ParamValue>&) override {}
    void setCrashCollection(bool, bool) override {}
    void setCrashUserId(const std::string&) override {}

private:
    static std::shared_future<void> ready() {
        std::promise<void> p;
        p.set_value();
        return p.get_future().share();
    }
};
