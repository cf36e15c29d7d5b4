/*
 * Runs whole updates of a bundle folder against a local server and checks what reaches the
 * callbacks, the server's request log, the recorded events and the disk. A test publishes a
 * version, builds an updater tied to a Watch, calls startUt and steps the host until the Watch
 * holds a result. Result 1 means the new version is installed, 0 that the update failed with a
 * reason, and 2 that the updater is waiting for a download slot. The slot count
 * BundleUtr::ddingCount is static and shared by the updaters, so a test has to leave it at zero
 * for the fixture's teardown check.
 */
#include "PexaBase5/BundleDd/BundleUtr.h"

#include <algorithm>

#include "PexaBase5/Bindings.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "UpdateFixture.h"
#include "engine/lua/LuaHost.h"
#include "engine/net/HttpClient.h"
#include "support/LogCapture.h"
#include "operator/TestCertificates.h"

namespace fs = std::filesystem;
using localop::BundleServer;
using localop::Ms;

namespace {

class BundleUtrTest : public UpdateFixture {
protected:

    // Builds an updater without starting it, so a test can still replace a callback or field
    // before startUt. The callbacks hold the Watch by reference; it must therefore outlive the
    // updater's last callback.
    BundleUtr* updater(const std::string& folder, int32_t gameId, std::string localVer, std::string rtVer,
                       Watch& watch) {
        BundleUtr* u = BundleUtr::create();
        u->rtBaseUrl = server.folderUrl(folder);
        u->localBasePath = local(folder);
        u->intParam = gameId;
        u->localVersion = std::move(localVer);
        u->rtVersion = std::move(rtVer);
        // A reason is stored for result 0 alone, so reasons can be shorter than results and the
        // two must not be paired by index.
        u->onDded = [&watch](int32_t r, BundleUtr* self) {
            watch.results.push_back(r);
            if (r == 0) watch.reasons.push_back(self->failReason);
        };
        u->onDding = [&watch](int32_t p, BundleUtr*) { watch.progress.push_back(p); };
        return u;
    }
    std::string title(const std::string& folder) {
        auto bundle = AssetLoader::LoadAssetBundle(local(folder) + "/ui.ab");
        if (!bundle) return "<none>";
        auto text = bundle->load<engine::TextAsset>("title");
        return text ? text->text() : "<none>";
    }
    // A missing version file reads as an empty string and so gives "". Without a newline, find
    // returns npos and the whole text is the line.
    std::string versionLine(const std::string& folder) {
        std::string v = read(local(folder) + "/version.txt");
        return v.substr(0, v.find('\n'));
    }
};

TEST_F(BundleUtrTest, MissingIncrementalPackFallsBackToTheWholePack) {
    install("game7", 1);
    publish("game7", 2);
    Watch w;
    BundleUtr* u = updater("game7", 7, "1", "2", w);
    u->startUt();
    // Status 3 is already set when startUt returns, before the host has stepped. The declined
    // download below sees the same value while the player is being asked.
    EXPECT_EQ(u->ddStatus, 3);
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    // Steps on after the first result, so that a second callback would lengthen the vector and
    // break the exact comparison below.
    host->stepFrames(3, 0.05);
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));
    // The incremental pack is named after both versions: local 1 and server 2 give game7_1-2.ab.
    // It is probed with a HEAD, and as that finds nothing, no GET for it may follow.
    EXPECT_EQ(server.requestCount("HEAD", "game7/game7_1-2.ab"), 1u);
    EXPECT_EQ(server.requestCount("GET", "game7/game7_1-2.ab"), 0u);
    EXPECT_EQ(server.requestCount("GET", "game7/game7.ab"), 1u);
    // Each request for the whole pack overwrites the flag, so the last one decides. The slash in
    // "/game7.ab" belongs to the match, and game7_1-2.ab does not end that way.
    bool versioned = false;
    for (const auto& r : server.http().requests())
        if (r.path.ends_with("/game7.ab")) versioned = r.query == "v=2";
    EXPECT_TRUE(versioned);
    EXPECT_EQ(versionLine("game7"), "ver:2");
    EXPECT_EQ(title("game7"), "game7 title v2");
    ASSERT_FALSE(w.progress.empty());
    // is_sorted accepts equal neighbours, so progress may repeat a value but must not fall.
    EXPECT_TRUE(std::is_sorted(w.progress.begin(), w.progress.end()));
    EXPECT_EQ(w.progress.back(), 100);
    EXPECT_FALSE(fs::exists(local("game7") + "/game7.ab"));  // the pack is deleted
    EXPECT_FALSE(fs::exists(local("game7") + ".staging"));
    EXPECT_TRUE(BundleUtr::ddList.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(BundleUtrTest, IncrementalPackIsUsedWhenTheServerHasIt) {
    install("game7", 1);
    publish("game7", 2);
    // Goes after both versions have been published; the argument 1 is the version the pack starts
    // from, giving game7_1-2.ab on the server.
    ASSERT_TRUE(server.addIncrementalPack("game7", 1));
    Watch w;
    updater("game7", 7, "1", "2", w)->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));
    EXPECT_EQ(server.requestCount("GET", "game7/game7_1-2.ab"), 1u);
    // Once the incremental pack is found, the whole pack is not even sized.
    EXPECT_EQ(server.requestCount("HEAD", "game7/game7.ab"), 0u);
    EXPECT_EQ(versionLine("game7"), "ver:2");
    EXPECT_EQ(title("game7"), "game7 title v2");
}

