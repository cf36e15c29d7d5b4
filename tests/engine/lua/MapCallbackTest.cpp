// Maps as scripts see them (live views of fields, tables by value) and
// callbacks crossing both ways with an owner.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LuaTestSupport.h"
#include "engine/lua/Bind.h"

namespace {

using engine::Value;
namespace reg = engine::reg;

// A small value type: reading one out of a map gives the script a copy, and changing it in the map
// takes an assignment to its key.
struct Spot {
    int x = 0, y = 0;
    Spot() = default;
    Spot(int a, int b) : x(a), y(b) {}
};

// A value type holding a map: scripts get their own copy of the record.
struct Ledger {
    std::map<int32_t, int64_t> lines;
};

// Offers maps to scripts by different routes: as fields, through a getter that returns a
// reference, as a static, and by value. The first three give live views; copyScores gives a
// separate table.
struct Board : engine::Object {
    std::map<int32_t, int32_t> scores;
    std::map<std::string, Spot> places;
    std::map<int32_t, std::vector<int32_t>> rows;
    std::map<std::string, int32_t> counts;
    static inline std::map<int32_t, std::string> names;
    engine::Callback<int(int)> onScore;
    engine::Event<int> scored;

    std::map<std::string, int32_t>& countsRef() { return counts; }
    std::map<int32_t, int32_t> copyScores() const { return scores; }
    // As an argument the map may come from a plain Lua table or from a view of another map.
    int64_t sumOf(const std::map<std::string, int32_t>& m) const {
        int64_t s = 0;
        for (const auto& [k, v] : m) s += v;
        return s;
    }
    Ledger ledger() const {
        Ledger l;
        l.lines = {{1, 100}, {2, 200}};
        return l;
    }
    // Marks the object dead for scripts while its C++ memory stays valid, so tests can check what
    // views and callbacks do afterwards.
    void destroy() { markDestroyed(); }
};

// The owner native code ties a callback to (a script object, a coin burst).
struct Owner : engine::Object {
    void destroy() { markDestroyed(); }
};

void registerMapClasses() {
    reg::runOnce("test.maps", [] {
        reg::Class<Spot>("Spot").ctor<int, int>().field("x", &Spot::x).field("y", &Spot::y);
        reg::Class<Ledger>("Ledger").field("lines", &Ledger::lines);
        reg::Class<Board>("Board")
            .field("scores", &Board::scores)
            .field("places", &Board::places)
            .field("rows", &Board::rows)
            .prop("counts", [](Board& b) -> std::map<std::string, int32_t>& { return b.countsRef(); })
            .staticField("names", &Board::names)
            .field("onScore", &Board::onScore)
            .event("scored", &Board::scored)
            .method("CopyScores", &Board::copyScores)
            .method("SumOf", &Board::sumOf)
            .method("Ledger", &Board::ledger);
    });
}

class MapTest : public luatest::HostFixture {
protected:
    // The classes are registered before the base SetUp, which initialises the host, so the
    // bindings are there without a refresh. The scores are given out of key order to show that
    // iteration sorts them.
    void SetUp() override {
        registerMapClasses();
        HostFixture::SetUp();
        board.scores = {{3, 30}, {1, 10}, {2, 20}};
        host->setGlobal("b", Value(&board));
    }
    Board board;
};

TEST_F(MapTest, MapFieldIsReadIteratedAndWrittenInPlace) {
    ASSERT_TRUE(run(R"(
        local s = b.scores
        assert(s[2] == 20 and s[9] == nil)
        assert(#s == 3 and s.Count == 3 and s:ContainsKey(1) and not s:ContainsKey(9))
        local keys, sum = {}, 0
        for k, v in pairs(s) do keys[#keys + 1] = k; sum = sum + v end
        assert(table.concat(keys, ",") == "1,2,3" and sum == 60)
        s[7] = 70
        s[1] = nil
        b.scores[2] = 21
        assert(s:Remove(3) and not s:Remove(3))
        assert(b.scores == s)
    )"));
    // From {1: 10, 2: 20, 3: 30}, key 7 was added, 1 was erased by assigning nil, 2 was set to 21
    // and 3 was removed.
    EXPECT_EQ(board.scores, (std::map<int32_t, int32_t>{{2, 21}, {7, 70}}));
    // C++ writes show through a view the script already holds.
    ASSERT_TRUE(run("held = b.scores"));
    board.scores[5] = 50;
    // The view counts keys 2, 5 and 7, so it reads the board's map at each use and not a copy
    // taken when held was assigned.
    ASSERT_TRUE(run("assert(held[5] == 50 and #held == 3); held:Clear()"));
    EXPECT_TRUE(board.scores.empty());
}

TEST_F(MapTest, StringKeysValueTypesListsAndReferenceGetters) {
    board.places["home"] = Spot(1, 2);
    board.rows[4] = {7, 8, 9};
    board.counts["a"] = 1;
    ASSERT_TRUE(run(R"(
        local p = b.places
        assert(p.home.x == 1 and p["home"].y == 2 and p.away == nil)
        p.away = Spot(5, 6)
        p.home.x = 99           -- a value type read out is the script's own copy
        assert(p.home.x == 1)
        local r = b.rows[4]
        assert(#r == 3 and r[1] == 7 and r[3] == 9)
        b.rows[5] = {1, 2}
        local c = b.counts
        c.b = 2
        c["a"] = c.a + 10
    )"));
    ASSERT_EQ(board.places.count("away"), 1u);
    EXPECT_EQ(board.places["away"].x, 5);
    // Writing p.home.x changed the script's copy, while the whole Spot assigned to p.away did
    // reach the map.
    EXPECT_EQ(board.places["home"].x, 1);
    EXPECT_EQ(board.rows[5], (std::vector<int32_t>{1, 2}));
    // c.a was 1 and grew by 10, and b was added, both through the reference that the getter
    // returned.
    EXPECT_EQ(board.counts, (std::map<std::string, int32_t>{{"a", 11}, {"b", 2}}));
}

TEST_F(MapTest, WholeMapsCrossAsTablesAndStaticMapsAreViews) {
    // names is static and outlives this test's board, so the test sets it here and clears it at
    // the end.
    Board::names = {{1, "one"}};
    ASSERT_TRUE(run(R"(
        b.scores = {[10] = 1, [20] = 2}
        local t = b:CopyScores()
        assert(type(t) == "table" and t[10] == 1 and t[20] == 2)
        t[10] = 5                                  -- a copy: the board keeps its own
        assert(b.scores[10] == 1)
        assert(b:SumOf({x = 1, y = 2, z = 3}) == 6)
        assert(b:SumOf(b.counts) == 0)
        Board.names[2] = "two"
        for k, v in pairs(Board.names) do last = k .. v end
    )"));
    // Assigning a table replaces the whole map: keys 1, 2 and 3 from SetUp are gone. Key 10 is
    // still 1 because t was a separate table.
    EXPECT_EQ(board.scores, (std::map<int32_t, int32_t>{{10, 1}, {20, 2}}));
    EXPECT_EQ(Board::names, (std::map<int32_t, std::string>{{1, "one"}, {2, "two"}}));
    // pairs walks the map in key order, so key 2 is visited last.
    ASSERT_TRUE(run("assert(last == '2two')"));
    Board::names.clear();
}

TEST_F(MapTest, BadKeysAndValuesAreClearErrorsAndLeaveTheMapAlone) {
    const std::map<int32_t, int32_t> before = board.scores;
    expectError("return b.scores['x']", "map key: int32 expected, got string");
    expectError("b.scores[1.5] = 1", "map key");
    expectError("b.scores[1] = 'ten'", "map value: int32 expected, got string");
    // 2^40 is a whole number but too large for int32, so it must be refused and not cut down.
    expectError("b.scores[1] = 2^40", "map value");
    // One entry is valid and one is not. The map must not take the good one on its own, which the
    // comparison with before checks at the end.
    expectError("b.scores = {[1] = 1, x = 2}", "map entry");
    expectError("b.places.home = 3", "map value: Spot expected, got number");
    expectError("for k in pairs(b.counts) do end; return b.counts[1]", "map key: string expected, got number");
    EXPECT_EQ(board.scores, before);
}

TEST_F(MapTest, WritesDuringIterationKeepTheWalkInKeyOrder) {
    // At each key k the loop erases k and adds k + 100. After 1 to 6 the map holds 101 to 106, and
    // the walk goes on to 101, where it stops. Without the break, each visit would add another key
    // further ahead. Erasing the current key must not make the walk lose its place.
    for (int i = 1; i <= 6; ++i) board.scores[i] = i;
    ASSERT_TRUE(run(R"(
        local seen = {}
        for k, v in pairs(b.scores) do
            seen[#seen + 1] = k
            b.scores[k] = nil        -- the current key goes
            b.scores[k + 100] = 0    -- keys added past the current one are visited
            if k > 100 then break end
        end
        assert(table.concat(seen, ",") == "1,2,3,4,5,6,101", table.concat(seen, ","))
    )"));
}

TEST_F(MapTest, AViewDiesWithItsObjectAndKeepsACopiedHolderAlive) {
    ASSERT_TRUE(run("kept = b.scores"));
    // The board's memory is still there, so these errors come from the destroyed mark and not from
    // the object being freed.
    board.destroy();
    expectError("return kept[1]", "object destroyed");
    expectError("kept[1] = 2", "object destroyed");
    expectError("for k in pairs(kept) do end", "object destroyed");
    expectError("return #kept", "object destroyed");
    // A map inside a script-side copy lives as long as a view of it does.
    Board other;
    host->setGlobal("b3", Value(&other));
    // Ledger() returns a temporary that nothing but the lines view refers to, so the view has to
    // keep it alive through the collections. Each Ledger() call makes a new record with two lines,
    // which is why adding one gives 3 both times.
    ASSERT_TRUE(run(R"(
        local lines = b3:Ledger().lines
        collectgarbage(); collectgarbage()
        assert(lines[1] == 100 and lines[2] == 200)
        lines[3] = 300
        assert(#lines == 3)
        -- The holder and its view are one record, before and after a collection.
        local l = b3:Ledger()
        local v = l.lines
        v[5] = 500
        collectgarbage(); collectgarbage()
        assert(l.lines[5] == 500 and #l.lines == 3)
    )"));
}

class CallbackOwnerTest : public MapTest {};

TEST_F(CallbackOwnerTest, NativeCallbackHandedToAScriptIsCallableUntilItsOwnerDies) {
    auto owner = std::make_unique<Owner>();
    // The lambda holds a second reference to this counter, so the use count shows when the last
    // copy of the callable has been freed.
    auto hits = std::make_shared<int>(0);
    board.onScore = engine::Callback<int(int)>([hits](int v) { return *hits += v; });
    board.onScore.tieTo(owner.get());
    ASSERT_TRUE(run("cb = b.onScore; assert(cb(5) == 5 and cb(2) == 7)"));
    EXPECT_EQ(*hits, 7);
    owner->destroy();
    // Gone with its owner: calls do nothing and give the default, no error;
    // the C++ side let go of the callable.
    ASSERT_TRUE(run("assert(cb(5) == 0)"));
    EXPECT_EQ(*hits, 7);
    EXPECT_EQ(board.onScore(1), 0);
    EXPECT_FALSE(board.onScore);
    ASSERT_TRUE(run("cb = nil; collectgarbage(); collectgarbage()"));
    // Only the test's own pointer is left: the board's callback and the script's cb have both let
    // go of the lambda.
    EXPECT_EQ(hits.use_count(), 1);
}

TEST_F(CallbackOwnerTest, ScriptFunctionTiedToADeadOwnerIsNotCalledAndIsReleased) {
    auto owner = std::make_unique<Owner>();
    // The weak table does not keep f alive, and the local ends with the chunk. After that, only
    // the reference held by native callbacks does, so weak[1] turning nil shows it was released.
    ASSERT_TRUE(run(R"(
        calls = 0
        weak = setmetatable({}, {__mode = "v"})
        local f = function(v) calls = calls + v; return calls end
        weak[1] = f
        b.onScore = f
        b.scored:AddListener(function(v) calls = calls + 100 * v end)
    )"));
    board.onScore.tieTo(owner.get());
    EXPECT_EQ(board.onScore(2), 2);
    // Native code holding the function elsewhere (a timer, an effect's end).
    engine::Callback<int(int)> held = board.onScore;
    owner->destroy();
    // A copy of the callback keeps the tie to the owner, so it also gives the default 0 without
    // running the function.
    EXPECT_EQ(held(3), 0);
    EXPECT_EQ(board.onScore(3), 0);
    ASSERT_TRUE(run("collectgarbage(); collectgarbage(); assert(calls == 2, calls); assert(weak[1] == nil)"));

    // In an event: skipped once its owner is gone, dropped at the next add.
    auto second = std::make_unique<Owner>();
    ASSERT_TRUE(run("weak[2] = function() calls = calls + 1000 end"));
    lua_State* L = host->state();
    ASSERT_TRUE(run("pending = weak[2]"));
    lua_getglobal(L, "pending");
    auto h = engine::lua::Stack<engine::Callback<void(int)>>::check(L, -1);
    // The callback holds its own reference to the function, so the stack value can be popped here
    // and the global cleared below.
    lua_pop(L, 1);
    board.scored.add(h.tieTo(second.get()));
    ASSERT_TRUE(run("pending = nil"));
    board.scored(1);
    // calls was 2; the untied listener adds 100 and the tied one 1000, which makes 1102.
    ASSERT_TRUE(run("assert(calls == 1102, calls)"));
    second->destroy();
    // h also refers to the function and would keep weak[2] from being collected.
    h.reset();
    board.scored(1);
    ASSERT_TRUE(run("assert(calls == 1202, calls)"));
    // The dead listener was skipped but still counts: only the untied one ran, adding 100. The
    // next add drops the dead one and appends the new one, so the count stays at 2.
    EXPECT_EQ(board.scored.count(), 2u);
    board.scored.add(engine::Callback<void(int)>([](int) {}));
    EXPECT_EQ(board.scored.count(), 2u);
    ASSERT_TRUE(run("collectgarbage(); collectgarbage(); assert(weak[2] == nil)"));
}

// Called on a frame its caller has nearly filled, a script callback makes
// room for itself and leaves the caller's values as they were.
TEST_F(CallbackOwnerTest, ScriptCallbackOnAFullFrameLeavesTheCallersValues) {
    ASSERT_TRUE(run("function join(a, b, c) return a .. b .. c end"));
    lua_State* L = host->state();
    lua_getglobal(L, "join");
    auto join = engine::lua::Stack<engine::Callback<std::string(std::string, std::string, std::string)>>::check(L, -1);
    lua_pop(L, 1);
    const int base = lua_gettop(L);
    // The sizes run from an empty frame to three times LUA_MINSTACK. LUA_MINSTACK - 4 leaves just
    // enough of the standard room for the function and its three arguments.
    for (int filled : {0, LUA_MINSTACK - 4, LUA_MINSTACK, 3 * LUA_MINSTACK}) {
        // This reserves room for the test's own fillers only, so the callback has to ask for its
        // slots itself.
        ASSERT_TRUE(lua_checkstack(L, filled));
        for (int i = 0; i < filled; ++i) lua_pushinteger(L, i);
        EXPECT_EQ(join("a", std::string(200, 'b'), "c"), "a" + std::string(200, 'b') + "c") << filled;
        ASSERT_EQ(lua_gettop(L), base + filled);
        for (int i = 0; i < filled; ++i) ASSERT_EQ(lua_tointeger(L, base + 1 + i), i);
        // Drops the fillers so that each size starts from the same base.
        lua_settop(L, base);
    }
}

}  // namespace
