#include "PexaBase5/CNetSocket.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>
#include <type_traits>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/IPv6Support.h"
#include "engine/core/Time.h"
#include "engine/net/NetPool.h"
#include "engine/net/Traffic.h"

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using Udp = asio::ip::udp;
static_assert(std::is_same_v<UdpEndpoint, Udp::endpoint>);

struct CNetSocket::State {
    std::mutex mutex;  // owner, sockets, generation, buffer
    // Writes run outside `mutex`: one at a time, and a close waits for the
    // write in flight before it gives the descriptor back (after shutting the
    // socket down, so that a write stuck on a full buffer ends at once).
    // Taken after `mutex` when both are held, never the other way round.
    std::mutex writeMutex;
    CNetSocket* owner = nullptr;
    std::shared_ptr<Tcp::socket> tcp;
    std::shared_ptr<Udp::socket> udp;
    uint64_t generation = 0;  // one per socket made; late completions of an old one are ignored
    std::array<uint8_t, RECV_BUFFER_SIZE> buf{};  // the receive buffer, reused
    Udp::endpoint from;
    std::shared_ptr<asio::steady_timer> settle;
    // Datagram receive errors in a row since the last datagram, and the timer
    // that spaces the re-arms once a spell runs long.
    int32_t udpErrors = 0;
    std::shared_ptr<asio::steady_timer> rearm;

    // The connect event (manual reset).
    std::mutex eventMutex;
    std::condition_variable event;
    bool signalled = false;
    void signal() {
        {
            std::lock_guard lock(eventMutex);
            signalled = true;
        }
        event.notify_all();
    }
};

namespace {

// Receive errors in a row after which a datagram socket re-arms only after a pause.
constexpr int32_t kUdpErrorsBeforeBackOff = 32;
constexpr std::chrono::milliseconds kUdpBackOff{20};

bool endpointFor(const std::string& host, uint16_t port, asio::ip::address& out) {
    std::string resolvedHost = host;
    AddressFamily family = AddressFamily::InterNetwork;
    IPv6Support::getIPType(host, std::to_string(port), resolvedHost, family);
    if (resolvedHost.empty()) {
        out = family == AddressFamily::InterNetworkV6 ? asio::ip::address(asio::ip::address_v6::any())
                                                      : asio::ip::address(asio::ip::address_v4::any());
        return true;
    }
    if (auto literal = engine::net::NetPool::parseLiteral(resolvedHost)) {
        out = *literal;
        return true;
    }
    auto found = engine::net::NetPool::resolve(resolvedHost, std::chrono::milliseconds(3000));
    if (!found.ok()) {
        DebugTools::LogError("NetSocket.create, exp: cannot resolve " + resolvedHost + ": " + found.error);
        return false;
    }
    out = found.addresses.front();
    return true;
}

// Errors that one datagram or one refusal from the network causes and that
// clear once reported: the socket lives on. Any other error (a socket in
// error, a descriptor gone bad) would come back at once on every receive.
bool transientUdpError(const boost::system::error_code& ec) {
    namespace e = asio::error;
    return ec == e::connection_refused || ec == e::connection_reset || ec == e::host_unreachable ||
           ec == e::network_unreachable || ec == e::network_reset || ec == e::message_size ||
           ec == e::interrupted || ec == e::would_block || ec == e::try_again || ec == e::no_buffer_space ||
           ec == e::timed_out;
}

// The whole span, or an error; never while the state lock is held.
size_t writeAll(std::mutex& writeMutex, Tcp::socket& sock, std::span<const uint8_t> data,
                boost::system::error_code& ec) {
    std::lock_guard lock(writeMutex);
    if (!sock.is_open()) {
        ec = asio::error::bad_descriptor;
        return 0;
    }
    return asio::write(sock, asio::buffer(data.data(), data.size()), ec);
}

}  // namespace

CNetSocket::CNetSocket() : m_state(std::make_shared<State>()) { m_state->owner = this; }

CNetSocket::~CNetSocket() {
    detach();
}

void CNetSocket::detach() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->owner) return;
    m_state->owner = nullptr;
    closeLocked();
    m_state->signal();
}

