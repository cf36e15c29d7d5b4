/*
 * Checks the converter that turns a folder of profile files into one persisted data object, and
 * the JSON and bundle forms in which that object is stored and read back. The fixtures come from
 * the source tree, and the converter's text for them must equal the copy kept in the bundle folder
 * byte for byte. The other tests cover assets and JSON that must be refused, what clearing the
 * object empties, and how a failed conversion names its cause.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileConverter.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "ProfileFixture.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/BundlePacker.h"
#include "engine/text/Codec.h"

namespace {

namespace conv = qarv_profile_converter;
// The build defines this path, so the tests find the fixtures from whatever directory they are
// started in.
const std::filesystem::path kSource = HALL_SOURCE_DIR;
const std::filesystem::path kFixtures = kSource / "content/fixtures/qarv_profiles";

// Read in binary so that line ends are not translated, since the result is compared byte for byte
// with the converter's output.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Records the converter's error and returns null, because the fatal assertions of GoogleTest work
// only in functions returning void. Callers therefore assert on the pointer before using it.
std::shared_ptr<QARV_PersistData> built() {
    auto data = conv::Build(kFixtures, slurp(kFixtures / "extra.json"));
    EXPECT_TRUE(data) << data.error();
    return data ? *data : nullptr;
}

TEST_F(ProfileTest, ConverterBuildsEveryList) {
    auto data = built();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->m_listBetInfo.size(), 4u);
    EXPECT_EQ(data->m_listBetInfo[1]->unlockAwardGold, 2000);
    ASSERT_EQ(data->m_lisFishConfData.size(), 2u);  // index_2 is missing
    EXPECT_EQ(data->m_lisFishConfData[0]->chuansong_Scale, 1.0f);  // 20 columns
    EXPECT_EQ(data->m_lisFishConfData[1]->chuansong_OffX, -12.5f);  // 21 columns
    EXPECT_EQ(data->m_lisFishConfData[1]->m_listFishName, (std::vector<std::string>{"美人鱼", "Mermaid"}));
    ASSERT_EQ(data->m_listLevelInfo.size(), 30u);  // the fixture's level file is in the "MIRROR" form
    EXPECT_EQ(data->m_listLevelInfo[1]->exp, 200);
    EXPECT_EQ(data->m_listLevelInfo[29]->totalExp, 600);
    ASSERT_EQ(data->m_listSysBuyAttri.size(), 2u);
    ASSERT_EQ(data->m_lisPropConfData.size(), 2u);
    EXPECT_EQ(data->m_lisPropConfData[0]->iUseCDTime, 3000);
    EXPECT_EQ(data->m_lisPropConfData[1]->strPropPrompt, "");
    EXPECT_EQ(data->m_listActiveSkillAttri.size(), 2u);
    EXPECT_EQ(data->m_lisReliefTimes.vec(), (std::vector<int32_t>{60, 120, 300}));
    EXPECT_EQ(data->m_tLryLevelAttri->m_iFishNumNeedMax, 10);
    // The converter names the folder: the app's own profile folder is left alone.
    EXPECT_FALSE(std::filesystem::exists(profiles()));
}

TEST_F(ProfileTest, ConverterOutputReadsBackAsItsInput) {
    auto data = built();
    ASSERT_TRUE(data);
    // This text is also compared with the stored bundle copy at the end of the test, so a change
    // to the converter's output or to the fixtures means that file has to be written again.
    const std::string fixture = conv::FixtureText(*data);
    testsupport::TempDir root("qarv_profile_res");
    std::ofstream(root / "profile.data.json", std::ios::binary) << fixture;
    engine::BuiltinResources resources(root.str());
    auto back = QARV_PersistData::FromAsset(resources.load("profile"));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ((*back)->ToJson(), data->ToJson());
    // A missing sound name must survive the round trip as no value, distinct from a name that is
    // present.
    EXPECT_EQ((*back)->m_lisFishConfData[0]->m_iMusicDead, "fishdead_1");
    EXPECT_EQ((*back)->m_lisFishConfData[1]->m_iMusicDead, std::nullopt);

    // The same JSON as bytes ("base64" fixtures) reads the same.
    const std::string json = data->ToJson();
    // The text part stays empty and the JSON travels in the byte buffer, so this goes through the
    // reader's other source.
    auto binary = std::make_shared<engine::DataAsset>("p", QARV_PersistData::kKind, std::string(),
                                                      engine::ByteBuffer(json.begin(), json.end()));
    auto fromBytes = QARV_PersistData::FromAsset(binary);
    ASSERT_TRUE(fromBytes) << fromBytes.error();
    EXPECT_EQ((*fromBytes)->ToJson(), json);

    // The bundle's copy is the converter's output for the fixtures.
    EXPECT_EQ(slurp(kSource / "content/bundles/torvekby1/game/profiles/qarv_persistdata/qarv_persistdata.data.json"),
              fixture);
}

TEST_F(ProfileTest, BundleFolderPacksAndReadsBack) {
    testsupport::TempDir out("qarv_profile_pack");
    engine::pack::Options options;
    // The packer puts a head made from the file's stem in front of each bundle. Opening it below
    // passes the head length for the same name, without which reading would not begin at the
    // bundle itself.
    options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
    std::string error;
    ASSERT_TRUE(engine::pack::packFolder((kSource / "content/bundles").string(), "torvekby1", out.str(), options, error))
        << error;
    auto bundle = engine::Bundle::openFile((out / "torvekby1/game/profiles/qarv_persistdata.ab").string(),
                                           AbHeadRule::headLength("qarv_persistdata"));
    ASSERT_TRUE(bundle);
    auto data = QARV_PersistData::FromAsset(bundle->load("qarv_persistdata"));
    ASSERT_TRUE(data) << data.error();
    EXPECT_EQ((*data)->m_listBetInfo.size(), 4u);
}

TEST_F(ProfileTest, OtherAssetsAndBadJsonAreRefused) {
    EXPECT_FALSE(QARV_PersistData::FromAsset(nullptr));
    // The content would be a valid empty object, so it is the kind name that gets this asset
    // refused.
    auto other = std::make_shared<engine::DataAsset>("x", "QARV_FishConfigs", "{}", engine::ByteBuffer());
    auto r = QARV_PersistData::FromAsset(other);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("not QARV_PersistData"), std::string::npos);
    // These range from empty text and a wrong root to a null list entry, a number given as a
    // string, 3000000000 where int32 ends at 2147483647, a null object and a list of six strings.
    const char* bad[] = {"", "[]", R"({"m_listBetInfo": [null]})", R"({"m_listBetInfo": [{"goldValue": "5"}]})",
                         R"({"m_listBetInfo": [{"unlockLevel": 3000000000}]})", R"({"m_tLryLevelAttri": null})",
                         R"({"m_lisPropConfData": [{"strPropDepict": ["a","b","c","d","e","f"]}]})"};
    for (const char* text : bad) EXPECT_FALSE(QARV_PersistData::FromJson(text)) << text;
    // Gold values are 64 bits wide, so 9000000000 fits here although it would not fit an unlock
    // level. Unknown keys are skipped and absent fields stay 0.
    auto ok = QARV_PersistData::FromJson(R"({"m_listBetInfo": [{"goldValue": 9000000000}], "unknown": 1})");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ((*ok)->m_listBetInfo[0]->goldValue, 9000000000);
    EXPECT_EQ((*ok)->m_listBetInfo[0]->unlockLevel, 0);
}

TEST_F(ProfileTest, ClearEmptiesSomeListsInPlace) {
    auto data = built();
    ASSERT_TRUE(data);
    // The bet profiles take over the same list object and not a copy, which is why clearing the
    // data below also empties their static list.
    ASSERT_TRUE(QARV_BetProfiles::ParseConfig(*data));
    // Both lists get an entry so that the difference shows: Clear empties the first and leaves the
    // second.
    data->m_lisPlayerLevelConf.push_back(3);
    data->m_lisMilitaryRankConf.push_back("rank");
    data->Clear();
    EXPECT_TRUE(QARV_BetProfiles::s_listBetInfo.empty());
    EXPECT_TRUE(data->m_lisFishConfData.empty() && data->m_lisPropConfData.empty() &&
                data->m_listSysBuyAttri.empty() && data->m_lisPlayerLevelConf.empty() && data->m_lisLryAttri.empty());
    // Clear does not reach these lists, so code that fills the object again must not count on
    // finding them empty.
    EXPECT_EQ(data->m_listLevelInfo.size(), 30u);
    EXPECT_EQ(data->m_lisMilitaryRankConf.size(), 1u);
    EXPECT_EQ(data->m_listActiveSkillAttri.size(), 2u);
    EXPECT_EQ(data->m_lisReliefTimes.size(), 3u);
    EXPECT_EQ(data->m_lisFirstPackageAttri.size(), 1u);
}

TEST_F(ProfileTest, ConverterStopsAtTheFirstBadProfile) {
    testsupport::TempDir folder("qarv_profile_src");
    for (const char* name : conv::kProfiles)
        std::filesystem::copy_file(kFixtures / name, folder / name);
    // The extra JSON is optional: a folder with all profiles builds without it.
    EXPECT_TRUE(conv::Build(folder.path(), std::nullopt));
    // A row with too few columns fails the build, and the error gives both the file and the row.
    std::ofstream(folder / "fish.conf", std::ios::binary) << "[info]\nindex_1=1\t2\n";
    auto r = conv::Build(folder.path(), std::nullopt);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("fish.conf index_1"), std::string::npos);
    std::filesystem::remove(folder / "prop.conf");
    // The good fish file has to come back first. The build stops at the first bad profile, so the
    // error could otherwise be about this file and not the missing prop.conf.
    std::filesystem::copy_file(kFixtures / "fish.conf", folder / "fish.conf", std::filesystem::copy_options::overwrite_existing);
    r = conv::Build(folder.path(), std::nullopt);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("prop.conf"), std::string::npos);
    EXPECT_FALSE(conv::Build(folder.path(), std::string("{")));
}

}  // namespace
