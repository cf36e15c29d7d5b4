/*
 * Runs the lobby script's LINE login and unlink against an in-process kit and checks both ends of
 * the exchange. The step installs the kit, calls linkLine, and pumps frames until the script
 * records a kept token or a failure. It then calls unlinkLine on the same session, so the login
 * has to succeed first. The kit counts the calls it receives, while the script's results are read
 * back from its Lua globals.
 */
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/LineKit.h"
#include "LobbyTourRoad.h"
#include "Road.h"
#include "RunReport.h"
#include "ServicesRoad.h"
#include "Trace.h"
#include "engine/lua/LuaHost.h"

namespace road {

namespace {

// The phone's LINE app as the hall's kit meets it: the player allows the
// login; the token it then keeps verifies for the channel until the logout.
// It answers at once.
class DesktopLineKit : public ILineKit {
public:
    static constexpr const char* kChannel = "1650001001";
    static constexpr const char* kName = "Dana Line";
    static constexpr const char* kUserId = "U10002001";
    static constexpr int64_t kExpiresIn = 2592000;

    std::string channelId() override { return kChannel; }
    std::optional<LineAccessToken> currentAccessToken() override {
        if (!loggedIn_) return std::nullopt;
        return LineAccessToken{"desktop-line-token", kExpiresIn};
    }
    void login(const std::vector<std::string>& scopes, std::function<void(const LineResult<LineLoginResult>&)> done) override {
        ++logins;
        asked = scopes;
        // Set before the callback, because done runs inside this call and may itself ask for the
        // token, the profile or a verification.
        loggedIn_ = true;
        done(LineLoginResult{profile()});
    }
    void logout(std::function<void(const std::optional<LineError>&)> done) override {
        ++logouts;
        loggedIn_ = false;
        done(std::nullopt);
    }
    void verifyAccessToken(std::function<void(const LineResult<LineAccessTokenVerifyResult>&)> done) override {
        if (!loggedIn_) return done(LineError{401, "The access token is invalid"});
        done(LineAccessTokenVerifyResult{kChannel, "profile openid", kExpiresIn});
    }
    void getProfile(std::function<void(const LineResult<LineUserProfile>&)> done) override {
        if (!loggedIn_) return done(LineError{401, "Not logged in"});
        done(profile());
    }

    int logins = 0, logouts = 0;
    std::vector<std::string> asked;

private:
    static LineUserProfile profile() { return {kName, kUserId}; }
    bool loggedIn_ = false;
};

}  // namespace

std::optional<StepFailure> lineAccount(engine::EngineHost& host, RunReport& report, double stepTimeout,
                                       double frameRate, Trace* trace) {
    const char* step = "line account";
    engine::lua::LuaHost* lua = hallState();
    if (!lua) return StepFailure{step, "no hall Lua state"};
    auto kit = std::make_shared<DesktopLineKit>();
    setLineKit(kit);
    // Clears the installed kit on each return path, early failures included. Declared after kit,
    // it is destroyed first, while this function still holds its reference.
    struct Uninstall {
        ~Uninstall() { setLineKit(nullptr); }
    } uninstall;
    // Reads the global afresh on each call, so the wait conditions below see what the script wrote
    // during the last frame.
    const auto line = [lua](const char* what) { return lua->global(std::string("lobby_main_logic.line.") + what); };
    CheckCounts counts;
    if (auto failed = showWidget(step, *lua, "linkLine")) return failed;
    // A recorded failure also ends the wait, so it is reported with its own text and not as a
    // timeout.
    if (!frameUntil(host, [&] { return !line("kept").isNil() || !line("failed").isNil(); }, stepTimeout, frameRate))
        return StepFailure{step, timedOut("the lobby never heard the login", stepTimeout)};
    if (!line("failed").isNil()) return StepFailure{step, "the login failed: " + line("failed").toString()};
    // The vectors compare in order: "openid" before "profile" would fail, and so would a second
    // login.
    counts.check("logins as allowed", kit->logins == 1 && kit->asked == std::vector<std::string>{"profile", "openid"});
    counts.check("profiles shown", line("name").toString() == DesktopLineKit::kName &&
                                       line("userId").toString() == DesktopLineKit::kUserId);
    // Compared as text, so the script's value must print as 2592000; 2592000.0 would not match.
    counts.check("tokens kept", line("kept").truthy() && line("expires").toString() == std::to_string(DesktopLineKit::kExpiresIn));
    if (auto failed = showWidget(step, *lua, "unlinkLine")) return failed;
    if (!frameUntil(host, [&] { return line("unlinked").truthy(); }, stepTimeout, frameRate))
        return StepFailure{step, timedOut("the lobby never heard the unlink", stepTimeout)};
    counts.check("unlinks", kit->logouts == 1 && !line("keptAfter").truthy());
    // Mismatched counts have only been collected so far; they are logged and turned into a failure
    // here.
    return endWidgetStep(step, "line", "line", report, trace, counts, {});
}

}  // namespace road
