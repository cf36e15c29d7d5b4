#include "engine/net/NetPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include <netdb.h>
#include <sys/socket.h>

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "engine/core/Executor.h"
#include "engine/core/Log.h"

namespace engine::net {
namespace {

namespace ip = boost::asio::ip;

thread_local const NetPool* currentPool = nullptr;

// A lookup shared between the caller and the executor job that runs it, so a
// resolver that hangs past the deadline only ever touches this state.
struct Lookup {
    std::mutex mutex;
    std::condition_variable cv;
    bool finished = false;
    Resolved result;
};

Resolved lookupNow(const std::string& host) {
    Resolved out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        out.error = std::string("name lookup failed for ") + host + ": " + ::gai_strerror(rc);
        return out;
    }
    for (addrinfo* a = list; a; a = a->ai_next) {
        ip::address addr;
        if (a->ai_family == AF_INET) {
            auto* sa = reinterpret_cast<sockaddr_in*>(a->ai_addr);
            ip::address_v4::bytes_type b;
            std::memcpy(b.data(), &sa->sin_addr, 4);
            addr = ip::address_v4(b);
        } else if (a->ai_family == AF_INET6) {
            auto* sa = reinterpret_cast<sockaddr_in6*>(a->ai_addr);
            ip::address_v6::bytes_type b;
            std::memcpy(b.data(), &sa->sin6_addr, 16);
            addr = ip::address_v6(b, sa->sin6_scope_id);
        } else {
            continue;
        }
        if (std::find(out.addresses.begin(), out.addresses.end(), addr) == out.addresses.end())
            out.addresses.push_back(addr);
    }
    ::freeaddrinfo(list);
    if (out.addresses.empty()) out.error = "name lookup gave no address for " + host;
    return out;
}

void finish(Lookup& lookup, Resolved r) {
    {
        std::lock_guard lock(lookup.mutex);
        lookup.result = std::move(r);
        lookup.finished = true;
    }
    lookup.cv.notify_all();
}

std::shared_ptr<Lookup> startLookup(std::string host, std::function<void(const Resolved&)> onFinish = {}) {
    auto lookup = std::make_shared<Lookup>();
    const bool started = Executor::shared().submit([lookup, host, onFinish] {
        Resolved r = lookupNow(host);
        if (onFinish) onFinish(r);
        finish(*lookup, std::move(r));
    });
    if (!started) {
        Resolved refused{{}, "name lookup for " + host + " refused: the client is shutting down"};
        if (onFinish) onFinish(refused);
        finish(*lookup, std::move(refused));
    }
    return lookup;
}

Resolved timedOut(std::string_view host, std::chrono::milliseconds timeout) {
    Resolved r;
    r.error = "name lookup for " + std::string(host) + " timed out after " + std::to_string(timeout.count()) + " ms";
    return r;
}

}  // namespace

NetPool& NetPool::shared() {
    static NetPool pool;
    return pool;
}

NetPool::NetPool(size_t threads) : work_(context_.get_executor()), gate_(std::make_shared<Gate>()) {
    gate_->pool = this;
    // Pool threads start lookups: the executor must outlive the shared pool.
    (void)Executor::shared();
    // TLS and cipher work on pool threads leaves OpenSSL state per thread,
    // freed when the thread ends. OpenSSL set up first shuts down after a
    // pool that lives until exit has joined its threads; before, it would
    // drop the state of threads still running.
    OPENSSL_init_ssl(0, nullptr);
    threads = std::max<size_t>(threads, 1);
    for (size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] {
            currentPool = this;
            while (true) {
                try {
                    context_.run();
                    OPENSSL_thread_stop();
                    return;
                } catch (const std::exception& e) {
                    ENGINE_LOG_ERROR("net pool: handler failed: {}", e.what());
                } catch (...) {
                    ENGINE_LOG_ERROR("net pool: handler failed with an unknown exception");
                }
            }
        });
}

NetPool::~NetPool() {
    {
        std::lock_guard lock(gate_->mutex);
        gate_->pool = nullptr;
    }
    work_.reset();
    context_.stop();
    for (auto& t : threads_) t.join();
}

bool NetPool::onPoolThread() const { return currentPool == this; }

void NetPool::post(std::function<void()> fn) { boost::asio::post(context_, std::move(fn)); }

std::optional<ip::address> NetPool::parseLiteral(std::string_view text) {
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    if (text.empty()) return std::nullopt;
    boost::system::error_code ec;
    auto addr = ip::make_address(std::string(text), ec);
    if (ec) return std::nullopt;
    return addr;
}

Resolved NetPool::resolve(std::string_view host, std::chrono::milliseconds timeout) {
    if (auto literal = parseLiteral(host)) return Resolved{{*literal}, ""};
    if (host.empty()) return Resolved{{}, "name lookup of an empty host"};
    auto lookup = startLookup(std::string(host));
    std::unique_lock lock(lookup->mutex);
    if (!lookup->cv.wait_for(lock, timeout, [&] { return lookup->finished; })) return timedOut(host, timeout);
    return lookup->result;
}

void NetPool::resolveAsync(std::string host, std::chrono::milliseconds timeout, std::function<void(Resolved)> done) {
    struct Pending {
        std::atomic<bool> delivered{false};
        std::function<void(Resolved)> done;
        boost::asio::steady_timer timer;
        explicit Pending(boost::asio::io_context& io, std::chrono::milliseconds t) : timer(io, t) {}
    };
    auto pending = std::make_shared<Pending>(context_, timeout);
    pending->done = std::move(done);
    // Runs on a pool thread; whichever of result and deadline comes first wins.
    auto deliver = [](const std::shared_ptr<Pending>& p, Resolved r) {
        if (p->delivered.exchange(true)) return;
        p->timer.cancel();
        auto fn = std::move(p->done);
        fn(std::move(r));
    };
    if (auto literal = parseLiteral(host)) {
        post([deliver, pending, literal] { deliver(pending, Resolved{{*literal}, ""}); });
        return;
    }
    pending->timer.async_wait([deliver, pending, host, timeout](const boost::system::error_code& ec) {
        if (!ec) deliver(pending, timedOut(host, timeout));
    });
    // Only handlers inside this pool's context own the pending state (and its
    // timer); the lookup job holds it weakly, so a job ending after the pool is
    // gone never destroys a timer of a destroyed context, nor posts into it.
    auto gate = gate_;
    std::weak_ptr<Pending> weak = pending;
    startLookup(host, [gate, weak, deliver](const Resolved& r) {
        std::lock_guard lock(gate->mutex);
        if (gate->pool)
            gate->pool->post([weak, deliver, r] {
                if (auto p = weak.lock()) deliver(p, r);
            });
    });
}

}  // namespace engine::net
