/*
 * Runs a message session over one socket, reached directly or through a proxy tunnel. Going out,
 * Send packs a message and SendRaw encrypts and frames it; coming in, OnRead undoes the framing
 * and encryption on a pool thread and queues each message with its type. PumpMsg takes over from
 * there: it finishes pending connects, checks the deadlines and hands messages to the listener, so
 * it has to be called again and again. There are two queues, each behind its own mutex: LockMsg
 * holds back the ordinary one, while registered types pass through the other.
 */
#include "PexaBase5/CTcpBaseClient.h"

#include "PexaBase5/DebugTools.h"
#include "engine/core/Time.h"
#include "engine/net/Traffic.h"

CTcpBaseClient::CTcpBaseClient() = default;

CTcpBaseClient::~CTcpBaseClient() { detach(); }

// Passing null removes the packer; Send then returns -2 and OnRead refuses incoming bytes. A new
// packer is handed a raw pointer back to this client.
void CTcpBaseClient::SetUpperPacker(std::shared_ptr<INetPacker> packer) {
    m_pUpperPacker = std::move(packer);
    if (m_pUpperPacker) m_pUpperPacker->SetNetClient(this);
}

void CTcpBaseClient::SetCryptor(std::shared_ptr<ICryptor> cryptor) {
    m_pCryptor = std::move(cryptor);
    if (m_pCryptor) m_pCryptor->SetNetClient(this);
}

void CTcpBaseClient::SetLowerPacker(std::shared_ptr<INetPacker> packer) {
    m_pLowerPacker = std::move(packer);
    if (m_pLowerPacker) m_pLowerPacker->SetNetClient(this);
}

void CTcpBaseClient::notify(NetErrorStatus status) {
    if (m_pMsgListener) m_pMsgListener->HandleMsg(m_iClientID, NET_STATUS_MSG_ID, MsgContent(int32_t(status)), 0);
}

// True means only that the handshake has begun; PumpMsg reports how it ended. Needs m_cPyInfo set,
// and the server and port already stored by Connect, since the tunnel is asked for that target and
// not for the proxy.
bool CTcpBaseClient::startTunnel() {
    const auto& info = *m_cPyInfo;
    if (!initPy(info.mPyType, m_strServer, uint16_t(m_iPort), info.mPyUser, info.mPyPass)) return false;
    m_bPy = true;
    m_iTunnelFrame = engine::Time::frameCount();
    // The tunnel gets the same deadline however the proxy was reached, so a
    // silent proxy never leaves the session waiting.
    m_bCheckSocketRecvCallback = true;
    m_fStartSocketRecvCallbackTime = engine::Time::realtimeSinceStartup();
    return true;
}

// The listener hears the outcome at different times. A direct connect reports before this returns.
// A reconnect returns with no report, and PumpMsg picks up its result later. Through a proxy, a
// failed start reports at once, but success waits for the tunnel to finish in PumpMsg.
void CTcpBaseClient::Connect(const std::string& strHost, uint16_t uIP, bool bReconnect) {
    DebugTools::Log("socket connect: " + strHost + ":" + std::to_string(uIP) + " bReconnect=" +
                    (bReconnect ? "true" : "false"));
    m_strServer = strHost;
    m_iPort = uIP;
    m_bReconnect = bReconnect;
    m_bPy = false;
    // A wait left over from the former connection must not close the new one.
    m_bAwaitAnswer = false;
    const bool proxy = usesProxy();
    const std::string host = proxy ? m_cPyInfo->mPyHost : strHost;
    const uint16_t port = proxy ? m_cPyInfo->mPyPort : uIP;
    const bool ok = connect(host, port, TCP, bReconnect);
    if (bReconnect) return;
    if (!proxy) {
        m_bConnect = ok;
        notify(ok ? NES_CONNECT_OK : NES_CONNECT_FAILED);
        return;
    }
    if (!ok || !startTunnel()) notify(NES_CONNECT_FAILED);
}

void CTcpBaseClient::reconnectConnectResult(int32_t r) {
    // Cleared before the listener is told: if the listener starts another reconnect from its
    // handler, clearing afterwards would wipe the new flag.
    m_bReconnect = false;
    if (!usesProxy()) {
        m_bConnect = r == 0;
        notify(r == 0 ? NES_CONNECT_OK : NES_CONNECT_FAILED);
        return;
    }
    if (r != 0 || !startTunnel()) notify(NES_CONNECT_FAILED);
}

void CTcpBaseClient::DisConnect() {
    if (!m_bConnect) return;
    DebugTools::Log("Disconnect(" + m_strServer + ":" + std::to_string(m_iPort) + ")");
    close();
    m_bConnect = false;
    m_bAwaitAnswer = false;
}

