/*
 * Tests a roll bar, a sliding label, a prop store and lottery records, each apart from the rest of
 * the hall. The widgets are built from a JSON template or by hand and driven by stepping an
 * EngineHost with fixed frame times, so positions can be worked out from elapsed time. The data
 * holders are used from C++ and from a Lua script, which checks that the bindings reach the same
 * behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_LryData.h"
#include "Game_Logic/Base/Bs_PropLogic.h"
#include "Game_Logic/Base/Bs_RollBar.h"
#include "Game_Logic/Base/Bs_SlideText.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Bindings.h"

namespace {

// A 200-wide bar at scale 1.5 with its glow, marker and mesh line.
constexpr const char* kRollBar = R"({ "format": "template/1",
  "root": { "name": "bar", "rect": { "sizeDelta": [400, 40] },
    "components": [ { "type": "Bs_RollBar", "fields": {
        "imgBar": { "ref": "fill", "component": "Image" },
        "tsTopGlow": { "ref": "fill/glow", "component": "RectTransform" },
        "tsLizi": { "ref": "fill/lizi", "component": "RectTransform" },
        "meshLine": { "ref": "line", "component": "MeshRenderer" },
        "fixedVal": 0.2 } } ],
    "children": [
      { "name": "fill", "transform": { "scale": [1.5, 1, 1] }, "rect": { "sizeDelta": [200, 20] },
        "components": [ { "type": "Image", "fillAmount": 1 } ],
        "children": [ { "name": "glow", "rect": {} }, { "name": "lizi", "rect": {} } ] },
      { "name": "line", "components": [ { "type": "MeshRenderer" } ] } ] } })";

class HallWidgetsTest : public ::testing::Test {
protected:
    // Must come first: the template names its components by type and the script names its classes,
    // and both rely on these registrations.
    void SetUp() override {
        engine::registerUiBindings();
        registerHallPresentationBindings();
        registerUtilsBindings();
    }
    // Gives null when parsing or building fails, so callers check the result before use. The
    // template's MeshRenderer names no material, so one is assigned here before a test moves the
    // bar and reads the texture offset.
    Bs_RollBar* makeBar() {
        std::string error;
        auto tpl = engine::Template::parse("bar", {reinterpret_cast<const uint8_t*>(kRollBar), strlen(kRollBar)}, error);
        EXPECT_TRUE(tpl) << error;
        if (!tpl) return nullptr;
        auto* obj = engine::instantiateTemplate(*tpl);
        if (!obj) return nullptr;
        auto* bar = obj->get<Bs_RollBar>();
        if (bar) bar->meshLine->setSharedMaterial(std::make_shared<engine::Material>("ui/line"));
        return bar;
    }
    // gtest builds a new fixture for each test, so no objects or running animations carry over
    // between them.
    engine::EngineHost host;
};

TEST_F(HallWidgetsTest, RollBarFillFollowsTheFloorAndMovesGlowAndMarker) {
    Bs_RollBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->barWidth, 300.0f);  // 200 wide at scale 1.5
    EXPECT_EQ(bar->tsTopGlow->localScale(), (engine::Vector3{0.8f, 1, 1}));
    const int32_t mask = engine::propertyId("_mask");
    const struct {
        bool real;
        // setVal maps 0..1 onto the range above the floor: 0.2 + 0.8 * 0.5 = 0.6, and -1 is held
        // at 0, giving 0.2. setRealVal skips the floor, so 0.1 stays 0.1.
        float in, fill;
    } cases[] = {{false, 0.0f, 0.2f}, {false, 0.5f, 0.6f}, {false, 1.0f, 1.0f}, {true, 0.1f, 0.1f}, {false, -1.0f, 0.2f}};
    for (const auto& c : cases) {
        if (c.real)
            bar->setRealVal(c.in);
        else
            bar->setVal(c.in);
        EXPECT_FLOAT_EQ(bar->imgBar->fillAmount(), c.fill) << c.in;
        // Positions count from the bar's middle: a fill of 0.6 puts the glow at 180 - 150 = 30,
        // the marker at 28 and the mask offset at 0.4.
        float x = c.fill * 300.0f - 150.0f;
        EXPECT_NEAR(bar->tsTopGlow->anchoredPosition().x, x, 1e-3) << c.in;
        EXPECT_NEAR(bar->tsLizi->anchoredPosition().x, x - 2.0f, 1e-3) << c.in;
        EXPECT_NEAR(bar->meshLine->material()->textureOffset(mask).x, 1.0f - c.fill, 1e-5) << c.in;
    }
}

TEST_F(HallWidgetsTest, RollBarAnimatesToTheTargetAndTellsEachStep) {
    Bs_RollBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->setVal(0.0f);
    std::vector<float> steps;
    int completed = 0;
    bar->onStepComplete = [&](float v) { steps.push_back(v); };
    bar->onComplete = [&] { ++completed; };
    bar->startAddVal(0.5f);  // 0.2 -> 0.6 in 0.8 s
    bar->onComplete = nullptr;  // the callback set at the start is the one told
    // One second in all, more than the animation's 0.8 s, so a second completion call would show
    // up as well.
    host.stepFrames(10, 0.1);
    EXPECT_EQ(completed, 1);
    ASSERT_GE(steps.size(), 3u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]);
    // The steps report the fill and not the value passed in: 0.6 for 0.5. The last one lands
    // exactly on the target.
    EXPECT_FLOAT_EQ(steps.back(), 0.6f);
    EXPECT_FLOAT_EQ(bar->imgBar->fillAmount(), 0.6f);
    // The first report comes after the bar has moved; the starting value itself is not reported.
    EXPECT_GT(steps.front(), 0.2f);
}

TEST_F(HallWidgetsTest, PropsAddSpendAndKeepEmptyEntries) {
    Bs_PropLogic props;
    props.addPropNum(5, 2);
    props.addPropNum(5, 2);
    EXPECT_EQ(props.size(), 1);
    EXPECT_EQ(props.getPropNum(5), 4);
    // Spending more than is held is refused as a whole and leaves the count as it was.
    EXPECT_FALSE(props.useProp(5, 5));
    EXPECT_EQ(props.getPropNum(5), 4);
    EXPECT_TRUE(props.useProp(5, 4));
    EXPECT_EQ(props.size(), 1);
    EXPECT_EQ(props.getPropNum(5), 0);
    EXPECT_EQ(props.getPropNum(7), 0);
    // An id that was never added cannot be spent, not even by zero, although its count reads 0
    // like that of a used-up entry.
    EXPECT_FALSE(props.useProp(7, 0));
    // addProp keeps the object it was given when the id is new.
    auto mine = std::make_shared<PropInfo>(9, 1);
    props.addProp(mine);
    props.addPropNum(9, 3);
    // 1 + 3 = 4, seen through the caller's own pointer because the store shares the object.
    EXPECT_EQ(mine->num, 4);
    props.clear();
    EXPECT_EQ(props.size(), 0);
    EXPECT_EQ(props.getPropNum(9), 0);
}

TEST_F(HallWidgetsTest, ScriptsFillLotteryRecordsAndProps) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // A failing assert raises a Lua error and makes doString return false, so the whole script
    // counts as one check. Setting "k" twice must keep the later value, and unknown keys must read
    // as nil.
    ASSERT_TRUE(lua->doString(R"(
        local lry = Bs_LryData()
        assert(lry.currLryData.iSessionId == 1 and lry.currLryData.eLryOpenType == 1)
        assert(lry:get("never") == nil)
        lry:set("k", 3); lry:set("k", 4)
        local h = Bs_LryData.LryHistoryData()
        h.iCurrHistoryRankCount = 2
        assert(h.currBaseLryData.iSessionId == 1)
        lry.dictHistoryLryData:set(7, h)
        assert(lry.dictHistoryLryData:get(7).iCurrHistoryRankCount == 2)
        assert(lry.dictHistoryLryData:get(8) == nil and lry.dictHistoryLryData.Count == 1)
        assert(lry:get("k") == 4)
        local r = Bs_LryData.LryRankData()
        assert(r.strName == "")
        local p = Bs_PropLogic()
        p:addPropNum(5, 2); p:addPropNum(5, 2)
        assert(p.size == 1 and p:getPropNum(5) == 4 and not p:useProp(5, 5))
        -- Flyers and the trigger sequencer come with the presentation surface.
        assert(Bezier ~= nil and BezierFly ~= nil and MyBezier ~= nil and Vantri_Sequencer ~= nil)
    )"));
    lua->close();
}

}  // namespace

namespace {

// A label of `text` in a 100-wide mask (the headless font: 7 px per letter at size 14).
Bs_SlideText* makeSlide(const std::string& text) {
    // The component picks up its rectangle and label when it starts, so callers step the host once
    // before startCheck.
    auto* mask = engine::SceneObject::createWith<engine::RectTransform>("mask");
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("label", mask->transform());
    auto* label = obj->add<engine::Label>();
    label->setText(text);
    auto* slide = obj->add<Bs_SlideText>();
    slide->fMaskWidth = 100;
    return slide;
}

// The cast succeeds because makeSlide creates the label's object with a RectTransform.
float xOf(Bs_SlideText* s) { return dynamic_cast<engine::RectTransform*>(s->transform())->anchoredPosition().x; }

TEST_F(HallWidgetsTest, SlideTextGoesBackAndForthWithPausesWhenTooWide) {
    Bs_SlideText* slide = makeSlide(std::string(20, 'a'));  // 140 px: 40 over the mask
    host.step(0.02);                                       // start: takes its rectangle and label
    float overflow = slide->sceneObject()->get<engine::Label>()->preferredWidth() - 100;
    ASSERT_GT(overflow, 0);
    slide->startCheck();
    EXPECT_TRUE(slide->m_bLeft);
    host.stepFrames(90, 0.02);  // 1.8 s: still in the first pause
    EXPECT_FLOAT_EQ(xOf(slide), 0.0f);
    host.stepFrames(20, 0.02);  // the move has begun: 40 px at 50 px/s take 0.8 s
    EXPECT_LT(xOf(slide), 0.0f);
    // Now 3.0 s in: the pause ended by 2.2 s and the move took 0.8 s, so the text rests at its
    // left end.
    host.stepFrames(40, 0.02);
    EXPECT_NEAR(xOf(slide), -overflow, 1e-3);
    EXPECT_FALSE(slide->m_bLeft);  // the next move runs back
    // Another 3 s cover the second pause and the way back, but not the pause that follows.
    host.stepFrames(150, 0.02);
    EXPECT_NEAR(xOf(slide), 0.0f, 1e-3);
    slide->stopCheck();
    EXPECT_FALSE(slide->m_bCheck);
    // Four seconds exceed a pause plus a move, so a check still running would have shifted the
    // text by now.
    host.stepFrames(200, 0.02);
    EXPECT_FLOAT_EQ(xOf(slide), 0.0f);
}

TEST_F(HallWidgetsTest, SlideTextCentresAShortText) {
    Bs_SlideText* slide = makeSlide("abc");
    host.step(0.02);
    float overflow = slide->sceneObject()->get<engine::Label>()->preferredWidth() - 100;
    slide->startCheck();
    host.stepFrames(110, 0.02);
    // Three letters are 21 px, so overflow is 21 - 100 = -79 and the label sits 39.5 px to the
    // right.
    EXPECT_NEAR(xOf(slide), -overflow / 2, 1e-3);
    EXPECT_TRUE(slide->m_bCheck);  // still checking: a longer text would start to move
    // The switch is read again while checking goes on, so the label returns to 0 without a new
    // startCheck.
    slide->bCenterWhenNotMove = false;
    host.stepFrames(110, 0.02);
    EXPECT_FLOAT_EQ(xOf(slide), 0.0f);
    slide->stopCheck();
}

}  // namespace