// Local version "0" means there is nothing to build on, so the incremental name game7_0-2.ab is
// never probed and the whole pack is taken directly.
TEST_F(BundleUtrTest, LocalVersionZeroOrGameListVersionsSizeTheWholePack) {
    publish("game7", 2);
    Watch w;
    updater("game7", 7, "0", "2", w)->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));
    EXPECT_EQ(server.requestCount("HEAD", "game7/game7_0-2.ab"), 0u);
    EXPECT_EQ(versionLine("game7"), "ver:2");

    // Empty versions are taken from the game list; a finished update re-reads it.
    install("game8", 1);
    publish("game8", 3);
    // The entry has to be listed before startUt, as the updater is given two empty versions. The
    // probe for game8_1-3.ab below shows that 1 and 3 came from here.
    auto game8 = listGame(8, "1", "3");
    Watch w8;
    BundleUtr* u = updater("game8", 8, "", "", w8);
    u->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w8.results.empty(); }));
    EXPECT_EQ(w8.results, (std::vector<int32_t>{1}));
    EXPECT_EQ(server.requestCount("HEAD", "game8/game8_1-3.ab"), 1u);
    // The list entry is the same object the updater's refresh changes: its local version goes from
    // "1" to "3".
    EXPECT_EQ(game8->gameLocalVerNum, "3");
    EXPECT_EQ(game8->iDdStatus, 1);
}

TEST_F(BundleUtrTest, NoPackAtAllReportsFailureOnceWithEvent301) {
    install("game7", 1);
    // install also published version 1 as the server's whole pack, so that pack has to be removed.
    // No incremental pack was added, which leaves both probes without an answer.
    server.remove("game7/game7.ab");
    Watch w;
    updater("game7", 7, "1", "2", w)->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    host->stepFrames(10, 0.1);
    EXPECT_EQ(w.results, (std::vector<int32_t>{0}));
    EXPECT_EQ(w.reasons, (std::vector<std::string>{server.folderUrl("game7") + "/game7.ab?v=2 could not be reached"}));
    // The event detail joins intParam and the pack's file name with a colon, here 7 and game7.ab.
    EXPECT_EQ(events, (std::vector<Event>{{301, "7:game7.ab"}}));
    EXPECT_EQ(BundleUtr::ddingCount, 0);
    EXPECT_TRUE(BundleUtr::ddList.empty());
    EXPECT_EQ(versionLine("game7"), "ver:1");
}

