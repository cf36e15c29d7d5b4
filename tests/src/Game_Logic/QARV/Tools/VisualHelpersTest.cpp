/*
 * Runs small visual components on scene objects built in code: sprite sheets, fades, timed hiding,
 * scroll snapping, canvas helpers and effects that follow bones. A test adds the component, sets
 * its fields, steps the engine host and reads back transforms, materials or captured log lines.
 * Fields are set before the first step because components start in that step and take up their
 * settings there. QARV_GlobalData::iFishGameState is shared by the components and the tests: 1
 * lets fades and followers run, 0 holds them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ScriptHost.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Tools/QARV_AutoDisappear.h"
#include "Game_Logic/QARV/Tools/QARV_CenterOnChild.h"
#include "Game_Logic/QARV/Tools/QARV_FishEffFollow.h"
#include "Game_Logic/QARV/Tools/QARV_FishFadeOut.h"
#include "Game_Logic/QARV/Tools/QARV_PanelHelpers.h"
#include "Game_Logic/QARV/Tools/QARV_SpriteAnim.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

class VisualHelpersTest : public ::testing::Test {
protected:
    // The game state is global, so it is reset before and after a test. Logging is switched on
    // because several cases wait for a log line.
    void SetUp() override {
        QARV_GlobalData::Reset();
        QARV_GlobalData::iFishGameState = 1;
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    void TearDown() override { QARV_GlobalData::Reset(); }

    static std::shared_ptr<engine::Material> material(engine::SceneObject* o, const char* shader = "Standard") {
        auto* r = o->add<engine::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<engine::Material>(shader));
        // Returns what the renderer's material() gives, not the shared material passed in, so that
        // a test reads the object the renderer really uses.
        return r->material();
    }

    engine::EngineHost host;
    engine::log::LogCapture logs;
};

TEST_F(VisualHelpersTest, SpriteSheetRunsLeftToRightTopRowFirstAndEndsAfterItsLoops) {
    auto* o = engine::SceneObject::create("sheet");
    auto mat = material(o);
    auto* a = o->add<QARV_SpriteAnim>();
    a->interval = 0.05f;
    a->xTile = 4;
    a->yTile = 2;
    a->iLoopTimes = 2;
    a->needHide = true;
    const int32_t tex = engine::propertyId("_MainTex");
    std::vector<engine::Vector2> seen;
    host.step(0.06);  // the start frame: no time has passed yet
    // A step of 0.06 s is longer than the interval of 0.05 s, so the sheet moves on by one frame
    // per step. The limit of 40 ends the loop if the object is never hidden.
    for (int i = 0; i < 40 && o->activeSelf(); ++i) {
        host.step(0.06);
        seen.push_back(mat->textureOffset(tex));
    }
    // Offsets are column / 4 and, with y counted from the bottom, 0.5 for the top row and 0 for
    // the lower one. Frame 5 is column 1 of the second row: (0.25, 0).
    const std::vector<engine::Vector2> sheet{{0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f},
                                             {0, 0},    {0.25f, 0},    {0.5f, 0},    {0.75f, 0}};
    // Frame 1 first; frame 0 only after the wrap; the last wrap is not shown.
    std::vector<engine::Vector2> want(sheet.begin() + 1, sheet.end());
    // Seven frames of the first pass, eight of the second and the closing repeat make 16 expected
    // samples.
    want.insert(want.end(), sheet.begin(), sheet.end());
    want.push_back(sheet.back());  // the update that ends the play changes nothing
    ASSERT_GE(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(seen[i], want[i]) << i;
    EXPECT_TRUE(a->GetPlayeStatus());
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(VisualHelpersTest, SpriteSheetWithANegativeLoopCountLogsAndStays) {
    auto* o = engine::SceneObject::create("sheet");
    auto mat = material(o);
    auto* a = o->add<QARV_SpriteAnim>();
    a->interval = 0.05f;
    a->xTile = a->yTile = 2;
    a->iLoopTimes = -1;
    // Five steps would have moved a running sheet several frames on; with a negative loop count
    // the offset must still be that of the start.
    host.stepFrames(5, 0.06);
    EXPECT_TRUE(logs.contains("iLoopTimes小于0"));
    EXPECT_EQ(mat->textureOffset(engine::propertyId("_MainTex")), (engine::Vector2{0, 0}));
}

TEST_F(VisualHelpersTest, FadeOutTakesPeriodOverIntervalStepsOrStopsWithTheGame) {
    for (bool stopHalfway : {false, true}) {
        auto* o = engine::SceneObject::create("body");
        auto* part = engine::SceneObject::create("part");
        // The fading material sits on a child, so the fade has to search below its own object. The
        // root's "Standard" material must be passed over.
        part->transform()->setParent(o->transform(), false);
        auto wave = material(part, "Fish/WaveLight");
        auto other = material(o);
        auto* f = o->add<QARV_FishFadeOut>();
        // 2 / 0.1 makes 20 fade steps. With frames of 0.02 s a fade step falls due about once in
        // five frames.
        f->period = 2;
        f->interval = 0.1f;
        const int32_t alpha = engine::propertyId("_Alpha");
        for (int i = 0; i < 400 && o->activeSelf(); ++i) {
            // The component removes itself when the fade ends, so f is read here just in the
            // stopped case, where it stays alive.
            if (stopHalfway && f->StepsTaken() == 10) QARV_GlobalData::iFishGameState = 0;
            host.step(0.02);
            // By then some 4 s have passed, twice the whole period, so a fade that ignored the
            // stop would long be over.
            if (stopHalfway && i > 200) break;
        }
        if (!stopHalfway) {
            EXPECT_FALSE(o->activeSelf());
            EXPECT_FLOAT_EQ(wave->getFloat(alpha), 1);  // back to full for the next use
            EXPECT_EQ(o->get<QARV_FishFadeOut>(), nullptr);
        } else {
            EXPECT_TRUE(o->activeSelf());
            EXPECT_EQ(f->StepsTaken(), 10);
            // Ten of 20 steps were taken, so alpha is 1 - 10 / 20 = 0.5 and stays there.
            EXPECT_NEAR(wave->getFloat(alpha), 0.5f, 1e-4);
        }
        // A material without a matching shader must not even gain the property.
        EXPECT_FALSE(other->hasProperty(alpha));
        QARV_GlobalData::iFishGameState = 1;
    }
}

TEST_F(VisualHelpersTest, FadeOutOfTwentySteps) {
    auto* o = engine::SceneObject::create("body");
    // The bare shader name counts as well as "Fish/WaveLight" in the test above. The interval is
    // left at its default here.
    material(o, "WaveLight");
    auto* f = o->add<QARV_FishFadeOut>();
    f->period = 2;
    int frames = 0;
    while (o->activeSelf() && frames < 1000) {
        host.step(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 21);  // the start frame, then one step per 0.1 s
}

TEST_F(VisualHelpersTest, AutoDisappearGoesAfterItsLifeEvenWhileStopped) {
    QARV_GlobalData::iFishGameState = 0;
    auto* o = engine::SceneObject::create("fx");
    auto* a = o->add<QARV_AutoDisappear>();
    a->fLife = 0.1f;
    host.stepFrames(3, 0.05);  // started on the first: 0.1 s later is not yet more than 0.1 s
    EXPECT_TRUE(o->activeSelf());
    // The fourth frame brings the age to 0.15 s, past the life of 0.1 s. The game state is 0
    // throughout, so this timer must not depend on it.
    host.step(0.05);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(a->enabled());
}

TEST_F(VisualHelpersTest, NextIndexPicksTheNearestChildOnTheAskedSide) {
    auto* o = engine::SceneObject::create("scroll");
    auto* c = o->add<QARV_CenterOnChild>();
    auto* content = engine::SceneObject::create("content");
    // Set by hand because the host is not stepped here, so the component's start never looks for a
    // scroll view.
    c->content = content->transform();
    // Callers have to expect -1 for an empty content.
    EXPECT_EQ(c->GetCurNextIndex(0), -1);  // no children
    // The children are out of order on purpose: index 1 is at -1 and index 2 at -2, so an answer
    // by position differs from one by index.
    for (float x : {-3.0f, -1.0f, -2.0f}) {
        auto* ch = engine::SceneObject::create("c");
        ch->transform()->setParent(content->transform(), false);
        ch->transform()->setPosition({x, 0, 0});
    }
    EXPECT_EQ(c->GetCurNextIndex(1), 2);   // none right of 0: the last index
    EXPECT_EQ(c->GetCurNextIndex(-1), 1);  // -1 is the nearest on the left
    EXPECT_EQ(c->GetCurNextIndex(0), 1);
    // Now the children are at 1, 2 and 3. Asking left finds none and gives the first index, the
    // mirror of the last index given above.
    for (int i = 0; i < 3; ++i) content->transform()->getChild(i)->setPosition({static_cast<float>(i + 1), 0, 0});
    EXPECT_EQ(c->GetCurNextIndex(-1), 0);  // none left of 0
    EXPECT_EQ(c->GetCurNextIndex(1), 0);
    // This call also writes centerIndex, which the next line reads, so the two lines must keep
    // their order.
    EXPECT_EQ(c->FindClosestChild(), content->transform()->getChild(0));
    EXPECT_EQ(c->centerIndex, 0);
}

TEST_F(VisualHelpersTest, TheScriptArmsTheSnapWhichWaitsForTheDragToSlowThenCentresTheNearestChild) {
    // The snap moves the content with a tween, and tweens advance with host.step after they are
    // attached to the host.
    engine::Tweens::attachToHost();
    registerQARVFishKindBindings();
    auto* view = engine::SceneObject::createWith<engine::RectTransform>("view");
    auto* scroll = view->add<engine::ScrollView>();
    auto* content = engine::SceneObject::createWith<engine::RectTransform>("content", view->transform());
    scroll->setContent(static_cast<engine::RectTransform*>(content->transform()));
    scroll->setEnabled(false);  // its own motion step stays out: the test sets the velocity
    // With the view at 0, the item at 50 (index 1) is the nearest to the centre and also the
    // nearest on the right.
    for (float x : {-300.0f, 50.0f, 400.0f}) {
        auto* ch = engine::SceneObject::createWith<engine::RectTransform>("item", content->transform());
        ch->transform()->setPosition({x, 0, 0});
    }
    auto* snap = view->add<QARV_CenterOnChild>();
    host.step(0.02);  // start: takes the view and its content
    ASSERT_EQ(snap->content.get(), content->transform());

    testsupport::ScriptHost lua;
    lua.set("snap", engine::Value(static_cast<engine::Object*>(snap)));
    // Indexes passed to the script stay zero-based, as in C++, while finished is a Lua table that
    // starts at 1. onStart runs when the snap is armed, before any step.
    ASSERT_TRUE(lua.run(R"(
        finished = {}
        starts = 0
        snap.onFinished = function(i) table.insert(finished, i) end
        snap.onStart = function() starts = starts + 1 end
        snap:OnEndDrag()
        right = snap:GetCurNextIndex(1)
    )"));
    EXPECT_EQ(lua.global("starts").asInt(), 1);
    EXPECT_EQ(lua.global("right").asInt(), 1);

    scroll->setVelocity({500, 0});
    host.step(0.02);
    EXPECT_TRUE(snap->active) << "still too fast";
    // The speed counts without its sign: -120 is slow enough to snap, 500 was not. The snap then
    // clears the velocity, so that the scroll view doesn't carry on against the tween.
    scroll->setVelocity({-120, 0});
    host.step(0.02);
    EXPECT_FALSE(snap->active);
    EXPECT_EQ(scroll->velocity().x, 0);
    EXPECT_EQ(snap->centerIndex, 1);
    // 25 steps are 0.5 s, enough for the tween to end. The item was 50 right of the centre, so the
    // content moves by -50.
    for (int i = 0; i < 25; ++i) host.step(0.02);
    EXPECT_NEAR(content->transform()->localPosition().x, -50, 1e-3);
    EXPECT_NEAR(content->transform()->getChild(1)->position().x, 0, 1e-3);
    ASSERT_TRUE(lua.run("n, first = #finished, finished[1]"));
    EXPECT_EQ(lua.global("n").asInt(), 1);
    EXPECT_EQ(lua.global("first").asInt(), 1);

    // A new drag stops a snap under way; AbortMove drops an armed one.
    content->transform()->getChild(2)->setPosition({20, 0, 0});
    ASSERT_TRUE(lua.run("snap:OnEndDrag()"));
    // The first snap left the velocity at 0, so a single step takes this one from armed to moving.
    host.step(0.02);
    ASSERT_TRUE(snap->moveTweener && snap->moveTweener->isPlaying());
    ASSERT_TRUE(lua.run("snap:OnDrag()"));
    EXPECT_FALSE(snap->moveTweener->isPlaying());
    ASSERT_TRUE(lua.run("snap:OnEndDrag(); snap:AbortMove()"));
    // 60 is slower than the 120 that let the first snap begin. A snap that was still armed would
    // run to its end in these 0.5 s and raise n to 2.
    scroll->setVelocity({60, 0});
    for (int i = 0; i < 25; ++i) host.step(0.02);
    EXPECT_FALSE(snap->active);
    ASSERT_TRUE(lua.run("n = #finished"));
    EXPECT_EQ(lua.global("n").asInt(), 1) << "neither interrupted snap finished";
}

TEST_F(VisualHelpersTest, ParticleTextsCollectTheActiveRenderersMaterialsUnderTheirText) {
    auto* text = engine::SceneObject::create("num");
    text->add<engine::Label>();
    auto* o = engine::SceneObject::create("particles", text->transform());
    auto own = material(o);
    auto* lit = engine::SceneObject::create("lit", o->transform());
    auto below = material(lit);
    auto* off = engine::SceneObject::create("off", o->transform());
    material(off);
    // Three renderers test the filter: "lit" is taken, "off" is inactive and "bare" has no
    // material. The list must then hold the object's own material first and the child's after it.
    off->setActive(false);
    engine::SceneObject::create("bare", o->transform())->add<engine::MeshRenderer>();  // no material
    auto* pc = o->add<ParticleChange>();
    host.step(0.02);
    EXPECT_TRUE(pc->_registCallBack);
    EXPECT_EQ(pc->_mainPanel.get(), text->get<engine::Label>());
    EXPECT_EQ(pc->_listMaterials, (std::vector<std::shared_ptr<engine::Material>>{own, below}));

    auto* alone = engine::SceneObject::create("alone");
    material(alone);
    // The object has a material but no Label above it, so the search stops before anything is
    // collected.
    auto* lost = alone->add<ParticleChange>();
    host.step(0.02);
    EXPECT_TRUE(logs.contains("there is no Text component in parent!"));
    EXPECT_FALSE(lost->_registCallBack);
    EXPECT_TRUE(lost->_listMaterials.empty());
}

TEST_F(VisualHelpersTest, PanelCanvasesTakeTheirSortingAndTheEffectCameraAndRaycastersFollowFullScreenPanels) {
    auto* sorted = engine::SceneObject::create("video");
    auto* canvas = sorted->add<engine::Canvas>();
    auto* s = sorted->add<SetCanvasSortingLayer>();
    s->sortingOrder = 12;
    s->sortingLayerName = "Top";
    // The two fields reach the canvas when the component starts. SetSortingLayer, called later,
    // changes the canvas at once, without a step.
    host.step(0.02);
    EXPECT_EQ(canvas->sortingOrder(), 12);
    EXPECT_EQ(canvas->sortingLayerName(), "Top");
    s->SetSortingLayer(3, "UI");
    EXPECT_EQ(canvas->sortingOrder(), 3);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");

    auto* noEffects = engine::SceneObject::create("panel0");
    auto* c0 = noEffects->add<engine::Canvas>();
    // The camera is looked up while the component is being added, since no step follows.
    // "UIEffect" therefore has to exist before the panel that should find it.
    noEffects->add<FindUICamera>();
    EXPECT_EQ(c0->worldCamera(), nullptr);
    auto* effects = engine::SceneObject::create("UIEffect");
    auto* hidden = engine::SceneObject::create("hidden", effects->transform());
    // This camera comes first among the children but is inactive, so the search must go on to the
    // next one.
    hidden->add<engine::Camera>();
    hidden->setActive(false);
    auto* shown = engine::SceneObject::create("cam", effects->transform());
    auto* cam = shown->add<engine::Camera>();
    auto* panel = engine::SceneObject::create("panel");
    auto* c1 = panel->add<engine::Canvas>();
    panel->add<FindUICamera>();
    EXPECT_EQ(c1->worldCamera(), cam);

    auto* rc = panel->add<FishPerformPanelRaycasterControl>();
    auto* g1 = panel->add<engine::GraphicRaycaster>();
    auto* g2 = engine::SceneObject::create("inner", panel->transform())->add<engine::GraphicRaycaster>();
    rc->raycasters = {engine::Ref<engine::GraphicRaycaster>(g1), engine::Ref<engine::GraphicRaycaster>(g2)};
    // The flag is inverted on its way to the raycasters: true, a full-screen panel is open,
    // switches them off.
    rc->OnFullScreenPanelChange(true);
    EXPECT_FALSE(g1->enabled());
    EXPECT_FALSE(g2->enabled());
    rc->OnFullScreenPanelChange(false);
    EXPECT_TRUE(g1->enabled());
    EXPECT_TRUE(g2->enabled());
}

TEST_F(VisualHelpersTest, SnapWithoutAScrollViewRemovesItself) {
    auto* o = engine::SceneObject::create("scroll");
    o->add<QARV_CenterOnChild>();
    host.step(0.02);
    EXPECT_TRUE(logs.contains("no ScrollRect component found!!!"));
    // The log line comes with the first step; the removal is checked after one more, so it need
    // not be immediate.
    host.step(0.02);
    EXPECT_EQ(o->get<QARV_CenterOnChild>(), nullptr);
}

TEST_F(VisualHelpersTest, AnEffectFollowsItsBoneThroughAProxyOrMovesUnderIt) {
    auto* bone = engine::SceneObject::create("bone");
    bone->transform()->setPosition({5, 0, 0});
    auto* eff = engine::SceneObject::create("eff_tail");
    eff->transform()->setPosition({1, 2, 3});
    auto* f = eff->add<QARV_FishEffFollow>();
    f->FollowRoot = bone->transform();
    // With this flag the proxy sits right on the bone, so the effect gives up its own place (1, 2,
    // 3) for (5, 0, 0). The proxy is a child of the bone and moves with it; the effect copies the
    // proxy.
    f->bKeepPosSame = true;
    host.step(0.02);
    ASSERT_TRUE(f->temp);
    EXPECT_EQ(f->temp->sceneObject()->name(), "eff_tail_temp");
    EXPECT_EQ(f->temp->parent(), bone->transform());
    EXPECT_EQ(eff->transform()->position(), (engine::Vector3{5, 0, 0})) << "on the bone since the first frame";
    bone->transform()->setPosition({7, 1, 0});
    host.step(0.02);
    EXPECT_EQ(eff->transform()->position(), (engine::Vector3{7, 1, 0}));
    QARV_GlobalData::iFishGameState = 0;  // stopped: it stays
    bone->transform()->setPosition({9, 9, 0});
    host.step(0.02);
    EXPECT_EQ(eff->transform()->position(), (engine::Vector3{7, 1, 0}));
    QARV_GlobalData::iFishGameState = 1;

    auto* fixedEff = engine::SceneObject::create("eff_fin");
    auto* fn = fixedEff->add<QARV_FishEffFollowNew>();
    fn->FollowRoot = bone->transform();
    fn->bKeepPosSame = true;
    host.step(0.02);
    bone->transform()->setPosition({2, 2, 2});
    // Called directly, with no host step since the bone moved, so nothing but the fixed step can
    // have copied the position.
    fn->onFixedStep();
    EXPECT_EQ(fixedEff->transform()->position(), (engine::Vector3{2, 2, 2})) << "the new form copies in fixed steps too";

    auto* moving = engine::SceneObject::create("eff_body");
    moving->transform()->setPosition({1, 0, 0});
    auto* m = moving->add<QARV_FishEffFollow>();
    m->FollowRoot = bone->transform();
    // This mode hangs the effect itself under the bone and makes no proxy, so temp stays empty.
    // The bone is at (2, 2, 2), so the local position becomes (-1, -2, -2) to keep (1, 0, 0) in
    // the world.
    m->bMove = true;
    host.step(0.02);
    EXPECT_EQ(moving->transform()->parent(), bone->transform());
    EXPECT_EQ(moving->transform()->position(), (engine::Vector3{1, 0, 0})) << "keeps its world placement";
    EXPECT_FALSE(m->temp);

    auto* loose = engine::SceneObject::create("eff_loose");
    loose->transform()->setPosition({4, 4, 4});
    loose->add<QARV_FishEffFollow>();  // no bone: nothing happens
    host.step(0.02);
    EXPECT_EQ(loose->transform()->position(), (engine::Vector3{4, 4, 4}));
    EXPECT_EQ(loose->transform()->childCount(), 0);
}

TEST_F(VisualHelpersTest, FollowManagerUsesTheShorterListAndFollowsThroughProxies) {
    auto* m = engine::SceneObject::create("fish")->add<QARV_FishEffFollowManager>();
    std::vector<engine::SceneObject*> bones, effects;
    // Three bones against two effects: pairs are made by index up to the shorter list, so bone2
    // stays without an effect and FollowCount is 2.
    for (int i = 0; i < 3; ++i) {
        bones.push_back(engine::SceneObject::create("bone" + std::to_string(i)));
        m->FollowRoots.emplace_back(bones.back()->transform());
    }
    for (int i = 0; i < 2; ++i) {
        effects.push_back(engine::SceneObject::create("eff" + std::to_string(i)));
        m->FollowTrans.emplace_back(effects.back()->transform());
    }
    host.step(0.02);
    EXPECT_TRUE(logs.contains("跟随特效与骨骼数量不匹配"));
    EXPECT_EQ(m->FollowCount, 2);
    ASSERT_EQ(m->FollowTemp.size(), 2u);
    EXPECT_EQ(m->FollowTemp[0]->sceneObject()->name(), "eff0_temp");
    EXPECT_EQ(m->FollowTemp[0]->parent(), bones[0]->transform());
    // Bone and effect both started at the origin, so there is no offset and the effect lands
    // exactly on the bone.
    bones[1]->transform()->setPosition({4, 5, 6});
    host.step(0.02);
    EXPECT_EQ(effects[1]->transform()->position(), (engine::Vector3{4, 5, 6}));
    m->Hide();
    EXPECT_FALSE(effects[0]->activeSelf());
}

}  // namespace
