/*
 * Carries the chat stream over one TCP socket, directly or through an HTTP proxy. Connect opens
 * the socket and starts a receive thread, which first feeds bytes to the proxy handshake if there
 * is one, then cuts the stream into frames and reports them. A second thread retries after a drop.
 * m_sSocketLock guards the current socket, m_connectLock lets one connect run at a time, and
 * m_threadLock guards the receive thread's handle. Threads are joined without holding
 * m_sSocketLock, because the receive thread takes it on its way out.
 */
#include "PexaBase5/NettyClient/NettyConnector.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "PexaBase5/IPv6Support.h"
#include "PexaBase5/LogManager.h"
#include "engine/net/Traffic.h"

// One stream socket. Closing shuts it down (which ends a blocking read) and
// marks it, so the receive thread ends without reporting a drop; the
// descriptor itself goes with the last reference.
struct NettyConnector::Socket {
    explicit Socket(int f) : fd(f) {}
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
    void close() {
        // Marked before the shutdown, because the shutdown wakes the receive thread and it looks
        // at this flag first.
        closedLocally = true;
        connected = false;
        ::shutdown(fd, SHUT_RDWR);
    }
    int fd;
    // True from a completed connect until a local close or the end of the stream.
    std::atomic<bool> connected{false};
    std::atomic<bool> closedLocally{false};
};

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// Non-blocking connect awaited for at most `waitMs`; the socket is blocking afterwards.
bool awaitConnect(int fd, const sockaddr* addr, socklen_t len, int waitMs) {
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, addr, len);
    if (rc != 0 && errno != EINPROGRESS) return false;
    if (rc != 0) {
        pollfd p{fd, POLLOUT, 0};
        // A result of 0 means the time ran out; the caller then closes the socket.
        if (::poll(&p, 1, waitMs) <= 0) return false;
        // A refused connection also makes the socket writable, so only SO_ERROR tells success from
        // failure.
        int err = 0;
        socklen_t errLen = sizeof(err);
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &errLen) != 0 || err != 0) return false;
    }
    // The receive loop relies on a blocking recv, and sendRaw would take a full send buffer on a
    // non-blocking socket for an error.
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

}  // namespace

NettyConnector::NettyConnector(std::string ip, int32_t port) : IP(std::move(ip)), PORT(port) {}

NettyConnector::~NettyConnector() {
    // The reconnect thread goes first, since it could otherwise open a new socket after the close.
    // Closing the socket then ends the recv that stopReceive waits for.
    stopReconnect();
    {
        std::lock_guard lock(m_sSocketLock);
        closeSocketUnlocked();
    }
    stopReceive();
}

// Runs the callback on the calling thread, which may be the receive thread, the reconnect thread
// or the caller of Send. Codes are 0 for a frame, 1 for an error, 2 for a close by the server, 200
// and 201 for the end of a reconnect.
void NettyConnector::report(int32_t result, std::string data) {
    if (onReceiveMsg) onReceiveMsg(NettyMsgData{result, std::move(data)});
}

bool NettyConnector::Connect() {
    // Held for the whole attempt, so a call from a script and one from the reconnect thread follow
    // each other.
    std::lock_guard connecting(m_connectLock);
    if (!pyInfo) return openTcp(IP, PORT);
    if (pyInfo->mPyHost.empty() || pyInfo->mPyPort == 0) {
        logs().LogError("Connect failed: pyInfo host/port is invalid. host=" + pyInfo->mPyHost +
                        " port=" + std::to_string(pyInfo->mPyPort));
        return false;
    }
    if (!openTcp(pyInfo->mPyHost, pyInfo->mPyPort)) return false;
    logs().Log("connect py ok, init server start");
    // True here means that the proxy has been sent the request, not that it agreed; iPyState tells
    // that later.
    bool ok = initPy(CNetPy::PY_HTTP, IP, PORT, pyInfo->mPyUser, pyInfo->mPyPass);
    logs().Log("connect py ok, init server end");
    return ok;
}

