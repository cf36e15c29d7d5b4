/*
 * Loads text, textures, prefabs and animation assets through AssetCache from bundles that SetUp
 * packs. A path such as lobby/common@welcome is normalised, split into a bundle file and an asset
 * name, and looked up in the bundle; if that gives nothing, built-in resources are tried.
 * Asynchronous requests finish while frames are run, so tests step frames before checking. The
 * hall services and Lua reach the same cache, and prefabs resolve their asset references when they
 * are instantiated.
 */
#include "PexaBase5/Loader/AssetCache.h"

#include <algorithm>
#include <vector>

#include "LoaderFixture.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/Loader/AssetCacheItem.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Bindings.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using engine::AssetPtr;

namespace {

std::string textOf(const AssetPtr& a) {
    auto t = std::dynamic_pointer_cast<engine::TextAsset>(a);
    return t ? t->text() : "<none>";
}

class AssetCacheTest : public LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        source("lobby/common/bundle.json", "{}");
        source("lobby/common/welcome.txt", "from bundle");
        source("lobby/common/icons.texture.json", R"({"width": 4, "height": 2})");
        source("lobby/anim/bundle.json", "{}");
        source("lobby/anim/spin.asset.json", R"({"type": "AnimationClip", "length": 0.5})");
        source("lobby/anim/glow.asset.json", R"({"type": "Material", "shader": "Unlit"})");
        source("lobby/prefab/bundle.json", "{}");
        source("lobby/prefab/panel.tpl.json", prefab("lobby/anim@spin", "lobby/anim@glow"));
        source("lobby/prefab/broken.tpl.json", prefab("lobby/anim@spin", "lobby/anim@gone"));
        // Packs what has been written so far, so sources added later need another call.
        pack("lobby");
        // Same path as the bundled text with other content, so a test can read off which place
        // answered.
        resource("lobby/common@welcome.txt", "from resources");
        resource("lobby/only/builtin@note.txt", "built-in note");
        resource("lobby/pic.texture.json", R"({"width": 8, "height": 8})");
        cache = AssetCache::Instance();
    }
    AssetCache* cache = nullptr;

    // A prefab whose clip player and renderer name assets of another bundle.
    static std::string prefab(const std::string& clip, const std::string& material) {
        // The two references are spliced into the JSON as bundle@asset names and are resolved on
        // instantiation, not when the prefab is loaded.
        return R"({"format": "template/1", "root": {"name": "panel", "components": [
            {"type": "ClipPlayer", "clips": [{"asset": ")" + clip + R"("}], "playAutomatically": false},
            {"type": "MeshRenderer", "sharedMaterial": {"asset": ")" + material + R"("}}]}})";
    }
};

TEST_F(AssetCacheTest, PathsAreNormalisedBeforeAnyLookup) {
    EXPECT_EQ(AssetCache::normalise("LOBBY/Common\\x"), "lobby/common/x");
    AssetPtr normal = cache->GetAssetSync("lobby/common@welcome");
    EXPECT_EQ(textOf(normal), "from bundle");
    // Comparing pointers shows that each spelling reaches the same cached object, not an equal
    // copy.
    for (const char* path : {"LOBBY/Common@Welcome", "lobby\\common@welcome", "Lobby\\COMMON@welcome"})
        EXPECT_EQ(cache->GetAssetSync(path), normal) << path;
    EXPECT_EQ(cache->getAssetLoader()->loadedPaths(), (std::vector<std::string>{"lobby/common.ab"}));
}

TEST_F(AssetCacheTest, MissingBundleFallsBackToBuiltInResourcesBothWays) {
    EXPECT_EQ(textOf(cache->GetAssetSync("lobby/only/builtin@note")), "built-in note");
    std::vector<std::string> got;
    cache->GetAssetAsync("Lobby/Only/Builtin@Note", [&](AssetPtr a) { got.push_back(textOf(a)); });
    // A path found nowhere still calls back, with null, so a caller waiting for the answer is
    // released.
    cache->GetAssetAsync("lobby/nowhere@thing", [&](AssetPtr a) { got.push_back(textOf(a)); });
    frames(6);
    EXPECT_EQ(got, (std::vector<std::string>{"built-in note", "<none>"}));
}

