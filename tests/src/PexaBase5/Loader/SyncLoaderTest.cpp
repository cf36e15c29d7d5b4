/*
 * Checks two blocking loaders: one for bundles and plain files under a base directory, one for the
 * engine's built-in resources. Each joins its base path to the given path, keeps what it loaded in
 * a public map and serves repeats from there, so the tests inspect the maps directly. The bundle
 * loader keys by full path with extension, the resource loader by path without extension.
 * Unloading is stricter than loading about the spelling it accepts.
 */
#include "BundleLoaderFixture.h"
#include "PexaBase5/Loader/AssetBundleSyncLoader.h"
#include "PexaBase5/Loader/ResourceLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/Scenes.h"

namespace loadertest {
namespace {

// Gives null bytes a text of their own, so a missing result cannot be mistaken for an empty one in
// a comparison.
std::string str(const AssetBytes& b) { return b ? b->str() : "<none>"; }

class SyncLoaderTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // The asset named like its file serves as the bundle's main asset; icon has to be asked
        // for by name.
        writeFile(dir / "ui/panel.asset", bundleBytes({{"panel", "TextAsset", bytesOf("\x01panel text")},
                                                       {"icon", "Texture", kPng}}));
        writeFile(dir / "ui/pic.asset", bundleBytes({{"pic", "Texture", kPng}}));
        // The literals are split because a hex escape swallows every hex digit after it: "\x01a"
        // would be the single character 0x1A. Neither a nor b is the main asset of this bundle.
        writeFile(dir / "ui/many.asset", bundleBytes({{"a", "TextAsset", bytesOf("\x01" "a")},
                                                      {"b", "TextAsset", bytesOf("\x01" "b")}}));
        writeFile(dir / "conf/game.txt", bytesOf("game=1"));
        loader = engine::SceneObject::create("sync")->add<AssetBundleSyncLoader>();
        loader->SetBasePath(dir.str());
    }
    void TearDown() override {
        engine::destroyNow(loader->sceneObject());  // its release log stays quiet
        LoaderTest::TearDown();
    }
    AssetBundleSyncLoader* loader = nullptr;
};

TEST_F(SyncLoaderTest, BundlesAreCachedByFullPathAndServeTheirMainAndNamedAssets) {
    auto main = std::dynamic_pointer_cast<engine::TextAsset>(loader->LoadAssetSync("ui/panel"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text(), "\x01panel text");
    const std::string full = dir.str() + "/ui/panel.asset";
    // Checked with ASSERT before the lookups below, because operator[] on a missing key would
    // insert an empty entry.
    ASSERT_EQ(loader->m_sBundleLoaded.count(full), 1u);
    engine::Bundle* cached = loader->m_sBundleLoaded[full].asset.get();
    // Getting the same object and the same bundle pointer back shows that the second call did not
    // open the file again.
    EXPECT_EQ(loader->LoadAssetSyncFullPath(full), main);
    EXPECT_EQ(loader->m_sBundleLoaded[full].asset.get(), cached);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Texture>(loader->LoadAssetSync("ui/panel", "icon")));
    EXPECT_FALSE(loader->LoadAssetSync("ui/panel", "nothing"));
    // Bytes of a bundle first loaded as an asset are the cached none.
    EXPECT_EQ(str(loader->LoadByteSyncFullPath(full)), "<none>");
}

TEST_F(SyncLoaderTest, BundleBytesComeFromATextMainAssetOnly) {
    // An extension already present is not added twice: ui/panel.asset ends up under the same key
    // that ui/panel would. This loader is fresh, so the entry is created by a byte load and keeps
    // its bytes.
    EXPECT_EQ(str(loader->LoadByteSync("ui/panel.asset")), "\x01panel text");
    EXPECT_EQ(str(loader->m_sBundleLoaded[dir.str() + "/ui/panel.asset"].bytes), "\x01panel text");
    EXPECT_EQ(str(loader->LoadByteSync("ui/pic")), "<none>");  // main asset is a texture
    engine::log::LogCapture capture;
    EXPECT_EQ(str(loader->LoadByteSync("ui/many")), "<none>");  // no main asset
    EXPECT_EQ(capture.count(engine::log::Level::Warning, "load sync: " + dir.str() + "/ui/many.asset "), 1u);
}

TEST_F(SyncLoaderTest, FailuresAreLoggedAndNotCached) {
    engine::log::LogCapture capture;
    EXPECT_FALSE(loader->LoadAssetSync("ui/nothere"));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "Load Asset Failed: " + dir.str() + "/ui/nothere.asset"), 1u);
    EXPECT_FALSE(loader->LoadAssetSync("ui/nothere", "x"));
    EXPECT_EQ(capture.count("Load Asset Failed: "), 1u);  // the sub-asset form is silent
    EXPECT_EQ(str(loader->LoadByteSync("conf/missing.txt")), "<none>");
    EXPECT_EQ(capture.count(engine::log::Level::Error, "LoadByteSync: "), 1u);
    // A failed path leaves no entry, so it is not remembered as missing.
    EXPECT_TRUE(loader->m_sBundleLoaded.empty());
}

