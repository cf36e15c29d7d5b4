#include "engine/core/Hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Hook;
using engine::HookUse;
using Names = std::vector<std::string>;

struct Services {
    Hook<int(int)> twice{"Services.twice", "hooktest.services"};
    Hook<void()> ping{"Services.ping", "hooktest.services"};
};

TEST(HookTest, AHookCallsWhatItHoldsAndTellsWhetherItHoldsAnything) {
    Hook<std::string(const std::string&, int)> h{"h", "hooktest.call"};
    EXPECT_FALSE(h);
    EXPECT_TRUE(h == nullptr);
    EXPECT_THROW(h("x", 1), std::bad_function_call);
    h = [](const std::string& s, int n) { return s + std::to_string(n); };
    ASSERT_TRUE(h);
    EXPECT_TRUE(h != nullptr);
    EXPECT_EQ(h("x", 2), "x2");
    // Passed where the plain function is asked for.
    const std::function<std::string(const std::string&, int)>& plain = h;
    EXPECT_EQ(plain("y", 3), "y3");
    h = nullptr;
    EXPECT_FALSE(h);
    h = [](const std::string&, int) { return std::string("z"); };
    h = {};
    EXPECT_FALSE(h);
    // A hook made with a function is filled from the start.
    Hook<int()> seven{"seven", "hooktest.call", [] { return 7; }};
    EXPECT_EQ(seven(), 7);
}

TEST(HookTest, TheRegistryNamesTheEmptyHooksOfAnOwnerOnly) {
    Hook<void()> a{"b.second", "hooktest.owner"};
    Hook<void()> b{"a.first", "hooktest.owner"};
    Hook<void()> other{"c.other", "hooktest.elsewhere"};
    EXPECT_EQ(engine::hooks::unfilled("hooktest.owner"), (Names{"a.first", "b.second"}));
    a = [] {};
    EXPECT_EQ(engine::hooks::unfilled("hooktest.owner"), (Names{"a.first"}));
    b = [] {};
    EXPECT_TRUE(engine::hooks::unfilled("hooktest.owner").empty());
    EXPECT_EQ(engine::hooks::unfilled("hooktest.elsewhere"), (Names{"c.other"}));
    const auto all = engine::hooks::of("hooktest.owner");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "a.first");
    EXPECT_TRUE(all[0].filled);
    EXPECT_EQ(all[0].owner, "hooktest.owner");
}

TEST(HookTest, AHookOnlyATestFillsIsNeverReportedEmpty) {
    Hook<void(int)> trace{"trace", "hooktest.watch", HookUse::Watch};
    Hook<void()> real{"real", "hooktest.watch"};
    EXPECT_EQ(engine::hooks::unfilled("hooktest.watch"), (Names{"real"}));
    const auto all = engine::hooks::of("hooktest.watch");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].use, HookUse::Watch);
}

TEST(HookTest, AHookLeavesTheRegistryWithItsObject) {
    {
        auto s = std::make_unique<Services>();
        EXPECT_EQ(engine::hooks::unfilled("hooktest.services"), (Names{"Services.ping", "Services.twice"}));
    }
    EXPECT_TRUE(engine::hooks::of("hooktest.services").empty());
}

TEST(HookTest, OneNameOnSeveralObjectsIsFilledOnlyWhenAllAre) {
    Services one, two;
    one.twice = [](int x) { return 2 * x; };
    one.ping = [] {};
    two.ping = [] {};
    EXPECT_EQ(engine::hooks::unfilled("hooktest.services"), (Names{"Services.twice"}));
    two = one;  // copies the functions only
    EXPECT_TRUE(engine::hooks::unfilled("hooktest.services").empty());
    EXPECT_EQ(two.twice(4), 8);
    two = Services{};  // a fresh set empties them again; the temporary leaves the registry
    EXPECT_EQ(engine::hooks::unfilled("hooktest.services"), (Names{"Services.ping", "Services.twice"}));
    EXPECT_EQ(engine::hooks::of("hooktest.services").size(), 2u);
}

TEST(HookTest, ACopyKeepsTheFunctionButIsNotRegistered) {
    Hook<int(int)> h{"kept", "hooktest.copy", [](int x) { return x + 1; }};
    Hook<int(int)> before = h;
    h = [before](int x) { return before(x) * 10; };
    EXPECT_EQ(h(1), 20);
    EXPECT_EQ(before.name(), "kept");
    EXPECT_EQ(engine::hooks::of("hooktest.copy").size(), 1u);
    h = {};
    EXPECT_EQ(engine::hooks::unfilled("hooktest.copy"), (Names{"kept"}));
}

}  // namespace
