#include "PexaBase5/Bindings.h"

#include <memory>
#include <string>
#include <type_traits>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/IosAppHelper.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using engine::Value;

namespace {

// Calls table:Name(args...) when the table has such a function.
class ScriptListener : public IosAppHelperListener {
public:
    explicit ScriptListener(std::shared_ptr<engine::lua::LuaRef> table) : table_(std::move(table)) {}

    void OnRegOk() override { call<void>("OnRegOk"); }
    void OnRegFailed(int32_t i, const std::string& s) override { call<void>("OnRegFailed", i, s); }
    void OnRandRegOk(const std::string& u, const std::string& p) override { call<void>("OnRandRegOk", u, p); }
    void OnRandRegFailed(int32_t i, const std::string& s) override { call<void>("OnRandRegFailed", i, s); }
    void OnLoginOk(const CHttpBaseMsg::UserLoginRes& r) override { call<void>("OnLoginOk", r); }
    void OnLoginFailed(int32_t i, const std::string& s) override { call<void>("OnLoginFailed", i, s); }
    bool OnCheckFuzhiOk() override { return call<bool>("OnCheckFuzhiOk"); }
    void OnCheckFuzhiFailed(int32_t i, const std::string& s) override { call<void>("OnCheckFuzhiFailed", i, s); }
    bool OnAppStoreOk(int32_t r, int32_t p, const std::string& s) override { return call<bool>("OnAppStoreOk", r, p, s); }
    void OnAppStoreFailed(int32_t i, const std::string& s) override { call<void>("OnAppStoreFailed", i, s); }
    void OnFuzhiOk(int32_t r, int32_t p) override { call<void>("OnFuzhiOk", r, p); }
    void OnFuzhiFailed(int32_t i, const std::string& s) override { call<void>("OnFuzhiFailed", i, s); }
    void OnVersionDisabled(const std::string& s) override { call<void>("OnVersionDisabled", s); }
    void OnForceUt(const std::string& n, const std::string& u) override { call<void>("OnForceUt", n, u); }
    void OnOptionUt(const std::string& n, const std::string& u) override { call<void>("OnOptionUt", n, u); }
    void OnVersionOk() override { call<void>("OnVersionOk"); }
    void OnPhoneRegSeqOk(const std::string& s) override { call<void>("OnPhoneRegSeqOk", s); }
    void OnPhoneRegSeqFailed(int32_t i, const std::string& s) override { call<void>("OnPhoneRegSeqFailed", i, s); }
    void OnPhoneRegSmsSendOk() override { call<void>("OnPhoneRegSmsSendOk"); }
    void OnPhoneRegSmsSendFailed(int32_t i) override { call<void>("OnPhoneRegSmsSendFailed", i); }
    void OnPhoneRegOk(const std::string& u, const std::string& p) override { call<void>("OnPhoneRegOk", u, p); }
    void OnPhoneRegFailed(int32_t i, const std::string& s) override { call<void>("OnPhoneRegFailed", i, s); }

private:
    template <class R, class... A>
    R call(const char* name, const A&... args) {
        namespace lua = engine::lua;
        lua_State* L = table_->state();
        if (!L) {
            if constexpr (std::is_void_v<R>) return; else return R{};
        }
        lua::detail::CallScope scope(L);
        lua::detail::TopGuard guard(L);
        lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4);
        table_->push(L);
        lua_getfield(L, -1, name);
        if (!lua_isfunction(L, -1)) {
            if constexpr (std::is_void_v<R>) return; else return R{};
        }
        lua_pushvalue(L, -2);
        (lua::Stack<std::remove_cvref_t<A>>::push(L, args), ...);
        lua::detail::protectedCall(L, static_cast<int>(sizeof...(A)) + 1, std::is_void_v<R> ? 0 : 1);
        return lua::detail::readResult<R>(L, -1);
    }

    std::shared_ptr<engine::lua::LuaRef> table_;
};

void setScriptListener(IosAppHelper& helper, const Value& listener) {
    if (listener.isNil()) {
        helper.SetListener(std::shared_ptr<IosAppHelperListener>());
        return;
    }
    auto table = listener.isScript() ? std::dynamic_pointer_cast<engine::lua::LuaRef>(listener.asScript()) : nullptr;
    if (!table || table->kind() != engine::ScriptHandle::Kind::Table) {
        DebugTools::LogError("IosAppHelper.Listener: a table of callbacks is expected, got " + listener.toString());
        return;
    }
    helper.SetListener(std::make_shared<ScriptListener>(std::move(table)));
}

}  // namespace

void registerIosAppHelperBindings() {
    reg::runOnce("PexaBase5.iosAppHelper", [] {
        reg::Class<IosAppHelper>("IosAppHelper")
            .base<engine::Component>()
            .prop("HttpClient", [](const IosAppHelper& h) { return h.HttpClient(); })
            .writeOnly("Listener", &setScriptListener)
            .prop("UserName", &IosAppHelper::UserName, [](IosAppHelper& h, const std::string& v) { h.SetUserName(v); })
            .prop("UserId", &IosAppHelper::UserId, &IosAppHelper::SetUserId)
            .prop("ClientVersion", &IosAppHelper::ClientVersion, &IosAppHelper::SetClientVersion)
            .prop("AgentId", &IosAppHelper::AgentId, &IosAppHelper::SetAgentId)
            .prop("GameId", &IosAppHelper::GameId, &IosAppHelper::SetGameId)
            .field("m_iTmpR", &IosAppHelper::m_iTmpR, reg::readOnly)
            .field("m_iTmpGamePnt", &IosAppHelper::m_iTmpGamePnt, reg::readOnly)
            .field("m_iTmpMyType", &IosAppHelper::m_iTmpMyType, reg::readOnly)
            .field("m_strIdentifier", &IosAppHelper::m_strIdentifier, reg::readOnly)
            .field("m_strPhoneNum", &IosAppHelper::m_strPhoneNum, reg::readOnly)
            .field("m_szPhoneRegSeq", &IosAppHelper::m_szPhoneRegSeq, reg::readOnly)
            .method("RandRegistAccount", &IosAppHelper::RandRegistAccount)
            .method("RegistAccount", &IosAppHelper::RegistAccount)
            .method("Login", &IosAppHelper::Login)
            .method("SendLoginLogMsg", &IosAppHelper::SendLoginLogMsg)
            .method("AppStoreCg", &IosAppHelper::AppStoreCg)
            .method("HttpSendFuzhiMyMsg", &IosAppHelper::HttpSendFuzhiMyMsg)
            .method("PhoneRegistAccount", &IosAppHelper::PhoneRegistAccount)
            .method("HttpSendPhoneNumRegMsg", &IosAppHelper::HttpSendPhoneNumRegMsg)
            .method("CheckUt", &IosAppHelper::CheckUt)
            .method("OnAppStoreCgResult", &IosAppHelper::OnAppStoreCgResult, reg::message)
            .method("OnSendRegSMSFinished", &IosAppHelper::OnSendRegSMSFinished, reg::message);
        engine::registerComponentType<IosAppHelper>("IosAppHelper");
    });
}