TEST_F(AssetCacheTest, TextureRuleTakesATextureOrTheFirstTextureOfAList) {
    auto texture = std::make_shared<engine::Texture>("t", 2, 2);
    auto sprite = std::make_shared<engine::Sprite>("s", texture, engine::AssetRect{0, 0, 1, 1});
    auto text = std::make_shared<engine::TextAsset>("x", engine::ByteBuffer{});
    EXPECT_EQ(AssetCache::textureOf(texture), texture);
    // The sprite is passed over although it comes first; it refers to a texture but is not one.
    EXPECT_EQ(AssetCache::textureOf(std::make_shared<AssetList>(std::vector<AssetPtr>{sprite, texture})), texture);
    EXPECT_EQ(AssetCache::textureOf(std::make_shared<AssetList>(std::vector<AssetPtr>{sprite, text})), nullptr);
    EXPECT_EQ(AssetCache::textureOf(text), nullptr);
    EXPECT_EQ(AssetCache::textureOf(nullptr), nullptr);

    // Without an @ name the path stands for the whole bundle; the texture found there is icons, 4
    // by 2.
    EXPECT_EQ(cache->GetTextureSync("lobby/common")->width(), 4);  // the bundle's first asset
    EXPECT_EQ(cache->GetTextureSync("lobby/common@welcome"), nullptr);
    int calls = 0;
    // Starts non-null so that the null checked below must come from the callback.
    std::shared_ptr<engine::Texture> got = texture;
    cache->GetTextureAsync("lobby/missing@pic", [&](std::shared_ptr<engine::Texture> t) {
        ++calls;
        got = t;
    });
    std::shared_ptr<engine::Texture> fromList;
    cache->GetTextureAsync("lobby/common", [&](std::shared_ptr<engine::Texture> t) { fromList = t; });
    frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(fromList->height(), 2);
}

TEST_F(AssetCacheTest, WithBundleModeOffNoBundleOpens) {
    AssetCache::setUseAssetBundle(false);
    EXPECT_EQ(textOf(cache->GetAssetSync("lobby/common@welcome")), "from resources");
    std::string async;
    cache->GetAssetAsync("lobby/common@welcome", [&](AssetPtr a) { async = textOf(a); });
    frames(4);
    EXPECT_EQ(async, "from resources");
    EXPECT_TRUE(cache->getAssetLoader()->loadedPaths().empty());
    EXPECT_TRUE(engine::Bundle::loadedBundles().empty());
}

TEST_F(AssetCacheTest, HallStepsAndTextHookReachTheCache) {
    EXPECT_EQ(HallServices::loadTextAsset("lobby/common@welcome"), std::optional<std::string>("from bundle"));
    EXPECT_TRUE(HallServices::isBundleChecked("lobby/common@welcome"));
    // A path that has no bundle but a built-in asset also counts as checked.
    EXPECT_TRUE(HallServices::isBundleChecked("lobby/only/builtin@note"));
    // The clear step makes the loader forget its bundles, so the changed file below is read anew.
    HallServices::runStep(HallServices::kAssetCacheClear);
    EXPECT_TRUE(cache->getAssetLoader()->loadedPaths().empty());
    {
        // The braces close the stream, so the added bytes are in the file before it is checked.
        std::ofstream f(bundleFile("lobby/common.ab"), std::ios::app | std::ios::binary);
        f << "tampered";
    }
    EXPECT_FALSE(HallServices::isBundleChecked("lobby/common@welcome"));
    // The tampered bundle is refused, so the built-in copy serves.
    EXPECT_EQ(textOf(cache->GetAssetSync("lobby/common@welcome")), "from resources");
}

TEST_F(AssetCacheTest, PrefixClearOfTheHallDropsOnlyMatchingBundles) {
    ASSERT_TRUE(cache->GetAssetSync("lobby/common@welcome"));
    ASSERT_FALSE(cache->getAssetLoader()->loadedPaths().empty());
    // No loaded bundle starts with this prefix, so lobby/common stays loaded; the next call
    // matches and drops it.
    HallServices::clearCachesByPattern("lobby/other");
    EXPECT_FALSE(cache->getAssetLoader()->loadedPaths().empty());
    HallServices::clearCachesByPattern("lobby/common");
    EXPECT_TRUE(cache->getAssetLoader()->loadedPaths().empty());
}

