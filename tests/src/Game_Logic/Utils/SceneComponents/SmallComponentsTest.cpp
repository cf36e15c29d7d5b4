/*
 * Exercises a set of small scene components and one plain account record, each in its own short
 * scenario. Tests create an object, add the component, step the host with chosen frame times and
 * read the result from the transform, the log or the scripted platform. The fixture resets the
 * platform for every test, so screen size and recorded Java calls start fresh, and it restores the
 * global time scale at the end. Where a component uses random numbers the seed is fixed first, so
 * that runs repeat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/AndroidScreenMask.h"
#include "Game_Logic/Utils/AniSpeedControl.h"
#include "Game_Logic/Utils/AniTranPosY.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/BrokenFontChecker.h"
#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/EffectAutoScale.h"
#include "Game_Logic/Utils/LineInfo.h"
#include "Game_Logic/Utils/ShakeScale.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// Calls are recorded under this class name, so it has to equal the name the mask component uses,
// or the lookups below would find nothing.
constexpr const char* kJava = "com.plovik.base.AndroidApi";
using testsupport::LogCapture;
using Level = engine::log::Level;

class SmallComponents : public ::testing::Test {
protected:
    // The class is defined on the platform that reset has just created; a pointer taken before the
    // reset would belong to the previous one.
    SmallComponents() {
        registerButtonBindings();
        side = engine::Platform::reset().scripted();
        side->defineClass(kJava);
    }
    // The scale is global and the lifetime test finishes with it at 0, which would freeze scaled
    // time in the tests that follow.
    ~SmallComponents() override { engine::Time::setTimeScale(1); }

    engine::EngineHost host;
    engine::ScriptedPlatformSide* side = nullptr;
};

// ---- lifetime in real time ----

TEST_F(SmallComponents, AutoDestroyCountsRealTimeWhateverTheTimeScale) {
    // At scale 0 game time stands still, so the object can only disappear if its life is counted
    // in real time.
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        engine::Time::setTimeScale(scale);
        auto* obj = engine::SceneObject::create("flash");
        obj->add<AutoDestroy>()->fLife = 1.0f;
        // Watches the object without keeping it alive, and turns false once it is destroyed.
        engine::Ref<engine::SceneObject> ref(obj);
        // 0.125 is exact in binary, so eight steps add up to exactly 1 s without rounding. That
        // lets the test pin the edge: at 1 s the object still lives, and the next step removes it.
        host.step(0.125);  // starts here
        host.stepFrames(8, 0.125);
        EXPECT_TRUE(ref) << "scale " << scale;  // exactly 1 s: not yet over
        host.step(0.125);
        EXPECT_FALSE(ref) << "scale " << scale;
    }
}

// ---- aspect stretch ----

TEST_F(SmallComponents, EffectAutoScaleStretchesToTheScreenAspect) {
    struct Case {
        int w, h;
        engine::Vector3 begin;
        engine::Vector3 expected;
        float rate;
    };
    // The rate is the screen's aspect divided by the reference 1080 / 1920 = 0.5625. 720 / 1600 =
    // 0.45 gives 0.8, and 1440 / 1280 = 1.125 gives 2. Below 1 it multiplies y, above 1 it
    // multiplies x, and z follows in both cases.
    const std::vector<Case> cases = {
        {1080, 1920, {2, 3, 4}, {2, 3, 4}, 1.0f},                  // the reference aspect
        {720, 1600, {2, 3, 4}, {2, 3 * 0.8f, 4 * 0.8f}, 0.8f},     // taller: y and z
        {1440, 1280, {2, 3, 4}, {2 * 2.0f, 3, 4 * 2.0f}, 2.0f},    // wider: x and z
        {1440, 1280, {0, 3, 4}, {0, 3, 4}, 1.0f},                  // x scale 0: untouched
        {1440, 1280, {2, 0, 4}, {2, 0, 4}, 1.0f},                  // y scale 0: untouched
    };
    for (const Case& c : cases) {
        // Size and starting scale are set before the component is added, since it works from the
        // values it finds when it starts.
        engine::Platform::current().screen.setSize(c.w, c.h);
        auto* obj = engine::SceneObject::create("fx");
        obj->transform()->setLocalScale(c.begin);
        auto* fx = obj->add<EffectAutoScale>();
        host.step(0.02);
        const engine::Vector3 s = obj->transform()->localScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.expected.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(s.z, c.expected.z, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fx->rate(), c.rate, 1e-6);
        // With true the position is multiplied by the rate, so 10 becomes 8 at 0.8 and 20 at 2;
        // with false it comes back unchanged. For the zero-scale cases the rate stays 1, so both
        // give 10.
        EXPECT_NEAR(fx->GetPosScale(true, 10), 10 * c.rate, 1e-4);
        EXPECT_EQ(fx->GetPosScale(false, 10), 10);
    }
}

// ---- screen mask over the device ----

TEST_F(SmallComponents, ScreenMaskIsOneInstanceAndADuplicateDestroysItself) {
    // Set up before the first Instance call, because that call creates the object and writes the
    // message counted below.
    LogCapture logs;
    AndroidScreenMask* mask = AndroidScreenMask::Instance();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(AndroidScreenMask::Instance(), mask);
    EXPECT_EQ(mask->sceneObject()->name(), "[AndroidScreenMask]");
    EXPECT_EQ(logs.count(Level::Info, "[AndroidScreenMask] Instance created."), 1);

    auto* other = engine::SceneObject::create("scene mask");
    engine::Ref<engine::SceneObject> dup(other);
    // The duplicate notices the existing instance while it is being added, so the warning is there
    // at once; its object goes away during the next step.
    other->add<AndroidScreenMask>();
    EXPECT_EQ(logs.count(Level::Warning, "[AndroidScreenMask]"), 1);
    host.step(0.02);
    EXPECT_FALSE(dup);
    EXPECT_EQ(AndroidScreenMask::Instance(), mask);
    // Destroying the real instance does call HideMask, so a duplicate that did the same would take
    // down a mask the real one is showing.
    EXPECT_TRUE(side->callsTo(kJava, "HideMask").empty());  // the duplicate leaves the device alone
}

TEST_F(SmallComponents, ScreenMaskCallsTheDeviceAndLogsFailures) {
    AndroidScreenMask* mask = AndroidScreenMask::Instance();
    LogCapture logs;
    mask->ShowMask();
    EXPECT_EQ(side->callsTo(kJava, "CaptureAndShowMask").size(), 1u);
    EXPECT_EQ(logs.count(Level::Info, "[AndroidScreenMask] ShowMask called."), 1);
    EXPECT_EQ(logs.count(Level::Info, "[AndroidScreenMask] ShowMask: CaptureAndShowMask called successfully."), 1);

    // Makes the Java call fail with this text. HideMask must not let the failure escape: it logs
    // an error carrying the reason and leaves out the success line.
    side->failWith(kJava, "HideMask", "no activity");
    mask->HideMask();
    EXPECT_EQ(logs.count(Level::Info, "[AndroidScreenMask] HideMask called."), 1);
    EXPECT_EQ(logs.count("HideMask called successfully."), 0);
    EXPECT_EQ(logs.count(Level::Error, "[AndroidScreenMask] HideMask failed: "), 1);
    EXPECT_EQ(logs.count(Level::Error, "no activity"), 1);
    // Destroying the mask calls HideMask again, and that call is meant to succeed.
    side->clearFailure(kJava, "HideMask");

    // Drops the calls made so far, so the one counted after the destruction comes from the
    // destruction.
    side->clearCalls();
    engine::destroyNow(mask->sceneObject());
    EXPECT_EQ(logs.count(Level::Info, "[AndroidScreenMask] OnDestroy called."), 1);
    EXPECT_EQ(side->callsTo(kJava, "HideMask").size(), 1u);
    EXPECT_NE(AndroidScreenMask::Instance(), mask);  // a fresh one
}

TEST_F(SmallComponents, ScriptsReachTheMaskInstance) {
    testsupport::ScriptHost lua;
    // Scripts read Instance as a property, without calling it, and use the colon for the method.
    ASSERT_TRUE(lua.run("AndroidScreenMask.Instance:ShowMask()"));
    EXPECT_EQ(side->callsTo(kJava, "CaptureAndShowMask").size(), 1u);
}

// ---- font rebuilds ----

TEST_F(SmallComponents, FontCheckerStartsOnceAndRefreshesOnlyTextsOfTheRebuiltFont) {
    BrokenFontChecker::StartChecking();
    BrokenFontChecker* checker = BrokenFontChecker::instance();
    ASSERT_NE(checker, nullptr);
    // A second start must reuse the checker; with two of them listening, a rebuilt font would be
    // handled twice.
    BrokenFontChecker::StartChecking();
    EXPECT_EQ(BrokenFontChecker::instance(), checker);
    EXPECT_EQ(engine::findAll<BrokenFontChecker>().size(), 1u);

    // The fonts have equal metrics, so a label can be told apart only by which font object it
    // uses.
    auto fontA = std::make_shared<engine::Font>("a", 20, 10, 20, 24);
    auto fontB = std::make_shared<engine::Font>("b", 20, 10, 20, 24);
    auto* la = engine::SceneObject::create("la")->add<engine::Label>();
    auto* lb = engine::SceneObject::create("lb")->add<engine::Label>();
    la->setFont(fontA);
    lb->setFont(fontB);
    host.step(0.02);
    // Brings both labels to a clean state, so that a mesh rebuilt later is the checker's doing.
    la->rebuildMeshNow();
    lb->rebuildMeshNow();
    ASSERT_FALSE(la->verticesDirty());

    // Two rebuilds within one frame: the checker keeps a single font, so the second replaces the
    // first and label lb is left untouched.
    engine::Label::fontRebuilt().invoke(fontB.get());
    engine::Label::fontRebuilt().invoke(fontA.get());  // the later rebuild is the one remembered
    EXPECT_TRUE(checker->dirty());
    EXPECT_EQ(checker->font(), fontA.get());
    int rebuilt = 0;
    // Hooked up after the first mesh was built, so the count starts at the refresh.
    la->onMeshRebuilt.add([&] { ++rebuilt; });
    host.step(0.02);
    EXPECT_FALSE(checker->dirty());
    // Flag and font are cleared together once the refresh is done, which leaves the checker idle
    // until another rebuild is announced.
    EXPECT_EQ(checker->font(), nullptr);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(lb->verticesDirty());
    host.stepFrames(3, 0.02);
    EXPECT_EQ(rebuilt, 1);  // the refresh does not set the checker off again
}

// ---- animation helpers ----

TEST_F(SmallComponents, AniSpeedControlKeepsEveryClipAtTheSetSpeed) {
    auto* root = engine::SceneObject::create("fish");
    auto* body = engine::SceneObject::create("body", root->transform());
    auto* player = body->add<engine::ClipPlayer>();
    for (const char* name : {"swim", "turn"}) {
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = name;
        player->addClip(clip);
    }
    // Switched off while the speed is set, so the component wakes with 1.5 already in place. The
    // clip player sits on a child, so it has to be found below the root.
    root->setActive(false);
    auto* ctl = root->add<AniSpeedControl>();
    ctl->m_fAniSetSpeed = 1.5f;
    root->setActive(true);
    host.step(0.02);
    EXPECT_FLOAT_EQ(player->stateAt(0)->speed, 1.5f);
    EXPECT_FLOAT_EQ(player->stateAt(1)->speed, 1.5f);
    // The difference to the applied speed is 0.0005, too small to trigger a new write to the
    // clips.
    ctl->m_fAniSetSpeed = 1.5005f;  // within the tolerance: left alone
    host.step(0.02);
    EXPECT_FLOAT_EQ(player->stateAt(0)->speed, 1.5f);
    ctl->m_fAniSetSpeed = 0.5f;
    host.step(0.02);
    EXPECT_FLOAT_EQ(player->stateAt(1)->speed, 0.5f);
    EXPECT_FLOAT_EQ(ctl->appliedSpeed(), 0.5f);
    // Without a clip player nothing happens.
    auto* lone = engine::SceneObject::create("lone")->add<AniSpeedControl>();
    lone->m_fAniSetSpeed = 3;
    host.step(0.02);
    // The applied speed stays at its initial 1 although 3 was asked for, because there was no clip
    // player to apply it to.
    EXPECT_FLOAT_EQ(lone->appliedSpeed(), 1.0f);
}

TEST_F(SmallComponents, AniTranPosYBouncesBetweenItsHeights) {
    engine::Random::initState(7);
    auto* obj = engine::SceneObject::create("float");
    // Placed before the component is added, as the height it starts from becomes the middle of the
    // travel: top and bottom lie JuLi above and below 10.
    obj->transform()->setPosition({0, 10, 0});
    auto* bob = obj->add<AniTranPosY>();
    bob->BianShu = 0.25f;
    bob->PinLv = 2;
    host.step(0.02);
    EXPECT_GE(bob->JuLi, 0.5f);
    EXPECT_LE(bob->JuLi, 0.75f);
    EXPECT_FLOAT_EQ(bob->top(), 10 + bob->JuLi);
    EXPECT_FLOAT_EQ(bob->bottom(), 10 - bob->JuLi);
    int turns = 0;
    bool down = bob->movingDown();
    for (int i = 0; i < 200; ++i) {
        host.step(0.02);
        const float y = obj->transform()->position().y;
        // One step moves 2 * 0.02 = 0.04, so the object may pass a limit by that much before it
        // turns; 0.05 covers it.
        EXPECT_GE(y, bob->bottom() - 0.05f);
        EXPECT_LE(y, bob->top() + 0.05f);
        if (bob->movingDown() != down) ++turns;
        down = bob->movingDown();
    }
    // The object covers about 8 units and a full crossing is at most 2 * 0.75 = 1.5, so around
    // five turns fit; asking for four leaves a margin.
    EXPECT_GE(turns, 4);  // 4 s at 2 units/s over a travel of at most 1.5
}

TEST_F(SmallComponents, ShakeScaleShakesNowAndEveryEightSeconds) {
    engine::Random::initState(3);
    auto* obj = engine::SceneObject::create("badge");
    auto* shake = obj->add<ShakeScale>();
    host.step(0.1);
    // The repeat lives in the shared timer helper, not in the component, so it is looked up by id.
    // A negative loop count means it never runs out, and it follows scaled time.
    const Utilities::TimerItem* timer = Utilities::TimerHelper::getInst()->find(shake->timerId());
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->interval, 8.0f);
    EXPECT_LT(timer->loops, 0);
    EXPECT_FALSE(timer->useRealTime);
    // The clock reads 1.1 s after this, 7.1 s after the next run and 8.3 s after the third: inside
    // the first shake, in the rest between shakes, and just into the second.
    host.stepFrames(10, 0.1);
    EXPECT_NE(obj->transform()->localScale(), (engine::Vector3{1, 1, 1}));  // shaking
    host.stepFrames(60, 0.1);
    EXPECT_EQ(obj->transform()->localScale(), (engine::Vector3{1, 1, 1}));  // over after 6 s
    host.stepFrames(12, 0.1);
    EXPECT_NE(obj->transform()->localScale(), (engine::Vector3{1, 1, 1}));  // again after 8 s
    engine::destroyNow(obj);
    // Nine more seconds take the clock past the next repeat with the object gone; the test passes
    // if the timer's callback copes with that.
    host.stepFrames(90, 0.1);  // its repeats find nothing to shake
}

// ---- LINE account record ----

TEST_F(SmallComponents, LineInfoTracksTheIconLoad) {
    LogCapture logs;
    LineInfo info;
    std::vector<bool> answers;
    // Captures the list by reference, so an answer given during the call is visible straight after
    // it.
    auto cb = [&](bool ok) { answers.push_back(ok); };
    info.loadLineIcon(1, cb);
    EXPECT_EQ(info.iLoadState, LineInfo::kLoading);
    EXPECT_EQ(logs.count(Level::Info, "Line load headIcon:1"), 1);
    EXPECT_TRUE(answers.empty());
    // Set by hand to play the part of a finished load. A further load then answers true at once
    // and starts nothing, which is why no second log line appears.
    info.iLoadState = LineInfo::kLoaded;
    info.loadLineIcon(2, cb);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(logs.count("Line load headIcon:2"), 0);
    // Unlike the plain load, this one ignores the loaded state and starts over.
    info.reLoadLineIcon(2, cb);
    EXPECT_EQ(info.iLoadState, LineInfo::kLoading);
    EXPECT_EQ(logs.count("Line load headIcon:2"), 1);
    EXPECT_EQ(LineInfo::getLineOpenIdPicCacheKey("U1"), "line_U1");
    // The literal is split because a hex escape takes in all hex digits that follow, and a, b and
    // c are hex digits.
    info.lineName = "\xE5\xB0\x8F\xE6\x98\x8E" "abc";  // two wide characters (2 each), then ASCII
    // The first character uses 2 of the 3 columns and the next would need 4, so the cut falls
    // before it; no character is split. With 5 columns, 2 + 2 + 1 also admits the first ASCII
    // letter.
    EXPECT_EQ(info.getShowName(3), "\xE5\xB0\x8F");
    EXPECT_EQ(info.getShowName(5), "\xE5\xB0\x8F\xE6\x98\x8E" "a");
    EXPECT_EQ(info.getShowName(100), info.lineName);
}

TEST_F(SmallComponents, LineInfoFromScripts) {
    testsupport::ScriptHost lua;
    // State 2 is the loaded one, so the callback runs within the call and its answer can be read
    // without stepping a frame. ASCII letters count 1 each, so a width of 2 keeps two of them.
    ASSERT_TRUE(lua.run(R"(
        local info = LineInfo()
        info.lineName = "Amy"
        info.iLoadState = 2
        info:loadLineIcon(0, function(ok) answer = ok end)
        key = LineInfo.getLineOpenIdPicCacheKey("U9")
        name = info:getShowName(2)
    )"));
    EXPECT_TRUE(lua.global("answer").asBool());
    EXPECT_EQ(lua.global("key").toString(), "line_U9");
    EXPECT_EQ(lua.global("name").toString(), "Am");
}

}  // namespace
