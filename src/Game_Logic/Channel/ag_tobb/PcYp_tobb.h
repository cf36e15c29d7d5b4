#pragma once
// The payment SDK's web cashier: the accepted order goes to the scripts as
// "agid|order number|auth code"; the cashier page and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class PcYp_tobb : public AgYp {
public:
    static inline engine::Ref<PcYp_tobb> _self;
    // Made on first use on the object "PcYp", again after a scene switch destroyed it.
    static PcYp_tobb* Instance() { return singleInstance(_self, "PcYp"); }

    int32_t getYpAgId() override { return 80091; }
    std::string GetProductName() override { return "禮包"; }
    std::string GetProductInfo() override;
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;

    // The order, with the user's nickname as its source.
    void sendPcSpiritReq(int32_t iIlAmount, const std::string& szCpParam);
};