TEST_F(AssetCacheTest, BundlePrefabsFindTheirClipsAndMaterialsInTheBundles) {
    engine::registerAnimBindings();
    engine::registerRenderBindings();
    auto panel = std::dynamic_pointer_cast<engine::Template>(cache->GetAssetSync("lobby/prefab@panel"));
    ASSERT_TRUE(panel);
    // Opened before instantiation, so a failure message can be shown with the assertion and errors
    // can be counted at the end.
    testsupport::LogCapture log;
    engine::SceneObject* obj = engine::instantiateTemplate(*panel);
    ASSERT_TRUE(obj) << (log.lines.empty() ? std::string() : log.lines.back().text);
    ASSERT_TRUE(obj->get<engine::ClipPlayer>());
    EXPECT_EQ(obj->get<engine::ClipPlayer>()->clipNames(), (std::vector<std::string>{"spin"}));
    ASSERT_TRUE(obj->get<engine::MeshRenderer>());
    EXPECT_EQ(obj->get<engine::MeshRenderer>()->sharedMaterial(), cache->GetAssetSync("lobby/anim@glow"));
    const auto loaded = cache->getAssetLoader()->loadedPaths();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "lobby/anim.ab"), loaded.end());

    // A reference to an asset the bundle does not hold fails the copy, naming it.
    auto broken = std::dynamic_pointer_cast<engine::Template>(cache->GetAssetSync("lobby/prefab@broken"));
    ASSERT_TRUE(broken);
    // The template itself loads; the unknown reference shows up on instantiation, which returns
    // null and logs one error.
    EXPECT_EQ(engine::instantiateTemplate(*broken), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "missing asset 'lobby/anim@gone'"), 1);
}

TEST_F(AssetCacheTest, ScriptsReachCacheAndLoader) {
    registerPexaBase5Bindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // The script tries to delete this through a ../ path; it must still be there afterwards.
    write(storage / "outside.txt", "keep");
    ASSERT_TRUE(lua->doString(R"(
        local c = AssetCache.Instance
        seen = c:GetAssetSync("LOBBY/COMMON@WELCOME").text
        AssetLoader.deleteFile("../outside.txt")
        local ok, bundle, asset = AssetLoader.getBundlePathAndAssetName("lobby/a/b@c")
        split = tostring(ok) .. " " .. bundle .. " " .. asset
        c:GetAssetAsync("lobby/common", function(a) whole = a.Length end)
    )"));
    // The script's callback sets whole while frames run, so whole is read after this.
    frames(4);
    EXPECT_EQ(lua->global("seen").asString(), "from bundle");
    // The bundle is the part before the @ plus .ab, and the asset name keeps the last folder:
    // lobby/a/b@c gives lobby/a/b.ab and b@c.
    EXPECT_EQ(lua->global("split").asString(), "true lobby/a/b.ab b@c");
    EXPECT_EQ(lua->global("whole").asInt(), 2);
    EXPECT_TRUE(fs::exists(storage / "outside.txt"));
}

}  // namespace

// A prefab taken from a bundle resolves the timeline it names in its bundle,
// as a scene does; one naming an asset nowhere fails to instantiate.
TEST_F(AssetCacheTest, APrefabFromABundleResolvesTheAssetsItNames) {
    // Makes the Timeline asset type known before steps is loaded from the bundle.
    engine::registerAnimAssetKinds();
    engine::registerAnimBindings();
    source("lobby/prefab/bundle.json", "{}");
    source("lobby/prefab/a_show.tpl.json", R"({ "format": "template/1", "root": { "name": "a_show",
        "components": [ { "type": "TimelinePlayer", "playOnAwake": false,
                          "timeline": { "asset": "lobby/prefab@steps" } } ] } })");
    source("lobby/prefab/b_lost.tpl.json", R"({ "format": "template/1", "root": { "name": "b_lost",
        "components": [ { "type": "TimelinePlayer", "timeline": { "asset": "lobby/prefab@nowhere" } } ] } })");
    source("lobby/prefab/steps.asset.json", R"({ "type": "Timeline", "duration": 2, "tracks": [] })");
    // SetUp has packed already; packing again brings in the three new sources before this test
    // first opens the bundle.
    pack("lobby");
    // a_show comes first by name although panel was written earlier, so the bare bundle path
    // yields it.
    auto show = std::dynamic_pointer_cast<engine::Template>(cache->GetAssetSync("lobby/prefab"));
    ASSERT_NE(show, nullptr);  // the bundle's first asset
    engine::SceneObject* made = engine::instantiateTemplate(*show);
    ASSERT_NE(made, nullptr);
    auto* player = made->get<engine::TimelinePlayer>();
    ASSERT_NE(player, nullptr);
    // The prefab holds just a name; a timeline here means the name was resolved, and the duration
    // of 2 is the one given in steps.
    ASSERT_NE(player->timeline(), nullptr);
    EXPECT_DOUBLE_EQ(player->timeline()->duration, 2);
    auto lost = std::dynamic_pointer_cast<engine::Template>(cache->GetAssetSync("lobby/prefab@b_lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(engine::instantiateTemplate(*lost), nullptr);
}
