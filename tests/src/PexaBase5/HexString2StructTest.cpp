#include <cstdint>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "PexaBase5/StringUtils.h"

namespace {

struct BootArgDef {
    static constexpr const char* recordName = "BootArgDef";
    int32_t iUserID = 0;
    int16_t sPort = 0;
    FixedText<6> szHost;
    static constexpr auto fields() {
        return std::tuple{field("iUserID", &BootArgDef::iUserID), field("sPort", &BootArgDef::sPort),
                          field("szHost", &BootArgDef::szHost)};
    }
};

TEST(HexString2StructTest, ReadsARecordFromHexText) {
    // 1234 as int32 little-endian, port 80, then "abc" zero-filled to 6 bytes.
    BootArgDef rec = StringUtils::HexString2Struct<BootArgDef>("D20400005000616263000000");
    EXPECT_EQ(rec.iUserID, 1234);
    EXPECT_EQ(rec.sPort, 80);
    EXPECT_EQ(rec.szHost.text(), "abc");
}

TEST(HexString2StructTest, BadDigitsOrCutTextFail) {
    EXPECT_THROW(StringUtils::HexString2Struct<BootArgDef>("D2040000500061zz63000000"), std::invalid_argument);
    // text cut short
    EXPECT_THROW(StringUtils::HexString2Struct<BootArgDef>("D20400005000616263"), std::invalid_argument);
}

}  // namespace
