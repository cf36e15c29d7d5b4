/*
 * Runs the scene-side helpers of Bs_Tools (layers, animation clips, cameras, window size, audio,
 * log tools and picture capture) and checks the state they leave behind. The tests build scene
 * objects, call one helper and read the result back from the object, the platform screen, the log
 * or the picture caches. TakePicture and ReadPixels work on process-wide state, the active render
 * target and the caches keyed by size, so the fixture's destructor clears it for the next case.
 * The last test reaches many of the same helpers from Lua, where arguments and results cross the
 * bindings.
 */
#include "DataFixture.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/DebugConsole.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"

using namespace halldatatest;

namespace {

// Format argument of TakePicture and ReadPixels; the Lua test passes the same 4 as a literal.
constexpr int32_t kRgba32 = 4;

// Keeps each event in order and does not call the base class, so a test can read back the name and
// the converted values.
struct KitSpy : DesktopAppsFlyerKit {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
};

class ToolsSceneTest : public DataTest {
protected:
    // These statics outlive a test. A texture left in the cache would be handed out again for the
    // same size and would upset the counts of entries, and a camera pointer or active target would
    // refer to a scene that is gone.
    ~ToolsSceneTest() override {
        Bs_Tools::s_dicPicRender.clear();
        Bs_Tools::s_dicPicTexture.clear();
        Bs_Tools::urpBaseCamera = nullptr;
        engine::RenderTarget::setActive(nullptr);
    }
    // A solid background makes the expected picture known without drawing anything: every pixel
    // shows the background colour. The component belongs to the scene object, so callers get a
    // plain pointer and free nothing.
    engine::Camera* camera(const std::string& name, engine::Color background, engine::Transform* parent = nullptr) {
        auto* obj = engine::SceneObject::create(name, parent);
        auto* cam = obj->add<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        return cam;
    }
};

// Packs red into the highest byte and alpha into the lowest, the layout the tests expect from
// pixel(). Opaque red becomes 0xFF0000FF.
uint32_t rgba(engine::Color c) {
    const engine::Color32 p = engine::Color32::fromColor(c);
    return (uint32_t{p.r} << 24) | (uint32_t{p.g} << 16) | (uint32_t{p.b} << 8) | p.a;
}

TEST_F(ToolsSceneTest, SetLayerReachesEveryDescendant) {
    auto* root = engine::SceneObject::create("root");
    auto* child = engine::SceneObject::create("child", root->transform());
    auto* grandchild = engine::SceneObject::create("grandchild", child->transform());
    auto* other = engine::SceneObject::create("other");
    // An inactive object must be reached too, so the walk cannot be limited to active children.
    grandchild->setActive(false);
    // The rows run in order on one tree, and each gives the layers expected after its call.
    // Starting from child leaves root at 5, because the walk only goes down. Layers 32 and -1 lie
    // outside 0 to 31 and change nothing, so the last two rows repeat the values of the third.
    struct Case {
        engine::SceneObject* from;
        int32_t layer;
        int root, child, grandchild;
    } cases[] = {{root, 5, 5, 5, 5}, {child, 9, 5, 9, 9}, {grandchild, 31, 5, 9, 31}, {root, 32, 5, 9, 31}, {root, -1, 5, 9, 31}};
    for (const auto& c : cases) {
        Bs_Tools::SetLayer(c.from->transform(), c.layer);
        EXPECT_EQ(root->layer(), c.root) << c.layer;
        EXPECT_EQ(child->layer(), c.child) << c.layer;
        EXPECT_EQ(grandchild->layer(), c.grandchild) << c.layer;
    }
    // A second root stands outside the tree and keeps layer 0 throughout.
    EXPECT_EQ(other->layer(), 0);
    Bs_Tools::SetLayer(nullptr, 3);  // logged, nothing else
}

TEST_F(ToolsSceneTest, ReverseAndResetPutTheClipStateAtItsEndsAndSpeeds) {
    auto* player = engine::SceneObject::create("anim")->add<engine::ClipPlayer>();
    // Without this the clip might start by itself, and the first step could not show that
    // resetAnime leaves a stopped clip stopped.
    player->playAutomatically = false;
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "open";
    clip->length = 2;
    player->addClip(clip);
    engine::ClipState* state = player->state("open");
    ASSERT_NE(state, nullptr);

    // The steps share one clip state, so their order matters. resetAnime sets time 0 and speed 1
    // but neither starts nor stops the clip: it is still stopped after the first step and still
    // playing after the third. reverseAnime jumps to the end, time 2 for this clip of length 2,
    // sets speed -1 and starts playback.
    struct Step {
        void (*tool)(engine::ClipPlayer*, const std::string&);
        float time, speed;
        bool playing;
    } steps[] = {{&Bs_Tools::resetAnime, 0, 1, false}, {&Bs_Tools::reverseAnime, 2, -1, true},
                 {&Bs_Tools::resetAnime, 0, 1, true}, {&Bs_Tools::reverseAnime, 2, -1, true}};
    for (const auto& s : steps) {
        s.tool(player, "open");
        EXPECT_FLOAT_EQ(state->time, s.time);
        EXPECT_FLOAT_EQ(state->speed, s.speed);
        EXPECT_EQ(player->isPlaying("open"), s.playing);
    }
    // Played backwards, the clip runs toward time 0.
    host.step(0.25);
    // 2 - 1 * 0.25 = 1.75.
    EXPECT_NEAR(state->time, 1.75f, 1e-4);
    engine::log::LogCapture logs;
    // An unknown clip name is logged, and a null player must simply return.
    Bs_Tools::reverseAnime(player, "missing");
    Bs_Tools::resetAnime(nullptr, "open");
    EXPECT_TRUE(logs.contains("no clip 'missing'"));
}

TEST_F(ToolsSceneTest, CameraRatioOfTwoViewports) {
    engine::Platform::current().screen.setSize(1280, 720);
    auto* cam = camera("cam", engine::Color::black());
    EXPECT_NEAR(Bs_Tools::getCameraRatio(cam), 1280.0f / 720.0f, 1e-5);
    // The ratio is taken from the viewport in pixels, not from the whole screen: 640 / 576, about
    // 1.11.
    cam->rect = engine::Rect(0.25f, 0, 0.5f, 0.8f);
    EXPECT_NEAR(Bs_Tools::getCameraRatio(cam), (0.5f * 1280) / (0.8f * 720), 1e-5);
    // A viewport without height gives 0 instead of a division by zero; a null camera gives 0 as
    // well.
    cam->rect = engine::Rect(0, 0, 1, 0);
    EXPECT_EQ(Bs_Tools::getCameraRatio(cam), 0);
    EXPECT_EQ(Bs_Tools::getCameraRatio(nullptr), 0);
}

TEST_F(ToolsSceneTest, ChangeResolutionSizesTheWindowByRatio) {
    auto& screen = engine::Platform::current().screen;
    // The rows build on each other, because with the flag false the base size depends on the
    // current screen height. Row two starts at height 384 and gets 976 x 768. The last row starts
    // at 960, above the limit of 900, so its base is 1068 x 840, and half of that is 534 x 420.
    // With the flag true the base is 1424 x 768, so 1.25 gives 1780 x 960.
    struct Case {
        bool landscape;
        float ratio;
        int width, height;
    } cases[] = {{true, 0.5f, 712, 384}, {false, 1.0f, 976, 768}, {false, 1.0f, 976, 768}, {true, 1.25f, 1780, 960},
                 {false, 0.5f, 534, 420}};  // the last: the screen was 960 high, so the tall size
    for (const auto& c : cases) {
        Bs_Tools::changeResolution(c.landscape, c.ratio);
        EXPECT_EQ(screen.width(), c.width) << c.ratio;
        EXPECT_EQ(screen.height(), c.height) << c.ratio;
    }
    engine::log::LogCapture logs;
    // Zero, negative, NaN and far too large ratios are each refused with one log line, and the
    // window keeps the size of the last good call.
    for (float bad : {0.0f, -1.0f, std::nanf(""), 100.0f}) Bs_Tools::changeResolution(true, bad);
    EXPECT_EQ(screen.width(), 534);
    EXPECT_EQ(logs.count("changeResolution refused"), 4u);
}

TEST_F(ToolsSceneTest, AudioLatencyResetsTheAudioWithTheBufferSize) {
    // The counter runs for the whole process, so only the difference from here is meaningful.
    const int resets = engine::AudioSettings::resetCount();
    Bs_Tools::SetAudioLatency(64);
    EXPECT_EQ(engine::AudioSettings::configuration().dspBufferSize, 64);
    EXPECT_EQ(engine::AudioSettings::resetCount(), resets + 1);
    Bs_Tools::SetAudioLatency(0);  // refused by the engine, ignored here
    EXPECT_EQ(engine::AudioSettings::configuration().dspBufferSize, 64);
    // A refused size must not count as a reset.
    EXPECT_EQ(engine::AudioSettings::resetCount(), resets + 1);
}

TEST_F(ToolsSceneTest, OpenLogToolStartsTheConsoleAndTheLogs) {
    // Both switches start off, so finding them on afterwards shows that OpenLogTool turned them
    // on.
    LogManager::getInst()->SetLogEnable(false);
    DebugTools::isDebugBuild = false;
    Bs_Tools::OpenLogTool();
    ASSERT_NE(DebugConsole::instance(), nullptr);
    EXPECT_TRUE(LogManager::getInst()->GetLogEnable());
    EXPECT_TRUE(DebugTools::isDebugBuild);
}

TEST_F(ToolsSceneTest, DesktopToolsChangeNothingHere) {
    const fs::path above = engine::Platform::current().app.sandbox();  // the folder above the data folder
    // The two files differ in content: if checkStarterExe replaced the starter here, the last read
    // would give "new".
    writeFile(above / "start.run", "new");
    writeFile(above / "starter.exe", "old");
    writeFile(above / "files.dat", "x 0123\n");
    Bs_Tools::checkStarterExe();
    Bs_Tools::clearFBCookies();
    EXPECT_EQ(readFile(above / "starter.exe"), "old");
}

// ---- picture capture ----

TEST_F(ToolsSceneTest, TwoPicturesOfOneSizeShareTheTextureAndHoldTheSecondPicture) {
    auto* cam = camera("shot", engine::Color::red());
    std::vector<engine::Camera*> cams{cam};
    auto first = Bs_Tools::TakePicture(&cams, 8, 4, kRgba32);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->height(), 4);
    // The far corner of the 8 x 4 picture, which shows that the render covers the full size.
    EXPECT_EQ(first->pixel(7, 3), rgba(engine::Color::red()));
    // TakePicture must detach its render target from the camera and from the active slot, or later
    // frames would go on drawing into the picture.
    EXPECT_EQ(cam->targetTexture, nullptr);
    EXPECT_EQ(engine::RenderTarget::active(), nullptr);

