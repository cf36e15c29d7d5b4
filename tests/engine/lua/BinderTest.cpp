/*
 * Checks the binding between C++ and Lua from both sides: scripts act on bound objects and C++
 * reads the outcome, or C++ hands values over and scripts inspect them. The types at the top exist
 * to be bound, and registerTestClasses gives them their script names before a host is initialised.
 * The BinderTest fixture then publishes a widget, a dragon and a creature as the globals w, d and
 * c. Its base supplies run for scripts that should succeed, expectError for those that should
 * fail, and errors, the list of messages that reached the error hook.
 */
#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "engine/core/Log.h"

namespace {

using engine::Array;
using engine::Bytes;
using engine::Value;
namespace reg = engine::reg;

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float ax, float ay) : x(ax), y(ay) {}
    // Compares floats exactly, which is fine for the small values used here. No equality operator
    // is registered by hand, yet scripts are expected to compare two Vec2 by content.
    bool operator==(const Vec2&) const = default;
};

// A value whose copies own memory: one left undestroyed shows as a leak.
struct Note {
    std::string text;
    Note() = default;
    explicit Note(std::string t) : text(std::move(t)) {}
};

// Scripts see the values as plain integers, so Tint.Green == 2 holds there.
enum class Tint { Red = 1, Green = 2, Blue = 4 };

// destroy only marks the object and frees nothing. The memory stays valid, so a script that still
// holds it can be told that it is destroyed.
struct Creature : engine::Object {
    int hp = 10;
    virtual std::string kind() const { return "creature"; }
    void destroy() { markDestroyed(); }
};

// Its hp of 20 against the base's 10 lets a test tell which object arrived when a Dragon is passed
// as a Creature.
struct Dragon : Creature {
    Dragon() { hp = 20; }
    std::string kind() const override { return "dragon"; }
};

// Methods only: its instances look members up in a plain table.
struct Tally : engine::Object {
    // Not registered on purpose of the lookup test: t.total reads nil in a script, while C++ can
    // still read the sum.
    int total = 0;
    int add(int v) { return total += v; }
    void destroy() { markDestroyed(); }
};

// Holds one member for each kind of thing the binder has to carry: integer widths, floats, text,
// value types, enums, buffers, nested arrays, events and callbacks.
struct Widget : engine::Object {
    int8_t level = 0;
    uint8_t octet = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    double ratio = 0;
    bool flag = false;
    std::string text;
    Vec2 pos;
    Tint tint = Tint::Red;
    Bytes data;
    Array<int32_t> numbers{1, 2, 3};
    // The two inner arrays are built separately, so a write to grid[1] does not show up in
    // grid[0].
    Array<Array<int32_t>> grid{Array<int32_t>(2), Array<int32_t>(2)};
    // Static, so unlike the other members it keeps its value from one test to the next.
    static inline int created = 0;
    engine::Event<int> onChanged;
    engine::Callback<int(int)> transform;
    // Reached under two script names: "fixed" can only be read, and "sink" can only be written,
    // through setSink.
    int written = 0;

    int answer() const { return 42; }
    void setSink(int v) { written = v; }
    // The three pick functions share the script name Pick. The binder chooses first by the number
    // of arguments and then by type, and the returned text tells which one ran.
    std::string pick(int) { return "int"; }
    std::string pickText(const std::string&) { return "string"; }
    std::string pickTwo(int, int) { return "two"; }
    // The out parameter turns into a second script result: '12' gives true and 12. For 'x'
    // std::stoi throws, which is caught here and becomes false.
    bool tryParse(const std::string& s, int& out) {
        try {
            out = std::stoi(s);
            return true;
        } catch (...) {
            return false;
        }
    }
    // Takes a reference, so nil is an argument error; isNull takes a pointer, where nil arrives as
    // nullptr.
    int takeCreature(Creature& c) { return c.hp; }
    bool isNull(Creature* c) { return c == nullptr; }
    Bytes echo(const Bytes& b) { return b; }
    // Taking the array by value still shares its elements, so the caller sees the writes. With
    // three elements they become 0, 10 and 20.
    void fill(Array<int32_t> a) {
        for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int32_t>(i * 10);
    }
    // With no callback set the call does not fail; it returns the default int, 0.
    int applyTransform(int x) { return transform(x); }
    static int twice(int v) { return v * 2; }
    void throwing() { throw std::runtime_error("went wrong"); }
};

