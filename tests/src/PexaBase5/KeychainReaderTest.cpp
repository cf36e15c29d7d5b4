/*
 * A key saved here still reads back as nullopt, and so does the empty key.
 */
#include "PexaBase5/KeychainReader.h"

#include <gtest/gtest.h>

TEST(KeychainReaderTest, NothingIsStoredOnThisPlatform) {
    KeychainReader::keychainSave("uid", "123");
    EXPECT_EQ(KeychainReader::keychainGet("uid"), std::nullopt);
    KeychainReader::keychainDelete("uid");
    EXPECT_EQ(KeychainReader::keychainGet(""), std::nullopt);
}
