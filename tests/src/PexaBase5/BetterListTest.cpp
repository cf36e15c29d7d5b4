/*
 * Exercises a growable list that keeps its items in a shared buffer, which can be larger than the
 * item count. Small helpers fill a list and read it back through its iterators, so checks on
 * contents see just the counted items, while checks through the index or the buffer also reach
 * spare slots. The tests follow growth and trimming, what clearing leaves behind, shifting on
 * insert and remove, the answers of an empty list, and a sort compared with the standard stable
 * one.
 */
#include "PexaBase5/BetterList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int> items(const BetterList<int>& list) {
    std::vector<int> out;
    for (int v : list) out.push_back(v);
    return out;
}

BetterList<int> listOf(std::initializer_list<int> values) {
    BetterList<int> list;
    for (int v : values) list.Add(v);
    return list;
}

TEST(BetterListTest, GrowsThirtyTwoThenDoublesAndTrimsToSize) {
    BetterList<int> list;
    EXPECT_EQ(list.buffer, nullptr);
    EXPECT_TRUE(items(list).empty());

    // The first 32 items fit a buffer of 32 slots; the 33rd finds it full and doubles it to 64.
    for (int i = 0; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.buffer->size(), 32u);
    list.Add(32);
    EXPECT_EQ(list.buffer->size(), 64u);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(items(list).back(), 32);

    // Trimming leaves a buffer of exactly 33 slots in place of the 64, and the list itself goes on
    // using it.
    auto array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->size(), 33u);
    EXPECT_EQ(array, list.buffer);  // shared with the list, not a copy
    (*array)[0] = 99;
    EXPECT_EQ(list[0], 99);

    BetterList<int> empty;
    EXPECT_EQ(empty.ToArray(), nullptr);
}

TEST(BetterListTest, ClearKeepsTheBufferReleaseDropsIt) {
    BetterList<std::shared_ptr<int>> list;
    auto kept = std::make_shared<int>(7);
    list.Add(kept);
    auto before = list.buffer;
    list.Clear();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.buffer, before);
    // Indexing is checked against the buffer and not against size, which is why slot 0 can be read
    // while size is 0.
    EXPECT_EQ(list[0], kept);  // the reference stays in the spare slot
    list.Release();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.buffer, nullptr);
}

TEST(BetterListTest, InsertRemoveAndPop) {
    struct Case {
        const char* name;
        std::function<void(BetterList<int>&)> act;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"insert at size appends", [](auto& l) { l.Insert(3, 9); }, {1, 2, 3, 9}},
        {"insert past size appends", [](auto& l) { l.Insert(10, 9); }, {1, 2, 3, 9}},
        {"insert at 0 shifts all", [](auto& l) { l.Insert(0, 9); }, {9, 1, 2, 3}},
        {"insert in the middle", [](auto& l) { l.Insert(1, 9); }, {1, 9, 2, 3}},
        {"remove first match", [](auto& l) { EXPECT_TRUE(l.Remove(2)); }, {1, 3}},
        {"remove missing", [](auto& l) { EXPECT_FALSE(l.Remove(5)); }, {1, 2, 3}},
        {"remove at 0", [](auto& l) { l.RemoveAt(0); }, {2, 3}},
        {"remove at size does nothing", [](auto& l) { l.RemoveAt(3); }, {1, 2, 3}},
        {"pop", [](auto& l) { EXPECT_EQ(l.Pop(), 3); }, {1, 2}},
    };
    // Each case gets a fresh {1, 2, 3}, so index 3 is the first one past the items: Insert there
    // appends, RemoveAt there does nothing.
    for (const Case& c : cases) {
        auto list = listOf({1, 2, 3});
        c.act(list);
        EXPECT_EQ(items(list), c.expected) << c.name;
        EXPECT_EQ(list.size, static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST(BetterListTest, FreedSlotsAreClearedAndBadIndexesRejected) {
    BetterList<std::shared_ptr<int>> list;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    list.Add(a);
    list.Add(b);
    // b moves from slot 1 to slot 0 and slot 1 is then reset; otherwise the list would go on
    // owning an item it no longer counts.
    list.RemoveAt(0);
    EXPECT_EQ(list[0], b);
    EXPECT_EQ(list[1], nullptr);  // no stale reference kept
    EXPECT_EQ(list.Pop(), b);
    EXPECT_EQ(list[0], nullptr);
    // Pop on an empty list hands back a default value, null here and 0 for int, and leaves size at
    // 0.
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.size, 0);

    auto ints = listOf({1, 2});
    EXPECT_THROW(ints.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(ints.Insert(-1, 5), std::out_of_range);
    // Two items still sit in a buffer of 32 slots, so 32 is the first index refused, while 5 reads
    // a spare slot.
    EXPECT_THROW(ints[32], std::out_of_range);
    EXPECT_EQ(items(ints), (std::vector<int>{1, 2}));
    EXPECT_EQ(ints[5], 0);  // spare capacity is reachable, as the list exposes it

    BetterList<int> none;
    EXPECT_FALSE(none.Contains(0));
    EXPECT_FALSE(none.Remove(0));
    none.RemoveAt(0);
    EXPECT_EQ(none.Pop(), 0);
    EXPECT_THROW(none[0], std::out_of_range);
}

TEST(BetterListTest, SortIsStableAndASortedListTakesOnePass) {
    struct Item {
        int key;
        std::string tag;
        bool operator==(const Item&) const = default;
    };
    BetterList<Item> list;
    for (Item it : {Item{3, "a"}, Item{1, "b"}, Item{3, "c"}, Item{2, "d"}, Item{1, "e"}, Item{3, "f"}})
        list.Add(it);
    // Key 1 has tags b and e, key 2 has d, key 3 has a, c and f; a swap of equal keys would change
    // the letters.
    list.Sort([](const Item& l, const Item& r) { return l.key - r.key; });
    std::string order;
    for (const Item& it : list) order += it.tag;
    EXPECT_EQ(order, "bedacf");

    auto sorted = listOf({1, 2, 2, 5, 8, 9});
    int comparisons = 0;
    sorted.Sort([&](int l, int r) {
        ++comparisons;
        return l - r;
    });
    // Six items have five neighbouring pairs, so five comparisons mean one pass with no second
    // look.
    EXPECT_EQ(comparisons, 5);
    EXPECT_EQ(items(sorted), (std::vector<int>{1, 2, 2, 5, 8, 9}));

    auto reversed = listOf({9, 7, 5, 3, 1, 0, -2});
    reversed.Sort([](int l, int r) { return l - r; });
    EXPECT_EQ(items(reversed), (std::vector<int>{-2, 0, 1, 3, 5, 7, 9}));

    // Against the standard stable sort on pseudo-random keys with many ties.
    uint32_t seed = 12345;
    for (int round = 0; round < 50; ++round) {
        BetterList<std::pair<int, int>> list;
        std::vector<std::pair<int, int>> expected;
        for (int i = 0; i < round; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give keys from 0 to 15, so subtracting them cannot overflow and
            // ties are common in long rounds. The second member is the insertion position, so
            // comparing whole pairs also checks the order of ties.
            std::pair<int, int> v{static_cast<int>(seed >> 28), i};
            list.Add(v);
            expected.push_back(v);
        }
        auto byKey = [](const auto& l, const auto& r) { return l.first - r.first; };
        list.Sort(byKey);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        std::vector<std::pair<int, int>> got(list.begin(), list.end());
        EXPECT_EQ(got, expected) << "round " << round;
    }

    BetterList<int> empty;
    empty.Sort([](int l, int r) { return l - r; });
    EXPECT_EQ(empty.size, 0);
}

}  // namespace
