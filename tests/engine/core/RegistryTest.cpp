/*
 * Checks the class registry, which finds types, fields and methods by name, and the Value type
 * that carries arguments and results through it. The fixture registers Shape, Box and Abstract
 * before each registry test, and Box reaches Shape's members through its registered base. Flags
 * given at registration decide what is open: message for calls that ask for it, serialized for
 * setField. Two kinds of failure are kept apart: reg::Error for a member that cannot be used,
 * ValueError for a value that does not convert.
 */
#include <gtest/gtest.h>

#include "engine/lua/Bind.h"

namespace {

using engine::Value;
using engine::ValueList;
namespace reg = engine::reg;

struct Shape : engine::Object {
    int hits = 0;
    std::string label;
    // Kept narrow so that a value which fits an int can still be out of range here.
    int8_t small = 0;
    void hit() { ++hits; }
    void hitBy(int n) { hits += n; }
    int area() const { return 0; }
};

struct Box : Shape {
    float width = 1;
    int secret = 7;
    // By name this is called with `by` alone. `out` takes no place in the argument list, and the
    // call returns the bool, not the doubled number.
    bool tryGrow(int by, int& out) {
        out = by * 2;
        return true;
    }
};

// The pure virtual method means no instance can be made, which gives the registry a known class
// that it cannot create.
struct Abstract : engine::Object {
    virtual void f() = 0;
};

void registerShapes() {
    reg::runOnce("test.registry", [] {
        // No base is named for Shape, while Box has to name Shape for inherited lookups such as
        // "hits" to work.
        reg::Class<Shape>("RegShape")
            .field("hits", &Shape::hits)
            .field("label", &Shape::label, reg::serialized)
            .field("small", &Shape::small, reg::serialized)
            .method("Hit", &Shape::hit, reg::message)
            .method("Hit", &Shape::hitBy, reg::message)
            .method("Area", &Shape::area);
        reg::Class<Box>("RegBox")
            .base<Shape>()
            .field("width", &Box::width, reg::serialized)
            .field("secret", &Box::secret)
            .method("TryGrow", &Box::tryGrow, reg::message);
        reg::Class<Abstract>("RegAbstract");
    });
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { registerShapes(); }
};

TEST_F(RegistryTest, FindsClassesByNameAndTypeWithTheirBaseChain) {
    const reg::ClassInfo* box = reg::find("RegBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, reg::classOf<Box>());
    EXPECT_EQ(box->base, reg::classOf<Shape>());
    EXPECT_TRUE(box->isA(reg::classOf<Shape>()));
    EXPECT_FALSE(reg::classOf<Shape>()->isA(box));
    EXPECT_NE(box->find("hits"), nullptr);  // inherited
    EXPECT_EQ(reg::find("NoSuchClass"), nullptr);

    Box b;
    Shape s;
    EXPECT_EQ(reg::typeName(b), "RegBox");
    EXPECT_TRUE(reg::isExactly<Box>(&b));
    EXPECT_FALSE(reg::isExactly<Shape>(&b));
    EXPECT_TRUE(reg::isA<Shape>(&b));
    EXPECT_FALSE(reg::isA<Box>(&s));
}

TEST_F(RegistryTest, CallsMessagesByNameChoosingOverloadsByCount) {
    Box b;
    // The argument count picks the overload: no values runs hit() and adds 1, one value runs
    // hitBy(5), so hits ends at 1 + 5 = 6.
    reg::call(b, "Hit", {});
    reg::call(b, "Hit", {Value(5)});
    EXPECT_EQ(b.hits, 6);
    // Out-parameters are not passed by name; the result comes back.
    EXPECT_EQ(reg::call(b, "TryGrow", {Value(3)}, reg::message), Value(true));
    EXPECT_TRUE(reg::hasMethod(b, "Hit", reg::message));
    EXPECT_FALSE(reg::hasMethod(b, "Area", reg::message));
    // Only methods flagged as messages answer a message call.
    EXPECT_THROW(reg::call(b, "Area", {}, reg::message), reg::Error);
    EXPECT_THROW(reg::call(b, "Missing", {}), reg::Error);
    EXPECT_THROW(reg::call(b, "Hit", {Value(1), Value(2)}), reg::Error);
    // One argument does match an overload, so the failure is in turning "x" into an int and
    // surfaces as ValueError, unlike the wrong count above.
    EXPECT_THROW(reg::call(b, "Hit", {Value("x")}), engine::ValueError);
}

TEST_F(RegistryTest, SetsOnlySerializedFieldsFromValues) {
    Box b;
    reg::setField(b, "width", Value(2.5));
    reg::setField(b, "label", Value("big"));  // declared on the base
    EXPECT_FLOAT_EQ(b.width, 2.5f);
    EXPECT_EQ(b.label, "big");
    EXPECT_THROW(reg::setField(b, "secret", Value(1)), reg::Error);
    EXPECT_THROW(reg::setField(b, "width", Value("wide")), engine::ValueError);
    // int8_t ends at 127, so 300 is refused instead of being cut down to 44, and the field keeps
    // its old 0.
    EXPECT_THROW(reg::setField(b, "small", Value(300)), engine::ValueError);
    EXPECT_EQ(b.small, 0);
    // Reading does not need the serialized flag; writing the same field was refused above.
    EXPECT_EQ(reg::getField(b, "secret"), Value(7));
}

TEST_F(RegistryTest, CreatesRegisteredTypesByName) {
    auto made = reg::create("RegBox");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(reg::isExactly<Box>(made.get()));
    // A class that cannot be built and a name that is not registered both give null, not an
    // exception.
    EXPECT_EQ(reg::create("RegAbstract"), nullptr);
    EXPECT_EQ(reg::create("Nothing"), nullptr);
}

TEST(ValueTest, ConvertsWithChecks) {
    struct Case {
        Value v;
        Value::Type type;
        std::string text;
    };
    // The Bytes row passes length 3 explicitly, since a string built from the bare literal would
    // end at the embedded zero and hold one character.
    std::vector<Case> cases = {
        {Value(), Value::Type::Nil, "nil"},
        {Value(true), Value::Type::Bool, "true"},
        {Value(int64_t{-5}), Value::Type::Int, "-5"},
        {Value(1.5), Value::Type::Double, "1.5"},
        {Value("hi"), Value::Type::String, "hi"},
        {Value(engine::Bytes::fromString(std::string("a\0b", 3))), Value::Type::Bytes, "bytes[3]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.type(), c.type) << c.text;
        EXPECT_EQ(c.v.toString(), c.text);
    }
    // A double converts to an integer when it has no fraction: 3.0 gives 3, while 3.5 throws
    // instead of rounding.
    EXPECT_EQ(Value(3.0).asInt(), 3);
    EXPECT_THROW(Value(3.5).asInt(), engine::ValueError);
    // 256 is one past the top of uint8_t, and -1 has no unsigned form; both throw where a plain
    // cast would wrap.
    EXPECT_THROW(engine::ValueConv<uint8_t>::from(Value(256)), engine::ValueError);
    EXPECT_THROW(engine::ValueConv<uint64_t>::from(Value(-1)), engine::ValueError);
    EXPECT_EQ(engine::ValueConv<int32_t>::from(Value(-7)), -7);
    // Equality goes by numeric value even though one side is an Int and the other a Double.
    EXPECT_TRUE(Value(2) == Value(2.0));
    EXPECT_FALSE(Value(0).truthy() == false);  // only nil and false are false

    struct Point {
        int x, y;
    };
    Value boxed = Value::boxed(Point{1, 2});
    ASSERT_NE(boxed.boxedAs<Point>(), nullptr);
    EXPECT_EQ(boxed.boxedAs<Point>()->y, 2);
    // Asking for a type other than the boxed one gives null, so callers must test the pointer.
    EXPECT_EQ(boxed.boxedAs<int>(), nullptr);

    engine::Bytes shared(4);
    Value holding(shared);
    holding.asBytes().data();
    shared[0] = 9;
    EXPECT_EQ(holding.asBytes()[0], 9);  // one buffer
}

TEST(ValueTest, HoldsObjectsWeakly) {
    Value v;
    {
        // The Shape lives on the stack and dies at the closing brace while `v` lives on, so the
        // second check sees a reference whose target is gone.
        Shape s;
        v = Value(&s);
        EXPECT_TRUE(v.asObject());
    }
    EXPECT_FALSE(v.asObject());
}

}  // namespace
