#pragma once
// A web cashier whose auth code is an object: the accepted order goes to the
// scripts as agid, order number, MerchantID, TradeSha, TradeInfo and Version
// joined by "|"; the cashier page and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_ln : public AgYp {
public:
    static inline engine::Ref<AgYp_ln> _self;
    // Made on first use on the object "LnYp", again after a scene switch destroyed it.
    static AgYp_ln* Instance() { return singleInstance(_self, "LnYp"); }

    int32_t getYpAgId() override { return 80222; }
    std::string GetProductName() override { return "金"; }
    std::string GetProductInfo() override { return "LnYp"; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
};
