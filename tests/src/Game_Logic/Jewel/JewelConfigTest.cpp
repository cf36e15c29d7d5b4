// The configuration read from section "MAIN" of a text asset under content/resources/jewel/config.
#include "JewelFixture.h"

namespace jewel {
namespace {

class JewelConfig : public JewelBoard {};

TEST_F(JewelConfig, SingleKeyLeavesEveryOtherFieldAtZero) {
    auto c = Jewel_GameConfig::ParseGameConfig("jewel/config/jewel_one_key");
    for (const auto& e : Jewel_GameConfig::Entries())
        EXPECT_EQ((*c).*e.member, e.field == "m_timeBtwOnce" ? 0.35f : 0.0f) << e.field;
}

TEST_F(JewelConfig, IntervalKeyIsSpeltInverval) {
    Jewel_GameConfig c;
    c.m_timeBtwGroup = 9;
    c.Parse("jewel/config/jewel_misspelt");
    EXPECT_EQ(c.m_timeEliInterval, 0);  // "TIME_ELI_INTERVAL" is not its key
    EXPECT_EQ(c.m_timeBtwGroup, 0);     // unparsable
}

TEST_F(JewelConfig, EveryKeyInDeclaredOrder) {
    // The file gives every key the place of its field in the declared order.
    auto c = Jewel_GameConfig::ParseGameConfig("jewel/config/jewel_numbered");
    const float* first = &c->m_lv1StartX;
    for (int i = 0; i < Jewel_GameConfig::kFieldCount; ++i) EXPECT_EQ(first[i], float(i + 1)) << i;
    EXPECT_EQ(c->m_timeEliInterval, 20);
    EXPECT_EQ(c->m_extShotSpeed, 52);
    EXPECT_EQ(sizeof(Jewel_GameConfig), 52 * sizeof(float));
}

TEST_F(JewelConfig, MissingAssetFailsTheCall) {
    Jewel_GameConfig c;
    EXPECT_THROW(c.Parse("jewel/config/none"), std::runtime_error);
    EXPECT_THROW(Jewel_GameConfig::ParseGameConfig(""), std::runtime_error);
}

TEST_F(JewelConfig, DemoConfigurationIsComplete) {
    auto c = Jewel_GameConfig::ParseGameConfig("jewel/config/jewel_game");
    for (const auto& e : Jewel_GameConfig::Entries())
        if (e.field != "m_elemCenterX" && e.field != "m_elemCenterY") {
            EXPECT_NE((*c).*e.member, 0) << e.key;
        }
}

}  // namespace
}  // namespace jewel
