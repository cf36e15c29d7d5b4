/*
 * Covers the bus whose listener lists are chosen by the parameter types of a dispatch instead of
 * by a name. Each combination of types has its own shared list, made when it is first used, and
 * the manager can walk all lists made so far to remove by tag. Listeners change the list from
 * inside a dispatch, which shows that removals are deferred while additions take part at once. The
 * lists are static state, so each test relies on the end of its host to start empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/GenericEventManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/GenericListenerManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/IdxSorter.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace Vellu_Qorb::Events;
using Level = engine::log::Level;

// A payload type of the tests' own, which gives them a list that no other code adds to.
struct Hit {
    int fish = 0;
};

struct Probe {
    std::vector<int> got;
    std::function<void()> action;  // run at the first call only
    void On(const Hit& h) {
        // Recorded before the action runs, so the values of a nested dispatch come after this one.
        got.push_back(h.fish);
        if (action) std::exchange(action, nullptr)();
    }
    void Fail(const Hit& h) {
        // Recorded before the throw, as in On, so a failing call still leaves a trace.
        got.push_back(h.fish);
        throw std::runtime_error("hit failed");
    }
    void Pair(int a, const std::string&) { got.push_back(a); }
    Action<const Hit&> on() { return {this, &Probe::On}; }
};

class TypedBus : public ::testing::Test {
protected:
    engine::EngineHost host;  // its end forgets every list
    testsupport::LogCapture logs;
    void hit(int fish) { GenericEventManager::Dispatch(Hit{fish}); }
};

TEST_F(TypedBus, AOnceListenerRunsAtTheFirstDispatchOnly) {
    Probe once, always;
    GenericEventManager::AddListener(once.on(), true, std::nullopt);
    GenericEventManager::AddListener(always.on(), false, std::nullopt);
    // The repeated add changes nothing: the listener still goes after one call, although this call
    // passes false.
    GenericEventManager::AddListener(once.on(), false, "late");  // the same listener: its flag stays
    hit(1);
    hit(2);
    EXPECT_EQ(once.got, std::vector<int>{1});
    EXPECT_EQ(always.got, (std::vector<int>{1, 2}));
    // The once listener has left the list; the other one remains.
    EXPECT_EQ(OneParamEventWrapper<Hit>::listenerData().count(), 1u);
}

TEST_F(TypedBus, RemovalsDuringADispatchWaitAndAddsRunAtOnce) {
    Probe first, second, added;
    GenericEventManager::AddListener(first.on(), false, std::nullopt);
    GenericEventManager::AddListener(second.on(), false, std::nullopt);
    first.action = [&] {
        GenericEventManager::RemoveListener(second.on());
        GenericEventManager::AddListener(added.on(), false, std::nullopt);
    };
    hit(5);
    // The entry is still in the list during this dispatch but is skipped, so the removal holds
    // from the moment it is asked for.
    EXPECT_TRUE(second.got.empty());
    EXPECT_EQ(added.got, std::vector<int>{5});
    hit(6);
    EXPECT_TRUE(second.got.empty());
    // first and added are left, so the deferred removal of second was carried out.
    EXPECT_EQ(OneParamEventWrapper<Hit>::listenerData().count(), 2u);
}

TEST_F(TypedBus, TagsReachEveryListMadeSoFar) {
    Probe a, b, untagged;
    GenericEventManager::AddListener(a.on(), false, "fish");
    GenericEventManager::AddListener(untagged.on(), false, std::nullopt);
    GenericEventManager::AddListener(Action<int, const std::string&>(&b, &Probe::Pair), false, "fish");
    // One list for Hit and one for the int and string pair.
    EXPECT_EQ(GenericEventManager::listCount(), 2u);
    GenericEventManager::RemoveByTag("fish");
    // Dispatched to the pair list, where b was its only listener, so nothing should be recorded.
    GenericEventManager::Dispatch(3, std::string("x"));
    hit(4);
    EXPECT_TRUE(a.got.empty());
    EXPECT_TRUE(b.got.empty());
    EXPECT_EQ(untagged.got, std::vector<int>{4});
    GenericEventManager::RemoveListenerByTag<Hit>(std::nullopt);  // a missing tag matches the untagged
    hit(5);
    EXPECT_EQ(untagged.got, std::vector<int>{4});
    GenericEventManager::RemoveByTag("gone");  // lists without listeners are still visited
    EXPECT_EQ(GenericEventManager::listCount(), 2u);
}

TEST_F(TypedBus, AFailureEndsTheDispatchButNotTheRemovals) {
    Probe once, bad, after;
    GenericEventManager::AddListener(once.on(), true, std::nullopt);
    GenericEventManager::AddListener(Action<const Hit&>(&bad, &Probe::Fail), false, std::nullopt);
    GenericEventManager::AddListener(after.on(), false, std::nullopt);
    // once runs, bad throws, and the walk stops before it reaches after.
    hit(1);  // the one-parameter form logs and returns
    EXPECT_EQ(logs.count(Level::Error, "hit failed"), 1);
    EXPECT_TRUE(after.got.empty());
    hit(2);
    // The once listener isn't called by the second dispatch, so its removal was done although the
    // first one ended in a failure.
    EXPECT_EQ(once.got, std::vector<int>{1});
    GenericEventManager::RemoveListener(after.on());  // not deferred for good after the failure
    // What is left is bad: failing doesn't take a listener out of this list.
    EXPECT_EQ(OneParamEventWrapper<Hit>::listenerData().count(), 1u);

    Probe pairBad;
    TwoParamEventWrapper<int, std::string>::AddListener(Action<int, const std::string&>::Bind(
        &pairBad, [](int, const std::string&) { throw std::runtime_error("pair failed"); }));
    // With two parameters the exception is not logged and swallowed; it reaches the caller of
    // Dispatch.
    EXPECT_THROW(GenericEventManager::Dispatch(1, std::string("x")), std::runtime_error);
}

TEST_F(TypedBus, ANestedDispatchOfTheSameListLeavesTheListsToTheOuterOne) {
    Probe first, second, third;
    GenericEventManager::AddListener(first.on(), false, std::nullopt);
    GenericEventManager::AddListener(second.on(), false, std::nullopt);
    GenericEventManager::AddListener(third.on(), false, std::nullopt);
    // By now first has had its 8. The nested dispatch skips first, calls second again with the
    // action already used up, and gives third its 9; only then does the outer run give third the
    // 8.
    second.action = [&] {
        GenericEventManager::RemoveListener(first.on());
        hit(9);
    };
    hit(8);
    EXPECT_EQ(third.got, (std::vector<int>{9, 8}));
    // Of three listeners, just first is gone, taken out once the outer run is done.
    EXPECT_EQ(OneParamEventWrapper<Hit>::listenerData().count(), 2u);
}

TEST(IdxSorterOrder, HighestFirst) {
    const IdxSorter& s = IdxSorter::GetInstance();
    // A negative result puts the first argument in front, so 3 sorts before 1.
    EXPECT_EQ(s.Compare(3, 1), -1);
    EXPECT_EQ(s.Compare(1, 3), 1);
    EXPECT_EQ(s.Compare(2, 2), 0);
    EXPECT_EQ(&GenericListenerManager::GetInstance(), &GenericListenerManager::GetInstance());
}

}  // namespace
