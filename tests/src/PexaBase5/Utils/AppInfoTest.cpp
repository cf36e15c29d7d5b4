/*
 * Checks the static defaults of the application state: level 1, ids zero, texts empty and the
 * table flag off.
 */
#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"

namespace {

TEST(AppInfo, StartValuesBeforeAnyLogin) {
    EXPECT_EQ(AppInfo::iLevel, 1);
    EXPECT_EQ(AppInfo::iUserId, 0);
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_TRUE(AppInfo::strToken.empty());
    EXPECT_TRUE(AppInfo::strUserName.empty());
    EXPECT_TRUE(AppInfo::strOpenName.empty());
    EXPECT_FALSE(AppInfo::bShowTableMy);
}

}  // namespace
