/*
 * Checks a panel fade that runs over engine frames, and two components that act at once on
 * renderers. The fade drives the alpha of a group on the panel and, when asked to, the scale of a
 * named child, then calls a function when it finishes. The tests step the host by hand, so the
 * moment of each stage is known. The clip and depth tests both show that the first call fixes
 * something which later calls do not renew.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Game_Logic/Utils/UIClipTool.h"
#include "Game_Logic/Utils/UIDepthExtention.h"
#include "Game_Logic/Utils/UIFadeEffect.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace {

class PanelFade : public ::testing::Test {
protected:
    PanelFade() {
        // Done before any fade starts, so that host steps move the tweens along.
        engine::Tweens::attachToHost();
        panel = engine::SceneObject::create("panel");
        root = engine::SceneObject::create("root", panel->transform());
        fade = panel->add<UIFadeEffect>();
        fade->onFadeIn = [this] { ++ins; };
        fade->onFadeOut = [this] { ++outs; };
    }
    float scale() const { return root->transform()->localScale().x; }
    engine::EngineHost host;
    engine::SceneObject *panel = nullptr, *root = nullptr;
    UIFadeEffect* fade = nullptr;
    int ins = 0, outs = 0;
};

TEST_F(PanelFade, AddsItsGroupAndFindsTheRootOnlyForScaling) {
    ASSERT_TRUE(fade->canvasGroup);
    EXPECT_EQ(panel->get<engine::UiGroup>(), fade->canvasGroup.get());
    fade->init(true, false, true, false, "root");
    // The second argument is the one that differs between the two calls: with it false the name is
    // ignored and no root is looked up.
    EXPECT_FALSE(fade->goRoot);
    fade->init(true, true, true, false, "root");
    EXPECT_EQ(fade->goRoot.get(), root);
}

TEST_F(PanelFade, FadeInOvershootsThenSettles) {
    fade->init(true, true, true, true, "root");
    panel->setActive(false);
    fade->fadeIn();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(scale(), 0.4f);
    float highest = 0;
    // Leaving the loop as soon as the callback has run makes the clock below read the finishing
    // time. The 40 frames, about 0.67 s, only keep a fade that does not finish from looping on.
    for (int i = 0; i < 40 && ins == 0; ++i) {
        host.step(1.0 / 60);
        highest = std::max(highest, scale());
    }
    EXPECT_EQ(ins, 1);
    // The scale rises past 1 on its way from 0.4, so the peak has to be caught frame by frame; the
    // end value alone would not show it.
    EXPECT_GT(highest, 1.01f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 1);
    EXPECT_NEAR(engine::Time::time(), 0.6, 0.05);
}

TEST_F(PanelFade, FadeOutEndsAtItsScaleAndHides) {
    fade->init(true, true, true, true, "root");
    fade->normalScale = {2, 2, 2};
    fade->fadeOut();
    host.step(0.15);
    // Half the alpha is gone after 0.15 s, which fits an even fade of 0.3 s.
    EXPECT_NEAR(fade->canvasGroup->alpha, 0.5f, 1e-4f);
    for (int i = 0; i < 10; ++i) host.step(0.05);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.6f);  // 30 % of the normal scale
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 0);
}

TEST_F(PanelFade, FadeInDuringAFadeOutEndsVisible) {
    fade->fadeOut();
    host.step(0.1);
    fade->fadeIn();
    for (int i = 0; i < 20; ++i) host.step(0.05);
    // The new fade takes over from the old one completely: the old callback does not run and the
    // panel is not hidden later.
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(ins, 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 1);
}

TEST(ClipTool, HandsTheFirstRectangleToTheRenderersMaterial) {
    engine::EngineHost host;
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("clip");
    auto* renderer = obj->add<engine::Renderer>();
    auto mat = std::make_shared<engine::Material>("UI/Clip");
    renderer->setSharedMaterial(mat);
    auto* clip = obj->add<UIClipTool>();
    clip->setClipRect({10, 20, 100, 50}, true);
    const engine::Vector4 v = mat->getVector(engine::propertyId("_ClipRect"));
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_FLOAT_EQ(v.y, 20);
    // The material gets two corners, not a size: 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_FLOAT_EQ(v.z, 110);
    EXPECT_FLOAT_EQ(v.w, 70);
    clip->setClipRect({0, 0, 1, 1}, true);
    // The second rectangle would have given 0 + 1 = 1 here, so 110 shows that it was not applied.
    EXPECT_FLOAT_EQ(mat->getVector(engine::propertyId("_ClipRect")).z, 110);
}

TEST(DepthExtention, KeepsTheRenderersOfItsFirstCall) {
    engine::EngineHost host;
    auto* top = engine::SceneObject::create("top");
    auto* a = top->add<engine::Renderer>();
    auto* childObj = engine::SceneObject::create("child", top->transform());
    auto* b = childObj->add<engine::Renderer>();
    auto* depth = top->add<UIDepthExtention>();
    depth->SetDepth(5);
    // Added after the first SetDepth, which already collected the renderers of the object and its
    // child, so the 9 below does not reach this one.
    auto* late = engine::SceneObject::create("late", top->transform())->add<engine::Renderer>();
    depth->SetDepth(9);
    EXPECT_EQ(a->sortingOrder, 9);
    EXPECT_EQ(b->sortingOrder, 9);
    EXPECT_EQ(late->sortingOrder, 0);
}

}  // namespace
