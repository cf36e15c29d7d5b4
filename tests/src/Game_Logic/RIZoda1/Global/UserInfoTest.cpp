// The local player's props and level inside the second fishing game.
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using U = RiZoda1_UserInfo;

// The props and the level functions are static members of U, so the constructor and the destructor
// both reset them. Without that, props added by one test would still be held in the next.
class RiZoda1UserInfo : public ::testing::Test {
protected:
    RiZoda1UserInfo() {
        engine::Platform::reset().setSandbox(sandbox.path());
        registerRiZoda1ShellBindings();
        U::Reset();
        // Easily checked level functions: 1234 experience gives level 1234 / 100 = 12 and percent
        // 34. The third packs both of its arguments into one number, so level 3 with 45 experience
        // gives 3045 and shows that both arrived.
        U::levelTable.GetUserLevel = [](int64_t exp) { return static_cast<int32_t>(exp / 100); };
        U::levelTable.GetLevelPercent = [](int64_t exp) { return static_cast<int32_t>(exp % 100); };
        U::levelTable.GetLevelPercent1 = [](int32_t lv, int64_t exp) { return lv * 1000 + static_cast<int32_t>(exp); };
    }
    ~RiZoda1UserInfo() override {
        U::Reset();
        U::levelTable = {};
        // The level test installs records of its own as the current one; clearing it keeps them
        // from reaching later tests.
        Bs_GlobalData::setCurrent(nullptr);
    }
    testsupport::TempDir sandbox{"rizoda1_user"};
    // Owned and used counts as one pair. {-1, -1} stands for a prop with no record, which must
    // stay distinct from a held prop whose counts are {0, 0}.
    static std::pair<int32_t, int32_t> counts(int32_t id) {
        auto p = U::GetPropInfo(id);
        return p ? std::pair{p->iPropNum, p->iPropUsed} : std::pair{-1, -1};
    }
};

TEST_F(RiZoda1UserInfo, SignedAmountsAddOwnedOrUsed) {
    struct Step {
        int32_t amount;
        std::pair<int32_t, int32_t> after;  // owned, used; -1 when not held
        // The steps build on each other, and available is owned minus used. -3 on a prop not held
        // makes no record; 5 makes it owned 5; -3 then raises used to 3, leaving 2; 4 raises owned
        // to 9, leaving 9 - 3 = 6.
        int32_t available;
    } steps[] = {{-3, {-1, -1}, 0}, {5, {5, 0}, 5}, {-3, {5, 3}, 2}, {4, {9, 3}, 6}};
    for (const auto& s : steps) {
        U::AddProp(10301, s.amount);
        EXPECT_EQ(counts(10301), s.after) << s.amount;
        EXPECT_EQ(U::GetPropNum(10301), s.available) << s.amount;
    }
    // An amount of zero does create a record, unlike a negative amount for a prop not held.
    U::AddProp(10300, 0);
    EXPECT_EQ(counts(10300), (std::pair{0, 0}));
    EXPECT_EQ(U::GetPropInfo(99), nullptr);
}

TEST_F(RiZoda1UserInfo, AWholeRecordKeepsTheStoredTime) {
    U::PropInfoMDef first{10302, 4, 77, 1};
    U::AddProp(first);
    // A second whole record for the same id replaces the counts, but the time stays 77 and the new
    // 88 is dropped.
    U::AddProp(U::PropInfoMDef{10302, 9, 88, 2});
    auto held = U::GetPropInfo(10302);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->iPropNum, 9);
    EXPECT_EQ(held->iPropUsed, 2);
    EXPECT_EQ(held->iLastTime, 77);
}

