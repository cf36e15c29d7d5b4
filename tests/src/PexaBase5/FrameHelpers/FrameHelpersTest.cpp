#include <stdexcept>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "PexaBase5/Delay.h"
#include "PexaBase5/DynamicFontTracker.h"
#include "PexaBase5/EscapeListener.h"
#include "PexaBase5/FPS.h"
#include "PexaBase5/MonoHelper.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "engine/assets/Asset.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace frametest {
namespace {

using Level = engine::log::Level;

class FrameHelpersTest : public FrameTest {};

// When (game seconds after creation, in 0.1 s frames) a 2 s delay shows its object.
TEST_F(FrameHelpersTest, DelayShowsAfterItsTimeMinusWhatWasCounted) {
    struct Case {
        const char* what;
        bool createdPaused;
        double pauseAt, resumeAt;  // < 0: never
        double shownAt;
    };
    const Case cases[] = {
        {"plain", false, -1, -1, 2.0},
        {"paused after 0.5 s, resumed at 3 s", false, 0.5, 3.0, 4.5},
        {"created paused, resumed at 1 s", true, -1, 1.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* obj = engine::SceneObject::create("Delayed");
        auto* d = obj->add<Delay>();
        d->delayTime = 2;
        if (c.createdPaused) d->setPause(true);
        double t0 = engine::Time::time();
        double shownAt = -1;
        for (int i = 0; i < 80 && shownAt < 0; ++i) {
            host.step(0.1);
            double t = engine::Time::time() - t0;
            if (c.pauseAt >= 0 && t >= c.pauseAt - 1e-6 && t < c.pauseAt + 0.05) d->setPause(true);
            if (c.resumeAt >= 0 && t >= c.resumeAt - 1e-6 && t < c.resumeAt + 0.05) d->setPause(false);
            if (obj->activeSelf() && d->iState == 3) shownAt = t;
        }
        EXPECT_NEAR(shownAt, c.shownAt, 0.11);
        engine::destroyNow(obj);
    }
}

TEST_F(FrameHelpersTest, DelayPlaysAgainWhenTheObjectIsShownAgain) {
    auto* obj = engine::SceneObject::create("Delayed");
    auto* d = obj->add<Delay>();
    d->delayTime = 1;
    frames(12, 0.1);
    ASSERT_TRUE(obj->activeSelf());
    obj->setActive(false);
    obj->setActive(true);  // someone shows it again: hidden again for another second
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(d->iState, 1);
    frames(12, 0.1);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(FrameHelpersTest, EscapeAtMostOncePerSecondAndNotInTheFirst) {
    auto* l = engine::SceneObject::create("Back")->add<EscapeListener>();
    int calls = 0;
    l->onEscape = [&] { ++calls; };
    auto release = [&] {
        input().pressKey("Escape");
        host.step(0.02);
        input().releaseKey("Escape");
        host.step(0.02);
    };
    frames(20, 0.02);  // 0.42 s since start
    release();
    EXPECT_EQ(calls, 0);
    frames(40, 0.02);
    release();
    EXPECT_EQ(calls, 1);
    frames(23, 0.02);  // 0.5 s after the accepted press
    release();
    EXPECT_EQ(calls, 1);
    frames(25, 0.02);
    release();
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameHelpersTest, MonoHelperForwardsAndSkipsFrameCallbacksWhilePaused) {
    auto* obj = engine::SceneObject::create("Helper");
    auto* m = obj->add<MonoHelper>();
    std::vector<std::string> calls;
    m->onUt = [&] { calls.push_back("ut"); };
    m->onLateUt = [&] { calls.push_back("late"); };
    m->onEnableCallback = [&](bool on) { calls.push_back(on ? "enable" : "disable"); };
    m->onApplicationPause = [&](bool p) { calls.push_back(p ? "pause" : "resume"); };
    m->onWebCallback = [&](std::string t) { calls.push_back("web:" + t); };
    m->onDestroyCallback = [&] { calls.push_back("destroy"); };
    host.step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"ut", "late"}));
    calls.clear();
    m->setPause(true);
    host.step(0.02);
    obj->setActive(false);
    obj->setActive(true);
    engine::EngineHost::dispatchAppPause(true);
    engine::sendMessage(*obj, "WebToPexaMsg", engine::Value(std::string("paid")));
    EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable", "pause", "web:paid"}));
    calls.clear();

    m->setPause(false);
    m->onUt = [](void) { throw std::runtime_error("bad script"); };
    host.step(0.02);
    EXPECT_EQ(calls, std::vector<std::string>{"late"});  // the frame went on
    EXPECT_EQ(log.count(Level::Error, "MonoHelper.Update exception: bad script"), 1);
    EXPECT_EQ(log.count("[ignore_report]"), 0);  // an error report
    engine::destroyNow(obj);
    EXPECT_EQ(calls.back(), "destroy");
}

TEST_F(FrameHelpersTest, OneFontTrackerRebuildsTextsOfARebuiltFont) {
    DynamicFontTracker::StartTracking();
    DynamicFontTracker::StartTracking();
    DynamicFontTracker* first = DynamicFontTracker::m_Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->sceneObject()->keptAcrossScenes());
    engine::Ref<DynamicFontTracker> second = engine::SceneObject::create("Another")->add<DynamicFontTracker>();
    EXPECT_EQ(log.count(Level::Error, "There is only one DynamicFontTracker instance allowed!"), 1);
    host.step(0.02);
    EXPECT_FALSE(second);
    EXPECT_EQ(DynamicFontTracker::m_Instance.get(), first);

    auto font = std::make_shared<engine::Font>("dyn", 20, 0.5f, 1.0f, 1.2f);
    engine::Label::fontRebuilt().invoke(font.get());
    engine::Label::fontRebuilt().invoke(font.get());
    engine::Label::fontRebuilt().invoke(nullptr);
    ASSERT_EQ(first->nodes().size(), 2u);  // one per font, and one for the empty notice
    EXPECT_TRUE(first->nodes()[0].m_FontTextureRebuilt);
    EXPECT_FALSE(first->nodes()[1].m_FontTextureRebuilt);
    EXPECT_EQ(log.count(Level::Warning, "You need a actual font to validate!"), 1);
    host.step(0.02);
    EXPECT_FALSE(first->nodes()[0].m_FontTextureRebuilt);  // rebuilt after the frame's updates
}

TEST_F(FrameHelpersTest, FpsReadoutEverySecondAndDoubleClickFlips) {
    Bs_Tools::isDebugBuild = true;
    auto* obj = engine::SceneObject::create("Fps");
    auto* text = engine::SceneObject::create("Text", obj->transform())->add<engine::Label>();
    auto* fps = obj->add<FPS>();
    EXPECT_TRUE(fps->showing);
    frames(60, 0.05);
    EXPECT_EQ(text->text(), "FPS:" + std::to_string(fps->m_iFps));
    EXPECT_GE(fps->m_iFps, 19);
    EXPECT_LE(fps->m_iFps, 21);
    engine::PointerEvent e;
    e.clickCount = 1;
    fps->onPointerClick(e);
    EXPECT_TRUE(fps->showing);
    e.clickCount = 2;
    fps->onPointerClick(e);
    EXPECT_FALSE(fps->showing);
    EXPECT_FALSE(text->enabled());
}

}  // namespace
}  // namespace frametest
