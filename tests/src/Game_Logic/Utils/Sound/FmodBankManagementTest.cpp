/*
 * Checks the manager that reads text files describing sound banks from a folder, builds a bank
 * hierarchy for it and loads banks into the audio system. A test writes its files first and then
 * calls Init(), which reads them; after that, lookups go through the hierarchy and the event
 * table. Immediate loads finish within the call, whereas the async ones are tasks that need host
 * frames to get through their banks. The folder's normal form ties Init(), hierarchy() and
 * RemovePath() together, and log texts and load counts show what was done.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/FmodBankManagement.h"
#include "Game_Logic/Utils/Sound/FmodResourcePathUtil.h"
#include "SoundFixture.h"

namespace {

using namespace Logic::Sound;
using soundtest::Level;
using soundtest::bankJson;

// Already in normal form, ending in a slash, so a file name can be appended directly and the value
// equals the entry in folders().
constexpr const char* kFolder = "game/sounds/fmod/";

TEST(FmodResourcePathUtil, NormalisesFolderPaths) {
    struct Case {
        std::optional<std::string> in;
        std::optional<std::string> normal;
        bool tryOk;
    } cases[] = {
        {std::nullopt, std::nullopt, false},
        {"", "", false},
        {" \t ", "", false},
        {"game\\sounds//fmod", "game/sounds/fmod/", true},
        {"  a///b\\\\c/  ", "a/b/c/", true},
        {"x/", "x/", true},
        {"/", "/", true},
    };
    // Surrounding blanks go, backslashes become slashes, runs shrink to one and a closing slash is
    // added if there is none, so a///b\\c/ gives a/b/c/. Null stays null and a blank path becomes
    // empty; TryNormalize() refuses both.
    for (const Case& c : cases) {
        EXPECT_EQ(FmodResourcePathUtil::Normalize(c.in), c.normal) << c.in.value_or("(null)");
        // Filled beforehand, so that a refusal is seen to reset it to null rather than leave it
        // alone.
        std::optional<std::string> out = "unchanged";
        EXPECT_EQ(FmodResourcePathUtil::TryNormalize(c.in, out), c.tryOk);
        EXPECT_EQ(out, c.tryOk ? c.normal : std::nullopt);
    }
}

class FmodBankManagementTest : public soundtest::SoundTest {
protected:
    void file(const std::string& name, const std::string& text) { write(std::string(kFolder) + name, text); }
    const BankHierarchy& hierarchy() {
        const BankHierarchy* h = bm.hierarchy(kFolder);
        EXPECT_NE(h, nullptr);
        return *h;
    }
    FmodBankManagement bm;
};

TEST_F(FmodBankManagementTest, ReadsAFolderOnceUnderItsNormalForm) {
    file("eventmapper.txt", "hit\tevent:/fish/hit\tFish\n");
    bm.Init("game\\sounds//fmod");
    // The same folder as above once normalised. Reading it twice would warn of a duplicate "hit",
    // so the zero count below shows that the second call read nothing.
    bm.Init(kFolder);
    EXPECT_EQ(bm.folders(), std::vector<std::string>{kFolder});
    ASSERT_EQ(bm.m_eventMappers.count("hit"), 1u);
    EXPECT_EQ(bm.m_eventMappers.at("hit").eventPath, "event:/fish/hit");
    EXPECT_EQ(bm.m_eventMappers.at("hit").bankName, "Fish");
    EXPECT_EQ(log.count(Level::Warning, "duplicate"), 0);
    // A blank path has no usable normal form and is not registered.
    bm.Init("   ");
    EXPECT_EQ(bm.folders().size(), 1u);
}

TEST_F(FmodBankManagementTest, EventMapperLines) {
    // The first line is trimmed, loses its carriage return and has its fourth field ignored. Two
    // fields are too few, a blank line is passed over, and the first entry for a name wins: the
    // two later "a" lines give one warning each.
    file("eventmapper.txt",
         "  a\tevent:/a\tBankA\textra  \r\n"
         "short\tevent:/short\n"
         "\n   \n"
         "a\tevent:/other\tBankB\n"
         "b\tevent:/b\tBankB\n"
         "a\tevent:/third\tBankC\n");
    bm.Init(kFolder);
    EXPECT_EQ(bm.m_eventMappers.size(), 2u);
    EXPECT_EQ(bm.m_eventMappers.at("a").eventPath, "event:/a");
    EXPECT_EQ(bm.m_eventMappers.at("a").bankName, "BankA");
    EXPECT_EQ(bm.m_eventMappers.count("short"), 0u);
    EXPECT_EQ(log.count(Level::Warning, "[FmodBankManagement] duplicate event 'a' from 'game/sounds/fmod/', skipped."), 2);

    FmodBankManagement missing;
    missing.Init("elsewhere");
    EXPECT_EQ(log.count(Level::Warning, "[FmodBankManagement] EventMapper not found at 'elsewhere/' (AB/Resources). Skipped."), 1);
    EXPECT_NE(missing.hierarchy("elsewhere"), nullptr);  // the folder is registered all the same
}

TEST_F(FmodBankManagementTest, MetaFileSizesTheHierarchy) {
    struct Case {
        const char* meta;  // null: no file
        int32_t capacity;
        const char* warning;
        int errors;
    } cases[] = {
        {nullptr, 512, nullptr, 0},
        {"30\n4\n", 34, nullptr, 0},
        {"  12  \n", 12, nullptr, 0},
        {"many\n2\n", 258, "totalCount parse failed at 'meta3/', fallback to 256.", 0},
        {"10\nsome\n", 10, "totalParentNodeCount parse failed at 'meta4/', fallback to 0.", 0},
        {"-20\n4\n", 512, nullptr, 1},
        {"2147483647\n2147483647\n", 512, nullptr, 1},
    };
    // The capacity is the sum of the two numbers: 30 + 4 = 34, or 256 + 2 = 258 when the first
    // cannot be read. A sum out of range, such as -16 or 4294967294, is logged as an error and
    // gives 512, the same as no file.
    for (const Case& c : cases) {
        log.clear();
        FmodBankManagement m;
        // The row's place in the table names the folder, and the expected warnings quote it: a row
        // put in ahead of those for "meta3/" and "meta4/" would break their texts.
        const std::string folder = std::string("meta") + std::to_string(&c - cases) + "/";
        if (c.meta) write(folder + "bankmetainfo.txt", c.meta);
        m.Init(folder);
        ASSERT_NE(m.hierarchy(folder), nullptr);
        EXPECT_EQ(m.hierarchy(folder)->capacity(), c.capacity) << (c.meta ? c.meta : "(none)");
        if (c.warning) {
            EXPECT_EQ(log.count(Level::Warning, c.warning), 1) << c.meta;
        }
        EXPECT_EQ(log.count(Level::Error, "[FmodBankManagement]"), c.errors) << (c.meta ? c.meta : "(none)");
    }
}

TEST_F(FmodBankManagementTest, GroupFilesFlatAndTree) {
    file("base.txt", "2\nbase1\n  base2  \n\n");
    // In the tree files the second line lists the group's base banks, and each later line has an
    // id, a tab and the children split by bars. A third field is ignored, and a line without a
    // tab, like "lonely", adds nothing.
    file("fish.txt", "1\nfishBase|fishCommon\n101\tgun1|gun2\t(ignored)\nlonely\n102\tgun3\n");
    file("versionupdate.txt", "1\n  \n7\ta|b\n");
    file("other.txt", "only one line\n");
    // Names the group files have already added keep their group; the one new name, "extra", goes
    // to Other.
    file("fmod_banks_config.txt", "base1\n  extra  \nfishCommon\n\n");
    bm.Init(kFolder);
    const BankHierarchy& h = hierarchy();
    EXPECT_EQ(h.GetAllBankNames(EBankGroup::Base), (std::vector<std::string>{"base1", "base2"}));
    EXPECT_EQ(h.GetAllBankNames(EBankGroup::Fish),
              (std::vector<std::string>{"fishBase", "fishCommon", "101", "gun1", "gun2", "102", "gun3"}));
    EXPECT_EQ(bm.GetGroupBaseBankNames(EBankGroup::Fish), (std::vector<std::string>{"fishBase", "fishCommon"}));
    // base.txt is a flat list with no base line of its own, which reads as null rather than as an
    // empty list.
    EXPECT_EQ(bm.GetGroupBaseBankNames(EBankGroup::Base), std::nullopt);
    std::vector<std::string> gunKids;
    h.GetAllDescendantBankNames(h.GetNodeIndex("101"), gunKids);
    EXPECT_EQ(gunKids, (std::vector<std::string>{"gun1", "gun2"}));
    EXPECT_EQ(h.GetNode(h.GetNodeIndex("gun1")).m_iParentIndex, h.GetNodeIndex("101"));

    // Ids from this file get a prefix. Names share one index across the groups, so a bare 7 would
    // collide with a 7 from another group's file.
    const int32_t update = h.GetNodeIndex("VersionUpdate_7");
    ASSERT_GE(update, 0);
    std::vector<std::string> updateKids;
    h.GetAllDescendantBankNames(update, updateKids);
    EXPECT_EQ(updateKids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h.GetNodeIndex("7"), -1);
    EXPECT_EQ(h.GetAllBankNames(EBankGroup::Other), std::vector<std::string>{"extra"});
}

TEST_F(FmodBankManagementTest, AFullHierarchyEndsTheGroupFilesWithTheError) {
    // 2 + 0 leaves room for two nodes: x and y fit, z does not. Init() logs the exception instead
    // of passing it on and gives up the remaining group files, or fish.txt would add a third
    // error; the bank list is still tried and fails by itself.
    file("bankmetainfo.txt", "2\n0\n");
    file("base.txt", "0\nx\ny\nz\n");
    file("fish.txt", "0\nnever\n");
    file("fmod_banks_config.txt", "listed\n");
    bm.Init(kFolder);
    const BankHierarchy& h = hierarchy();
    EXPECT_EQ(h.NodeCount(), 2);
    EXPECT_EQ(h.GetNodeIndex("never"), -1);
    EXPECT_EQ(log.count(Level::Error, "Bank节点s量超出预分配大小: 2"), 2);  // group files, then the bank list
    // Called directly, the same exception does reach the caller.
    EXPECT_THROW(bm.EnsureBanksRegistered(kFolder, {"late"}), BankHierarchyFull);
}

TEST_F(FmodBankManagementTest, VersionUpdateLoadsOneChildPerFrameThenMarksThem) {
    file("versionupdate.txt", "1\n  \n7\ta|b\n");
    audio().addBankData("a", bankJson("a", {{"event:/a", 100}}));
    audio().addBankData("b", bankJson("b", {{"event:/b", 100}}));
    bm.Init(kFolder);
    host.step(0.1);
    // The first bank loads within startTask() and the second in the next frame. Their tree reads
    // as loaded a frame later still, so a bank's load count can be ahead of its state in the
    // hierarchy.
    runner->startTask(bm.LoadVersionUpdateBankAsync(7));
    EXPECT_EQ(log.count(Level::Info, "LoadVersionUpdateBank ID:7, BankCount: 2"), 1);
    EXPECT_EQ(audio().loadCount("a"), 1);
    EXPECT_EQ(audio().loadCount("b"), 0);
    host.step(0.1);
    EXPECT_EQ(audio().loadCount("b"), 1);
    EXPECT_FALSE(hierarchy().IsNodeTreeLoaded("VersionUpdate_7"));
    host.step(0.1);
    EXPECT_TRUE(hierarchy().IsNodeTreeLoaded("VersionUpdate_7"));

    runner->startTask(bm.LoadVersionUpdateBankAsync(7));  // nothing left NotLoaded
    EXPECT_EQ(log.count(Level::Info, "LoadVersionUpdateBank ID:7, BankCount: 0"), 1);
    // No file lists equipment 55: an unknown id gives a task with zero banks.
    runner->startTask(bm.LoadEquipmentBankAsync(55));
    EXPECT_EQ(log.count(Level::Info, "LoadEquipmentBank ID:55, BankCount: 0"), 1);
}

TEST_F(FmodBankManagementTest, BankNotReadyLoadsOnDemand) {
    file("fish.txt", "1\n \n101\tgun1|gun2\n");
    audio().addBankData("loose", bankJson("loose", {{"event:/loose", 10}}));
    audio().addBankData("gun1", bankJson("gun1", {}));
    audio().addBankData("101", bankJson("101", {}));
    bm.Init(kFolder);

    EXPECT_FALSE(bm.BankNotReady({"event:/loose", "loose"}));  // no folder lists it: by name
    // The first call loaded the bank itself and then answered ready; this one finds it loaded,
    // hence the load count of 1.
    EXPECT_FALSE(bm.BankNotReady({"event:/loose", "loose"}));
    EXPECT_EQ(audio().loadCount("loose"), 1);
    EXPECT_TRUE(bm.BankNotReady({"event:/x", ""}));
    audio().setLoadFailure("broken", "disk on fire");
    EXPECT_TRUE(bm.BankNotReady({"event:/x", "broken"}));
    EXPECT_EQ(log.count(Level::Error, "[FmodBankManagement] Failed to load bank 'broken': "), 1);

    // A bank that the hierarchy knows is also marked there once loaded, so that tree and group
    // checks can count it.
    EXPECT_FALSE(bm.BankNotReady({"event:/gun1", "gun1"}));
    EXPECT_TRUE(hierarchy().GetNode(hierarchy().GetNodeIndex("gun1")).IsLoaded());
    // A grouping node is ready only with its whole tree; the check loads only itself.
    EXPECT_TRUE(bm.BankNotReady({"event:/x", "101"}));
    EXPECT_EQ(audio().loadCount("gun2"), 0);
    bm.LoadBanksSync({"gun2"});  // fails (no such bank) and is marked all the same
    EXPECT_EQ(log.count(Level::Error, "Failed to load bank 'gun2'"), 1);
    EXPECT_FALSE(bm.BankNotReady({"event:/x", "101"}));
}

TEST_F(FmodBankManagementTest, GroupLoadsSkipLoadedGroupsAndKeepBaseBanksOfRemovedFolders) {
    file("fish.txt", "1\nfishBase\n101\tgun1\n");
    for (const char* name : {"fishBase", "101", "gun1"}) audio().addBankData(name, bankJson(name, {}));
    bm.Init(kFolder);
    runner->startTask(bm.LoadBanksByGroupAsync(EBankGroup::Fish));
    // The group's nodes, then its base list again.
    EXPECT_EQ(log.count(Level::Info, "Load Banks By Group Fish, BankCount: 4"), 1);
    host.stepFrames(5, 0.1);
    EXPECT_TRUE(hierarchy().IsGroupLoaded(EBankGroup::Fish));
    // Asked again, the task sees the group as loaded and reports just that.
    runner->startTask(bm.LoadBanksByGroupAsync(EBankGroup::Fish));
    EXPECT_EQ(log.count(Level::Info, "BankGroup Fish has been loaded."), 1);

    // The hierarchy goes with the folder but the group's base list stays, so the next group load
    // still finds one bank, fishBase.
    bm.RemovePath(kFolder);
    // Removing a folder that was not added does nothing.
    bm.RemovePath("never/added");
    EXPECT_TRUE(bm.folders().empty());
    log.clear();
    runner->startTask(bm.LoadBanksByGroupAsync(EBankGroup::Fish));
    EXPECT_EQ(log.count(Level::Info, "Load Banks By Group Fish, BankCount: 1"), 1);
    runner->startTask(bm.LoadBanksByGroupAsync(EBankGroup::WarGod));
    EXPECT_EQ(log.count(Level::Info, "Load Banks By Group WarGod, BankCount: 0"), 1);
}

TEST_F(FmodBankManagementTest, RemovingAFolderDropsItsEventsEvenWhenReplaced) {
    file("eventmapper.txt", "hit\tevent:/hit\tFish\nmiss\tevent:/miss\tFish\n");
    bm.Init(kFolder);
    // A direct registration replaces the entry read from the file, unlike a repeated line in the
    // file, which is skipped.
    bm.RegisterEvent("hit", "event:/replaced", "Other");
    bm.RegisterEvent("own", "event:/own", "Other");
    // Removal goes by the names the folder brought in, not by what they hold now: "hit" goes
    // although it was replaced, "own" stays. The path is normalised first, so the missing slash
    // does not matter.
    bm.RemovePath("game/sounds/fmod");
    EXPECT_EQ(bm.m_eventMappers.count("hit"), 0u);
    EXPECT_EQ(bm.m_eventMappers.count("miss"), 0u);
    EXPECT_EQ(bm.m_eventMappers.count("own"), 1u);
    EXPECT_EQ(bm.hierarchy(kFolder), nullptr);
    bm.Init(kFolder);  // may be read again
    EXPECT_EQ(bm.m_eventMappers.count("hit"), 1u);
}

TEST_F(FmodBankManagementTest, BaseBanksLoadAtOnceUnlessTheirTreeIsLoaded) {
    file("base.txt", "0\nb1\nb2\n");
    audio().addBankData("b1", bankJson("b1", {}));
    audio().addBankData("b2", bankJson("b2", {}));
    bm.Init(kFolder);
    // Sets the state with no load behind it, so the zero load count below shows that the state
    // decides whether a bank is loaded.
    bm.MarkBankLoaded("b2");
    // Loads within the call, with no task and no frame, so the counts can be read straight away.
    bm.LoadBaseFmodBank();
    EXPECT_EQ(audio().loadCount("b1"), 1);
    EXPECT_EQ(audio().loadCount("b2"), 0);
    EXPECT_TRUE(hierarchy().IsGroupLoaded(EBankGroup::Base));
}

}  // namespace
