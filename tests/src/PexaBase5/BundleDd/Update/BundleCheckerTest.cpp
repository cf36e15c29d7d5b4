/*
 * Checks an installed bundle folder against its version file, fetching damaged or absent bundles
 * again from a local server. A test installs or writes the folder, makes a checker whose callbacks
 * fill a record of results and progress, starts it and steps frames until a result arrives. Result
 * 1 stands for a pass, 0 for a failure, 2 for a pause and 3 for a resume. Checkers share a static
 * list, and one that finishes starts another that waits there. Other tests cover the stored flags
 * and the limits on which folders may be deleted.
 */
#include "PexaBase5/BundleDd/BundleChecker.h"

#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "UpdateFixture.h"
#include "engine/text/Codec.h"

namespace fs = std::filesystem;

namespace {

class BundleCheckerTest : public UpdateFixture {
protected:
    // The callbacks keep a reference to watch, so it must outlive the check. The caller does not
    // delete the returned checker: it leaves the shared list when it finishes or is released.
    BundleChecker* checker(const std::string& folder, int32_t gameId, Watch& watch) {
        BundleChecker* c = BundleChecker::create();
        c->rtBaseUrl = server.folderUrl(folder);
        c->localBasePath = local(folder);
        c->intParam = gameId;
        c->onChecked = [&watch](int32_t r, BundleChecker*) { watch.results.push_back(r); };
        c->onChecking = [&watch](int32_t p, BundleChecker*) { watch.progress.push_back(p); };
        return c;
    }
    // Dereferences the result without a test, so the file must exist and be readable.
    std::string md5(const std::string& path) { return *engine::md5FileHex(path); }
    // Gives the query of the first request whose path ends this way, or an empty string if there
    // was none.
    std::string hashQuery(const std::string& path) {
        for (const auto& r : server.http().requests())
            if (r.path.ends_with(path)) return r.query;
        return "";
    }
};

TEST_F(BundleCheckerTest, CorruptedBundleIsDownloadedAgainAndTheCheckPasses) {
    install("game7", 1);
    const std::string good = read(local("game7") + "/ui.ab");
    write(local("game7") + "/ui.ab", "corrupted");
    fs::remove(local("game7") + "/sound.ab");  // a missing one is fetched too
    // Set to 1 beforehand so that the zeros read at the end show a reset and not flags that were
    // never set.
    for (const char* flag : {"game_res_check_flag_", "game_res_check_pause_", "sync_load_res_error_"})
        BundleChecker::setFlagValue(flag, 7, 1);
    auto game7 = listGame(7, "0", "1");
    Watch w;
    checker("game7", 7, w)->startCheck();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));
    EXPECT_EQ(read(local("game7") + "/ui.ab"), good);
    EXPECT_TRUE(fs::exists(local("game7") + "/sound.ab"));
    EXPECT_FALSE(fs::exists(local("game7") + "/ui.ab.bak"));
    // The expected hash travels in the query. The repaired file now has that same hash, so it can
    // be computed from disk.
    EXPECT_EQ(hashQuery("/game7/ui.ab"), "hash=" + md5(local("game7") + "/ui.ab"));
    EXPECT_EQ(server.requestCount("GET", "game7/ui.ab"), 1u);
    EXPECT_EQ(server.requestCount("GET", "game7/assets"), 0u);  // good bundles are not fetched
    ASSERT_FALSE(w.progress.empty());
    // Progress may repeat a value but must not fall back, even though two bundles are fetched
    // along the way.
    EXPECT_TRUE(std::is_sorted(w.progress.begin(), w.progress.end()));
    EXPECT_EQ(w.progress.back(), 100);
    EXPECT_EQ(game7->gameLocalVerNum, "1");  // read again from the checked folder
    for (const char* flag : {"game_res_check_flag_", "game_res_check_pause_", "sync_load_res_error_"})
        EXPECT_EQ(BundleChecker::getFlagValue(flag, 7), 0) << flag;
    EXPECT_TRUE(BundleChecker::checkerList.empty());
}