// Resolves the host, replaces the current socket, connects within s_iConnectWaitMs and starts a
// receive thread for the new socket. An earlier connection is closed even if the new one then
// fails, but not when the address is refused or does not resolve.
bool NettyConnector::openTcp(const std::string& host, int32_t port) {
    if (host.empty() || port < 1 || port > 65535) {
        logs().LogError("_connect failed: ip or port is invalid. ip=" + host + " port=" + std::to_string(port));
        return false;
    }
    std::string ip;
    AddressFamily family = AddressFamily::InterNetwork;
    IPv6Support::getIPType(host, std::to_string(port), ip, family);
    addrinfo hints{};
    hints.ai_family = family == AddressFamily::InterNetworkV6 ? AF_INET6 : AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (ip.empty() || getaddrinfo(ip.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        logs().LogError("_connect failed: resolved ip is null or empty. original ip=" + host);
        return false;
    }
    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        logs().LogError("_connect failed: " + std::string(std::strerror(errno)));
        return false;
    }
    auto sock = std::make_shared<Socket>(fd);
    {
        // The socket is published before it connects, so another thread can find and close it
        // during the wait. m_bUsePy is cleared because a new stream carries plain frames until
        // initPy says otherwise.
        std::lock_guard lock(m_sSocketLock);
        closeSocketUnlocked();
        m_sSocket = sock;
        m_bUsePy = false;
    }
    bool connected = awaitConnect(fd, found->ai_addr, found->ai_addrlen, s_iConnectWaitMs);
    freeaddrinfo(found);
    {
        std::lock_guard lock(m_sSocketLock);
        // The lock was free during the wait, so the socket may have been closed or replaced. Only
        // one that is still current and not closed becomes connected.
        if (connected && m_sSocket == sock && !sock->closedLocally) {
            sock->connected = true;
        } else if (m_sSocket == sock) {
            closeSocketUnlocked();
            connected = false;
        } else {
            connected = false;  // closed under us
        }
    }
    if (!connected) return false;
    std::lock_guard threads(m_threadLock);
    if (m_sReceive.joinable()) m_sReceive.join();  // its socket was closed above
    // Only after the join: the old thread uses the reader's fields without a lock.
    resetReader();
    // The thread holds its own reference, so the descriptor cannot be closed and its number reused
    // while recv still works on it.
    m_sReceive = std::thread([this, sock] { receiveLoop(sock); });
    return true;
}

// Takes no lock itself; the caller must hold m_sSocketLock. With no socket it does nothing.
void NettyConnector::closeSocketUnlocked() {
    if (!m_sSocket) return;
    try {
        m_sSocket->close();
    } catch (const std::exception& e) {
        logs().LogError(std::string("closeSocketUnlocked: ") + e.what());
    }
    m_sSocket.reset();
}

// Hands out a shared reference, so a sender can work without the lock while another thread closes
// the socket.
std::shared_ptr<NettyConnector::Socket> NettyConnector::currentSocket() {
    std::lock_guard lock(m_sSocketLock);
    return m_sSocket;
}

bool NettyConnector::IsConnected() {
    std::lock_guard lock(m_sSocketLock);
    return m_sSocket && m_sSocket->connected;
}

// Sends the first handshake request; the answer is handled in receiveLoop. A positive result of
// MakePt is the length of the request to fetch with Request. Every failure is logged and returned
// as false.
bool NettyConnector::initPy(int32_t type, const std::string& host, int32_t port,
                            const std::optional<std::string>& user, const std::optional<std::string>& password) {
    try {
        if (port < 1 || port > 65535) throw std::invalid_argument("bad destination port " + std::to_string(port));
        iPyState = 1;
        py.Initialize(type, host, uint16_t(port), user, password);
        int32_t r = py.MakePt({}, 0);
        if (r <= 0) throw std::runtime_error("no handshake request (" + std::to_string(r) + ")");
        auto sock = currentSocket();
        if (!sock || !sock->connected) throw std::runtime_error("socket is null or not connected");
        // The receive thread reads the handshake object only once this is set,
        // and may then reuse its buffer for the reply: send a copy.
        const auto pending = py.Request(r);
        const std::vector<uint8_t> request(pending.begin(), pending.end());
        // Set before sending, since the answer may arrive at once and would otherwise be read as a
        // chat frame. A failed send takes it back.
        m_bUsePy = true;
        if (!sendRaw(sock, request)) {
            m_bUsePy = false;
            throw std::runtime_error(std::strerror(errno));
        }
        return true;
    } catch (const std::exception& e) {
        logs().LogError(std::string("initPy failed: ") + e.what());
        return false;
    }
}