bool CNetSocket::hasSocket() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->tcp || m_state->udp;
}

uint16_t CNetSocket::localPort() const {
    std::lock_guard lock(m_state->mutex);
    boost::system::error_code ec;
    if (m_state->udp) return m_state->udp->local_endpoint(ec).port();
    if (m_state->tcp) return m_state->tcp->local_endpoint(ec).port();
    return 0;
}

bool CNetSocket::connect(const std::string& strHost, uint16_t port, NetType type, bool bReconnect) {
    if (bReconnect) return connectAsync(strHost, port, type);
    DebugTools::Log("conect[" + strHost + ":" + std::to_string(port) + "] bReconnect=false");
    if (create(strHost, port, type)) return true;
    DebugTools::Log("conect[" + strHost + ":" + std::to_string(port) + "] error, try again!");
    std::this_thread::sleep_for(std::chrono::milliseconds(s_iRetryWaitMs.load()));
    return create(strHost, port, type);
}

bool CNetSocket::connectAsync(const std::string& strHost, uint16_t port, NetType type) {
    return createReconnect(strHost, port, type);
}

bool CNetSocket::create(const std::string& strHost, uint16_t port, NetType type) {
    return beginCreate(strHost, port, type, true);
}

bool CNetSocket::createReconnect(const std::string& strHost, uint16_t port, NetType type) {
    DebugTools::Log("createReconnect: m_bUsePy false strHost= " + strHost + " port=" + std::to_string(port));
    return beginCreate(strHost, port, type, false);
}

bool CNetSocket::beginCreate(const std::string& strHost, uint16_t port, NetType type, bool wait) {
    m_bUsePy = false;
    auto st = m_state;
    asio::ip::address address;
    if (hasSocket()) return false;
    if (!endpointFor(strHost, port, address)) return false;
    auto& pool = engine::net::NetPool::shared();
    try {
        std::unique_lock lock(st->mutex);
        // Under the lock, so the late close of the previous socket can neither
        // read the new socket's flag nor leave its notice in the new list.
        ++st->generation;
        const uint64_t gen = st->generation;
        m_bCloseByPeer = true;
        clearLockPkg();
        OnNewConnection();
        if (type == UDP) {
            auto sock = std::make_shared<Udp::socket>(pool.context());
            const Udp::endpoint local(address, port);
            sock->open(local.protocol());
            sock->bind(local);
            st->udp = sock;
            lock.unlock();
            startReceive();
            return true;
        }
        auto sock = std::make_shared<Tcp::socket>(pool.context());
        st->tcp = sock;
        m_bTmpConnectOkFlag = false;
        {
            std::lock_guard ev(st->eventMutex);
            st->signalled = false;
        }
        if (!wait) {
            m_iPollTenths = 0;
            m_iConnectFrame = engine::Time::frameCount();
        }
        const Tcp::endpoint remote(address, port);
        // A connect under way holds the stepped clock's frame like a transfer:
        // its time-out counts frames, which must not pass while the wall's
        // time of the connect does. It is handed over only once its outcome
        // is set (after the lock below is let go): a frame let through
        // between the two would poll no result and take it a frame later.
        engine::net::transferStarted();
        sock->async_connect(remote, [st, gen, wait](const boost::system::error_code& ec) {
            struct HandOver {
                ~HandOver() { engine::net::transferHandedOver(); }
            } handOver;
            std::lock_guard guard(st->mutex);
            if (!st->owner || st->generation != gen) {
                st->signal();
                return;
            }
            CNetSocket* self = st->owner;
            if (ec) {
                DebugTools::LogError(std::to_string(gen) + ": Connect: " + ec.message());
                if (!wait) self->m_iPollTenths = int32_t(std::ceil(double(self->m_fTimeOut) * 10.0));
                st->signal();
                return;
            }
            // Each message goes out whole in one write: held back for the
            // peer's delayed acknowledgement, a frame's second message would
            // reach the server tens of milliseconds late.
            boost::system::error_code noDelay;
            st->tcp->set_option(Tcp::no_delay(true), noDelay);
            if (!wait) {
                self->m_bTmpConnectOkFlag = true;
                st->signal();
                return;
            }
            // A successful synchronous connect settles before it counts.
            st->settle = std::make_shared<asio::steady_timer>(engine::net::NetPool::shared().context());
            st->settle->expires_after(std::chrono::milliseconds(s_iConnectSettleMs.load()));
            st->settle->async_wait([st, gen](const boost::system::error_code&) {
                std::lock_guard g(st->mutex);
                if (st->owner && st->generation == gen) st->owner->m_bTmpConnectOkFlag = true;
                st->signal();
            });
        });
        lock.unlock();
        if (!wait) return true;
        const auto timeout = std::chrono::milliseconds(int64_t(double(m_fTimeOut) * 1000.0));
        bool signalled = false;
        {
            std::unique_lock ev(st->eventMutex);
            signalled = st->event.wait_for(ev, timeout, [&] { return st->signalled; });
        }
        if (signalled && m_bTmpConnectOkFlag) {
            startReceive();
            return true;
        }
        DebugTools::Log(std::string(signalled ? "connect: end " : "connect: end timeout ") + strHost + ":" +
                        std::to_string(port) + " at " + std::to_string(int64_t(engine::Time::realtimeSinceStartup())));
        close();
        return false;
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("NetSocket.create, exp: ") + e.what());
        close();
        return false;
    }
}

