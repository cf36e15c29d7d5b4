#pragma once
// The chat server's socket: "M" "L" [BE16 payload length][payload] frames, a
// receive thread with blocking reads and a reconnect thread (3 tries, 2 s apart).
//
// Threads: Connect runs on the main thread or the reconnect thread; the receive
// thread owns the frame reader. m_sSocketLock guards only the socket reference
// (connect, close, IsConnected); it is never held while waiting or reading.
// Every report goes to onReceiveMsg on the thread that makes it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "PexaBase5/CNetPy.h"
#include "PexaBase5/NettyClient/NettyMsgData.h"
#include "PexaBase5/PyInfo.h"

class NettyConnector {
public:
    static constexpr int32_t s_iConnectWaitMs = 1000;
    static constexpr int32_t RECV_BUFFER_SIZE = 10240;
    // Received payload lengths are signed 16-bit: longer ones close the connection.
    static constexpr int32_t MAX_RECV_PAYLOAD = 32767;
    static constexpr int32_t MAX_SEND_PAYLOAD = 65535;

    // Reconnect run; process-wide settings so tests can shorten them.
    static inline std::atomic<int32_t> s_iReconnectTries{3};
    static inline std::atomic<int32_t> s_iReconnectWaitMs{2000};

    NettyConnector(std::string ip, int32_t port);
    ~NettyConnector();  // closes; no report follows
    NettyConnector(const NettyConnector&) = delete;
    NettyConnector& operator=(const NettyConnector&) = delete;

    bool Connect();
    void Send(std::span<const uint8_t> payload);
    void Close();
    void startReconnect();
    bool IsConnected();
    bool initPy(int32_t type, const std::string& host, int32_t port, const std::optional<std::string>& user,
                const std::optional<std::string>& password);

    std::atomic<bool> reconnectFlag{false};
    std::string IP;
    int32_t PORT = 0;
    // Called on worker threads (and the main thread for send failures).
    std::function<void(const NettyMsgData&)> onReceiveMsg;
    std::optional<PyInfo> pyInfo;
    CNetPy py;
    std::atomic<bool> m_bUsePy{false};
    std::atomic<int32_t> iPyState{1};

    struct Socket;

private:
    bool openTcp(const std::string& host, int32_t port);
    void closeSocketUnlocked();
    void report(int32_t result, std::string data);
    void receiveLoop(std::shared_ptr<Socket> sock);
    void reconnectLoop();
    void stopReceive();
    void stopReconnect();
    // Frame reader (receive thread only): false on a bad head.
    bool readFrames(const uint8_t* data, size_t n);
    void resetReader();
    bool sendRaw(const std::shared_ptr<Socket>& sock, std::span<const uint8_t> bytes);
    std::shared_ptr<Socket> currentSocket();

    // Frame reader state: the head gathered so far, then the payload.
    std::optional<std::vector<uint8_t>> msgData;
    int32_t nowLen = 0;
    uint8_t m_head[4] = {0, 0, 0, 0};
    int32_t m_headLen = 0;

    std::shared_ptr<Socket> m_sSocket;
    std::mutex m_sSocketLock;
    std::mutex m_connectLock;  // one connect at a time (main and reconnect threads)
    std::mutex m_threadLock;   // the receive thread object
    std::thread m_sReceive;
    std::thread m_sReconnect;
    std::mutex m_reconnectLock;
    std::condition_variable m_reconnectWake;
    bool m_reconnectStop = false;
};
