/*
 * Reads a social profile through the installed kit's Graph API and copies the reply into the
 * record. getFbInfo sends the request, OnGraphReply takes the fields, and fetchHead loads the
 * picture before success is told. The caller's callback waits in fnCallback across these steps.
 * Replies that come later hold a weak reference to m_pLife, so they never touch a record that has
 * been destroyed.
 */
#include "Game_Logic/Base/Bs_FbInfo.h"

#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteUtils.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"
#include "engine/text/Json.h"

namespace {

constexpr const char* kFieldsById = "id,name,picture.width(64)";
constexpr const char* kFieldsOfMe = "id,name,email,picture.width(64),token_for_business";

// The profile read's callback; a failing one is logged.
void tell(const engine::lua::Callback<void(bool)>& fn, bool ok) { Utilities::callLogged("getFbInfo", fn, ok); }

// present is false when the key is missing or its value is not text, which lets the caller tell an
// absent field from an empty one.
std::string textAt(const engine::Json& doc, const char* key, bool& present) {
    auto it = doc.find(key);
    present = it != doc.end() && it->is_string();
    return present ? it->get<std::string>() : std::string();
}

}  // namespace

void Bs_FbInfo::fetchHead(const std::string& url, const std::string& openId, std::function<void()> done) {
    std::weak_ptr<const bool> life = m_pLife;
    auto arrived = [this, life, done = std::move(done)](std::shared_ptr<engine::Texture> tex) {
        // Must come before any member is used, because `this` may already be gone.
        if (life.expired()) return;
        // A failed download keeps the picture already there.
        if (tex) {
            fbHeadIcon = tex;
            fbHeadSprite = SpriteUtils::WholeSprite(tex, 0.0f, 0.0f);
        }
        // Runs after a failed download too, so a missing picture does not hold back the caller.
        if (done) done();
    };
    if (HallServices::fetchHeadIcon)
        HallServices::fetchHeadIcon(url, openId, std::move(arrived));
    else
        arrived(nullptr);
}

void Bs_FbInfo::getFbInfo(engine::lua::Callback<void(bool)> callback) {
    fnCallback = std::move(callback);
    // A profile already read is answered at once, without a request.
    if (bLoaded) {
        tell(fnCallback, true);
        return;
    }
    Bs_FbSdk& sdk = Bs_FbSdk::current();
    LogManager::getInst()->Log("Facebook graph api version:" + sdk.graphApiVersion());
    if (accessToken.empty()) {
        tell(fnCallback, false);
        return;
    }
    // No open id yet: the player's own profile, e-mail and business token included.
    bool byId = !fbOpenId.empty();
    // With open id "42" the query is "/42"; without one it is "/me".
    std::string query = byId ? "/" + fbOpenId : "/me";
    FbParams form{{"fields", !reqFields.empty() ? reqFields : (byId ? kFieldsById : kFieldsOfMe)}};
    std::weak_ptr<const bool> life = m_pLife;
    sdk.api(query, "GET", form, [this, life](const FbGraphResult& reply) {
        if (!life.expired()) OnGraphReply(reply);
    });
}

void Bs_FbInfo::OnGraphReply(const FbGraphResult& reply) {
    if (reply.hasError) {
        LogManager::getInst()->Log("getFbInfo:" + reply.error);
        tell(fnCallback, false);
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below turns into a failure.
    auto doc = engine::Json::parse(reply.rawResult, nullptr, false);
    if (!doc.is_object()) {
        LogManager::getInst()->LogError("getFbInfo: the profile reply is not a JSON object");
        tell(fnCallback, false);
        return;
    }
    // Set before the picture arrives, so a getFbInfo call during the download succeeds at once.
    bLoaded = true;
    bool has = false;
    // A field that is absent or not text keeps its earlier value.
    if (std::string v = textAt(doc, "id", has); has) fbOpenId = v;
    if (std::string v = textAt(doc, "email", has); has) fbEmail = v;
    if (std::string v = textAt(doc, "name", has); has) {
        fbName = v;
        Bs_GlobalData* data = Bs_GlobalData::current();
        // Only the record held as the global data's fbInfo sets the application-wide name, and an
        // empty name never replaces it.
        if (data->fbInfo.get() == this && !v.empty()) AppInfo::strOpenName = v;
    }
    if (std::string v = textAt(doc, "token_for_business", has); has) fbUnitId = v;
    std::string url;
    if (auto pic = doc.find("picture"); pic != doc.end() && pic->is_object()) {
        auto data = pic->find("data");
        if (data != pic->end() && data->is_object()) {
            auto u = data->find("url");
            if (u != data->end() && u->is_string()) url = u->get<std::string>();
        }
    }
    // The download is skipped when the address is unchanged and a picture is held, or when the
    // reply has no picture member.
    if (doc.contains("picture") && (url != fbHeadUrl || !fbHeadIcon)) {
        fbHeadUrl = url;
        std::weak_ptr<const bool> life = m_pLife;
        fetchHead(url, fbOpenId, [this, life] {
            if (!life.expired()) tell(fnCallback, true);
        });
        return;
    }
    tell(fnCallback, true);
}

void Bs_FbInfo::reGetFbInfo(engine::lua::Callback<void(bool)> callback) {
    bLoaded = false;
    getFbInfo(std::move(callback));
}

std::string Bs_FbInfo::getShowName(int32_t byteLen) const { return StringUtils::cutStrByByteLen(fbName, byteLen); }
