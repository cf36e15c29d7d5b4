/*
 * Checks host name resolution, blocking and asynchronous, and the pool threads that deliver its
 * results and run timers. The lookups themselves are jobs on the shared Executor, so two tests
 * occupy all its default workers to provoke the hard orderings. Those jobs wait on a gate and use
 * the test's locals by reference, so the gate must be opened and the jobs counted out before the
 * test returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include <boost/asio/steady_timer.hpp>

#include "engine/core/Executor.h"
#include "engine/net/NetPool.h"
#include "operator/Wait.h"

namespace {

using engine::net::NetPool;
using engine::net::Resolved;
using Ms = std::chrono::milliseconds;

TEST(NetPoolTest, ParsesAddressLiterals) {
    // Only complete numeric addresses count: "[::1]" passes with its URL brackets, while the name
    // "localhost" and the short form "1.2.3" do not.
    struct Case {
        const char* text;
        bool ok;
        bool v6;
    } cases[] = {{"127.0.0.1", true, false}, {"::1", true, true},       {"[::1]", true, true},
                 {"fe80::1", true, true},     {"localhost", false, false}, {"", false, false},
                 {"300.1.1.1", false, false}, {"[]", false, false},      {"1.2.3", false, false}};
    for (const auto& c : cases) {
        auto a = NetPool::parseLiteral(c.text);
        EXPECT_EQ(a.has_value(), c.ok) << c.text;
        if (a) {
            EXPECT_EQ(a->is_v6(), c.v6) << c.text;
        }
    }
}

TEST(NetPoolTest, ResolvesLiteralsAndLocalNamesWithinTheirTimeout) {
    // A literal needs no lookup, so 10 ms is enough.
    auto literal = NetPool::resolve("::1", Ms(10));
    ASSERT_TRUE(literal.ok());
    EXPECT_EQ(literal.addresses.front().to_string(), "::1");

    auto local = NetPool::resolve("localhost", Ms(2000));
    ASSERT_TRUE(local.ok()) << local.error;
    EXPECT_TRUE(local.addresses.front().is_loopback());

    auto empty = NetPool::resolve("", Ms(10));
    EXPECT_FALSE(empty.ok());
    EXPECT_FALSE(empty.error.empty());
}

TEST(NetPoolTest, AsyncLookupsCompleteOnPoolThreads) {
    NetPool pool(2);
    for (const char* host : {"127.0.0.1", "localhost"}) {
        std::promise<std::pair<Resolved, bool>> done;
        // The thread is asked about inside the callback, as only there does the answer tell where
        // the result was delivered.
        pool.resolveAsync(host, Ms(2000), [&](Resolved r) { done.set_value({r, pool.onPoolThread()}); });
        auto f = done.get_future();
        ASSERT_EQ(f.wait_for(Ms(3000)), std::future_status::ready) << host;
        auto [r, onPool] = f.get();
        EXPECT_TRUE(r.ok()) << host << " " << r.error;
        EXPECT_TRUE(onPool) << host;
    }
    EXPECT_FALSE(pool.onPoolThread());
}

TEST(NetPoolTest, LookupEndingAfterItsPoolIsGoneTouchesNothingOfIt) {
    // Hold every executor worker so the lookup job can only run once the pool
    // that asked for it has timed out and been destroyed.
    const size_t n = engine::Executor::kDefaultWorkers;
    std::promise<void> gate;
    // Shared, because many jobs wait on the one gate.
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<size_t> ended{0};
    for (size_t i = 0; i < n; ++i)
        ASSERT_TRUE(engine::Executor::shared().submit([&, open] {
            open.wait();
            ++ended;
        }));
    {
        // The inner scope destroys the pool while the gate is still closed, so the queued lookup
        // outlives it.
        NetPool pool(1);
        std::promise<Resolved> done;
        pool.resolveAsync("localhost", Ms(20), [&](Resolved r) { done.set_value(std::move(r)); });
        auto f = done.get_future();
        ASSERT_EQ(f.wait_for(Ms(3000)), std::future_status::ready);
        // With every worker held, only the 20 ms timeout can have completed this.
        EXPECT_FALSE(f.get().ok());
    }
    gate.set_value();
    ASSERT_TRUE(localop::waitFor([&] { return ended == n; }, Ms(5000)));
    // The lookup job ran last; give it time to end and drop what it held.
    EXPECT_TRUE(NetPool::resolve("localhost", Ms(2000)).ok());
}

TEST(NetPoolTest, RunsTimersAndSurvivesAFailingHandler) {
    NetPool pool(2);
    EXPECT_EQ(pool.threadCount(), 2u);
    // Left uncaught, this exception would end the process; the timer below shows that the pool
    // goes on working.
    pool.post([] { throw std::runtime_error("handler fault"); });
    std::promise<void> fired;
    // Declared after the pool, so it is destroyed before the context it refers to.
    boost::asio::steady_timer timer(pool.context(), Ms(20));
    timer.async_wait([&](const boost::system::error_code&) { fired.set_value(); });
    EXPECT_EQ(fired.get_future().wait_for(Ms(2000)), std::future_status::ready);
}

TEST(NetPoolTest, LookupsFromEveryBusyExecutorWorkerComplete) {
    // Each job holds a worker while it waits for its own lookup.
    const size_t n = engine::Executor::kDefaultWorkers;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<size_t> resolved{0}, ended{0};
    for (size_t i = 0; i < n; ++i)
        ASSERT_TRUE(engine::Executor::shared().submit([&, open] {
            open.wait();
            // If this lookup needed a free worker, all n jobs would wait on each other and time
            // out. The 2 s limit lies below the 5 s wait, so that would show as a low count, not
            // as a hang.
            if (NetPool::resolve("localhost", Ms(2000)).ok()) ++resolved;
            // Raised last, so once it reaches n the count of resolved lookups is final.
            ++ended;
        }));
    gate.set_value();
    ASSERT_TRUE(localop::waitFor([&] { return ended == n; }, Ms(5000)));
    EXPECT_EQ(resolved, n);
}

}  // namespace