// send may accept only part of the bytes, so it is repeated from where it stopped. MSG_NOSIGNAL
// turns a broken connection into an error instead of a signal that would end the process. On
// false, errno still holds the cause for the caller.
bool NettyConnector::sendRaw(const std::shared_ptr<Socket>& sock, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(sock->fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Builds one frame: 'M', 'L', the payload length in two bytes, high byte first, then the payload.
// A payload of 300 bytes gets the length bytes 01 2C and makes a frame of 304 bytes. Failures are
// logged, and those of the socket itself are also reported with code 1.
void NettyConnector::Send(std::span<const uint8_t> payload) {
    auto sock = currentSocket();
    if (!sock || !sock->connected) {
        logs().LogError("Send failed: socket is null or not connected");
        return;
    }
    if (payload.size() > size_t(MAX_SEND_PAYLOAD)) {
        logs().LogError("Send failed: payload of " + std::to_string(payload.size()) + " bytes does not fit a frame");
        return;
    }
    std::vector<uint8_t> frame;
    frame.reserve(payload.size() + 4);
    frame.push_back('M');
    frame.push_back('L');
    frame.push_back(uint8_t(payload.size() >> 8));
    frame.push_back(uint8_t(payload.size() & 0xff));
    frame.insert(frame.end(), payload.begin(), payload.end());
    if (sendRaw(sock, frame)) {
        engine::net::countSent(frame.size(), 1);
        return;
    }
    // Saved first, because the logging and string work below may change errno.
    int code = errno;
    std::string message = std::strerror(code);
    if (sock->closedLocally) {
        logs().LogError("ObjectDisposedException in Send: " + message);
        report(1, "Send failed: socket disposed");
        return;
    }
    logs().LogError("SocketException in Send: " + message + " (ErrorCode: " + std::to_string(code) + ")");
    report(1, "Send failed: " + message);
}

void NettyConnector::resetReader() {
    msgData.reset();
    nowLen = 0;
    m_headLen = 0;
}

// Cuts frames out of a stream that may be split anywhere, keeping the unfinished part in m_head or
// msgData for the next call. If 'M' 'L' 00 05 "hel" arrives first, nowLen stops at 3; the next
// read "lo" adds 2, reaches 5 and reports "hello". False means the head is wrong.
bool NettyConnector::readFrames(const uint8_t* data, size_t n) {
    size_t pos = 0;
    while (pos < n) {
        if (!msgData) {
            // A head may arrive split across reads: gather its 4 bytes first.
            while (m_headLen < 4 && pos < n) m_head[m_headLen++] = data[pos++];
            // Checked as soon as one byte is there, so a wrong stream is refused without waiting
            // for a full head.
            if (m_head[0] != 'M' || (m_headLen > 1 && m_head[1] != 'L')) return false;
            if (m_headLen < 4) return true;
            // The length is signed: 7F FF is the largest, 32767, while 80 00 reads as -32768 and
            // is refused.
            int32_t len = int16_t(uint16_t(m_head[2] << 8 | m_head[3]));
            if (len < 0) return false;
            msgData.emplace(size_t(len));
            nowLen = 0;
        }
        // A frame of length 0 takes nothing and completes in this same pass, even when its head
        // ends the buffer.
        size_t take = std::min(n - pos, msgData->size() - size_t(nowLen));
        std::copy(data + pos, data + pos + take, msgData->begin() + nowLen);
        nowLen += int32_t(take);
        pos += take;
        if (size_t(nowLen) == msgData->size()) {
            std::string text(msgData->begin(), msgData->end());
            engine::net::countReceived(4 + text.size(), 1);
            // The text is already copied, so the reader can be made ready for the next head before
            // the callback runs.
            resetReader();
            report(0, std::move(text));
        }
    }
    return true;
}

// Reads until the socket ends. It keeps to the socket it was given and touches m_sSocket only if
// that is still the same one, so a late end cannot harm a newer connection.
void NettyConnector::receiveLoop(std::shared_ptr<Socket> sock) {
    std::vector<uint8_t> buffer(RECV_BUFFER_SIZE);
    try {
        for (;;) {
            ssize_t n = ::recv(sock->fd, buffer.data(), buffer.size(), 0);
            if (n < 0 && errno == EINTR) continue;
            // Must come before the look at n: a local shutdown also gives 0 and would pass for a
            // close by the server.
            if (sock->closedLocally) return;  // closed by us: nothing to report
            if (n < 0) throw std::runtime_error(std::strerror(errno));
            if (n == 0) {
                report(2, "server [" + IP + ":" + std::to_string(PORT) + "] disconnect!");
                std::lock_guard lock(m_sSocketLock);
                if (m_sSocket == sock) sock->connected = false;
                return;
            }
            const uint8_t* bytes = buffer.data();
            size_t count = size_t(n);
            std::string surplus;
            if (m_bUsePy) {
                // During the handshake the bytes go to py. -3 waits for more, a positive value is
                // the length of a further request to send, 0 is success, and another negative
                // value becomes the state that connectTask reads.
                int32_t r = py.MakePt(std::span<const uint8_t>(bytes, count), int32_t(count));
                if (r == -3) continue;
                if (r > 0) {
                    logs().Log("py retry");
                    if (!sendRaw(sock, py.Request(r))) throw std::runtime_error(std::strerror(errno));
                    continue;
                }
                if (r == 0) {
                    logs().Log("py ok");
                    // Bytes behind the proxy's reply already belong to the chat stream.
                    surplus = py.TakeSurplus();
                    iPyState = 0;
                } else {
                    logs().Log("py ok " + std::to_string(r));
                    iPyState = r;
                }
                m_bUsePy = false;
                // Surplus is filled only on success. It is declared inside the loop, so the
                // pointer set below stays valid until readFrames has used it.
                if (surplus.empty()) continue;
                bytes = reinterpret_cast<const uint8_t*>(surplus.data());
                count = surplus.size();
            }
            if (!readFrames(bytes, count)) throw std::runtime_error("bad chat frame head");
        }
    } catch (const std::exception& e) {
        // An error caused by our own close is not a drop and is not reported.
        if (sock->closedLocally) return;
        logs().LogError(std::string("thread_receive: exception cause ") + e.what());
        {
            // The stream cannot be trusted past this point.
            std::lock_guard lock(m_sSocketLock);
            if (m_sSocket == sock) closeSocketUnlocked();
        }
        report(1, std::string("thread_receive: exception cause ") + e.what());
    }
}

// Close the socket before calling this, or the join lasts until the server ends the stream. It
// must not run on the receive thread, which would wait for itself.
void NettyConnector::stopReceive() {
    std::lock_guard threads(m_threadLock);
    if (m_sReceive.joinable()) m_sReceive.join();
}

void NettyConnector::startReconnect() {
    // Assigning to a thread that is still joinable would end the process, so an earlier one is
    // joined first. That leaves the stop flag set, and it has to be cleared before the new thread
    // looks at it.
    stopReconnect();
    {
        std::lock_guard lock(m_reconnectLock);
        m_reconnectStop = false;
    }
    m_sReconnect = std::thread([this] { reconnectLoop(); });
}

void NettyConnector::stopReconnect() {
    {
        // Changed under the lock, so the thread cannot test the flag, miss the wake-up and then
        // sleep its full time. An attempt already in Connect is waited for.
        std::lock_guard lock(m_reconnectLock);
        m_reconnectStop = true;
    }
    m_reconnectWake.notify_all();
    if (m_sReconnect.joinable()) m_sReconnect.join();
}

// Waits before each attempt, including the first. With 3 tries and a wait of 1000 ms, the attempts
// start about 1, 2 and 3 s after the drop, plus the time each connect takes, and then 201 is
// reported. A stopped loop reports nothing.
void NettyConnector::reconnectLoop() {
    int32_t tries = s_iReconnectTries;
    for (int32_t i = 0; i < tries; ++i) {
        {
            std::unique_lock lock(m_reconnectLock);
            auto wait = std::chrono::milliseconds(s_iReconnectWaitMs.load());
            if (m_reconnectWake.wait_for(lock, wait, [this] { return m_reconnectStop; })) return;
        }
        try {
            if (Connect()) {
                logs().Log("reconnect [" + IP + ":" + std::to_string(PORT) + "] suc");
                report(200, "");
                return;
            }
        } catch (const std::exception& e) {
            logs().LogError(std::string("thread_reconnect: ") + e.what());
            break;
        }
        // A stop during the last attempt must end quietly, not as a failed reconnect.
        std::lock_guard lock(m_reconnectLock);
        if (m_reconnectStop) return;
    }
    report(201, "");
}

// When this returns, neither thread is running. It joins both, so it must not be called from
// onReceiveMsg, which runs on them; NettyClient therefore only queues the event there and closes
// from onUpdate.
void NettyConnector::Close() {
    stopReconnect();
    {
        std::lock_guard lock(m_sSocketLock);
        closeSocketUnlocked();
    }
    stopReceive();
}
