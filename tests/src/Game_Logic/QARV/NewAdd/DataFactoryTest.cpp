/*
 * Checks a static object pool that keeps one first-in, first-out queue per concrete type. Get
 * takes the oldest pooled object or makes a new one, and Release puts an object back under its
 * dynamic type, provided that type has been asked for before. Clearing trims a queue to its reside
 * count, while Dispose drops the queues themselves. Most checks compare shared pointers, because
 * the identity of the object shows whether it was reused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/DataFactory.h"
#include "engine/core/EngineHost.h"

namespace {

using Vellu_Qorb::Pool::DataFactory;

// Shot and Net have the same layout on purpose: only their type can keep them in separate queues.
struct Shot {
    int id = 0;
};
struct Net {
    int id = 0;
};
struct Base {
    virtual ~Base() = default;
    int id = 0;
};
struct Derived : Base {
    int extra = 7;
};

class Pool : public ::testing::Test {
protected:
    // The pool's reset hook runs when the host ends, so every test starts empty.
    engine::EngineHost host;

    // Takes all n objects before releasing any; alternating the two would hand out the same object
    // each time. They go back in index order, so out[0] is the oldest. The returned pointers keep
    // dropped objects alive for comparison. The Shot queue must be empty on entry.
    std::vector<std::shared_ptr<Shot>> released(int n) {
        std::vector<std::shared_ptr<Shot>> out;
        for (int i = 0; i < n; ++i) out.push_back(DataFactory::Get<Shot>());
        for (int i = 0; i < n; ++i) {
            out[static_cast<size_t>(i)]->id = i;
            DataFactory::Release(out[static_cast<size_t>(i)]);
        }
        return out;
    }
};

// The get callback reports reuse only: the first Get creates an object and leaves the count at 0,
// the second takes one from the queue and raises it to 1.
TEST_F(Pool, AnEmptyQueueMakesANewObjectSilentlyAndAHandedBackOneComesOutAfterTheCallback) {
    int gets = 0;
    DataFactory::onGetEvent = [&](const DataFactory::Object&) { ++gets; };
    auto a = DataFactory::Get<Shot>();
    EXPECT_EQ(gets, 0);
    DataFactory::Release(a);
    EXPECT_EQ(DataFactory::Get<Shot>(), a);
    EXPECT_EQ(gets, 1);
}

TEST_F(Pool, ObjectsComeOutOldestFirstFromTheQueueOfTheirOwnType) {
    auto objs = released(3);
    auto net = DataFactory::Get<Net>();
    DataFactory::Release(net);
    EXPECT_EQ(DataFactory::Get<Shot>(), objs[0]);
    EXPECT_EQ(DataFactory::Get<Shot>(), objs[1]);
    EXPECT_EQ(DataFactory::Get<Net>(), net);
    EXPECT_EQ(DataFactory::Get<Shot>(), objs[2]);
}

TEST_F(Pool, AClearLeavesTheResideCountOfTheNewestAndReportsTheLastDropped) {
    struct Row {
        int pooled;
        uint8_t reside;
        int lastDropped;  // index into the handed-back objects, -1 for none
        int left;
    };
    // Five pooled with a reside count of 2 drop objects 0, 1 and 2, so 2 is the last dropped and 3
    // is the next out. Two pooled with a count of 3 drop none, yet the callback still runs, with
    // null. A count of 0 empties the queue.
    for (Row row : {Row{5, 2, 2, 2}, Row{2, 3, -1, 2}, Row{4, 0, 3, 0}}) {
        DataFactory::Dispose();
        DataFactory::SetResideCount<Shot>(row.reside);
        auto objs = released(row.pooled);
        std::vector<std::tuple<DataFactory::Object, int32_t, int32_t>> calls;
        DataFactory::onClearEvent = [&](const DataFactory::Object& o, int32_t n, int32_t r) {
            calls.emplace_back(o, n, r);
        };
        DataFactory::ForceClear<Shot>();
        ASSERT_EQ(calls.size(), 1u) << row.pooled;
        auto [last, n, r] = calls[0];
        EXPECT_EQ(last, row.lastDropped < 0 ? nullptr : objs[static_cast<size_t>(row.lastDropped)]) << row.pooled;
        EXPECT_EQ(n, row.left);
        EXPECT_EQ(r, row.reside);
        EXPECT_EQ(DataFactory::PooledCount(typeid(Shot)), row.left);
        if (row.left > 0) {
            EXPECT_EQ(DataFactory::Get<Shot>(), objs[static_cast<size_t>(row.pooled - row.left)]);
        }
    }
}

TEST_F(Pool, ClearVisitsEveryQueueAndDisposeForgetsThem) {
    released(3);
    DataFactory::Release(DataFactory::Get<Net>());
    DataFactory::SetResideCount<Net>(1);
    std::vector<int32_t> left;
    DataFactory::onClearEvent = [&](const DataFactory::Object&, int32_t n, int32_t) { left.push_back(n); };
    DataFactory::Clear();
    // Shot has no reside count set and is emptied; Net keeps its one object.
    EXPECT_EQ(left, (std::vector<int32_t>{0, 1}));  // in the order the types were first asked for
    DataFactory::Dispose();
    EXPECT_EQ(DataFactory::PooledCount(typeid(Net)), 0);
    DataFactory::Release(std::make_shared<Net>());  // its queue is gone with Dispose
    // Unlike Get, GetByType returns null when nothing is pooled and does not create an object.
    EXPECT_EQ(DataFactory::GetByType(typeid(Net)), nullptr);
}

// Release runs its callback even when the object is then not kept, so the callback's count is no
// measure of the pool's size. A null pointer is ignored before the callback.
TEST_F(Pool, ATypeNeverAskedForIsNotPooledThoughTheCallbackRuns) {
    int releases = 0;
    DataFactory::onReleaseEvent = [&](const DataFactory::Object&) { ++releases; };
    DataFactory::Release(std::make_shared<Net>());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(DataFactory::GetByType(typeid(Net)), nullptr);
    DataFactory::Release(std::shared_ptr<Net>());  // none: nothing
    EXPECT_EQ(releases, 1);
}

// Releasing through a Base pointer must still file the object under Derived; otherwise a later Get
// for Base could hand out a Derived.
TEST_F(Pool, AnObjectIsPooledUnderItsMostDerivedType) {
    auto d = DataFactory::Get<Derived>();
    std::shared_ptr<Base> asBase = d;
    DataFactory::Release(asBase);
    EXPECT_EQ(DataFactory::PooledCount(typeid(Base)), 0);
    EXPECT_EQ(DataFactory::Get<Derived>(), d);
    EXPECT_EQ(DataFactory::Get<Derived>()->extra, 7);  // a fresh one
}

TEST_F(Pool, StreamsAndTextBuildersComeBackEmpty) {
    auto s = DataFactory::Get<std::stringstream>();
    auto t = DataFactory::Get<std::string>();
    *s << "payload";
    *t = "text";
    DataFactory::Release(s);
    DataFactory::Release(t);
    auto s2 = DataFactory::Get<std::stringstream>();
    EXPECT_EQ(s2, s);
    EXPECT_EQ(s2->str(), "");
    // Contents and write position must both be reset, so that a new write starts at the front and
    // leaves exactly "x".
    EXPECT_EQ(s2->tellp(), 0);
    *s2 << "x";
    EXPECT_EQ(s2->str(), "x");
    EXPECT_EQ(*DataFactory::Get<std::string>(), "");
}

TEST_F(Pool, ACallbackMayUseThePoolAgain) {
    auto first = DataFactory::Get<Shot>();
    // The handler removes itself first, or the nested Release would call it again without end. The
    // nested Get adds a Net queue while the outer Release is still under way, so Release must not
    // rely on a lock or an iterator held across the callback.
    DataFactory::onReleaseEvent = [&](const DataFactory::Object&) {
        DataFactory::onReleaseEvent = nullptr;
        DataFactory::Release(DataFactory::Get<Net>());
    };
    DataFactory::Release(first);
    EXPECT_EQ(DataFactory::PooledCount(typeid(Shot)), 1);
    EXPECT_EQ(DataFactory::PooledCount(typeid(Net)), 1);
}

}  // namespace
