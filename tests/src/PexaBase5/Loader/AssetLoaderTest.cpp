/*
 * Drives the bundle loader against small bundles that are packed on disk for each fixture test.
 * SetUp writes source folders, packs them into .ab files and creates a loader; the tests then load
 * by path, synchronously or through callbacks that come while frames are stepped. Results are
 * checked from several sides: the asset handed back, the loader's table of open paths, the
 * engine's own list of open bundles, and the log. The last test works with a second loader, the
 * one the asset cache owns, to show that the two keep separate tables.
 */
#include "PexaBase5/Loader/AssetLoader.h"

#include <algorithm>
#include <vector>

#include "LoaderFixture.h"
#include "support/LogCapture.h"
#include "PexaBase5/BundleDd/BundleChecker.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetCacheItem.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "engine/assets/Asset.h"

namespace fs = std::filesystem;
using engine::AssetPtr;

namespace {

const char* kFont = R"({"size": 20, "asciiAdvance": 0.5, "wideAdvance": 1, "lineHeight": 1.2})";

// Asks the engine's list and not the loader's table, so a file opened twice cannot hide behind a
// single table entry. The match is on the end of the source path, so a short name also counts
// longer names that end the same way.
size_t openCount(const std::string& fileEnd) {
    size_t n = 0;
    for (const auto& b : engine::Bundle::loadedBundles())
        if (b->source().ends_with(fileEnd)) ++n;
    return n;
}

class AssetLoaderTest : public LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        source("lobby/common/bundle.json", "{}");
        source("lobby/common/welcome.txt", "welcome");
        source("lobby/common/icons.texture.json", R"({"width": 4, "height": 4})");
        source("lobby/ui/login/bundle.json", R"({"dependencies": ["common"]})");
        source("lobby/ui/login/main_login.txt", "login");
        source("lobby/one/bundle.json", "{}");
        source("lobby/one/only.txt", "only");
        source("lobby/font/avgardm/bundle.json", "{}");
        source("lobby/font/avgardm/avgardm.font.json", kFont);
        // This font is packed into the avgardm bundle, and no lobby/font/msyh bundle is made. A
        // load of lobby/font/msyh can therefore succeed only by way of avgardm.
        source("lobby/font/avgardm/msyh.font.json", kFont);
        source("lobby/broken/bundle.json", R"({"dependencies": ["missing"]})");
        source("lobby/broken/b.txt", "b");
        source("lobby/missing/bundle.json", "{}");
        source("lobby/missing/m.txt", "m");
        // cyc_a and cyc_b name each other, so a loader that opened dependencies without
        // remembering what it had begun would never finish.
        source("lobby/cyc_a/bundle.json", R"({"dependencies": ["cyc_b"]})");
        source("lobby/cyc_a/a.txt", "a");
        source("lobby/cyc_b/bundle.json", R"({"dependencies": ["cyc_a"]})");
        source("lobby/cyc_b/b.txt", "b");
        source("game7/reels/bundle.json", "{}");
        source("game7/reels/strip.txt", "strip");
        pack("lobby");
        pack("game7");
        // Deleted after packing: broken still names this dependency, but there is no file to open
        // for it.
        fs::remove(bundleFile("lobby/missing.ab"));
        loader = AssetLoader::createLoader();
    }

    std::string textOf(const AssetPtr& a) {
        auto t = std::dynamic_pointer_cast<engine::TextAsset>(a);
        return t ? t->text() : "<none>";
    }

    AssetLoader* loader = nullptr;
};

// Without "@" the answer is false and the asset name is empty. With it, the bundle ends at the
// first "@" and the asset name starts after the last "/": "lobby/a@b/c@d" gives lobby/a.ab and
// c@d, with the "@" kept in the name.
TEST(AssetLoaderPaths, SplitsAssetPathsIntoBundleAndName) {
    struct Case {
        const char* path;
        bool hasAt;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {"lobby/internal/ui/main_login", false, "lobby/internal/ui/main_login.ab", ""},
        {"lobby/common/atlas/topbar@topbar_atlas", true, "lobby/common/atlas/topbar.ab", "topbar@topbar_atlas"},
        {"lobby/a@b/c@d", true, "lobby/a.ab", "c@d"},
        {"lobby/font/msyh.ttf", false, "lobby/font/msyh.ab", ""},
        // A "." in a folder name cuts the bundle name there.
        {"lobby/v1.2/pics", false, "lobby/v1.ab", ""},
        {"plain", false, "plain.ab", ""},
    };
    for (const auto& c : cases) {
        std::string bundle, asset;
        EXPECT_EQ(AssetLoader::getBundlePathAndAssetName(c.path, bundle, asset), c.hasAt) << c.path;
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(asset, c.asset) << c.path;
    }
}

