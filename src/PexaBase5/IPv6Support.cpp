#include "IPv6Support.h"

#include <arpa/inet.h>

#include <stdexcept>

#include "CPlatformAPI.h"
#include "DebugTools.h"

namespace {

AddressFamily parseFamily(const std::string& address) {
    unsigned char buffer[16];
    if (inet_pton(AF_INET, address.c_str(), buffer) == 1) return AddressFamily::InterNetwork;
    std::string withoutScope = address.substr(0, address.find('%'));
    if (inet_pton(AF_INET6, withoutScope.c_str(), buffer) == 1) return AddressFamily::InterNetworkV6;
    throw std::invalid_argument("An invalid IP address was specified.");
}

}  // namespace

void IPv6Support::getIPType(const std::string& serverIp, const std::string& serverPorts, std::string& newServerIp,
                            AddressFamily& mIPType) {
    newServerIp = serverIp;
    mIPType = AddressFamily::InterNetwork;
    try {
        newServerIp = CPlatformAPI::sharedInst().GetIPv6(serverIp, serverPorts);
        mIPType = parseFamily(newServerIp);
    } catch (const std::exception& e) {
        DebugTools::Log(std::string("GetIPv6 error:") + e.what() + ":" + serverIp);
    }
}
