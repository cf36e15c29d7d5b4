#include "PexaBase5/CAsyncTcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/IHttpSocket.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/net/NetPool.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDnsAttempts = 5;
constexpr auto kDnsWait = std::chrono::seconds(5);
constexpr int kSliceMs = 20;

int currentSecond() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts.tm_sec;
}

bool givenUp(const std::atomic<bool>* cancel) {
    return (cancel && cancel->load()) || IHttpSocket::ShuttingDown();
}

bool fillAddress(const std::string& address, bool v6, uint16_t port, sockaddr_storage& out, socklen_t& len) {
    std::memset(&out, 0, sizeof out);
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        len = sizeof(sockaddr_in6);
        return inet_pton(AF_INET6, address.c_str(), &a->sin6_addr) == 1;
    }
    auto* a = reinterpret_cast<sockaddr_in*>(&out);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    len = sizeof(sockaddr_in);
    return inet_pton(AF_INET, address.c_str(), &a->sin_addr) == 1;
}

void setBlocking(int fd, bool blocking) {
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

std::string endText(const std::string& host, uint16_t port) {
    return host + " " + std::to_string(port) + " " + std::to_string(currentSecond());
}

}  // namespace

bool CAsyncTcpClient::getHostIp(const std::string& host, std::string& address) {
    const bool wantV6 = currentRuntimePlatform() == RuntimePlatform::IPhone;
    for (int attempt = 0; attempt < kDnsAttempts; ++attempt) {
        engine::net::Resolved found = engine::net::NetPool::resolve(host, kDnsWait);
        std::vector<std::string> v4, v6;
        for (const auto& a : found.addresses) {
            DebugTools::Log("Local IP: " + host + " " + a.to_string());
            if (a.is_v4()) v4.push_back(a.to_string());
            else if (wantV6) v6.push_back(a.to_string());
        }
        std::minstd_rand pick(uint32_t(currentSecond()) + 1);
        if (!v6.empty()) {
            address = v6[pick() % v6.size()];
            DebugTools::Log("use: " + address);
            return true;
        }
        if (!v4.empty()) {
            address = v4[pick() % v4.size()];
            DebugTools::Log("use: " + address);
            return false;
        }
        DebugTools::Log("dns: except " + (found.error.empty() ? std::string("no usable address") : found.error) + " " +
                        std::to_string(currentSecond()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    address = host;
    return false;
}

int CAsyncTcpClient::Connect(const std::string& host, uint16_t port, int32_t timeOutMs,
                             const std::atomic<bool>* cancel) {
    DebugTools::Log("connect: " + host + " " + std::to_string(port) + " " + std::to_string(currentSecond()));
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeOutMs, 0));
    std::string address;
    const bool v6 = getHostIp(host, address);

    auto fail = [&](int fd, std::string error) -> int {
        DebugTools::Log("connect1: end " + endText(host, port) + " " + error);
        if (fd >= 0) ::close(fd);
        throw std::runtime_error(error.empty() ? "connect failed." : error);
    };
    auto timedOut = [&](int fd) -> int {
        ::close(fd);
        DebugTools::Log("connect2: end " + endText(host, port));
        throw std::runtime_error("Connection TimeOut " + std::to_string(timeOutMs));
    };
    auto remainingMs = [&] {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    };

    sockaddr_storage sa{};
    socklen_t saLen = 0;
    if (!fillAddress(address, v6, port, sa, saLen)) return fail(-1, "invalid address " + address);
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(-1, std::strerror(errno));
    setBlocking(fd, false);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), saLen) != 0 && errno != EINPROGRESS)
        return fail(fd, std::strerror(errno));

    // Wait for the connect to complete.
    for (;;) {
        if (givenUp(cancel)) return fail(fd, "user cancelled http request.");
        const int left = remainingMs();
        if (left <= 0) return timedOut(fd);
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, std::min(left, kSliceMs));
        if (r < 0 && errno != EINTR) return fail(fd, std::strerror(errno));
        if (r > 0) {
            int err = 0;
            socklen_t errLen = sizeof err;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &errLen);
            if (err != 0) return fail(fd, std::strerror(err));
            break;
        }
    }
    // The settling pause counts against the same time-out.
    const auto settled = Clock::now() + std::chrono::milliseconds(s_iConnectSettleMs.load());
    while (Clock::now() < settled) {
        if (givenUp(cancel)) return fail(fd, "user cancelled http request.");
        if (remainingMs() <= 0) return timedOut(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(
            std::min<int64_t>(kSliceMs, std::chrono::duration_cast<std::chrono::milliseconds>(settled - Clock::now()).count() + 1)));
    }
    setBlocking(fd, true);
    return fd;
}
