#include <fmt/format.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "LobbyTourRoad.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/FirebaseKit.h"
#include "Road.h"
#include "RunReport.h"
#include "Trace.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"

namespace road {

namespace {

constexpr const char* kPushToken = "desktop-push-0001";
constexpr const char* kSender = "hall-push";
constexpr const char* kGift = "WELCOME500";

// The push kit of the desktop app: it is always available, hands the app its
// token at the next frame once the app listens, takes topic calls at once (in
// the order they come) and brings the hall's push messages as the phone does.
class DesktopPushKit : public IFirebaseKit {
public:
    std::vector<std::string> topicCalls;  // "+topic" subscribed, "-topic" unsubscribed

    void checkAndFixDependencies(std::function<void(const std::string&)> done) override { done("available"); }
    void setMessagingHandlers(TokenHandler onToken, MessageHandler onMessage) override {
        onMessage_ = std::move(onMessage);
        engine::EngineHost::postAtFrameStart([onToken = std::move(onToken)] { onToken("", kPushToken); });
    }
    std::shared_future<void> subscribe(const std::string& topic) override { return done("+" + topic); }
    std::shared_future<void> unsubscribe(const std::string& topic) override { return done("-" + topic); }
    void logEvent(const std::string&, const std::map<std::string, ParamValue>&) override {}
    void setCrashCollection(bool, bool) override {}
    void setCrashUserId(const std::string&) override {}

    // A push message from the hall, heard at the next frame.
    bool deliver(const std::string& from, std::map<std::string, std::string> data) {
        if (!onMessage_) return false;
        engine::EngineHost::postAtFrameStart([on = onMessage_, from, data = std::move(data)] { on(from, data); });
        return true;
    }

private:
    std::shared_future<void> done(std::string call) {
        topicCalls.push_back(std::move(call));
        std::promise<void> p;
        p.set_value();
        return p.get_future().share();
    }
    MessageHandler onMessage_;
};

std::shared_ptr<DesktopPushKit>& pushKit() {
    static std::shared_ptr<DesktopPushKit> kit;
    return kit;
}

}  // namespace

void installDesktopPush() {
    pushKit() = std::make_shared<DesktopPushKit>();
    FirebaseHelper::setKit(pushKit());
}

std::optional<StepFailure> followPush(engine::EngineHost& host, RunReport& report, double stepTimeout, double frameRate,
                                      Trace* trace) {
    const char* step = "push messages";
    engine::lua::LuaHost* lua = hallState();
    Bs_GlobalData* g = Bs_GlobalData::current();
    DesktopPushKit* kit = pushKit().get();
    if (!lua || !g || !g->userInfo) return StepFailure{step, "no hall Lua state"};
    if (!kit) return StepFailure{step, "the app has no push kit"};
    const HallGate gate;
    kit->topicCalls.clear();
    if (auto failed = showWidget(step, *lua, "followPush")) return failed;
    CheckCounts counts;
    FirebaseHelper* helper = FirebaseHelper::Instance();
    const bool applied = framePlayUntil(
        host, [helper] { return helper->subscribeList().empty() && helper->unsubscribeList().empty(); }, stepTimeout,
        frameRate);
    // The other levels' topics dropped (the last asked first), then the
    // player's level and channel followed, the same way round.
    const int level = g->userInfo->iVipLevel();
    const int levels = int(lua->global("lobby_main_logic.PUSH_LEVELS").asInt());
    std::vector<std::string> expected;
    for (int n = levels - 1; n >= 0; --n)
        if (n != level) expected.push_back(fmt::format("-vip_{}", n));
    expected.push_back(fmt::format("+vip_{}", level));
    expected.push_back(fmt::format("+agent_{}", AppInfo::iAgentId));
    counts.check("topics as the player's", applied && kit->topicCalls == expected);
    counts.check("push tokens known", helper->GetPushToken() == kPushToken &&
                                          lua->global("lobby_main_logic.push.token").toString() == kPushToken);
    // The hall pushes a gift to the player: the lobby shows its code once and
    // lets the message go; parts without a key or value are not kept.
    const bool sent = kit->deliver(kSender, {{"gift", kGift}, {"", "stray"}, {"note", ""}});
    const bool shown = sent && framePlayUntil(
                                   host, [lua] { return !lua->global("lobby_main_logic.push.gift").isNil(); },
                                   stepTimeout, frameRate);
    counts.check("gifts shown from a push", shown && lua->global("lobby_main_logic.push.gift").toString() == kGift &&
                                                helper->GetPushData("gift").empty() &&
                                                helper->GetPushData("note").empty());
    return endWidgetStep(step, "push", "push", report, trace, counts, "");
}

}  // namespace road
