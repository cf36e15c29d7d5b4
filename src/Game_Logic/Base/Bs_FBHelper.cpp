/*
 * Puts Facebook login, sharing, Graph queries and event logging behind one component that getInst
 * creates on demand. The SDK is reached through Bs_FbSdk::current(), and its answers come back in
 * lambdas that pass them on through callLogged. Sharing, the registration event and purchases
 * initialise the SDK first when necessary. Graph queries bypass the SDK and run as web request
 * tasks of this component.
 */
#include "Game_Logic/Base/Bs_FBHelper.h"

#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"

namespace {

LogManager& logger() { return *LogManager::getInst(); }

using Utilities::callLogged;

}  // namespace

Bs_FBHelper* Bs_FBHelper::getInst() {
    // An instance already marked for destruction is not handed out again; a new object replaces
    // it.
    if (auto* inst = _instance.get(); inst && !inst->destroyPending()) return inst;
    auto* obj = engine::SceneObject::create("FacebookHelper");
    _instance = obj->add<Bs_FBHelper>();
    return _instance.get();
}

void Bs_FBHelper::FBLogin(SuccessFunc onSuccess, FailFunc onFail) {
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    // With an existing session onSuccess runs before FBLogin returns, so callers must be ready for
    // it at once.
    if (sdk.isLoggedIn()) {
        logger().Log("cache FBLoginSucceed");
        callLogged("Bs_FBHelper.FBLogin", onSuccess, sdk.currentAccessToken());
        return;
    }
    static const std::vector<std::string> permissions{"public_profile"};
    sdk.logInWithReadPermissions(permissions, [onSuccess, onFail](const FbLoginResult& result) {
        Bs_FbSdk& kit = Bs_FbSdk::current();
        // The SDK's own state decides, not the result: the result only supplies the cancelled flag
        // and the error text for onFail.
        if (kit.isLoggedIn()) {
            logger().Log("FBLoginSucceed");
            callLogged("Bs_FBHelper.FBLogin", onSuccess, kit.currentAccessToken());
            return;
        }
        // The raw result may carry tokens: only the outcome is logged.
        logger().Log(std::string("FBLoginFaild cancelled=") + (result.cancelled ? "True" : "False"));
        callLogged("Bs_FBHelper.FBLogin", onFail, result.cancelled, result.error);
    });
}

void Bs_FBHelper::HandleLimitedLoginResult(const FbLoginResult* result, SuccessFunc onSuccess, FailFunc onFail) {
    logger().LogErrorCore("HandleLimitedLoginResult: start!!!");
    // Without a result neither callback runs.
    if (!result) {
        logger().LogErrorCore("HandleLimitedLoginResult: result is null!!!");
        return;
    }
    logger().LogErrorCore("HandleLimitedLoginResult: check result!!!");
    if (!result->error.empty()) logger().LogErrorCore("HandleLimitedLoginResult: Error Response:" + result->error);
    if (result->cancelled) logger().LogErrorCore("HandleLimitedLoginResult: Cancelled Response:True");
    if (!result->rawResult.empty()) logger().LogErrorCore("HandleLimitedLoginResult: Success Response: received");
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    auto profile = sdk.currentProfile();
    logger().LogErrorCore(std::string("HandleLimitedLoginResult: profile:") + (profile ? "present" : "null"));
    if (profile) {
        auto info = Bs_GlobalData::current()->fbInfo;
        // The picture is fetched when its address has changed or no icon is loaded yet; an
        // unchanged address with an icon present costs no request.
        if (info && !profile->imageUrl.empty() && (profile->imageUrl != info->fbHeadUrl || !info->fbHeadIcon)) {
            info->fbHeadUrl = profile->imageUrl;
            info->fetchHead(profile->imageUrl, profile->userId, nullptr);
        }
    }
    bool loggedIn = sdk.isLoggedIn();
    logger().LogErrorCore(std::string("HandleLimitedLoginResult: FB.IsLoggedIn:") + (loggedIn ? "True" : "False"));
    // A reported error or cancellation is only logged above; onFail depends on the login state
    // alone.
    if (!loggedIn) {
        logger().LogErrorCore("HandleLimitedLoginResult: FBLoginFaild!!!");
        callLogged("Bs_FBHelper.HandleLimitedLoginResult", onFail, result->cancelled, result->error);
        return;
    }
    // Passes the authentication token, whereas FBLogin passes the access token, so the receiver
    // must know which of the two logins it served.
    callLogged("Bs_FBHelper.HandleLimitedLoginResult", onSuccess, sdk.currentAuthenticationToken());
}

void Bs_FBHelper::FBLogout() { Bs_FbSdk::current().logOut(); }

