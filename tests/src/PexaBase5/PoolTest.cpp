/*
 * Exercises the two free/busy pools through one shared template, then the object pool that makes
 * instances on demand, then the helpers that append to and delete from a vector. The pool checks
 * are one sequence on one pool: a block starts from the lists that the block before left, so the
 * steps cannot be reordered. Items are shared pointers, so the comparisons are by identity and not
 * by text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/ArrayHelper.h"
#include "PexaBase5/By_PoolList.h"
#include "PexaBase5/ClassObjectPool.h"
#include "PexaBase5/RiZoda1_PoolList.h"

namespace {

using Item = std::shared_ptr<std::string>;

template <class Pool>
void checkFreeBusyPool() {
    Pool pool;
    EXPECT_EQ(pool.GetFree(), nullptr);  // the caller makes a new item
    EXPECT_TRUE(pool.m_listFree.empty());
    EXPECT_TRUE(pool.m_listBusy.empty());

    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    pool.Free(a);  // never handed out: still goes to the free list
    pool.Free(b);
    EXPECT_EQ(pool.GetFree(), a);  // oldest first
    EXPECT_EQ(pool.m_listBusy, (std::vector<Item>{a}));
    EXPECT_EQ(pool.m_listFree, (std::vector<Item>{b}));

    // The item is on the busy list here. The first call moves it behind b; the second finds no
    // busy entry but appends it again, so {b} grows to {b, a, a}.
    pool.Free(a);
    pool.Free(a);  // freed twice: twice in the free list
    EXPECT_EQ(pool.m_listFree, (std::vector<Item>{b, a, a}));
    EXPECT_TRUE(pool.m_listBusy.empty());

    pool.Clear();
    EXPECT_TRUE(pool.m_listFree.empty());
    EXPECT_EQ(*a, "a");  // items are left alone
}

TEST(PoolListTest, BothGamesPoolsHandOutFreeItemsOldestFirst) {
    checkFreeBusyPool<By_PoolList<Item>>();
    checkFreeBusyPool<RiZoda1_PoolList<Item>>();
}

TEST(ClassObjectPoolTest, ReusesReleasedObjectsOldestFirst) {
    ClassObjectPool<std::string> pool;
    auto first = pool.New();
    auto second = pool.New();
    EXPECT_NE(first, second);  // empty pool: a new instance each time
    EXPECT_EQ(pool.count(), 0);

    *first = "kept";  // released objects are not reset
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(pool.count(), 2);
    EXPECT_EQ(pool.New(), first);
    EXPECT_EQ(*first, "kept");
    EXPECT_EQ(pool.New(), second);
    EXPECT_EQ(pool.count(), 0);
}

TEST(ArrayHelperTest, AppendsAndDeletesKeepingOrder) {
    std::vector<int> array;
    EXPECT_EQ(ArrayHelper::AddArrayElement(array, 4), 4);
    ArrayHelper::AddArrayElement(array) = 8;  // default-made, then set in place
    ArrayHelper::AddArrayElement(array, 6);
    EXPECT_EQ(array, (std::vector<int>{4, 8, 6}));

    ArrayHelper::DeleteArrayElement(array, 1);
    EXPECT_EQ(array, (std::vector<int>{4, 6}));

    // Stderr is silenced just for the deliberate bad deletes; the capture still counts their
    // warnings. With two items left, 2 is the first index past the end.
    engine::log::setStderrEnabled(false);
    engine::log::LogCapture capture;
    for (int bad : {-1, 2}) ArrayHelper::DeleteArrayElement(array, bad);
    engine::log::setStderrEnabled(true);
    EXPECT_EQ(array, (std::vector<int>{4, 6}));
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "invalid index in DeleteArrayElement: -1"), 1u);
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "invalid index in DeleteArrayElement: 2"), 1u);
}

}  // namespace
