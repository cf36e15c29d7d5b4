#include "PexaBase5/CNetUdp.h"

#include "PexaBase5/DebugTools.h"
#include "engine/net/NetPool.h"

CNetUdp::~CNetUdp() { detach(); }

int32_t CNetUdp::send(std::span<const uint8_t> data, const boost::asio::ip::udp::endpoint& to) {
    if (data.empty()) return -1;
    const int32_t sent = CNetSocket::send(data, to);
    if (sent < 0) DebugTools::LogError("NetUdp.send, exp: datagram to " + to.address().to_string() + " failed");
    return sent;
}

int32_t CNetUdp::send(std::span<const uint8_t> data, const std::string& host, uint16_t port) {
    auto address = engine::net::NetPool::parseLiteral(host);
    if (!address) {
        DebugTools::LogError("NetUdp.send, exp: not an address: " + host);
        return -1;
    }
    return send(data, boost::asio::ip::udp::endpoint(*address, port));
}

void CNetUdp::SetAcceptedPeer(std::optional<boost::asio::ip::udp::endpoint> peer) {
    std::lock_guard lock(m_peerLock);
    m_acceptedPeer = std::move(peer);
}

bool CNetUdp::OnRead(std::span<const uint8_t> data, const boost::asio::ip::udp::endpoint& from) {
    {
        std::lock_guard lock(m_peerLock);
        if (m_acceptedPeer && *m_acceptedPeer != from) {
            DebugTools::LogWarning("NetUdp: datagram from " + from.address().to_string() + ":" +
                                   std::to_string(from.port()) + " dropped (not the server)");
            return true;
        }
    }
    Pt pkg;
    pkg.data.assign(data.begin(), data.end());
    pkg.addr = from;
    std::lock_guard lock(m_cAutoEvent);
    m_cPackList.push_back(std::move(pkg));
    return true;
}
