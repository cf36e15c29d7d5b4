#pragma once
// The payment SDK channel: the accepted order's auth code starts the SDK's
// payment on the Android side, whose result ("|"-separated, code in field 1,
// a JSON object in field 2) comes back to onTobbSpiritResult. A paid order
// (returnCode "1", payResult "3") is finished, then the money poll runs.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_tobb : public AgYp {
public:
    void initSdk() override;
    int32_t getYpAgId() override { return 80092; }
    std::string GetProductInfo() override;
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
    void sendFuzhiFinishReq(int32_t iR, const std::string& strOId, const std::string& thirdSpiritId) override;
    void handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                              const std::optional<std::string>& strInfo) override;

    // Called by the Android side.
    void onTobbSpiritResult(const std::string& strSpiritRt);

    // "QOTMA" in debug builds, else "QOTR": the product info of the SDK's channels.
    static std::string sdkProductInfo();
};
