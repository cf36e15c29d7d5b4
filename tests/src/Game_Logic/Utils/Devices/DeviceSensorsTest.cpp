// Vibration through the scripted Android side, the page-close receiver on the
// app's return, shake detection on a fake accelerometer with the manual clock,
// and the camera preview on the headless camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Base/PageOpenHelper.h"
#include "Game_Logic/Utils/CameraTest.h"
#include "Game_Logic/Utils/PhoneVibrate.h"
#include "Game_Logic/Utils/UtilsHooks.h"
#include "Game_Logic/Utils/VibrationHelper.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace {

using engine::DeviceValue;

class VibrationTest : public halltest::HallTest {
protected:
    VibrationTest() {
        side = engine::Platform::current().scripted();
        VibrationHelper::reset();
        side->defineClass(PlatformAPI::kPlayerClass);
        side->defineClass("android.app.Activity");
        side->defineClass("android.os.Vibrator");
        side->setStaticField(PlatformAPI::kPlayerClass, "currentActivity", side->newObject("android.app.Activity"));
        side->onInstance("android.app.Activity", "getSystemService", [this](const std::vector<DeviceValue>& a) {
            EXPECT_EQ(std::get<std::string>(a.at(0)), "vibrator");
            return DeviceValue(side->newObject("android.os.Vibrator"));
        });
        side->setInstanceResult("android.os.Vibrator", "hasVibrator", true);
    }
    ~VibrationTest() override { VibrationHelper::reset(); }
    size_t callsOf(const char* member) { return side->callsTo("android.os.Vibrator", member).size(); }
    engine::ScriptedPlatformSide* side = nullptr;
};

TEST_F(VibrationTest, PatternGoesToTheVibratorUnchangedAndTheSwitchStopsEverything) {
    VibrationHelper::VibrateWithPattern({0, 100, 50, 200}, -1);
    const auto vibrate = side->callsTo("android.os.Vibrator", "vibrate");
    ASSERT_EQ(vibrate.size(), 1u);
    EXPECT_EQ(vibrate[0].args, (std::vector<DeviceValue>{std::vector<int64_t>{0, 100, 50, 200}, int32_t(-1)}));
    VibrationHelper::VibrateWithPattern({0, 10}, 0);
    EXPECT_EQ(side->callsTo("android.app.Activity", "getSystemService").size(), 1u);  // fetched once
    VibrationHelper::SimpleVibrate();
    EXPECT_EQ(engine::Platform::current().input.vibrations(), 1);

    VibrationHelper::SetVibrationEnabled(false);
    EXPECT_EQ(callsOf("cancel"), 1u);  // a running one stops
    VibrationHelper::SimpleVibrate();
    VibrationHelper::VibrateWithPattern({0, 10}, -1);
    EXPECT_EQ(engine::Platform::current().input.vibrations(), 1);
    EXPECT_EQ(callsOf("vibrate"), 2u);
}

TEST_F(VibrationTest, NoVibratorLogsPerCallAndNeverFails) {
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    for (const Case& c : {Case{"no vibrator", [this] { side->setInstanceResult("android.os.Vibrator", "hasVibrator", false); }},
                          Case{"no activity", [this] { side->failWith(PlatformAPI::kPlayerClass, "currentActivity", "boom"); }}}) {
        SCOPED_TRACE(c.what);
        VibrationHelper::reset();
        c.script();
        engine::log::LogCapture log;
        VibrationHelper::VibrateWithPattern({0, 10}, -1);
        VibrationHelper::VibrateWithPattern({0, 10}, -1);
        EXPECT_EQ(log.count("not support vibrator"), 2u);
        EXPECT_EQ(callsOf("vibrate"), 0u);
        VibrationHelper::CancelVibration();  // nothing to cancel, nothing fails
    }
    engine::log::LogCapture log;
    VibrationHelper::Init();
    EXPECT_TRUE(log.contains("init Vibrator error: "));
    EXPECT_FALSE(VibrationHelper::m_sVibrator);
}

TEST_F(VibrationTest, ScriptsReachTheHelper) {
    auto* lua = hallState();
    ASSERT_TRUE(lua->doString("VibrationHelper.VibrateWithPattern({0, 30}, 1)\nVibrationHelper.SetVibrationEnabled(false)"));
    ASSERT_EQ(callsOf("vibrate"), 1u);
    EXPECT_EQ(side->callsTo("android.os.Vibrator", "vibrate")[0].args[0], DeviceValue(std::vector<int64_t>{0, 30}));
    EXPECT_FALSE(VibrationHelper::m_sVibrationEnabled);
}

