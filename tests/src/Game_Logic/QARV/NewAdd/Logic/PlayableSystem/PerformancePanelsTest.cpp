/*
 * Checks the panels of a fish show: their sorting, clips, pop and hide tweens, their registration
 * with the show instance, and the conversions that place them on screen. Objects are built by
 * hand, activated, and stepped in frames of 0.1 s, and the tests read scales, positions and active
 * flags between frames. Tweens and hooks are static while the host belongs to the fixture, so the
 * fixture clears them before the host goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClipControllers.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "PerformanceTestSupport.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/assets/Asset.h"
#include "engine/tween/Tween.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"
#include "support/LogCapture.h"

using namespace perftest;

namespace {

// Holds the host, the log capture and the sound recorder for each test. The members exist before
// the constructor body runs, so the tweens can attach to a living host.
class Panels : public ::testing::Test {
protected:
    Panels() {
        registerQARVBindings();
        engine::Tweens::attachToHost();
        QARV_GlobalData::iFishGameState = 1;
        PlayableInstance::s_Index = 0;
    }
    // The body runs before the members are destroyed, so tweens are cleared while the host is
    // still there. Resetting s_records drops hooks that may hold objects from the finished test.
    ~Panels() override {
        engine::Tweens::clear();
        QARV_GlobalData::iFishGameState = 0;
        PlayableInstance::s_records = {};
    }
    void frames(int n, double dt = 0.1) { host.stepFrames(n, dt); }

    // The clip has a name, a length and a wrap mode but no animated content, which is enough for
    // tests that ask what is playing and for how long.
    static void addClip(engine::ClipPlayer* player, const std::string& name, float length, bool loop = false) {
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = name;
        clip->length = length;
        if (loop) clip->wrap = engine::WrapMode::Loop;
        player->addClip(clip, name);
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    RecordedSounds sounds;
};

// The End segment starts at 1 s and lasts 5 s, so a timeline for this show needs a length of 6.
const std::vector<Seg> kShow = {{"Start", Type::Start, 0, 1}, {"End", Type::End, 1, 5}};

// Builds a panel with a canvas at order 5 and an inactive sorting group at order 1. The parent
// object stays inactive until everything is attached, so the panel meets its children complete
// when it is switched on. The group remains inactive to show that hidden children are handled too.
template <class P>
P* panelWithCanvases(engine::Transform* parent = nullptr) {
    auto* obj = engine::SceneObject::create("panel", parent);
    obj->setActive(false);
    auto* child = engine::SceneObject::create("canvas", obj->transform());
    child->add<engine::Canvas>()->setSortingOrder(5);
    auto* group = engine::SceneObject::create("group", obj->transform());
    group->setActive(false);
    group->add<engine::SortingGroup>()->sortingOrder = 1;
    auto* p = obj->add<P>();
    obj->setActive(true);
    return p;
}

// The raise is added to the existing order rather than replacing it: a combo panel, type 4, turns
// 5 into 405 and 1 into 401. The plain panel has raise 0 and keeps its values.
TEST_F(Panels, CreationRaisesSortingByTypeTimesHundred) {
    struct Row {
        PlayablePanel* panel;
        int raise;
    } rows[] = {{panelWithCanvases<PlayablePanelCombo>(), 400},
                {panelWithCanvases<PlayablePanelMain>(), 700},
                {panelWithCanvases<PlayablePanelScoreBoard>(), 300},
                {panelWithCanvases<PlayablePanel>(), 0}};
    for (const auto& r : rows) {
        auto* canvas = r.panel->sceneObject()->getInChildren<engine::Canvas>(true);
        auto* group = r.panel->sceneObject()->getInChildren<engine::SortingGroup>(true);
        EXPECT_EQ(canvas->sortingOrder(), 5 + r.raise) << PlayablePanel::TypeName(r.panel->panelType());
        EXPECT_EQ(group->sortingOrder, 1 + r.raise);
    }
}

// PlayIncClip may be called every frame, yet the clip restarts only after its own length has
// passed. A changed mLastPlayedChangeClipTime is taken as the sign of a restart.
TEST_F(Panels, ChangeClipRestartsAtMostOncePerLengthAndNeverDuringTheEndClip) {
    auto* panel = panelWithCanvases<PlayablePanel>();
    auto* anim = panel->sceneObject()->add<engine::ClipPlayer>();
    addClip(anim, "change", 1.0f);
    addClip(anim, "incEnd", 0.5f);
    panel->animList = engine::Ref<engine::ClipPlayer>(anim);
    panel->changeClip = "change";
    panel->incEndClip = "incEnd";
    int starts = 0;
    float last = panel->mLastPlayedChangeClipTime;
    // 25 frames cover 2.5 s, so a clip of 1 s can start three times; a restart on every call would
    // give 25.
    for (int i = 0; i < 25; ++i) {  // 2.5 s, PlayIncClip every frame
        panel->PlayIncClip();
        if (panel->mLastPlayedChangeClipTime != last) ++starts;
        last = panel->mLastPlayedChangeClipTime;
        frames(1);
    }
    EXPECT_EQ(starts, 3);  // at 0, 1 and 2 s
    panel->PlayIncEndClip();
    EXPECT_TRUE(anim->isPlaying("incEnd"));
    ASSERT_FALSE(sounds.loaded.empty());
    EXPECT_NE(sounds.loaded.back().find("one_shot"), std::string::npos);
    const float before = panel->mLastPlayedChangeClipTime;
    // These calls come 0.1 to 0.4 s into the end clip, which lasts 0.5 s, so they must be ignored.
    // Two more frames bring the time to 0.6 s, and the next call is accepted again.
    for (int i = 0; i < 4; ++i) {
        frames(1);
        panel->PlayIncClip();
    }
    EXPECT_EQ(panel->mLastPlayedChangeClipTime, before) << "quiet while the end clip runs";
    frames(2);
    panel->PlayIncClip();
    EXPECT_NE(panel->mLastPlayedChangeClipTime, before);
}

// Without a clip and without a show instance there is nothing to grow the panel, so it stays at
// scale 0 even after a second. Asking for a clip that the player lacks logs one failure.
TEST_F(Panels, ShowWithoutClipOrInstanceStaysShrunkAndMissingClipsLogAFailure) {
    auto* panel = panelWithCanvases<PlayablePanel>();
    panel->PlayShowAnim();
    frames(10);
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    panel->animList = engine::Ref<engine::ClipPlayer>(panel->sceneObject()->add<engine::ClipPlayer>());
    panel->PlayAnimation("missing", 0);
    EXPECT_EQ(logs.count("PlayAnimation failed:missing"), 1);
}

// SetEffectActive(false) leaves effects that are already on untouched, whereas the excluding
// variant really turns them off. Callers who want a clean level need the latter.
TEST_F(Panels, ComboLevelEffectsKeepActiveOnesUnlessExcluding) {
    auto* level = engine::SceneObject::create("level")->add<PlayablePanelComboLevel>();
    auto* on = engine::SceneObject::create("on");
    auto* off = engine::SceneObject::create("off");
    off->setActive(false);
    auto* play = engine::SceneObject::create("play");
    play->setActive(false);
    // The third entry is an empty reference; both calls must step over it.
    level->openEffectList = {engine::Ref<engine::SceneObject>(on), engine::Ref<engine::SceneObject>(off), {}};
    level->playEffect = engine::Ref<engine::SceneObject>(play);
    level->SetEffectActive(false);
    EXPECT_TRUE(on->activeSelf());
    level->SetEffectActive(true);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_TRUE(play->activeSelf());
    level->SetEffectActiveExclude(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

// The instance keeps one panel per type, so setting a second combo panel hides the first and takes
// its place. A score board below the instance is found without being registered, but one that is
// set explicitly wins over it.
TEST_F(Panels, InstanceRegistersOnePanelPerTypeAndFindsItsScoreBoard) {
    PlayableInstance* inst = buildShow(kShow, {});
    auto* inChildren = panelWithCanvases<PlayablePanelScoreBoard>(inst->transform());
    EXPECT_EQ(inst->curScoreBoard(), inChildren);
    EXPECT_EQ(inChildren->autoChangeFontSize, 26);
    EXPECT_TRUE(inChildren->scoreToUIGold);

    auto* first = panelWithCanvases<PlayablePanelCombo>(inst->transform());
    auto* second = panelWithCanvases<PlayablePanelCombo>(inst->transform());
    inst->SetPanel(first);
    inst->SetPanel(second);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_EQ(inst->GetPanel(PlayablePanel::EPanelType::Combo), second);
    // No template for an unregistered type: callers get none.
    EXPECT_EQ(inst->GetPanel(PlayablePanel::EPanelType::Wave), nullptr);

    auto* board = panelWithCanvases<PlayablePanelScoreBoard>(inst->transform());
    inst->SetPanel(board);
    EXPECT_EQ(inst->curScoreBoard(), board);

    second->sceneObject()->setActive(false);
    // The registered panel is returned and switched on again, so the path given here is not needed
    // to load anything.
    EXPECT_EQ(inst->LoadPanelCheckExist(PlayablePanel::EPanelType::Combo, "any", nullptr), second);
    EXPECT_TRUE(second->sceneObject()->activeSelf());

    // The instance is activated before hiding, as the hide is checked one frame later and not
    // within the call.
    inst->sceneObject()->setActive(true);
    inst->HidePanel(PlayablePanel::EPanelType::Combo);
    frames(1);
    EXPECT_FALSE(second->sceneObject()->activeSelf());
}

// Samples the pop at its peak and at its end: scale 0 at first, 1.2 after 0.2 s, and 1.0 by 0.7 s.
TEST_F(Panels, ShowPopsOnTheInstanceAndHideWaitsForItsClip) {
    PlayableInstance* inst = buildShow(kShow, {});
    inst->sceneObject()->setActive(true);
    auto* panel = panelWithCanvases<PlayablePanel>(inst->transform());
    inst->SetPanel(panel);
    EXPECT_EQ(panel->transform()->localScale().x, 0);
    frames(2);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.2f, 1e-3);
    frames(5);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.0f, 1e-3);

    auto* anim = panel->sceneObject()->add<engine::ClipPlayer>();
    addClip(anim, "hide", 0.5f);
    panel->animList = engine::Ref<engine::ClipPlayer>(anim);
    panel->hideAnim = "hide";
    auto* particle = engine::SceneObject::create("particle");
    panel->hidePlayParticles = {engine::Ref<engine::SceneObject>(particle)};
    panel->Hide();
    EXPECT_TRUE(particle->activeSelf());
    // The hide clip lasts 0.5 s. At 0.3 s the panel must still be active, or the clip would be cut
    // off; at 0.7 s it must be gone.
    frames(3);
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    frames(4);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

// A looping clip never ends by itself, so the event's end has to stop it. The clip is registered
// under the same name as the enum value, which is how the event finds it.
TEST_F(Panels, ScoreBoardAnimationEventCrossFadesAndStopsLoopingClips) {
    PlayableInstance* inst = buildShow(kShow, {});
    auto* board = panelWithCanvases<PlayablePanelScoreBoard>(inst->transform());
    auto* anim = board->sceneObject()->add<engine::ClipPlayer>();
    addClip(anim, "eff_GoldPanel_leijia", 1.0f, true);
    board->animList = engine::Ref<engine::ClipPlayer>(anim);
    auto* e = inst->CreateEvent<PlayableEventScoreBoardPlayAnimation>(1.0);
    e->eAnimName = PlayableEventScoreBoardPlayAnimation::EAnimName::eff_GoldPanel_leijia;
    e->OnTriggerBegin();
    EXPECT_TRUE(anim->isPlaying("eff_GoldPanel_leijia"));
    e->OnTriggerEnd();
    EXPECT_FALSE(anim->isPlaying());
}

// Assembled by hand because the camera and the UI root must be assigned before the instance is
// activated. Activation corrects the camera from size 3 to 10 and moves it; the screen scaler is
// checked after Play.
TEST_F(Panels, SetUpFixesTheUICameraAndPlayScalesTheUIRoot) {
    auto* camObj = engine::SceneObject::create("ui camera");
    auto* cam = camObj->add<engine::Camera>();
    cam->orthographicSize = 3;
    auto* root = engine::SceneObject::create("show");
    root->setActive(false);
    root->add<engine::TimelinePlayer>()->setTimeline(parse(timelineJson(kShow, {}, 6)));
    for (const auto& s : kShow)
        engine::SceneObject::create(s.name, root->transform())->add<PlayableSegment>()->segmentType = s.type;
    auto* uiRoot = engine::SceneObject::create("ui root", root->transform());
    auto* inst = root->add<PlayableInstance>();
    inst->uiCamera = engine::Ref<engine::Camera>(cam);
    inst->uiRootSlot = engine::Ref<engine::Transform>(uiRoot->transform());
    root->setActive(true);
    EXPECT_EQ(cam->orthographicSize, 10);
    EXPECT_EQ(cam->transform()->localPosition(), (engine::Vector3{0, 2000, 0}));
    inst->Play(true);
    auto* scaler = uiRoot->get<engine::ScreenScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    EXPECT_EQ(scaler->referenceResolution.x, 1920);
    EXPECT_EQ(scaler->referenceResolution.y, 1080);
}

// Fish with a fixed, recognisable position that the lookup can be checked against.
class DeadFish : public QARV_FishBase {
public:
    engine::Vector3 GetDefaultAutoFirePosition() override { return {3, 4, 5}; }
};

TEST_F(Panels, FishDiePosComesFromTheKillRecordsFish) {
    PlayableInstance* inst = buildShow(kShow, {});
    EXPECT_EQ(inst->GetFishDiePos(), (engine::Vector3{}));
    auto fish = std::make_shared<DeadFish>();
    auto info = std::make_shared<SpecialFishInfo>();
    // The record stores a plain pointer, so the local fish has to stay alive until the position
    // has been read.
    info->FishEntity = fish.get();
    PlayableInstance::s_records.PopSpecialFishInfo = [info](int32_t) { return info; };
    inst->setMainID(7);
    // Cleared so that the position cannot come from a record the instance already holds; it has to
    // ask the hook, which returns the same record for any id. Before the hook was set, the answer
    // was the zero vector.
    inst->specialFishInfo.reset();
    EXPECT_EQ(inst->GetFishDiePos(), (engine::Vector3{3, 4, 5}));
}

// A camera at the origin looking down +z.
engine::Camera* frontCamera(const char* name) {
    auto* cam = engine::SceneObject::create(name)->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    return cam;
}

// One camera serves as both UI and world camera, so a trip through screen space brings a point
// back to where it began and the expected values can be worked out by hand.
TEST_F(Panels, PlacementGoesThroughScreenSpaceAndFallsBackBehindTheCamera) {
    PlayableInstance* inst = buildShow(kShow, {});
    auto* ui = frontCamera("ui");
    inst->uiCamera = engine::Ref<engine::Camera>(ui);
    inst->worldCamera = engine::Ref<engine::Camera>(ui);
    auto* uiRoot = engine::SceneObject::create("ui root");
    uiRoot->transform()->setPosition({1, 1, 0});
    inst->uiRootSlot = engine::Ref<engine::Transform>(uiRoot->transform());
    auto* e = inst->CreateEvent<PlayableEvent>(1.0);

    auto* target = engine::SceneObject::create("seat");
    target->transform()->setPosition({2, 3, 10});
    // The target at 2/3 is expressed relative to the UI root at 1/1, which gives 1/2.
    const engine::Vector3 local = e->ConvertTargetToPanelLocal(target->transform());
    EXPECT_NEAR(local.x, 1, 1e-3);
    EXPECT_NEAR(local.y, 2, 1e-3);

    auto* low = engine::SceneObject::create("low");
    low->transform()->setPosition({0, 0, 10});
    auto* high = engine::SceneObject::create("high");
    high->transform()->setPosition({4, 0, 10});
    // Blends between x 0 and x 4. A weight of 2 is clamped to 1 and gives x 4, less the root's
    // offset of 1 makes 3; unclamped it would be 7.
    const engine::Vector3 blended = e->ConvertTargetToPanelLocal(nullptr, low->transform(), high->transform(), 2.0f,
                                                                 nullptr);
    EXPECT_NEAR(blended.x, 3, 1e-3) << "the weight is clamped to 1";

    auto* parent = engine::SceneObject::create("parent");
    parent->transform()->setPosition({0, 0, 20});
    auto* src = engine::SceneObject::create("src", parent->transform());
    src->transform()->setLocalPosition({0, 0, 0});
    const engine::Vector3 screen = ui->worldToScreenPoint({1, 2, 0});
    // The slot lies on the plane z = 20. The screen point meets it at 1/2/20, which in the
    // parent's space is 1/2/0.
    const engine::Vector3 onPlane = e->ConvertFishDiePosToPlayableWorldPosUsePlane(screen, src->transform());
    EXPECT_NEAR(onPlane.x, 1, 1e-3);
    EXPECT_NEAR(onPlane.y, 2, 1e-3);
    EXPECT_NEAR(onPlane.z, 0, 1e-3) << "on the plane through the slot, in its parent's space";

    parent->transform()->setPosition({0, 0, -20});  // behind the camera: the screen point's own depth
    const engine::Vector3 behind =
        e->ConvertUISlotToPlayableWorldPosUseCameraPlaneWorld(target->transform(), nullptr, nullptr, 0, src->transform());
    EXPECT_NEAR(behind.x, 2, 1e-3);
    EXPECT_NEAR(behind.z, 10, 1e-3);
}

// Covers the three movements of an event. The centre move ends within 0.7 s at double scale; the
// bottom move resets the scale at once but holds the position for 2 s before travelling to -150.
TEST_F(Panels, MovesTweenToTheCentreTheBottomAndAwayFromASeatWithoutPlace) {
    PlayableInstance* inst = buildShow(kShow, {});
    auto* e = inst->CreateEvent<PlayableEvent>(1.0);
    auto* box = engine::SceneObject::create("box");
    e->MoveToCenter(box->transform(), {10, 20, 0}, nullptr);
    frames(7);
    EXPECT_NEAR(box->transform()->localPosition().y, 20, 1e-3);
    EXPECT_NEAR(box->transform()->localScale().x, 2, 1e-3);

    e->MoveToBottom(box->transform());
    EXPECT_EQ(box->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // 1.9 s have passed, just short of the wait. The following 8 frames reach 2.7 s, enough for
    // the wait and the travel.
    frames(19);
    EXPECT_NEAR(box->transform()->localPosition().y, 20, 1e-3) << "waits 2 s first";
    frames(8);
    EXPECT_NEAR(box->transform()->localPosition().y, -150, 1e-3);

    auto* move = inst->CreateEvent<PlayableEventScoreBoardMoveToPlayer>(1.0);
    auto* panel = panelWithCanvases<PlayablePanelScoreBoard>(inst->transform());
    panel->transform()->setLocalPosition({5, 6, 0});
    move->panel = engine::Ref<PlayablePanel>(panel);
    move->cPos = 2;
    bool ended = false;
    engine::Vector3 at;
    // The end callback copies its position into locals, so they must outlive the frames stepped
    // below. For a seat without a place the reported end is the panel's own position, and the
    // panel shrinks to nothing there.
    move->onMoveEnd = [&](engine::Vector3 p) {
        ended = true;
        at = p;
    };
    move->OnTriggerBegin();  // no table logic: the seat has no place
    frames(3);
    EXPECT_FALSE(ended);
    frames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(at, (engine::Vector3{5, 6, 0}));
    EXPECT_NEAR(panel->transform()->localScale().x, 0, 1e-3);
}

// Show starts from alpha 0 and scale 0, overshoots to 1.1 at 0.3 s and settles at 1.0 by 0.5 s.
// Hide takes its duration from hideTime, so it is set before the call, and the group is
// transparent three frames later.
TEST_F(Panels, ShowHideControllerPopsAndFades) {
    auto* obj = engine::SceneObject::create("ctrl");
    auto* group = obj->add<engine::UiGroup>();
    auto* ctrl = obj->add<PlayableCtrlShowHide>();
    ctrl->canvasGroup = engine::Ref<engine::UiGroup>(group);
    ctrl->Show();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(obj->transform()->localScale().x, 0);
    frames(3);
    EXPECT_NEAR(obj->transform()->localScale().x, 1.1f, 1e-3);
    frames(2);
    EXPECT_NEAR(obj->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(group->alpha, 1, 1e-3);
    ctrl->hideTime = 0.3f;
    ctrl->Hide();
    frames(3);
    EXPECT_NEAR(group->alpha, 0, 1e-3);
}

}  // namespace
