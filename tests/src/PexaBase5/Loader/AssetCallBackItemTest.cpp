/*
 * Exercises the list of callbacks that waits on one load, from adding and removing entries to
 * calling them. A callback's answer decides its fate: true takes it off the list, false keeps it
 * for the next walk. The tests read the events vector between steps, so they pin the order of the
 * list as well as the order of the calls, which runs from the back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PexaBase5/Loader/AssetCallBackItem.h"
#include "PexaBase5/Loader/AssetContent.h"

namespace {

struct Log {
    std::vector<std::string> calls;
    // The callback holds a pointer to this Log, so the Log has to outlive it.
    LoadCallBack make(std::string tag, std::function<bool()> answer = [] { return true; }) {
        return LoadCallBack([this, tag, answer](const std::string&, std::shared_ptr<AssetContent>) {
            calls.push_back(tag);
            return answer();
        });
    }
};

TEST(AssetCallBackItem, AddRemoveAndCallNewestFirst) {
    Log log;
    AssetCallBackItem item;
    item.resource = "ui/panel";
    LoadCallBack a = log.make("a"), b = log.make("b", [] { return false; });
    item.AddCall(a, true);
    item.AddCall(a, true);  // equal: not again
    item.AddCall(b, true);
    item.AddCall(a, false);  // without distinct: appended
    item.AddCall(LoadCallBack(), true);
    ASSERT_EQ(item.events.size(), 4u);
    item.RemoveCall(a, false);  // the last one only
    ASSERT_EQ(item.events.size(), 3u);
    EXPECT_TRUE(item.events[0].sameAs(a));
    EXPECT_TRUE(item.events[1].sameAs(b));
    // The list is now a, b, empty, a, and the walk from the back logs a, b, a.
    item.AddCall(a, false);
    item.DoCall(nullptr);
    // Newest first; the empty entry and the done ones go, b stays.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "b", "a"}));
    ASSERT_EQ(item.events.size(), 1u);
    EXPECT_TRUE(item.events[0].sameAs(b));
    EXPECT_FALSE(item.IsCallOver());
    item.AddCall(a, true);
    item.AddCall(a, false);
    // With true, both equal entries go: b, a, a shrinks to b.
    item.RemoveCall(a, true);
    EXPECT_EQ(item.events.size(), 1u);
    item.RemoveCall(b, true);
    EXPECT_TRUE(item.IsCallOver());
}

TEST(AssetCallBackItem, CallbacksMayChangeTheListWhileItIsWalked) {
    Log log;
    AssetCallBackItem item;
    LoadCallBack keep = log.make("keep", [] { return false; });
    LoadCallBack added = log.make("added");
    LoadCallBack self;
    self = LoadCallBack([&](const std::string&, std::shared_ptr<AssetContent>) {
        log.calls.push_back("self");
        item.RemoveCall(keep, true);  // an entry not yet called goes away
        item.AddCall(added, true);    // a new one waits for the next walk
        return true;
    });
    // keep goes in first, so the walk meets self before it and keep is removed uncalled.
    item.AddCall(keep, true);
    item.AddCall(self, true);
    item.DoCall(nullptr);
    EXPECT_EQ(log.calls, std::vector<std::string>{"self"});
    ASSERT_EQ(item.events.size(), 1u);
    EXPECT_TRUE(item.events[0].sameAs(added));

    // A failing callback is logged and dropped; the others still run.
    AssetCallBackItem other;
    other.AddCall(log.make("after"), true);
    // Added last so that it throws first, which shows that the walk goes on to "after".
    other.AddCall(LoadCallBack([](const std::string&, std::shared_ptr<AssetContent>) -> bool {
                      throw std::runtime_error("broken");
                  }),
                  true);
    log.calls.clear();
    other.DoCall(nullptr);
    EXPECT_EQ(log.calls, std::vector<std::string>{"after"});
    EXPECT_TRUE(other.IsCallOver());
}

}  // namespace
