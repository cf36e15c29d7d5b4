// What the first two fishing games' configs keep alike of their child (table)
// server and firing limits, checked once per game.
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"

namespace {

template <class C>
class FishFamilyConfig : public ::testing::Test {};
using Configs = ::testing::Types<By_FishConfig, RiZoda1_FishConfig>;
TYPED_TEST_SUITE(FishFamilyConfig, Configs);

TYPED_TEST(FishFamilyConfig, TheChildServerIsKeyedByItsOuterAddressAndPort) {
    TypeParam cfg;
    cfg.SetFishChildInfo("10.0.0.7", 4100, "192.168.1.2", 4200);
    EXPECT_EQ(cfg.m_strFishChildKey, "10.0.0.7:4100");
    EXPECT_EQ(cfg.m_strFishChildIp, "10.0.0.7");
    EXPECT_EQ(cfg.m_iFishChildPort, 4100u);
    EXPECT_EQ(cfg.m_strFishChildIntranetIp, "192.168.1.2");
    EXPECT_EQ(cfg.m_iFishChildIntranetPort, 4200u);
    // A second server replaces the first whole.
    cfg.SetFishChildInfo("10.0.0.8", 4101, "", 0);
    EXPECT_EQ(cfg.m_strFishChildKey, "10.0.0.8:4101");
    EXPECT_EQ(cfg.m_strFishChildIntranetIp, "");
    EXPECT_EQ(cfg.m_iFishChildIntranetPort, 0u);
}

TYPED_TEST(FishFamilyConfig, FiringLimitsStartAlike) {
    const TypeParam cfg;
    EXPECT_EQ(cfg.m_iShotMaxNum, 20);
    EXPECT_EQ(cfg.m_iFireSpeed, 330);
    EXPECT_EQ(cfg.m_iFireSpeedRage, 200);
    EXPECT_TRUE(cfg.m_strFishChildKey.empty());
}

}  // namespace
