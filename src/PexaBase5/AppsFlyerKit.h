#pragma once
// What the install-attribution callbacks and the login start-up need of the
// outside attribution kit. The kit is not on this platform: the desktop
// default has an empty id, starts without error and never calls back; tests
// install a recording fake and call the listener themselves.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The kit's conversion listener, in the kit's slot order.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct DeepLinkArgs {
    std::string status;
    std::string error;
    bool isDeferred = false;
    std::optional<std::string> deepLinkValue;
};

class IAppsFlyerKit {
public:
    virtual ~IAppsFlyerKit() = default;
    // This installation's id; may throw when the kit fails.
    virtual std::string getAppsFlyerId() = 0;
    virtual void initSDK(const std::string& devKey, const std::string& appId, IConversionListener* listener) = 0;
    virtual void startSDK() = 0;
    // Null args: the kit gave none.
    virtual void setDeepLinkHandler(std::function<void(const DeepLinkArgs*)> handler) = 0;
    virtual void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

class DesktopAppsFlyerKit : public IAppsFlyerKit {
public:
    std::string getAppsFlyerId() override { return {}; }
    void initSDK(const std::string&, const std::string&, IConversionListener*) override {}
    void startSDK() override {}
    void setDeepLinkHandler(std::function<void(const DeepLinkArgs*)>) override {}
    void sendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

// The kit in use (the desktop default until one is installed).
IAppsFlyerKit& appsFlyerKit();
void setAppsFlyerKit(std::shared_ptr<IAppsFlyerKit> kit);
