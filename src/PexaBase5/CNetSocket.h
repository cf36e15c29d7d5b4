#pragma once
// The socket base under every server session: owns the socket, the receive
// loop on the engine's network pool and the lock queue of received packets.
//
// Threads: connect and receive completions run on pool threads and touch only
// the socket, the subclass's receive state (OnRead) and the queues; everything
// else runs on the main thread. A completion that arrives after the socket was
// closed or replaced, or after the object began to die, is ignored. Writes
// (sends, proxy handshake steps) never hold the socket-state lock; a close
// ends a write in flight and waits for it before releasing the socket.
//
// Subclasses must call detach() first thing in their destructor, so that no
// completion calls into a half-destroyed object.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/system/error_code.hpp>

#include "PexaBase5/CNetPy.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/UdpEndpoint.h"

// One queued packet: a decrypted payload with its inner head, or a close
// notice (no data; bClosed true when the peer closed).
struct Pt {
    int32_t iMsgType = 0;
    NetBytes data;
    bool bClosed = false;
    UdpEndpoint addr;  // sender of a datagram; empty on stream sockets
};

class CNetSocket {
public:
    enum NetType : int32_t { TCP = 6, UDP = 17 };
    static constexpr int32_t RECV_BUFFER_SIZE = 16384;

    // How long a successful synchronous connect settles before it counts; the
    // servers expect it. Process-wide; tests shorten it.
    static inline std::atomic<int32_t> s_iConnectSettleMs{500};
    // Frames that hold until every connect under way has its outcome (the
    // stepped clock's): a background connect's outcome is then taken on the
    // frame after the one it began in, never on that frame by the wall's luck;
    // so is a proxy tunnel's answer. Off, it is taken at the first poll that
    // finds it.
    static inline std::atomic<bool> s_bOutcomeOnNextFrame{false};
    // The pause before the second try of a failed synchronous connect.
    static inline std::atomic<int32_t> s_iRetryWaitMs{100};
    // Settings: the most packets and payload bytes a socket's receive queues hold.
    static inline std::atomic<int64_t> s_iMaxQueuedPkgs{4096};
    static inline std::atomic<int64_t> s_iMaxQueuedBytes{int64_t(16) << 20};
    // Whether `adding` more payload bytes fit beside `pkgs` packets of `bytes` bytes.
    static bool QueueHasRoom(int64_t pkgs, int64_t bytes, size_t adding) {
        return pkgs < s_iMaxQueuedPkgs.load() && bytes + int64_t(adding) <= s_iMaxQueuedBytes.load();
    }

    CNetSocket();
    virtual ~CNetSocket();
    CNetSocket(const CNetSocket&) = delete;
    CNetSocket& operator=(const CNetSocket&) = delete;

    // bReconnect false: blocks up to m_fTimeOut (twice when the first try fails).
    // bReconnect true: begins connecting; poll AsyncConnectResult.
    bool connect(const std::string& strHost, uint16_t port, NetType type, bool bReconnect);
    bool connectAsync(const std::string& strHost, uint16_t port, NetType type);
    bool create(const std::string& strHost, uint16_t port, NetType type);
    bool createReconnect(const std::string& strHost, uint16_t port, NetType type);
    // Once per pump while connecting in the background: 0 connected, 1 gave up,
    // -1 still waiting. Each poll counts as 0.1 s whatever time passed.
    int32_t AsyncConnectResult();

    bool initPy(int32_t type, const std::string& strHost, uint16_t port, const std::optional<std::string>& user,
                const std::optional<std::string>& password);

    // Bytes written, or -1 (no socket, failed send).
    int32_t send(std::span<const uint8_t> data);
    int32_t send(std::span<const uint8_t> data, const UdpEndpoint& to);
    void close();
    // Closes because the peer broke its side (no answer in time, a bad frame):
    // the pending receive then reports a close by the peer.
    void closeAsFault();
    bool hasSocket() const;

    void setConnectTimeout(float seconds) { m_fTimeOut = seconds; }
    void SetSocketRecvCallbackMaxTime(float seconds) { fSocketRecvCallbackMaxTime = seconds; }

    // The lock queue (datagram owners read it directly).
    std::optional<Pt> PopPkg();
    size_t PendingPkgCount() const;
    void clearLockPkg();
    // Packets and payload bytes waiting in the lock queue.
    int64_t LockQueuedPkgs() const;
    int64_t LockQueuedBytes() const;

    // Local port of a bound datagram socket (0 when none).
    uint16_t localPort() const;

    UdpEndpoint addr;
    CNetPy py;
    std::atomic<bool> m_bUsePy{false};
    std::atomic<int32_t> iPyState{1};
    std::atomic<bool> m_bCloseByPeer{false};
    float fSocketRecvCallbackMaxTime = 2.0f;
    float m_fStartSocketRecvCallbackTime = 0.0f;
    bool m_bCheckSocketRecvCallback = false;
    float m_fTimeOut = 6.0f;
    std::atomic<bool> m_bTmpConnectOkFlag{false};
    // Read as m_fTimeUse; kept in whole polls so that 60 polls of 0.1 s make 6.0 exactly.
    float m_fTimeUse() const { return float(m_iPollTenths.load()) / 10.0f; }

protected:
    virtual void PushPkg(Pt pkg);
    virtual void OnPyState(int32_t state);
    virtual void OnClose(bool bClosed);
    // A new socket is being made (state locked, before its first read): what
    // the previous connection left half-read must go.
    virtual void OnNewConnection() {}
    // Called on the receiving pool thread; false closes the connection, reported
    // as a close by the peer, whose bytes broke the protocol (the subclass has
    // logged why).
    virtual bool OnRead(std::span<const uint8_t> data, const UdpEndpoint& from) = 0;

    void detach();
    void startReceive();

    // With m_cAutoEvent held: a packet entering (+1) or leaving (-1) the lock queue.
    void countLockQueued(const Pt& pkg, int sign);

    mutable std::mutex m_cAutoEvent;
    std::deque<Pt> m_cPackList;

private:
    struct State;
    bool beginCreate(const std::string& strHost, uint16_t port, NetType type, bool wait);
    std::vector<uint8_t> onReceived(const boost::system::error_code& ec, size_t n);
    void receiveLocked();
    void closeLocked();

    std::shared_ptr<State> m_state;
    std::atomic<int32_t> m_iPollTenths{0};
    int32_t m_iConnectFrame = -1;  // the frame a background connect began in
    int64_t m_iLockQueuedPkgs = 0;   // guarded by m_cAutoEvent
    int64_t m_iLockQueuedBytes = 0;  // guarded by m_cAutoEvent
};