// Two games fill both slots, a third reports 2 and waits, and the lobby, started with id -1,
// finishes although the slots are taken. The third then gets its turn without another call to
// startUt.
TEST_F(BundleUtrTest, ThirdGameWaitsForASlotWhileTheLobbyNeverWaits) {
    for (const char* f : {"game7", "game8", "game9", "lobby"}) publish(f, 2);
    // Long enough that the third updater is sized while both games still download.
    server.delayGets("game7/game7.ab", Ms(1200));
    server.delayGets("game8/game8.ab", Ms(1800));
    Watch w7, w8, w9, wl;
    updater("game7", 7, "0", "2", w7)->startUt();
    updater("game8", 8, "0", "2", w8)->startUt();
    // The third updater may start only after both slots are counted as taken; started earlier, it
    // could get one itself and never report 2.
    ASSERT_TRUE(stepUntil([&] { return BundleUtr::ddingCount == 2; }));
    BundleUtr* third = updater("game9", 9, "0", "2", w9);
    third->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w9.results.empty(); }));
    EXPECT_EQ(w9.results, (std::vector<int32_t>{2}));
    EXPECT_EQ(third->ddStatus, 2);
    EXPECT_EQ(server.requestCount("GET", "game9/game9.ab"), 0u);
    // The lobby's updater downloads beside the two games.
    updater("lobby", -1, "0", "2", wl)->startUt();
    ASSERT_TRUE(stepUntil([&] { return !wl.results.empty(); }));
    EXPECT_EQ(wl.results, (std::vector<int32_t>{1}));
    // Waits for the end of game8 too, since game9 can finish first: game7 frees its slot after
    // about 1.2 s and game8 after 1.8 s. The longer limit leaves room for these delays plus the
    // queued download.
    ASSERT_TRUE(stepUntil([&] { return w9.results.back() == 1 && w8.results.size() == 1; }, Ms(10000)));
    EXPECT_EQ(w7.results, (std::vector<int32_t>{1}));
    // A finishing updater starts the waiting one, which may report 2 again while both slots are taken.
    EXPECT_EQ(w9.results.front(), 2);
    EXPECT_EQ(w9.results.back(), 1);
    // Result 2 may come more than once, but success must be reported a single time.
    EXPECT_EQ(std::count(w9.results.begin(), w9.results.end(), 1), 1);
    EXPECT_EQ(versionLine("game9"), "ver:2");
    EXPECT_EQ(BundleUtr::ddingCount, 0);
}

TEST_F(BundleUtrTest, AbortingWhileExtractingStopsItAndWaitingOrSizingOnesGoQuietly) {
    install("game7", 1);
    publish("game7", 2);
    Watch w;
    BundleUtr* u = updater("game7", 7, "1", "2", w);
    std::vector<bool> aborts;
    // Replaces the callback set by updater(), so this test records no progress in the Watch. The
    // abort is called from inside the updater's own callback, and the aborts.empty() check keeps
    // it to one call if progress is reported again.
    u->onDding = [&](int32_t p, BundleUtr* self) {
        if (p >= 70 && aborts.empty()) aborts.push_back(self->abortUt());
    };
    u->startUt();
    ASSERT_TRUE(stepUntil([&] { return !aborts.empty(); }));
    // Three seconds of host time in which a late result or a leftover extraction would show.
    host->stepFrames(30, 0.1);
    // Stopped and waited for: the folder keeps its version, nothing of the pack stays.
    EXPECT_EQ(aborts, (std::vector<bool>{true}));
    EXPECT_TRUE(w.results.empty());
    EXPECT_EQ(versionLine("game7"), "ver:1");
    EXPECT_FALSE(fs::exists(local("game7") + ".staging"));
    EXPECT_FALSE(fs::exists(local("game7") + "/game7.ab"));
    EXPECT_TRUE(BundleUtr::ddList.empty());
    EXPECT_EQ(BundleUtr::ddingCount, 0);

    // Sizing: removed at once, no callback, no slot touched.
    Watch quiet;
    BundleUtr* sizing = updater("game7", 7, "2", "3", quiet);
    // No host step lies between startUt and abortUt, so the updater is still sizing its pack when
    // it is removed.
    sizing->startUt();
    EXPECT_TRUE(sizing->abortUt());
    BundleUtr* waiting = updater("game8", 8, "0", "2", quiet);
    // The waiting state is set up by hand instead of filling two slots with real downloads. With
    // the count at 2, an abort that wrongly gave back a slot would leave 1.
    waiting->ddStatus = 2;
    BundleUtr::ddingCount = 2;
    EXPECT_TRUE(waiting->abortUt());
    EXPECT_EQ(BundleUtr::ddingCount, 2);
    // Undoes the count set by hand, which no running download would bring back to zero.
    BundleUtr::ddingCount = 0;
    host->stepFrames(10, 0.1);
    EXPECT_TRUE(quiet.results.empty());
    EXPECT_TRUE(BundleUtr::ddList.empty());
}

