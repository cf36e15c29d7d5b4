#pragma once
// What the App Store adapter needs of the store: the bridge's purchase,
// closing and leftover-check calls and the vendor identifier. The default is
// the platform bridge, whose App Store calls do nothing in Android builds;
// tests install a recording fake and send the results themselves.
#include <cstdint>
#include <memory>
#include <string>

class IAppStoreKit {
public:
    virtual ~IAppStoreKit() = default;
    virtual void AppStoreCg(int32_t iMy, const std::string& szCdIdentifier, const std::string& szExtraInfo) = 0;
    virtual void CloseSpiritment(const std::string& szTransactionId) = 0;
    virtual void CheckFailedSpirit(const std::string& szUserId) = 0;
    virtual std::string GetAppleIDFV() = 0;
};

// The kit in use (the platform bridge until another is installed; null puts it back).
IAppStoreKit& appStoreKit();
void setAppStoreKit(std::shared_ptr<IAppStoreKit> kit);
