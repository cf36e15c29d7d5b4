#pragma once
// What the LINE login helper needs of the outside LINE client kit. Each call
// answers once, through its callback, with a result or an error. The kit is
// not on this platform: by default there is no instance.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct LineError {
    int32_t code = 0;
    std::string message;
};

struct LineUserProfile {
    std::string displayName;
    std::string userId;
};

struct LineLoginResult {
    LineUserProfile userProfile;
};

struct LineAccessToken {
    std::string value;
    int64_t expiresIn = 0;  // seconds
};

struct LineAccessTokenVerifyResult {
    std::string clientId;
    std::string scope;
    int64_t expiresIn = 0;
};

template <class T>
using LineResult = std::variant<T, LineError>;

class ILineKit {
public:
    virtual ~ILineKit() = default;
    virtual std::string channelId() = 0;  // may throw
    virtual std::optional<LineAccessToken> currentAccessToken() = 0;
    virtual void login(const std::vector<std::string>& scopes, std::function<void(const LineResult<LineLoginResult>&)> done) = 0;
    // No error: logged out.
    virtual void logout(std::function<void(const std::optional<LineError>&)> done) = 0;
    virtual void verifyAccessToken(std::function<void(const LineResult<LineAccessTokenVerifyResult>&)> done) = 0;
    virtual void getProfile(std::function<void(const LineResult<LineUserProfile>&)> done) = 0;
};

// The kit instance, or null when there is none (the default here).
ILineKit* lineKit();
void setLineKit(std::shared_ptr<ILineKit> kit);