    cam->backgroundColor = engine::Color::green();
    auto second = Bs_Tools::TakePicture(&cams, 8, 4, kRgba32);
    // The same pointer comes back, so the second call overwrites the pixels of the first picture.
    // A caller who wants to keep a picture must copy it before asking for another of that size.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->pixel(0, 0), rgba(engine::Color::green()));
    // Cache keys are width, underscore, height.
    ASSERT_EQ(Bs_Tools::s_dicPicRender.count("8_4"), 1u);
    EXPECT_EQ(Bs_Tools::s_dicPicRender["8_4"]->desc().depthBits, 24);

    // Another size gets its own texture and leaves the first one alone, hence two entries.
    auto other = Bs_Tools::TakePicture(&cams, 4, 4, kRgba32);
    EXPECT_NE(other, first);
    EXPECT_EQ(Bs_Tools::s_dicPicTexture.size(), 2u);
}

TEST_F(ToolsSceneTest, TheBaseCameraStackIsNarrowedWhileRenderingAndRestoredAfter) {
    auto* base = camera("MainCamera", engine::Color::blue());
    auto* a = camera("a", engine::Color::red());
    auto* b = camera("b", engine::Color::green());
    for (auto* o : {a, b}) {
        o->renderType = engine::CameraRenderType::Overlay;
        base->cameraStack.push_back(o);
    }
    std::vector<std::string> order;
    std::vector<size_t> stackSizes;
    auto& pipeline = engine::RenderPipeline::current();
    // Runs as each camera starts to render, the only moment at which the narrowed stack can be
    // seen from outside.
    auto hook = [&](engine::Camera* c) {
        order.push_back(c->name());
        stackSizes.push_back(base->cameraStack.size());
    };
    pipeline.beginCameraRendering.add(hook);
    // The null entry is skipped and logged with its index, while the picture is still taken.
    std::vector<engine::Camera*> cams{a, nullptr};
    engine::log::LogCapture logs;
    auto picture = Bs_Tools::TakePicture(&cams, 2, 2, kRgba32);
    // The hook refers to locals of this test, so it is removed as soon as the capture is done.
    pipeline.beginCameraRendering.clear();
    ASSERT_TRUE(picture);
    // The listed camera, then the base camera and its narrowed stack.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "MainCamera", "a"}));
    // Only a is in the list, so b is out of the stack during each of the three renders.
    EXPECT_EQ(stackSizes, (std::vector<size_t>{1, 1, 1}));
    EXPECT_TRUE(logs.contains("camera error!! index =1"));
    // Both overlays must be back in their old order, since the stack order is the drawing order.
    ASSERT_EQ(base->cameraStack.size(), 2u);
    EXPECT_EQ(base->cameraStack[0].get(), a);
    EXPECT_EQ(base->cameraStack[1].get(), b);
    for (auto* c : {base, a, b}) EXPECT_EQ(c->targetTexture, nullptr);
}

