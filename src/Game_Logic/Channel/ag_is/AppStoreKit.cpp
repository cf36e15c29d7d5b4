/*
 * Keeps the one store kit that callers reach through appStoreKit(). The default kit forwards each
 * call to PlatformAPI.
 */
#include "Game_Logic/Channel/ag_is/AppStoreKit.h"

#include "PexaBase5/PlatformApi/PlatformAPI.h"

namespace {

class BridgeAppStoreKit : public IAppStoreKit {
public:
    void AppStoreCg(int32_t iMy, const std::string& id, const std::string& extra) override {
        PlatformAPI::AppStoreCg(iMy, id, extra);
    }
    void CloseSpiritment(const std::string& id) override { PlatformAPI::CloseSpiritment(id); }
    void CheckFailedSpirit(const std::string& userId) override { PlatformAPI::CheckFailedSpirit(userId); }
    std::string GetAppleIDFV() override { return PlatformAPI::GetAppleIDFV(); }
};

// The default kit is made on first use, so the order of static initialisation does not matter.
std::shared_ptr<IAppStoreKit>& slot() {
    static std::shared_ptr<IAppStoreKit> kit = std::make_shared<BridgeAppStoreKit>();
    return kit;
}

}  // namespace

IAppStoreKit& appStoreKit() { return *slot(); }

// Replacing the kit can destroy the former one, so do not keep a reference from appStoreKit()
// across this call.
void setAppStoreKit(std::shared_ptr<IAppStoreKit> kit) {
    slot() = kit ? std::move(kit) : std::make_shared<BridgeAppStoreKit>();
}
