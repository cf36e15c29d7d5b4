/*
 * Runs a script against the scratch masks and the scrolling rows to check that the bindings reach
 * the C++ objects: fields can be read and set, methods return usable values and script functions
 * serve as callbacks. The test builds the scene in C++, hands its objects over as script globals
 * and runs one chunk, then steps a frame and reads back the script's globals and the row's layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/ScriptHost.h"

using engine::SceneObject;
using engine::Value;

namespace {

class ScratchScrollScriptTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerHallPresentationBindings();
        registerUtilsBindings();
        registerLobbyBindings();  // the lobby scroll view the looping row sits in
        // Built after the registrations, since the script adds these components by name.
        script = std::make_unique<testsupport::ScriptHost>();
    }
    void TearDown() override {
        // The host's globals refer to scene objects and its functions sit in component callbacks,
        // so it is released before the fixture beneath it is torn down.
        script.reset();
        UiFixture::TearDown();
    }
    std::unique_ptr<testsupport::ScriptHost> script;
};

TEST_F(ScratchScrollScriptTest, ScriptsDriveTheMasksAndSetUpTheRows) {
    auto* camObj = SceneObject::create("MainCamera");
    camObj->setTag("MainCamera");
    camObj->transform()->setPosition({400, 300, -10});
    auto* cam = camObj->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 300;
    auto picture = std::make_shared<engine::Texture>("picture", 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->setPixel(x, y, 0xFFFFFFFFu);
    auto* templ = rect("template", {4, 4})->sceneObject()->add<engine::TextureImage>();
    templ->setTexture(picture);
    auto* maskImage = rect("mask", {4, 4})->sceneObject()->add<engine::TextureImage>();
    auto* view = rect("Scroll", {720, 100})->sceneObject();
    auto* row = rect("Row", {100, 100}, view->transform())->sceneObject();
    // Three cells serve ten entries; the row reuses its children instead of holding one for each
    // entry.
    for (int i = 0; i < 3; ++i) rect("cell", {200, 100}, row->transform());
    script->set("cam", Value(static_cast<engine::Object*>(cam)));
    script->set("templ", Value(static_cast<engine::Object*>(templ)));
    script->set("maskImage", Value(static_cast<engine::Object*>(maskImage)));
    script->set("view", Value(view));
    script->set("row", Value(row));
    // Arrays count from 1 here, so pts[1] is the mid point and pts[5] the end of a four-segment
    // curve. Fields asserted before the script assigns them, such as g_fRate, show their defaults.
    // ended, maskShown and shown are deliberately not local, because they are read after this
    // chunk has finished.
    ASSERT_TRUE(script->run(R"(
        local draw = cam.sceneObject:AddComponent("DrawMask")
        draw.camera = cam
        draw.radius = 2
        draw.m_fSpiltPercent = 0.5
        assert(draw.radius == 2 and draw.m_fOverPercent == 0.5 and draw.m_fSpiltPercent == 0.5)
        local rt = draw:setCameraTexture(32, 16)
        assert(rt.width == 32 and rt.height == 16 and cam.targetTexture == rt)
        local pts = draw:Beizier(Vector2(0, 0), Vector2(4, 8), Vector2(8, 0), 4)
        assert(#pts == 5 and pts[1].x == 4 and pts[5].x == 8)
        draw.onOverDraw = function(sender, at) end

        local erase = maskImage.sceneObject:AddComponent("EraseMask")
        erase.g_caMainCamera = cam
        erase.g_rImgTemplete = templ
        erase.g_rImgMask = maskImage
        erase.g_iBrushSize = 1
        assert(erase.g_fRate > 0.79 and erase.g_fRate < 0.81 and erase.g_fCheckPercentTime == 0.5)
        assert(EraseMask.MASK_SIZE_PARA == 2)
        ended = 0
        erase.onEndErase = function() ended = ended + 1 end
        erase:Init()
        assert(#erase:Beizier(Vector2(0, 0), Vector2(1, 1), Vector2(2, 2), 1) == 2)
        erase:HandleEnd()
        maskShown = maskImage.sceneObject.activeSelf

        view:AddComponent("Lb_ScrollRect")
        local loop = row:AddComponent("ScrollLoop")
        loop.ceilWidth = 200
        loop.ceilHeight = 100
        loop.count = 10
        loop.showPos = 0.5
        shown = {}
        loop.onShow = function(pos, child) shown[#shown + 1] = pos .. ":" .. child end
        local hide = row:AddComponent("AutoHideGridLayoutGroup")
        assert(hide.autoInit and not hide.defaultDisableSelf)
        hide.onShow = AutoHideGridLayoutGroup.defaultOnShowSelf
    )"));
    EXPECT_EQ(script->global("ended").asInt(), 1);
    // Stored inside the chunk right after HandleEnd, so the mask was hidden by the call itself and
    // not by a later frame.
    EXPECT_FALSE(script->global("maskShown").asBool());
    frame();
    // Joined after the frame so that cells reported during it are in the list.
    ASSERT_TRUE(script->run("joined = table.concat(shown, ',')"));
    // showPos 0.5 of 10 entries starts at entry 5, and children 0 to 2 take entries 5 to 7.
    EXPECT_EQ(script->global("joined").toString(), "5:0,6:1,7:2");
    auto* rowRect = dynamic_cast<engine::RectTransform*>(row->transform());
    // Both layout numbers fit a step of 203 per entry: 10 * 203 = 2030, and 5 * 203 plus half of a
    // 200 wide cell is 1115.
    EXPECT_EQ(rowRect->sizeDelta().x, 2030);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(rowRect->getChild(0))->anchoredPosition().x, 1115);
}

}  // namespace
