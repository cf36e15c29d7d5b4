/*
 * Encodes byte buffers in place with a repeating XOR key, from C++ and from a Lua script, and
 * checks the resulting bytes. Applying the same key twice restores the input, so the first test
 * keeps reusing one buffer. The default key is shared static state, which the fixture puts back.
 */
#include "PexaBase5/KeySaver/SimpleSecurity.h"

#include <gtest/gtest.h>

#include <vector>

#include "PexaBase5/KeySaver/Bindings.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"

namespace {

class SimpleSecurityTest : public ::testing::Test {
protected:
    ~SimpleSecurityTest() override { SimpleSecurity::SetDefaultKey(saved); }
    // Read at construction, before a test body can change the setting, and restored by the
    // destructor even when an assertion ends the test early.
    const std::string saved = SimpleSecurity::DefaultKey();
};

TEST_F(SimpleSecurityTest, XorsInPlaceWithTheKeyOrTheDefaultKeySetting) {
    const std::vector<uint8_t> plain{0x00, 0x01, 0xFF, 0x41, 0x42};
    std::vector<uint8_t> bytes = plain;
    ASSERT_TRUE(SimpleSecurity::XorCrypt(bytes, std::string("ab")));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x61, 0x63, 0x9E, 0x23, 0x23}));  // 'a' 0x61, 'b' 0x62 in turn
    ASSERT_TRUE(SimpleSecurity::XorCrypt(bytes, std::string("ab")));
    EXPECT_EQ(bytes, plain);

    SimpleSecurity::SetDefaultKey("k");
    ASSERT_TRUE(SimpleSecurity::XorCrypt(bytes, std::string()));  // an empty key takes the setting
    // The first byte is 0x00, and XOR with zero yields the key byte itself.
    EXPECT_EQ(bytes[0], 'k');
    ASSERT_TRUE(SimpleSecurity::XorCrypt(bytes));
    EXPECT_EQ(bytes, plain);

    SimpleSecurity::SetDefaultKey("");
    engine::log::LogCapture logs;
    EXPECT_FALSE(SimpleSecurity::XorCrypt(bytes));
    EXPECT_EQ(bytes, plain);
    EXPECT_TRUE(logs.contains("XorCrypt: no key"));
}

TEST_F(SimpleSecurityTest, ScriptsScrambleTheirByteArrayInPlace) {
    registerKeySaverBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    lua->setGlobal("data", engine::Value(engine::Bytes(std::vector<uint8_t>{1, 2, 3})));
    ASSERT_TRUE(lua->doString(R"(
        ok = SimpleSecurity.XorCrypt(data, "A")
        first = data[0]
    )"));
    EXPECT_TRUE(lua->global("ok").asBool());
    // 1 ^ 0x41 is 0x40; the script reads it from the array it passed in.
    EXPECT_EQ(lua->global("first").asInt(), 1 ^ 'A');
}

}  // namespace