int32_t CNetSocket::AsyncConnectResult() {
    const int32_t tenths = ++m_iPollTenths;
    if (s_bOutcomeOnNextFrame && engine::Time::frameCount() == m_iConnectFrame) return -1;
    if (m_bTmpConnectOkFlag) {
        m_bCheckSocketRecvCallback = true;
        m_fStartSocketRecvCallbackTime = engine::Time::realtimeSinceStartup();
        startReceive();
        return 0;
    }
    if (double(tenths) / 10.0 > double(m_fTimeOut)) {
        close();
        return 1;
    }
    return -1;
}

bool CNetSocket::initPy(int32_t type, const std::string& strHost, uint16_t port,
                        const std::optional<std::string>& user, const std::optional<std::string>& password) {
    int32_t r = 0;
    std::vector<uint8_t> request;
    {
        // The receive side steps the same handshake state on a pool thread.
        std::lock_guard lock(m_state->mutex);
        m_bUsePy = true;
        iPyState = 1;  // pending, so a stale result of an earlier handshake never counts
        py.Initialize(type, strHost, port, user, password);
        if (!m_state->tcp && !m_state->udp) return false;
        r = py.MakePt({}, 0);
        if (r > 0) {
            const auto bytes = py.Request(r);
            request.assign(bytes.begin(), bytes.end());
        }
    }
    if (r <= 0) {
        DebugTools::LogError("CNetSocket.initPy Send, exp: handshake request failed (" + std::to_string(r) + ")");
        m_bUsePy = false;
        close();
        return false;
    }
    const int32_t sent = send(request);
    if (sent <= 0) {
        DebugTools::LogError("CNetSocket.initPy Send, exp: send failed");
        m_bUsePy = false;
        close();
        return false;
    }
    return true;
}

int32_t CNetSocket::send(std::span<const uint8_t> data) {
    std::shared_ptr<Tcp::socket> sock;
    {
        std::lock_guard lock(m_state->mutex);
        sock = m_state->tcp;  // a datagram socket needs a destination: -1
    }
    if (!sock) return -1;
    boost::system::error_code ec;
    const size_t sent = writeAll(m_state->writeMutex, *sock, data, ec);
    if (ec) {
        DebugTools::LogError("NetSocket.send, exp: " + ec.message());
        return -1;
    }
    engine::net::countSent(sent);
    return int32_t(sent);
}

int32_t CNetSocket::send(std::span<const uint8_t> data, const Udp::endpoint& to) {
    std::shared_ptr<Udp::socket> usock;
    {
        std::lock_guard lock(m_state->mutex);
        usock = m_state->udp;
    }
    if (!usock || data.empty()) return -1;
    try {
        std::lock_guard write(m_state->writeMutex);
        if (!usock->is_open()) return -1;
        const size_t sent = usock->send_to(asio::buffer(data.data(), data.size()), to);
        engine::net::countSent(sent);
        return int32_t(sent);
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("NetSocket.send, exp: ") + e.what());
        return -1;
    }
}