TEST_F(SyncLoaderTest, PlainFilesAreReadWholeAndServedFromTheCacheAfterwards) {
    EXPECT_EQ(str(loader->LoadByteSync("conf/game.txt")), "game=1");
    // The file is changed behind the loader's back to tell the cache from the disk: game=1 keeps
    // coming until the entry is removed by its key, and then the new text is read.
    writeFile(dir / "conf/game.txt", bytesOf("changed"));
    EXPECT_EQ(str(loader->LoadByteSync("conf/game.txt")), "game=1");
    loader->UnloadAsset("conf/game.txt");  // not the key: the full path is
    EXPECT_EQ(str(loader->LoadByteSync("conf/game.txt")), "game=1");
    loader->UnloadAsset(dir.str() + "/conf/game.txt");
    EXPECT_EQ(str(loader->LoadByteSync("conf/game.txt")), "changed");
}

TEST_F(SyncLoaderTest, UnloadingAllKeepsTakenObjectsUsableAndRunsOnDestroy) {
    auto main = std::dynamic_pointer_cast<engine::TextAsset>(loader->LoadAssetSync("ui/panel"));
    ASSERT_TRUE(main);
    // Holding a reference of its own lets the test query the bundle after the loader has dropped
    // its entry.
    std::shared_ptr<engine::Bundle> bundle = loader->m_sBundleLoaded.begin()->second.asset;
    // The counter keeps running across tests, so only the difference is compared.
    const int before = engine::Scenes::unloadUnusedAssetsCount();
    engine::log::LogCapture capture;
    loader->UnloadAllAsset();
    EXPECT_TRUE(loader->m_sBundleLoaded.empty());
    // The bundle is unloaded although a reference to it is still held, so the loader must unload
    // it explicitly rather than just drop its pointer.
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(main->text(), "\x01panel text");
    EXPECT_EQ(engine::Scenes::unloadUnusedAssetsCount(), before + 1);
    EXPECT_EQ(capture.count("AssetBundleSyncLoader.UnloadAllAsset()"), 1u);

    // The map was emptied above and needs an entry again before begin() may be dereferenced.
    loader->LoadAssetSync("ui/panel");
    bundle = loader->m_sBundleLoaded.begin()->second.asset;
    // Unlike the destroyNow in TearDown, this takes effect in the course of a frame, hence the
    // step before the check.
    engine::destroy(loader->sceneObject());
    frames(1);
    EXPECT_FALSE(bundle->isLoaded());
    // TearDown destroys the loader's scene object, so a live one has to be left in place of the
    // one destroyed here.
    loader = engine::SceneObject::create("sync")->add<AssetBundleSyncLoader>();
}

class ResourceLoaderTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        writeFile(dir / "res/ui/tips.txt", bytesOf("tip text"));
        writeFile(dir / "res/ui/icon.png", kPng);
        savedRoot = engine::BuiltinResources::main().root();
        // The root is the temporary directory and the base path is res below it, so ui/tips.txt is
        // looked up as res/ui/tips.
        engine::BuiltinResources::main().setRoot(dir.str());
        engine::BuiltinResources::main().unloadAll();
        loader = engine::SceneObject::create("res")->add<ResourceLoader>();
        loader->SetBasePath("res");
    }
    void TearDown() override {
        // Resources loaded from the temporary directory are dropped before the shared root is put
        // back, so later tests do not meet them.
        engine::BuiltinResources::main().unloadAll();
        engine::BuiltinResources::main().setRoot(savedRoot);
        LoaderTest::TearDown();
    }
    ResourceLoader* loader = nullptr;
    std::string savedRoot;
};

TEST_F(ResourceLoaderTest, PathsAreCachedWithoutTheirExtensionAndUnloadedAsGiven) {
    // The extension is cut off before the lookup, which is why the calls with and without .txt
    // share one entry and return the same object.
    engine::AssetPtr tips = loader->LoadAssetSync("ui/tips.txt");
    ASSERT_TRUE(tips);
    EXPECT_EQ(loader->m_sResources.count("res/ui/tips"), 1u);
    EXPECT_EQ(loader->LoadAssetSync("ui/tips"), tips);
    EXPECT_EQ(loader->LoadAssetSync("ui/tips.txt", "ignored"), tips);
    EXPECT_EQ(loader->LoadAssetSyncFullPath("res/ui/tips"), tips);
    loader->UnloadAsset("ui/tips.txt");  // the extended path is no key
    EXPECT_EQ(loader->m_sResources.count("res/ui/tips"), 1u);
    loader->UnloadAsset("ui/tips");
    EXPECT_TRUE(loader->m_sResources.empty());
    EXPECT_FALSE(loader->LoadAssetSync("ui/nothing.txt"));
    EXPECT_TRUE(loader->m_sResources.empty());
}

TEST_F(ResourceLoaderTest, BytesComeFromTextAssetsOnly) {
    EXPECT_EQ(str(loader->LoadByteSync("ui/tips.txt")), "tip text");
    EXPECT_EQ(str(loader->LoadByteSyncFullPath("res/ui/tips")), "tip text");
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Texture>(loader->LoadAssetSync("ui/icon.png")));
    // The texture was loaded just above, yet asking for its bytes gives none: being cached does
    // not make an asset readable as bytes.
    EXPECT_EQ(str(loader->LoadByteSync("ui/icon.png")), "<none>");
    EXPECT_EQ(str(loader->LoadByteSync("ui/nothing")), "<none>");
    loader->UnloadAllAsset();
    EXPECT_TRUE(loader->m_sResources.empty());
}

}  // namespace
}  // namespace loadertest
