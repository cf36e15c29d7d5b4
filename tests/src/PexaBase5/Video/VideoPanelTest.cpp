// The timeline clips' texture pool, the shared panel and the component that
// lends a player a pooled texture.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/BY_VideoPlayPanel.h"
#include "PexaBase5/Video/RenderTexturePool.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

// Height and format are fixed, so the width alone tells two descriptions apart: desc(100) and
// desc(200) fall into separate groups in the pool.
engine::RenderTargetDesc desc(int w) {
    engine::RenderTargetDesc d;
    d.width = w;
    d.height = 720;
    d.format = engine::RenderTextureFormat::ARGBHalf;
    return d;
}

// Stands in for the game around the panel and the pool. The hooks are static and their lambdas
// capture this fixture, so the destructor has to clear them before the object goes away.
class VideoPanel : public ::testing::Test {
protected:
    VideoPanel() {
        LogManager::getInst()->SetLogEnable(true);
        running = true;
        VideoGameHooks::gamePath = [] { return std::string("fish"); };
        VideoGameHooks::gameRunning = [this] { return running; };
        // Supplies the prefab the panel is built from: an object with a child named video_rt
        // carrying a TextureImage. The requested key is recorded so a test can check both the path
        // and that no request was made.
        VideoGameHooks::getGameObject = [this](const std::string& key) -> engine::SceneObject* {
            keys.push_back(key);
            auto* obj = engine::SceneObject::create("panel(Clone)");
            engine::SceneObject::create("video_rt", obj->transform())->add<engine::TextureImage>();
            return obj;
        };
        VideoGameHooks::attachToUiCamera = [this](engine::SceneObject*) { ++attached; };
        // Keeps the callback so a test can fire the timeline event itself by calling listener.
        VideoGameHooks::addTimelineVideoListener = [this](std::function<void(int32_t)> f) {
            listener = std::move(f);
            return 1;
        };
        VideoGameHooks::removeTimelineVideoListener = [this](int) { listener = nullptr; };
        // Starts each test with a new pool, so the size counts begin at zero. The pointer is good
        // until the destructor calls Remove.
        pool = &RenderTexturePool::Recreate();
    }
    ~VideoPanel() override {
        RenderTexturePool::Remove();
        // The instance pointer is static and would carry over into the next test. It is null in
        // tests that never asked for the panel. The object is destroyed while the hooks are still
        // set and the host still exists.
        if (BY_VideoPlayPanel::_instance) engine::destroyNow(BY_VideoPlayPanel::_instance->sceneObject());
        VideoGameHooks::gamePath = nullptr;
        VideoGameHooks::gameRunning = nullptr;
        VideoGameHooks::getGameObject = nullptr;
        VideoGameHooks::attachToUiCamera = nullptr;
        VideoGameHooks::addTimelineVideoListener = nullptr;
        VideoGameHooks::removeTimelineVideoListener = nullptr;
    }
    GenerateVideoRT* lender(const std::string& name) {
        auto* obj = engine::SceneObject::create(name);
        // Deactivated before the components are added, so that borrowing a texture waits until the
        // test calls setActive(true).
        obj->setActive(false);
        obj->add<engine::VideoPlayer>()->playOnAwake = false;
        auto* g = obj->add<GenerateVideoRT>();
        return g;
    }

    testsupport::LogCapture log;
    engine::EngineHost host;
    RenderTexturePool* pool = nullptr;
    bool running = true;
    int attached = 0;
    std::vector<std::string> keys;
    std::function<void(int32_t)> listener;
};

}  // namespace

TEST_F(VideoPanel, ReEnablingGetsTheSameTextureBack) {
    GenerateVideoRT* g = lender("clip");
    g->sceneObject()->setActive(true);
    // Holding this reference keeps the texture alive, so the comparison after re-enabling is about
    // identity and not about a reused address.
    const auto first = g->_renderTexture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 1560);
    EXPECT_EQ(g->_videoPlayer->targetTexture, first);
    EXPECT_EQ(g->_videoPlayer->renderMode, engine::VideoRenderMode::RenderTexture);
    BY_VideoPlayPanel* panel = BY_VideoPlayPanel::GetInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->video_rt->renderTarget(), first);

    g->sceneObject()->setActive(false);
    // The pool size counts idle textures only: 1 once the clip hands its texture back, and 0 again
    // when the clip borrows it anew.
    EXPECT_EQ(pool->currentPoolSize(), 1);
    EXPECT_EQ(g->_videoPlayer->targetTexture, nullptr);
    EXPECT_EQ(panel->video_rt->renderTarget(), nullptr) << "a returned texture is not shown";
    g->sceneObject()->setActive(true);
    EXPECT_EQ(g->_renderTexture, first);
    EXPECT_EQ(pool->currentPoolSize(), 0);
}

