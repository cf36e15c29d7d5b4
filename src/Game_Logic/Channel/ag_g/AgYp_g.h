#pragma once
// A cashier app: the accepted order goes to the scripts as "agid|" and the
// auth code's JSON text; opening the app and the money poll are theirs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_g : public AgYp {
public:
    static inline engine::Ref<AgYp_g> _self;
    // Made on first use on the object "GYp", again after a scene switch destroyed it.
    static AgYp_g* Instance() { return singleInstance(_self, "GYp"); }

    int32_t getYpAgId() override { return 80227; }
    std::string GetProductName() override { return "g"; }
    std::string GetProductInfo() override { return "GYp"; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
};
