/*
 * Runs a TCP server on the loopback address with one thread per connection, and gives both ends
 * timed reads, whole writes and optional TLS. After start() has bound the port, acceptLoop() lists
 * each new Connection, calls accepted() and runs serve() on its own thread. Reads take what
 * pending_ holds before going to the socket, while writes are serialised by writeMutex_. A
 * server's connections share its stop signal, which ends their waits; mutex_ guards the list of
 * open connections and their threads. stop() raises the signal, ends accepting, and then
 * interrupts and joins the rest.
 */
#include "operator/PeerSocket.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace localop {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for fd to become readable (or writable) for at most `wait`, or until
// the peer stops: 1 ready, 0 time is up, -1 stopping or failed.
int pollFor(int fd, short events, Ms wait, const StopSignal* stop) {
    return waitReady(fd, events, Clock::now() + wait, stop);
}

}  // namespace

Connection::Connection(int fd, const StopSignal* stop) : fd_(fd), stop_(stop) {
    // Without Nagle's delay a small write leaves at once, so the pieces of writeInPieces() are not
    // held back to be merged.
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

Connection::~Connection() {
    // SSL_set_fd() does not give the descriptor to the SSL object, so it is closed separately
    // afterwards.
    if (ssl_) SSL_free(ssl_);
    ::close(fd_);
}

long Connection::rawRead(void* buf, size_t max, Ms wait, bool ready) {
    const long n = rawReadOnce(buf, max, wait, ready);
    // The answer is held or slow to come: a delayed acknowledgement would keep
    // a client's next small write in its own kernel (Nagle) for tens of
    // milliseconds of wall time, past the frame it was sent in.
    if (n > 0 && !ssl_) {
        // The kernel may fall back to delayed acknowledgements by itself, so the option is set
        // again after each successful read.
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
    }
    return n;
}

// Returns the number of bytes read, 0 when the connection is over, or -1 when nothing came but the
// caller may try again. On a plain socket a raised stop signal during the wait also gives -1,
// which is why the looping callers check stopping() themselves.
long Connection::rawReadOnce(void* buf, size_t max, Ms wait, bool ready) {
    if (ssl_) {
        // Bytes OpenSSL has already decrypted no longer make the socket readable, so polling first
        // could wait for data that is already here.
        if (SSL_pending(ssl_) == 0) {
            int p = pollFor(fd_, POLLIN, wait, stop_);
            if (p <= 0) return p == 0 ? -1 : 0;
        }
        int n = SSL_read(ssl_, buf, int(std::min<size_t>(max, 1 << 20)));
        if (n > 0) return n;
        int err = SSL_get_error(ssl_, n);
        if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return -1;
        closed_ = true;
        return 0;
    }
    // With `ready` set, a read is tried before any poll, saving a system call when data is already
    // queued. Finding nothing, or being interrupted, falls through to the timed wait.
    if (ready) {
        const ssize_t n = ::recv(fd_, buf, max, MSG_DONTWAIT);
        if (n > 0) return long(n);
        if (n == 0) {
            closed_ = true;
            return 0;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            closed_ = true;
            return 0;
        }
    }
    int p = pollFor(fd_, POLLIN, wait, stop_);
    if (p == 0) return -1;
    if (p < 0) return stopping() ? -1 : 0;
    ssize_t n = ::recv(fd_, buf, max, 0);
    if (n > 0) return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return -1;
    closed_ = true;
    return 0;
}

long Connection::readSome(void* buf, size_t max, Ms wait) {
    if (!pending_.empty()) {
        size_t n = std::min(max, pending_.size());
        std::memcpy(buf, pending_.data(), n);
        pending_.erase(0, n);
        return long(n);
    }
    return rawRead(buf, max, wait);
}

// One deadline covers the whole read, however many parts it arrives in. A wait of zero fails for n
// > 0 even when pending_ holds enough, since the time is checked first. After a false return, buf
// may be partly filled.
bool Connection::readExact(void* buf, size_t n, Ms wait) {
    auto end = std::chrono::steady_clock::now() + wait;
    auto* p = static_cast<uint8_t*>(buf);
    size_t got = 0;
    while (got < n) {
        auto left = std::chrono::duration_cast<Ms>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        long r = pending_.empty() ? rawRead(p + got, n - got, left, true) : readSome(p + got, n - got, left);
        if (r == 0) return false;
        if (r < 0) {
            if (stopping()) return false;
            // No data this time is not a failure; the check at the top of the loop decides whether
            // time is left.
            continue;
        }
        got += size_t(r);
    }
    return true;
}

bool Connection::readExact(Bytes& out, size_t n, Ms wait) {
    out.resize(n);
    return n == 0 || readExact(out.data(), n, wait);
}

// Reads up to and including the delimiter and leaves the surplus in pending_ for the next read.
// With the delimiter "\n" and "ab\ncd" received, out becomes "ab\n" and pending_ "cd". On failure
// out is untouched and everything received goes back to pending_.
bool Connection::readUntil(std::string& out, std::string_view delim, size_t maxBytes, Ms wait) {
    auto end = std::chrono::steady_clock::now() + wait;
    std::string buf = std::move(pending_);
    pending_.clear();
    while (true) {
        auto at = buf.find(delim);
        if (at != std::string::npos) {
            out = buf.substr(0, at + delim.size());
            pending_ = buf.substr(at + delim.size());
            return true;
        }
        // Checked after the search, so the limit stops further reading but does not reject a
        // match. With a limit of 100 and 90 bytes held, one more chunk may bring the buffer to
        // 4186 bytes, and a delimiter found there still counts.
        if (buf.size() >= maxBytes) break;
        auto left = std::chrono::duration_cast<Ms>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || stopping()) break;
        char chunk[4096];
        long r = rawRead(chunk, sizeof chunk, left);
        if (r == 0) break;
        if (r > 0) buf.append(chunk, size_t(r));
    }
    pending_ = std::move(buf);
    return false;
}