void CNetSocket::close() {
    std::lock_guard lock(m_state->mutex);
    closeLocked();
}

void CNetSocket::closeAsFault() {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->tcp && !m_state->udp) return;
    closeLocked();
    // Read by the aborted receive's completion, which takes this lock first.
    m_bCloseByPeer = true;
}

void CNetSocket::closeLocked() {
    auto& st = *m_state;
    if (!st.tcp && !st.udp) return;
    m_bCloseByPeer = false;
    boost::system::error_code ec;
    if (st.settle) st.settle->cancel();
    if (st.rearm) st.rearm->cancel();
    st.udpErrors = 0;
    std::unique_lock write(st.writeMutex, std::try_to_lock);
    if (!write.owns_lock()) {
        if (st.tcp) st.tcp->shutdown(Tcp::socket::shutdown_both, ec);
        write.lock();
        ec.clear();
    }
    if (st.tcp) st.tcp->close(ec);
    if (st.udp) st.udp->close(ec);
    if (ec) DebugTools::LogError("NetSocket.close, exp: " + ec.message());
    st.tcp.reset();
    st.udp.reset();
}

void CNetSocket::startReceive() {
    std::lock_guard lock(m_state->mutex);
    receiveLocked();
}

// With the state locked: one receive at a time, the next begun by the completion.
void CNetSocket::receiveLocked() {
    auto& st = *m_state;
    const uint64_t gen = st.generation;
    auto handler = [s = m_state, gen](const boost::system::error_code& ec, size_t n) {
        std::vector<uint8_t> reply;
        std::shared_ptr<Tcp::socket> sock;
        {
            std::lock_guard guard(s->mutex);
            if (!s->owner || s->generation != gen) return;
            reply = s->owner->onReceived(ec, n);
            if (!reply.empty()) sock = s->tcp;
        }
        // What the receive queued (or the close it noticed) is there now.
        engine::net::notifyActivity();
        // The next handshake step goes out with the state unlocked, so the
        // main thread and other completions never wait on the proxy.
        if (!sock) return;
        boost::system::error_code wec;
        writeAll(s->writeMutex, *sock, reply, wec);
        if (wec) DebugTools::LogError("NetSocket.send, exp: " + wec.message());
    };
    if (st.tcp)
        st.tcp->async_read_some(asio::buffer(st.buf), handler);
    else if (st.udp)
        st.udp->async_receive_from(asio::buffer(st.buf), st.from, handler);
}

