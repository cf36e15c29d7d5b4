#pragma once
// The datagram variant of the socket base: bound to a local host and port, it
// queues each received datagram whole, with its sender, in the lock queue.
//
// A datagram can come from anyone. Once SetAcceptedPeer names the server,
// datagrams from any other sender are dropped and logged; without it the owner
// must check Pt::addr before trusting a packet.
//
// The queue keeps to the socket caps (s_iMaxQueuedPkgs, s_iMaxQueuedBytes):
// a datagram past them is dropped, logged once per spell of drops; the socket
// stays open, as datagrams never end it.
#include <atomic>
#include <optional>

#include "PexaBase5/CNetSocket.h"

class CNetUdp : public CNetSocket {
public:
    ~CNetUdp() override;
    // Binds and starts receiving ("" binds the any-address; port 0 picks one).
    bool Open(const std::string& strHost, uint16_t port) { return create(strHost, port, UDP); }
    // -1 for no data or a failed send.
    int32_t send(std::span<const uint8_t> data, const UdpEndpoint& to);
    int32_t send(std::span<const uint8_t> data, const std::string& host, uint16_t port);
    void SetAcceptedPeer(std::optional<UdpEndpoint> peer);
    // Datagrams dropped for a full queue since the socket object was made.
    int64_t DroppedCount() const { return m_iDroppedTotal.load(); }

protected:
    bool OnRead(std::span<const uint8_t> data, const UdpEndpoint& from) override;

private:
    std::mutex m_peerLock;
    std::optional<UdpEndpoint> m_acceptedPeer;
    int64_t m_iDropped = 0;  // datagrams dropped since the queue last had room; pool thread only
    std::atomic<int64_t> m_iDroppedTotal{0};
};