// The runOnce key lets the fixture call this before every test although the classes are registered
// a single time.
void registerTestClasses() {
    reg::runOnce("test.binder", [] {
        // Multiplication is registered with the vector on the left only; 2 * v works because the
        // binder swaps the operands of commutative operators. Subtraction gets no such swap. The
        // text form cuts floats down to int, so Vec2(1.5, 2) prints as (1, 2).
        reg::Class<Vec2>("Vec2")
            .ctor<>()
            .ctor<float, float>()
            .field("x", &Vec2::x)
            .field("y", &Vec2::y)
            .op("__add", [](const Vec2& a, const Vec2& b) { return Vec2(a.x + b.x, a.y + b.y); })
            .op("__mul", [](const Vec2& a, float s) { return Vec2(a.x * s, a.y * s); })
            .op("__sub", [](const Vec2& a, const Vec2& b) { return Vec2(a.x - b.x, a.y - b.y); })
            .tostring([](const Vec2& v) { return "(" + std::to_string(int(v.x)) + ", " + std::to_string(int(v.y)) + ")"; });
        reg::Class<Note>("Note").ctor<std::string>().field("text", &Note::text);
        reg::Enum<Tint>("Tint").value("Red", Tint::Red).value("Green", Tint::Green).value("Blue", Tint::Blue);
        // A second script name for the same C++ enum, placed inside the Widget table although
        // Widget itself is registered further down.
        reg::Enum<Tint>("Widget.Shade").value("Dark", Tint::Blue);  // nested in a class table
        // No constructor is listed, so the tests take their creatures from C++. Dragon has one,
        // and scripts can make it.
        reg::Class<Creature>("Creature").field("hp", &Creature::hp).method("Kind", &Creature::kind);
        // Names only its base; hp and Kind reach scripts through Creature, and the virtual call
        // still answers "dragon".
        reg::Class<Dragon>("Dragon").base<Creature>().ctor<>();
        reg::Class<Tally>("Tally").ctor<>().method("Add", &Tally::add);
        reg::Class<Widget>("Widget")
            .field("level", &Widget::level)
            .field("octet", &Widget::octet)
            .field("i32", &Widget::i32)
            .field("i64", &Widget::i64)
            .field("ratio", &Widget::ratio)
            .field("flag", &Widget::flag)
            .field("text", &Widget::text)
            .field("pos", &Widget::pos)
            .field("tint", &Widget::tint)
            .field("data", &Widget::data)
            .field("numbers", &Widget::numbers)
            .field("grid", &Widget::grid)
            .staticField("created", &Widget::created)
            .staticProp("doubled", [] { return Widget::created * 2; })
            .field("transform", &Widget::transform)
            .field("fixed", &Widget::written, reg::readOnly)
            .prop("answer", &Widget::answer)
            .writeOnly("sink", &Widget::setSink)
            .event("onChanged", &Widget::onChanged)
            .method("Pick", &Widget::pick)
            .method("Pick", &Widget::pickText)
            .method("Pick", &Widget::pickTwo)
            .method("TryParse", &Widget::tryParse)
            .method("TakeCreature", &Widget::takeCreature)
            .method("IsNull", &Widget::isNull)
            .method("Echo", &Widget::echo)
            .method("Fill", &Widget::fill)
            .method("ApplyTransform", &Widget::applyTransform)
            .method("Throwing", &Widget::throwing)
            .method("Bump", [](Widget& w, int by) { w.i32 += by; })
            .staticMethod("Twice", &Widget::twice)
            .constant("MAX", 99);
    });
}

// GoogleTest builds a new fixture for each test, so the widget, dragon and creature start from
// their default values every time.
class BinderTest : public luatest::HostFixture {
protected:
    void SetUp() override {
        registerTestClasses();
        HostFixture::SetUp();
        // Only the address is handed over, so what a script changes through w can be read from the
        // C++ member straight away.
        host->setGlobal("w", Value(&widget));
        host->setGlobal("d", Value(&dragon));
        host->setGlobal("c", Value(&creature));
    }
    Widget widget;
    Dragon dragon;
    Creature creature;
};

