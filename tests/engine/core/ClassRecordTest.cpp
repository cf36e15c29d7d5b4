// The registry's language-neutral half on its own: nothing here includes the
// script layer, yet a recorded class is made, set and called by name.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Registry.h"

namespace {

using engine::Value;
namespace reg = engine::reg;

struct Lamp : engine::Object {
    int level = 0;
    float glow = 0;
    int64_t power = 0;
    std::string label;
    int setLevel(int v) { return level = v; }
    void dimBy(int by, int& left) {
        level -= by;
        left = level;
    }
};

void recordLamp() {
    reg::runOnce("test.classRecord", [] {
        reg::ClassRecord<Lamp> lamp("RecLamp", false);
        lamp.field("level", &Lamp::level, reg::serialized);
        lamp.field("glow", &Lamp::glow, reg::serialized);
        lamp.prop(
            "power", [](const Lamp& l) { return l.power; }, [](Lamp& l, int64_t v) { l.power = v; },
            reg::serialized);
        lamp.prop(
            "label", [](const Lamp& l) { return l.label; },
            [](Lamp& l, const std::string& v) { l.label = v + "!"; }, reg::serialized);
        lamp.method("SetLevel", &Lamp::setLevel, reg::message);
        lamp.method("DimBy", &Lamp::dimBy, reg::message);
    });
}

TEST(ClassRecordTest, MakesSetsAndCallsByNameWithoutTheScriptLayer) {
    recordLamp();
    auto made = reg::create("RecLamp");
    ASSERT_TRUE(reg::isExactly<Lamp>(made.get()));
    auto& lamp = static_cast<Lamp&>(*made);

    reg::setField(lamp, "level", Value(4));
    reg::setField(lamp, "label", Value("hall"));  // through the setter
    EXPECT_EQ(lamp.level, 4);
    EXPECT_EQ(lamp.label, "hall!");
    EXPECT_EQ(reg::getField(lamp, "label"), Value("hall!"));

    EXPECT_EQ(reg::call(lamp, "SetLevel", {Value(9)}, reg::message), Value(9));
    // The out-parameter is not passed by name.
    EXPECT_TRUE(reg::call(lamp, "DimBy", {Value(2)}, reg::message).isNil());
    EXPECT_EQ(lamp.level, 7);
    EXPECT_THROW(reg::call(lamp, "SetLevel", {Value("high")}, reg::message), engine::ValueError);
}

// A curve's real sample: integer members take the nearest whole number (a
// fraction would be refused), real ones the value itself.
TEST(ClassRecordTest, ANumberSetByNameRoundsOnlyForIntegerMembers) {
    recordLamp();
    Lamp lamp;
    reg::setFieldNumber(lamp, "level", 6.6);
    reg::setFieldNumber(lamp, "power", -2.5);  // through the setter
    reg::setFieldNumber(lamp, "glow", 0.25);
    EXPECT_EQ(lamp.level, 7);
    EXPECT_EQ(lamp.power, -3);
    EXPECT_FLOAT_EQ(lamp.glow, 0.25f);
    EXPECT_THROW(reg::setFieldNumber(lamp, "label", 1.5), engine::ValueError);
    EXPECT_THROW(reg::setFieldNumber(lamp, "missing", 1), reg::Error);
}

}  // namespace