TEST_F(ToolsSceneTest, TheDesktopAgentReadsTheViewportOfTheScreenSizedRender) {
    Bs_AgentConf::getInst()->m_iAgentID = Bs_AgentConf::kWinAgent;
    engine::Platform::current().screen.setSize(20, 10);
    auto* base = camera("MainCamera", engine::Color::blue());
    // An empty list is accepted, unlike a null one; the base camera alone fills the picture.
    std::vector<engine::Camera*> cams{};
    // Under this agent a partial viewport is cut out of a render of the 20 x 10 screen, and the
    // asked 6 x 3 is ignored. Exact halves go to the even number, so 2.5 becomes 2 and 7.5 becomes
    // 8. In the last row x is 18, which leaves 2 of the 10 pixels wanted.
    struct Case {
        engine::Rect viewport;
        int width, height;  // of the picture
        const char* renderKey;
    } cases[] = {
        {{0.125f, 0, 0.5f, 1}, 10, 10, "20_10"},    // x = 2.5 -> 2
        {{0, 0.25f, 0.375f, 0.5f}, 8, 5, "20_10"},  // w = 7.5 -> 8, y = 2.5 -> 2
        {{0, 0, 1, 1}, 6, 3, "6_3"},                // the whole screen: the asked size
        {{0.9f, 0, 0.5f, 1}, 2, 10, "20_10"},       // kept inside the render: w = 20 - 18
    };
    for (const auto& c : cases) {
        base->rect = c.viewport;
        auto picture = Bs_Tools::TakePicture(&cams, 6, 3, kRgba32);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(Bs_Tools::s_dicPicRender.count(c.renderKey), 1u);
    }
}