TEST_F(RiZoda1UserInfo, JsonImportStopsAtTheFirstBadMember) {
    testsupport::LogCapture log;
    // Numbers and numeric texts; the same prop twice keeps the second counts.
    ASSERT_TRUE(U::AddPropFromJson(R"({"a": {"id": 10301, "num": "5", "time": 3, "used": 1},
                                      "b": {"id": "10301", "num": 8, "time": "4", "used": "2"},
                                      "c": {"id": 10303, "num": 1, "time": 0, "used": 0}})"));
    // Three members leave two records, because the number 10301 and the text "10301" name the same
    // prop.
    EXPECT_EQ(U::s_mapProps.size(), 2u);
    EXPECT_EQ(counts(10301), (std::pair{8, 2}));
    // The later member brought time "4", yet the 3 of the first one is kept, as with whole
    // records.
    EXPECT_EQ(U::GetPropInfo(10301)->iLastTime, 3);

    struct Bad {
        // In each text x is good and y is bad: a missing "used", a fractional text, a number of
        // 2^32 that does not fit 32 bits, and a member that is no object.
        const char* json;
    } bad[] = {{R"({"x": {"id": 10304, "num": 1, "time": 0, "used": 0}, "y": {"id": 10305, "num": 1, "time": 0}})"},
               {R"({"x": {"id": 10304, "num": 1, "time": 0, "used": 0}, "y": {"id": 10305, "num": "1.5", "time": 0, "used": 0}})"},
               {R"({"x": {"id": 10304, "num": 1, "time": 0, "used": 0}, "y": {"id": 10305, "num": 4294967296, "time": 0, "used": 0}})"},
               {R"({"x": {"id": 10304, "num": 1, "time": 0, "used": 0}, "y": 3})"}};
    for (const auto& b : bad) {
        // Prop 10304 is taken out before each import, so finding it afterwards proves that this
        // import added it.
        U::s_mapProps.erase(10304);
        EXPECT_FALSE(U::AddPropFromJson(b.json)) << b.json;
        EXPECT_NE(U::GetPropInfo(10304), nullptr) << b.json;  // the member before stays
        EXPECT_EQ(U::GetPropInfo(10305), nullptr) << b.json;
    }
    // Broken text is a failure, while an empty text and an empty object count as success and log
    // that nothing was found.
    EXPECT_FALSE(U::AddPropFromJson("{not json"));
    for (const char* none : {"", "{}"}) EXPECT_TRUE(U::AddPropFromJson(none));
    EXPECT_EQ(log.count("no prop found!!!"), 2);
}

TEST_F(RiZoda1UserInfo, ExperienceSetsTheLevelOnlyUpToVersion101) {
    struct Case {
        const char* version;
        // With "1.01" the 1234 experience becomes level 12 and percent 34; with "1.02" both keep
        // the 7 set below.
        int32_t level, percent;
    } cases[] = {{"1.01", 12, 34}, {"1.02", 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());  // the version number is cached per record
        engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSelfVersion",
                                                                std::string(c.version));
        U::iNowLv = 7;
        U::iNowLvPercent = 7;
        // The experience itself is stored under both versions; just the derived level and percent
        // depend on the version.
        U::set_iExp(1234);
        EXPECT_EQ(U::iExp(), 1234);
        EXPECT_EQ(U::iNowLv, c.level);
        EXPECT_EQ(U::iNowLvPercent, c.percent);
    }
    // Here the level is given and not derived, so the percent comes from GetLevelPercent1: 3 *
    // 1000 + 45 = 3045.
    U::SetNowLevelAndExp(3, 45);
    EXPECT_EQ(U::iNowLv, 3);
    EXPECT_EQ(U::iNowExp, 45);
    EXPECT_EQ(U::iNowLvPercent, 3045);
}

TEST_F(RiZoda1UserInfo, Scripts) {
    testsupport::ScriptHost lua;
    // A failed import reaches a script as an error, which is why the incomplete record goes
    // through pcall. The signed amounts act as in C++: 6 owned and 2 used leave 4.
    ASSERT_TRUE(lua.run(R"(
        RiZoda1_UserInfo.AddProp(10301, 6)
        RiZoda1_UserInfo.AddProp(10301, -2)
        n = RiZoda1_UserInfo.GetPropNum(10301)
        RiZoda1_UserInfo.AddPropFromJson('{"p": {"id": 10306, "num": 2, "time": 0, "used": 0}}')
        ok = pcall(RiZoda1_UserInfo.AddPropFromJson, '{"p": {"id": 1}}')
        RiZoda1_UserInfo.iMaxBetValue = 5000
    )"));
    EXPECT_EQ(lua.global("n").asInt(), 4);
    EXPECT_FALSE(lua.global("ok").asBool());
    EXPECT_EQ(U::GetPropNum(10306), 2);
    EXPECT_EQ(U::iMaxBetValue, 5000);
}

}  // namespace
