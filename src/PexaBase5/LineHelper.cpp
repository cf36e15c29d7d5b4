#include "PexaBase5/LineHelper.h"

#include <exception>
#include <memory>

#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/Log.h"

namespace {

std::shared_ptr<ILineKit>& kitSlot() {
    static std::shared_ptr<ILineKit> kit;
    return kit;
}

void info(const std::string& text) { engine::log::write(engine::log::Level::Info, text, __FILE__, __LINE__); }
void warn(const std::string& text) { engine::log::write(engine::log::Level::Warning, text, __FILE__, __LINE__); }
void error(const std::string& text) { engine::log::write(engine::log::Level::Error, text, __FILE__, __LINE__); }

const char* boolText(bool b) { return b ? "True" : "False"; }

std::string packageName() {
    try {
        return PlatformAPI::getSelfPackageName();
    } catch (const std::exception&) {
        return {};
    }
}

// Hands the first answer to the script and only logs later ones.
struct LoginGuard {
    LineHelper::LoginCallback callback;
    bool invoked = false;
    void operator()(const std::optional<LineLoginResult>& result) {
        if (invoked) {
            info(std::string("[LineHelper] skip duplicate LineLogin callback, hasResult=") + boolText(result.has_value()));
            return;
        }
        invoked = true;
        info(std::string("[LineHelper] notify Lua LineLogin done, hasResult=") + boolText(result.has_value()));
        if (!callback) {
            warn("[LineHelper] LineLogin action is null");
            return;
        }
        try {
            callback(result);
        } catch (const std::exception& e) {
            error(std::string("[LineHelper] LineLogin Lua callback exception: ") + e.what());
        }
    }
};

struct VerifyGuard {
    LineHelper::VerifyCallback callback;
    bool invoked = false;
    void operator()(const std::optional<std::string>& token, int64_t expiresIn,
                    const std::optional<LineUserProfile>& profile) {
        if (invoked) {
            info("[LineHelper] skip duplicate VerifyAccessToken callback");
            return;
        }
        invoked = true;
        info(std::string("[LineHelper] notify Lua VerifyAccessToken done, hasToken=") + boolText(token.has_value()) +
             ", hasProfile=" + boolText(profile.has_value()));
        if (!callback) return;
        try {
            callback(token, expiresIn, profile);
        } catch (const std::exception& e) {
            error(std::string("[LineHelper] VerifyAccessToken Lua callback exception: ") + e.what());
        }
    }
    void none() { (*this)(std::nullopt, 0, std::nullopt); }
};

}  // namespace

ILineKit* lineKit() { return kitSlot().get(); }
void setLineKit(std::shared_ptr<ILineKit> kit) { kitSlot() = std::move(kit); }

std::string LineHelper::FormatLineError(const std::optional<LineError>& e) {
    if (!e) return "Code=<null>, Message=<null>";
    return "Code=" + std::to_string(e->code) + ", Message=" + e->message;
}

std::string LineHelper::GetLineChannelId() {
    auto kit = kitSlot();
    if (!kit) return {};
    try {
        return kit->channelId();
    } catch (const std::exception&) {
        return {};
    }
}