TEST_F(ToolsSceneTest, PictureSizesAreCappedAndBadFormatsRefused) {
    auto* cam = camera("shot", engine::Color::red());
    std::vector<engine::Camera*> cams{cam};
    engine::log::LogCapture logs;
    EXPECT_EQ(Bs_Tools::TakePicture(nullptr, 4, 4, kRgba32), nullptr);
    EXPECT_TRUE(logs.contains("cameras is null"));
    EXPECT_EQ(Bs_Tools::TakePicture(&cams, 0, 4, kRgba32), nullptr);
    EXPECT_EQ(Bs_Tools::TakePicture(&cams, 4, 4, 9999), nullptr);
    EXPECT_EQ(Bs_Tools::ReadPixels(4, -1, kRgba32), nullptr);
    EXPECT_EQ(Bs_Tools::ReadPixels(4, 4, -3), nullptr);
    // Counts the zero width, the format 9999, the negative height and the format -3. The null list
    // has its own message and is not among them.
    EXPECT_EQ(logs.count("refused"), 4u);
    // Too large a side is cut to kMaxPictureSide and logged, not refused.
    auto wide = Bs_Tools::TakePicture(&cams, 100000, 2, kRgba32);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width(), Bs_Tools::kMaxPictureSide);
    EXPECT_TRUE(logs.contains("capped at 4096"));
}