TEST_F(BundleUtrTest, DeclinedDownloadEndsSilently) {
    publish("game7", 2);
    Watch w;
    BundleUtr* u = updater("game7", 7, "0", "2", w);
    int64_t asked = 0;
    // Setting ddConfirmStatus to 0 inside this callback holds the updater before the download. The
    // value 2 set further down is the refusal, which drops the updater without a result.
    u->notifyNeedDdRes = [&](BundleUtr* self, int64_t size) {
        asked = size;
        self->ddConfirmStatus = 0;  // ask the player
    };
    u->startUt();
    ASSERT_TRUE(stepUntil([&] { return asked > 0; }));
    host->stepFrames(5, 0.1);
    EXPECT_EQ(u->ddStatus, 3);
    // The size shown to the player is that of the whole pack, known before any of its bytes are
    // fetched.
    EXPECT_EQ(asked, static_cast<int64_t>(server.body("game7/game7.ab").size()));
    u->ddConfirmStatus = 2;
    host->stepFrames(3, 0.1);
    EXPECT_TRUE(BundleUtr::ddList.empty());
    EXPECT_TRUE(w.results.empty());
    EXPECT_EQ(server.requestCount("GET", "game7/game7.ab"), 0u);
}

// Each pack must end in result 0 with one event and one error line, and leave the installed
// version 1 as it was. The packs that carry a version file say ver:9, so a partly applied one
// would show in the version line.
TEST_F(BundleUtrTest, UnsafeOrBrokenPacksChangeNothing) {
    std::string badDirectory = BundleServer::makeZip({{"version.txt", "ver:9\n"}, {"ui.ab", "x"}});
    // These four bytes mark a central directory record in a zip. The search result must be checked
    // before it is used as an index, as npos + 3 would wrap round.
    const size_t dir = badDirectory.find("PK\x01\x02");
    ASSERT_NE(dir, std::string::npos);
    badDirectory[dir + 3] = '\x7f';  // the central directory's first record no longer reads
    struct Case {
        const char* name;
        std::string pack;
        const char* reason;  // in the updater's reason and its log line
    } cases[] = {
        {"parent entry", BundleServer::makeZip({{"version.txt", "ver:9\n"}, {"../escaped.txt", "x"}}), "../escaped.txt"},
        {"absolute entry", BundleServer::makeZip({{"version.txt", "ver:9\n"}, {"/tmp/abs_escape.txt", "x"}}),
         "/tmp/abs_escape.txt"},
        {"not a zip", "this is not a zip archive", "the pack game7.ab was refused: "},
        {"bad central directory", badDirectory, "the pack game7.ab was refused: "},
    };
    for (const auto& c : cases) {
        // install publishes version 1 on the server as well, so serve has to come after it or the
        // case's pack would be replaced.
        install("game7", 1);
        const std::string before = read(local("game7") + "/ui.ab");
        server.serve("game7/game7.ab", c.pack);
        events.clear();
        Watch w;
        testsupport::LogCapture logs;
        updater("game7", 7, "0", "2", w)->startUt();
        ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); })) << c.name;
        EXPECT_EQ(w.results, (std::vector<int32_t>{0})) << c.name;
        ASSERT_EQ(w.reasons.size(), 1u) << c.name;
        EXPECT_NE(w.reasons[0].find(c.reason), std::string::npos) << c.name << ": " << w.reasons[0];
        EXPECT_EQ(logs.count(engine::log::Level::Error, "failed: " + w.reasons[0]), 1) << c.name;
        EXPECT_EQ(events, (std::vector<Event>{{301, "7:game7.ab"}})) << c.name;
        EXPECT_EQ(versionLine("game7"), "ver:1") << c.name;
        EXPECT_EQ(read(local("game7") + "/ui.ab"), before) << c.name;
        // From game7 as well as from game7.staging, "../escaped.txt" leads to the storage root, so
        // this one path covers both places.
        EXPECT_FALSE(fs::exists(root() + "/escaped.txt")) << c.name;
        EXPECT_FALSE(fs::exists(root() + "/game7.staging")) << c.name;
        EXPECT_FALSE(fs::exists("/tmp/abs_escape.txt")) << c.name;
    }
}

