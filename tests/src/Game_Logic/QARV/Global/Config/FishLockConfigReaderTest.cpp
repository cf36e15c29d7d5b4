/*
 * Feeds small JSON documents to the lock-fish config reader and checks what reaches the shared
 * FishLockPanelConfig, the static lock time-out and the log. Most cases wrap their entries with
 * doc(), parse them for game 550 and read the table back through game(). A list with a bad entry
 * leaves no table at all, and a table already stored wins over a later parse. The config and the
 * time-out are static state that outlives a test, so the fixture resets both before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Config/FishLockConfigReader.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/LogManager.h"
#include "support/LogCapture.h"

namespace {

class FishLockConfigReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();
        FishLockPanelConfig::GetInst()->clear();
        QARV_FishParam::m_fLockFishTimeout = 3.0f;
    }
    void TearDown() override {
        FishLockPanelConfig::GetInst()->clear();
        QARV_FishParam::m_fLockFishTimeout = 3.0f;
    }
    // The extra text lands in front of the by_lock_config key, so it has to bring its own trailing
    // comma, as "lockFishTimeout":4, does. The key value550 has to match the id 550 that game()
    // asks for.
    static std::string doc(const std::string& items, const std::string& extra = "") {
        return R"({)" + extra + R"("by_lock_config":{"value550":[)" + items + R"(]}})";
    }
    const FishLockPanelConfig::FishTable* game() { return FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(550); }
    testsupport::LogCapture log;
};

TEST_F(FishLockConfigReaderTest, MultiplesScaleAndOrder) {
    // A multiple of "5" gives the value 5 and "10-30" gives 30, but "10-30-70" also gives 30: the
    // second number counts, not the last or the largest.
    FishLockConfigReader::ParseFromConfig(
        doc(R"({"fishName":"a","fishId":9,"fishType":4,"fishMutiple":"5","fishScale":800},)"
            R"({"fishId":3,"fishType":4,"fishMutiple":"10-30"},)"
            R"({"fishName":"noid","fishMutiple":"7"},)"
            R"({"fishId":7,"fishType":2,"fishMutiple":"10-30-70"})"),
        550);
    const auto* table = game();
    ASSERT_NE(table, nullptr);
    // Four entries give three rows. The one without a fishId is still read and logged, with id 0
    // and value 7, but gets no row. The rows keep the order of the document, 9, 3, 7, and are not
    // sorted by id.
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[0].first, 9);
    EXPECT_EQ((*table)[1].first, 3);
    EXPECT_EQ((*table)[2].first, 7);
    EXPECT_EQ((*table)[0].second->iFishValue, 5);
    EXPECT_EQ((*table)[0].second->iFishScale, 800);
    EXPECT_EQ((*table)[0].second->strFishName, "a");
    EXPECT_EQ((*table)[1].second->iFishValue, 30);
    EXPECT_EQ((*table)[1].second->strMutiple, "10-30");
    // An entry that names no fishScale gets 960.
    EXPECT_EQ((*table)[1].second->iFishScale, 960);
    EXPECT_EQ((*table)[2].second->iFishValue, 30);
    EXPECT_EQ(log.count(engine::log::Level::Info, "===FishLockPanelConfig::ParseFromConfig1===0,FishType:0,iFishValue:7"), 1);
    EXPECT_EQ(log.count("ParseFromConfig1==="), 4);
    EXPECT_EQ(log.count("===FishLockPanelConfig::ParseFromConfig===lockFishTimeout:3"), 1);
    auto kind4 = FishLockPanelConfig::GetInst()->GetFishTypeRuleConfig(4, 550);
    ASSERT_NE(kind4, nullptr);
    // Fish 9 and 3 are of type 4 and fish 7 is of type 2, so the list by type holds two.
    EXPECT_EQ(kind4->size(), 2u);
}

TEST_F(FishLockConfigReaderTest, BadEntriesDropTheWholeGame) {
    struct Case {
        const char* items;
        const char* message;
    };
    // Where a good entry comes first, the null table shows that rows already read are dropped
    // along with the bad one.
    for (const Case& c : {Case{R"({"fishId":1,"fishMutiple":"5"},{"fishId":2,"fishMutiple":"many"})", "fishMutiple"},
                          Case{R"({"fishId":1},{"fishId":1})", "occurs twice"},
                          Case{R"({"fishId":"1"})", "fishId is not an integer"},
                          Case{R"(5)", "not an object"},
                          Case{R"({"fishId":1,"fishMutiple":5})", "fishMutiple is not a text"},
                          Case{R"({"fishId":1,"fishMutiple":"10-"})", "fishMutiple"}}) {
        SCOPED_TRACE(c.items);
        // The captured lines are emptied so that the counts of 1 belong to this case alone.
        log.lines.clear();
        FishLockConfigReader::ParseFromConfig(doc(c.items), 550);
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(log.count(engine::log::Level::Info, c.message), 1);
        EXPECT_EQ(log.count("iGameId:550"), 1);
    }
}

TEST_F(FishLockConfigReaderTest, SecondParseOfAGameKeepsTheFirst) {
    FishLockConfigReader::ParseFromConfig(doc(R"({"fishId":1,"fishMutiple":"5"})"), 550);
    // The second document differs in both id and multiple, so a merge would show as two rows and a
    // replacement as fish 2 in front.
    FishLockConfigReader::ParseFromConfig(doc(R"({"fishId":2,"fishMutiple":"6"})"), 550);
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->size(), 1u);
    EXPECT_EQ(game()->front().first, 1);
    EXPECT_EQ(log.count("already in the table"), 1);
}

TEST_F(FishLockConfigReaderTest, TimeoutRules) {
    // The log is not emptied between the parses here, so the counts further down are running
    // totals.
    FishLockConfigReader::ParseFromConfig(std::string_view(R"({"lockFishTimeout":9})"), 550);
    EXPECT_EQ(QARV_FishParam::m_fLockFishTimeout, 3.0f);  // no by_lock_config: untouched
    EXPECT_EQ(log.count("sData is null or not has byRuleConfig"), 1);
    // An empty by_lock_config is enough for the time-out to be taken, though it gives no table.
    FishLockConfigReader::ParseFromConfig(std::string_view(R"({"lockFishTimeout":7,"by_lock_config":{}})"), 550);
    EXPECT_EQ(QARV_FishParam::m_fLockFishTimeout, 7.0f);
    EXPECT_EQ(log.count("lockFishTimeout:7"), 1);
    EXPECT_EQ(game(), nullptr);
    FishLockConfigReader::ParseFromConfig(doc(R"({"fishId":"x"})", R"("lockFishTimeout":4,)"), 550);
    EXPECT_EQ(QARV_FishParam::m_fLockFishTimeout, 4.0f);  // stays set after a failed list
    // The cast picks the overload that takes parsed JSON. A null document logs the same line as
    // one without by_lock_config, which brings that count to 2.
    FishLockConfigReader::ParseFromConfig(static_cast<const engine::Json*>(nullptr), 550);
    EXPECT_EQ(log.count("sData is null or not has byRuleConfig"), 2);
    FishLockConfigReader::ParseFromConfig(std::string_view("{bad"), 550);
    // One of the two lines comes from the rejected list above, the other from text that is not
    // JSON.
    EXPECT_EQ(log.count("iGameId:550"), 2);
}

}  // namespace
