/*
 * Feeds tab-separated game lists to the game configuration and checks the items, the lists
 * selected from them and the download status of each game. Parsing comes first in most tests,
 * because the venue, mark and server version calls work on the items it leaves behind. Parsing
 * again replaces those items, and the venue lists share one array that the next venue call
 * refills. Status checks compare a server version with a version file on disk, which the tests
 * write under the sandboxed root.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "PexaBase5/AppInfo.h"

using namespace halldatatest;

namespace {

// One game line: id, path, order, sub order, icon, level, scene, open,
// landscape, marks, venue, own loading [, game scene].
std::string line(int id, int order, int marks, int venue, const char* extra = nullptr) {
    // The leading "x" fills a first column that comes before the id. The fixed columns are sub
    // order 0, icon 1, level 3, open 1 and own loading 0, while landscape is id % 2, so odd ids
    // are landscape and even ones portrait.
    std::string s = "x\t" + std::to_string(id) + "\tgame" + std::to_string(id) + "\t" + std::to_string(order) +
                    "\t0\t1\t3\tentry" + std::to_string(id) + "\t1\t" + std::to_string(id % 2) + "\t" +
                    std::to_string(marks) + "\t" + std::to_string(venue) + "\t0";
    if (extra) s += std::string("\t") + extra;
    return s;
}

// Keeps the list's order, so comparing the result checks both which games are present and how they
// are sorted.
std::vector<int32_t> ids(const GameInfoList& list) {
    std::vector<int32_t> out;
    for (const auto& item : list) out.push_back(item->iGameId);
    return out;
}

}  // namespace

class GameConfigTest : public DataTest {
protected:
    // Looks up the current global data on each call instead of keeping a reference, so it follows
    // a replacement of that object.
    Bs_GameConfig& games() { return *Bs_GlobalData::current()->gameInfo(); }
};

TEST_F(GameConfigTest, GameLinesAndTheirFields) {
    games().parseGameList("ver:5\n" + line(101, 2, 0, 1, "scene101") + "\n" + line(102, 1, 3, 1) + "\n", 0, false);
    EXPECT_EQ(games().iConfigVersion, 5);
    ASSERT_EQ(ids(games().allGameList()), (std::vector<int32_t>{101, 102}));
    const auto item = games().getById(101);
    EXPECT_EQ(item->sGamePath, "game101");
    EXPECT_EQ(item->sGameEntryScene, "entry101");
    EXPECT_EQ(item->sGameScene, "scene101");
    // The icon name is not a column of the line; it is built from the id, with an underscore that
    // the path "game101" lacks.
    EXPECT_EQ(item->sIconName, "game_101");
    EXPECT_EQ(item->iUnLockLevel, 3);
    EXPECT_EQ(item->iOpenFlag, 1);
    EXPECT_EQ(item->iLandscape, 1);
    EXPECT_EQ(item->iVenueId, 1);
    // Display orders are keyed by venue, here venue 1, because one game can be placed differently
    // in each venue.
    EXPECT_EQ(item->dicItemOrder.at(1).iDisplayOrder, 2);
    EXPECT_EQ(item->dicItemOrder.at(1).iIconType, 1);
    EXPECT_EQ(games().getById(102)->sGameScene, "");
    EXPECT_EQ(games().getById(103), nullptr);
}

// New games are those whose marks have bit 1 set. They are left out only if hiding is asked for
// and the list's version is at least the version passed in. With 7 against 7, marks 1 and 3 go and
// mark 2 stays; with 6 against 7 all three stay.
TEST_F(GameConfigTest, HideRuleOfNewGames) {
    const std::string body = "\n" + line(1, 1, 1, 1) + "\n" + line(2, 2, 2, 1) + "\n" + line(3, 3, 3, 1);
    struct Case {
        const char* header;
        int32_t version;
        bool hideNew;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {{"ver:7", 7, true, {2}},
                          {"ver:7", 7, false, {1, 2, 3}},
                          {"ver:6", 7, true, {1, 2, 3}},
                          {"ver:8", 7, true, {2}}};
    for (const Case& c : cases) {
        // A new object for each case, because a parsed version number would otherwise carry over
        // to the next one.
        Bs_GameConfig config;
        config.parseGameList(c.header + body, c.version, c.hideNew);
        EXPECT_EQ(ids(config.allGameList()), c.shown) << c.header << " " << c.version << " " << c.hideNew;
    }
    // An empty header keeps the version: -1 on a fresh list, which never hides.
    Bs_GameConfig fresh;
    // The passed version is -5, so a plain comparison would hide games, as -1 is greater. All
    // three stay, which shows that an unset version is treated apart.
    fresh.parseGameList(body, -5, true);
    EXPECT_EQ(fresh.iConfigVersion, -1);
    EXPECT_EQ(fresh.allGameList().size(), 3u);
    fresh.parseGameList("ver:9" + body, 0, false);
    // The header is empty again, but the version 9 from the call before still holds. 9 is not
    // below 0, so games 1 and 3 are hidden and one is left.
    fresh.parseGameList(body, 0, true);
    EXPECT_EQ(fresh.iConfigVersion, 9);
    EXPECT_EQ(fresh.allGameList().size(), 1u);
}

TEST_F(GameConfigTest, BadLinesEndThePassAndShortOnesAreSkipped) {
    engine::log::LogCapture logs;
    // The unreadable version leaves -1 but does not stop the lines below it. The line without tabs
    // is skipped, so game 2 is still read. The line with six fields ends the pass, so game 3 is
    // never reached, while games 1 and 2 are kept.
    games().parseGameList("ver:x\n" + line(1, 1, 0, 1) + "\n123456789\n" + line(2, 1, 0, 1) + "\na\tb\tc\td\te\tf\n" +
                              line(3, 1, 0, 1),
                          0, false);
    EXPECT_EQ(ids(games().allGameList()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(games().iConfigVersion, -1);
    EXPECT_EQ(logs.count("===Bs_GameConfig::getGameListByPath==="), 2u);
    // The second parse starts from an empty list, so games 1 and 2 are gone. The line whose id is
    // no number adds nothing, even though it has enough fields.
    games().parseGameList("ver:1\n" + line(4, 1, 0, 1) + "\nx\tnotanid\tp\t1\t1\t1\t1\ts\t1\t1\t0\t1\t0", 0, false);
    EXPECT_EQ(ids(games().allGameList()), (std::vector<int32_t>{4}));
}

// Several lines with one id become a single item. Its venue ids are combined as bits, 1 | 2 = 3,
// and each venue keeps the display order of its first line.
TEST_F(GameConfigTest, VenuesOfOneGameAndTheirOrder) {
    games().parseGameList("ver:1\n" + line(1, 5, 0, 1) + "\n" + line(1, 9, 0, 2) + "\n" + line(1, 7, 0, 2) + "\n" +
                              line(2, 3, 0, 1) + "\n" + line(3, 1, 0, 2),
                          0, false);
    auto one = games().getById(1);
    EXPECT_EQ(one->iVenueId, 3);
    ASSERT_EQ(one->dicItemOrder.size(), 2u);
    EXPECT_EQ(one->dicItemOrder.at(2).iDisplayOrder, 9);  // a second line of the same venue is ignored
    // Venue 1 holds game 2 with order 3 and game 1 with order 5. In venue 2 the same game 1 sorts
    // by 9 and so comes after game 3, which has 1.
    EXPECT_EQ(ids(games().getGameListByVenue(1)), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(ids(games().getGameListByVenue(2)), (std::vector<int32_t>{3, 1}));
    // No entry is keyed 3: each game sorts by its lowest matching venue's entry.
    EXPECT_EQ(ids(games().getGameListByVenue(3)), (std::vector<int32_t>{3, 2, 1}));
}

// The returned handle is shared, not a snapshot. Asking for another venue clears and refills the
// same array, so a caller that needs the earlier result must copy its elements first.
TEST_F(GameConfigTest, VenueListEmptiesTheListItReturnedBefore) {
    games().parseGameList("ver:1\n" + line(1, 1, 0, 1) + "\n" + line(2, 1, 0, 2), 0, false);
    GameInfoList first = games().getGameListByVenue(1);
    // Proves that the list was filled before the second call; otherwise finding it empty
    // afterwards would show nothing.
    ASSERT_EQ(first.size(), 1u);
    GameInfoList second = games().getGameListByVenue(2);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.sameArray(games().gameList()));
    EXPECT_EQ(ids(second), (std::vector<int32_t>{2}));
}

// A game is selected if its marks contain all requested bits. Mark 0 asks for none and so selects
// every game; mark 3 needs both bits, which only game 2 has.
TEST_F(GameConfigTest, MarksSelectGamesHoldingEveryBit) {
    games().parseGameList("ver:1\n" + line(1, 1, 1, 1) + "\n" + line(2, 1, 3, 1) + "\n" + line(3, 1, 2, 1), 0, false);
    EXPECT_EQ(ids(games().getGameListByMark(0)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ids(games().getGameListByMark(1)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ids(games().getGameListByMark(3)), (std::vector<int32_t>{2}));
}

// The asset name depends on the build and the group number. A release build inserts "_release",
// and a group other than 0 is appended: group 2 reads "game_list_release2", while group 5 in a
// debug build reads "game_list5". A missing asset is logged and leaves the list empty.
TEST_F(GameConfigTest, ListAssetByBuildAndCountryGroup) {
    scripts["lobby/internal/config/game_list_release2"] = "ver:1\n" + line(7, 1, 0, 1);
    scripts["lobby/internal/config/game_list"] = "ver:1\n" + line(8, 1, 0, 1);
    games().reloadGameList(2, 0, false);
    EXPECT_EQ(ids(games().allGameList()), (std::vector<int32_t>{7}));
    Bs_Tools::isDebugBuild = true;
    games().reloadGameList(0, 0, false);
    EXPECT_EQ(ids(games().allGameList()), (std::vector<int32_t>{8}));
    engine::log::LogCapture logs;
    games().reloadGameList(5, 0, false);
    EXPECT_TRUE(games().allGameList().empty());
    EXPECT_TRUE(logs.contains("asset not found: lobby/internal/config/game_list5"));
}

// The cache has to be cleared before the read, or the read could be answered from an old entry.
// The callback checks the order by finding that no asset has been requested yet.
TEST_F(GameConfigTest, AListReadDropsTheCachedEntriesUnderItsPathFirst) {
    std::vector<std::string> cleared;
    HallServices::clearCachesByPattern = [&](const std::string& prefix) {
        cleared.push_back(prefix);
        EXPECT_TRUE(requested.empty()) << "dropped before the asset is read";
    };
    scripts["lobby/internal/config/game_list"] = "ver:1\n" + line(8, 1, 0, 1);
    games().getGameListByPath("lobby/internal/config/game_list", 0, false);
    EXPECT_EQ(cleared, std::vector<std::string>{"lobby/internal/config/game_list"});
    EXPECT_EQ(ids(games().allGameList()), (std::vector<int32_t>{8}));
}

// Status 0 means no usable local version, 1 that the local copy is at least as new as the
// server's, and 2 that it is older. A local version of "0" counts like a missing file.
TEST_F(GameConfigTest, DownloadStatusFromVersions) {
    setAppVersion("2.0.0");
    struct Case {
        const char* local;  // nullptr: no version file
        const char* server;
        int32_t status;
    };
    // Components compare as numbers: 1.0.2 is older than 1.0.10 because 2 < 10, although as text
    // it would sort after it.
    const Case cases[] = {
        {"1.0.2", "1.0.10", 2}, {"1.0.10", "1.0.10", 1}, {"2.0", "1.9", 1},
        // Ordered component by component: 1.1 is newer than 1.0.10.
        {"1.1", "1.0.10", 1},   {nullptr, "1.0", 0},     {"0", "1.0", 0},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<Bs_GameInfoItem>();
        item->iGameId = 9;
        item->sGamePath = "g9";
        item->gameVerNum = c.server;
        // Clears the previous case's version file, which would otherwise be found by the case that
        // has none.
        fs::remove_all(root() / "assets");
        // The space after "ver:" and the carriage return must not end up in the version, and the
        // line below it must not disturb the reading.
        if (c.local) writeFile(root() / "assets" / "g9" / "version.txt", std::string("ver: ") + c.local + "\r\nx\t1\t2\n");
        games().checkLocalVersion(item);
        EXPECT_EQ(item->iDdStatus, c.status) << (c.local ? c.local : "none") << " vs " << c.server;
        EXPECT_EQ(item->gameLocalVerNum, c.local ? c.local : "0");
    }
}

// The app's own version is tested before any file: 1.5 is below 1.10 because 5 < 10, which gives
// status 3. Once the minimum is 1.2 the check goes on, copies the shipped version file to the
// writable root and finds 3.0 equal to 3.0.
TEST_F(GameConfigTest, StatusOfAnAppTooOldAndOfAShippedVersionFile) {
    setAppVersion("1.5");
    auto item = std::make_shared<Bs_GameInfoItem>();
    item->sGamePath = "g1";
    item->appMinVerNum = "1.10";
    item->gameVerNum = "3.0";
    writeFile(streaming() / "g1" / "version.txt", "ver:3.0\n");
    games().checkLocalVersion(item);
    EXPECT_EQ(item->iDdStatus, 3);
    EXPECT_FALSE(fs::exists(root() / "assets" / "g1" / "version.txt"));  // nothing read or copied
    item->appMinVerNum = "1.2";
    games().checkLocalVersion(item);
    EXPECT_EQ(item->iDdStatus, 1);
    EXPECT_EQ(readFile(root() / "assets" / "g1" / "version.txt"), "ver:3.0\n");  // copied from the app
    engine::log::LogCapture logs;
    // An empty path, one that climbs out of the folder and an absolute one are all refused with
    // status 0, before they are joined to the root. The log message is the same for all three,
    // though it speaks only of null or empty.
    for (const char* path : {"", "../x", "/abs"}) {
        item->sGamePath = path;
        games().checkLocalVersion(item);
        EXPECT_EQ(item->iDdStatus, 0) << path;
    }
    EXPECT_EQ(logs.count("sGamePath is null or empty"), 3u);
    games().checkLocalVersion(nullptr);
    EXPECT_TRUE(logs.contains("Bs_GameConfig.checkLocalVersion: gameItem is null"));
}

// Versions are attached to games already in the list, so the list must be parsed first. Game 1
// then has 1.1 on disk against 1.2 from the server, which gives status 2. Id 5 is unknown and
// logged once.
TEST_F(GameConfigTest, ServerVersionsFromTheDownloadedFile) {
    setAppVersion("1.0");
    games().parseGameList("ver:1\n" + line(1, 1, 0, 1) + "\n" + line(2, 1, 0, 1), 0, false);
    writeFile(root() / "assets" / "game_vers.txt",
              R"([{"game_id": 1, "game_ver_num": "1.2", "game_min_ver_num": "1.0", "app_min_ver_num": "0.9"},
                  {"game_id": 5, "game_ver_num": "1", "game_min_ver_num": "1", "app_min_ver_num": "1"},
                  {"game_id": 0, "game_ver_num": "1", "game_min_ver_num": "1", "app_min_ver_num": "1"}])");
    writeFile(root() / "assets" / "game1" / "version.txt", "ver:1.1\n");
    engine::log::LogCapture logs;
    games().decodeGameVersion();
    auto one = games().getById(1);
    EXPECT_EQ(one->gameVerNum, "1.2");
    EXPECT_EQ(one->appMinVerNum, "0.9");
    EXPECT_EQ(one->iDdStatus, 2);
    EXPECT_EQ(games().getById(2)->iDdStatus, 0);
    EXPECT_EQ(logs.count("not exist in game_list.txt"), 1u);  // id 0 is skipped quietly
    // A bad element stops at once with what came before applied.
    engine::Json bad = engine::Json::parse(
        R"([{"game_id": 2, "game_ver_num": "5", "game_min_ver_num": "1", "app_min_ver_num": "1"},
            {"game_id": 1, "game_ver_num": 5, "game_min_ver_num": "1", "app_min_ver_num": "1"}])");
    // The second element gives its version as a number instead of a text, which fails the call.
    // Game 2 came before it and keeps its new version, so a false result does not mean that
    // nothing changed.
    EXPECT_FALSE(games().loadInfoFromJsonData(bad));
    EXPECT_EQ(games().getById(2)->gameVerNum, "5");
    EXPECT_TRUE(logs.contains("initDynamicFromJson: "));
}

// Ids are matched whole: 55 does not match "550". An empty entry in the list is passed over
// without stopping the search, so 56 is found behind it.
TEST_F(GameConfigTest, FishingGamesAndOrientation) {
    EXPECT_TRUE(games().CheckByGame(550));
    EXPECT_FALSE(games().CheckByGame(55));
    Bs_GlobalData::current()->byGameId = engine::Array<std::string>{"550", "", "56"};
    EXPECT_TRUE(games().CheckByGame(56));
    games().parseGameList("ver:1\n" + line(2, 1, 0, 1), 0, false);  // id 2: portrait
    AppInfo::iGameId = 0;
    // Game id 0 is not in the list, and the answer then is 1, landscape.
    EXPECT_EQ(games().getScreenOrientation(), 1);
    AppInfo::iGameId = 2;
    EXPECT_EQ(games().getScreenOrientation(), 0);
    // The id is static and outlives the test, so it is put back to 0 for the tests that follow.
    AppInfo::iGameId = 0;
}
