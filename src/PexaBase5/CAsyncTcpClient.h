#pragma once
// TCP connects with a time-out for the simple HTTP fetcher: the host's address
// is chosen (IPv4, or IPv6 where the device needs it), the connect runs
// non-blocking and is waited for up to the time-out. Every call keeps its own
// state, so fetchers may connect at the same time.
#include <atomic>
#include <cstdint>
#include <string>

class CAsyncTcpClient {
public:
    CAsyncTcpClient() = delete;

    // An open blocking socket (the caller closes it). Throws std::runtime_error
    // with the connect error, "connect failed." or "Connection TimeOut <ms>";
    // gives up early once `cancel` is raised or the process shuts down.
    static int Connect(const std::string& host, uint16_t port, int32_t timeOutMs,
                       const std::atomic<bool>* cancel = nullptr);
    // The address to connect to; true when it is IPv6. After 5 failed lookups
    // the host text itself, with false.
    static bool getHostIp(const std::string& host, std::string& address);

    // How long a completed connect settles before it counts; the wait is part
    // of the time-out (500 ms, as the servers have always seen it).
    static inline std::atomic<int32_t> s_iConnectSettleMs{500};
};