TEST_F(AssetLoaderTest, SyncLoadOpensDependenciesFirstAndResetsTheSyncFlag) {
    std::vector<int32_t> flushed;  // the flag each time the key file is written
    // The hook runs on each write of the key file and reads the flag at that moment, so the vector
    // records the flag's whole course and not just its last value.
    Utilities::KeySaver::store().beforeRename = [&](const fs::path&) {
        flushed.push_back(BundleChecker::getFlagValue(BundleChecker::sSyncLoadResError, 0));
    };
    AssetPtr a = loader->LoadAssetSync("lobby/ui/login@main_login");
    EXPECT_EQ(textOf(a), "login");
    EXPECT_TRUE(loader->IsAssetExist("lobby/common.ab"));
    EXPECT_TRUE(loader->IsAssetExist("lobby/ui/login.ab"));
    EXPECT_EQ(loader->loadedPaths(), (std::vector<std::string>{"lobby/common.ab", "lobby/ui/login.ab"}));
    // One open each: common, then login; the flag is 1 while a bundle opens.
    EXPECT_EQ(flushed, (std::vector<int32_t>{1, 0, 1, 0}));
    // The hook refers to a local vector, so it must be taken off before the test returns; a later
    // write would otherwise touch a dead object.
    Utilities::KeySaver::store().beforeRename = nullptr;
    // A second load is served from the table.
    EXPECT_EQ(loader->LoadAssetSync("lobby/ui/login@main_login"), a);
    // The equal pointer alone would not rule out a second open of the file; the engine's count
    // does.
    EXPECT_EQ(openCount("login.ab"), 1u);
}

TEST_F(AssetLoaderTest, TwoAsyncRequestsInOneFrameOpenTheBundleOnce) {
    std::vector<std::string> got;
    loader->LoadAssetAsync("lobby/ui/login@main_login", [&](AssetPtr a) { got.push_back(textOf(a)); });
    // No frame has run since the first request, so this one arrives while the bundle is still on
    // its way and has to join that opening.
    loader->LoadAssetAsync("lobby/ui/login@main_login", [&](AssetPtr a) { got.push_back(textOf(a)); });
    frames(6);
    EXPECT_EQ(got, (std::vector<std::string>{"login", "login"}));
    EXPECT_EQ(openCount("login.ab"), 1u);
    EXPECT_EQ(openCount("common.ab"), 1u);
    EXPECT_FALSE(loader->isLoading("lobby/ui/login.ab"));
}

TEST_F(AssetLoaderTest, MissingDependencyGivesNothingAndOneCallback) {
    EXPECT_EQ(loader->LoadAssetSync("lobby/broken@b"), nullptr);
    int calls = 0;
    // Starts as a real object, so the null check further down proves that the callback was handed
    // null and not that it never ran.
    AssetPtr got = std::make_shared<AssetList>(std::vector<AssetPtr>{});
    loader->LoadAssetAsync("lobby/broken@b", [&](AssetPtr a) {
        ++calls;
        got = a;
    });
    // Capturing starts after the synchronous attempt, so the counts cover only what the
    // asynchronous one logs while the frames run.
    testsupport::LogCapture logs;
    frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(loader->IsAssetExist("lobby/broken.ab"));
    // The bundle that is not there is named, and is its caller's error, not the loader's.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Bundle : "), 0);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "cannot read the file"), 0);
    EXPECT_GE(logs.count(engine::log::Level::Warning, ".ab: no such file"), 1);
}

TEST_F(AssetLoaderTest, DependencyCycleOpensBothBundlesWithoutLooping) {
    EXPECT_EQ(textOf(loader->LoadAssetSync("lobby/cyc_a@a")), "a");
    EXPECT_TRUE(loader->IsAssetExist("lobby/cyc_b.ab"));
    // Empties the table so that the second half starts from nothing and enters the cycle from the
    // other end, this time over frames.
    loader->ClearAll();
    int calls = 0;
    loader->LoadAssetAsync("lobby/cyc_b@b", [&](AssetPtr a) {
        ++calls;
        EXPECT_EQ(textOf(a), "b");
    });
    frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loader->IsAssetExist("lobby/cyc_a.ab"));
}

