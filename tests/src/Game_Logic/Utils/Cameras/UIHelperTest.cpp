#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "Game_Logic/Utils/URPCamera.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"
#include "support/LogCapture.h"

namespace {

using Level = engine::log::Level;

class UIHelpers : public ::testing::Test {
protected:
    UIHelpers() {
        Bs_GlobalData::current()->mainCameraWidth = 0.59f;
        Bs_GlobalData::current()->mainCameraWidth_h = 0.72f;
        Bs_AgentConf::getInst()->m_iAgentID = 0;
    }
    ~UIHelpers() override {
        Bs_GlobalData::current()->mainCameraWidth = 0.59f;
        Bs_GlobalData::current()->mainCameraWidth_h = 0.72f;
        Bs_AgentConf::getInst()->m_iAgentID = 0;
        engine::setTextMetrics(nullptr);
    }
    engine::ScreenScaler* scaler(float refW, float refH) {
        auto* o = engine::SceneObject::create("canvas");
        auto* s = o->add<engine::ScreenScaler>();
        s->referenceResolution = {refW, refH};
        s->matchWidthOrHeight = -1;
        return s;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

TEST_F(UIHelpers, SplitViewportsFromTheShares) {
    auto* cam = engine::SceneObject::create("cam")->add<engine::Camera>();
    struct Case {
        bool land;
        float left, right;
    } cases[] = {{false, 0.59f, 0.41f}, {true, 0.72f, 0.28f}};
    for (auto& c : cases) {
        UIHelper::ProcessLeftCamera(cam, c.land);
        EXPECT_EQ(cam->rect.x, 0);
        EXPECT_FLOAT_EQ(cam->rect.width, c.left);
        EXPECT_EQ(cam->rect.height, 1);
        UIHelper::ProcessRightCamera(cam, c.land);
        EXPECT_FLOAT_EQ(cam->rect.x, c.left);
        EXPECT_FLOAT_EQ(cam->rect.width, c.right);
    }
}

TEST_F(UIHelpers, ScalerMatchByAspect) {
    struct Case {
        int w, h;
        float refW, refH;
        float expected;
    } cases[] = {
        {2340, 1080, 1334, 750, 10},  // s 0.4615 < r 0.5622: low
        {1024, 768, 1334, 750, 20},   // s 0.75 > r: high
        {1000, 500, 1000, 500, 10},   // s equal to r: low
    };
    for (auto& c : cases) {
        engine::Platform::current().screen.setSize(c.w, c.h);
        auto* s = scaler(c.refW, c.refH);
        UIHelperForLua::setCanvasScaler(s->sceneObject(), 10, 20);
        EXPECT_EQ(s->matchWidthOrHeight, c.expected) << c.w << "x" << c.h;
    }
}

TEST_F(UIHelpers, DesktopShareNarrowsTheScreenAndAZeroShareCountsAsOne) {
    Bs_AgentConf::getInst()->m_iAgentID = Bs_AgentConf::kWinAgent;
    engine::Platform::current().screen.setSize(1920, 1080);
    // In the hall the orientation is 1: landscape share 0.72 -> s = 1080 / 1382.4 = 0.78 > 0.5622.
    auto* s = scaler(1334, 750);
    UIHelperForLua::setCanvasScaler(s->sceneObject(), 10, 20);
    EXPECT_EQ(s->matchWidthOrHeight, 20);
    Bs_GlobalData::current()->mainCameraWidth_h = 0;
    UIHelperForLua::setCanvasScaler(s->sceneObject(), 10, 20);
    EXPECT_EQ(s->matchWidthOrHeight, 20);  // 1080 / 1920 = 0.5625 > 0.5622 with the share taken as 1
    EXPECT_EQ(logs.count(Level::Warning, "share 0"), 1);
}

TEST_F(UIHelpers, SetCanvasPassesOneAndZero) {
    engine::Platform::current().screen.setSize(2340, 1080);
    auto* root = engine::SceneObject::create("uiroot");
    auto* camObj = engine::SceneObject::create("camera");
    camObj->transform()->setParent(root->transform());
    auto* cam = camObj->add<engine::Camera>();
    auto* s = scaler(1334, 750);
    UIHelperForLua::SetCanvas(s->sceneObject(), cam);
    EXPECT_EQ(s->matchWidthOrHeight, 1);  // wide screen: by height
    EXPECT_EQ(s->sceneObject()->transform()->parent(), root->transform());
}

TEST_F(UIHelpers, Int64AndDoubleFromLittleEndianBytes) {
    std::vector<uint8_t> bytes{0xAA, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(UIHelperForLua::readInt64(bytes, 1), 0x0102030405060708LL);
    std::vector<uint8_t> minusTwo{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(UIHelperForLua::readInt64(minusTwo, 0), -2);
    std::vector<uint8_t> onePointFive{0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 0x3FF8000000000000
    EXPECT_EQ(UIHelperForLua::readDouble(onePointFive, 0), 1.5);
    EXPECT_EQ(UIHelperForLua::getBytes(0x0102030405060708LL),
              (std::vector<uint8_t>{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(UIHelperForLua::getBytes(-2), minusTwo);
}

TEST_F(UIHelpers, ShortReadsGiveZeroAndALogLine) {
    std::vector<uint8_t> seven(7, 0xFF);
    std::vector<uint8_t> nine(9, 0xFF);
    EXPECT_EQ(UIHelperForLua::readInt64(seven, 0), 0);
    EXPECT_EQ(UIHelperForLua::readInt64(nine, 2), 0);
    EXPECT_EQ(UIHelperForLua::readInt64(nine, -1), 0);
    EXPECT_EQ(UIHelperForLua::readDouble(nine, std::numeric_limits<int32_t>::max()), 0);
    EXPECT_EQ(logs.count(Level::Error, "fewer than 8 bytes"), 4);
}

TEST_F(UIHelpers, ArithmeticShiftModulo64) {
    EXPECT_EQ(UIHelperForLua::rshiftForLua(-8, 1), -4);
    EXPECT_EQ(UIHelperForLua::rshiftForLua(-8, 64), -8);
    EXPECT_EQ(UIHelperForLua::rshiftForLua(-8, 65), -4);
    EXPECT_EQ(UIHelperForLua::rshiftForLua(-1, 63), -1);
    EXPECT_EQ(UIHelperForLua::rshiftForLua(256, -1), 0);  // -1 mod 64 = 63
}

// 10 pixels a character, lines 14 high.
class FixedMetrics : public engine::ITextMetrics {
public:
    float advance(uint32_t, float, const engine::Font*) const override { return 10; }
    float lineHeight(float size, float, const engine::Font*) const override { return size; }
};

TEST_F(UIHelpers, EllipsisCutsToTheVisibleCharactersLessOne) {
    engine::setTextMetrics(std::make_shared<FixedMetrics>());
    auto* o = engine::SceneObject::create("t");
    o->add<engine::RectTransform>()->setSizeDelta({60, 14});
    auto* label = o->add<engine::Label>();
    struct Case {
        std::string in, out;
    } cases[] = {{"abcdefghij", "abcde\u2026"}, {"abc", "abc"}, {"\nabc", "\nabc"}};
    for (auto& c : cases) {
        UIHelper::SetTextWithEllipsis(label, nullptr, &c.in);
        EXPECT_EQ(label->text(), c.out) << c.in;
    }
    EXPECT_EQ(logs.count("iShowCount, strValue.Length = 6, 10"), 1);
    EXPECT_EQ(logs.count("iShowCount, strValue.Length = 0, 4"), 1);
    UIHelper::SetTextWithEllipsis(label, nullptr, nullptr);
    EXPECT_EQ(label->text(), "\nabc");
}

TEST_F(UIHelpers, DestroyChildrensLastToFirstAtFrameEnd) {
    auto* parent = engine::SceneObject::create("p");
    UIHelperForLua::destroyChildrens(parent);
    for (int i = 0; i < 3; ++i) engine::SceneObject::create("c" + std::to_string(i))->transform()->setParent(parent->transform());
    UIHelperForLua::destroyChildrens(parent);
    EXPECT_EQ(parent->transform()->childCount(), 3);
    host.step(0.02);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(UIHelpers, RefreshURPCameraOnlyWithTheComponent) {
    URPCamera::BaseCamera = nullptr;
    UIHelper::RefreshURPCamera(nullptr);
    auto* plain = engine::SceneObject::create("plain")->add<engine::Camera>();
    UIHelper::RefreshURPCamera(plain);
    auto* o = engine::SceneObject::create("base");
    auto* cam = o->add<engine::Camera>();
    o->add<URPCamera>(engine::CameraRenderType::Base, 0);
    cam->rect = {0, 0, 0.5f, 1};
    UIHelper::RefreshURPCamera(cam);
    EXPECT_EQ(cam->rect.width, 1);
}

}  // namespace
