#pragma once
// The convenience-store payment code: the accepted order goes to the scripts
// as "agid|order number|auth code"; showing the code and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_ib : public AgYp {
public:
    static inline engine::Ref<AgYp_ib> _self;
    // Made on first use on the object "Ibon", again after a scene switch destroyed it.
    static AgYp_ib* Instance() { return singleInstance(_self, "Ibon"); }

    int32_t getYpAgId() override { return 80284; }
    std::string GetProductName() override { return "Ibon"; }
    std::string GetProductInfo() override { return "Ibon"; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
};
