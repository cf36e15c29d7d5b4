#pragma once
// Datagram peer on 127.0.0.1: records what arrives (with the sender) and
// answers by script, on its own thread; stops by itself.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "operator/Layouts.h"
#include "operator/StopSignal.h"
#include "operator/Wait.h"

namespace localop {

struct Datagram {
    Bytes data;
    uint16_t fromPort = 0;
};

class DatagramPeer {
public:
    using Script = std::function<std::vector<Bytes>(const Datagram&)>;

    DatagramPeer();
    ~DatagramPeer();
    DatagramPeer(const DatagramPeer&) = delete;
    DatagramPeer& operator=(const DatagramPeer&) = delete;

    uint16_t port() const { return port_; }
    // Replies go back to the sender, one datagram each.
    void onDatagram(Script script);
    void echo();
    bool sendTo(uint16_t port, const Bytes& data);

    std::vector<Datagram> received() const;
    size_t receivedCount() const;
    bool waitForDatagrams(size_t n, Ms timeout = Ms(3000)) const;

private:
    void loop();
    int fd_ = -1;
    uint16_t port_ = 0;
    StopSignal stop_;
    mutable std::mutex mutex_;
    Script script_;
    std::vector<Datagram> received_;
    std::thread thread_;
};

}  // namespace localop