// The updater is already running when its callbacks are cleared. It still installs version 2, but
// nothing is reported, so the test waits for the list to empty instead of for a result.
TEST_F(BundleUtrTest, ClearingCallbacksSilencesEveryUpdater) {
    publish("game7", 2);
    Watch w;
    updater("game7", 7, "0", "2", w)->startUt();
    HallServices::runStep(HallServices::kBundleUtrCallbacksClear);
    ASSERT_TRUE(stepUntil([&] { return BundleUtr::ddList.empty(); }));
    EXPECT_TRUE(w.results.empty());
    EXPECT_TRUE(w.progress.empty());
    EXPECT_EQ(versionLine("game7"), "ver:2");
}

TEST_F(BundleUtrTest, HttpsAddressesAreCheckedAgainstTrustedCertificates) {
    // Declared before the server, which is given its address, so that it is destroyed after it.
    localop::TestCertificates certificates;
    BundleServer secure([](std::string_view stem) { return AbHeadRule::makeHead(stem); }, "/assets", &certificates);
    // Writes the source folder alone; the fixture's publish would send it to the plain HTTP
    // server.
    sources("game7", 2);
    ASSERT_TRUE(secure.publish(src.str(), "game7", 2));
    ASSERT_EQ(secure.folderUrl("game7").rfind("https://", 0), 0u);
    // The untrusted pass comes first because it expects no version file. After a trusted pass, the
    // file installed by it would still be there.
    for (bool trusted : {false, true}) {
        engine::net::HttpClient::setExtraCaFile(trusted ? certificates.caFile() : "");
        Watch w;
        BundleUtr* u = updater("game7", 7, "0", "2", w);
        u->rtBaseUrl = secure.folderUrl("game7");
        u->startUt();
        ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); })) << trusted;
        EXPECT_EQ(w.results, (std::vector<int32_t>{trusted ? 1 : 0})) << trusted;
        EXPECT_EQ(fs::exists(local("game7") + "/version.txt"), trusted);
    }
    // The CA file is a static setting of HttpClient and would otherwise carry over into later
    // tests.
    engine::net::HttpClient::setExtraCaFile("");
}

TEST_F(BundleUtrTest, ScriptsDriveAnUpdater) {
    registerPexaBase5Bindings();
    publish("game7", 2);
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    lua->setGlobal("URL", engine::Value(server.folderUrl("game7")));
    lua->setGlobal("LOCAL", engine::Value(local("game7")));
    ASSERT_TRUE(lua->doString(R"(
        results = ""
        local u = BundleUtr.create()
        u.rtBaseUrl = URL
        u.localBasePath = LOCAL
        u.intParam = 7
        u.localVersion = "0"
        u.rtVersion = "2"
        u.onDded = function(r, self) results = results .. r .. ":" .. self.m_strFileName end
        u:startUt()
        listed = #BundleUtr.ddList
    )"));
    // The script read the list right after startUt, before any host step, so the updater is listed
    // at once. Its onDded runs later, during the steps below, when the script itself has ended.
    EXPECT_EQ(lua->global("listed").asInt(), 1);
    ASSERT_TRUE(stepUntil([&] { return !lua->global("results").asString().empty(); }));
    EXPECT_EQ(lua->global("results").asString(), "1:game7.ab");
    auto infos = VersionDiffer::parseVersionFile(local("game7") + "/version.txt");
    EXPECT_EQ(infos.size(), 3u);  // two bundles and the manifest
}

TEST_F(BundleUtrTest, ContentBundlesInstallAndLoadThroughTheCache) {
    ASSERT_TRUE(server.publishAll(std::string(HALL_SOURCE_DIR) + "/content/bundles", 2));
    Watch w;
    updater("lobby", -1, "0", "2", w)->startUt();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));
    EXPECT_EQ(versionLine("lobby"), "ver:2");
    // The name is written with capitals while the source folder is lower case, so this lookup must
    // ignore case. A failed lookup or an asset of another type both give null here.
    auto welcome = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync("Lobby/Common@Welcome"));
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->text(), read(std::string(HALL_SOURCE_DIR) + "/content/bundles/lobby/common/welcome.txt"));
    EXPECT_NE(AssetCache::Instance()->GetAssetSync("lobby/ui/login@main_login"), nullptr);
}