TEST_F(BundleCheckerTest, FlagReachesTheKeyFileOnlyWhenItsValueChanges) {
    KeyStoreFile& store = Utilities::KeySaver::store();
    int writes = 0;
    // The hook runs before each rename that puts a new key file in place, so it counts the writes
    // that reach the disk.
    store.beforeRename = [&](const fs::path&) { ++writes; };
    BundleChecker::setFlagValue("sync_load_res_error_", 9, 1);
    // The same value again causes no write, so the count stays at 1.
    BundleChecker::setFlagValue("sync_load_res_error_", 9, 1);
    EXPECT_EQ(writes, 1);
    // What a start after a crash here reads from the file.
    store.unload();
    // Unloading drops the copy in memory, so this reads the file. The key is the flag name with
    // the game id added, and the default of -1 tells an absent key from a stored 0.
    EXPECT_EQ(store.reader().GetInt(KeyStoreFile::SEC, "sync_load_res_error_9", -1), 1);
    BundleChecker::setFlagValue("sync_load_res_error_", 9, 0);
    EXPECT_EQ(writes, 2);
    store.unload();
    EXPECT_EQ(store.reader().GetInt(KeyStoreFile::SEC, "sync_load_res_error_9", -1), 0);
    // The hook holds a reference to the local counter and must not outlive this test.
    store.beforeRename = nullptr;
}

TEST_F(BundleCheckerTest, ServerCopyThatStillDiffersFailsAfterTwoDownloads) {
    install("game7", 1);
    write(local("game7") + "/ui.ab", "corrupted");
    // The download succeeds but its content does not match the version file, so the checker tries
    // once more and then gives up.
    server.serve("game7/ui.ab", "the server's copy is wrong too");
    Watch w;
    checker("game7", 7, w)->startCheck();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{0}));
    EXPECT_EQ(server.requestCount("GET", "game7/ui.ab"), 2u);
    // The mismatched download never replaces the local file, which stays as it was, and no .bak is
    // left over.
    EXPECT_EQ(read(local("game7") + "/ui.ab"), "corrupted");
    EXPECT_FALSE(fs::exists(local("game7") + "/ui.ab.bak"));
}

TEST_F(BundleCheckerTest, ThreeFailedDownloadsFailTheCheck) {
    install("game7", 1);
    write(local("game7") + "/ui.ab", "corrupted");
    // Exactly three errors are queued. A fourth request would get the good bundle and pass, so the
    // result of 0 shows that the checker stops at three.
    server.failNext("game7/ui.ab", 3, 503);
    Watch w;
    checker("game7", 7, w)->startCheck();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.results, (std::vector<int32_t>{0}));
    EXPECT_EQ(server.requestCount("GET", "game7/ui.ab"), 3u);
    EXPECT_EQ(BundleChecker::getFlagValue("game_res_check_flag_", 7), 0);
}

TEST_F(BundleCheckerTest, SizesOfZeroGiveProgressHundredAndNoVersionFilePasses) {
    write(local("game7") + "/a.ab", "aaa");
    // The file holds a "ver:" line, then one line per bundle with path, hash and size split by
    // tabs. With the only size at 0, the total is 0 and progress cannot be had by dividing by it;
    // it goes straight to 100.
    write(local("game7") + "/version.txt", "ver:1\na.ab\t" + md5(local("game7") + "/a.ab") + "\t0\n");
    Watch w;
    BundleChecker* c = checker("game7", -1, w);
    c->startCheck();
    ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
    EXPECT_EQ(w.progress, (std::vector<int32_t>{100}));
    EXPECT_EQ(w.results, (std::vector<int32_t>{1}));

    // Without a version file there is nothing to compare, so the check passes and reports no
    // progress.
    Watch empty;
    checker("nothing", -1, empty)->startCheck();
    ASSERT_TRUE(stepUntil([&] { return !empty.results.empty(); }));
    EXPECT_EQ(empty.results, (std::vector<int32_t>{1}));
    EXPECT_TRUE(empty.progress.empty());
}

