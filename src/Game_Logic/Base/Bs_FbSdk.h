#pragma once
// The hall's view of the social network's client kit: what Bs_FBHelper calls
// and the results it relies on. The kit itself lives outside the system; a
// build without it gets the null kit (never logged in, every request fails
// with "social kit unavailable"), tests install a recording fake.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using FbParams = std::map<std::string, std::string>;

// A login's outcome. rawResult may carry tokens: it is never logged.
struct FbLoginResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

struct FbProfile {
    std::string name;
    std::string userId;
    std::string email;
    std::string imageUrl;
};

struct FbShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

// A Graph API answer; hasError with an empty error text still counts as an error.
class FbGraphResult {
public:
    bool hasError = false;
    std::string error;
    std::string rawResult;
    bool cancelled = false;
};

class Bs_FbSdk {
public:
    virtual ~Bs_FbSdk() = default;

    virtual bool isInitialized() = 0;
    virtual void init(std::function<void()> onInitComplete) = 0;
    virtual bool isLoggedIn() = 0;
    virtual std::string currentAccessToken() = 0;
    virtual std::string currentAuthenticationToken() = 0;
    virtual std::optional<FbProfile> currentProfile() = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FbLoginResult&)> done) = 0;
    virtual void logOut() = 0;
    virtual void shareLink(const std::string& link, const std::string& title, const std::string& description,
                           const std::string& picture, std::function<void(const FbShareResult&)> done) = 0;
    virtual std::string graphApiVersion() = 0;
    // The kit's own Graph API call.
    virtual void api(const std::string& query, const std::string& method, const FbParams& formData,
                     std::function<void(const FbGraphResult&)> done) = 0;
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum, const FbParams& params) = 0;
    virtual void logPurchase(float amount, const std::string& currency, const FbParams& params) = 0;

    // The kit in use (the null kit unless one was installed).
    static Bs_FbSdk& current();
    // Installs a kit (null: back to the null kit).
    static void install(std::shared_ptr<Bs_FbSdk> sdk);
};