void Bs_FBHelper::FBShareLink(const std::string& link, const std::string& title, const std::string& description,
                              const std::string& picture, SuccessFunc onSuccess, FailFunc onFail) {
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    if (sdk.isInitialized()) {
        ShareParsed(link, title, description, picture, std::move(onSuccess), std::move(onFail));
        return;
    }
    // Initialisation may finish after this component is gone. The reference is then empty, the
    // share is dropped and neither callback runs.
    engine::Ref<Bs_FBHelper> self(this);
    sdk.init([self, link, title, description, picture, onSuccess, onFail] {
        if (self) self->ShareParsed(link, title, description, picture, onSuccess, onFail);
    });
}

void Bs_FBHelper::ShareParsed(const std::string& link, const std::string& title, const std::string& description,
                              const std::string& picture, SuccessFunc onSuccess, FailFunc onFail) {
    Bs_FbSdk::current().shareLink(link, title, description, picture,
                                  [onSuccess, onFail](const FbShareResult& result) {
                                      // An error text counts as failure even when the share was
                                      // not cancelled; onSuccess receives the post id.
                                      if (result.cancelled || !result.error.empty()) {
                                          logger().Log("ShareLink Faild");
                                          callLogged("Bs_FBHelper.FBShareLink", onFail, result.cancelled, result.error);
                                          return;
                                      }
                                      logger().Log("ShareLink success!");
                                      callLogged("Bs_FBHelper.FBShareLink", onSuccess, result.postId);
                                  });
}

// Only the "fields" entry of the form data is used. The query is expected to bring its own
// question mark, since the fields are appended with an ampersand: "me?a=1" with fields "id,name"
// gives "me?a=1&fields=id,name" after the base address. Without the entry the value stays empty.
std::string Bs_FBHelper::GraphUrl(const std::string& query, const FbParams& formData) {
    auto it = formData.find("fields");
    return s_strGraphApiBase + query + "&fields=" + (it == formData.end() ? std::string() : it->second);
}

// The unnamed integer is ignored: the request is a GET whatever the caller passes.
void Bs_FBHelper::API(const std::string& query, int32_t, GraphFunc callback, const FbParams& formData) {
    startTask(RunApi(GraphUrl(query, formData), std::move(callback)));
}

// Address and callback are taken by value because the coroutine needs them after API has returned.
// It checks the request once per frame and does not block the game.
engine::Task Bs_FBHelper::RunApi(std::string url, GraphFunc callback) {
    auto request = engine::net::WebRequest::get(std::move(url));
    request->send();
    while (!request->isDone()) co_await engine::nextFrame();
    auto result = std::make_shared<FbGraphResult>();
    // Failures reach the same callback as successes, so it has to test hasError before using the
    // text.
    result->hasError = !request->ok();
    result->error = request->error();
    result->rawResult = request->text();
    callLogged("Bs_FBHelper.API", callback, result);
}

bool Bs_FBHelper::GetFbEventTrackFlag() {
    // Debug builds do not track events, whatever the global switch says.
    return !Bs_Tools::isDebugBuild && Bs_GlobalData::current()->bOpenFBEventTrack;
}

void Bs_FBHelper::CheckFBInit(std::function<void()> action) {
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    if (sdk.isInitialized()) {
        // Runs at once when the SDK is ready; otherwise the action is handed to init and may run
        // later, so it must capture by value what it needs.
        if (action) action();
        return;
    }
    sdk.init(std::move(action));
}

void Bs_FBHelper::LogFBCustomDictEvent(const std::string& eventName, const FbParams& parameters) {
    if (!GetFbEventTrackFlag()) return;
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    // A custom event is dropped while the SDK is not initialised, whereas the registration event
    // below initialises it first.
    if (!sdk.isInitialized()) return;
    sdk.logAppEvent(eventName, std::nullopt, parameters);
}

void Bs_FBHelper::LogFBStandardCompleteRegistrationEvent(const std::string& registrationMethod) {
    if (!GetFbEventTrackFlag()) return;
    CheckFBInit([registrationMethod] {
        Bs_FbSdk::current().logAppEvent("fb_mobile_complete_registration", std::nullopt,
                                        {{"fb_registration_method", registrationMethod}});
    });
}

// Does not consult GetFbEventTrackFlag, so purchases are reported independently of the event
// switch. Parameters that are not a JSON object leave the map empty, and the purchase is still
// logged.
void Bs_FBHelper::LogPs(float amount, const std::string& currency, const engine::Json& parameters) {
    FbParams params;
    if (parameters.is_object()) {
        // Strings are taken without their JSON quotes, other values as JSON text: "vip" stays vip,
        // the number 5 becomes "5", and a nested object becomes its serialised form.
        for (const auto& [key, value] : parameters.items())
            params[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    CheckFBInit([amount, currency, params] { Bs_FbSdk::current().logPurchase(amount, currency, params); });
}
