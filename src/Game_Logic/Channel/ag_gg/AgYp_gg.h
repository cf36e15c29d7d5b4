#pragma once
// Google Play billing: the accepted order starts the store's purchase on the
// Android side, whose result text ("|"-separated, code in field 1) comes back
// to onGgSpiritResult; a paid purchase is finished with its purchase data and
// signature (40975), then the money poll runs. Code 1 is a purchase paid in
// an earlier run and never finished: the player confirms, and it is finished.
#include <string>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_gg : public AgYp {
public:
    // Reported when the store says the player's account is not signed in.
    std::string checkErrorMsg = "儲值失敗，請檢查Google帳號是否已登入";

    void initSdk() override;
    int32_t getYpAgId() override { return 51; }
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
    void handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                              const std::optional<std::string>& strInfo) override;
    // Asks the store for purchases paid but not finished; they come back as code 1. Always false.
    bool checkHasFailedSpirit() override;

    // Called by the Android side.
    void onGgSpiritResult(const std::string& strSpiritRt);
    using AgYp::sendFuzhiFinishReq;
    void sendFuzhiFinishReq(const std::string& OId, const std::string& spiritInfo, const std::string& signature,
                            const std::string& gpOId);

private:
    void finishUnfinished(const std::vector<std::string>& fields, int32_t code, int64_t ms);
    void payFailed(int32_t code, int64_t ms);
};
