#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/QARV/Global/Util/BasePadScale.h"
#include "Game_Logic/QARV/Global/Util/BasePanel.h"
#include "Game_Logic/QARV/Global/Util/TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/UIPadScale.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

using Common::UITool::BasePanel;
using Common::UITool::BasePanelNew;
using Common::UITool::PanelField;
using Common::UITool::PanelStatus;

namespace {

template <class Base>
class TestPanel : public Base {
public:
    engine::Ref<engine::Label> UITitle;        // filled: declared "UILabel"
    engine::Ref<engine::Image> UIIcon;         // filled: declared "UIImage"
    engine::Ref<engine::Label> title;          // never: its type name lacks the "UI" start
    engine::Ref<engine::Image> UIPreset;       // already set: kept
    engine::Ref<engine::Label> UIWrongType;    // an Image has that name: stays empty
    int clicks = 0;
    std::vector<PanelField> panelFields() override {
        using P = TestPanel;
        return {BasePanel::uiField("UITitle", "UILabel", &P::UITitle),
                BasePanel::uiField("UIIcon", "UIImage", &P::UIIcon),
                BasePanel::uiField("title", "Label", &P::title),
                BasePanel::uiField("UIPreset", "UIImage", &P::UIPreset),
                BasePanel::uiField("UIWrongType", "UILabel", &P::UIWrongType)};
    }
    void OnClick(engine::SceneObject*) override { ++clicks; }
};

engine::SceneObject* child(engine::SceneObject* parent, const char* name) {
    return engine::SceneObject::createWith<engine::RectTransform>(name, parent->transform());
}

class PanelBase : public ::testing::Test {
protected:
    template <class P>
    P* makePanel() {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("panel");
        titleLabel = child(obj, "UITitle")->add<engine::Label>();
        child(obj, "title")->add<engine::Label>();
        auto* hidden = child(obj, "UIIcon");
        icon = hidden->add<engine::Image>();
        hidden->setActive(false);
        child(obj, "UIPreset")->add<engine::Image>();
        child(obj, "UIWrongType")->add<engine::Image>();
        auto* panel = obj->add<P>();
        preset = engine::SceneObject::createWith<engine::RectTransform>("other")->add<engine::Image>();
        panel->UIPreset = preset;
        panel->registerStartFinal([this](BasePanel* p) {
            ++starts;
            statusAtCallback = p->m_status;
        });
        return panel;
    }
    engine::EngineHost host;
    engine::Label* titleLabel = nullptr;
    engine::Image *icon = nullptr, *preset = nullptr;
    int starts = 0;
    PanelStatus statusAtCallback = PanelStatus::ENTERING_SCREEN;
};

TEST_F(PanelBase, StartFillsUIFieldsByNameAndExactType) {
    auto* panel = makePanel<TestPanel<BasePanel>>();
    host.step(0.02);
    EXPECT_TRUE(panel->mBaseStarted);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(statusAtCallback, PanelStatus::ALREADY_LEAVE_SCREEN);
    EXPECT_EQ(panel->m_status, PanelStatus::ALREADY_ENTER_SCREEN);
    EXPECT_EQ(panel->UITitle.get(), titleLabel);
    EXPECT_FALSE(panel->UIIcon);  // inactive objects are not searched
    EXPECT_FALSE(panel->title);
    EXPECT_EQ(panel->UIPreset.get(), preset);
    EXPECT_FALSE(panel->UIWrongType);
}

TEST_F(PanelBase, NewPanelSearchesInactiveObjectsToo) {
    auto* panel = makePanel<TestPanel<BasePanelNew>>();
    host.step(0.02);
    EXPECT_TRUE(panel->m_bIncludeInactive);
    EXPECT_EQ(panel->UIIcon.get(), icon);
}

TEST_F(PanelBase, StatusGatesClicksAndTransitions) {
    auto* panel = makePanel<TestPanel<BasePanel>>();
    host.step(0.02);
    struct Step {
        void (*op)(BasePanel&);
        PanelStatus after;
        bool active;
        bool clickReaches;
    };
    const std::vector<Step> steps{
        {[](BasePanel& p) { p.EnterScene(); }, PanelStatus::ALREADY_ENTER_SCREEN, true, true},  // not from here
        {[](BasePanel& p) { p.LeaveScene(); }, PanelStatus::LEAVEING_SCREEN, true, false},
        {[](BasePanel& p) { p.LeaveScene(); }, PanelStatus::LEAVEING_SCREEN, true, false},
        {[](BasePanel& p) { p.CheckFinal(); }, PanelStatus::ALREADY_LEAVE_SCREEN, false, false},
        {[](BasePanel& p) { p.EnterScene(); }, PanelStatus::ENTERING_SCREEN, true, false},
        {[](BasePanel& p) { p.CheckFinal(); }, PanelStatus::ALREADY_ENTER_SCREEN, true, true},
        {[](BasePanel& p) { p.Hide(); }, PanelStatus::ALREADY_LEAVE_SCREEN, false, false},
        {[](BasePanel& p) { p.Show(); }, PanelStatus::ALREADY_ENTER_SCREEN, true, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].op(*panel);
        EXPECT_EQ(panel->m_status, steps[i].after) << i;
        EXPECT_EQ(panel->sceneObject()->activeSelf(), steps[i].active) << i;
        EXPECT_EQ(panel->InPanelAction(), steps[i].after == PanelStatus::ENTERING_SCREEN ||
                                              steps[i].after == PanelStatus::LEAVEING_SCREEN)
            << i;
        const int before = panel->clicks;
        panel->EventClick(nullptr);
        EXPECT_EQ(panel->clicks - before, steps[i].clickReaches ? 1 : 0) << i;
    }
    panel->LeaveScene();
    panel->m_alphaFinal = false;
    panel->CheckFinal();
    EXPECT_EQ(panel->m_status, PanelStatus::LEAVEING_SCREEN);
}

TEST_F(PanelBase, ScaleCurvePopsInAndSettles) {
    auto* panel = makePanel<TestPanel<BasePanel>>();
    engine::Curve* curve = panel->getScaleCurve();
    ASSERT_EQ(curve, &panel->m_scaleCurve);
    ASSERT_EQ(curve->length(), 6u);
    EXPECT_FLOAT_EQ(curve->evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve->evaluate(0.433f), 1.06f);
    EXPECT_FLOAT_EQ(curve->evaluate(0.587f), 0.973f);
    EXPECT_FLOAT_EQ(curve->evaluate(1), 1);
    EXPECT_EQ(panel->getAlphaCurve(), nullptr);
}

TEST(PadScale, CanvasGetsAScalerForTheDesign) {
    engine::EngineHost host;
    auto* canvas = engine::SceneObject::createWith<engine::RectTransform>("canvas");
    canvas->add<QMXR::UIPadCanvasScale>();
    auto* scaler = canvas->get<engine::ScreenScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1920);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1080);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);

    auto* bg = engine::SceneObject::create("bg");
    bg->transform()->setLocalScale({2, 2, 1});
    auto* pad = bg->add<QMXR::BasePadScale>();
    EXPECT_FLOAT_EQ(pad->m_originalScale.x, 2);
    EXPECT_EQ(bg->get<engine::ScreenScaler>(), nullptr);
    pad->ScaleType = QMXR::BasePadScaleType::Canvas;
    auto* own = bg->add<engine::ScreenScaler>();
    own->matchWidthOrHeight = 0.25f;
    pad->OnScreenChange();
    EXPECT_FLOAT_EQ(own->referenceResolution.x, 1920);
    EXPECT_FLOAT_EQ(own->matchWidthOrHeight, 0.25f);
}

TEST(BetText, ShowsTheNumberWithTheBetText) {
    engine::EngineHost host;
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("bet");
    auto* label = obj->add<engine::Label>();
    auto* anim = obj->add<QMXR::TextAnimation>();
    anim->num = 15;
    host.step(0.02);
    EXPECT_EQ(label->text(), "1500");
    anim->inverse = true;
    host.step(0.02);
    EXPECT_EQ(label->text(), "0015");
    anim->showBet = false;
    host.step(0.02);
    EXPECT_EQ(label->text(), "15");
    anim->SetChangeUI(false);
    anim->num = 99;
    host.step(0.02);
    EXPECT_EQ(label->text(), "15");
}

}  // namespace