TEST_F(BundleCheckerTest, PathsLeavingTheFolderFailBeforeAnythingIsWritten) {
    write(storage / "outside.ab", "keep me");
    // The first path climbs out, the second is absolute, and the third enters a folder but climbs
    // two levels, ending one above the start.
    for (const char* path : {"../../outside.ab", "/etc/passwd", "sub/../../x.ab"}) {
        write(local("game7") + "/version.txt", std::string("ver:1\n") + path + "\t00000000000000000000000000000000\t5\n");
        Watch w;
        checker("game7", 7, w)->startCheck();
        ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); })) << path;
        EXPECT_EQ(w.results, (std::vector<int32_t>{0})) << path;
        EXPECT_EQ(read(storage / "outside.ab"), "keep me") << path;
    }
    // Counted over all three paths: the check fails before it asks the server for anything.
    EXPECT_EQ(server.http().requestCount(), 0u);
}

TEST_F(BundleCheckerTest, PauseResumeAndTheNextCheckerStarts) {
    Watch idle;
    BundleChecker* c = checker("game7", 7, idle);
    c->pause();
    // A pause is reported even before the check has started, and status stays at 0.
    EXPECT_EQ(idle.results, (std::vector<int32_t>{2}));
    EXPECT_EQ(c->status, 0);
    c->release();
    // The released checker is off the list once a frame has passed, so the list is looked at after
    // this step.
    host->step(0.05);
    EXPECT_TRUE(BundleChecker::checkerList.empty());

    install("game7", 1);
    install("game8", 1);
    Watch first, second;
    BundleChecker* a = checker("game7", 7, first);
    BundleChecker* b = checker("game8", 8, second);
    a->startCheck();
    a->pause();
    // On a paused checker, startCheck resumes and reports 3. Both reports come at once, with no
    // frame stepped in between.
    a->startCheck();
    EXPECT_EQ(first.results, (std::vector<int32_t>{2, 3}));
    ASSERT_TRUE(stepUntil([&] { return first.results.size() == 3; }));
    EXPECT_EQ(first.results.back(), 1);
    // The finished checker started the one created last.
    EXPECT_EQ(b->status, 1);
    ASSERT_TRUE(stepUntil([&] { return !second.results.empty(); }));
    EXPECT_EQ(second.results, (std::vector<int32_t>{1}));
}

TEST_F(BundleCheckerTest, DeleteDirectoryStaysInsideTheBundleRoot) {
    write(storage / "keep/file.txt", "x");
    write(local("game7") + "/a.ab", "x");
    // The path begins with the bundle root but leaves it through "..", so comparing the beginning
    // of the text would not be enough.
    EXPECT_FALSE(BundleChecker::DeleteDirectory(root() + "/../keep", true));
    EXPECT_FALSE(BundleChecker::DeleteDirectory("../keep", true));
    EXPECT_TRUE(fs::exists(storage / "keep/file.txt"));
    EXPECT_FALSE(BundleChecker::DeleteDirectory(local("game7"), false));  // not empty
    EXPECT_TRUE(BundleChecker::DeleteDirectory(local("game7"), true));
    EXPECT_FALSE(fs::exists(local("game7")));
    // Deleting a folder that is already gone returns false, the same answer as a refusal.
    EXPECT_FALSE(BundleChecker::DeleteDirectory(local("game7"), true));
}

}  // namespace

namespace {

TEST_F(BundleCheckerTest, AVersionFileThatDoesNotReadFailsTheCheck) {
    // The length of 18 is given for the first text because it contains a zero byte, at which a
    // plain literal would be cut off.
    const std::string cases[] = {
        std::string("\x89\x50\x4e\x47\r\n\x1a\n\x00\x13\x07garbage", 18),  // random bytes as the game's version.txt
        "3\na.ab\tx\t1\n",                                                 // no "ver:" line
        "ver:1\na.ab\tx\n",                                                // a line of two fields
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        write(local("game7") + "/version.txt", text);
        Watch w;
        engine::log::LogCapture logs;
        checker("game7", 7, w)->startCheck();
        ASSERT_TRUE(stepUntil([&] { return !w.results.empty(); }));
        // A version file that exists but cannot be read fails with 0, whereas a folder without one
        // passes with 1.
        EXPECT_EQ(w.results, (std::vector<int32_t>{0}));
        EXPECT_EQ(logs.count(engine::log::Level::Error, "open " + local("game7") + "/version.txt: "), 1u);
        EXPECT_EQ(server.http().requestCount(), 0u);
    }
}

}  // namespace
