/*
 * Decodes small JSON fixtures into textures and sprite atlases, then checks render targets in C++
 * and through Lua. The decoded assets go into a map that the decode context searches, so a texture
 * has to be decoded before an atlas that names it. The render target test covers how the pool
 * matches descriptions and how a script's settings reach the C++ object.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Bindings.h"
#include "engine/lua/CoreBindings.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Bindings.h"
#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

// The span only views the string, so the string must live until decoding is done.
std::span<const uint8_t> bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

}  // namespace

TEST(TextureFormats, FixturesGiveFormatsBordersAndAlphaSplitTextures) {
    std::map<std::string, AssetPtr> made;
    assets::DecodeContext ctx;
    // Gives null for a name not decoded so far, which is how the alpha texture "none" further down
    // comes to fail.
    ctx.resolve = [&](std::string_view n) { return made.count(std::string(n)) ? made[std::string(n)] : nullptr; };
    std::string error;
    auto decode = [&](const char* kind, const char* name, const std::string& json) {
        // Each call starts with an empty message, so a check cannot pass on the text of an earlier
        // failure.
        error.clear();
        AssetPtr a = assets::decode(kind, name, bytes(json), ctx, error);
        if (a) made[name] = a;
        return a;
    };
    auto colour = std::dynamic_pointer_cast<Texture>(decode("Texture", "fish", R"({"width": 8, "height": 8, "format": "RGB24"})"));
    auto alpha = std::dynamic_pointer_cast<Texture>(decode("Texture", "fish_a", R"({"width": 8, "height": 8, "format": "Alpha8"})"));
    ASSERT_TRUE(colour && alpha) << error;
    EXPECT_EQ(colour->format(), TextureFormat::RGB24);
    EXPECT_TRUE(alpha->isAlphaOnly());
    // Adding (1, 1, 1, 0) to a sample raises the colour channels by one and leaves alpha alone, so
    // a texture without colour draws as white. A colour texture adds nothing.
    EXPECT_EQ(alpha->textureSampleAdd(), Vector4(1, 1, 1, 0));
    EXPECT_EQ(colour->textureSampleAdd(), Vector4(0, 0, 0, 0));
    EXPECT_EQ(Texture::placeholder("plain", 1, 1)->format(), TextureFormat::RGBA32);

    auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(decode("SpriteAtlas", "fishes", R"({"texture": "fish", "sprites": [
        {"name": "body", "rect": [0, 0, 8, 8], "border": [1, 2, 3, 4], "alphaTexture": "fish_a"},
        {"name": "fin", "rect": [0, 0, 4, 4]}]})"));
    ASSERT_TRUE(atlas) << error;
    auto body = atlas->getSprite("body");
    EXPECT_EQ(body->border(), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(body->hasBorder());
    // Compares pointers: the sprite shares the texture decoded earlier and does not make a copy.
    EXPECT_EQ(body->alphaTexture(), alpha);
    EXPECT_FALSE(atlas->getSprite("fin")->alphaTexture());
    EXPECT_FALSE(atlas->getSprite("fin")->hasBorder());

    // A border needs four numbers, none of them negative.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"width": 8, "height": 8, "format": "BC7"})", "format"},
        {R"({"texture": "fish", "sprites": [{"name": "s", "rect": [0, 0, 1, 1], "border": [1, 2]}]})", "border"},
        {R"({"texture": "fish", "sprites": [{"name": "s", "rect": [0, 0, 1, 1], "border": [1, -2, 0, 0]}]})", "border"},
        {R"({"texture": "fish", "sprites": [{"name": "s", "rect": [0, 0, 1, 1], "alphaTexture": "none"}]})", "alpha"},
    };
    for (const auto& [json, part] : bad) {
        // Picks the decoder from the text. Only the atlas cases contain texture" in lower case;
        // "alphaTexture" has a capital T and does not match.
        EXPECT_FALSE(decode(std::string(json).find("texture\"") != std::string::npos ? "SpriteAtlas" : "Texture", "x", json))
            << json;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(TextureFormats, RenderTargetsKeepFormatFilterAndWrap) {
    RenderTargetDesc argb{64, 32};
    // A copy that differs only in format, so the unequal comparison and hash come from the format
    // alone.
    RenderTargetDesc half = argb;
    half.format = RenderTextureFormat::ARGBHalf;
    EXPECT_FALSE(argb == half);
    EXPECT_NE(argb.hash(), half.hash());
    RenderTargetPool pool;
    auto a = pool.getTemporary(argb);
    // Released first so that a lies free in the pool. The request for the half format must still
    // pass it over, and the request for the original description must return it.
    pool.releaseTemporary(a);
    EXPECT_NE(pool.getTemporary(half), a);  // another format is another target
    EXPECT_EQ(pool.getTemporary(argb), a);

    // The script uses types and enums from these bindings, so they are registered before the Lua
    // host is created.
    registerCoreBindings();
    registerAssetBindings();
    registerRenderBindings();
    auto lua = lua::LuaHost::create();
    lua->init(false);
    // The height of 20000 is cut to 8192 while 4096 stays. The results are left in globals for the
    // C++ checks below.
    ASSERT_TRUE(lua->doString(R"(
        local rt = RenderTexture.Make(4096, 20000, 24, RenderTextureFormat.ARGB32)
        rt.filterMode = FilterMode.Point
        rt.wrapMode = TextureWrapMode.Clamp
        rt:Create()
        made = rt
        size = rt.width .. "x" .. rt.height .. ":" .. rt.depth
        created = rt:IsCreated()
    )"));
    EXPECT_EQ(lua->global("size").asString(), "4096x8192:24");  // sides capped
    EXPECT_TRUE(lua->global("created").asBool());
    // Reaches the object the script made, to show that its assignments set the C++ members.
    auto* rt = dynamic_cast<RenderTarget*>(lua->global("made").asObject().get());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->filterMode, FilterMode::Point);
    EXPECT_EQ(rt->wrapMode, TextureWrap::Clamp);
    lua->close();
}
