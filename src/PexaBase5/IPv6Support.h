#pragma once
// Which address and family a socket uses for a server host.
#include <string>

enum class AddressFamily { InterNetwork = 2, InterNetworkV6 = 23 };

class IPv6Support {
public:
    IPv6Support() = delete;

    // Asks the platform for the address of (serverIp, serverPorts) and reads its
    // family. Never throws: on failure the answer so far stays (a host name comes
    // back unchanged with the IPv4 family) and a debug line is logged.
    static void getIPType(const std::string& serverIp, const std::string& serverPorts, std::string& newServerIp,
                          AddressFamily& mIPType);
};
