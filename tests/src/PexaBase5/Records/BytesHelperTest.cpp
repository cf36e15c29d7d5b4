/*
 * Checks the writer that puts one number into a byte span at a given offset. Successful writes are
 * compared with whole buffers, so that stray bytes around the number show up as well as wrong ones
 * in it. Refused writes must return false, log an error and leave the buffer as it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PexaBase5/BytesHelper.h"
#include "engine/core/Log.h"

using Bytes = std::vector<uint8_t>;

// The 0xAA filler marks the bytes a write must not touch. For example, the int32 0x01020304 at
// offset 1 fills bytes 1 to 4 with 04 03 02 01, and bytes 0 and 5 to 9 stay 0xAA.
TEST(BytesHelper, WritesEachKindLittleEndianAtAnyOffset) {
    struct Case {
        const char* kind;
        std::function<bool(std::span<uint8_t>)> write;
        Bytes expected;
    } cases[] = {
        {"int64", [](auto b) { return BytesHelper::MoveToBytes(b, 1, int64_t(-2)); },
         {0xAA, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA}},
        {"int32", [](auto b) { return BytesHelper::MoveToBytes(b, 1, int32_t(0x01020304)); },
         {0xAA, 0x04, 0x03, 0x02, 0x01, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"uint32", [](auto b) { return BytesHelper::MoveToBytes(b, 6, uint32_t(0xF1F2F3F4)); },
         {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xF4, 0xF3, 0xF2, 0xF1}},
        {"float", [](auto b) { return BytesHelper::MoveToBytes(b, 0, 1.5f); },
         {0x00, 0x00, 0xC0, 0x3F, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"double", [](auto b) { return BytesHelper::MoveToBytes(b, 2, -2.0); },
         {0xAA, 0xAA, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0}},
        {"int16", [](auto b) { return BytesHelper::MoveToBytes(b, 0, int16_t(-2)); },
         {0xFE, 0xFF, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"uint16", [](auto b) { return BytesHelper::MoveToBytes(b, 8, uint16_t(0x1234)); },
         {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x34, 0x12}},
        {"int8", [](auto b) { return BytesHelper::MoveToBytes(b, 9, int8_t(-128)); },
         {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x80}},
    };
    for (auto& c : cases) {
        Bytes b(10, 0xAA);
        EXPECT_TRUE(c.write(b)) << c.kind;
        EXPECT_EQ(b, c.expected) << c.kind;
    }
}

TEST(BytesHelper, WritesThatDoNotFitChangeNothing) {
    engine::log::LogCapture log;
    Bytes six(6, 0xAA);
    // Four bytes from offset 3 would need index 6, one past the last index of 5.
    EXPECT_FALSE(BytesHelper::MoveToBytes(six, 3, int32_t(1)));
    EXPECT_FALSE(BytesHelper::MoveToBytes(six, -1, int8_t(1)));
    EXPECT_FALSE(BytesHelper::MoveToBytes(six, 7, int8_t(1)));
    EXPECT_FALSE(BytesHelper::MoveToBytes({}, 0, int8_t(1)));
    EXPECT_EQ(six, Bytes(6, 0xAA));
    EXPECT_EQ(log.count(engine::log::Level::Error, "MoveToBytes"), 4u);
    // Offset 2 plus 4 bytes gives 6, the buffer's size, so the limit itself is still allowed.
    EXPECT_TRUE(BytesHelper::MoveToBytes(six, 2, int32_t(-1)));  // exactly to the end
    EXPECT_EQ(six, Bytes({0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0xFF}));
}
