/*
 * Spawns four walking boss heroes and checks what they do from spawn to death. The spawn helper
 * feeds a fish record to SetFishInfo and keeps the result; after that the tests move time by hand,
 * with NormalUpdate for swim frames, host.stepFrames for scheduled steps and realSeconds for the
 * delays after death. Recorded wrappers note the steps a hero takes, while sounds, video and logs
 * collect what it sends out. Vandrel and Ostrik are seen through a show camera found in their own
 * body, and the Ballomir fixture adds a stage camera for track width and depth.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BossFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ballomir.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_KestrumTimeLine.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ostrik.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Vandrel.h"
#include "engine/core/Random.h"

namespace {

using namespace bossfish;
using Vellu_Qorb::Game::QARV_Ballomir;
using Vellu_Qorb::Game::QARV_KestrumTimeLine;
using Vellu_Qorb::Game::QARV_Ostrik;
using Vellu_Qorb::Game::QARV_Vandrel;
namespace Ev = Vellu_Qorb::Events;
namespace TL = Common::Util::Timeline;

class HeroBossTest : public BossTest {
protected:
    // Creates the hero directly, so a Recorded subclass can be spawned as well. exist is the life
    // in frames and now the frames already used up. The object comes back even when SetFishInfo
    // refused it, so last has to be checked to know whether it is shown. The ids 7 and 0 put in
    // the record are the mainId and subId that the custom event test has to match.
    template <class K>
    std::shared_ptr<K> spawn(int32_t type, int32_t exist, int32_t now = 0) {
        auto f = std::make_shared<K>();
        QARV_FishGeneralInfo r = record(type, 7, 0, exist);
        r.iNowFrameIndex = now;
        last = f->SetFishInfo(r, contain->m_lisFishContains[1].get());
        return f;
    }
    // Holds the result of the latest spawn; the next spawn overwrites it.
    bool last = false;
};

// ---- registration and spawn

TEST_F(HeroBossTest, EachHeroIsTheKindOfItsFishType) {
    // typeid on the dereferenced object gives its run-time class, so a type number mapped to a
    // subclass or a sibling fails too.
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(1589)), typeid(QARV_KestrumTimeLine));
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(1581)), typeid(QARV_Ballomir));
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(161)), typeid(QARV_Vandrel));
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(174)), typeid(QARV_Ostrik));
}

TEST_F(HeroBossTest, KestrumIsNeverShownForLessThanOneCrossing) {
    // The life left must be longer than the 600-frame crossing, not equal to it: 601 passes and
    // 600 does not.
    const std::pair<int32_t, bool> cases[] = {{600, false}, {601, true}, {400, false}};
    for (auto [exist, shown] : cases) {
        spawn<QARV_KestrumTimeLine>(1589, exist);
        EXPECT_EQ(last, shown) << exist;
    }
    // Joined late: 700 frames of life, 100 already swum.
    spawn<QARV_KestrumTimeLine>(1589, 700, 100);
    EXPECT_FALSE(last);
}

TEST_F(HeroBossTest, KestrumStartsLegZeroAtTheLeftAndWalksBothLegs) {
    auto f = spawn<QARV_KestrumTimeLine>(1589, 2000);
    ASSERT_TRUE(last);
    // The change count already reads 1 while the hero is still on leg zero.
    EXPECT_EQ(f->m_iChangeCount, 1);
    EXPECT_EQ(f->m_StartPos, (engine::Vector3{-15, -99.3f, 0}));
    EXPECT_EQ(f->mTimeLineName, "eff_dead_1589_timeline");
    // 605 updates overrun the 600-frame crossing by a few frames, enough to switch legs while x is
    // still close to 15. An x below 15 then shows that the walk really goes left.
    for (int i = 0; i < 605; ++i) f->NormalUpdate();
    // past one crossing: leg 1 from the right
    EXPECT_EQ(f->m_StartPos, (engine::Vector3{15, -99.3f, 0}));
    EXPECT_LT(f->m_pFishBodyInfo->transform()->position().x, 15.0f);
}

TEST_F(HeroBossTest, KestrumJumpFlowFollowsTheBurstCount) {
    using V = std::vector<std::string>;
    // For 3 and 4 bursts the flow holds one pose fewer than the count, alternating dead0 and
    // dead1, and then closes with dead2: 4 gives dead0, dead1, dead0, dead2. Counts 0 and 1 share
    // the shortest flow, so even an empty record gets an opening and an ending.
    const std::pair<int32_t, V> cases[] = {
        {0, {"appear", "dead2"}},
        {1, {"appear", "dead2"}},
        {3, {"appear", "dead0", "dead1", "dead2"}},
        {4, {"appear", "dead0", "dead1", "dead0", "dead2"}},
    };
    for (const auto& [bursts, names] : cases) EXPECT_EQ(QARV_KestrumTimeLine::JumpFlowNames(bursts), names) << bursts;
    EXPECT_EQ(QARV_KestrumTimeLine::JumpFlowNames(1 << 30).size(), 101u);  // a bad record is bounded

    auto f = spawn<QARV_KestrumTimeLine>(1589, 2000);
    auto* handler = engine::SceneObject::create("tl")->add<TL::TimeLineJumpHandler>();
    // This entry is here to be lost: it is missing from the expected names, so SetJumpFlow has to
    // replace the handler's list and not add to it.
    handler->AddJumpData("old", {});
    f->m_TimeLineJumpHandler = handler;
    f->performBombCount = 3;
    f->SetJumpFlow();
    const auto& list = handler->GetJumpDataList();
    ASSERT_TRUE(list.has_value());
    V got;
    for (const auto& j : *list) {
        got.push_back(j.JumpName);
        // A jump carries exactly one condition, a JumpCount of 0. The cast checks the run-time
        // type, as the list holds base pointers.
        ASSERT_EQ(j.Condition.size(), 1u);
        auto* c = dynamic_cast<TL::JumpCount*>(j.Condition[0].get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Count, 0);
    }
    EXPECT_EQ(got, (V{"appear", "dead0", "dead1", "dead2"}));
}

// ---- voice

TEST_F(HeroBossTest, KestrumSpeaksOnceAtTheLatestOnItsThirdPose) {
    const std::string voice = "fish/1589/sounds@1589_voice_";
    // Seeds whose first two draws of 0..9 are above 2, and one whose first is at most 2.
    auto draws = [](int seed) {
        // Drawing from a copy leaves the global generator at the start of the seed's sequence, so
        // the pair is what the next two global draws of 0..9 would give.
        engine::Random::initState(seed);
        engine::RandomState copy = engine::Random::state();
        const int a = static_cast<int>(copy.below(10));
        const int b = static_cast<int>(copy.below(10));
        return std::pair{a, b};
    };
    int silentSeed = -1, quickSeed = -1;
    // Searching for seeds keeps the test independent of the numbers a given seed yields. A first
    // draw of at most 2 comes up about three times in ten and two draws above 2 about half the
    // time, so 499 seeds are plenty.
    for (int seed = 1; seed < 500 && (silentSeed < 0 || quickSeed < 0); ++seed) {
        auto [a, b] = draws(seed);
        if (a > 2 && b > 2 && silentSeed < 0) silentSeed = seed;
        if (a <= 2 && quickSeed < 0) quickSeed = seed;
    }
    ASSERT_GE(silentSeed, 0);
    ASSERT_GE(quickSeed, 0);

    auto f = spawn<QARV_KestrumTimeLine>(1589, 2000);
    // Seeding comes after the spawn, so that a draw made while spawning cannot shift the sequence
    // the voice check sees.
    engine::Random::initState(silentSeed);
    f->m_iCurAnimIndex = 1;
    f->SetStandbyEffShow(true);
    f->SetStandbyEffShow(false);  // hiding never speaks
    // This is the second showing. Had the hide above counted as one, this call would be the third
    // and would speak.
    f->SetStandbyEffShow(true);
    EXPECT_TRUE(sounds.empty());
    // The pose index at the moment of speaking picks the line: 0 gives voice_0 here, and 1 gives
    // voice_1 for the second fish below.
    f->m_iCurAnimIndex = 0;
    f->SetStandbyEffShow(true);  // the third showing speaks whatever the draw
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, voice + "0");
    EXPECT_EQ(sounds[0].second, ESoundGroup::FishBoss4);
    f->SetStandbyEffShow(true);
    EXPECT_EQ(sounds.size(), 1u);  // one line per fish

    sounds.clear();
    auto g = spawn<QARV_KestrumTimeLine>(1589, 2000);
    engine::Random::initState(quickSeed);
    g->m_iCurAnimIndex = 1;
    g->SetStandbyEffShow(true);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, voice + "1");
    EXPECT_TRUE(g->hasPlayVoice);
}

TEST_F(HeroBossTest, KestrumGoesBackToSwimmingHalfASecondLater) {
    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    // The spawn may have recorded swim steps of its own, so the list is emptied before the swim
    // call under test.
    f->steps.clear();
    f->OnPlaySwimAnim();
    // Nine steps of 0.05 make 0.45 seconds, just short of the half second; two more bring it to
    // 0.55.
    host.stepFrames(9, 0.05);
    EXPECT_FALSE(f->Did("standby-"));
    host.stepFrames(2, 0.05);
    EXPECT_TRUE(f->Did("standby-"));  // the base's swim reaction hides the stand-by effect
}

// ---- death: hiding, panel delay, video

TEST_F(HeroBossTest, EveryHeroHidesItsBody2Point5RealSecondsAfterItsTurn) {
    auto k = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    auto b = spawn<Recorded<QARV_Ballomir>>(1581, 3000);
    auto v = spawn<Recorded<QARV_Vandrel>>(161, 2000);
    auto o = spawn<Recorded<QARV_Ostrik>>(174, 2000);
    // Recorded<K> is a different type for each hero, so closures wrap the calls and let one loop
    // drive all four.
    struct Hero {
        QARV_FishBase* fish;
        std::function<void()> hide;
        std::function<bool()> gold;
    };
    const Hero heroes[] = {
        {k.get(), [&] { k->HideFishObj(); }, [&] { return k->Did("PlayDeadGold"); }},
        {b.get(), [&] { b->HideFishObj(); }, [&] { return b->Did("PlayDeadGold"); }},
        {v.get(), [&] { v->HideFishObj(); }, [&] { return v->Did("PlayDeadGold"); }},
        {o.get(), [&] { o->HideFishObj(); }, [&] { return o->Did("PlayDeadGold"); }},
    };
    for (const Hero& h : heroes) {
        ASSERT_TRUE(h.fish->m_pFishBodyInfo);
        h.hide();
    }
    // The two waits bracket the 2.5 second mark: 2.4 is just before it and 2.4 + 0.15 = 2.55 just
    // after. The death gold has to start in the same window in which the body disappears.
    realSeconds(2.4);
    for (const Hero& h : heroes) {
        EXPECT_TRUE(h.fish->m_pFishBodyInfo->activeSelf()) << h.fish->m_iFishType;
        EXPECT_FALSE(h.gold());
    }
    realSeconds(0.15);
    for (const Hero& h : heroes) {
        EXPECT_FALSE(h.fish->m_pFishBodyInfo->activeSelf()) << h.fish->m_iFishType;
        EXPECT_TRUE(h.gold()) << h.fish->m_iFishType;
    }
}

TEST_F(HeroBossTest, KestrumPlaysItsVideoBeforeTheTimelineOnce) {
    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    f->m_iDeadPos = 0;  // the own player's kill
    // Set by hand, so that the timeline's move to (100, 100, 100) can be read below without
    // loading the pooled object.
    f->m_TimeLineObj = engine::SceneObject::create("eff_dead_1589_timeline");
    f->DelayShowPanel();
    // The panel delay is two real seconds: nothing has happened at 1.9, and by 2.05 the video has
    // been set up and started.
    realSeconds(1.9);
    EXPECT_TRUE(video.empty());
    realSeconds(0.15);
    ASSERT_EQ(video, (std::vector<std::string>{"Init video_perform_1589", "Play"}));
    const Video::VideoData& d = RecordingVideoPlayer::data;
    EXPECT_EQ(d.AudioPath, "fish/1589/sounds@video_perform_1589");
    EXPECT_FALSE(d.CanSkip);  // the killer cannot skip
    EXPECT_TRUE(d.CanClickWhenOpenFullScreenWindow && d.SkipOnDrop && d.AutoRelease && d.NeedStretchOnPad);
    EXPECT_FALSE(f->Did("SetTimeLineHandler"));
    RecordingVideoPlayer::Finish();
    RecordingVideoPlayer::Fail();  // an error after the end starts nothing more
    EXPECT_EQ(f->Times("SetTimeLineHandler"), 1);
    EXPECT_EQ(f->Times("SetSendEvent"), 1);
    EXPECT_EQ(f->Times("PlayTimeLine"), 1);
    EXPECT_EQ(f->m_TimeLineObj->transform()->position(), (engine::Vector3{100, 100, 100}));
    EXPECT_FALSE(f->Did("ShowFishPanel"));  // the panel waits for the custom event
}

TEST_F(HeroBossTest, AVideoErrorStartsTheTimelineToo) {
    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    f->m_iDeadPos = 0;
    f->OnShowPanel();
    // The order is reversed here: the error comes first and the end after it. Whichever callback
    // arrives first starts the timeline and the other must do nothing.
    RecordingVideoPlayer::Fail();
    RecordingVideoPlayer::Finish();
    EXPECT_EQ(f->Times("PlayTimeLine"), 1);
    // No player at all: as an error.
    videoAvailable = false;
    auto g = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    g->m_iDeadPos = 0;
    g->OnShowPanel();
    EXPECT_EQ(g->Times("PlayTimeLine"), 1);
}

TEST_F(HeroBossTest, ASpectatorMaySkipTheVideoAndWithAutoSkipSeesNone) {
    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    f->m_iDeadPos = 1;  // another player's kill
    f->OnShowPanel();
    EXPECT_TRUE(RecordingVideoPlayer::data.CanSkip);
    // The generation number marks which show a delayed step belongs to, and a skip raises it by
    // one. The Finish sent after the skip must find nothing left to do, so the video is released
    // once and no timeline plays.
    const int32_t generation = f->m_TimelineBgCleanupGeneration;
    RecordingVideoPlayer::Skip();
    RecordingVideoPlayer::Finish();
    EXPECT_EQ(count(video, "Release"), 1);
    EXPECT_EQ(f->m_TimelineBgCleanupGeneration, generation + 1);  // the whole show skipped
    EXPECT_FALSE(f->Did("PlayTimeLine"));
    EXPECT_EQ(f->_videoInstance, nullptr);

    video.clear();
    // The setting stays on for the rest of this test. It spares the spectator g the video but
    // still starts the timeline, while h plays its video regardless. As the video list was just
    // cleared and g adds nothing, the one Play counted at the end belongs to h.
    QARV_GlobalData::SetSkipAni(1);
    auto g = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    g->m_iDeadPos = 1;
    g->OnShowPanel();
    EXPECT_TRUE(video.empty());
    EXPECT_EQ(g->Times("PlayTimeLine"), 1);
    // The own kill is never auto-skipped.
    auto h = spawn<QARV_KestrumTimeLine>(1589, 2000);
    h->m_iDeadPos = 0;
    h->OnShowPanel();
    EXPECT_EQ(count(video, "Play"), 1);
}

TEST_F(HeroBossTest, ASkipVoidsThePendingPanelDelay) {
    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    f->m_iDeadPos = 0;
    f->DelayShowPanel();
    ++f->m_TimelineBgCleanupGeneration;  // what a skip does
    // Three seconds is well past the two-second delay, so an empty list means the delayed step saw
    // the changed generation and gave up, not that it was still waiting.
    realSeconds(3);
    EXPECT_TRUE(video.empty());
    EXPECT_FALSE(f->Did("SetTimeLineHandler"));
    // The listeners go with the video.
    f->OnShowPanel();
    f->RemoveEventListener();
    // Removing the listeners also releases the video, and a Finish that arrives later must not
    // start a timeline for this fish.
    EXPECT_EQ(count(video, "Release"), 1);
    RecordingVideoPlayer::Finish();
    EXPECT_FALSE(f->Did("SetTimeLineHandler"));
}

TEST_F(HeroBossTest, KestrumAnnouncesTheTimelineCameraAndShowsThePanelOnItsCustomEvent) {
    std::vector<std::pair<engine::Camera*, bool>> cams;
    struct Listener {
        std::vector<std::pair<engine::Camera*, bool>>* out;
        void On(const Ev::EventTypes::FishCameraChangeEvent& e) {
            EXPECT_EQ(e.depth, 10);
            out->emplace_back(e.obj.get(), e.add);
        }
    } listener{&cams};
    // The listener lives on this function's stack, so it has to be removed again at the end, or a
    // later camera event would reach a dead object.
    Ev::EventUtils::AddListener(Ev::Action<const Ev::EventTypes::FishCameraChangeEvent&>(&listener, &Listener::On));

    auto f = spawn<Recorded<QARV_KestrumTimeLine>>(1589, 2000);
    f->LoadTimeLine();  // the pooled "eff_dead_1589_timeline" with an inactive camera
    ASSERT_TRUE(f->m_TimeLineObj);
    ASSERT_EQ(f->performCameraCache.size(), 1u);
    engine::Camera* cam = f->performCameraCache[0].get();
    engine::SceneObject* camObj = cam->sceneObject();
    EXPECT_EQ(camObj->name(), "cam");
    f->ShowBgMaskPanel(true);
    f->m_TimeLineObj = nullptr;  // recycled
    // The camera to withdraw comes from performCameraCache, as the timeline object is already
    // gone. Without this second event, whoever added the camera on the first one would keep it.
    f->ShowBgMaskPanel(false);
    EXPECT_EQ(cams, (std::vector<std::pair<engine::Camera*, bool>>{{cam, true}, {cam, false}}));
    EXPECT_EQ(f->m_CameraShakeObj.get(), camObj);
    f->performCameraCache.clear();
    f->ShowBgMaskPanel(false);
    EXPECT_EQ(cams.size(), 2u);  // no camera, no event

    f->AddEventListener();
    // The ids travel as text. One field is wrong at a time: first subId 1 instead of 0, then the
    // content, and the panel may open only once both fit.
    Ev::EventTypes::TimeLineFishCustomEvent e;
    e.fishType = "1589";
    e.mainId = "7";
    e.subId = "1";  // another fish
    e.content = "showSpecialUI";
    Ev::EventUtils::Dispatch(e);
    EXPECT_FALSE(f->Did("ShowFishPanel"));
    e.subId = "0";
    e.content = "other";
    Ev::EventUtils::Dispatch(e);
    EXPECT_FALSE(f->Did("ShowFishPanel"));
    e.content = "showSpecialUI";
    Ev::EventUtils::Dispatch(e);
    EXPECT_TRUE(f->Did("ShowFishPanel"));
    EXPECT_TRUE(f->Did("ShowUIEff"));
    EXPECT_EQ(played("common/sounds@showFishBgmStart"), 1);
    EXPECT_EQ(f->mBgmName, "common/sounds@showFishBgmStart");
    f->RemoveEventListener();
    // Emptied so that the ShowFishPanel already recorded above does not count against the check
    // that follows the removal.
    f->steps.clear();
    Ev::EventUtils::Dispatch(e);
    EXPECT_FALSE(f->Did("ShowFishPanel"));
    Ev::EventUtils::RemoveListener(Ev::Action<const Ev::EventTypes::FishCameraChangeEvent&>(&listener, &Listener::On));
}

// ---- Ballomir

class BallomirTest : public HeroBossTest {
protected:
    // The base fixture is set up first. The stage camera is orthographic with a half height of 5,
    // so the width it shows, and with it Ballomir's track, follows the aspect ratio of the screen.
    // The lambda reads the member through this and is valid only while the fixture lives.
    void SetUp() override {
        HeroBossTest::SetUp();
        auto* obj = engine::SceneObject::create("four");
        obj->transform()->setPosition({0, 0, -10});
        four = obj->add<engine::Camera>();
        four->orthographic = true;
        four->orthographicSize = 5;
        QARV_FishWorld::fourCamera = [this] { return four.get(); };
    }
    engine::Ref<engine::Camera> four;
};

// The step stays at 0.08 units a frame, so the frame count is the track width divided by 0.08: 8
// more units of track add 100 frames.
TEST_F(BallomirTest, AWiderScreenWalksFurtherInProportionallyMoreFrames) {
    auto narrow = spawn<QARV_Ballomir>(1581, 3000);
    ASSERT_TRUE(last);
    // The track is worked out at spawn. Resizing between the two spawns therefore leaves narrow
    // with its old track and gives wide the new one.
    engine::Platform::current().screen.setSize(1600, 720);
    auto wide = spawn<QARV_Ballomir>(1581, 3000);
    const float narrowWidth = narrow->arrEndPos[0].x - narrow->arrStartPos[0].x;
    const float wideWidth = wide->arrEndPos[0].x - wide->arrStartPos[0].x;
    EXPECT_GT(wideWidth, narrowWidth);
    EXPECT_NEAR(wide->m_fOneTrackFrame / narrow->m_fOneTrackFrame, wideWidth / narrowWidth, 1e-4);
    EXPECT_NEAR(narrow->m_fOneTrackFrame, narrowWidth / 0.08f, 1e-2);
    // the screen's edges plus the margin, both legs mirrored, at the fixed height
    const float edge = four->viewportToWorldPoint({1, 0.5f, 97.7f}).x;
    // At 1600 x 720 the right edge lies at 5 x 1600 / 720, about 11.11, so leg 0 ends near 14.11.
    EXPECT_NEAR(wide->arrEndPos[0].x, edge + 3, 1e-4);
    EXPECT_EQ(wide->arrStartPos[1], wide->arrEndPos[0]);
    EXPECT_FLOAT_EQ(wide->arrStartPos[0].y, -97.7f);
    // The life must still hold one crossing of the wider track.
    spawn<QARV_Ballomir>(1581, static_cast<int32_t>(wide->m_fOneTrackFrame));
    // The cast drops the fraction, so this life is at most one crossing, and a life has to be
    // longer than that.
    EXPECT_FALSE(last);
}

TEST_F(BallomirTest, OnePosePerLegAtItsMiddleBothWays) {
    // The length must be set before the spawn, which turns it into frames: 0.5 seconds at 20
    // frames a second is 10.
    clipLength("standby0", 0.5f);  // a 10-frame pose
    auto f = spawn<QARV_Ballomir>(1581, 3000);
    ASSERT_TRUE(last);
    ASSERT_TRUE(f->m_pEffAnimation);
    EXPECT_EQ(f->specialIdleAnimTime, 10);
    EXPECT_TRUE(f->m_lisStandByAniName.empty());
    struct Pose {
        int32_t leg;
        float x, mid;
    };
    std::vector<Pose> poses;
    int frozenFrames = 0;
    bool was = false;
    // Two crossings, 20 frames for the two poses and 20 to spare. The spare frames end long before
    // the middle of a third leg, so no third pose can slip in.
    for (int i = 0; i < 2 * static_cast<int>(f->m_fOneTrackFrame) + 40; ++i) {
        const float before = f->m_pFishBodyInfo->transform()->position().x;
        f->NormalUpdate();
        const bool now = f->isPlayStandbyAnim;
        // Comparing now with was finds the frame on which a pose begins, and further down the
        // frame on which it ends. The position is taken on the first pose frame, where the body
        // must stand exactly on the middle of the leg.
        if (now && !was) {
            poses.push_back({f->m_iChangeCount, f->m_pFishBodyInfo->transform()->position().x,
                             (f->m_StartPos.x + f->m_EndPos.x) / 2});
            EXPECT_EQ(curClip(*f), "standby0");
            EXPECT_TRUE(f->m_pEffAnimation->isPlaying(QARV_Ballomir::ANIM_STANDBY_CX));
        } else if (now) {
            EXPECT_FLOAT_EQ(f->m_pFishBodyInfo->transform()->position().x, before);  // stands still
            ++frozenFrames;
        }
        if (!now && was) {
            EXPECT_EQ(curClip(*f), "swim0");
            EXPECT_TRUE(f->m_pEffAnimation->isPlaying(QARV_Ballomir::ANIM_STANDBY_XS));
        }
        was = now;
    }
    ASSERT_EQ(poses.size(), 2u);
    EXPECT_EQ(poses[0].leg, 1);
    EXPECT_EQ(poses[1].leg, 2);
    for (const Pose& p : poses) EXPECT_FLOAT_EQ(p.x, p.mid);
    // The first of a pose's ten frames is recorded as its start and not as a frozen one, which
    // leaves nine per pose, 18 in all.
    EXPECT_EQ(frozenFrames, 2 * 9);
}

TEST_F(BallomirTest, WithoutTheEffectAnimationThePoseStillPlays) {
    // A body without the "root" child (the 1589 body).
    auto f = std::make_shared<QARV_Ballomir>();
    QARV_FishGeneralInfo r = record(1589, 7, 0, 3000);
    // Cleared so that the single message counted below comes from this SetFishInfo call.
    logs.clear();
    ASSERT_TRUE(f->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_FALSE(f->m_pEffAnimation);
    EXPECT_EQ(logs.count("QARV_Ballomir: 未找到 root 子节点"), 1);
    for (int i = 0; i < static_cast<int>(f->m_fOneTrackFrame); ++i) f->NormalUpdate();
    EXPECT_TRUE(f->hasCrossedMidpoint);
}

TEST_F(BallomirTest, AMirroredSeatSeesTheTrackTurnedWithTheNextLegsRotation) {
    QARV_FishWorld::selfIsOpposite = [] { return true; };
    auto f = spawn<QARV_Ballomir>(1581, 3000);
    ASSERT_TRUE(last);
    const engine::Vector3 p = f->m_pFishBodyInfo->transform()->position();
    // The spawn has already taken the first step. With a start at -14 the body would stand at
    // -13.92, and the mirrored seat sees it at 13.92.
    EXPECT_NEAR(p.x, -(f->arrStartPos[0].x + 0.08f), 1e-4);  // one step along leg 0, mirrored
    // The rotation is the entry after the current leg: leg 1's.
    const engine::Vector3 r = f->m_pFishBodyInfo->transform()->localEulerAngles();
    EXPECT_NEAR(r.y, 255, 1e-2);
    EXPECT_NEAR(r.x, 345, 1e-2);
}

TEST_F(BallomirTest, TheHeroesTakeTheStageCameraForDepth) {
    auto k = spawn<QARV_KestrumTimeLine>(1589, 2000);
    EXPECT_NE(k->DepthDir, (engine::Vector3{}));
    const float depth = four->transform()->inverseTransformPoint(k->m_pFishBodyInfo->transform()->position()).z;
    // Depth is measured along the stage camera's own axis: the minimum plus ten units for each
    // step of depthOffset, so an offset of 3 lies 30 units behind the minimum.
    EXPECT_FLOAT_EQ(depth, static_cast<float>(k->DepthOffsetMin + k->depthOffset * 10));
    // Without layer ordering the walkers other than Kestrum keep their track depth.
    QARV_GlobalData::values.bEnableLayerOrder = false;
    // The flag acts at spawn, so fresh heroes are needed to see its effect. Kestrum still gets a
    // depth direction with the flag off.
    auto b = spawn<QARV_Ballomir>(1581, 3000);
    EXPECT_EQ(b->DepthDir, (engine::Vector3{}));
    EXPECT_FLOAT_EQ(b->m_pFishBodyInfo->transform()->position().z, 0);
    auto k2 = spawn<QARV_KestrumTimeLine>(1589, 2000);
    EXPECT_NE(k2->DepthDir, (engine::Vector3{}));
}

// ---- the show-camera heroes

TEST_F(HeroBossTest, TheShowCameraHeroesWalkTheFixedTrackAndFindTheirCamera) {
    auto v = spawn<QARV_Vandrel>(161, 2000);
    ASSERT_TRUE(last);
    // 2.52 x 20 is 50.4, and rounding up keeps the last part of a frame in the pose.
    EXPECT_EQ(v->specialIdleAnimTime, 51);  // ceil((1.52 + 1) x 20)
    EXPECT_EQ(v->m_StartPos, (engine::Vector3{-15, -99.3f, 0}));
    EXPECT_EQ(v->m_Rot, (engine::Vector3{0, 90, 30}));
    EXPECT_EQ(v->localTrackTimer, 0);
    ASSERT_TRUE(v->m_showCamera);
    EXPECT_EQ(v->m_showCamera->sceneObject()->name(), "Camera001");
    spawn<QARV_Vandrel>(161, 461);  // one crossing exactly is too little
    EXPECT_FALSE(last);

    auto o = spawn<QARV_Ostrik>(174, 2000);
    ASSERT_TRUE(last);
    ASSERT_TRUE(o->m_showCamera);
    EXPECT_EQ(o->m_showCamera->transform()->parent()->sceneObject()->name(), "root_CM");
}

TEST_F(HeroBossTest, TheShowCameraDecidesTouchesAndCollisionPoints) {
    auto v = spawn<QARV_Vandrel>(161, 2000);
    ASSERT_TRUE(last);
    engine::Camera* cam = v->m_showCamera.get();
    ASSERT_NE(cam, nullptr);
    // Turns a point local to the body into the pixel where the show camera draws it. The calls
    // below still pass the fixture's camera, so they succeed only if the hero tests against its
    // own show camera.
    auto at = [&](engine::Vector3 local) {
        const engine::Vector3 s = cam->worldToScreenPoint(v->m_pFishBodyInfo->transform()->transformPoint(local));
        return engine::Vector2{s.x, s.y};
    };
    EXPECT_TRUE(v->IsMouseInScreenBounds(camera, at({0, 0, 5})));
    EXPECT_TRUE(v->IsMouseInScreenBounds(camera, at({0.8f, -0.8f, 5})));
    EXPECT_FALSE(v->IsMouseInScreenBounds(camera, at({1.5f, 0, 5})));
    // A corner behind the camera is left out of the polygon.
    child(*v, "Collsion2")->transform()->setLocalPosition({1, -1, -5});
    // Without that corner the outline shrinks to a triangle: (0.8, -0.8), close to the lost
    // corner, now falls outside, while (-0.5, 0.5) on the far side stays inside.
    EXPECT_FALSE(v->IsMouseInScreenBounds(camera, at({0.8f, -0.8f, 5})));
    EXPECT_TRUE(v->IsMouseInScreenBounds(camera, at({-0.5f, 0.5f, 5})));
    EXPECT_EQ(v->m_mouseHitPolygon.size(), 3u);
    // Two transforms are no polygon.
    v->mPrefabInfo->collisionList.resize(2);
    EXPECT_FALSE(v->IsMouseInScreenBounds(camera, at({0, 0.9f, 5})));
    auto o = spawn<QARV_Ostrik>(174, 2000);
    // With no show camera there is nothing to project the outline with, so the touch is refused.
    o->m_showCamera = nullptr;
    EXPECT_FALSE(o->IsMouseInScreenBounds(camera, {600, 360}));

    // Collision points through the show camera: appended once, then overwritten in place.
    auto w = spawn<QARV_Vandrel>(161, 2000);
    w->m_lisCollisionPoint.clear();
    w->ComputeCollisionPoint();
    ASSERT_EQ(w->m_lisCollisionPoint.size(), 4u);
    const engine::Vector3 s0 = w->m_showCamera->worldToScreenPoint(child(*w, "Collsion0")->transform()->position());
    // The expected value casts the screen position to whole pixels, dropping the fraction: 412.9
    // becomes 412.
    EXPECT_EQ(w->m_lisCollisionPoint[0], QARV_CollisionPoint(static_cast<int32_t>(s0.x), static_cast<int32_t>(s0.y)));
    w->ComputeCollisionPoint();
    EXPECT_EQ(w->m_lisCollisionPoint.size(), 4u);
    // A shot reads the box kept with the outline: it is the show camera's too,
    // and a shot in the middle of the outline hits the hero.
    const QARV_CollisionBox box = w->GetCollisionBox();
    const QARV_CollisionBox outline = QARV_CollisionBox::Of(w->m_lisCollisionPoint);
    // Checked first, because two empty boxes would also compare equal below.
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(std::tie(box.minX, box.maxX, box.minY, box.maxY),
              std::tie(outline.minX, outline.maxX, outline.minY, outline.maxY));
    // Halving before adding keeps the sum within int32_t whatever the edges are. The shot is then
    // a square two pixels wide around that centre.
    const int32_t cx = box.minX / 2 + box.maxX / 2, cy = box.minY / 2 + box.maxY / 2;
    const QARV_Outline shot{{cx - 1, cy - 1}, {cx + 1, cy - 1}, {cx + 1, cy + 1}, {cx - 1, cy + 1}};
    EXPECT_TRUE(QARV_FishCollision::OccurCollision(*w, shot, QARV_CollisionBox::Of(shot)));
    // The head transforms fill the head list the same way.
    w->m_lisHeadCollsion3dPoint = {child(*w, "autofire")->transform()};
    w->m_lisHeadCollisionPoint.clear();
    w->ComputeCollisionPoint();
    ASSERT_EQ(w->m_lisHeadCollisionPoint.size(), 1u);
    const engine::Vector3 h = w->m_showCamera->worldToScreenPoint(child(*w, "autofire")->transform()->position());
    EXPECT_EQ(w->m_lisHeadCollisionPoint[0], QARV_CollisionPoint(static_cast<int32_t>(h.x), static_cast<int32_t>(h.y)));
}

TEST_F(HeroBossTest, ShotsAimThroughTheShowCameraAndTheShakeIsFoundBelowTheBody) {
    auto v = spawn<QARV_Vandrel>(161, 2000);
    const engine::Vector3 world = child(*v, "autofire")->transform()->position();
    const engine::Vector3 aim = v->GetAutoFirePosition();
    // The muzzle target is drawn by the show camera, but the aim is read through the fish camera.
    // GetAutoFirePosition has to return a world point that lands on the same pixel there, which is
    // in general not the target's own world position.
    const engine::Vector3 onShow = v->m_showCamera->worldToScreenPoint(world);
    const engine::Vector3 onFish = camera->worldToScreenPoint(aim);
    EXPECT_NEAR(onFish.x, onShow.x, 0.01f);
    EXPECT_NEAR(onFish.y, onShow.y, 0.01f);
    EXPECT_EQ(v->GetShakeTransform(), nullptr);
    // The component sits two levels below the body, so a search of the direct children alone would
    // miss it.
    auto* shake = child(*v, "shake/inner")->add<ShakeTransform>();
    EXPECT_EQ(v->GetShakeTransform(), shake);
}

}  // namespace
