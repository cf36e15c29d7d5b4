/*
 * Drives a listener store directly, then through the manager that keeps one store per event name,
 * with listeners that count their calls or record what they receive. A dispatch walks the store's
 * groups, parameterless first, then by rising number of parameters, and turns the sent value into
 * what each listener takes. The probes can add, remove, throw or dispatch again from inside a
 * call, which shows when changes to the lists take effect. The manager tests follow a store from
 * its first use through the pool and back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/DataFactory.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventListenerData.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace Vellu_Qorb::Events;
using Vellu_Qorb::Pool::DataFactory;
using Level = engine::log::Level;

// A listener object: its member functions are the callbacks, so a new Action
// of the same object and function names the same listener.
struct Probe {
    int calls = 0;
    std::function<void()> action;  // run at the first call only

    void One(int) { hit(); }
    void None() { hit(); }
    void Two(int, const std::string&) { hit(); }
    void Fail(int) {
        // Counted before the throw, so a test can tell a listener that ran and failed from one
        // that was not reached.
        ++calls;
        throw std::runtime_error("boom");
    }
    void hit() {
        ++calls;
        // The exchange empties the member before the callable runs. An action that dispatches the
        // same event again comes back here with nothing left to run, so it can't recurse.
        if (action) std::exchange(action, nullptr)();
    }
    Action<int> one() { return {this, &Probe::One}; }
    Action<> none() { return {this, &Probe::None}; }
};

class Store : public ::testing::Test {
protected:
    // The body runs after host and logs are built, so the rate state is reset with the capture
    // already in place.
    Store() { LogManager::getInst()->resetRates(); }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

// What one listener does during a dispatch, and what becomes of the listener x.
TEST_F(Store, ActionsTakenByAListenerDuringADispatch) {
    struct Row {
        const char* action;
        // Fills the store and sets what the actor will do. The probes belong to the loop below and
        // outlive both dispatches, so the lambdas may hold references to them.
        std::function<void(EventListenerData&, Probe& actor, Probe& x, Probe& other)> build;
        // Calls of x by the end of the first Invoke, those of a nested dispatch included.
        int xCalledNow;
        // Judged by behaviour: true when a second Invoke calls x again.
        bool xRegisteredAfter;
    };
    const std::vector<Row> rows = {
        {"adds x to its own unfinished group",
         [](EventListenerData& s, Probe& actor, Probe& x, Probe&) {
             s.AddListener(actor.one());
             // x joins the end of the group that is being walked, so the walk still reaches it and
             // the first Invoke gives one call.
             actor.action = [&] { s.AddListener(x.one()); };
         },
         1, true},
        {"adds x to a group already run",
         [](EventListenerData& s, Probe& actor, Probe& x, Probe&) {
             s.AddListener(actor.one());
             // The actor runs in the one-parameter group, after the parameterless group is done. x
             // therefore waits for the second Invoke.
             actor.action = [&] { s.AddListener(x.none()); };
         },
         0, true},
        {"removes x before its turn",
         [](EventListenerData& s, Probe& actor, Probe& x, Probe&) {
             s.AddListener(actor.one());
             s.AddListener(x.one());
             // The entry is taken out later, but x must already be skipped in the running
             // dispatch, hence 0 calls.
             actor.action = [&] { s.RemoveListener(x.one()); };
         },
         0, false},
        {"removes x and adds it again",
         [](EventListenerData& s, Probe& actor, Probe& x, Probe&) {
             s.AddListener(actor.one());
             s.AddListener(x.one());
             actor.action = [&] {
                 s.RemoveListener(x.one());
                 s.AddListener(x.one());  // refused: the deferred entry is still there
             };
         },
         0, false},
        {"fails (x is the failing one)",
         [](EventListenerData& s, Probe&, Probe& x, Probe&) { s.AddListener(Action<int>(&x, &Probe::Fail)); }, 1,
         false},
        {"removes an earlier listener and dispatches the same name again",
         [](EventListenerData& s, Probe& actor, Probe& x, Probe& other) {
             s.AddListener(other.one());
             s.AddListener(actor.one());
             s.AddListener(x.one());
             actor.action = [&] {
                 s.RemoveListener(other.one());
                 // The inner run calls the actor, whose action is now empty, and then x. The outer
                 // run goes on to x as well, which makes 2. Were the inner run to erase the entry
                 // of the removed listener, the outer walk would lose its place in the list.
                 s.Invoke(2);  // the inner run leaves the lists to the outer one
             };
         },
         2, true},
    };
    for (const Row& row : rows) {
        // A new store and new probes for each row, so no count or deferred removal carries over.
        EventListenerData store;
        Probe actor, x, other;
        row.build(store, actor, x, other);
        store.Invoke(1);
        EXPECT_EQ(x.calls, row.xCalledNow) << row.action;
        int before = x.calls;
        store.Invoke(1);
        EXPECT_EQ(x.calls > before, row.xRegisteredAfter) << row.action;
    }
}

TEST_F(Store, AFailingListenerIsLoggedAndTheOthersStillRun) {
    EventListenerData store;
    Probe bad, after, badNone;
    store.AddListener(Action<>(&badNone, &Probe::None));
    // Set after the listener was added: the action is looked up when the call comes, not at
    // registration.
    badNone.action = [] { throw std::runtime_error("none broke"); };
    store.AddListener(Action<int>(&bad, &Probe::Fail));
    store.AddListener(after.one());
    store.Invoke(3);
    // This listener stands behind the failing one in the same group, so its call shows that the
    // walk goes on after a throw.
    EXPECT_EQ(after.calls, 1);
    EXPECT_EQ(logs.count(Level::Error, "事件监听函数运行异常 :none broke"), 1);
    EXPECT_EQ(logs.count(Level::Exception, "boom"), 1);  // one-parameter listeners: the engine's exception log
    // Three were added and the two that threw are gone, whichever of the two logs reported them.
    EXPECT_EQ(store.count(), 1);
}

TEST_F(Store, OneValueReachesEveryGroupWithAbsentValuesAfterIt) {
    EventListenerData store;
    std::vector<std::string> seen;
    // Only the address matters. The four listeners share it and are all kept, since each has a
    // different parameter list.
    int tag = 0;
    store.AddListener(Action<>::Bind(&tag, [&] { seen.push_back("none"); }));
    store.AddListener(Action<int>::Bind(&tag, [&](int v) { seen.push_back("one " + std::to_string(v)); }));
    store.AddListener(Action<int, const std::string&>::Bind(
        &tag, [&](int v, const std::string& s) { seen.push_back("two " + std::to_string(v) + " '" + s + "'"); }));
    store.AddListener(Action<int, int, float>::Bind(&tag,
                                                    [&](int v, int w, float f) {
                                                        seen.push_back("three " + std::to_string(v) + " " +
                                                                       std::to_string(w) + " " +
                                                                       std::to_string(int(f)));
                                                    }),
                      true);
    store.Invoke(7);
    // The 7 fills the first parameter. The others get the default of their type: an empty text, 0
    // and 0.0.
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "one 7", "two 7 ''", "three 7 0 0"}));
    seen.clear();
    store.Invoke();
    EXPECT_EQ(seen[1], "one 0");
}

// Sends the value, or nothing, through a store with a single listener taking a P. The result stays
// empty when the conversion fails, because the listener is then not called.
template <class P, class... V>
std::optional<P> passed(const V&... value) {
    EventListenerData store;
    std::optional<P> got;
    store.AddListener(Action<const P&>::Bind(&got, [&](const P& p) { got = p; }));
    store.Invoke(value...);
    return got;
}

TEST_F(Store, OneParameterListenersGetTheValueConverted) {
    EXPECT_EQ(passed<int32_t>(), 0);
    EXPECT_EQ(passed<std::string>(), "");
    EXPECT_EQ(passed<bool>(), false);
    // Spaces around a number in text are ignored.
    EXPECT_EQ(passed<int32_t>(std::string(" 12 ")), 12);
    EXPECT_EQ(passed<double>(std::string("2.5")), 2.5);
    EXPECT_EQ(passed<int32_t>(2.5), 2);  // half to even
    EXPECT_EQ(passed<int32_t>(3.5f), 4);
    EXPECT_EQ(passed<int64_t>(int32_t{-5}), -5);
    EXPECT_EQ(passed<std::string>(int32_t{42}), "42");
    EXPECT_EQ(passed<std::string>(true), "True");
    EXPECT_EQ(passed<bool>(int32_t{2}), true);
    // The largest value that fits; 256 is refused in the next test.
    EXPECT_EQ(passed<uint8_t>(int32_t{255}), 255);
    engine::Vector3 v{1, 2, 3};
    EXPECT_EQ(passed<engine::Vector3>(v)->y, 2);
    EventTypes::SpeciaFishEvent fish;
    fish.fishType = 9;
    // Sent through the base reference, yet the listener for the concrete payload receives it with
    // its fields.
    const IGameEvent& asMarker = fish;
    EXPECT_EQ(passed<EventTypes::SpeciaFishEvent>(asMarker)->fishType, 9);
    EXPECT_EQ(logs.count(Level::Exception), 0);
}

TEST_F(Store, AValueWithoutAConversionMakesTheListenerFail) {
    // Text must already be a whole number to become an integer, while the double 2.5 is rounded.
    EXPECT_FALSE(passed<int32_t>(std::string("12.5")));
    EXPECT_FALSE(passed<uint8_t>(int32_t{256}));
    EXPECT_FALSE(passed<int32_t>(engine::Vector3{}));
    EXPECT_FALSE(passed<engine::Vector3>(engine::Vector2{}));
    // Numbers, text and bool have a default for an absent value; this struct has none, so the
    // listener fails.
    EXPECT_FALSE(passed<engine::Vector3>());
    EventTypes::SpeciaFishEvent fish;
    EXPECT_FALSE(passed<EventTypes::OnFishDeadEvent>(static_cast<const IGameEvent&>(fish)));
    // One entry for each of the six calls above. They use separate stores, but the capture spans
    // the whole test.
    EXPECT_EQ(logs.count(Level::Exception), 6);
}

TEST_F(Store, DuplicatesKeepTheFirstTagAndTagsRemoveAcrossGroups) {
    EventListenerData store;
    Probe a, b, c;
    store.AddListener(a.one(), "fish");
    store.AddListener(a.one(), "other");  // the same listener: ignored
    store.AddListener(b.none());
    store.AddListener(Action<int, const std::string&>(&c, &Probe::Two), "fish");
    EXPECT_EQ(store.count(), 3);
    // The second add was ignored with its tag, so nothing carries "other" and all three listeners
    // stay.
    store.RemoveByTag("other");
    EXPECT_EQ(store.count(), 3);
    // Takes a from the one-parameter group and c from the two-parameter group, leaving b.
    store.RemoveByTag("fish");
    EXPECT_EQ(store.count(), 1);
    store.RemoveByTag("");  // the untagged one
    EXPECT_EQ(store.count(), 0);
}

class Manager : public Store {
protected:
    EventManager mgr;
};

TEST_F(Manager, AStoreIsMadeAtTheFirstUseOfANameAndPooledWhenARemovalEmptiesIt) {
    Probe p;
    mgr.Dispatch("ShowFishUIPanelEvent");
    EXPECT_EQ(mgr.nameCount(), 1u);  // a dispatch makes an empty store
    EXPECT_EQ(mgr.GetListenerCount("ShowFishUIPanelEvent"), 0);
    mgr.RemoveListener("ShowFishUIPanelEvent", p.one());  // never added: the store goes back all the same
    EXPECT_EQ(mgr.nameCount(), 0u);
    EXPECT_EQ(DataFactory::PooledCount(typeid(EventListenerData)), 1);
    // Removing under a name without a store neither makes one nor puts one in the pool.
    mgr.RemoveListener("Nothing", p.one());
    EXPECT_EQ(mgr.nameCount(), 0u);
    EXPECT_EQ(DataFactory::PooledCount(typeid(EventListenerData)), 1);

    int reused = 0;
    // Counts the objects handed out again from the pool; the store for "A" should be the one
    // returned above.
    DataFactory::onGetEvent = [&](const DataFactory::Object&) { ++reused; };
    mgr.AddListener("A", p.one());
    EXPECT_EQ(reused, 1);
    mgr.Dispatch("A", int32_t{1});
    EXPECT_EQ(p.calls, 1);
    mgr.RemoveListenerByTag("");  // emptied by tag: the store stays
    EXPECT_EQ(mgr.nameCount(), 1u);
    EXPECT_EQ(mgr.GetListenerCount(""), 0);
    // An empty name is refused: the count stays at 1, which is the store of "A".
    mgr.AddListener("", p.one());
    EXPECT_EQ(mgr.nameCount(), 1u);
}

TEST_F(Manager, TwoUntypedValuesGoToTwoParameterListenersAsTheyAre) {
    std::vector<std::string> seen;
    int tag = 0;
    mgr.AddListener(
        "pair", Action<const EventValue&, const EventValue&>::Bind(&tag, [&](const EventValue& a, const EventValue& b) {
            // Dereferenced without a check, because the dispatch below sends exactly an int32_t
            // and a string.
            seen.push_back(std::to_string(*a.As<int32_t>()) + "/" + *b.As<std::string>());
        }));
    mgr.AddListener("pair", Action<int32_t, const std::string&>::Bind(&tag, [&](int32_t a, const std::string& b) {
                        seen.push_back(std::to_string(a) + ":" + b);
                    }));
    int32_t n = 4;
    std::string s = "x";
    mgr.Dispatch("pair", EventValue::Of(n), EventValue::Of(s));
    // The slash comes from the listener that takes the values unconverted, the colon from the one
    // that gets them as typed parameters.
    EXPECT_EQ(seen, (std::vector<std::string>{"4/x", "4:x"}));
}

}  // namespace
