#include "Game_Logic/Channel/ag_tobb/TobbYp.h"

#include <cctype>

#include <openssl/crypto.h>

#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/LogManager.h"

namespace {

bool isHttps(const std::string& url) {
    static constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

void wipe(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

}  // namespace

std::string TobbYp::GetProductInfo() { return AgYp_tobb::sdkProductInfo(); }

bool TobbYp::hallIsSecure() {
    Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst();
    const CHttpBaseClient* client = http->getHttpClient();
    if (!client || !isHttps(http->m_strMainUrl)) return false;
    return client->GetSlaveHost().empty() || isHttps(client->GetSlaveHost());
}

void TobbYp::sendCdSpiritReq(std::string szCdNo, std::string szCdPass, const std::string& szCpParam) {
    if (!hallIsSecure()) {
        wipe(szCdPass);
        LogManager::getInst()->LogError("TobbYp.sendCdSpiritReq: refused, a card PIN goes only to an https hall address");
        callHandler(ORDER_INFO, false, tip("lobby.msgbox.net.error"));
        return;
    }
    engine::Json card;
    card["cardId"] = szCdNo;
    card["cardPw"] = szCdPass;
    wipe(szCdPass);
    std::string packageData = engine::dumpJson(card);
    wipe(card["cardPw"].get_ref<std::string&>());
    std::string order = buildOrderJson(1, "", szCpParam, packageData);
    wipe(packageData);
    sendOrderJson(order);
    wipe(order);
}

void TobbYp::takeAcceptedOrder(const engine::Json& reply) {
    if (const std::optional<int64_t> pId = jsonNumber(reply, "p_id")) m_iPId = int32_t(*pId);
}

void TobbYp::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    // The request held the message (and the PIN) until now, for the retry on the backup address.
    if (request) {
        wipe(request->m_strMsg);
        wipe(request->m_strReqMsg);
    }
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    callHandler(ORDER_INFO, true, std::to_string(m_iPId));
    if (callHandler(SK_OVER, true, "")) startRefreshVacMy();
}

void TobbYp::sendFuzhiFinishReq(int32_t, const std::string& strOId, const std::string&) {
    engine::Json body = finishHead(1);
    body["o_id"] = strOId;
    body["pinfo"] = strOId;
    sendFinishJson(body);
}

void TobbYp::handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& strInfo) {
    logFinishRequest(request);
    settleFinishReply(request, strInfo);
}
