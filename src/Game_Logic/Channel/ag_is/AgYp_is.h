#pragma once
// App Store purchases: the accepted order starts the store's purchase (the
// amount capped at 2,100,000,000); its result ("|"-separated, code in field
// 0) comes back to onAppStoreResult. Results that arrive before a user is
// logged in wait in m_pendingAppStoreResults (codes 0 and 5 only) until
// checkHasFailedSpirit flushes them in arrival order. A result of another
// user is never finished by this one.
#include <string>
#include <vector>

#include "Game_Logic/Channel/AgYp.h"

class AgYp_is : public AgYp {
public:
    std::vector<std::string> m_pendingAppStoreResults;

    int32_t getYpAgId() override { return 14; }
    // The device's vendor identifier.
    std::string GetPackageData() override;
    void handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) override;
    void handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                              const std::optional<std::string>& strInfo) override;
    // Flushes the queue, then asks the store for leftover purchases. Always false.
    bool checkHasFailedSpirit() override;

    // Called by the platform side.
    void onAppStoreResult(const std::string& strSpiritRt);
    void FlushPendingAppStoreResults();
    using AgYp::sendFuzhiFinishReq;
    // iR is not used. Raises the lock bar with the "dealing" tip.
    void sendFuzhiFinishReq(int64_t iR, const std::string& strOId, const std::string& thirdSpiritId,
                            const std::string& thirdOrder);

private:
    void HandleAppStoreResult(const std::string& strSpiritRt);
    void finishEarlierOrder(const std::string& orderJson, int32_t code, int64_t ms);
};