// The caller must hold writeMutex_, because one message may take several sends. A false return can
// follow a partial send.
bool Connection::rawWrite(const void* data, size_t n) {
    auto* p = static_cast<const uint8_t*>(data);
    size_t sent = 0;
    while (sent < n) {
        if (ssl_) {
            int r = SSL_write(ssl_, p + sent, int(std::min<size_t>(n - sent, 1 << 20)));
            if (r <= 0) return false;
            sent += size_t(r);
            continue;
        }
        ssize_t r = ::send(fd_, p + sent, n - sent, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && errno == EAGAIN) {
            if (pollFor(fd_, POLLOUT, Ms(2000), stop_) <= 0) return false;
            continue;
        }
        if (r <= 0) return false;
        sent += size_t(r);
    }
    return true;
}

bool Connection::write(const void* data, size_t n) {
    std::lock_guard lock(writeMutex_);
    return rawWrite(data, n);
}

// Ten bytes in pieces of 4 go out as 4, 4 and 2 with two gaps between them. The lock is taken per
// piece, so another thread's write can fall between two pieces. A piece size of 0 is raised to 1,
// as the loop would otherwise not advance.
bool Connection::writeInPieces(const Bytes& data, size_t piece, Ms gap) {
    piece = std::max<size_t>(piece, 1);
    for (size_t at = 0; at < data.size(); at += piece) {
        if (at > 0 && !pause(gap)) return false;
        if (!write(data.data() + at, std::min(piece, data.size() - at))) return false;
    }
    return true;
}

// The handshake reads straight from the socket, so it must start before readUntil() has drawn any
// of its bytes into pending_.
bool Connection::acceptTls(SSL_CTX* ctx, Ms wait) {
    ssl_ = SSL_new(ctx);
    SSL_set_fd(ssl_, fd_);
    // Non-blocking mode makes SSL_accept() return whenever it needs the peer, so that the polls
    // below can enforce the deadline. The old flags are put back afterwards.
    int flags = ::fcntl(fd_, F_GETFL);
    ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    auto end = std::chrono::steady_clock::now() + wait;
    bool ok = false;
    while (true) {
        int r = SSL_accept(ssl_);
        if (r == 1) {
            ok = true;
            break;
        }
        int err = SSL_get_error(ssl_, r);
        auto left = std::chrono::duration_cast<Ms>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        if (err == SSL_ERROR_WANT_READ) {
            if (pollFor(fd_, POLLIN, left, stop_) <= 0) break;
        } else if (err == SSL_ERROR_WANT_WRITE) {
            if (pollFor(fd_, POLLOUT, left, stop_) <= 0) break;
        } else {
            break;
        }
    }
    // Errors left in this thread's OpenSSL queue could make a later SSL_get_error() misjudge
    // another call.
    ERR_clear_error();
    ::fcntl(fd_, F_SETFL, flags);
    if (!ok) closed_ = true;
    return ok;
}

// The lock keeps the close from cutting into a write in progress. Under TLS the closing alert goes
// out before the TCP end of stream; the socket's receiving side stays open.
void Connection::shutdownWrite() {
    std::lock_guard lock(writeMutex_);
    if (ssl_) SSL_shutdown(ssl_);
    ::shutdown(fd_, SHUT_WR);
}

// Shutting down the read side wakes a thread waiting on the socket before its descriptor is
// replaced. Once /dev/null has taken the number, a plain send or recv on it fails, so readers and
// writers see the connection as ended.
void Connection::reset() {
    std::lock_guard lock(writeMutex_);
    linger l{1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::shutdown(fd_, SHUT_RD);
    // Closing with a zero linger sends the reset; keep the descriptor number
    // reserved until destruction by duplicating /dev/null over it.
    int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, fd_);
        ::close(null);
    }
    closed_ = true;
}