TEST_F(AssetLoaderTest, MergedFontIsServedFromItsHostBundle) {
    AssetPtr font = loader->LoadAssetSync("lobby/font/msyh");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "msyh");
    EXPECT_TRUE(loader->IsAssetExist("lobby/font/avgardm.ab"));
    EXPECT_TRUE(loader->IsAssetExist("lobby/font/msyh.ab"));
    // Both paths count as loaded, yet there is one open file: the msyh path is a second name for
    // the host bundle.
    EXPECT_EQ(openCount("avgardm.ab"), 1u);

    loader->ClearAll();
    AssetPtr viaTask;
    loader->LoadAssetAsync("lobby/font/msyh", [&](AssetPtr a) { viaTask = a; });
    frames(6);
    ASSERT_NE(viaTask, nullptr);
    EXPECT_EQ(viaTask->name(), "msyh");
    EXPECT_TRUE(loader->IsAssetExist("lobby/font/msyh.ab"));
    // Through the alias the same asset comes again, not the host's first one.
    EXPECT_EQ(loader->LoadAssetSync("lobby/font/msyh"), viaTask);
    // The path is in the table by now, so this covers the asynchronous request for an alias that
    // is already open, where picking the host's first asset would be the easy mistake.
    AssetPtr again;
    loader->LoadAssetAsync("lobby/font/msyh", [&](AssetPtr a) { again = a; });
    frames(3);
    EXPECT_EQ(again, viaTask);
}

// A path without "@" asks for the whole bundle. The synchronous call gives one asset, the first.
// The asynchronous call gives an AssetList when the bundle holds several, as common does with
// icons and welcome, and the bare asset when it holds one.
TEST_F(AssetLoaderTest, WholeBundleGivesFirstAssetSyncAndTheListAsync) {
    AssetPtr first = loader->LoadAssetSync("lobby/common");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "icons");
    // The synchronous loads leave both bundles open, so the asynchronous requests below are
    // answered from open bundles.
    AssetPtr all, single, singleSync = loader->LoadAssetSync("lobby/one");
    loader->LoadAssetAsync("lobby/common", [&](AssetPtr a) { all = a; });
    loader->LoadAssetAsync("lobby/one", [&](AssetPtr a) { single = a; });
    frames(4);
    auto list = std::dynamic_pointer_cast<AssetList>(all);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), 2u);
    EXPECT_EQ(textOf(single), "only");
    EXPECT_EQ(single, singleSync);
}

TEST_F(AssetLoaderTest, ClearAllDuringAnOpeningDropsItsCallbacksAndOpensAfresh) {
    int stale = 0;
    loader->LoadAssetAsync("lobby/one@only", [&](AssetPtr) { ++stale; });
    loader->LoadAssetAsync("lobby/one@only", [&](AssetPtr) { ++stale; });
    EXPECT_TRUE(loader->isLoading("lobby/one.ab"));
    // Clearing while the opening runs must forget the path at once, callbacks included; otherwise
    // the request below would join the old opening and the two stale callbacks would run with it.
    loader->ClearAll();
    EXPECT_FALSE(loader->isLoading("lobby/one.ab"));
    std::string fresh;
    loader->LoadAssetAsync("lobby/one@only", [&](AssetPtr a) { fresh = textOf(a); });
    // Anything left over from the dropped opening would surface in these frames, by calling a
    // stale callback or by disturbing the new entry.
    frames(6);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, "only");
    EXPECT_TRUE(loader->IsAssetExist("lobby/one.ab"));
}

TEST_F(AssetLoaderTest, ClearByPatternReleasesOnlyThatFolder) {
    AssetPtr welcome = loader->LoadAssetSync("lobby/common@welcome");
    loader->LoadAssetSync("lobby/one@only");
    loader->LoadAssetSync("game7/reels@strip");
    // The pattern covers common and one but not game7, whose entry must survive.
    loader->ClearCachesByPattern("lobby/");
    EXPECT_EQ(loader->loadedPaths(), (std::vector<std::string>{"game7/reels.ab"}));
    EXPECT_EQ(openCount("common.ab"), 0u);
    EXPECT_EQ(textOf(welcome), "welcome");  // assets already taken stay usable
    EXPECT_EQ(textOf(loader->LoadAssetSync("lobby/common@welcome")), "welcome");
}

