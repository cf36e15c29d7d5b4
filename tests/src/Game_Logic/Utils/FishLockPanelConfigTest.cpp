/*
 * Checks how the fish lock table is filled from JSON text and read back, from C++ and from Lua. A
 * document goes through ParseFromConfig for one game id, and the look-ups by fish, by type or by
 * both then answer from the list stored for that game. Failures are not returned to the caller:
 * they show as a null list and a log line, so the tests count captured lines beside the look-ups.
 * The config is a singleton shared by the whole process, so the fixture initialises it before each
 * test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

class FishLockPanelConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count log lines exactly, so rate state left by an earlier test must not carry
        // over into this one.
        LogManager::getInst()->resetRates();
        config().InitFIshLockPanel();
        FishLockPanelConfig::setLockTimeoutTarget(&timeout);
    }
    void TearDown() override {
        config().clear();
        // The target points at a member of this fixture while the singleton lives on, so it has to
        // be detached before the fixture is destroyed.
        FishLockPanelConfig::setLockTimeoutTarget(nullptr);
    }
    static FishLockPanelConfig& config() { return *FishLockPanelConfig::GetInst(); }
    // Wraps the entries as the list of game 550, which the parser finds under the key "value550".
    // The extra text goes in front of that key, so it must bring its own trailing comma, as
    // "lockFishTimeout":4, does.
    static std::string doc(const std::string& items, const std::string& extra = "") {
        return R"({)" + extra + R"("by_lock_config":{"value550":[)" + items + R"(]}})";
    }
    // Null means no list is recorded for game 550; a recorded list without entries comes back as
    // an empty table instead.
    const FishLockPanelConfig::FishTable* game() { return config().GetAllFishIdRuleConfig(550); }
    float timeout = 3.0f;
    testsupport::LogCapture log;
};

TEST_F(FishLockPanelConfigTest, MultiplesScaleAndOrder) {
    // A multiple is a number or a dashed range, and the second part of a range is the one that
    // counts: "5" gives 5, "10-30" gives 30 and "10-30-70" also gives 30. The whole text stays
    // available in strMutiple.
    config().ParseFromConfig(doc(R"({"fishName":"a","fishId":9,"fishType":4,"fishMutiple":"5","fishScale":800},)"
                                 R"({"fishId":3,"fishType":4,"fishMutiple":"10-30"},)"
                                 R"({"fishName":"noid","fishMutiple":"7"},)"
                                 R"({"fishId":7,"fishType":2,"fishMutiple":"10-30-70"})"),
                             550);
    const auto* table = game();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 3u);
    // The table keeps the order of the document, 9, 3, 7, and is not sorted by id.
    EXPECT_EQ((*table)[0].first, 9);
    EXPECT_EQ((*table)[1].first, 3);
    EXPECT_EQ((*table)[2].first, 7);
    EXPECT_EQ((*table)[0].second->iFishValue, 5);
    EXPECT_EQ((*table)[0].second->iFishScale, 800);
    EXPECT_EQ((*table)[0].second->strFishName, "a");
    EXPECT_EQ((*table)[1].second->iFishValue, 30);
    EXPECT_EQ((*table)[1].second->strMutiple, "10-30");
    // This entry has no fishScale, so it gets the default of 960.
    EXPECT_EQ((*table)[1].second->iFishScale, 960);
    EXPECT_EQ((*table)[2].second->iFishValue, 30);
    // The entry without an id is still read and logged, with type 0 and value 7, but does not
    // enter the table. That is why four entries are logged and three are stored.
    EXPECT_EQ(log.count(engine::log::Level::Info, "===FishLockPanelConfig::ParseFromConfig1===0,FishType:0,iFishValue:7"), 1);
    EXPECT_EQ(log.count("ParseFromConfig1==="), 4);
    // The document sets no lockFishTimeout, so the logged 3 is the value the target already held.
    EXPECT_EQ(log.count("===FishLockPanelConfig::ParseFromConfig===lockFishTimeout:3"), 1);

    auto kind4 = config().GetFishTypeRuleConfig(4, 550);
    ASSERT_NE(kind4, nullptr);
    EXPECT_EQ(kind4->size(), 2u);
    // A type that no fish has gives an empty list if the game is known, while an unknown game such
    // as 551 gives null. Callers have to tell the two apart.
    ASSERT_NE(config().GetFishTypeRuleConfig(5, 550), nullptr);
    EXPECT_TRUE(config().GetFishTypeRuleConfig(5, 550)->empty());
    EXPECT_EQ(config().GetFishTypeRuleConfig(4, 551), nullptr);
    // Both id and type must match: fish 7 has type 2, so asking for it as type 4 finds nothing.
    EXPECT_EQ(config().GetFishLockInfoByType(7, 2, 550), config().GetFishLockInfo(7, 550));
    EXPECT_EQ(config().GetFishLockInfoByType(7, 4, 550), nullptr);
    EXPECT_EQ(config().GetFishLockInfoByType(8, 2, 550), nullptr);
    // Entries are shared: marking one locked shows in every later look-up.
    config().GetFishLockInfo(3, 550)->SetLocked(true);
    // kind4 was fetched before the lock was set and still shows it. Its second element is fish 3,
    // because the type list also follows document order.
    EXPECT_EQ((*kind4)[1].second->iState, 1);
}

TEST_F(FishLockPanelConfigTest, BadEntriesDropTheWholeGame) {
    struct Case {
        const char* items;
        const char* message;
    };
    // In the first case fish 1 is valid and comes before the bad entry, yet it is dropped too. The
    // last id is 2^32 + 1, which would turn into 1 if it were cut to 32 bits, so the range has to
    // be checked before narrowing.
    for (const Case& c : {Case{R"({"fishId":1,"fishMutiple":"5"},{"fishId":2,"fishMutiple":"many"})", "fishMutiple"},
                          Case{R"({"fishId":1},{"fishId":1})", "occurs twice"},
                          Case{R"({"fishId":"1"})", "fishId is not an integer"},
                          Case{R"(5)", "not an object"},
                          Case{R"({"fishId":1,"fishMutiple":5})", "fishMutiple is not a text"},
                          Case{R"({"fishId":1,"fishMutiple":"10-"})", "fishMutiple"},
                          Case{R"({"fishId":4294967297})", "fishId is out of range"}}) {
        SCOPED_TRACE(c.items);
        log.lines.clear();
        // The same game id can be parsed again in each round only because a failed parse records
        // nothing; otherwise the next case would be turned away as already present.
        config().ParseFromConfig(doc(c.items), 550);
        EXPECT_EQ(game(), nullptr);
        EXPECT_EQ(log.count(engine::log::Level::Info, c.message), 1);
        EXPECT_EQ(log.count("iGameId:550"), 1);
    }
}

TEST_F(FishLockPanelConfigTest, OneListPerGameUntilTheNextInit) {
    config().ParseFromConfig(doc(R"({"fishId":1,"fishMutiple":"5"})"), 550);
    // The second document for the same game is ignored rather than merged or swapped in, so fish 1
    // stays and fish 2 never appears.
    config().ParseFromConfig(doc(R"({"fishId":2,"fishMutiple":"6"})"), 550);
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->size(), 1u);
    EXPECT_EQ(game()->front().first, 1);
    EXPECT_EQ(log.count("already in the table"), 1);

    config().InitFIshLockPanel();
    EXPECT_EQ(game(), nullptr);
    // An empty list still records the game.
    config().ParseFromConfig(doc(""), 550);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->empty());

    // Before the first init there is no table: look-ups answer nothing, a parse fails.
    config().clear();
    config().ParseFromConfig(doc(R"({"fishId":1})"), 550);
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(config().GetFishLockInfo(1, 550), nullptr);
    EXPECT_EQ(log.count("never initialised"), 1);
}

TEST_F(FishLockPanelConfigTest, TimeoutRules) {
    config().ParseFromConfig(std::string_view(R"({"lockFishTimeout":9})"), 550);
    EXPECT_EQ(timeout, 3.0f);  // no by_lock_config: untouched
    EXPECT_EQ(log.count("sData is null or not has byRuleConfig"), 1);
    // An empty by_lock_config is enough for the time-out to be applied, although no list for game
    // 550 results from it.
    config().ParseFromConfig(std::string_view(R"({"lockFishTimeout":7,"by_lock_config":{}})"), 550);
    EXPECT_EQ(timeout, 7.0f);
    EXPECT_EQ(log.count("lockFishTimeout:7"), 1);
    EXPECT_EQ(game(), nullptr);
    config().ParseFromConfig(doc(R"({"fishId":"x"})", R"("lockFishTimeout":4,)"), 550);
    EXPECT_EQ(timeout, 4.0f);  // stays set after a failed list
    // The cast selects the overload that takes parsed JSON; a null document is reported with the
    // same message as one without by_lock_config.
    config().ParseFromConfig(static_cast<const engine::Json*>(nullptr), 550);
    EXPECT_EQ(log.count("sData is null or not has byRuleConfig"), 2);
    config().ParseFromConfig(std::string_view("{bad"), 550);
    EXPECT_EQ(log.count("iGameId:550"), 2);
    // Without a game to take it the time-out is read and dropped.
    FishLockPanelConfig::setLockTimeoutTarget(nullptr);
    config().ParseFromConfig(std::string_view(R"({"lockFishTimeout":11,"by_lock_config":{}})"), 550);
    EXPECT_EQ(timeout, 4.0f);
    EXPECT_EQ(log.count("lockFishTimeout:11"), 1);
}

TEST_F(FishLockPanelConfigTest, ScriptsParseAndReadTheTable) {
    // Declared before the Lua host so that it is destroyed after it.
    engine::EngineHost host;
    registerUtilsBindings();
    testsupport::ScriptHost lua;
    lua.set("DOC", engine::Value(doc(R"({"fishName":"a","fishId":9,"fishType":4,"fishMutiple":"5"},)"
                                     R"({"fishId":3,"fishType":2,"fishMutiple":"1-8"})")));
    // In Lua the tables are keyed by fish id instead of being ordered pairs, so all[9] is fish 9.
    // IsLocked is a view of iState: states 1 to 4 all read as locked here, writing false stores 0
    // and writing true stores 1. The optional fifth argument of FishInfoData is the state, which
    // is 0 when left out.
    EXPECT_TRUE(lua.run(R"(
        local c = FishLockPanelConfig.GetInst()
        c:InitFIshLockPanel()
        c:ParseFromConfig(DOC, 550)
        local all = c:GetAllFishIdRuleConfig(550)
        assert(all[9].strFishName == "a" and all[3].iFishValue == 8)
        assert(c:GetAllFishIdRuleConfig(551) == nil)
        local kind2 = c:GetFishTypeRuleConfig(2, 550)
        assert(kind2[3] ~= nil and kind2[9] == nil)
        assert(next(c:GetFishTypeRuleConfig(7, 550)) == nil)
        assert(c:GetFishTypeRuleConfig(2, 551) == nil)
        assert(c:GetFishLockInfoByType(9, 4, 550).iFishId == 9)
        assert(c:GetFishLockInfoByType(9, 2, 550) == nil)
        local e = c:GetFishLockInfo(9, 550)
        e.iState = 2
        assert(e.IsLocked and e:GetState() == 2 and e:GetType() == 4)
        e.IsLocked = false
        assert(e.iState == 0)
        e.IsLocked = true
        assert(c:GetFishLockInfo(9, 550).iState == 1)
        local mine = FishInfoData(5, 1, 20, "mine")
        assert(mine.iState == 0 and mine.strFishName == "mine" and not mine.IsLocked)
        local locked = FishInfoData(5, 1, 20, "mine", 3)
        assert(locked.IsLocked)
        mine:SetState(4)
        assert(mine.IsLocked)
    )"));
}

}  // namespace