// Locks nest, so two locks need two unlocks before ordinary messages flow again. The count is kept
// from going below zero: at -1, the next lock would only bring it to 0 and hold nothing back.
void CTcpBaseClient::LockMsg(bool bLock) {
    if (bLock) {
        ++m_iLockRef;
        return;
    }
    if (m_iLockRef - 1 < 0) {
        DebugTools::LogWarning("unlock overflow to " + std::to_string(m_iLockRef - 1));
        m_iLockRef = 0;
        return;
    }
    --m_iLockRef;
}

// Returns -2 when nothing was handed to the socket: no message, a missing packer or cryptor, or a
// failed step. Otherwise the result is that of the socket send.
int32_t CTcpBaseClient::Send(int32_t type, const PackInput& msg) {
    if (std::holds_alternative<std::monostate>(msg) || !m_pUpperPacker || !m_pCryptor) return -2;
    auto packed = m_pUpperPacker->Pack(msg, type);
    if (!packed) {
        DebugTools::LogError("GameClient.SendCliMsg, exp: message " + std::to_string(type) + " could not be packed");
        return -2;
    }
    return SendRaw(type, *packed);
}

int32_t CTcpBaseClient::SendRaw(int32_t, std::span<const uint8_t> oriObj) {
    if (!m_pCryptor || !m_pLowerPacker) return -2;
    auto sealed = m_pCryptor->EnCrypt(oriObj);
    if (!sealed) {
        DebugTools::LogError("GameClient.SendCliMsg, exp: payload could not be encrypted");
        return -2;
    }
    auto frame = m_pLowerPacker->Pack(PackInput(std::move(*sealed)), 0);
    if (!frame) {
        DebugTools::LogError("GameClient.SendCliMsg, exp: payload too long to frame");
        return -2;
    }
    // Counted before the send: an answer can arrive before send() returns.
    const uint64_t framesBefore = m_iFramesIn.load();
    const int32_t sent = send(*frame);
    if (sent > 0) {
        m_iSentBytes += sent;
        engine::net::countSent(0, 1);
        armAnswerDeadline(framesBefore);
    }
    return sent;
}

// Every connection starts on an empty receive ring: a frame cut by the last
// drop must not run into the next connection's bytes.
void CTcpBaseClient::OnNewConnection() {
    if (m_pLowerPacker) m_pLowerPacker->Reset();
}

// With 7 frames read, sends at 10 s and 12 s share one wait that began at 10 s. If a frame arrives
// in between, the count is 8 and the second send starts a new wait.
void CTcpBaseClient::armAnswerDeadline(uint64_t framesBeforeSend) {
    // The earliest send still without a frame after it keeps its time.
    if (m_bAwaitAnswer && framesBeforeSend == m_iAwaitFrames) return;
    m_bAwaitAnswer = true;
    m_iAwaitFrames = framesBeforeSend;
    m_dAwaitSince = engine::Time::realtimeSinceStartupAsDouble();
}

void CTcpBaseClient::checkAnswerDeadline() {
    if (!m_bAwaitAnswer) return;
    // A readable frame of whatever type ends the wait; frames are not matched to the message that
    // was sent.
    if (m_iFramesIn.load() != m_iAwaitFrames) {
        m_bAwaitAnswer = false;
        return;
    }
    // A deadline of zero or less turns the check off.
    if (m_fAnswerDeadline <= 0.0f || !m_bConnect) return;
    const double waited = engine::Time::realtimeSinceStartupAsDouble() - m_dAwaitSince;
    if (waited <= double(m_fAnswerDeadline)) return;
    m_bAwaitAnswer = false;
    DebugTools::LogError("CNetClient: no answer from " + m_strServer + ":" + std::to_string(m_iPort) + " in " +
                         std::to_string(m_fAnswerDeadline) + " s, closed");
    m_bConnect = false;
    closeAsFault();
}

bool CTcpBaseClient::queueHasRoom(size_t bytes) const {
    return QueueHasRoom(QueuedPkgs(), QueuedBytes(), bytes);
}

