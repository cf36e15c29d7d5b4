#pragma once
// Proxies a client reaches its server through: HTTP CONNECT, SOCKS5 (RFC 1928,
// credentials per RFC 1929) and SOCKS4a. Each records the handshake bytes it
// received and then relays to the destination, which must be on loopback.
#include <atomic>
#include <optional>

#include "operator/PeerSocket.h"

namespace localop {

struct ProxyHandshake {
    Bytes received;      // every handshake byte from the client, in order
    std::string host;    // destination asked for
    uint16_t port = 0;
    std::string user, password;  // SOCKS5 credentials, SOCKS4 user id
    bool tunnelled = false;      // the tunnel opened
};

class ProxyServer : public PeerServer {
public:
    std::vector<ProxyHandshake> handshakes() const;
    size_t tunnelCount() const;
    bool waitForHandshakes(size_t n, Ms timeout = Ms(3000)) const;
    // Replies are written in pieces of this size (0: whole), to split them.
    void setReplyPieces(size_t piece) { piece_ = piece; }
    // Its idle limit (setIdleLimit) is how long a tunnel's destination may stay quiet.
    // Nothing a client wrote waits to be passed on: no unread byte on a
    // client's side, none being written to its destination.
    bool idle();

protected:
    bool reply(Connection& c, const Bytes& bytes);
    void record(const ProxyHandshake& h);
    // Opens the destination (loopback only) and relays both ways until one
    // side ends. `first` goes to the client right after the handshake reply.
    void relay(Connection& client, std::unique_ptr<Connection> target);
    static std::unique_ptr<Connection> openTarget(const std::string& host, uint16_t port);

private:
    mutable std::mutex mutex_;
    std::vector<ProxyHandshake> handshakes_;
    std::atomic<size_t> piece_{0};
    std::atomic<int64_t> relaying_{0};  // bytes read from one side, not yet written to the other
};

class ConnectProxy : public ProxyServer {
public:
    ConnectProxy();
    ~ConnectProxy() override;
    // Demands "Basic base64(user:password)" in "Authorization" or
    // "Py-Authorization"; without it the answer is 407.
    void requireCredentials(std::string user, std::string password);
    // Answers this status instead of opening the tunnel (then closes).
    void forceStatus(int status);
    // Bytes sent together with the 200 reply, as if from the destination.
    void sendAfterReply(Bytes bytes);

protected:
    void serve(Connection& c) override;

private:
    std::mutex optMutex_;
    std::optional<std::string> credentials_;
    int forced_ = 0;
    Bytes after_;
};

class Socks5Proxy : public ProxyServer {
public:
    Socks5Proxy();
    ~Socks5Proxy() override;
    void requireCredentials(std::string user, std::string password);
    // Refuses every connect request with this reply code (e.g. 5).
    void refuseConnect(uint8_t code);

protected:
    void serve(Connection& c) override;

private:
    std::mutex optMutex_;
    std::optional<std::pair<std::string, std::string>> credentials_;
    uint8_t refuse_ = 0;
};

class Socks4Proxy : public ProxyServer {
public:
    Socks4Proxy();
    ~Socks4Proxy() override;
    // Answers with this code (91 or 92) instead of 90.
    void refuseWith(uint8_t code);

protected:
    void serve(Connection& c) override;

private:
    std::atomic<uint8_t> refuse_{0};
};

}  // namespace localop
