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

#include "Game_Logic/By/Data/By_PersistData.h"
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
    // An empty column does not keep its place: those after it move left by one. Lines written for
    // this helper therefore fill unused columns with 0 or x.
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
    // There are 21 ready columns. A smaller n cuts from the right and a larger one pads with 9, so
    // n = 20 keeps the 1.25 but loses the -4.5.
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
// The two constants are where the games disagree: the portal scale of a row too short to carry
// one, and the icon name when its column holds 0. This game keeps the 0 as text and leaves the
// scale at 0.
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
    // The column holds 3, so the value is multiplied by 1000 on reading.
    EXPECT_EQ(prop.iUseCDTime, 3000);
    EXPECT_EQ(prop.iUseLevelLimit, 5);
    EXPECT_EQ(prop.iconName, TypeParam::kZeroIcon);
    EXPECT_EQ(prop.GetPropName(), "box");
    EXPECT_EQ(prop.GetNoteByIndex(1), "");
    // The name is the first of the notes and the second reads as empty because its column is 0, so
    // the joined text is box, nothing, third. The first-get note is not part of it.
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
    // The row does have the 1.25 in its twentieth column, but the portal values are taken together
    // or not at all, so the game's default stands.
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
    // Says whether ParseConfig gives up at a repeated prop id or skips the repeat and goes on.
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
    // The prop table is static and outlives a test, so it is emptied before and after each one;
    // otherwise ids from one test would be found in the next.
    FishFamilyProps() {
        LogManager::getInst()->resetRates();
        G::Manage::Reset();
    }
    ~FishFamilyProps() override { G::Manage::Reset(); }
    static std::shared_ptr<typename G::Prop> prop(int32_t id, std::string name) {
        auto d = std::make_shared<typename G::Prop>();
        d->iPropID = id;
        // Slot 0 is the one GetPropName reads; the further slots hold the notes.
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
    // The first record survives even a failed parse: what was added before the repeat is not
    // rolled back.
    EXPECT_EQ(M::GetPropName(600), "first");
    // A failed parse stops at the twin: nothing after it is known.
    EXPECT_EQ(M::GetPropName(700), TypeParam::kTwinFails ? "" : "after");
    EXPECT_EQ(M::m_bPropPromptInit, !TypeParam::kTwinFails);
}

