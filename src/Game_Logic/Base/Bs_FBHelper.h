#pragma once
// The hall's bridge to the social network's client kit (Bs_FbSdk): login with
// read permissions, the limited login's result, logout, link sharing, Graph API
// requests through the engine's web requests, and the app events the hall
// reports. The component lives in the current scene only ("FacebookHelper");
// getInst makes a new one after a scene change.
//
// Logs say that a login or share happened and how it ended; tokens, raw kit
// results, names, ids and e-mail addresses are never logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_FbSdk.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/text/Json.h"

class Bs_FBHelper : public engine::Component {
public:
    using SuccessFunc = engine::lua::Callback<void(std::string)>;
    using FailFunc = engine::lua::Callback<void(bool, std::string)>;
    using GraphFunc = engine::lua::Callback<void(std::shared_ptr<FbGraphResult>)>;

    static inline std::vector<std::string> m_listFBInitParams;
    static inline std::map<std::string, std::string> m_dictFBApiFields;
    std::string pathToWebkit;
    std::string loginArgs;
    static inline engine::Ref<Bs_FBHelper> _instance;
    // The Graph API's base address (a deployment setting); the query follows it directly.
    static inline std::string s_strGraphApiBase = "https://graph.facebook.com";

    static Bs_FBHelper* getInst();

    void FBLogin(SuccessFunc onSuccess, FailFunc onFail);
    // A none result ends without calling back.
    void HandleLimitedLoginResult(const FbLoginResult* result, SuccessFunc onSuccess, FailFunc onFail);
    void FBLogout();
    void FBShareLink(const std::string& link, const std::string& title, const std::string& description,
                     const std::string& picture, SuccessFunc onSuccess, FailFunc onFail);
    // Always a GET, whatever the method says.
    void API(const std::string& query, int32_t method, GraphFunc callback, const FbParams& formData);

    static void LogPs(float amount, const std::string& currency, const engine::Json& parameters);
    static void LogFBCustomDictEvent(const std::string& eventName, const FbParams& parameters);
    static void LogFBStandardCompleteRegistrationEvent(const std::string& registrationMethod);
    static bool GetFbEventTrackFlag();
    static void CheckFBInit(std::function<void()> action);

    // The request address of API (tests read it).
    static std::string GraphUrl(const std::string& query, const FbParams& formData);

private:
    void ShareParsed(const std::string& link, const std::string& title, const std::string& description,
                     const std::string& picture, SuccessFunc onSuccess, FailFunc onFail);
    engine::Task RunApi(std::string url, GraphFunc callback);
};