void LineHelper::LineLogin(const std::optional<std::vector<std::string>>& scopes, LoginCallback callback) {
    auto guard = std::make_shared<LoginGuard>();
    guard->callback = std::move(callback);
    try {
        std::string joined = "<null>";
        if (scopes) {
            joined.clear();
            for (size_t i = 0; i < scopes->size(); ++i) joined += (i ? "," : "") + (*scopes)[i];
        }
        info("[LineHelper] LineLogin start: ChannelId=" + GetLineChannelId() + ", Package=" + packageName() +
             ", Scopes=" + joined + ", skipCachedToken=" + boolText(s_skipCachedLineToken));
        auto kit = kitSlot();
        if (!kit) {
            error("[LineHelper] LineLogin failed: the LINE kit has no instance");
            (*guard)(std::nullopt);
            return;
        }
        if (s_skipCachedLineToken && kit->currentAccessToken()) {
            info("[LineHelper] logout leftover LINE token before native login");
            kit->logout([](const std::optional<LineError>& e) {
                try {
                    if (!e)
                        info("[LineHelper] leftover LINE logout OK.");
                    else
                        warn("[LineHelper] leftover LINE logout failed: " + FormatLineError(e));
                } catch (const std::exception& ex) {
                    error(std::string("[LineHelper] leftover LINE logout callback exception: ") + ex.what());
                }
            });
        }
        kit->login(scopes.value_or(std::vector<std::string>{}), [guard](const LineResult<LineLoginResult>& r) {
            try {
                if (const auto* ok = std::get_if<LineLoginResult>(&r)) {
                    s_skipCachedLineToken = false;
                    info("[LineHelper] LineLogin OK. DisplayName=" + ok->userProfile.displayName +
                         ", UserId=" + ok->userProfile.userId);
                    (*guard)(*ok);
                } else {
                    warn("[LineHelper] LineLogin failed, callback Lua null. " +
                         FormatLineError(std::get<LineError>(r)));
                    (*guard)(std::nullopt);
                }
            } catch (const std::exception& e) {
                error(std::string("[LineHelper] LineLogin SDK callback exception: ") + e.what());
                (*guard)(std::nullopt);
            }
        });
    } catch (const std::exception& e) {
        error(std::string("[LineHelper] LineLogin throw: ") + e.what());
        (*guard)(std::nullopt);
    }
}

void LineHelper::VerifyAccessToken(VerifyCallback callback) {
    auto guard = std::make_shared<VerifyGuard>();
    guard->callback = std::move(callback);
    if (s_skipCachedLineToken) {
        info("[LineHelper] skip cached LINE token after iOS reinstall");
        guard->none();
        return;
    }
    try {
        auto kit = kitSlot();
        if (!kit) throw std::runtime_error("the LINE kit has no instance");
        // Weak: the kit keeps these callbacks, they must not keep the kit.
        std::weak_ptr<ILineKit> weakKit = kit;
        kit->verifyAccessToken([guard, weakKit](const LineResult<LineAccessTokenVerifyResult>& r) {
            try {
                if (const auto* e = std::get_if<LineError>(&r)) {
                    info("[LineHelper] VerifyAccessToken FAIL: " + FormatLineError(*e) +
                         ", LocalChannelId=" + GetLineChannelId() + ", Package=" + packageName());
                    info("[LineHelper] Cached LINE token is invalid.");
                    guard->none();
                    return;
                }
                const auto& ok = std::get<LineAccessTokenVerifyResult>(r);
                info("[LineHelper] VerifyAccessToken OK: ChannelId=" + ok.clientId + ", Scope=" + ok.scope +
                     ", ExpiresIn=" + std::to_string(ok.expiresIn));
                info("[LineHelper] Cached LINE token is valid, GetProfile");
                auto kit = weakKit.lock();
                if (!kit) throw std::runtime_error("the LINE kit is gone");
                kit->getProfile([guard, weakKit](const LineResult<LineUserProfile>& p) {
                    try {
                        if (const auto* e = std::get_if<LineError>(&p)) {
                            error("[LineHelper] GetProfile failed: " + FormatLineError(*e));
                            guard->none();
                            return;
                        }
                        const auto& profile = std::get<LineUserProfile>(p);
                        info("[LineHelper] GetProfile OK: " + profile.displayName);
                        auto kit = weakKit.lock();
                        const auto token = kit ? kit->currentAccessToken() : std::nullopt;
                        if (token)
                            (*guard)(token->value, token->expiresIn, profile);
                        else
                            (*guard)(std::nullopt, 0, profile);
                    } catch (const std::exception& e) {
                        error(std::string("[LineHelper] GetProfile callback exception: ") + e.what());
                        guard->none();
                    }
                });
            } catch (const std::exception& e) {
                error(std::string("[LineHelper] VerifyAccessToken callback exception: ") + e.what());
                guard->none();
            }
        });
    } catch (const std::exception& e) {
        error(std::string("[LineHelper] VerifyAccessToken throw: ") + e.what());
        guard->none();
    }
}

void LineHelper::LineLogout() {
    auto kit = kitSlot();
    if (!kit) {
        error("[LineHelper] LineLogout failed: " + FormatLineError(std::nullopt));
        return;
    }
    kit->logout([](const std::optional<LineError>& e) {
        if (!e)
            info("[LineHelper] LineLogout OK.");
        else
            error("[LineHelper] LineLogout failed: " + FormatLineError(e));
    });
}
