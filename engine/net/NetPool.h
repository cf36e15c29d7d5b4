#pragma once
// The engine's network pool: one Asio io_context run by a small fixed set of
// threads, lent to src/ for sockets and timers, plus name resolution with
// time-outs. Completions run on pool threads: hand results to the main thread
// through engine::MainThread::post, never touch engine objects here.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

namespace engine::net {

struct Resolved {
    std::vector<boost::asio::ip::address> addresses;  // in resolver order, no duplicates
    std::string error;                                // empty on success
    bool ok() const { return error.empty() && !addresses.empty(); }
};

class NetPool {
public:
    static constexpr size_t kDefaultThreads = 4;

    // The process-wide pool, started on first use and stopped at exit.
    static NetPool& shared();

    explicit NetPool(size_t threads = kDefaultThreads);
    ~NetPool();  // stops the context and joins the threads
    NetPool(const NetPool&) = delete;
    NetPool& operator=(const NetPool&) = delete;

    boost::asio::io_context& context() { return context_; }
    boost::asio::any_io_executor executor() { return context_.get_executor(); }
    size_t threadCount() const { return threads_.size(); }
    // True on one of this pool's threads.
    bool onPoolThread() const;
    // Runs fn on a pool thread.
    void post(std::function<void()> fn);

    // Blocking lookup bounded by `timeout`; literals come back at once. Lookups
    // run as jobs of the engine's executor, never on a pool thread, so this is
    // safe on pool threads; a lookup that hangs holds a worker until the
    // resolver itself gives up.
    static Resolved resolve(std::string_view host, std::chrono::milliseconds timeout);
    // Lookup whose result reaches `done` on a pool thread, once, by the deadline.
    void resolveAsync(std::string host, std::chrono::milliseconds timeout, std::function<void(Resolved)> done);

    // "127.0.0.1", "::1" or "[::1]"; none for names and junk.
    static std::optional<boost::asio::ip::address> parseLiteral(std::string_view text);

private:
    struct Gate {
        std::mutex mutex;
        NetPool* pool = nullptr;
    };
    boost::asio::io_context context_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::shared_ptr<Gate> gate_;
    std::vector<std::thread> threads_;
};

}  // namespace engine::net