// Takes no lock, so it can break off a write that is blocked while holding writeMutex_. The
// descriptor stays open until destruction.
void Connection::interrupt() { ::shutdown(fd_, SHUT_RDWR); }

bool Connection::pause(Ms duration) {
    const auto end = Clock::now() + duration;
    if (stop_) return stop_->sleepUntil(end);
    std::this_thread::sleep_until(end);
    return true;
}

PeerServer::~PeerServer() { stop(); }

void PeerServer::start(uint16_t port) {
    // TLS writes go through write(2), which would raise SIGPIPE on a closed peer.
    ::signal(SIGPIPE, SIG_IGN);
    // Non-blocking so that an accept under the lock never waits on a knock
    // that went away; accepted sockets do not inherit it.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) throw std::runtime_error("peer: socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Binding to the loopback address keeps the server reachable from this machine only.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 64) != 0) {
        // The reason is saved first because close() may overwrite errno.
        const std::string why = std::strerror(errno);
        ::close(listenFd_);
        listenFd_ = -1;
        throw std::runtime_error("peer: bind failed: " + why);
    }
    // For port 0 the kernel picks a free port, so the real number is read back. The accept thread
    // starts last, once port_ and listenFd_ are set.
    socklen_t len = sizeof a;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

void PeerServer::acceptLoop() {
    constexpr size_t kMaxConnections = 256;
    while (!stop_.raised()) {
        // Sleeps until a client knocks or stop() raises the signal; a poll
        // that fails for good ends accepting rather than spinning.
        if (waitReady(listenFd_, POLLIN, Clock::time_point::max(), &stop_) < 0) break;
        // Taken and listed under one lock, so that a caller of knocking() and
        // forEachOpen() sees a connection either waiting or open, never between.
        std::unique_lock lock(mutex_);
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            lock.unlock();
            // Out of descriptors the listener stays readable: breathe, not spin.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                stop_.sleepUntil(Clock::now() + Ms(50));
            continue;
        }
        // accepted_ counts connections taken, not those still open, so one that has ended does not
        // free a place. Finished threads also stay in threads_ until stop(), and this bounds that
        // list.
        if (accepted_ >= kMaxConnections || stop_.raised()) {
            ::close(fd);
            continue;
        }
        ++accepted_;
        auto c = std::make_shared<Connection>(fd, &stop_);
        open_.push_back(c);
        // Runs on the accept thread with mutex_ held and before serve() starts, so it should not
        // call openCount() or other methods that take mutex_.
        accepted(*c);
        threads_.emplace_back([this, c] {
            try {
                serve(*c);
            } catch (...) {
                // A peer's own failure ends that connection only.
            }
            std::lock_guard lock(mutex_);
            // The thread's own pointer outlives this erase, so the Connection is normally
            // destroyed after mutex_ has been released.
            open_.erase(std::remove(open_.begin(), open_.end(), c), open_.end());
        });
    }
}

size_t PeerServer::openCount() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

bool PeerServer::knocking() const {
    std::lock_guard lock(mutex_);
    if (listenFd_ < 0) return false;
    pollfd p{listenFd_, POLLIN, 0};
    // A zero timeout makes this a look at the queue; the waiting client is left for acceptLoop()
    // to take.
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

// fn runs with mutex_ held, so it should be brief and must not call back into methods that lock
// it.
void PeerServer::forEachOpen(const std::function<void(Connection&)>& fn) {
    std::lock_guard lock(mutex_);
    for (auto& c : open_) fn(*c);
}

void PeerServer::resetAll() {
    // reset() takes writeMutex_ while mutex_ is held, so code holding writeMutex_ must not ask for
    // mutex_. It also waits for a write in progress.
    forEachOpen([](Connection& c) { c.reset(); });
}

void PeerServer::closeAll() {
    forEachOpen([](Connection& c) { c.interrupt(); });
}

void PeerServer::stop() {
    // The accept thread is joined first, so no connection can be added after the list is taken.
    // Calling this from a serve() thread would make that thread join itself.
    if (!stop_.raise()) return;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        for (auto& c : open_) c->interrupt();
        // The threads are moved out and joined without the lock, because each needs mutex_ to
        // remove its connection before it can end.
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

std::unique_ptr<Connection> connectLoopback(uint16_t port, Ms wait) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return nullptr;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The socket is non-blocking, so connect() usually returns at once and `wait` bounds the
    // attempt. Becoming writable only means the attempt is over; SO_ERROR tells whether it
    // succeeded. On a timeout r stays -1 and the result is null.
    if (r != 0 && errno == EINPROGRESS) {
        if (pollFor(fd, POLLOUT, wait, nullptr) > 0) {
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            r = err == 0 ? 0 : -1;
        }
    }
    if (r != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<Connection>(fd, nullptr);
}

}  // namespace localop