// Runs on a pool thread with the state locked; returns the handshake bytes
// to send next, which the caller writes once it has unlocked.
std::vector<uint8_t> CNetSocket::onReceived(const boost::system::error_code& ec, size_t n) {
    auto& st = *m_state;
    std::vector<uint8_t> reply;
    // The peer's bytes broke the protocol: closed here, reported as the peer's close.
    auto faultClose = [&] {
        closeLocked();
        OnClose(true);
        return std::vector<uint8_t>{};
    };
    const bool socketThere = st.tcp || st.udp;
    if (socketThere && st.udp && (!ec || transientUdpError(ec))) {
        // Datagrams, empty ones included, and refusals reported by the network
        // never end the socket. A spell of errors is logged once; a long one
        // (a peer refusing every datagram we send) re-arms on a timer, so it
        // never spins a pool thread.
        if (ec) {
            if (st.udpErrors++ == 0) DebugTools::LogWarning("NetUdp.receive: " + ec.message());
            if (st.udpErrors <= kUdpErrorsBeforeBackOff) {
                receiveLocked();
                return reply;
            }
            if (!st.rearm) st.rearm = std::make_shared<asio::steady_timer>(engine::net::NetPool::shared().context());
            st.rearm->expires_after(kUdpBackOff);
            st.rearm->async_wait([s = m_state, gen = st.generation](const boost::system::error_code& tec) {
                if (tec) return;
                std::lock_guard guard(s->mutex);
                if (s->owner && s->generation == gen && s->udp) s->owner->receiveLocked();
            });
            return reply;
        }
        if (st.udpErrors > 1)
            DebugTools::LogWarning("NetUdp.receive: " + std::to_string(st.udpErrors) + " errors before this datagram");
        st.udpErrors = 0;
        addr = st.from;
        engine::net::countReceived(n);
        if (n > 0 && !OnRead(std::span<const uint8_t>(st.buf.data(), n), st.from)) return faultClose();
        receiveLocked();
        return reply;
    }
    if (socketThere && !ec && n > 0) {
        engine::net::countReceived(n);
        const std::span<const uint8_t> chunk(st.buf.data(), n);
        if (m_bUsePy) {
            const int32_t r = py.MakePt(chunk, int32_t(n));
            if (r == 0) {
                m_bUsePy = false;
                OnPyState(0);
                const std::string surplus = py.TakeSurplus();
                if (!surplus.empty() &&
                    !OnRead(std::span(reinterpret_cast<const uint8_t*>(surplus.data()), surplus.size()), st.from))
                    return faultClose();
            } else if (r > 0) {
                const auto request = py.Request(r);
                reply.assign(request.begin(), request.end());
            } else if (r != -3) {
                m_bUsePy = false;
                OnPyState(r);
            }
        } else if (!OnRead(chunk, st.from)) {
            return faultClose();
        }
        receiveLocked();
        return reply;
    }
    // The peer closed, the socket was closed here, or the receive failed.
    if (m_bUsePy) {
        DebugTools::Log(ec && ec != asio::error::eof && ec != asio::error::operation_aborted
                            ? "RecvCallback close py exception"
                            : "RecvCallback close py len = 0");
        m_bUsePy = false;
        OnPyState(-1);
    }
    if (ec && ec != asio::error::eof && ec != asio::error::operation_aborted && ec != asio::error::connection_reset)
        DebugTools::LogError("NetSocket.RecvCallback, exp: " + ec.message());
    const bool byPeer = m_bCloseByPeer;
    st.tcp.reset();
    st.udp.reset();
    OnClose(byPeer);
    return reply;
}

void CNetSocket::countLockQueued(const Pt& pkg, int sign) {
    m_iLockQueuedPkgs = std::max<int64_t>(0, m_iLockQueuedPkgs + sign);
    m_iLockQueuedBytes = std::max<int64_t>(0, m_iLockQueuedBytes + sign * int64_t(pkg.data.size()));
}

int64_t CNetSocket::LockQueuedPkgs() const {
    std::lock_guard lock(m_cAutoEvent);
    return m_iLockQueuedPkgs;
}

int64_t CNetSocket::LockQueuedBytes() const {
    std::lock_guard lock(m_cAutoEvent);
    return m_iLockQueuedBytes;
}

void CNetSocket::PushPkg(Pt pkg) {
    std::lock_guard lock(m_cAutoEvent);
    countLockQueued(pkg, 1);
    m_cPackList.push_back(std::move(pkg));
}

void CNetSocket::OnPyState(int32_t state) { iPyState = state; }

void CNetSocket::OnClose(bool bClosed) {
    Pt notice;
    notice.bClosed = bClosed;
    PushPkg(std::move(notice));
}

std::optional<Pt> CNetSocket::PopPkg() {
    std::lock_guard lock(m_cAutoEvent);
    if (m_cPackList.empty()) return std::nullopt;
    Pt pkg = std::move(m_cPackList.front());
    m_cPackList.pop_front();
    countLockQueued(pkg, -1);
    return pkg;
}

size_t CNetSocket::PendingPkgCount() const {
    std::lock_guard lock(m_cAutoEvent);
    return m_cPackList.size();
}

void CNetSocket::clearLockPkg() {
    std::lock_guard lock(m_cAutoEvent);
    m_cPackList.clear();
    m_iLockQueuedPkgs = 0;
    m_iLockQueuedBytes = 0;
}
