// The profile rows and the prop manager of the three fishing games: what
// every game reads alike, the details each game keeps its own, and that each
// game's records stay types of their own (each binds them for its scripts).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Game_Logic/By/Data/By_ProfileRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"
#include "PexaBase5/LogManager.h"

namespace {

// Tab-split with the empty columns dropped, as the profile texts arrive.
std::optional<std::vector<std::string>> row(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string c; std::getline(in, c, '\t');)
        if (!c.empty()) out.push_back(c);
    return out;
}

// A fish row of `n` columns (n >= 19).
std::string fishLine(size_t n) {
    std::vector<std::string> c = {"12", "30", "a|b", "1|2", "0", "0", "0", "2", "0", "0", "0",
                                  "0",  "0",  "0",   "0",   "0", "3", "77", "0", "1.25", "-4.5"};
    c.resize(n, "9");
    std::string line;
    for (size_t i = 0; i < c.size(); ++i) line += (i ? "\t" : "") + c[i];
    return line;
}

const std::string kPropLine = "600\t4\t99\t1\t0\t1\t3\t5\tx\tx\tx\tx\tx\tx\t0\tbox\t0\tthird\t0\t0\tfirst";

struct QarvRecords {
    using Fish = QARV_FishAttribute;
    using Prop = QARV_PropDescription;
    using PropType = QARV_PropType;
    static constexpr float kPortalScale = 1.0f;
    static constexpr const char* kZeroIcon = "";
};
struct ByRecords {
    using Fish = By_FishAttribute;
    using Prop = By_PropDescription;
    using PropType = By_PropType;
    static constexpr float kPortalScale = 0.0f;
    static constexpr const char* kZeroIcon = "0";
};
struct RizodaRecords {
    using Fish = RiZoda1_FishAttribute;
    using Prop = RiZoda1_PropDescription;
    using PropType = RiZoda1_PropType;
    static constexpr float kPortalScale = 1.0f;
    static constexpr const char* kZeroIcon = "";
};

template <class G>
class FishFamilyRecords : public ::testing::Test {};
using Games = ::testing::Types<QarvRecords, ByRecords, RizodaRecords>;
TYPED_TEST_SUITE(FishFamilyRecords, Games);

TYPED_TEST(FishFamilyRecords, PropRowReadsAlikeButForTheIconColumn) {
    typename TypeParam::Prop prop;
    prop.InitByConfig(row(kPropLine));
    EXPECT_EQ(prop.iPropID, 600);
    EXPECT_EQ(prop.iPropType, TypeParam::PropType::Type_MatchTicket);
    EXPECT_EQ(prop.iMaxNum, 99);
    EXPECT_EQ(prop.iUseCDTime, 3000);
    EXPECT_EQ(prop.iUseLevelLimit, 5);
    EXPECT_EQ(prop.iconName, TypeParam::kZeroIcon);
    EXPECT_EQ(prop.GetPropName(), "box");
    EXPECT_EQ(prop.GetNoteByIndex(1), "");
    EXPECT_EQ(prop.GetAllNote(), "boxthird");
    EXPECT_EQ(prop.GetNote_FirstGet(), "first");
}

TYPED_TEST(FishFamilyRecords, FishRowTakesThePortalFromTwentyOneColumnsElseTheGamesDefault) {
    typename TypeParam::Fish twenty;
    twenty.InitByConfig(row(fishLine(20)));
    EXPECT_EQ(twenty.m_iFishType, 12);
    EXPECT_EQ(twenty.m_listFishName, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(twenty.m_listShot, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(twenty.m_listNet.empty());
    EXPECT_EQ(twenty.rotation, 3);
    EXPECT_EQ(twenty.m_iFishNameStrNum, "77");
    EXPECT_EQ(twenty.m_headCode, "");
    EXPECT_EQ(twenty.chuansong_Scale, TypeParam::kPortalScale);
    typename TypeParam::Fish wide;
    wide.InitByConfig(row(fishLine(21)));
    EXPECT_EQ(wide.chuansong_Scale, 1.25f);
    EXPECT_EQ(wide.chuansong_OffX, -4.5f);
}

// Each game registers its records for its own scripts, so they must stay
// types of their own however much they share.
static_assert(!std::is_same_v<QARV_PropDescription, RiZoda1_PropDescription>);
static_assert(!std::is_same_v<QARV_FishAttribute, By_FishAttribute>);
static_assert(!std::is_same_v<QARV_PropType, RiZoda1_PropType>);
static_assert(!std::is_same_v<QARV_PropManage, RiZoda1_PropManage>);

struct QarvProps {
    using Manage = QARV_PropManage;
    using Data = QARV_PersistData;
    using Prop = QARV_PropDescription;
    static constexpr bool kTwinFails = true;
};
struct RizodaProps {
    using Manage = RiZoda1_PropManage;
    using Data = RiZoda1_PersistData;
    using Prop = RiZoda1_PropDescription;
    static constexpr bool kTwinFails = false;
};

template <class G>
class FishFamilyProps : public ::testing::Test {
protected:
    FishFamilyProps() {
        LogManager::getInst()->resetRates();
        G::Manage::Reset();
    }
    ~FishFamilyProps() override { G::Manage::Reset(); }
    static std::shared_ptr<typename G::Prop> prop(int32_t id, std::string name) {
        auto d = std::make_shared<typename G::Prop>();
        d->iPropID = id;
        d->strPropDepict[0] = std::move(name);
        return d;
    }
};
using PropGames = ::testing::Types<QarvProps, RizodaProps>;
TYPED_TEST_SUITE(FishFamilyProps, PropGames);

TYPED_TEST(FishFamilyProps, APropIdGivenTwiceFailsOrKeepsTheFirstAsTheGameSays) {
    using M = typename TypeParam::Manage;
    typename TypeParam::Data data;
    data.m_lisPropConfData.push_back(this->prop(600, "first"));
    data.m_lisPropConfData.push_back(this->prop(600, "second"));
    data.m_lisPropConfData.push_back(this->prop(700, "after"));
    const auto parsed = M::ParseConfig(data);
    EXPECT_EQ(bool(parsed), !TypeParam::kTwinFails);
    EXPECT_EQ(M::GetPropName(600), "first");
    // A failed parse stops at the twin: nothing after it is known.
    EXPECT_EQ(M::GetPropName(700), TypeParam::kTwinFails ? "" : "after");
    EXPECT_EQ(M::m_bPropPromptInit, !TypeParam::kTwinFails);
}

TYPED_TEST(FishFamilyProps, EachGameKeepsItsOwnTable) {
    typename TypeParam::Data data;
    data.m_lisPropConfData.push_back(this->prop(601, "mine"));
    ASSERT_TRUE(TypeParam::Manage::ParseConfig(data));
    EXPECT_EQ(TypeParam::Manage::GetPropName(601), "mine");
    if constexpr (std::is_same_v<typename TypeParam::Manage, QARV_PropManage>)
        EXPECT_EQ(RiZoda1_PropManage::GetPropName(601), "");
    else
        EXPECT_EQ(QARV_PropManage::GetPropName(601), "");
}

}  // namespace