TEST_F(AssetLoaderTest, BundleThatFailsItsVersionFileHashIsRefused) {
    std::ifstream in(bundleFile("lobby/version.txt"), std::ios::binary);
    std::string version((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t line = version.find("one.ab\t");
    ASSERT_NE(line, std::string::npos);
    // "one.ab" and the tab take 7 characters, so the hash starts at line + 7 and fills 32. Writing
    // 32 zeros over it keeps the length, and only the comparison of hashes can fail.
    version.replace(line + 7, 32, std::string(32, '0'));
    write(bundleFile("lobby/version.txt"), version);
    EXPECT_EQ(loader->LoadAssetSync("lobby/one@only"), nullptr);
    int calls = 0;
    testsupport::LogCapture logs;
    loader->LoadAssetAsync("lobby/one@only", [&](AssetPtr a) {
        ++calls;
        EXPECT_EQ(a, nullptr);
    });
    frames(4);
    EXPECT_EQ(calls, 1);
    // The refused file is named where its open ends, not left as an empty path.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Bundle : "), 0);
    EXPECT_GE(logs.count(engine::log::Level::Error, "one.ab (refused)"), 1);
    // A bundle its folder does not list is refused too.
    fs::copy_file(bundleFile("lobby/common.ab"), bundleFile("lobby/extra.ab"));
    EXPECT_FALSE(AssetLoader::isBundleFileChecked(bundleFile("lobby/extra.ab").string()));
    EXPECT_TRUE(AssetLoader::isBundleFileChecked(bundleFile("lobby/common.ab").string()));
    // The switch is static and so applies to the class, not to one loader. With it off, the same
    // file opens although the listed hash still does not match.
    AssetLoader::s_bVerifyBundles = false;
    EXPECT_NE(loader->LoadAssetSync("lobby/one@only"), nullptr);
}

TEST_F(AssetLoaderTest, DeletesStayInsideTheBundleRoot) {
    write(storage / "outside.txt", "keep");
    write(storage / "keep/inner.txt", "keep");
    // The names cover a ".." at the start, one that first goes down into a real folder, and one
    // behind a leading slash. Each would reach a file next to the bundle root if it were simply
    // joined to it.
    for (const char* name : {"../outside.txt", "lobby/../../outside.txt", "/etc/../outside.txt"}) {
        AssetLoader::deleteFile(name);
        EXPECT_TRUE(fs::exists(storage / "outside.txt")) << name;
    }
    AssetLoader::deleteDir("../keep");
    EXPECT_TRUE(fs::exists(storage / "keep/inner.txt"));
    // The folder is there on disk, as the check above shows, but it lies outside the root and so
    // does not exist for the loader.
    EXPECT_FALSE(AssetLoader::existsDir("../keep"));

    EXPECT_TRUE(AssetLoader::existsDir("game7"));
    AssetLoader::deleteFile("game7/reels.ab");
    EXPECT_FALSE(fs::exists(bundleFile("game7/reels.ab")));
    // A leading slash does not make the path absolute: the lobby folder under the bundle root
    // goes, and game7 stays.
    AssetLoader::deleteDir("/lobby");
    EXPECT_FALSE(AssetLoader::existsDir("lobby"));
    EXPECT_TRUE(AssetLoader::existsDir("game7"));
}

TEST_F(AssetLoaderTest, HeadOffsetsFollowTheFileName) {
    int32_t offset = 0;
    // The last argument picks the content. True gives the bytes that makeHead builds for this
    // name, false a buffer of the same length filled with zeros; offset receives that length.
    engine::Bytes head = AssetLoader::GetAbHeadOffset("msyh", offset, true);
    EXPECT_EQ(offset, AbHeadRule::headLength("msyh"));
    ASSERT_EQ(head.size(), static_cast<size_t>(offset));
    EXPECT_EQ(head.vec(), AbHeadRule::makeHead("msyh"));
    EXPECT_EQ(AssetLoader::GetAbHeadOffset("msyh", offset, false).vec(), std::vector<uint8_t>(head.size(), 0));

    // The bytes behind the head open from memory; a file not longer than its head gives nothing.
    EXPECT_NE(AssetLoader::LoadFromFileIncrypt(bundleFile("lobby/one.ab").string()), nullptr);
    write(storage / "short.ab", "tiny");
    EXPECT_EQ(AssetLoader::LoadFromFileIncrypt((storage / "short.ab").string()), nullptr);
    EXPECT_EQ(AssetLoader::LoadFromFile((storage / "none.ab").string()), nullptr);
}

TEST_F(AssetLoaderTest, QueriesFindOpenBundlesByAssetName) {
    loader->LoadAssetSync("lobby/common@welcome");
    loader->LoadAssetSync("lobby/one@only");
    EXPECT_EQ(loader->FindLoadedBundlePathByAssetName("only"), "lobby/one.ab");
    // Part of a name is enough and case does not count: "WELC" finds welcome in lobby/common.ab.
    EXPECT_EQ(loader->FindLoadedBundlePathByAssetName("WELC"), "lobby/common.ab");
    EXPECT_EQ(loader->FindLoadedBundlePathByAssetName(""), "");
    EXPECT_EQ(loader->FindLoadedBundlePathByAssetName("nothing"), "");
    EXPECT_EQ(loader->FindLoadedBundlePathByVideoClip(nullptr), "");
    std::vector<std::string> full;
    // The list holds full file paths, unlike the two queries above, which give paths relative to
    // the bundle root.
    loader->CollectLoadedBundleFullPaths(&full);
    EXPECT_EQ(full, (std::vector<std::string>{bundleFile("lobby/common.ab").string(), bundleFile("lobby/one.ab").string()}));
}

TEST_F(AssetLoaderTest, ClipQueryFindsATemplateWhosePlayerShowsTheClip) {
    source("lobby/show/bundle.json", "{}");
    source("lobby/show/stage.tpl.json", R"({"format": "template/1", "root": {"name": "stage", "children": [
        {"name": "screen", "active": false,
         "components": [{"type": "VideoPlayer", "clip": {"asset": "lobby/clips@intro"}}]}]}})");
    // SetUp packed lobby before the show folder existed, so it is packed again to get show.ab.
    pack("lobby");
    loader->LoadAssetSync("lobby/common@welcome");
    loader->LoadAssetSync("lobby/show@stage");
    // The clip is built by hand and no lobby/clips bundle is packed, so the match must come from
    // the reference inside the template. The outro clip differs only in its name and must find
    // nothing.
    engine::VideoClip intro("intro", "bundles/lobby/clips/intro.mp4", 1.0, 30.0, engine::SharedBytes());
    engine::VideoClip other("outro", "bundles/lobby/clips/outro.mp4", 1.0, 30.0, engine::SharedBytes());
    EXPECT_EQ(loader->FindLoadedBundlePathByVideoClip(&intro), "lobby/show.ab");
    EXPECT_EQ(loader->FindLoadedBundlePathByVideoClip(&other), "");
}

}  // namespace

