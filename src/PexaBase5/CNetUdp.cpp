#include "PexaBase5/CNetUdp.h"

#include <boost/asio/ip/udp.hpp>

#include "PexaBase5/DebugTools.h"
#include "engine/net/NetPool.h"

CNetUdp::~CNetUdp() { detach(); }

int32_t CNetUdp::send(std::span<const uint8_t> data, const UdpEndpoint& to) {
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

void CNetUdp::SetAcceptedPeer(std::optional<UdpEndpoint> peer) {
    std::lock_guard lock(m_peerLock);
    m_acceptedPeer = std::move(peer);
}

bool CNetUdp::OnRead(std::span<const uint8_t> data, const UdpEndpoint& from) {
    {
        std::lock_guard lock(m_peerLock);
        if (m_acceptedPeer && *m_acceptedPeer != from) {
            DebugTools::LogWarning("NetUdp: datagram from " + from.address().to_string() + ":" +
                                   std::to_string(from.port()) + " dropped (not the server)");
            return true;
        }
    }
    // Only this receive adds to the queue, so room seen here is still there at the push.
    if (QueueHasRoom(LockQueuedPkgs(), LockQueuedBytes(), data.size())) {
        if (m_iDropped > 0)
            DebugTools::LogWarning("NetUdp: receive queue has room again, " + std::to_string(m_iDropped) +
                                   " datagrams dropped");
        m_iDropped = 0;
        Pt pkg;
        pkg.data.assign(data.begin(), data.end());
        pkg.addr = from;
        PushPkg(std::move(pkg));
        return true;
    }
    // The first drop of a spell is logged, not each one: a flood must not flood the log.
    if (m_iDropped++ == 0)
        DebugTools::LogError("NetUdp: receive queue full (" + std::to_string(LockQueuedPkgs()) + " datagrams, " +
                             std::to_string(LockQueuedBytes()) + " bytes), datagrams dropped");
    ++m_iDroppedTotal;
    return true;
}
