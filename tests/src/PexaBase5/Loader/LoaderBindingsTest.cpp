/*
 * Drives the bundle loader and the resource loader from Lua through their bindings. The components
 * are created in C++ and handed over as globals; results come back through Lua asserts or as
 * globals read in C++. For asynchronous loads, frames must be stepped between the snippet that
 * queues them and the one that checks them.
 */
#include "BundleLoaderFixture.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/Loader/ResourceLoader.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/lua/LuaHost.h"
#include "support/ScriptHost.h"

namespace loadertest {
namespace {

class LoaderBindingsTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        registerPexaBase5Bindings();
        host = std::make_unique<testsupport::ScriptHost>();
        lua = host->lua.get();
    }
    void TearDown() override {
        // lua is borrowed from this object and must not be used after the reset.
        host.reset();
        LoaderTest::TearDown();
    }
    // A failed ASSERT returns from this helper only, so the calling test carries on with its next
    // line.
    void run(const std::string& code) { ASSERT_TRUE(host->run(code)); }

    // Hides the base class's host, which is the engine host. frames() belongs to the base and
    // therefore still steps the engine, not this object.
    std::unique_ptr<testsupport::ScriptHost> host;
    engine::lua::LuaHost* lua = nullptr;
};

TEST_F(LoaderBindingsTest, ScriptsLoadWithTheirOwnCallbacksAndReadTheContent) {
    writeFile(dir / "ui/panel.asset", bundleBytes({{"panel", "TextAsset", bytesOf("\x01script text")}}));
    writeFile(dir / "conf/a.txt", bytesOf("plain"));
    auto* loader = engine::SceneObject::create("loader")->add<AssetBundleAsyncLoader>();
    lua->setGlobal("loader", engine::Value(static_cast<engine::Object*>(loader)));
    lua->setGlobal("base", engine::Value(dir.str()));
    // Three loads are queued but two callbacks are expected: the repeated request for ui/panel
    // with the same function counts once, and conf/a.txt adds the other. The callback receives the
    // path as requested, without the added extension.
    run(R"(
        loader:SetBasePath(base)
        got = {}
        calls = 0
        local function onLoad(path, content)
            calls = calls + 1
            got[path] = content
            if path == "ui/panel" then
                got.text = content:GetObject().text
                got.status = content.m_eLoadStatus == LoadStatus.LOADED
                got.noBytes = content:GetBytes() == nil
            else
                got.bytes = content:GetBytes():tostring()
            end
            return true
        end
        loader:LoadAsync("ui/panel", onLoad)
        loader:LoadAsync("ui/panel", onLoad)
        loader:LoadAsync("conf/a.txt", onLoad)
        rules = { loader:IsAssetBundle("x.ASSET"), loader:IsRtAsset("https://h/x"), loader:AddExtName("a/b") }
        url = AssetContent.MakeURL("http://h/x?a=1")
    )");
    frames(8);
    run(R"(
        assert(calls == 2, "calls " .. calls)
        assert(got.text == "\1script text", tostring(got.text))
        assert(got.status and got.noBytes)
        assert(rules[1] == true and rules[2] == true and rules[3] == "a/b.asset")
        assert(url:find("&weirdVersion=", 1, true))
    )");
}

TEST_F(LoaderBindingsTest, ScriptsReadBuiltInResourcesThroughTheResourceLoader) {
    writeFile(dir / "res/ui/tips.txt", bytesOf("tip text"));
    // The built-in resource root is shared by the whole process, so it is saved here and put back
    // below. The restore is reached even if the snippet fails, since run() does not end this body.
    const std::string saved = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(dir.str());
    auto* res = engine::SceneObject::create("res")->add<ResourceLoader>();
    lua->setGlobal("res", engine::Value(static_cast<engine::Object*>(res)));
    run(R"(
        res:SetBasePath("res")
        tips = res:LoadAssetSync("ui/tips.txt").text
        missing = res:LoadByteSync("ui/none") == nil
        res:UnloadAsset("ui/tips")
        info = MD5Info()
        info.path = "a"
        info.md5 = "b"
    )");
    engine::BuiltinResources::main().unloadAll();
    engine::BuiltinResources::main().setRoot(saved);
    EXPECT_EQ(lua->global("tips").toString(), "tip text");
    EXPECT_TRUE(lua->global("missing").asBool());
    // The loaded entry was removed by the unload without extension, and the failed byte load left
    // none behind.
    EXPECT_TRUE(res->m_sResources.empty());
}

}  // namespace
}  // namespace loadertest
