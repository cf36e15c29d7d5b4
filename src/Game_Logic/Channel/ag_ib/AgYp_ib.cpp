/*
 * Reports an accepted order reply as a cashier order, and does nothing more otherwise.
 */
#include "Game_Logic/Channel/ag_ib/AgYp_ib.h"

void AgYp_ib::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    if (const std::optional<engine::Json> reply = acceptOrderReply(request, content)) reportCashierOrder(*reply);
}