// The delays keep both downloads running while one updater is aborted and the other released. One
// host step must bring the count from 2 to 0, and neither may report or install anything
// afterwards.
TEST_F(BundleUtrTest, AbortOrReleaseDuringTheDownloadGivesItsSlotBack) {
    publish("game7", 2);
    publish("game8", 2);
    server.delayGets("game7/game7.ab", Ms(800));
    server.delayGets("game8/game8.ab", Ms(800));
    Watch w7, w8;
    BundleUtr* a = updater("game7", 7, "0", "2", w7);
    BundleUtr* b = updater("game8", 8, "0", "2", w8);
    a->startUt();
    b->startUt();
    ASSERT_TRUE(stepUntil([&] { return BundleUtr::ddingCount == 2; }));
    EXPECT_TRUE(a->abortUt());
    b->release();
    host->step(0.05);
    EXPECT_EQ(BundleUtr::ddingCount, 0);
    EXPECT_TRUE(BundleUtr::ddList.empty());
    host->stepFrames(20, 0.05);
    EXPECT_TRUE(w7.results.empty());
    EXPECT_TRUE(w8.results.empty());
    EXPECT_FALSE(fs::exists(local("game7") + "/version.txt"));
}

}  // namespace

namespace {

TEST_F(BundleUtrTest, PacksLargerThanAnnouncedOrListedFailWithoutTouchingTheFolder) {
    struct Case {
        const char* name;
        std::string pack;      // served as the whole pack; empty: the published one
        // With 100 the announced size is refused. The other case uses 0 and is still downloaded,
        // so 0 does not act as a limit of zero bytes.
        int64_t maxPackSize;
        // Tells how far the update gets: it is the expected value for the owner being asked and,
        // as 1 or 0, for the number of GETs.
        bool downloaded;
        const char* reason;
    } cases[] = {
        // The HEAD size is refused before the owner is asked or anything is fetched.
        {"announced over the owner's limit", "", 100, false, "bytes, more than 100"},
        // Three entries of a few packed KiB that unpack to far more than the pack's version file lists.
        {"entries over what the version file lists",
         BundleServer::makeZip({{"version.txt", "ver:2\nui.ab\tx\t5\nsound.ab\tx\t5\n"},
                                {"ui.ab", std::string(3 << 20, '\0')},
                                {"sound.ab", std::string(3 << 20, '\0')},
                                {"extra.ab", std::string(3 << 20, '\0')}}),
         0, true, "the pack game7.ab was refused: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        install("game7", 1);
        publish("game7", 2);
        // Must follow publish, which puts the regular version 2 pack at the same path. In the
        // oversized case the version file lists 5 + 5 bytes while the entries unpack to 9 MiB, and
        // extra.ab is not listed at all.
        if (!c.pack.empty()) server.serve("game7/game7.ab", c.pack);
        const std::string before = read(local("game7") + "/ui.ab");
        events.clear();
        Watch w;
        BundleUtr* u = updater("game7", 7, "0", "2", w);
        u->maxPackSize = c.maxPackSize;
        bool asked = false;
        // Notes the question without touching ddConfirmStatus, and the download then goes ahead;
        // an owner has to set 0 to hold it.
        u->notifyNeedDdRes = [&asked](BundleUtr*, int64_t) { asked = true; };
        // Request counts add up over the passes, so the check below uses the difference from this
        // point.
        const size_t gets = server.requestCount("GET", "game7/game7.ab");
        u->startUt();
        ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
        host->stepFrames(30, 0.1);
        EXPECT_EQ(w.results, (std::vector<int32_t>{0}));
        ASSERT_EQ(w.reasons.size(), 1u);
        EXPECT_NE(w.reasons[0].find(c.reason), std::string::npos) << w.reasons[0];
        EXPECT_EQ(events, (std::vector<Event>{{301, "7:game7.ab"}}));
        EXPECT_EQ(asked, c.downloaded);
        EXPECT_EQ(server.requestCount("GET", "game7/game7.ab") - gets, c.downloaded ? 1u : 0u);
        EXPECT_EQ(versionLine("game7"), "ver:1");
        EXPECT_EQ(read(local("game7") + "/ui.ab"), before);
        EXPECT_FALSE(fs::exists(local("game7") + ".staging"));
        EXPECT_FALSE(fs::exists(local("game7") + "/game7.ab"));
        EXPECT_FALSE(fs::exists(local("game7") + "/extra.ab"));
    }
}

}  // namespace
