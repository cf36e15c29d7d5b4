#include "engine/core/Executor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "operator/Wait.h"

namespace {

using engine::Executor;
using engine::Lifetime;
using engine::Owner;
using localop::Ms;
using localop::waitFor;
using localop::waitPumping;

struct Thing : engine::Object {
    void destroy() { markDestroyed(); }
};

// Hands out tokens for closures to capture; counts the tokens freed and
// notes one freed off the main thread.
class Tracked {
public:
    std::shared_ptr<int> token() {
        return std::shared_ptr<int>(new int(0), [this](int* p) {
            if (!engine::MainThread::isMainThread()) offMain_ = true;
            delete p;
            ++freed_;
        });
    }
    int freed() const { return freed_; }
    bool freedOffMain() const { return offMain_; }

private:
    std::atomic<int> freed_{0};
    std::atomic<bool> offMain_{false};
};

// Waits, bounded, until the executor raises stopping().
bool awaitStopping(const Executor& ex) {
    return waitFor([&] { return ex.stopping(); }, Ms(3000));
}

class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::bindToCurrentThread();
        engine::MainThread::clear();
    }
    void TearDown() override { engine::MainThread::clear(); }
};

TEST_F(ExecutorTest, BoundedPoolRunsJobsOffTheMainThreadAndResultsComeBackOnIt) {
    Executor ex(3);
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> running{0}, peak{0};
    std::vector<int> results;
    bool allOnMain = true;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(ex.submit(
            Owner(),
            [&, i, open] {
                EXPECT_FALSE(engine::MainThread::isMainThread());
                const int now = ++running;
                int seen = peak;
                while (now > seen && !peak.compare_exchange_weak(seen, now)) {
                }
                open.wait();
                --running;
                return i * i;
            },
            [&](std::optional<int> r) {
                allOnMain = allOnMain && engine::MainThread::isMainThread();
                results.push_back(r.value_or(-1));
            }));
    }
    ASSERT_TRUE(waitFor([&] { return running == 3; }));
    EXPECT_EQ(ex.workerCount(), 3u);
    EXPECT_EQ(engine::MainThread::pump(), 0u);  // nothing is delivered before its job ends
    gate.set_value();
    ASSERT_TRUE(waitPumping([&] { return results.size() == 10; }));
    EXPECT_EQ(peak, 3);
    EXPECT_TRUE(allOnMain);
    std::sort(results.begin(), results.end());
    EXPECT_EQ(results, (std::vector<int>{0, 1, 4, 9, 16, 25, 36, 49, 64, 81}));
}

