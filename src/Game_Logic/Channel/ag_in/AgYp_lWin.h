#pragma once
// A web cashier: the accepted order goes to the scripts as
// "agid|order number|auth code"; the cashier and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_lWin : public AgYp {
public:
    static inline engine::Ref<AgYp_lWin> _self;
    // Made on first use on the object "lWinYp", again after a scene switch destroyed it.
    static AgYp_lWin* Instance() { return singleInstance(_self, "lWinYp"); }

    int32_t getYpAgId() override { return 80224; }
    std::string GetProductName() override { return "lwin"; }
    std::string GetProductInfo() override { return "plovik"; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;

    // The order of one item (amount 1), with the user's nickname as its source.
    void sendlWinSpiritReq(const std::string& szCpParam);
};