struct Case {
    const char* name;
    const char* code;
    const char* error;  // nullptr: runs cleanly
};

// All cases run in order in one script state and on one widget, and some rely on earlier ones: the
// tint set by "enum values" is read again by "every number kind reads back". Moving a case can
// therefore break another one or the checks after the loop.
TEST_F(BinderTest, BindingCases) {
    // Range cases sit just outside or well beyond the type: 2^31 is 2147483648, one more than an
    // int32 holds, and 200 exceeds the int8 maximum of 127. The value -1099511627776 is -2^40,
    // which needs the full int64 path.
    const Case cases[] = {
        {"field get and set", "w.i32 = 5; w.text = 'hi'; assert(w.i32 == 5 and w.text == 'hi')", nullptr},
        {"int64 keeps all bits", "w.i64 = math.maxinteger; assert(w.i64 == math.maxinteger)", nullptr},
        {"float accepted for double, integer too", "w.ratio = 1; w.ratio = 0.5; assert(w.ratio == 0.5)", nullptr},
        {"read-only field", "w.fixed = 1", "Widget.fixed is read-only"},
        {"read-only property", "w.answer = 1", "Widget.answer is read-only"},
        {"property read", "assert(w.answer == 42)", nullptr},
        {"write-only property", "w.sink = 3", nullptr},
        {"write-only property read", "local x = w.sink", "Widget.sink is write-only"},
        {"unknown member write", "w.nothing = 1", "Widget has no writable member 'nothing'"},
        {"unknown member reads nil", "assert(w.nothing == nil)", nullptr},
        {"overload by count and type",
         "assert(w:Pick(1) == 'int' and w:Pick('a') == 'string' and w:Pick(1, 2) == 'two')", nullptr},
        {"overload count missing", "w:Pick(1, 2, 3)", "no overload of 'Widget.Pick' takes 3 arguments"},
        {"overload type missing", "w:Pick({})", "bad argument #1 to 'Widget.Pick' (int32 expected, got table)"},
        {"out-parameter as extra result",
         "local ok, v = w:TryParse('12'); assert(ok == true and v == 12); ok = w:TryParse('x'); assert(not ok)",
         nullptr},
        {"derived passed as base", "assert(w:TakeCreature(d) == 20 and w:TakeCreature(c) == 10)", nullptr},
        {"base method on derived (virtual)", "assert(d:Kind() == 'dragon' and d.hp == 20)", nullptr},
        {"wrong class argument", "w:TakeCreature(w)", "bad argument #1 to 'Widget.TakeCreature' (Creature expected, got Widget)"},
        {"nil for a reference", "w:TakeCreature(nil)", "bad argument #1 to 'Widget.TakeCreature' (Creature expected, got nil)"},
        {"nil for a pointer", "assert(w:IsNull(nil) and not w:IsNull(d))", nullptr},
        {"missing argument", "w:TakeCreature()", "got no value"},
        {"method called with a dot", "w.Pick(1)", "call it with ':'"},
        {"enum values", "assert(Tint.Green == 2); w.tint = Tint.Blue; assert(w.tint == 4)", nullptr},
        {"every number kind reads back",
         "w.level = -5; w.octet = 250; w.i64 = -1099511627776; w.ratio = 0.25; w.flag = true; "
         "assert(w.level == -5 and w.octet == 250 and w.i64 == -1099511627776 and w.ratio == 0.25 and "
         "w.flag == true and w.tint == 4 and Vec2(1.5, 2).x == 1.5 and d.hp == 20)",
         nullptr},
        {"int8 range", "w.level = 200", "int8 expected, got 200 out of range"},
        {"uint8 range", "w.octet = -1", "uint8 expected, got -1 out of range"},
        {"int32 range", "w.i32 = 2^31", "int32 expected"},
        {"no integer representation", "w.i32 = 1.5", "number has no integer representation"},
        {"string for an integer", "w.i32 = '3'", "int32 expected, got string"},
        {"strict boolean", "w.flag = 1", "boolean expected, got number"},
        {"nil boolean reads false", "w.flag = true; w.flag = nil; assert(w.flag == false)", nullptr},
        {"nested enum", "assert(Widget.Shade.Dark == 4)", nullptr},
        {"static field and property",
         "Widget.created = 4; assert(Widget.created == 4 and Widget.doubled == 8)", nullptr},
        {"read-only static property", "Widget.doubled = 1", "Widget.doubled is read-only"},
        {"static method and constant", "assert(Widget.Twice(4) == 8 and Widget.MAX == 99)", nullptr},
        {"callable registered with self", "w.i32 = 1; w:Bump(2); assert(w.i32 == 3)", nullptr},
        {"value type constructor and copy", "local p = Vec2(1, 2); w.pos = p; p.x = 9; assert(w.pos.x == 1)", nullptr},
        {"value type read is a copy", "local p = w.pos; p.y = 7; assert(w.pos.y ~= 7)", nullptr},
        {"New form of constructor", "local p = Vec2.New(3, 4); assert(p.y == 4); assert(Vec2().x == 0)", nullptr},
        {"operator and equality", "local v = Vec2(1, 2) + Vec2(3, 4); assert(v.y == 6 and v == Vec2(4, 6))", nullptr},
        {"scalar on either side of a commutative operator", "assert(2 * Vec2(1, 2) == Vec2(1, 2) * 2)", nullptr},
        {"no swap for the others", "local v = Vec2(1, 1) - 1", "bad argument #1 to 'Vec2.__sub' (Vec2 expected, got number)"},
        {"tostring", "assert(tostring(Vec2(1, 2)) == '(1, 2)' and tostring(w):find('Widget'))", nullptr},
        {"object identity", "local t = {}; t[w] = 1; assert(t[w] == 1 and rawequal(w, w))", nullptr},
        {"script-made object", "local x = Dragon(); assert(x:Kind() == 'dragon' and engine.alive(x))", nullptr},
        {"C++ exception becomes a script error", "w:Throwing()", "Widget.Throwing: went wrong"},
        {"metatable locked", "assert(getmetatable(w) == false)", nullptr},
        {"light userdata for an object", "w:TakeCreature(light)",
         "bad argument #1 to 'Widget.TakeCreature' (Creature expected, got userdata)"},
        {"light userdata as self", "w.TakeCreature(light, c)",
         "bad self for 'Widget.TakeCreature' (Widget expected, got userdata; call it with ':')"},
        {"light userdata as an overload's self", "w.Pick(light, 1)", "got userdata; call it with ':'"},
    };
    // A light userdata has an address but is no box: it must never read as one.
    lua_pushlightuserdata(host->state(), &widget);
    // Has to be set before the loop, because the last three cases use this global.
    lua_setglobal(host->state(), "light");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error) {
            expectError(c.code, c.error);
        } else {
            // Emptied so that the message printed on a failure belongs to this case and not to an
            // earlier one.
            errors.clear();
            EXPECT_TRUE(run(c.code)) << (errors.empty() ? "" : errors[0]);
        }
    }
    // The first case wrote "hi" and no later one changes the text, so it must still be there.
    EXPECT_EQ(widget.text, "hi");
    // Comes from w.sink = 3; the refused w.fixed = 1 must not have got through to the same field.
    EXPECT_EQ(widget.written, 3);
    EXPECT_EQ(widget.tint, Tint::Blue);
    // Later cases set p.x = 9 and p.y = 7 on copies, so the stored position is still the one
    // assigned.
    EXPECT_EQ(widget.pos, Vec2(1, 2));
}