// Coming back from the background counts as every page closed.
TEST_F(VibrationTest, ReturnFromTheBackgroundResumesACountedPage) {
    PageOpenHelper::reset();
    installUtilsHooks();  // the receiver
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "OpenPageSheet", true);
    PageOpenHelper::OpenPage("https://page");
    ASSERT_NE(engine::SceneObject::find("PageOpenCloseReceiver"), nullptr);
    ASSERT_EQ(PageOpenHelper::s_iOpenPageCount, 1);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Platform::current().app.postPause(true);
    host.step(0.02);
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 1);
    engine::Platform::current().app.postPause(false);
    host.step(0.02);
    EXPECT_EQ(PageOpenHelper::s_iOpenPageCount, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    PageOpenHelper::reset();
}

class ShakeTest : public halltest::HallTest {
protected:
    ShakeTest() {
        shaker = engine::SceneObject::create("shaker")->add<PhoneVibrate>();
        shaker->enableChecker = true;
        shaker->onVibrate = [this] { shakes.push_back(engine::Time::realtimeSinceStartup()); };
        shaker->onAccChange = [this](float x, float y, float z) { readings.push_back({x, y, z}); };
        host.step(0.1);
    }
    void acc(float x, float y, float z) { engine::Platform::current().input.acceleration = {x, y, z}; }
    // Rests, then a jolt of one frame on x, then rest again.
    void jolt(float rise) {
        acc(0, 0, 0);
        host.step(0.1);
        acc(rise, 0, 0);
        host.step(0.1);
        acc(0, 0, 0);
    }
    PhoneVibrate* shaker = nullptr;
    std::vector<float> shakes;
    std::vector<std::vector<float>> readings;
};

TEST_F(ShakeTest, RiseOverTheThresholdWithTheRealTimeGap) {
    struct Case {
        double gap;
        size_t events;
    };
    for (const Case& c : {Case{1.0, 1}, Case{1.3, 2}}) {
        SCOPED_TRACE(c.gap);
        shakes.clear();
        host.manualClock().advance(5);  // far from any earlier shake
        jolt(2.0f);
        host.manualClock().advance(c.gap - 0.2);  // two frames of the next jolt come on top
        jolt(2.0f);
        EXPECT_EQ(shakes.size(), c.events);
    }
}

TEST_F(ShakeTest, FallsAndSmallRisesNeverCount) {
    host.manualClock().advance(5);
    acc(3, 3, 3);
    host.step(0.1);  // a rise of 3: one event
    ASSERT_EQ(shakes.size(), 1u);
    host.manualClock().advance(5);
    acc(0, 0, 0);
    host.step(0.1);  // a fall of 3
    acc(1.5f, 0, 0);
    host.step(0.1);  // exactly the threshold
    EXPECT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shaker->accDelta.x, 1.5f);
    EXPECT_EQ(readings.back(), (std::vector<float>{1.5f, 0, 0}));
}

TEST_F(ShakeTest, CheckerOffReadsNothing) {
    shaker->enableChecker = false;
    readings.clear();
    host.manualClock().advance(5);
    jolt(5.0f);
    EXPECT_TRUE(shakes.empty());
    EXPECT_TRUE(readings.empty());
    EXPECT_FLOAT_EQ(shaker->lastAcc.x, 0.0f);
    shaker->vibrate();
    EXPECT_EQ(engine::Platform::current().input.vibrations(), 1);
}

TEST_F(ShakeTest, CameraPreviewMakesOneTextureOnceGrantedAndRestartsIt) {
    auto* obj = engine::SceneObject::create("preview");
    auto* image = obj->add<engine::Image>();
    auto* preview = obj->add<CameraTest>();
    preview->img = engine::Ref<engine::Image>(image);
    host.step(0.02);
    EXPECT_EQ(preview->camTexture, nullptr);  // no grant, no camera
    engine::Platform::current().scripted()->grantPermission(engine::kCameraPermission);
    host.step(0.02);
    EXPECT_EQ(preview->camTexture, nullptr);  // still no camera listed
    engine::Platform::current().input.cameraDevices = {"back", "front"};
    host.step(0.02);
    auto first = preview->camTexture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->deviceName(), "back");
    EXPECT_EQ(first->width(), 1280);
    EXPECT_EQ(first->height(), 720);
    EXPECT_EQ(first->requestedFps(), 30);
    EXPECT_TRUE(first->isPlaying());
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->getTexture(engine::propertyId("_MainTex")), first);
    first->stop();
    host.step(0.02);
    EXPECT_EQ(preview->camTexture, first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->starts(), 2);
    engine::Platform::current().input.cameraDevices.clear();
}

}  // namespace
