#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"

namespace {

struct Thing : engine::Object {
    void destroy() { markDestroyed(); }
};

TEST(RefTest, ReadsNullOnceItsObjectIsDestroyed) {
    Thing t;
    engine::Ref<Thing> r(&t);
    engine::Ref<engine::Object> base = r;
    EXPECT_TRUE(r);
    EXPECT_EQ(base.get(), &t);
    t.destroy();
    EXPECT_TRUE(r == nullptr);
    EXPECT_TRUE(base == nullptr);
}

TEST(RefTest, OutlivesItsObject) {
    engine::Ref<Thing> r;
    {
        Thing t;
        r = &t;
    }
    EXPECT_EQ(r.get(), nullptr);
}

TEST(MainThreadTest, RunsPostedWorkInOrderAndSurvivesAThrow) {
    engine::MainThread::bindToCurrentThread();
    engine::log::LogCapture capture;
    std::vector<int> seen;
    std::thread worker([&] {
        engine::MainThread::post([&] { seen.push_back(1); });
        engine::MainThread::post([] { throw std::runtime_error("boom"); });
        engine::MainThread::post([&] { seen.push_back(2); });
    });
    worker.join();
    EXPECT_EQ(engine::MainThread::pump(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "boom"), 1u);
}

}  // namespace