TEST_F(BinderTest, BytesCrossWithEmbeddedZerosAndShareTheirBuffer) {
    // The raw string passes \0 on to Lua, which turns it into a zero byte. Indices start at 0 and
    // the end given to sub is included, so sub(0, 0) is the single byte 'a' and sub(1) runs from
    // the second byte to the end.
    ASSERT_TRUE(run(R"(
        local b = w:Echo('a\0b')
        assert(#b == 3 and b[0] == 97 and b[1] == 0 and b[2] == 98)
        assert(b:tostring() == 'a\0b' and b:sub(1) == '\0b' and b:sub(0, 0) == 'a')
        w.data = 'x\0y\0'
    )"));
    // The length 4 is given because building a string from the bare literal would stop at the
    // first zero byte.
    EXPECT_EQ(widget.data.str(), std::string("x\0y\0", 4));
    // The script's handle and the C++ one are one buffer.
    Bytes shared = Bytes::fromString(std::string("\0\0", 2));
    // Copying a Bytes shares its buffer, so the script's write through w.data is visible in
    // shared.
    widget.data = shared;
    ASSERT_TRUE(run("local b = w.data; b[1] = 255"));
    EXPECT_EQ(shared[1], 255);
    // With two bytes the valid indices are 0 and 1, so 2 is the first one refused.
    expectError("local b = w.data; b[2] = 1", "index 2 out of range (size 2)");
    expectError("local b = w.data; b[0] = 256", "uint8 expected");
}

TEST_F(BinderTest, ArraysAreSharedBothWaysZeroBasedAndBoundsChecked) {
    // An engine array passed to Fill is changed in place, so made[1] becomes 10. A Lua table is
    // converted to a new array for the call, so the table itself keeps 7 as its first element,
    // which Lua counts as index 1.
    ASSERT_TRUE(run(R"(
        local a = w.numbers
        assert(#a == 3 and a.Length == 3 and a[0] == 1 and a[2] == 3)
        a[0] = 50
        made = engine.array('int32', 3)
        w:Fill(made)
        assert(made[1] == 10 and made[2] == 20)
        local copied = {7, 8}
        w:Fill(copied)
        assert(copied[1] == 7)
        fromTable = engine.array('int32', {4, 5, 6})
        assert(fromTable[2] == 6)
    )"));
    EXPECT_EQ(widget.numbers[0], 50);
    ASSERT_TRUE(run("local g = w.grid; g[1][0] = 5; assert(#g == 2 and #g[0] == 2)"));
    EXPECT_EQ(widget.grid[1][0], 5);  // nested arrays are shared too
    auto made = host->global("fromTable");
    // An engine array held by a script comes back to C++ as a boxed value, not as a script table.
    ASSERT_TRUE(made.isBoxed());
    expectError("local a = w.numbers; return a[3]", "index 3 out of range (size 3)");
    expectError("local a = w.numbers; a[-1] = 0", "index -1 out of range");
    // The message counts the elements of a Lua table from 1, so 'x' is element 2, while engine
    // arrays count from 0.
    expectError("w:Fill({1, 'x'})", "element 2");
    expectError("engine.array('nope', 1)", "unknown element type 'nope'");
}

TEST_F(BinderTest, ScriptCallbackStoredAndCalledLaterFromCpp) {
    // The function has no other reference in the script, so the stored callback must keep it alive
    // for the C++ calls that follow.
    ASSERT_TRUE(run("w.transform = function(x) return x * 3 end"));
    EXPECT_EQ(widget.applyTransform(4), 12);
    EXPECT_EQ(widget.transform(5), 15);
    // C++ callables given to scripts are callable there, and re-enter freely.
    widget.transform = [](int x) { return x + 100; };
    // The second call goes from the script into a C++ method, which then calls a C++ callback: 2 +
    // 100 = 102.
    ASSERT_TRUE(run("assert(w.transform(1) == 101 and w:ApplyTransform(2) == 102)"));
    // Assigning nil empties the callback instead of raising an error.
    ASSERT_TRUE(run("w.transform = nil"));
    EXPECT_EQ(widget.applyTransform(4), 0);  // empty: the default
}

TEST_F(BinderTest, FailingCallbackThrowsScriptErrorAndReachesTheHook) {
    ASSERT_TRUE(run("w.transform = function(x) error('bad transform ' .. x) end"));
    try {
        // The Lua error crosses into C++ as an exception. The 7 appears in the message because the
        // script appends its argument.
        widget.applyTransform(7);
        FAIL() << "no throw";
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(e.message().find("bad transform 7"), std::string::npos);
        // Searching with rfind from position 0 can match only at the start, so this tests that the
        // traceback begins with that text.
        EXPECT_EQ(e.traceback().rfind("stack traceback:", 0), 0u);
    }
    // Catching the exception in C++ does not keep it from the hook, and it is reported there one
    // time, not twice.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos);
}

// The same script result is read in two ways. AsHandled treats nothing but true as handled and
// never raises here, while bool takes nil as false and refuses numbers and strings.
TEST_F(BinderTest, BooleanReadingsOfScriptResults) {
    struct Reading {
        const char* result;
        bool handled;
        int strict;  // 0 false, 1 true, -1 type error
    };
    const Reading readings[] = {
        {"true", true, 1}, {"false", false, 0}, {"nil", false, 0}, {"", false, 0}, {"1", false, -1}, {"'yes'", false, -1},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.result);
        // Defines the global f anew in each round, so the two callbacks below fetch the function
        // that belongs to this reading.
        ASSERT_TRUE(run(std::string("function f() return ") + r.result + " end"));
        engine::Callback<engine::AsHandled()> handled(host->function("f"));
        engine::Callback<bool()> strict(host->function("f"));
        EXPECT_EQ(static_cast<bool>(handled()), r.handled);
        if (r.strict < 0)
            EXPECT_THROW(strict(), engine::ScriptError);
        else
            EXPECT_EQ(strict(), r.strict == 1);
    }
}

TEST_F(BinderTest, EventsKeepAddOrderAndRemoveByIdentityDuringDispatch) {
    // The script's function c replaces the creature the fixture had stored in that global.
    // Assigning w.onChanged + b back to the event is the operator form of AddListener.
    ASSERT_TRUE(run(R"(
        log = {}
        function a(v) log[#log + 1] = 'a' .. v end
        function b(v) log[#log + 1] = 'b' .. v; w.onChanged:RemoveListener(c); w.onChanged:AddListener(late) end
        function c(v) log[#log + 1] = 'c' .. v end
        function late(v) log[#log + 1] = 'late' .. v end
        w.onChanged:AddListener(a)
        w.onChanged = w.onChanged + b
        w.onChanged:AddListener(c)
        w.onChanged:RemoveListener(function() end)  -- absent: no-op
    )"));
    widget.onChanged.invoke(1);  // c removed before its turn; late waits for the next dispatch
    // Here a2, b2 and late2 run. During this dispatch b adds late a second time, and duplicates
    // are kept, so the list is now a, b, late, late.
    widget.onChanged.invoke(2);
    // With a removed, the third dispatch gives b3 and two late3. The late that b adds during it
    // would have its turn only in a fourth.
    ASSERT_TRUE(run("w.onChanged = w.onChanged - a; w.onChanged:Invoke(3)"));
    ASSERT_TRUE(run("result = table.concat(log, ' ')"));
    EXPECT_EQ(host->global("result").asString(), "a1 b1 a2 b2 late2 b3 late3 late3");
    ASSERT_TRUE(run("w.onChanged:RemoveAllListeners(); assert(w.onChanged.Count == 0)"));
    // A failing handler is reported; the others still run.
    ASSERT_TRUE(run(R"(
        ran = 0
        w.onChanged:AddListener(function() error('handler broke') end)
        w.onChanged:AddListener(function() ran = ran + 1 end)
    )"));
    // Cleared so that the count below covers only the failing handler.
    errors.clear();
    engine::log::LogCapture logs;
    // The failing handler comes first in the list, so ran reaching 1 proves that the dispatch went
    // on after the error.
    widget.onChanged.invoke(9);
    EXPECT_EQ(host->global("ran"), Value(1));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("handler broke"), std::string::npos);
    EXPECT_EQ(logs.count("event handler failed"), 1u);
    // Only an event can be assigned back; a bare function is refused, so the listener list is not
    // replaced by accident.
    expectError("w.onChanged = print", "Event");
}

TEST_F(BinderTest, ValuesRoundTripThroughScripts) {
    // Returns its arguments untouched, so a difference can come only from the two crossings, into
    // Lua and back.
    ASSERT_TRUE(run("function same(...) return ... end"));
    Bytes bytes = Bytes::fromString(std::string("\0x\0", 3));
    engine::ValueArray array{Value(1), Value("two")};
    // 1 << 40 does not fit in 32 bits and would show a cut-down integer, and the buffer begins and
    // ends with a zero byte, so its length cannot be found by looking for one.
    const Value values[] = {Value(),          Value(true),        Value(int64_t{1} << 40), Value(0.25),
                            Value("text"),    Value(bytes),       Value(&dragon),          Value(array),
                            Value::boxed(Vec2(3, 4))};
    for (const Value& v : values) {
        SCOPED_TRACE(v.toString());
        auto out = host->callRef(host->function("same"), {v});
        ASSERT_EQ(out.size(), 1u);
        // A boxed Vec2 is compared by content after getting it back under its C++ type; boxedAs
        // gives nullptr when the type does not match.
        if (v.isBoxed()) {
            ASSERT_NE(out[0].boxedAs<Vec2>(), nullptr);
            EXPECT_EQ(*out[0].boxedAs<Vec2>(), Vec2(3, 4));
        } else {
            EXPECT_TRUE(out[0] == v);
        }
    }
    // Bytes and arrays come back as the same buffers, tables and functions as handles.
    EXPECT_TRUE(host->callRef(host->function("same"), {Value(bytes)})[0].asBytes().sameBuffer(bytes));
    // Equal contents would not be enough here: the array that comes back must be the very same
    // one.
    EXPECT_TRUE(host->callRef(host->function("same"), {Value(array)})[0].asArray().sameArray(array));
    ASSERT_TRUE(run("t = {}"));
    auto t = host->global("t");
    ASSERT_TRUE(t.isScript());
    EXPECT_EQ(t.asScript()->kind(), engine::ScriptHandle::Kind::Table);
    // A table stays in Lua and C++ holds a handle to it, so the handle that comes back must
    // compare equal to the one sent.
    EXPECT_TRUE(host->callRef(host->function("same"), {t})[0] == t);
}

// A borrowed pointer keeps one userdata while that lives; values live in
// their own userdata and are destroyed with it.
TEST_F(BinderTest, BorrowedPointersKeepOneBoxAndValuesLiveInTheirUserdata) {
    using engine::lua::Stack;
    lua_State* L = host->state();
    Vec2 v(1, 2);
    Stack<Vec2*>::push(L, &v);
    Stack<Vec2*>::push(L, &v);
    // Both pushes of the same address must give the same userdata; otherwise a table keyed by p1
    // could not be read with p2.
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    lua_setglobal(L, "p1");
    lua_setglobal(L, "p2");
    ASSERT_TRUE(run("local t = {[p1] = 1}; assert(t[p2] == 1); p1.x = 5"));
    EXPECT_EQ(v.x, 5);
    // Clearing both globals leaves no script reference, and the cache of boxes must not keep one
    // either. Two rounds are run because Lua frees an object that has a finalizer only in a cycle
    // after the finalizer has run.
    ASSERT_TRUE(run("p1 = nil; p2 = nil; collectgarbage(); collectgarbage()"));
    Stack<Vec2*>::push(L, &v);  // its box was collected: a new one
    lua_setglobal(L, "p3");
    // The box was collected but not the Vec2, which lives on the C++ stack and still holds the 5
    // written through p1.
    ASSERT_TRUE(run("assert(p3.x == 5)"));

    // The texts are 101 to 300 characters long, so each Note owns heap memory that its destructor
    // must release. kept is still in scope during the collection and has to survive it.
    ASSERT_TRUE(run(R"(
        local a = Vec2(1, 2); local b = a + Vec2(3, 4)
        for i = 1, 200 do local n = Note(string.rep('x', 100 + i)) end
        local kept = Note(string.rep('y', 64))
        collectgarbage(); collectgarbage()
        assert(a.x == 1 and b.x == 4 and #kept.text == 64)
    )"));
    // C++ taking a script's value as a shared pointer holds the script's own
    // object: what C++ writes the script reads (out-records), and it outlives
    // the script's reference.
    ASSERT_TRUE(run("q = Note(string.rep('z', 40))"));
    lua_getglobal(L, "q");
    auto note = Stack<std::shared_ptr<Note>>::check(L, -1);
    // Popping is fine here: the global q still refers to the value, and the shared pointer holds
    // it as well.
    lua_pop(L, 1);
    ASSERT_NE(note, nullptr);
    note->text = "filled";
    ASSERT_TRUE(run("assert(q.text == 'filled')"));
    // The script has now dropped its last reference, so the shared pointer alone keeps the Note
    // and its text alive.
    ASSERT_TRUE(run("q = nil; collectgarbage(); collectgarbage()"));
    EXPECT_EQ(note->text, "filled");
}

TEST_F(BinderTest, DestroyedObjectsRaiseOnAccessAndReadDeadInAlive) {
    ASSERT_TRUE(run("held = c; assert(engine.alive(held))"));
    // Marks the object while a script still holds it; from here on the script can keep and print
    // held, but not use its members.
    creature.destroy();
    // alive never raises: it answers false for a destroyed object and also for nil.
    ASSERT_TRUE(run("assert(not engine.alive(held) and not engine.alive(nil))"));
    expectError("return held.hp", "Creature.hp: object destroyed");
    expectError("held.hp = 1", "object destroyed");
    expectError("held:Kind()", "object destroyed");
    ASSERT_TRUE(run("assert(tostring(held) == 'Creature (destroyed)')"));
    // Passed where a pointer is taken it reads null; a reference refuses it.
    ASSERT_TRUE(run("assert(w:IsNull(held))"));
    // A reference cannot stand for "no object", so the call is refused before takeCreature runs.
    expectError("w:TakeCreature(held)", "object destroyed");
    // A destroyed object pushed again reads nil.
    host->setGlobal("again", Value(&creature));
    // Two views of one dead object: the old held keeps its box and reports "destroyed", while a
    // fresh push gives nil.
    ASSERT_TRUE(run("assert(again == nil)"));
}

TEST_F(BinderTest, MethodsOnlyClassesLookUpInAPlainTableAndStillCheckTheirSelf) {
    Tally tally;
    host->setGlobal("t", Value(&tally));
    // The running total gives 2 and then 2 + 3 = 5. Reading the unregistered total gives nil and
    // no error.
    ASSERT_TRUE(run("assert(t:Add(2) == 2 and t:Add(3) == 5 and t.total == nil and t.Add ~= nil)"));
    ASSERT_TRUE(run("local n = Tally(); assert(n:Add(4) == 4 and getmetatable(n) == false)"));
    // Called with a dot, the 1 lands in the place of self. The next line passes an object of the
    // wrong class there, and both must be caught although the lookup is a plain table.
    expectError("t.Add(1)", "call it with ':'");
    expectError("t.Add(w, 1)", "call it with ':'");
    expectError("t.total = 1", "Tally has no writable member 'total'");
    tally.destroy();
    // The method is still found after the destroy, so the check has to happen in the call itself.
    // The total of 5 below shows that none of the refused calls reached add.
    expectError("t:Add(1)", "object destroyed");
    EXPECT_EQ(tally.total, 5);
}

// A state made but never initialised has no object cache: objects handed to
// it fail with a clear error, from a global set as from a call's arguments.
TEST(BinderUninitialisedHostTest, ObjectsPassedToAHostNeverInitialisedFailWithAClearError) {
    registerTestClasses();
    auto host = engine::lua::LuaHost::create();
    // Creating a host and initialising it are separate steps, and this test works in the gap
    // between them, so it does not use the BinderTest fixture.
    ASSERT_FALSE(host->initialized());
    Creature creature;
    try {
        host->setGlobal("c", Value(&creature));
        ADD_FAILURE() << "no error";
    } catch (const engine::lua::Mismatch& e) {
        // The exception names what was needed, so the caller learns that the host is at fault and
        // not the creature.
        EXPECT_EQ(std::string(e.expected), "an initialised script host");
    }
    ASSERT_TRUE(host->doString("function take(x) return x end"));
    // The same failure has to show up when the object is a call argument, a different way into the
    // state than a global.
    EXPECT_THROW(host->callRef(host->function("take"), {Value(&creature)}), engine::lua::Mismatch);
    // Plain values still cross, and the state is usable once initialised.
    EXPECT_EQ(host->callRef(host->function("take"), {Value(3)})[0].asInt(), 3);
    // The same host is initialised after the two failures, so neither may leave the state
    // unusable; the assignment that failed above now succeeds.
    host->init(false);
    ASSERT_TRUE(host->setGlobal("c", Value(&creature)));
    ASSERT_TRUE(host->doString("assert(c.hp == 10)"));
}

}  // namespace
