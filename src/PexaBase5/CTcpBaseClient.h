#pragma once
// The stream-socket client under every server session. It connects directly
// or through a proxy tunnel, reassembles received bytes into messages on the
// pool threads (lower packer -> cryptor -> upper packer; each message is
// decoded once and queued with its type), parks them in two queues and hands
// them to its listener when the owner pumps on the main thread: one packet of
// the no-lock queue and, unless the message lock is held, one of the lock
// queue per pump. Sending runs the plug-ins the other way.
//
// Listener calls: a message passes (client id, type, NetBytes payload with its
// inner head, length); a status notice passes (client id, -1, int32_t
// NetErrorStatus, 0).
//
// Plug-ins and the listener are set while disconnected; the listener is not owned.
//
// Against a peer that misbehaves: the two queues together hold at most
// s_iMaxQueuedPkgs packets and s_iMaxQueuedBytes payload bytes (past that they
// are emptied and the connection closes with a logged error), and with an
// answer deadline set a send that no readable frame follows within it closes
// the connection. Both, like a frame that breaks the layout or a message of
// type 0 (the type the pump reports as a close), reach the listener as a close
// by the peer (NES_DISCONNECT_RT), and the socket is closed with it.
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/INetClient.h"

class CTcpBaseClient : public CNetSocket, public INetClient {
public:
    static constexpr int32_t NET_STATUS_MSG_ID = -1;

    CTcpBaseClient();
    ~CTcpBaseClient() override;

    void SetClientID(int32_t iID) override { m_iClientID = iID; }
    int32_t GetClientID() const override { return m_iClientID; }
    void Connect(const std::string& strHost, uint16_t uIP, bool bReconnect) override;
    std::string GetHost() const override { return m_strServer; }
    uint16_t GetPort() const override { return uint16_t(m_iPort); }
    void SetPyInfo(std::optional<PyInfo> info) override { m_cPyInfo = std::move(info); }
    std::optional<PyInfo> GetPyInfo() const override { return m_cPyInfo; }
    void DisConnect() override;
    bool IsConnect() const override { return m_bConnect; }
    void LockMsg(bool bLock) override;
    int32_t GetLockStatus() const override { return m_iLockRef; }
    int32_t Send(int32_t type, const PackInput& msg) override;
    int32_t SendRaw(int32_t type, std::span<const uint8_t> oriObj) override;
    void PumpMsg() override;
    void PutBackMsg(NetBytes msg) override;
    void SetListener(IMsgListener* listener) override { m_pMsgListener = listener; }
    IMsgListener* GetListener() const override { return m_pMsgListener; }
    void SetUpperPacker(std::shared_ptr<INetPacker> packer) override;
    std::shared_ptr<INetPacker> GetUpperPacker() const override { return m_pUpperPacker; }
    void SetCryptor(std::shared_ptr<ICryptor> cryptor) override;
    std::shared_ptr<ICryptor> GetCryptor() const override { return m_pCryptor; }
    void SetLowerPacker(std::shared_ptr<INetPacker> packer) override;
    std::shared_ptr<INetPacker> GetLowerPacker() const override { return m_pLowerPacker; }

    void PutMsg(NetBytes msg) { PutBackMsg(std::move(msg)); }
    void AddNoLockMsgType(int32_t type);
    void ClearNoLockMsgType();
    bool IsNoLockMsg(int32_t type) const;
    void ClearMsg();
    void clearNoLockPkg();
    size_t PendingNoLockCount() const;
    // Both queues together.
    int64_t QueuedPkgs() const;
    int64_t QueuedBytes() const;
    // Bytes of the messages written (whole frames), from the client's making on.
    int64_t SentBytes() const { return m_iSentBytes.load(); }
    // Connected to a proxy whose answer to the tunnel's handshake has not
    // been read yet: the session is neither up nor failed.
    bool TunnelPending() const { return m_bPy && m_bUsePy.load(); }
    // A pump now would hand something over (owners drain within a budget).
    bool HasDeliverable() const;
    // Seconds a sent message may wait for the next complete frame (0: no deadline).
    void SetAnswerDeadline(float seconds) { m_fAnswerDeadline = seconds; }
    // Decrypted payloads shorter than this are dropped (2: an inner head's
    // version and type; a table whose type byte can stand alone sets 1, the
    // least: an empty packet is the queue's close notice).
    void SetShortestPayload(int32_t bytes) { m_iShortestPayload = std::max(bytes, 1); }
    // On: a frame that does not decrypt closes the connection as a fault
    // instead of being skipped (a peer each of whose answers must be read).
    void SetUnreadableCloses(bool on) { m_bUnreadableCloses = on; }

    // Owners may take over delivery; the default hands messages to the listener.
    virtual void OnGameNetMessage(int32_t iMsgType, const NetBytes* pMsg, int32_t len);

    std::string m_strServer;
    int32_t m_iPort = 0;
    std::optional<PyInfo> m_cPyInfo;
    int32_t m_iLockRef = 0;
    bool m_bConnect = false;
    bool m_bPy = false;
    std::shared_ptr<ICryptor> m_pCryptor;
    std::shared_ptr<INetPacker> m_pUpperPacker;
    std::shared_ptr<INetPacker> m_pLowerPacker;
    IMsgListener* m_pMsgListener = nullptr;
    int32_t m_iClientID = 0;
    bool m_bReconnect = false;

protected:
    void PushPkg(Pt pkg) override;
    void OnNewConnection() override;
    bool OnRead(std::span<const uint8_t> data, const UdpEndpoint& from) override;

private:
    bool usesProxy() const { return m_cPyInfo && !m_cPyInfo->mPyHost.empty(); }
    bool startTunnel();
    void reconnectConnectResult(int32_t r);
    int32_t decodeType(const NetBytes& payload) const;
    void dispatch(Pt& pkg);
    void notify(NetErrorStatus status);
    bool queueHasRoom(size_t bytes) const;
    void armAnswerDeadline(uint64_t framesBeforeSend);
    void checkAnswerDeadline();

    mutable std::mutex m_cNoLockEvent;  // guards the no-lock queue and set
    std::deque<Pt> m_cNoLockPackList;
    std::set<int32_t> m_mapNoLockMsgType;
    int64_t m_iNoLockQueuedBytes = 0;  // guarded by m_cNoLockEvent

    float m_fAnswerDeadline = 0.0f;
    int32_t m_iShortestPayload = 2;
    std::atomic<bool> m_bUnreadableCloses{false};
    std::atomic<int64_t> m_iSentBytes{0};
    int m_iTunnelFrame = -1;  // the frame whose update sent the tunnel's handshake
    std::atomic<uint64_t> m_iFramesIn{0};  // complete frames received (pool thread)
    bool m_bAwaitAnswer = false;           // a sent message has no frame after it yet
    uint64_t m_iAwaitFrames = 0;           // m_iFramesIn when it was sent
    double m_dAwaitSince = 0.0;            // real time of that send
};
