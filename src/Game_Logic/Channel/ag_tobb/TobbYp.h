#pragma once
// The prepaid card channel: the order carries the card number and PIN, and the
// server's acceptance is the payment, so the money poll follows at once.
//
// The PIN is sent only when every hall address is https (verified
// certificates; the message then travels in a POST body), is never logged,
// and the copies this adapter makes are wiped once sent; the HTTP request's
// own copy of the message is wiped when the order reply arrives.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class TobbYp : public AgYp {
public:
    static inline engine::Ref<TobbYp> _self;
    // Made on first use on the object "TobbYp", again after a scene switch destroyed it.
    static TobbYp* Instance() { return singleInstance(_self, "TobbYp"); }

    int32_t getYpAgId() override { return 80185; }
    std::string GetProductName() override { return "卡"; }
    std::string GetProductInfo() override;
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
    void sendFuzhiFinishReq(int32_t iR, const std::string& strOId, const std::string& thirdSpiritId) override;
    void handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                              const std::optional<std::string>& strInfo) override;

    void sendCdSpiritReq(std::string szCdNo, std::string szCdPass, const std::string& szCpParam);

    // Whether the hall's addresses may carry a card PIN: all https.
    static bool hallIsSecure();

protected:
    void takeAcceptedOrder(const engine::Json& reply) override;
};
