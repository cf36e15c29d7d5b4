/*
 * Holds the one kit that the hall talks to and supplies a stand-alone null kit when none is
 * installed. The null kit answers each request inside the call itself, so callers get their
 * callback before the call returns.
 */
#include "Game_Logic/Base/Bs_FbSdk.h"

namespace {

constexpr const char* kUnavailable = "social kit unavailable";

// No kit in this build: initialisation completes at once, nobody is logged in
// and every request fails.
class NullFbSdk : public Bs_FbSdk {
public:
    bool isInitialized() override { return initialized_; }
    void init(std::function<void()> onInitComplete) override {
        // Set before the callback runs, so code in it already sees an initialised kit.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    }
    bool isLoggedIn() override { return false; }
    std::string currentAccessToken() override { return {}; }
    std::string currentAuthenticationToken() override { return {}; }
    std::optional<FbProfile> currentProfile() override { return std::nullopt; }
    void logInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const FbLoginResult&)> done) override {
        // Reported as an error and not as a cancellation.
        if (done) done(FbLoginResult{false, kUnavailable, {}});
    }
    void logOut() override {}
    void shareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(const FbShareResult&)> done) override {
        if (done) done(FbShareResult{false, kUnavailable, {}});
    }
    std::string graphApiVersion() override { return {}; }
    void api(const std::string&, const std::string&, const FbParams&,
             std::function<void(const FbGraphResult&)> done) override {
        FbGraphResult r;
        r.hasError = true;
        r.error = kUnavailable;
        if (done) done(r);
    }
    void logAppEvent(const std::string&, std::optional<float>, const FbParams&) override {}
    void logPurchase(float, const std::string&, const FbParams&) override {}

private:
    bool initialized_ = false;
};

// The static is built on first use, so current() works even during static initialisation. It is
// returned by reference so that install can replace it.
std::shared_ptr<Bs_FbSdk>& installed() {
    static std::shared_ptr<Bs_FbSdk> sdk = std::make_shared<NullFbSdk>();
    return sdk;
}

}  // namespace

// The reference does not keep the kit alive: a later install may destroy the kit it points to.
Bs_FbSdk& Bs_FbSdk::current() { return *installed(); }

void Bs_FbSdk::install(std::shared_ptr<Bs_FbSdk> sdk) {
    // The pointer is never left null, which current() relies on when it dereferences it.
    installed() = sdk ? std::move(sdk) : std::make_shared<NullFbSdk>();
}
