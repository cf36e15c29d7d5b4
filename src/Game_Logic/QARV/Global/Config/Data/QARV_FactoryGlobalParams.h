/*
 * Holds connection values as plain public fields, with setters that fill related fields together
 * and derive the keys from them. The address form of SetGameInfo goes through the virtual
 * SetOnlyGameInfo first and builds the keys afterwards, so an override can change what is stored
 * while the key format stays the same. The URL form writes the same m_strKey, so the last setter
 * called decides what that key refers to.
 */
#pragma once
// Connection parameters of a fishing table: addresses and ports of the server
// (the second port is the port plus 1), proxies, URLs and login values.
#include <cstdint>
#include <string>
#include <vector>

class QARV_FactoryGlobalParams {
public:
    virtual ~QARV_FactoryGlobalParams() = default;

    std::string m_strIP;
    uint32_t m_iPort = 0;
    std::string m_strKey;  // address ":" port, or the URL
    std::string m_strIntranetIP;
    uint32_t m_iIntranetPort = 0;
    std::vector<std::string> m_strProxyIP;
    std::vector<uint32_t> m_iProxyPort;
    std::string m_strUrl;
    std::string m_strBakUrl;
    uint32_t m_iBullPort = 0;
    uint32_t m_iIntranetBullPort = 0;
    std::string m_strBullKey;
    int32_t m_iUserId = 0;
    std::string m_strUserToken;
    int32_t m_iGameId = 0;
    int32_t m_iRoomNum = 1;
    int32_t m_iLoginType = 0;
    int32_t m_iNowVerType = 0;
    int32_t m_iBuff = 0;
    int32_t m_iNetFlag = 1;
    std::string m_strVersionNum = "V1.01";
    int32_t m_iServerId = 0;
    bool m_bLinkCentServer = false;
    std::vector<std::string> m_lisXmlParams;
    std::vector<std::string> m_lisCharter;

    // Derives both second ports but leaves m_strKey and m_strBullKey as they were; use SetGameInfo
    // when the keys must follow the address.
    virtual void SetOnlyGameInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp,
                                 uint32_t iIntranetPort) {
        m_strIP = strIp;
        m_iPort = iPort;
        m_strIntranetIP = strIntranetIp;
        m_iIntranetPort = iIntranetPort;
        m_iBullPort = iPort + 1;
        m_iIntranetBullPort = iIntranetPort + 1;
    }
    void SetGameInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp, uint32_t iIntranetPort) {
        SetOnlyGameInfo(strIp, iPort, strIntranetIp, iIntranetPort);
        m_strKey = strIp + ":" + std::to_string(iPort);
        // Needs m_iBullPort from the call above, so the order matters: port 8000 gives a key
        // ending in ":8000" and a bull key ending in ":8001".
        m_strBullKey = strIp + ":" + std::to_string(m_iBullPort);
    }
    // Leaves the addresses, the ports and m_strBullKey from an earlier call untouched.
    void SetGameInfo(const std::string& url, const std::string& bakUrl) {
        m_strUrl = url;
        m_strBakUrl = bakUrl;
        m_strKey = url;
    }
};