TEST_F(AssetLoaderTest, TheClipCacheAsksTheAssetCachesOwnLoader) {
    AssetLoader* cacheLoader = AssetCache::Instance()->getAssetLoader();
    ASSERT_NE(cacheLoader, nullptr);
    const VideoCandidates::Environment env = VideoCandidates::AppEnvironment();
    // Checked before use because the lines below call all three.
    ASSERT_TRUE(env.findLoadedBundlePathByAssetName && env.findLoadedBundlePathByVideoClip && env.loadedBundleFullPaths);
    EXPECT_EQ(env.findLoadedBundlePathByAssetName("only"), "");
    EXPECT_TRUE(env.loadedBundleFullPaths().empty());

    // What the cache's loader opens is what the clip cache sees; another loader's bundles are not.
    loader->LoadAssetSync("lobby/common@welcome");
    // The fixture's loader has welcome open at this point, so the empty answer shows that the
    // query goes to the cache's loader alone.
    EXPECT_EQ(env.findLoadedBundlePathByAssetName("welcome"), "");
    ASSERT_NE(cacheLoader->LoadAssetSync("lobby/one@only"), nullptr);
    EXPECT_EQ(env.findLoadedBundlePathByAssetName("only"), "lobby/one.ab");
    EXPECT_EQ(env.findLoadedBundlePathByVideoClip(nullptr), "");
    EXPECT_EQ(env.loadedBundleFullPaths(), std::vector<std::string>{bundleFile("lobby/one.ab").string()});
}
