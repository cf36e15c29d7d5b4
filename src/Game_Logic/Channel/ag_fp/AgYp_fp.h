#pragma once
// A web cashier: the accepted order goes to the scripts as
// "agid|order number|auth code"; the cashier and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_fp : public AgYp {
public:
    static inline engine::Ref<AgYp_fp> _self;
    // Made on first use on the object "FunYp", again after a scene switch destroyed it.
    static AgYp_fp* Instance() { return singleInstance(_self, "FunYp"); }

    int32_t getYpAgId() override { return 80206; }
    std::string GetProductName() override { return "立即儲"; }
    std::string GetProductInfo() override { return "FunYp"; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;

    // The order of one item (amount 1), with the user's nickname as its source.
    void sendFunSpiritReq(const std::string& szCpParam);
};