// Pool thread, with the socket state locked.
bool CTcpBaseClient::OnRead(std::span<const uint8_t> data, const UdpEndpoint&) {
    if (!m_pLowerPacker || !m_pCryptor || !m_pUpperPacker) {
        DebugTools::LogError("CNetClient: received bytes with no packers set");
        return false;
    }
    try {
        int32_t flag = 0;
        // One read can hold several frames or part of one. This call feeds the new bytes in; the
        // call at the end of the loop passes none and only draws out the next complete frame.
        auto payload = m_pLowerPacker->UnPack(data, int32_t(data.size()), flag);
        while (payload) {
            // A frame that does not decrypt, or has no inner head, is dropped; the
            // frames behind it still come through. It answers nothing: the
            // deadline counts only frames that were read.
            auto plain = m_pCryptor->DeCryptTaken(std::move(*payload), flag);
            if (!plain && m_bUnreadableCloses) {
                DebugTools::LogError("CNetClient: a frame from " + m_strServer + ":" + std::to_string(m_iPort) +
                                     " does not decrypt, closed");
                return false;
            }
            // Counted before the length test, so a payload that is dropped as too short still ends
            // the wait for an answer.
            if (plain) ++m_iFramesIn;
            if (plain && plain->size() < size_t(m_iShortestPayload)) {
                DebugTools::LogWarning("CNetClient: payload of " + std::to_string(plain->size()) + " bytes dropped");
            } else if (plain) {
                if (!queueHasRoom(plain->size())) {
                    DebugTools::LogError("CNetClient: receive queue full (" + std::to_string(QueuedPkgs()) +
                                         " messages, " + std::to_string(QueuedBytes()) + " bytes), closed");
                    // What a flooding peer sent is not worth handing over: its close comes next.
                    ClearMsg();
                    return false;
                }
                // The type has to be read before the payload is moved into the packet below.
                const int32_t type = decodeType(*plain);
                // Type 0 is what the pump reports as the peer's close: so it is one.
                if (type == 0) {
                    DebugTools::LogError("CNetClient: message of type 0 received, closed as the server's close");
                    return false;
                }
                engine::net::countReceived(0, 1);
                Pt pkg;
                pkg.iMsgType = type;
                pkg.data = std::move(*plain);
                PushPkg(std::move(pkg));
            }
            payload = m_pLowerPacker->UnPack({}, 0, flag);
        }
        return true;
    } catch (const std::exception& e) {
        // An exception from a packer or the cryptor ends here as a plain false, so it does not
        // escape into the pool thread.
        DebugTools::LogError(std::string("CNetClient: ") + e.what());
        return false;
    }
}

// The one decode of a message: the upper packer reads the type it travels with
// in its Pt; the queued bytes are the decrypted payload itself.
int32_t CTcpBaseClient::decodeType(const NetBytes& payload) const {
    // Without an upper packer the second byte is the type, and a payload shorter than two bytes
    // gives 0, which PutBackMsg refuses.
    if (m_pUpperPacker) return m_pUpperPacker->PeekType(payload);
    return payload.size() >= 2 ? payload[1] : 0;  // the inner head's type byte
}

void CTcpBaseClient::PushPkg(Pt pkg) {
    {
        std::lock_guard lock(m_cNoLockEvent);
        // An empty packet stands for a close, as dispatch shows, so it goes to the ordinary queue
        // whatever its type and stays behind the messages queued there before it.
        if (!pkg.data.empty() && m_mapNoLockMsgType.count(pkg.iMsgType)) {
            // Has to come before the move, which takes the bytes out of pkg and would leave
            // nothing to count.
            m_iNoLockQueuedBytes += int64_t(pkg.data.size());
            m_cNoLockPackList.push_back(std::move(pkg));
            return;
        }
    }
    CNetSocket::PushPkg(std::move(pkg));
}

// Puts the message at the head of the ordinary queue, even if its type is registered as no-lock,
// so it is the next one popped there. Only bytes come in, so the type is decoded again.
void CTcpBaseClient::PutBackMsg(NetBytes msg) {
    Pt pkg;
    pkg.iMsgType = decodeType(msg);
    if (pkg.iMsgType == 0) {
        DebugTools::LogError("CNetClient: message of type 0 put back, dropped (it would report a close)");
        return;
    }
    pkg.data = std::move(msg);
    std::lock_guard lock(m_cAutoEvent);
    countLockQueued(pkg, 1);
    m_cPackList.push_front(std::move(pkg));
}

// Applies to messages queued from now on; those already in the ordinary queue stay there and still
// obey LockMsg.
void CTcpBaseClient::AddNoLockMsgType(int32_t type) {
    std::lock_guard lock(m_cNoLockEvent);
    m_mapNoLockMsgType.insert(type);
}

void CTcpBaseClient::ClearNoLockMsgType() {
    std::lock_guard lock(m_cNoLockEvent);
    m_mapNoLockMsgType.clear();
}

bool CTcpBaseClient::IsNoLockMsg(int32_t type) const {
    std::lock_guard lock(m_cNoLockEvent);
    return m_mapNoLockMsgType.count(type) > 0;
}

void CTcpBaseClient::ClearMsg() {
    clearLockPkg();
    clearNoLockPkg();
}

void CTcpBaseClient::clearNoLockPkg() {
    std::lock_guard lock(m_cNoLockEvent);
    m_cNoLockPackList.clear();
    m_iNoLockQueuedBytes = 0;
}

