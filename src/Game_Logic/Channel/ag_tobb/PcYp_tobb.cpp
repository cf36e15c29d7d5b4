/*
 * Orders the given amount under the user's nickname and reports an accepted reply as a cashier
 * order. Its product info is AgYp_tobb's, so the two stay the same.
 */
#include "Game_Logic/Channel/ag_tobb/PcYp_tobb.h"

#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"

std::string PcYp_tobb::GetProductInfo() { return AgYp_tobb::sdkProductInfo(); }

void PcYp_tobb::sendPcSpiritReq(int32_t iIlAmount, const std::string& szCpParam) {
    sendOrderJson(buildOrderJson(iIlAmount, userNickName(), szCpParam, ""));
}

void PcYp_tobb::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    if (const std::optional<engine::Json> reply = acceptOrderReply(request, content)) reportCashierOrder(*reply);
}
