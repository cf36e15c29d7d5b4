/*
 * Exercises the object that holds the hall's shared state, reached through one current instance
 * that is created on first use and can be replaced as a whole. Values enter it through a server
 * reply, the server clock, plain fields or a script, and the tests read them back through its
 * accessors. The JSON accessors work on the last stored reply and convert by a type name. The fish
 * lookups differ in that they are static and read a separate singleton.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/HallJson.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"

using namespace halldatatest;

namespace {

// Puts a parsed document where getJsonData and getJsonDataStr read it, replacing the earlier one.
// The assertion leaves only this helper, so after a parse failure the calling test goes on with
// the old reply.
void setReply(const std::string& text) {
    auto json = engine::parseJson(text);
    ASSERT_TRUE(json) << json.error();
    Bs_GlobalData::current()->dataJson = std::make_shared<const engine::Json>(*json);
}

}  // namespace

class GlobalDataTest : public DataTest {};

// Replacing the current object also replaces the tables it owns: the game list's version is back
// to -1, not the 7 set before. Nothing kept in the old object carries over.
TEST_F(GlobalDataTest, CurrentIsCreatedOnceAndReplacedWhole) {
    Bs_GlobalData* first = Bs_GlobalData::current();
    EXPECT_EQ(Bs_GlobalData::current(), first);
    first->m_iTimeGap2Server = 99;
    first->gameInfo()->iConfigVersion = 7;
    Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
    Bs_GlobalData* fresh = Bs_GlobalData::current();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->m_iTimeGap2Server, 0);
    EXPECT_EQ(fresh->gameInfo()->iConfigVersion, -1);
    ASSERT_NE(fresh->userInfo, nullptr);
    ASSERT_NE(fresh->fbInfo, nullptr);
    EXPECT_EQ(fresh->fbTmpInfo, nullptr);
    EXPECT_FLOAT_EQ(fresh->mainCameraWidth, 0.59f);
    EXPECT_FLOAT_EQ(fresh->mainCameraWidth_h, 0.72f);
    ASSERT_EQ(fresh->byGameId.size(), 1u);
    EXPECT_EQ(fresh->byGameId[0], "550");
}

TEST_F(GlobalDataTest, ServerClockKeepsTheGapAndShowsUtc8) {
    // The reference stays valid for the test because nothing here replaces the current object.
    Bs_GlobalData& g = *Bs_GlobalData::current();
    const int64_t device = kEpochMs / 1000;
    const int64_t tm = device + 3600;  // the server is an hour ahead
    g.setServerTime(tm);
    EXPECT_EQ(g.m_iTimeGap2Server, 3600);
    EXPECT_EQ(g.m_iServerTimeStamp, tm);
    EXPECT_EQ(g.getServerTimeStamp(), tm);
    engine::DateTime expected =
        engine::DateTime::fromTicks(engine::kUnixEpochTicks + (tm + 8 * 3600) * engine::kTicksPerSecond);
    // The displayed time adds a fixed eight hours to the server's stamp. The stamp is 23:13:20 UTC
    // on the 14th, which shows as 07:13:20 on the 15th, whatever the device's time zone is.
    EXPECT_EQ(g.getServerTime(), expected);
    EXPECT_EQ(g.getServerTime().toString("yyyy-MM-dd HH:mm:ss"), "2023-11-15 07:13:20");
    // The gap stays as the device clock moves on.
    engine::WallClock::advance(10.0);
    // The stamp is computed anew from the device clock plus the stored gap, so ten seconds later
    // it is ten seconds higher without another call to setServerTime.
    EXPECT_EQ(g.getServerTimeStamp(), tm + 10);
}

TEST_F(GlobalDataTest, JsonDataByTypeName) {
    setReply(R"({"i": 2, "r": 2.5, "big": 4294967298, "s": "txt", "b": true, "o": {"k": 1}, "neg": -1})");
    const Bs_GlobalData& g = *Bs_GlobalData::current();
    struct Case {
        const char* key;
        const char* type;
        engine::Value expected;
    };
    // Type names ignore case. 4294967298 is 2^32 + 2, so its low 32 bits are 2, and -1 as a byte
    // keeps the low 8 bits, 255. "float" takes a whole number and returns it as a real one.
    const Case cases[] = {
        {"i", "int", engine::Value(2)},
        {"i", "INT", engine::Value(2)},
        {"i", "long", engine::Value(2)},
        {"big", "int", engine::Value(2)},  // low 32 bits of a wider integer
        {"big", "long", engine::Value(int64_t(4294967298))},
        {"neg", "byte", engine::Value(255)},
        {"neg", "short", engine::Value(-1)},
        {"i", "float", engine::Value(2.0)},
        {"i", "decimal", engine::Value(2)},
        {"r", "double", engine::Value(2.5)},
        {"s", "string", engine::Value("txt")},
        {"b", "bool", engine::Value(true)},
        {"b", "Boolean", engine::Value(true)},
    };
    for (const Case& c : cases) {
        engine::Value v = g.getJsonData(c.key, c.type);
        EXPECT_EQ(v, c.expected) << c.key << " as " << c.type << " gave " << v.toString();
    }
    // The node itself for no, "object" or an unknown type name.
    for (const char* type : {"", "object", "vector"}) {
        engine::Value v = g.getJsonData("o", type);
        // The result is a boxed node, not a copy as text, so a caller can go on reading inside it.
        const HallJson* node = v.boxedAs<HallJson>();
        ASSERT_NE(node, nullptr) << type;
        EXPECT_EQ(engine::dumpJson(node->json()), R"({"k":1})");
    }
    EXPECT_TRUE(g.getJsonData("missing", "int").isNil());
    EXPECT_EQ(*g.getJsonDataStr("o"), R"({"k":1})");
    EXPECT_FALSE(g.getJsonDataStr("missing"));
}

// The kinds are strict and partly unexpected: "float" accepts a whole number but refuses 2.5,
// while "double" accepts 2.5 but refuses a whole number. A number given as text is not converted,
// and a mismatch throws instead of returning nil as a missing key does.
TEST_F(GlobalDataTest, JsonDataKindMismatchesFail) {
    setReply(R"({"i": 2, "r": 2.5, "s": "3"})");
    const Bs_GlobalData& g = *Bs_GlobalData::current();
    const std::pair<const char*, const char*> cases[] = {
        {"r", "float"}, {"i", "double"}, {"r", "int"}, {"s", "int"}, {"i", "string"}, {"i", "bool"}};
    for (const auto& [key, type] : cases) EXPECT_THROW(g.getJsonData(key, type), JsonKindError) << key << " " << type;
}

// Before any reply has been stored, both accessors answer as for a missing key and do not throw.
TEST_F(GlobalDataTest, JsonDataWithoutReplyIsNone) {
    EXPECT_TRUE(Bs_GlobalData::current()->getJsonData("i", "int").isNil());
    EXPECT_FALSE(Bs_GlobalData::current()->getJsonDataStr("i"));
}

// "2.05" becomes 205 and is stored in g_iAppVerNum. Later changes of the app version no longer
// show, since the stored number is returned.
TEST_F(GlobalDataTest, AppVersionNumberIsCached) {
    setAppVersion("2.05");
    Bs_GlobalData& g = *Bs_GlobalData::current();
    EXPECT_EQ(g.getAppVerNum(), 205);
    setAppVersion("3.00");
    EXPECT_EQ(g.getAppVerNum(), 205);
    EXPECT_EQ(g.g_iAppVerNum, 205);
}

TEST_F(GlobalDataTest, AppVersionNumberEdges) {
    setAppVersion("");
    Bs_GlobalData& g = *Bs_GlobalData::current();
    EXPECT_EQ(g.getAppVerNum(), 0);
    // 0 also stands for "not computed yet", so an empty version leaves the door open and the next
    // call reads 1.23 as 123.
    EXPECT_EQ(g.g_iAppVerNum, 0);  // not cached
    setAppVersion("1.23");
    EXPECT_EQ(g.getAppVerNum(), 123);
    // A separate object is needed here, because g already holds 123 and would return it without
    // looking at the malformed version.
    Bs_GlobalData other;
    setAppVersion("1.2.3");
    EXPECT_THROW(other.getAppVerNum(), std::invalid_argument);
}

// Entries are converted to numbers one by one, so " 1234" matches despite its space. The walk ends
// at the first match, hence a bad entry throws only if it stands before the matching one.
TEST_F(GlobalDataTest, TrackerWhiteList) {
    Bs_GlobalData& g = *Bs_GlobalData::current();
    g.userInfo->iUserId = 1234;
    EXPECT_FALSE(g.isOpenTracker());  // the default list "-1"
    g.lstTrickerWhiteList = engine::Array<std::string>{"7", " 1234"};
    EXPECT_TRUE(g.isOpenTracker());
    g.lstTrickerWhiteList = engine::Array<std::string>{};
    EXPECT_FALSE(g.isOpenTracker());
    g.lstTrickerWhiteList = engine::Array<std::string>{"1234", "x"};
    EXPECT_TRUE(g.isOpenTracker());  // stops at the first match
    g.lstTrickerWhiteList = engine::Array<std::string>{"x", "1234"};
    EXPECT_THROW(g.isOpenTracker(), std::invalid_argument);
}

TEST_F(GlobalDataTest, NamedValues) {
    Bs_GlobalData& g = *Bs_GlobalData::current();
    EXPECT_TRUE(g.get("k").isNil());
    g.set("k", engine::Value(1));
    g.set("k", engine::Value("two"));
    EXPECT_EQ(g.get("k"), engine::Value("two"));
}

TEST_F(GlobalDataTest, FishLookups) {
    FishLockPanelConfig& fish = *FishLockPanelConfig::GetInst();
    // The fish table is a singleton that outlives the test, so it is emptied before use and again
    // at the end; otherwise the counts would include entries from elsewhere.
    fish.clear();
    // Every fish goes under game id 57, which leaves 56 as the id with no entries.
    auto add = [&](int32_t id, int32_t type, int32_t value) {
        auto f = std::make_shared<FishInfoData>();
        f->iFishId = id;
        f->iFishType = type;
        f->iFishValue = value;
        fish.addFishInfo(57, f);
    };
    add(30, 1, 300);
    add(10, 2, 100);
    add(20, 1, 200);
    EXPECT_EQ(Bs_GlobalData::GetFishConfigListCount(57), 3);
    EXPECT_EQ(Bs_GlobalData::GetFishConfigListCount(56), 0);
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByIndex(0, 57)->iFishId, 30);  // insertion order
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByIndex(3, 57), nullptr);
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByIndex(-1, 57), nullptr);
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByIndex(0, 56), nullptr);
    EXPECT_EQ(Bs_GlobalData::GetFishTypeConfigListCount(1, 57), 2);
    // The index counts only fish of the given type: type 1 has 30 and then 20, so index 1 is fish
    // 20, although it is third in the full list.
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByTypeAndIndex(1, 1, 57)->iFishId, 20);
    EXPECT_EQ(Bs_GlobalData::GetFishInfoByTypeAndIndex(1, 2, 57), nullptr);
    EXPECT_EQ(Bs_GlobalData::GetFishValueInfoByFishId(10, 57), 100);
    // An unknown fish gives the value 0 and no error, so a caller cannot tell it from a fish worth
    // 0.
    EXPECT_EQ(Bs_GlobalData::GetFishValueInfoByFishId(11, 57), 0);
    fish.clear();
}

TEST_F(GlobalDataTest, ScriptsReadAndWriteFields) {
    auto* L = hallState();
    ASSERT_NE(L, nullptr);
    setReply(R"({"n": 5, "o": {"a": [1, "x"]}})");
    Bs_GlobalData::current()->userInfo->iUserId = 77;
    std::string error;
    // Must be set before the script runs, so that the text of a failed assert inside it reaches
    // the test's message.
    L->setErrorHook([&](const std::string& t) { error += t; });
    // The script works on the same object as the C++ code, so its writes are checked from C++
    // afterwards. Indexes count from 0 here, not from 1 as in plain Lua: byGameId[0] is the first
    // entry and get(1) of the list is "x".
    ASSERT_TRUE(L->doString(R"(
        local g = Bs_GlobalData.current
        g.ChatIP = "10.0.0.1"
        g.ChatPORT = 9000
        g.byGameId[0] = "56"
        g:set("v", "w")
        assert(g.userInfo.iUserId == 77)
        assert(g:getJsonData("n", "int") == 5)
        local o = g:getJsonData("o", "object")
        assert(o:get("a"):get(1) == "x")
        assert(g:getJsonDataStr("n") == "5")
        assert(Bs_GlobalData.FishGameId.TORVEKY1 == 57)
        assert(Bs_GlobalData.iMaxVipLevel == 5)
        assert(g.gameInfo.iConfigVersion == -1)
    )", "globaldata")) << error;
    const Bs_GlobalData& g = *Bs_GlobalData::current();
    EXPECT_EQ(g.ChatIP, "10.0.0.1");
    EXPECT_EQ(g.ChatPORT, 9000);
    EXPECT_EQ(g.byGameId[0], "56");
    EXPECT_EQ(g.get("v"), engine::Value("w"));
}