size_t CTcpBaseClient::PendingNoLockCount() const {
    std::lock_guard lock(m_cNoLockEvent);
    return m_cNoLockPackList.size();
}

int64_t CTcpBaseClient::QueuedPkgs() const { return LockQueuedPkgs() + int64_t(PendingNoLockCount()); }

int64_t CTcpBaseClient::QueuedBytes() const {
    // The mutex is released before LockQueuedBytes is called, so it is not held across that call.
    // The sum can therefore be slightly out of date.
    int64_t noLock = 0;
    {
        std::lock_guard lock(m_cNoLockEvent);
        noLock = m_iNoLockQueuedBytes;
    }
    return LockQueuedBytes() + noLock;
}

// False does not mean that PumpMsg can be skipped: reconnect results, the tunnel's outcome and the
// answer deadline are handled only there.
bool CTcpBaseClient::HasDeliverable() const {
    if (m_bReconnect || m_bPy) return false;
    return PendingNoLockCount() > 0 || (m_iLockRef < 1 && PendingPkgCount() > 0);
}

// Delivers at most one no-lock and one ordinary message per call. While a tunnel is opening it
// delivers none and returns early.
void CTcpBaseClient::PumpMsg() {
    if (m_bReconnect) {
        // A negative result means the connect is still pending; it is asked for again on the next
        // call.
        const int32_t r = AsyncConnectResult();
        if (r >= 0) reconnectConnectResult(r);
    }
    if (m_bPy) {
        const float now = engine::Time::realtimeSinceStartup();
        if (m_bCheckSocketRecvCallback && fSocketRecvCallbackMaxTime > 0 &&
            now - m_fStartSocketRecvCallbackTime > fSocketRecvCallbackMaxTime) {
            DebugTools::LogWarning("PumpMsg RecvCallback Timeout!!! m_fStartSocketRecvCallbackTime=" +
                                   std::to_string(m_fStartSocketRecvCallbackTime) + " now=" + std::to_string(now));
            m_bCheckSocketRecvCallback = false;
            m_bConnect = false;
            m_bPy = false;
            // A tunnel that opens this late must not carry the session.
            close();
            notify(NES_CONNECT_FAILED);
        } else if (!m_bUsePy && (!s_bOutcomeOnNextFrame || engine::Time::frameCount() != m_iTunnelFrame)) {
            // Reached once m_bUsePy is false; iPyState 0 then counts as success. With
            // s_bOutcomeOnNextFrame set, the result also waits for a frame other than the one that
            // started the tunnel.
            m_bCheckSocketRecvCallback = false;
            m_bConnect = iPyState == 0;
            m_bPy = false;
            notify(m_bConnect ? NES_CONNECT_OK : NES_CONNECT_FAILED);
        }
        return;
    }
    checkAnswerDeadline();
    std::optional<Pt> noLock;
    {
        // The message is taken out under the lock but dispatched after it is released, so a
        // handler can call methods that take this mutex, such as AddNoLockMsgType, without a
        // deadlock.
        std::lock_guard lock(m_cNoLockEvent);
        if (!m_cNoLockPackList.empty()) {
            noLock = std::move(m_cNoLockPackList.front());
            m_cNoLockPackList.pop_front();
            m_iNoLockQueuedBytes -= int64_t(noLock->data.size());
        }
    }
    if (noLock) dispatch(*noLock);
    // Tested after the no-lock dispatch, so a handler that has just called LockMsg(true) already
    // holds back the ordinary message of this same call.
    if (m_iLockRef < 1) {
        if (auto pkg = PopPkg()) dispatch(*pkg);
    }
}

// Empty data marks a close. The connected flag drops before the listener hears of it, and bClosed
// travels on in the length argument as 1 or 0.
void CTcpBaseClient::dispatch(Pt& pkg) {
    if (pkg.data.empty()) {
        m_bConnect = false;
        OnGameNetMessage(0, nullptr, pkg.bClosed ? 1 : 0);
        return;
    }
    // The type was read when the packet was queued; the payload is not decoded again.
    OnGameNetMessage(pkg.iMsgType, &pkg.data, int32_t(pkg.data.size()));
}

// For type 0 the length is no size but the reason: nonzero reports NES_DISCONNECT_RT, zero
// NES_DISCONNECT_LOCALLY. Without a listener the message is dropped.
void CTcpBaseClient::OnGameNetMessage(int32_t iMsgType, const NetBytes* pMsg, int32_t len) {
    if (!m_pMsgListener) return;
    if (iMsgType != 0) {
        m_pMsgListener->HandleMsg(m_iClientID, iMsgType, MsgContent(pMsg ? *pMsg : NetBytes()), len);
        return;
    }
    notify(len != 0 ? NES_DISCONNECT_RT : NES_DISCONNECT_LOCALLY);
}
