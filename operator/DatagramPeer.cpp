/*
 * Serves one loopback UDP socket from a background thread. The loop records each datagram before
 * it looks up the script, then sends the replies to the sender's port. Callers may change the
 * script, read the record or send at the same time; the mutex covers script and record, not the
 * socket.
 */
#include "operator/DatagramPeer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace localop {

DatagramPeer::DatagramPeer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error("datagram peer: bind failed");
    // The bind left the port at 0, so the system picked a free one; it is read back here.
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, since the loop uses the socket at once.
    thread_ = std::thread([this] { loop(); });
}

DatagramPeer::~DatagramPeer() {
    stop_.raise();
    // The join comes before the close, or the loop could still read from a descriptor number that
    // has been given to something else.
    thread_.join();
    ::close(fd_);
}

void DatagramPeer::onDatagram(Script script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void DatagramPeer::echo() {
    onDatagram([](const Datagram& d) { return std::vector<Bytes>{d.data}; });
}

bool DatagramPeer::sendTo(uint16_t port, const Bytes& data) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a) ==
           ssize_t(data.size());
}

std::vector<Datagram> DatagramPeer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

size_t DatagramPeer::receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

bool DatagramPeer::waitForDatagrams(size_t n, Ms timeout) const {
    return waitFor([&] { return receivedCount() >= n; }, timeout);
}

void DatagramPeer::loop() {
    // Larger than any UDP payload over IPv4 (65507 bytes), so no datagram is cut short.
    std::vector<uint8_t> buf(65536);
    while (!stop_.raised()) {
        // Sleeps until a datagram comes or the peer stops.
        if (waitReady(fd_, POLLIN, StopSignal::Clock::time_point::max(), &stop_) < 0) break;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = ::recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) continue;
        // An empty datagram (n is 0) is recorded and answered like the others.
        Datagram d{Bytes(buf.begin(), buf.begin() + n), ntohs(from.sin_port)};
        Script script;
        {
            std::lock_guard lock(mutex_);
            received_.push_back(d);
            // The copy lets the script run unlocked, so it may call received() or replace itself.
            script = script_;
        }
        if (!script) continue;
        for (const auto& reply : script(d)) sendTo(d.fromPort, reply);
    }
}

}  // namespace localop
