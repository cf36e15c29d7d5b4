#include "HallFixture.h"

#include "Game_Logic/Base/Bs_BullManager.h"
#include "Game_Logic/Base/Bs_DelayLoadLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

using S = HallServices;

// An asset cache whose requests the test completes by hand.
class PreLoader : public halltest::HallTest {
protected:
    PreLoader() {
        AppInfo::iGameId = 31;
        S::loadAssetAsync = [this](const std::string& path, std::function<void(bool)> done) {
            pending.emplace_back(path, std::move(done));
        };
    }
    // Completes the oldest pending request.
    void complete(bool found) {
        ASSERT_FALSE(pending.empty());
        auto [path, done] = std::move(pending.front());
        pending.erase(pending.begin());
        done(found);
    }
    std::vector<std::string> pendingPaths() const {
        std::vector<std::string> out;
        for (const auto& p : pending) out.push_back(p.first);
        return out;
    }

    std::vector<std::pair<std::string, std::function<void(bool)>>> pending;
    Bs_AsyncPreLoader loader;
    std::vector<std::pair<int32_t, int32_t>> progress;
    std::vector<bool> results;
    void start() {
        loader.setProgressListener([this](int32_t done, int32_t total) { progress.emplace_back(done, total); });
        loader.startLoading([this](bool ok) { results.push_back(ok); });
    }
};

TEST_F(PreLoader, ThreeInFlightProgressAndOneCallback) {
    S::setKey("game_res_check_flag_31", 1);
    S::setKey("game_res_check_pause_31", 1);
    loader.addRes("a@1");
    loader.addRess({"a@2", "a@3", "a@4", "a@5"});
    start();
    EXPECT_EQ(pendingPaths(), (std::vector<std::string>{"a@1", "a@2", "a@3"}));
    for (int i = 0; i < 5; ++i) complete(true);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(S::getKey("game_res_check_flag_31"), 0);
    EXPECT_EQ(S::getKey("game_res_check_pause_31"), 0);
    // The list is kept: a second start loads it all again.
    progress.clear();
    start();
    EXPECT_EQ(pending.size(), 3u);
}

TEST_F(PreLoader, EmptyListCallsBackOnceAtOnce) {
    S::setKey("game_res_check_flag_31", 1);
    start();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(S::getKey("game_res_check_flag_31"), 0);
}

TEST_F(PreLoader, MissingAssetWithoutTheCheckCountsAsLoaded) {
    Bs_AsyncPreLoader::m_bAsyncLoadResCheck = false;
    loader.addRess({"a@1", "a@2"});
    start();
    complete(false);
    complete(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(PreLoader, MissingAssetRaisesTheBoxOnceAndStopsTheLoad) {
    loader.addRess({"a@1", "a@2", "a@3", "a@4"});
    start();
    complete(false);
    EXPECT_TRUE(Bs_AsyncPreLoader::m_bResLoadError);
    EXPECT_EQ(S::getKey("game_res_check_flag_31"), 1);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.msgbox.respreload.failed (0)"});
    complete(true);   // "switch scene stop load res!!!": nothing more is asked for
    complete(false);  // a second missing one raises no second box
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_FALSE(Bs_AsyncPreLoader::popupAsyncResLoadError());
}

TEST_F(PreLoader, CompletionsOfADestroyedLoaderAreDropped) {
    std::vector<bool> late;
    {
        Bs_AsyncPreLoader temporary;
        temporary.addRes("a@1");
        temporary.startLoading([&](bool ok) { late.push_back(ok); });
    }
    complete(true);
    EXPECT_TRUE(late.empty());
}

TEST_F(PreLoader, DelayPreLoadCallsBackPerPathInAnyOrder) {
    std::vector<std::pair<int32_t, bool>> seen;
    Bs_AsyncPreLoader::delayPreLoadRes(nullptr, [&](int32_t i, bool ok) { seen.emplace_back(i, ok); });
    EXPECT_TRUE(pending.empty());
    const std::vector<std::string> paths{"x@0", "x@1", "x@2"};
    Bs_AsyncPreLoader::delayPreLoadRes(&paths, [&](int32_t i, bool ok) { seen.emplace_back(i, ok); });
    ASSERT_EQ(pending.size(), 3u);
    pending[2].second(true);
    pending[0].second(false);
    pending[1].second(true);
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, bool>>{{2, true}, {0, false}, {1, true}}));
    EXPECT_TRUE(box.shown.empty());
    EXPECT_FALSE(Bs_AsyncPreLoader::m_bResLoadError);
}

TEST_F(PreLoader, ScriptsDriveThePreloader) {
    S::loadAssetAsync = [](const std::string& path, std::function<void(bool)> done) { done(path != "missing"); };
    Bs_AsyncPreLoader::m_bAsyncLoadResCheck = false;
    engine::lua::LuaHost* svr = hallState();
    ASSERT_TRUE(svr->doString(R"(
        local p = Bs_AsyncPreLoader()
        p:addRes('a@1')
        p:addRess({'missing', 'a@3'})
        steps = {}
        p:setProgressListener(function(done, total) table.insert(steps, done .. '/' .. total) end)
        p:startLoading(function(ok) finished = ok end)
        joined = table.concat(steps, ',')
    )"));
    EXPECT_EQ(svr->global("joined").toString(), "0/3,1/3,2/3");
    EXPECT_TRUE(svr->global("finished").asBool());
}

TEST_F(PreLoader, DelayedSceneLoadWaitsGameTime) {
    engine::Scenes::registerBuilder("target", [] {});
    struct Case {
        float seconds;  // < 0: the one-argument form
        double expected;
    };
    for (const Case& c : {Case{-1, 2.0}, Case{0.5f, 0.5}}) {
        SCOPED_TRACE(c.seconds);
        loaded.clear();
        double start = engine::Time::timeAsDouble();
        if (c.seconds < 0)
            Bs_DelayLoadLevel::LoadLevel("target");
        else
            Bs_DelayLoadLevel::LoadLevel("target", c.seconds);
        auto* obj = engine::SceneObject::find("DelayLoadLevel_" +
                                              std::to_string(engine::SceneObject::roots().back()->instanceId()));
        ASSERT_NE(obj, nullptr);
        EXPECT_FALSE(obj->keptAcrossScenes());
        double loadedAt = -1;
        for (int i = 0; i < 200 && loadedAt < 0; ++i) {
            host.step(0.05);
            if (!loaded.empty()) loadedAt = engine::Time::timeAsDouble();
        }
        // Asked for at the first frame past the delay, loaded at the next frame start.
        EXPECT_NEAR(loadedAt - start, c.expected + 0.1, 0.051);
    }
}

TEST_F(PreLoader, BullCallbackRunsOnlyWhenSet) {
    Bs_BullManager::onCheckSelf.reset();
    Bs_BullManager::checkSelf();  // nothing to run
    int runs = 0;
    Bs_BullManager::onCheckSelf = [&] { ++runs; };
    Bs_BullManager::checkSelf();
    EXPECT_EQ(runs, 1);
    Bs_BullManager::onCheckSelf.reset();
}

}  // namespace
