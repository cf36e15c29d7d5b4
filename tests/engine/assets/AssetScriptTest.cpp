/*
 * Publishes native asset objects to a Lua host as globals, runs one script over them, and compares
 * the globals the script sets with the values expected through the bindings.
 */
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Bindings.h"
#include "engine/assets/BundleManifest.h"
#include "engine/lua/CoreBindings.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"

using namespace engine;
using engine::lua::LuaHost;

TEST(AssetScripts, ScriptsReadAssetsThroughTheirBoundNames) {
    log::setStderrEnabled(false);
    registerCoreBindings();
    registerAssetBindings();
    // Four bytes with a zero in the middle: #t.bytes must give 4, so a binding that stopped at the
    // zero would be caught.
    auto text = std::make_shared<TextAsset>("greeting", ByteBuffer{'h', 'i', 0, '!'});
    auto tex = Texture::placeholder("icons", 64, 32);
    auto atlas = std::make_shared<SpriteAtlas>("ui");
    atlas->add(std::make_shared<Sprite>("coin", tex, AssetRect{0, 16, 8, 8}));
    auto manifest = BundleManifest::fromDirect({{"lobby/a.ab", {"lobby/b.ab"}}, {"lobby/b.ab", {}}});

    auto host = LuaHost::create();
    host->init(false);
    host->setGlobal("t", Value(text.get()));
    host->setGlobal("atlas", Value(atlas.get()));
    host->setGlobal("m", Value(manifest.get()));
    ASSERT_TRUE(host->doString(R"(
        r1 = t.name .. ":" .. #t.bytes .. ":" .. t.typeName
        local s = atlas:GetSprite("coin")
        r2 = s.texture.width .. "x" .. s.texture.height .. "@" .. s.rect.y
        r3 = table.concat(m:GetAllDependencies("lobby/a.ab"), ",")
        r4 = atlas:GetSprite("none") == nil
    )"));
    EXPECT_EQ(host->global("r1").asString(), "greeting:4:TextAsset");
    // The texture's sizes reach Lua as integers, but the rect's y is a float, so 16 prints as
    // "16.0" under Lua's number formatting.
    EXPECT_EQ(host->global("r2").asString(), "64x32@16.0");
    EXPECT_EQ(host->global("r3").asString(), "lobby/b.ab");
    EXPECT_TRUE(host->global("r4").asBool());
    host->close();
}
