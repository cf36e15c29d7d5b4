/*
 * Orders a single item under the user's nickname and, once the order reply is accepted, reports it
 * as a cashier order.
 */
#include "Game_Logic/Channel/ag_fp/AgYp_fp.h"

void AgYp_fp::sendFunSpiritReq(const std::string& szCpParam) { sendOrderJson(buildOrderJson(1, userNickName(), szCpParam, "")); }

void AgYp_fp::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    if (const std::optional<engine::Json> reply = acceptOrderReply(request, content)) reportCashierOrder(*reply);
}