TEST_F(ToolsSceneTest, ReadPixelsCopiesTheActiveTarget) {
    auto target = std::make_shared<engine::RenderTarget>(engine::RenderTargetDesc{4, 4, 0});
    target->create();
    target->clear(engine::Color::blue());
    // One odd pixel off the diagonal shows that x and y are not swapped: red is expected at (1, 0)
    // and blue at (0, 1).
    target->setPixel(1, 0, engine::Color::red());
    engine::RenderTarget::setActive(target);
    // Reads a 2 x 2 corner, starting at (0, 0), of the larger 4 x 4 target.
    auto texture = Bs_Tools::ReadPixels(2, 2, kRgba32);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->pixel(1, 0), rgba(engine::Color::red()));
    EXPECT_EQ(texture->pixel(0, 1), rgba(engine::Color::blue()));
}

TEST_F(ToolsSceneTest, ScriptsReachTheTools) {
    auto* L = hallState();
    ASSERT_NE(L, nullptr);
    auto* cam = camera("lua_cam", engine::Color::red());
    auto* player = engine::SceneObject::create("lua_anim")->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "open";
    player->addClip(clip);
    L->setGlobal("cam", engine::Value(cam));
    L->setGlobal("tr", engine::Value(cam->transform()));
    L->setGlobal("anim", engine::Value(player));
    // The test keeps its own share of the spy, so the events can still be read after the kit is
    // taken out again.
    auto kit = std::make_shared<KitSpy>();
    setAppsFlyerKit(kit);
    std::string error;
    // Collects the text of a failing script line or assert, which then appears in the message of
    // the assertion below.
    L->setErrorHook([&](const std::string& t) { error += t; });
    ASSERT_TRUE(L->doString(R"(
        Bs_Tools.LogAppflyerEvent("af_open", {n = 5})
        Bs_Tools.appsFlyerEvent("af_close", '{"m": "x"}')
        Bs_Tools.SetLayer(tr, 7)
        Bs_Tools.reverseAnime(anim, "open")
        assert(Bs_Tools.getCameraRatio(cam) > 1, "ratio")
        Bs_Tools.SetAudioLatency(256)
        assert(Bs_Tools.TakePicture(nil, 4, 4, 4) == nil, "nil cameras")
        assert(Bs_Tools.TakePicture({cam}, 4, 2, 4) ~= nil, "picture")
        assert(Bs_Tools.ReadPixels(2, 2, 4) ~= nil, "read")
        Bs_Tools.clearFBCookies()
        Bs_Tools.checkStarterExe()
    )", "tools")) << error;
    EXPECT_EQ(cam->sceneObject()->layer(), 7);
    EXPECT_FLOAT_EQ(player->state("open")->speed, -1);
    EXPECT_EQ(engine::AudioSettings::configuration().dspBufferSize, 256);
    // The entry comes from the scripted TakePicture call with width 4 and height 2.
    EXPECT_EQ(Bs_Tools::s_dicPicTexture.count("4_2"), 1u);
    setAppsFlyerKit(nullptr);
    ASSERT_EQ(kit->events.size(), 2u);
    EXPECT_EQ(kit->events[0].first, "af_open");
    // The Lua number arrives as text, because event values are a map of strings. The second event
    // passes its values as JSON text and ends up in the same kind of map.
    EXPECT_EQ(kit->events[0].second.at("n"), "5");
    EXPECT_EQ(kit->events[1].second.at("m"), "x");
}

}  // namespace