TEST_F(VideoPanel, FiveReturnedThreeKeptNextFrame) {
    std::vector<std::shared_ptr<engine::RenderTarget>> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool->Get(desc(100)));
    // Returning does not trim by itself; all five stay until the next frame. The vector keeps its
    // own references, so created() can still be asked of the textures the pool lets go.
    for (auto& rt : taken) pool->Recycle(rt);
    EXPECT_EQ(pool->currentPoolSize(), 5);
    host.step(0.05);
    EXPECT_EQ(pool->currentPoolSize(), 3);
    // The two returned first (at the back of the list) went.
    EXPECT_FALSE(taken[0]->created());
    EXPECT_FALSE(taken[1]->created());
    EXPECT_TRUE(taken[4]->created());
    EXPECT_EQ(pool->Get(desc(100)), taken[4]) << "the most recently returned comes first";
}

TEST_F(VideoPanel, TheLeastRecentlyUsedDescriptionIsTrimmedFirst) {
    auto a1 = pool->Get(desc(100)), a2 = pool->Get(desc(100));
    auto b1 = pool->Get(desc(200)), b2 = pool->Get(desc(200));
    pool->Recycle(a1);
    pool->Recycle(a2);
    pool->Recycle(b1);
    pool->Recycle(b2);
    pool->Recycle(b2);  // twice: kept once
    EXPECT_EQ(pool->currentPoolSize(), 4);
    // Trims without waiting for a frame. Four idle textures exceed the three kept, so exactly one
    // goes: the older of the two with width 100, since that description was returned before width
    // 200.
    pool->CheckCache();
    EXPECT_EQ(pool->currentPoolSize(), 3);
    EXPECT_FALSE(a1->created()) << "from the description returned least recently";
    EXPECT_TRUE(a2->created());
    EXPECT_TRUE(b1->created() && b2->created());
    pool->ClearAllRT();
    EXPECT_EQ(pool->currentPoolSize(), 0);
    // Clearing also removes the per-description entries, not just the textures in them.
    EXPECT_EQ(pool->entryCount(), 0u);
}

TEST_F(VideoPanel, ThePanelFollowsTheTimelineEvent) {
    running = false;
    // While the game is not running, no panel is made and no prefab is requested.
    EXPECT_EQ(BY_VideoPlayPanel::GetInstance(), nullptr);
    EXPECT_TRUE(keys.empty());
    running = true;
    // Must exist before the panel is created, which then becomes its child and takes over its
    // layer.
    auto* uiroot = engine::SceneObject::create("uiroot");
    uiroot->setLayer(5);
    BY_VideoPlayPanel* panel = BY_VideoPlayPanel::GetInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(keys, (std::vector<std::string>{"fish/game/fish_panel/qarv_specfish_panel/190/BY_VideoPlayPanel"}));
    EXPECT_EQ(panel->sceneObject()->name(), "BY_VideoPlayPanel");
    EXPECT_EQ(panel->transform()->parent(), uiroot->transform());
    EXPECT_EQ(panel->sceneObject()->layer(), 5);
    EXPECT_EQ(panel->transform()->localPosition(), (engine::Vector3{0, 0, -500}));
    EXPECT_EQ(attached, 1);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    ASSERT_TRUE(listener);
    // Only 1 shows the panel. The 2 comes right after a 1, so it proves that other values hide the
    // panel and do not merely leave it as it was.
    for (int flag : {1, 0, 1, 2}) {
        listener(flag);
        EXPECT_EQ(panel->sceneObject()->activeSelf(), flag == 1) << flag;
    }
    EXPECT_EQ(BY_VideoPlayPanel::GetInstance(), panel);
    // With its image gone, the panel has to log the error and return without dereferencing null.
    panel->video_rt = nullptr;
    panel->SetVideoRT(nullptr, nullptr);
    EXPECT_EQ(log.count("video play error ..."), 1);
}
