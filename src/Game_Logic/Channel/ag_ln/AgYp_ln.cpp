/*
 * Turns an accepted order reply into one text for the scripts, for example
 * "80222|A1|id|sha|info|2.0".
 */
#include "Game_Logic/Channel/ag_ln/AgYp_ln.h"

#include "Game_Logic/Base/Bs_Lockbar.h"

void AgYp_ln::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    // Released before the reply is checked, so a refused order does not leave the bar locked by
    // this method.
    Bs_Lockbar::UnLock();
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    const auto it = reply->find("auth_code");
    const engine::Json auth = it == reply->end() ? engine::Json() : *it;
    std::string text = std::to_string(getYpAgId()) + "|" + centerOrderNo;
    for (const char* key : {"MerchantID", "TradeSha", "TradeInfo", "Version"}) text += "|" + jsonText(auth, key);
    callHandler(ORDER_INFO, true, text);
}