TEST_F(ExecutorTest, OwnerDestroyedBeforeDeliveryReceivesNothing) {
    enum class Kind { SceneRef, Shared, Token };
    struct Case {
        Kind kind;
        bool destroyed;
    };
    for (const Case& c : {Case{Kind::SceneRef, true}, Case{Kind::Shared, true}, Case{Kind::Token, true},
                          Case{Kind::SceneRef, false}, Case{Kind::Token, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " destroyed " << c.destroyed);
        Executor ex(2);
        Thing thing;
        auto shared = std::make_shared<int>(0);
        auto life = std::make_unique<Lifetime>();
        Owner owner = c.kind == Kind::SceneRef ? Owner(engine::Ref<Thing>(&thing))
                      : c.kind == Kind::Shared ? Owner(shared)
                                               : life->owner();
        Tracked jobSide, doneSide;
        int delivered = 0;
        ASSERT_TRUE(ex.submit(std::move(owner), [keep = jobSide.token()] { return 7; },
                              [&, keep = doneSide.token()](std::optional<int> r) {
                                  EXPECT_EQ(r, 7);
                                  ++delivered;
                              }));
        // The job's own state goes once it has run, before its completion is pumped.
        ASSERT_TRUE(waitFor([&] { return jobSide.freed() == 1; }));
        if (c.destroyed) {
            thing.destroy();
            shared.reset();
            life.reset();
        }
        EXPECT_EQ(engine::MainThread::pump(), 1u);
        EXPECT_EQ(delivered, c.destroyed ? 0 : 1);
        EXPECT_EQ(doneSide.freed(), 1);
        EXPECT_FALSE(doneSide.freedOffMain());
    }
}

TEST_F(ExecutorTest, AJobThatThrowsIsLoggedAndOnlyALiveOwnerHearsOfIt) {
    engine::log::LogCapture log;
    Executor ex(1);
    for (bool ownerAlive : {true, false}) {
        SCOPED_TRACE(ownerAlive);
        auto life = std::make_unique<Lifetime>();
        Tracked jobSide, doneSide;
        std::vector<std::optional<int>> heard;
        ASSERT_TRUE(ex.submit(
            life->owner(),
            [keep = jobSide.token()]() -> int { throw std::runtime_error("disk gone"); },
            [&, keep = doneSide.token()](std::optional<int> r) { heard.push_back(r); }));
        ASSERT_TRUE(waitFor([&] { return jobSide.freed() == 1; }));
        if (!ownerAlive) life.reset();
        engine::MainThread::pump();
        EXPECT_EQ(heard, ownerAlive ? std::vector<std::optional<int>>{std::nullopt} : std::vector<std::optional<int>>{});
        EXPECT_EQ(doneSide.freed(), 1);
        EXPECT_FALSE(doneSide.freedOffMain());
    }
    // A job without a completion that throws is logged too, and the worker goes on.
    ASSERT_TRUE(ex.submit([] { throw 42; }));
    std::atomic<bool> after{false};
    ASSERT_TRUE(ex.submit([&] { after = true; }));
    ASSERT_TRUE(waitFor([&] { return after.load(); }));
    EXPECT_EQ(log.count(engine::log::Level::Error, "executor: job failed: disk gone"), 2u);
    EXPECT_EQ(log.count(engine::log::Level::Error, "executor: job failed with an unknown exception"), 1u);
}

TEST_F(ExecutorTest, ShutdownRunsAcceptedJobsAndDropsEveryCompletionUndelivered) {
    Executor ex(1);
    Lifetime life;  // alive throughout: shutdown alone keeps the completions back
    Tracked doneSide;
    int delivered = 0;
    auto done = [&] { return [&, keep = doneSide.token()](std::optional<int>) { ++delivered; }; };
    std::atomic<bool> firstEnded{false}, secondStarted{false}, sawStopping{false}, queuedRan{false};
    std::atomic<int> refusedInside{-1};
    // Ends before shutdown; its completion is posted but not pumped.
    ASSERT_TRUE(ex.submit(life.owner(), [&] { firstEnded = true; return 1; }, done()));
    // Still running when shutdown begins: it waits for stopping(), then asks for more work.
    ASSERT_TRUE(ex.submit(life.owner(), [&] {
        secondStarted = true;
        sawStopping = awaitStopping(ex);
        refusedInside = ex.submit([] {}) ? 0 : 1;
        return 2;
    }, done()));
    // Queued behind it, not started when shutdown begins: it still runs.
    ASSERT_TRUE(ex.submit(life.owner(), [&] { queuedRan = true; return 3; }, done()));
    ASSERT_TRUE(waitFor([&] { return secondStarted.load(); }));
    EXPECT_TRUE(firstEnded);

    ex.shutdown();
    EXPECT_TRUE(sawStopping);
    EXPECT_EQ(refusedInside, 1);
    EXPECT_TRUE(queuedRan);
    EXPECT_EQ(doneSide.freed(), 3);  // the three completions went with the shutdown
    EXPECT_FALSE(doneSide.freedOffMain());
    engine::MainThread::pump();
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(ex.stopping());

    // The next submit opens it again.
    std::optional<int> again;
    ASSERT_TRUE(ex.submit(life.owner(), [] { return 4; }, [&](std::optional<int> r) { again = r; }));
    ASSERT_TRUE(waitPumping([&] { return again.has_value(); }));
    EXPECT_EQ(again, 4);
    EXPECT_EQ(delivered, 0);
}

TEST_F(ExecutorTest, AJobWaitingForAnotherNeverWaitsForAFreeWorker) {
    Executor ex(1);
    std::atomic<bool> nestedReady{false}, sameThread{false}, outerDone{false};
    ASSERT_TRUE(ex.submit([&] {
        const auto outer = std::this_thread::get_id();
        std::promise<void> nested;
        auto ready = nested.get_future();
        EXPECT_TRUE(ex.submit([&] {
            sameThread = std::this_thread::get_id() == outer;
            nested.set_value();
        }));
        nestedReady = ready.wait_for(Ms(2000)) == std::future_status::ready;
        outerDone = true;
    }));
    ASSERT_TRUE(waitFor([&] { return outerDone.load(); }));
    EXPECT_TRUE(nestedReady);
    EXPECT_TRUE(sameThread);
    EXPECT_EQ(ex.workerCount(), 1u);
}

TEST_F(ExecutorTest, TheHostsEndShutsTheSharedExecutorDownAfterItsObjects) {
    Tracked doneSide;
    int delivered = 0;
    std::atomic<bool> started{false}, sawStopping{false};
    {
        engine::EngineHost host;
        engine::SceneObject* obj = engine::SceneObject::create("owner");
        ASSERT_TRUE(Executor::shared().submit(
            Owner(),
            [&] {
                started = true;
                sawStopping = awaitStopping(Executor::shared());
                return 0;
            },
            [&, keep = doneSide.token()](std::optional<int>) { ++delivered; }));
        ASSERT_TRUE(Executor::shared().submit(Owner(engine::Ref<engine::SceneObject>(obj)), [] { return 1; },
                                              [&, keep = doneSide.token()](std::optional<int>) { ++delivered; }));
        ASSERT_TRUE(waitFor([&] { return started.load(); }));
    }
    EXPECT_TRUE(sawStopping);
    EXPECT_EQ(doneSide.freed(), 2);
    EXPECT_FALSE(doneSide.freedOffMain());
    engine::MainThread::pump();
    EXPECT_EQ(delivered, 0);

    engine::EngineHost next;
    std::optional<int> r;
    ASSERT_TRUE(Executor::shared().submit(Owner(), [] { return 5; }, [&](std::optional<int> v) { r = v; }));
    ASSERT_TRUE(waitFor([&] {
        next.step(0.02);
        return r.has_value();
    }));
    EXPECT_EQ(r, 5);
}

}  // namespace