TYPED_TEST(FishFamilyProps, ClassificationsById) {
    using P = typename TypeParam::Manage;
    // The ids just outside each group are included to pin its edges. 20 and 29 enclose the fuzhi
    // cards, 403 and 407 the jd cards. A miss is -1 for the first kind and 0 for the second, so
    // callers cannot test both alike.
    const struct {
        int32_t id, fuzhi, jd;
    } cases[] = {{20, -1, 0},  {21, 10, 0},  {24, 50, 0},    {25, 100, 0},  {28, 500, 0},
                 {29, -1, 0},  {403, -1, 0}, {404, -1, 1000}, {405, -1, 600}, {406, -1, 300},
                 {407, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(P::GetFuzhiCdAmount(c.id), c.fuzhi) << c.id;
        EXPECT_EQ(P::GetJdCdValue(c.id), c.jd) << c.id;
    }
    // Both ends belong to the range: 606 and 609 are gun bases, 605 and 610 are not.
    EXPECT_TRUE(P::CheckPropIfGunBase(606) && P::CheckPropIfGunBase(609));
    EXPECT_FALSE(P::CheckPropIfGunBase(605) || P::CheckPropIfGunBase(610));
    EXPECT_TRUE(P::IsForgeMaterial(350) && P::IsForgeMaterial(354) && !P::IsForgeMaterial(355));
    EXPECT_TRUE(P::IsPhoneFuzhiCd(401) && !P::IsPhoneFuzhiCd(404));
    EXPECT_TRUE(P::IsJdCd(404) && !P::IsJdCd(403));
}

TYPED_TEST(FishFamilyProps, LookUpsDefaultsAndSharedDescriptions) {
    using P = typename TypeParam::Manage;
    using Type = decltype(TypeParam::Prop::iPropType);
    typename TypeParam::Data data;
    auto cd = this->prop(700, "prop700");
    cd->iPropType = Type::Type_FishCd;
    cd->iMaxNum = 7;
    auto box = this->prop(600, "prop600");
    box->iconName = "box";
    box->strPropDepict[1] = " opens";
    box->iMaxNum = 3;
    // The higher id goes in first on purpose, so that the last description added and the highest
    // id are different records for the final check.
    data.m_lisPropConfData.push_back(cd);
    data.m_lisPropConfData.push_back(box);
    ASSERT_TRUE(P::ParseConfig(data));
    EXPECT_EQ(P::GetPropType(700), 5);
    EXPECT_EQ(P::GetPropIconName(600), "box");
    EXPECT_EQ(P::GetPropName(600), "prop600");
    EXPECT_EQ(P::GetPropMaxNum(700), 7);
    EXPECT_EQ(P::GetPropMaxNum(600), 3);
    // An id without description.
    EXPECT_EQ(P::GetPropType(9), -1);
    EXPECT_EQ(P::GetPropMaxNum(9), 0);
    EXPECT_EQ(P::GetPropIconName(9), "");
    EXPECT_FALSE(P::CheckPropIfInPack(9));
    EXPECT_FALSE(P::CheckPropIfCanPresent(600));
    // The table shares its records with the profile data, so this mark also changes the record in
    // data. For an id without description, as with 9 below, the call has to return without harm.
    P::SetPropCanPresent(600);
    EXPECT_TRUE(P::CheckPropIfCanPresent(600));
    EXPECT_EQ(data.m_lisPropConfData[1]->iCanPrecent, 1);  // the profile data's own record
    P::SetPropCanPresent(9);
    // The last description added, not the highest id.
    EXPECT_EQ(P::GetPropManageUseAllText(), "prop600 opens");
}

TYPED_TEST(FishFamilyProps, EachGameKeepsItsOwnTable) {
    typename TypeParam::Data data;
    data.m_lisPropConfData.push_back(this->prop(601, "mine"));
    ASSERT_TRUE(TypeParam::Manage::ParseConfig(data));
    EXPECT_EQ(TypeParam::Manage::GetPropName(601), "mine");
    // The other game's table must not know the id. It is empty at this point because the tests
    // that fill it reset it when they end.
    if constexpr (std::is_same_v<typename TypeParam::Manage, QARV_PropManage>)
        EXPECT_EQ(RiZoda1_PropManage::GetPropName(601), "");
    else
        EXPECT_EQ(QARV_PropManage::GetPropName(601), "");
}

// The profile data of each game is the family's data under the game's kind:
// a game reads its own data back and refuses another game's by that name.
template <class D>
class FishFamilyData : public ::testing::Test {};
using DataGames = ::testing::Types<By_PersistData, QARV_PersistData, RiZoda1_PersistData>;
TYPED_TEST_SUITE(FishFamilyData, DataGames);

TYPED_TEST(FishFamilyData, ReadsItsOwnKindBackAndRefusesAnotherGames) {
    using D = TypeParam;
    D data;
    data.m_lisReliefTimes.push_back(4);
    data.m_tLryLevelAttri->m_iFishNumNeedMin = 6;
    auto asset = data.ToAsset("profiles");
    EXPECT_EQ(asset->kind(), D::kKind);
    auto back = D::FromAsset(asset);
    ASSERT_TRUE(back) << back.error();
    // The reader has to return the game's own type, not a common base, and this is settled at
    // compile time.
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(*back)>, std::shared_ptr<D>>);
    EXPECT_EQ((*back)->m_lisReliefTimes.size(), 1u);
    EXPECT_EQ((*back)->m_tLryLevelAttri->m_iFishNumNeedMin, 6);

    using Other = std::conditional_t<std::is_same_v<D, QARV_PersistData>, By_PersistData, QARV_PersistData>;
    // Other is picked so that it differs from D: the QARV data is tried with a By asset and the
    // other two with a QARV asset. The error must name the kind that was expected.
    auto foreign = D::FromAsset(Other().ToAsset("profiles"));
    ASSERT_FALSE(foreign);
    EXPECT_NE(foreign.error().find(std::string("not ") + D::kKind), std::string::npos) << foreign.error();
}

}  // namespace
