/*
 * Runs Lua snippets against the three asynchronous bundle-open calls and checks from C++ what the
 * scripts saw. The set-up packs a small bundle on disk, registers the bindings and hands two paths
 * to the script as globals. Each test then alternates snippets with stepped frames, because a
 * request is not yet done when the snippet that made it ends.
 */
#include "LoaderFixture.h"
#include "PexaBase5/Bindings.h"
#include "support/ScriptHost.h"

namespace {

class AsyncOpenScripts : public LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        source("lobby/one/bundle.json", "{}");
        source("lobby/one/only.txt", "only");
        source("lobby/one/more.txt", "more");
        // Packing reads the three sources from src/lobby, so they must be written first; the
        // result is the lobby/one.ab named below.
        pack("lobby");
        registerPexaBase5Bindings();
        script = std::make_unique<testsupport::ScriptHost>();
        script->set("file", engine::Value(bundleFile("lobby/one.ab").string()));
        script->set("missing", engine::Value((storage / "none.ab").string()));
    }
    void TearDown() override {
        // The script was created after the engine host, so it is released before the base class
        // destroys that host.
        script.reset();
        LoaderFixture::TearDown();
    }
    std::unique_ptr<testsupport::ScriptHost> script;
};

}  // namespace

TEST_F(AsyncOpenScripts, TheThreeOpenFormsGiveRequestsScriptsPollAndAwait) {
    ASSERT_TRUE(script->run(R"(
        requests = {
            AssetLoader.LoadAssetBundleAsync(file),
            AssetLoader.LoadFromFileAsyncIncrypt(file),
            AssetLoader.LoadFromFileAsync(missing),
        }
        done = 0
        for _, r in ipairs(requests) do r:OnDone(function() done = done + 1 end) end
        waiting = not requests[1].isDone
    )"));
    EXPECT_TRUE(script->global("waiting").asBool());
    // Two frames are enough for all three requests, including the one whose file does not exist:
    // it still ends as done, with a nil bundle.
    frames(2);
    ASSERT_TRUE(script->run(R"(
        assert(done == 3, "done " .. done)
        local b = requests[1].assetBundle
        assert(requests[1].isDone and requests[1].progress == 1)
        local list = b:GetAllAssetNames()
        table.sort(list)
        names = table.concat(list, ",")
        text = b:LoadAsset("only").text
        sameBytes = requests[2].assetBundle:LoadAsset("more").text
        none = requests[3].assetBundle == nil
        load = b:LoadAssetAsync("more")
        late = 0
        requests[1]:OnDone(function() late = late + 1 end)  -- already done: runs at once
    )"));
    EXPECT_EQ(script->global("names").asString(), "more,only");
    EXPECT_EQ(script->global("text").asString(), "only");
    EXPECT_EQ(script->global("sameBytes").asString(), "more");
    EXPECT_TRUE(script->global("none").asBool());
    EXPECT_EQ(script->global("late").asInt(), 1);
    frames(1);
    ASSERT_TRUE(script->run(R"(assert(load.isDone and load.asset.text == "more"))"));
}

TEST_F(AsyncOpenScripts, AFailingDoneFunctionIsLoggedAndTheOthersStillRun) {
    engine::log::LogCapture logs;
    // The failing function is registered ahead of the good one, so second is set only if the error
    // stays confined to its own callback.
    ASSERT_TRUE(script->run(R"(
        local r = AssetLoader.LoadAssetBundleAsync(file)
        r:OnDone(function() error("boom") end)
        r:OnDone(function() second = true end)
    )"));
    frames(2);
    EXPECT_TRUE(script->global("second").asBool());
    EXPECT_TRUE(logs.contains("OnDone failed"));
}
