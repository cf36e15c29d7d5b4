#include "PexaBase5/GameRecorders/TestGameRecorder.h"

#include <gtest/gtest.h>

#include "PexaBase5/BuildFlags.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

namespace {

using namespace Utilities;

class TestGameRecorderTest : public ::testing::Test {
protected:
    TestGameRecorderTest() {
        engine::Platform& p = engine::Platform::reset();
        p.setSandbox(sandbox.path());
        installDesktopPlatformSide(*p.scripted());  // the device answers, the MAC among them
        engine::appPrefs().deleteAll();
    }
    ~TestGameRecorderTest() override { BuildFlags::isDebugBuild = false; }
    testsupport::TempDir sandbox{"recorder_panel"};
    engine::EngineHost host;
};

TEST_F(TestGameRecorderTest, ThreeButtonsAtTheRightEdgeDriveTheSharedRecorder) {
    BuildFlags::isDebugBuild = true;
    auto* panel = engine::SceneObject::create("panel")->add<TestGameRecorder>();
    const struct {
        const char* label;
        float top;
    } expected[] = {{"init", 100}, {"send uid1", 180}, {"send mac1", 260}};
    for (size_t i = 0; i < 3; ++i) {
        engine::Button* b = panel->button(i);
        ASSERT_NE(b, nullptr) << i;
        auto* rect = dynamic_cast<engine::RectTransform*>(b->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->pivot(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(100, 50));
        EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -expected[i].top));
        EXPECT_EQ(panel->label(i), expected[i].label);
    }

    panel->button(0)->press();
    GameRecorder* rec = GameRecorderAdapter::getRecorder();
    EXPECT_EQ(rec->m_iGameId, 93);
    EXPECT_EQ(rec->m_iAgentId, 1121);
    EXPECT_EQ(rec->m_iVersion, 301);
    EXPECT_EQ(rec->m_iUserId, TestGameRecorder::kTestUserId);
    EXPECT_EQ(rec->m_szUserName, "userNameNull");
    EXPECT_EQ(rec->m_szMac, PlatformAPI::GetMacAddress());
    EXPECT_FALSE(GameRecorderAdapter::sharedInst()->m_bReleaseMode);

    panel->button(1)->press();
    panel->button(1)->press();
    EXPECT_EQ(rec->getRecordOfUserId(STATE_FIELD0), 2);
    EXPECT_EQ(panel->label(1), "send uid3");
    panel->button(2)->press();
    EXPECT_EQ(rec->getRecordOfMac(STATE_FIELD0), 1);
    EXPECT_EQ(panel->label(2), "send mac2");
}

TEST_F(TestGameRecorderTest, ReleaseBuildsShowNoPanel) {
    auto* panel = engine::SceneObject::create("panel")->add<TestGameRecorder>();
    EXPECT_EQ(panel->button(0), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 0);
}

}  // namespace
