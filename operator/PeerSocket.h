#pragma once
// The socket layer under every loopback peer: a listener on 127.0.0.1 with a
// free port, one thread per accepted connection, and reads that never wait past
// their bound or past the peer's stop. Every wait sleeps in one poll on the
// socket and the peer's stop signal: an idle peer costs no processor time.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "operator/Layouts.h"
#include "operator/StopSignal.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace localop {

using Ms = std::chrono::milliseconds;

// One accepted stream, plain or TLS. Reads belong to the connection's thread;
// plain writes may come from any thread (serialised here), TLS writes only
// from the connection's thread.
class Connection {
public:
    Connection(int fd, const StopSignal* stop);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // > 0: bytes read; 0: peer closed or error; -1: nothing within `wait` (or stopping).
    long readSome(void* buf, size_t max, Ms wait);
    // Reads exactly n bytes within `wait` overall.
    bool readExact(void* buf, size_t n, Ms wait);
    bool readExact(Bytes& out, size_t n, Ms wait);
    // Reads up to and including `delim` (at most maxBytes); bytes after it stay
    // for the next read.
    bool readUntil(std::string& out, std::string_view delim, size_t maxBytes, Ms wait);

    bool write(const void* data, size_t n);
    bool write(const Bytes& data) { return write(data.data(), data.size()); }
    bool write(std::string_view text) { return write(text.data(), text.size()); }
    // Writes in pieces of `piece` bytes, pausing between them, so the reader
    // sees every split point.
    bool writeInPieces(const Bytes& data, size_t piece, Ms pause = Ms(2));

    // TLS server handshake over the accepted socket.
    bool acceptTls(SSL_CTX* ctx, Ms wait);

    void shutdownWrite();
    // Abortive close: the peer sees a reset.
    void reset();
    // Unblocks the connection's thread from another thread.
    void interrupt();
    bool closed() const { return closed_; }
    int fd() const { return fd_; }

    // Sleeps until `duration` passes or the peer stops; false once it is stopping.
    bool pause(Ms duration);

private:
    // `ready`: the bytes are likely there already (the rest of a frame), so
    // read before waiting rather than wait first.
    long rawRead(void* buf, size_t max, Ms wait, bool ready = false);
    long rawReadOnce(void* buf, size_t max, Ms wait, bool ready);
    bool rawWrite(const void* data, size_t n);
    bool stopping() const { return stop_ && stop_->raised(); }

    int fd_;
    const StopSignal* stop_;
    SSL* ssl_ = nullptr;
    std::string pending_;
    std::mutex writeMutex_;
    std::atomic<bool> closed_{false};
};

// Base of the stream peers. A derived peer calls start() in its constructor
// and stop() first thing in its destructor (serve() is virtual).
class PeerServer {
public:
    virtual ~PeerServer();
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    uint16_t port() const { return port_; }
    std::string host() const { return "127.0.0.1"; }
    // How long a connection may stay silent before it is dropped (10 s unless
    // set); set it before the first client connects.
    void setIdleLimit(Ms limit) { idleLimit = limit; }
    Ms idleLimitSetting() const { return idleLimit; }
    // Connections accepted so far.
    size_t acceptedCount() const { return accepted_; }
    // Connections currently being served.
    size_t openCount() const;
    // Stops accepting, interrupts every connection and joins all threads.
    void stop();
    // Resets or closes every open connection from outside.
    void resetAll();
    void closeAll();

protected:
    PeerServer() = default;
    // Binds a free port, or `port` when given (throws when it is taken).
    void start(uint16_t port = 0);
    virtual void serve(Connection& c) = 0;
    // Runs on the accept thread, under the peer's lock, before the
    // connection's own thread starts: a connection counted open is addressable.
    virtual void accepted(Connection&) {}
    bool stopping() const { return stop_.raised(); }
    // Calls fn on every open connection, under the peer's lock.
    void forEachOpen(const std::function<void(Connection&)>& fn);
    // A client has connected that the accept thread has not taken yet: it
    // may already have written what the caller would count as unread.
    bool knocking() const;
    // How long a connection may stay idle before the peer drops it.
    Ms idleLimit{10000};

private:
    void acceptLoop();
    int listenFd_ = -1;
    uint16_t port_ = 0;
    StopSignal stop_;
    std::atomic<size_t> accepted_{0};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Connection>> open_;
    std::vector<std::thread> threads_;
};

// Connects to 127.0.0.1:port with a bound wait (raw clients in self-tests).
std::unique_ptr<Connection> connectLoopback(uint16_t port, Ms wait = Ms(2000));

}  // namespace localop
