// The per-fish timeline handlers: fish 4038's multiplier wheel and score
// board, the combo counters of 4050 and 4059, and fish 174's story boards.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../../Game/FishLogic/GameStartUp.h"
#include "../../../../Game/FishLogic/TableFakes.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PerformFishRecords.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/StoryBoardService.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4050.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4059.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TimelinePlayer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "engine/assets/Template.h"
#include "engine/core/ClassInfo.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/render/Camera.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"

namespace {

using Strip = TimelineHandler_4038::MultyStrip;

// Stands in for the video player on the video template: notes what it is asked.
class RecordingVideoPlayer : public engine::Component, public QMXR::Fish::Video::IVideoPlayer {
public:
    // Both are static because the player is created by instantiating a template, which leaves the
    // test no pointer to it. The vector is borrowed from the test body, and the fixture's
    // destructor clears the pointer.
    static inline std::vector<std::string>* calls = nullptr;
    static inline QMXR::Fish::Video::VideoData data;
    void Init(const QMXR::Fish::Video::VideoData& d) override {
        // A copy is kept so that a test can still read the settings after the player has destroyed
        // itself.
        data = d;
        note("Init " + d.VideoClipName);
    }
    void Play() override { note("Play"); }
    void Pause() override { note("Pause"); }
    void Resume() override { note("Resume"); }
    bool Release() override {
        // Noted before the destroy call, since the object gives itself up here.
        note("Release");
        engine::destroy(sceneObject());
        return true;
    }
    void SetSortingLayerAndSortingOrder(const std::string&, int32_t) override {}

private:
    static void note(const std::string& s) {
        // With no vector attached the player works silently.
        if (calls) calls->push_back(s);
    }
};

// Runs a handler inside a small show without real assets: sounds are recorded by name, synchronous
// asset loads give null, and time moves when run() steps the host. The handlers read a good deal
// of process-wide state, which the constructor sets and the destructor puts back.
class TimelineHandlerTest : public ::testing::Test {
protected:
    TimelineHandlerTest() {
        engine::registerUiBindings();
        registerQARVBindings();
        // Attached to the host so that stepping it also advances the score rolls and moves.
        engine::Tweens::attachToHost();
        QARV_GlobalData::iFishGameState = 1;
        LogManager::getInst()->resetRates();
        QARV_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
        SoundManager::reset();
        // The loader captures this fixture, so the destructor has to clear it before the fixture
        // goes.
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            // Keeps the part after the last slash, so fish/4038/sounds@4038_wheel_roll is noted as
            // sounds@4038_wheel_roll. A path without a slash is kept whole, because npos + 1 is 0.
            sounds.push_back(path.substr(path.rfind('/') + 1));
            return std::make_shared<engine::AudioClip>(path, 0.1f, 1, 8000);
        };
    }
    ~TimelineHandlerTest() override {
        // These are globals and would carry over into the next test. The body runs before the
        // members are destroyed, so the hooks are already cleared when the host goes down.
        PlayableInstance::CurrentInstance = nullptr;
        QARV_GlobalData::iSkipAni = 0;
        QARV_FishMainLogic::Close();
        QARV_TableItem::g_pSelfNode = nullptr;
        AppInfo::iUserId = 0;
        VideoGameHooks::gamePath = nullptr;
        VideoGameHooks::load = nullptr;
        RecordingVideoPlayer::calls = nullptr;
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::g_pLoader.reset();
        engine::Tweens::clear();
    }
    // A show of main id 7 with this kill's total bet and shot bet, and a
    // handler of type H on a child of it.
    template <class H>
    H* show(uint32_t totalBet, int64_t shotBet) {
        // Each call replaces root and inst, so after a second call they refer to the newer show
        // while the older objects stay in the scene. The handler sits on a child and has to find
        // the instance above it.
        root = engine::SceneObject::create("show");
        inst = root->add<PlayableInstance>();
        inst->setMainID(7);
        inst->performFishInfo = std::make_shared<PerformFishInfo>();
        inst->performFishInfo->notice.iTotalBet = totalBet;
        inst->performFishInfo->notice.iShotBet = shotBet;
        return engine::SceneObject::create("handler", root->transform())->add<H>();
    }
    void run(float seconds) {
        // Steps are 0.02 s. The small margin absorbs float error in the sum, so run(0.04f) makes
        // two steps and not three.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) host.step(0.02);
    }
    int played(const std::string& name) const {
        // Counts loader calls with exactly this name; one play is expected to cause one call.
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    static engine::Label* label(const char* name) { return engine::SceneObject::create(name)->add<engine::Label>(); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> sounds;
    engine::SceneObject* root = nullptr;
    PlayableInstance* inst = nullptr;
};

// ---- 4038: the wheel strip ----

TEST_F(TimelineHandlerTest, TheStripHoldsEveryMultiplierOnceAndFillsFromTheSpareUses) {
    struct Case {
        uint32_t seed;
        int length, maxMulty;
        int64_t multy;
        bool special;
        std::vector<int32_t> strip;
        int chooseIndex;
        int64_t chooseValue;
    };
    // Worked out apart from this code from the generator's recurrence and the fill rule.
    const Case cases[] = {
        {210000, 9, 5, 4, false, {4, 2, 5, 4, 3, 2, 5, 3, 2}, 0, 4},
        {210000, 9, 5, 4, true, {4, 2, 5, 4, 3, 2, 5, 3, 2}, 1, 2},
        {12345, 9, 5, 3, false, {3, 2, 5, 4, 3, 5, 2, 4, 2}, 0, 3},
        {99, 7, 4, 3, false, {2, 3, 3, 3, 3, 4, 4}, 1, 3},  // maxMulty 4: the bounded search ends
    };
    // A new random source per case makes the first two rows build the same strip from seed 210000.
    // They differ just in the stop: index 0 on the real 4, or index 1 on the 2 after it.
    for (const Case& c : cases) {
        SegmentRandom random(c.seed);
        Strip strip;
        ASSERT_TRUE(TimelineHandler_4038::BuildMultyStrip(c.length, c.maxMulty, c.multy, c.special, random, strip));
        EXPECT_EQ(strip.arr, c.strip) << c.seed << c.special;
        EXPECT_EQ(strip.chooseIndex, c.chooseIndex);
        EXPECT_EQ(strip.chooseValue, c.chooseValue);
    }
}

TEST_F(TimelineHandlerTest, NineImagesAndFiveMultipliersUseTwoSparesEach) {
    // Nine slots take 2, 3, 4 and 5 once each, which leaves five to fill. A value may be used
    // twice more, hence one to three uses, and 4 * 3 = 12 is enough for the nine.
    for (uint32_t seed : {1u, 2u, 3u, 777u, 123456u}) {
        SegmentRandom random(seed);
        Strip strip;
        ASSERT_TRUE(TimelineHandler_4038::BuildMultyStrip(9, 5, 5, false, random, strip));
        for (int v = 2; v <= 5; ++v) {
            const auto n = std::count(strip.arr.begin(), strip.arr.end(), v);
            EXPECT_GE(n, 1) << seed << " " << v;
            EXPECT_LE(n, 3) << seed << " " << v;
        }
        // A 0 would be a slot that the fill never reached.
        EXPECT_EQ(std::count(strip.arr.begin(), strip.arr.end(), 0), 0);
        EXPECT_EQ(strip.arr[static_cast<size_t>(strip.chooseIndex)], 5);
    }
}

TEST_F(TimelineHandlerTest, TheSpecialShowStopsOneSlotAfterTheRealMultiplierOnALowerOne) {
    for (uint32_t seed : {5u, 6u, 7u, 8u, 210000u}) {
        // Building a strip consumes draws, so the two variants need their own source with the same
        // seed; a shared one would give two unrelated strips.
        SegmentRandom plainRandom(seed), specialRandom(seed);
        Strip plain, special;
        ASSERT_TRUE(TimelineHandler_4038::BuildMultyStrip(9, 5, 4, false, plainRandom, plain));
        ASSERT_TRUE(TimelineHandler_4038::BuildMultyStrip(9, 5, 4, true, specialRandom, special));
        // The strip is a ring: a real multiplier in slot 8 puts the special stop in slot 0.
        EXPECT_EQ(special.chooseIndex, (plain.chooseIndex + 1) % 9) << seed;
        // With a real multiplier of 4 the false stop must be lower, which leaves 2 or 3.
        EXPECT_GE(special.chooseValue, 2);
        EXPECT_LE(special.chooseValue, 3);
        EXPECT_EQ(special.arr[static_cast<size_t>(special.chooseIndex)], special.chooseValue);
        // The reversal goes back one slot, to the real 4.
        EXPECT_EQ(special.arr[static_cast<size_t>((special.chooseIndex + 8) % 9)], 4);
    }
}

TEST_F(TimelineHandlerTest, AStripTooShortOrTooFewMultipliersGivesNoWheel) {
    SegmentRandom random(1);
    Strip strip;
    // Four slots could hold 2, 3, 4 and 5 once each but leave none spare, and that is refused. A
    // highest multiplier of 2 leaves a single value, which is refused too. Neither attempt may
    // leave a partial strip behind.
    EXPECT_FALSE(TimelineHandler_4038::BuildMultyStrip(4, 5, 3, false, random, strip));
    EXPECT_FALSE(TimelineHandler_4038::BuildMultyStrip(9, 2, 2, false, random, strip));
    EXPECT_TRUE(strip.arr.empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "no wheel"), 2);
}

// ---- 4038: the show ----

TEST_F(TimelineHandlerTest, InitDataSeedsTheWheelLikeTheGenerator) {
    auto* h = show<TimelineHandler_4038>(300, 100);
    h->InitData();
    EXPECT_EQ(PlayableInstance::CurrentInstance.get(), inst);
    ASSERT_TRUE(h->random);
    // The seed is main id times total bet times shot bet, 7 * 300 * 100 = 210000, the same product
    // the 4038 generator uses. If the two differed, the wheel could disagree with the clips chosen
    // for the show.
    SegmentRandom same(7u * 300u * 100u);
    // Comparing the first draw also shows that InitData has not consumed one.
    EXPECT_EQ(h->random->Next(0, 1000), same.Next(0, 1000));
    EXPECT_FALSE(h->m_suppressMultyVisual);
}

TEST_F(TimelineHandlerTest, TheMultiplierPicksItsSound) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    h->InitData();
    // A multiplier of 1 has a sound of its own, skill2_2; from 2 upwards it is skill2_1, which the
    // reaction track test confirms with 3.
    for (int64_t multy : {1, 2}) {
        inst->dataMulti.setTotalValue(multy);
        h->PlayMultyTransfer();
        EXPECT_EQ(h->multyValue, multy);
    }
    EXPECT_EQ(played("sounds@4038_skill2_2"), 1);
    EXPECT_EQ(played("sounds@4038_skill2_1"), 1);
}

TEST_F(TimelineHandlerTest, TheFlownMultiplierRollsTheBoardToItsProduct) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    h->InitData();
    h->txtScore = label("score");
    h->multyValue = 3;
    // The board counts in units of the shot bet. Multiplying by 3 takes it from 1000 to 3000, a
    // roll of 2000, and the label shows 3000 * 10 = 30,000.
    h->nowScoreShowBet = 1000;
    h->MultyFlyEnd();
    // The wait ends as soon as the number has landed, before the roll has run, so the timeline
    // does not wait for the score.
    EXPECT_TRUE(h->CheckMultyPerformEnd());
    EXPECT_EQ(h->nowScoreShowBet, 3000);
    EXPECT_EQ(log.count("RollScore->>>>2000 3000 10 30000"), 1);
    // The extra tenth of a second goes past the end of the roll, where the final text and the stop
    // sound are due.
    run(h->scoreRollTime + 0.1f);
    EXPECT_EQ(h->txtScore->text(), "30,000");
    EXPECT_EQ(played("sounds@washout_end"), 1);
    EXPECT_EQ(played("sounds@com_number_roll_stop"), 1);
}

TEST_F(TimelineHandlerTest, AddBetTakesTheNextComboAmount) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    h->InitData();
    // AddBet takes its amount from this list, so the entry has to be there before the call.
    inst->dataCombo.dataNumList().push_back(40);
    h->AddBet(0.5f);
    EXPECT_EQ(h->nowScoreShowBet, 40);
    // InitData made this show the current one, so it is cleared to reach the branch without a
    // show.
    PlayableInstance::CurrentInstance = nullptr;
    h->AddBet(0.5f);  // no show: rolls by 0
    EXPECT_EQ(h->nowScoreShowBet, 40);
    EXPECT_EQ(log.count("AddBet->>>>0"), 1);
}

TEST_F(TimelineHandlerTest, ASpectatorsSkippedShowNeverShowsTheWheelNorWaits) {
    QARV_GlobalData::iSkipAni = 1;
    AppInfo::iUserId = 1001;
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    logic->Initialise();
    // The local player sits at position 0. A kill counts as their own when its position matches
    // that seat, so the first show below keeps its wheel although skipping is switched on.
    auto me = std::make_shared<QARV_PlayerNode>();
    me->iUserID = 1001;
    me->cTableNumExtra = 0;
    logic->m_sTableItem->SetPlayerNode(0, me);
    {
        // The killer's own show keeps its wheel.
        auto* own = show<TimelineHandler_4038>(300, 10);
        own->InitData();
        EXPECT_FALSE(own->m_suppressMultyVisual);
        EXPECT_FALSE(own->CheckMultyPerformEnd());
    }
    // This call replaces inst, so the position set next belongs to the new show and not to the
    // player's own.
    auto* h = show<TimelineHandler_4038>(300, 10);
    inst->performFishInfo->notice.cPos = 1;  // another player's kill
    auto* wheel = engine::SceneObject::create("wheel", root->transform());
    h->numberScroll = wheel->add<SimpleNumberScroll>();
    h->InitData();
    EXPECT_TRUE(h->m_suppressMultyVisual);
    EXPECT_TRUE(h->CheckMultyPerformEnd());  // "MultyIdle" is never waited on
    EXPECT_FALSE(wheel->activeSelf());
    // The timeline still sends its wheel events in a suppressed show. They must neither build a
    // strip nor bring the hidden wheel back.
    h->SetScrollSprites();
    h->PlayMultyScroll(2);
    EXPECT_TRUE(h->strip.arr.empty());
    EXPECT_FALSE(wheel->activeSelf());
}

TEST_F(TimelineHandlerTest, LoopedSoundsStopByIdAndASkipStopsEverything) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    h->InitData();
    // A one-shot sound returns -1 because there is nothing to stop later; a looped one returns an
    // id, here 1.
    EXPECT_EQ(h->PlayAudioItem("4038_roll", false), -1);
    EXPECT_EQ(h->PlayAudioItem("4038_wheel_roll", true), 1);
    EXPECT_EQ(h->_loopAudioPath, "fish/4038/sounds@4038_wheel_roll");
    // An id that is not the current loop's must leave the loop playing.
    h->StopAudioItem(0);
    EXPECT_FALSE(h->_loopAudioPath.empty());
    h->StopAudioItem(1);
    EXPECT_TRUE(h->_loopAudioPath.empty());
    h->txtScore = label("score");
    // Left alone, this roll would end at 5 * 10 = 50 after 2 s. Running 2.5 s after the skip shows
    // that it was killed and not just hidden.
    h->RollScore(5, 2.0f, false);
    h->StopPerformEffectsOnSkip();
    EXPECT_TRUE(h->_playedAudioPaths.empty());
    EXPECT_TRUE(h->m_suppressMultyVisual);
    EXPECT_TRUE(h->CheckMultyPerformEnd());
    run(2.5f);
    EXPECT_NE(h->txtScore->text(), "50");  // the roll was killed
}

TEST_F(TimelineHandlerTest, TheWheelOperationsAreCallableByName) {
    // Timeline content calls these operations by their registered names, so renaming one without
    // its registration compiles but loses the call at run time.
    const auto* cls = engine::reg::find("TimelineHandler_4038");
    ASSERT_NE(cls, nullptr);
    for (const char* op : {"InitData", "SetScrollSprites", "PlayMultyScroll", "PlayMultyTransfer", "MultyFly",
                           "MultyFlyEnd", "AddBet", "RollScore", "StopPerformEffectsOnSkip", "CheckMultyPerformEnd"})
        EXPECT_NE(cls->find(op), nullptr) << op;
}

// The show's reaction track (an animation track the timeline binds to
// nothing) reaches the handler on the timeline object once the perform fish
// bound it there; a track bound already keeps its object.
TEST_F(TimelineHandlerTest, TheShowsReactionTrackCallsTheHandlersOperationsOnTheTimelineObject) {
    show<TimelineHandler_4038>(300, 10);
    // show() puts its handler on a child, but events are delivered to the object the track is
    // bound to, so this test needs a second handler on the root.
    auto* h = root->add<TimelineHandler_4038>();
    auto* director = root->add<engine::TimelinePlayer>();
    auto reactions = std::make_shared<engine::ClipData>();
    reactions->length = 1;
    // InitData has to come first: it makes the show current, and PlayMultyTransfer then reads the
    // multiplier from it.
    reactions->events = {{0.1f, "InitData", {}}, {0.2f, "SetHasSpecialPerform", engine::Value(true)},
                         {0.3f, "PlayMultyTransfer", {}}};
    auto timeline = std::make_shared<engine::TimelineData>();
    timeline->duration = 1;
    engine::TrackDesc segments{"segments", "Control", false, {}, {}};
    engine::TrackDesc track{"reactions", "Animation", false, {}, {}};
    engine::TrackDesc elsewhere{"elsewhere", "Animation", false, {}, {}};
    engine::TimelineClipDesc clip;
    clip.duration = 1;
    clip.clip = reactions;
    track.clips.push_back(clip);
    elsewhere.clips.push_back(clip);
    // The positions matter below: the track at 1 is the unbound animation that should be bound,
    // and the one at 2 has an object already.
    timeline->tracks = {segments, track, elsewhere};
    director->setTimeline(timeline);
    auto* other = engine::SceneObject::create("other");
    // Bound before BindReactions runs, so the test can tell a kept binding from a replaced one.
    director->setBinding("elsewhere", other);
    EXPECT_EQ(QARV_PerformFishShow::BindReactions(root), 1) << "the reaction track alone; the control track and a bound one stay";
    EXPECT_EQ(director->binding(1), root);
    EXPECT_EQ(director->binding(2), other);
    EXPECT_EQ(QARV_PerformFishShow::BindReactions(root), 0) << "bound once";
    EXPECT_EQ(QARV_PerformFishShow::BindReactions(nullptr), 0);
    inst->dataMulti.setTotalValue(3);
    director->play();
    // Half a second passes the last event at 0.3 and stays inside the clip, which lasts 1.
    run(0.5f);
    EXPECT_EQ(PlayableInstance::CurrentInstance.get(), inst) << "InitData ran";
    EXPECT_TRUE(h->hasSpecialMultyPerform) << "with the event's argument";
    EXPECT_EQ(h->multyValue, 3);
    EXPECT_EQ(played("sounds@4038_skill2_1"), 1);
    engine::destroy(other);
}

TEST_F(TimelineHandlerTest, TheSpecialReversalGoesBackToTheRealMultiplierThenFlies) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    auto* wheel = engine::SceneObject::create("wheel", root->transform());
    auto* scroll = wheel->add<SimpleNumberScroll>();
    // One image and one clip player per slot, added in the same order, so an index into the strip
    // also finds the slot's picture and animation.
    for (int i = 0; i < 9; ++i) {
        auto* slot = engine::SceneObject::create("slot" + std::to_string(i), wheel->transform());
        scroll->numbers.emplace_back(slot->add<engine::Image>());
        h->scrollNumsAnim.emplace_back(slot->add<engine::ClipPlayer>());
        engine::SceneObject::create("img", slot->transform())->add<engine::Image>();
    }
    h->numberScroll = scroll;
    h->txtScore = label("score");
    h->multyFlyObj = engine::SceneObject::create("fly");
    h->InitData();
    inst->dataMulti.setTotalValue(4);
    // The order is needed: the transfer reads the real multiplier 4, the flag asks for the false
    // stop, and SetScrollSprites then uses both to build the strip.
    h->PlayMultyTransfer();
    h->SetHasSpecialPerform(true);
    h->SetScrollSprites();
    ASSERT_EQ(h->strip.arr.size(), 9u);
    const int stop = h->chooseScrollIndex;
    // The wheel first settles on a value below the real 4.
    EXPECT_LE(h->chooseMultyValue, 3);
    h->ScrollEndEvent(SimpleNumberScroll::EventType::complete);
    EXPECT_TRUE(h->CheckMultyPerformEnd());  // waits for the reversal
    // From here the chosen value is the real multiplier again, although the wheel still stands on
    // the false slot.
    h->HideChooseNum();
    EXPECT_EQ(h->chooseMultyValue, 4);
    h->nowScoreShowBet = 100;
    h->StartSpecialEndPerform();
    // The reversal starts a second wait, so the end flag that was true a moment ago must be false
    // again.
    EXPECT_FALSE(h->CheckMultyPerformEnd());
    EXPECT_EQ(h->chooseScrollIndex, (stop + 8) % 9);
    EXPECT_EQ(h->strip.arr[static_cast<size_t>(h->chooseScrollIndex)], 4);
    // In all 2.55 s, enough for the step back and the flight to finish; the board then shows 100 *
    // 4 = 400.
    run(0.45f + 1.0f + 0.5f + 0.6f);
    EXPECT_TRUE(h->CheckMultyPerformEnd());
    EXPECT_EQ(h->nowScoreShowBet, 400);
}

// ---- 4050 and 4059: the combo counters ----

template <class G>
void fillBursts(G* g) {
    // A template because both combo generators have these two fields: 12 and 30 are the bursts,
    // and 99 is the extra score.
    g->scores = {12, 30};
    g->extraScore = 99;
}

TEST_F(TimelineHandlerTest, ComboCountersFollowTheBurstsAndCountMissingOnesAsZero) {
    auto* h = show<TimelineHandler_4050>(500, 10);
    auto* gen = engine::SceneObject::create("gen", root->transform())->add<SegmentListGenerator4050>();
    fillBursts(gen);
    h->segmentListGenerator4050 = gen;
    h->lianJiText = label("lianji");
    h->chaoLianJiText = label("chao");
    h->scoreText = label("score");
    run(0.04f);  // started
    EXPECT_EQ(PlayableInstance::CurrentInstance.get(), inst);
    // _lianJiIndex counts the counters begun, and AddScore reads the entry before it. With none
    // begun that is -1, which must be logged and counted as 0 rather than read.
    h->AddScore();  // before the first counter: counted 0
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddScore: no burst -1, counted 0"), 1);
    h->HandleTimelineNotification("SetLianJiText1");
    // The 4050 counter starts at 0 and climbs to the burst's value over time.
    EXPECT_EQ(h->lianJiText->text(), "0");
    run(3.8f);
    EXPECT_EQ(h->lianJiText->text(), "12");
    h->HandleTimelineNotification("AddScore");
    EXPECT_EQ(inst->dataScore.curValue(), 12);
    h->HandleTimelineNotification("SetLianJiText1");
    h->HandleTimelineNotification("AddScore");
    // The second burst adds to the first: 12 + 30 = 42. The label shows it times the shot bet of
    // 10, so 420.
    EXPECT_EQ(inst->dataScore.curValue(), 42);
    run(2.0f);
    EXPECT_EQ(h->scoreText->text(), "420");
    h->HandleTimelineNotification("SetLianJiText1");  // more events than bursts
    // Two bursts have indexes 0 and 1, so a third event asks for 2 and is counted as 0.
    EXPECT_EQ(log.count(engine::log::Level::Error, "SetLianJiText1: no burst 2, counted 0"), 1);
    h->HandleTimelineNotification("SetChaoLianJiText");
    h->HandleTimelineNotification("AddExtraScore");
    run(4.0f);
    EXPECT_EQ(h->chaoLianJiText->text(), "99");
    // The final figure is the notice's total of 500 times 10, not the sum of the counters, which
    // would be (42 + 99) * 10 = 1,410.
    EXPECT_EQ(h->scoreText->text(), "5,000");  // the result's total bet
    h->HandleTimelineNotification("NotAnEvent");  // unknown names are dropped
}

// A combo show's timeline names its generator, board texts, cameras and
// canvas: the handlers take them from the content as it names them.
TEST_F(TimelineHandlerTest, TheComboHandlersAreWiredByTheirTimelinesContent) {
    // Field names and component types here must match the registered ones. An empty ref means the
    // object that holds the component, and other refs are paths below the root.
    const std::string json = R"({"format": "template/1", "root": {"name": "show",
        "components": [{"type": "SegmentListGenerator4050"}, {"type": "SegmentListGenerator4059"},
          {"type": "TimelineHandler_4050", "fields": {
            "segmentListGenerator4050": {"ref": "", "component": "SegmentListGenerator4050"},
            "scoreBoardPanelTransform": {"ref": "Board", "component": "Transform"},
            "scoreText": {"ref": "Board/Score", "component": "Label"},
            "lianJiText": {"ref": "Board/LianJi", "component": "Label"},
            "chaoLianJiText": {"ref": "Board/ChaoLianJi", "component": "Label"},
            "camera1": {"ref": "Camera1", "component": "Camera"}, "camera2": {"ref": "Camera2", "component": "Camera"}}},
          {"type": "TimelineHandler_4059", "fields": {
            "segmentListGenerator4059": {"ref": "", "component": "SegmentListGenerator4059"},
            "scoreText": {"ref": "Board/Score", "component": "Label"},
            "canvas": {"ref": "Board", "component": "Canvas"}}}],
        "children": [
          {"name": "Board", "components": [{"type": "Canvas"}], "children": [
            {"name": "Score", "components": [{"type": "Label"}]}, {"name": "LianJi", "components": [{"type": "Label"}]},
            {"name": "ChaoLianJi", "components": [{"type": "Label"}]}]},
          {"name": "Camera1", "components": [{"type": "Camera"}]}, {"name": "Camera2", "components": [{"type": "Camera"}]}]}})";
    std::string error;
    // The parser takes raw bytes, so the string is viewed as a byte span and not copied here.
    auto t = engine::Template::parse("show", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(t) << error;
    engine::SceneObject* o = engine::instantiateTemplate(*t);
    ASSERT_NE(o, nullptr);
    // Checked before the single fields, so a template that logged an error is reported as such
    // first.
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
    auto* h50 = o->get<TimelineHandler_4050>();
    auto* h59 = o->get<TimelineHandler_4059>();
    ASSERT_TRUE(h50 && h59);
    engine::Transform* board = o->transform()->find("Board");
    ASSERT_NE(board, nullptr);
    // The generator sits on the same object as the handler, which is what the empty ref has to
    // resolve to.
    EXPECT_EQ(h50->segmentListGenerator4050.get(), o->get<SegmentListGenerator4050>());
    EXPECT_EQ(h50->scoreBoardPanelTransform.get(), board);
    EXPECT_EQ(h50->scoreText.get(), board->find("Score")->sceneObject()->get<engine::Label>());
    EXPECT_EQ(h50->lianJiText.get(), board->find("LianJi")->sceneObject()->get<engine::Label>());
    EXPECT_EQ(h50->chaoLianJiText.get(), board->find("ChaoLianJi")->sceneObject()->get<engine::Label>());
    EXPECT_EQ(h50->camera2.get(), o->transform()->find("Camera2")->sceneObject()->get<engine::Camera>());
    EXPECT_EQ(h59->segmentListGenerator4059.get(), o->get<SegmentListGenerator4059>());
    // Both handlers name the same path and must end up with the same label.
    EXPECT_EQ(h59->scoreText.get(), h50->scoreText.get());
    EXPECT_EQ(h59->canvas.get(), board->sceneObject()->get<engine::Canvas>());
    engine::destroy(o);
}

TEST_F(TimelineHandlerTest, The4059CountersStartFromOne) {
    auto* h = show<TimelineHandler_4059>(500, 10);
    auto* gen = engine::SceneObject::create("gen", root->transform())->add<SegmentListGenerator4059>();
    fillBursts(gen);
    h->segmentListGenerator4059 = gen;
    h->lianJiText = label("lianji");
    h->scoreText = label("score");
    run(0.04f);
    h->HandleTimelineNotification("SetLianJiText1");
    // Unlike the 4050 counter, which starts at 0, this one shows 1 at once.
    EXPECT_EQ(h->lianJiText->text(), "1");
    // The second event moves on to the second burst, 30, and leaves the index at 2, the number of
    // counters begun.
    h->HandleTimelineNotification("SetLianJiText2");
    run(2.6f);
    EXPECT_EQ(h->lianJiText->text(), "30");
    EXPECT_EQ(h->_lianJiIndex, 2);
}

TEST_F(TimelineHandlerTest, AComboHandlerOutsideAShowFindsNoInstance) {
    // With no show above it the handler has no instance, and this test gives it no generator,
    // counter label or board either.
    auto* h = engine::SceneObject::create("alone")->add<TimelineHandler_4050>();
    h->scoreText = label("score");
    run(0.04f);
    h->HandleTimelineNotification("AddExtraScore");
    h->HandleTimelineNotification("DoFinish");
    h->HandleTimelineNotification("SetLianJiText1");
    EXPECT_EQ(h->scoreText->text(), "");
    // The index still advances without a burst to show, so later events keep their place.
    EXPECT_EQ(h->_lianJiIndex, 1);
}

TEST_F(TimelineHandlerTest, TheSecondCameraStopsSeeingTheGameScene) {
    auto* h = show<TimelineHandler_4050>(500, 10);
    auto* cam = engine::SceneObject::create("cam2")->add<engine::Camera>();
    h->camera2 = cam;
    // A negative result means that no layer has this name yet. The test then names layer 20 itself
    // and looks the name up again, since the number may differ if it existed before.
    const int layer = engine::Layers::nameToLayer("GameScene");
    if (layer < 0) engine::Layers::setName(20, "GameScene");
    const int bit = engine::Layers::nameToLayer("GameScene");
    h->HandleTimelineNotification("SetCamera2CullingMask");
    EXPECT_EQ(cam->cullingMask & (1u << bit), 0u);
    // Clearing the whole mask would satisfy the check above as well; this one shows that other
    // layers remain visible.
    EXPECT_NE(cam->cullingMask, 0u);
}

TEST_F(TimelineHandlerTest, A4059SkipStopsItsSoundsAndReleasesTheVideo) {
    auto* h = show<TimelineHandler_4059>(500, 10);
    // No video hooks are installed in this test, and InitVideo still creates an instance that the
    // skip has to let go.
    h->HandleTimelineNotification("InitVideo");
    EXPECT_NE(h->_videoInstance, nullptr);
    h->HandleTimelineNotification("SoundJueXingSuccess");
    EXPECT_EQ(played("sounds@awaken"), 1);
    EXPECT_EQ(h->_playedAudioPaths.size(), 1u);
    h->StopPerformEffectsOnSkip();
    EXPECT_TRUE(h->_playedAudioPaths.empty());
    EXPECT_EQ(h->_videoInstance, nullptr);
}

TEST_F(TimelineHandlerTest, The4059CanvasTakesItsSortingLayers) {
    auto* h = show<TimelineHandler_4059>(500, 10);
    h->canvas = engine::SceneObject::create("canvas")->add<engine::Canvas>();
    h->HandleTimelineNotification("ChangeCanvasSortingLayerTemp3");
    EXPECT_EQ(h->canvas->sortingLayerName(), "Temp3");
    // The event named Default does not select a layer of that name: it returns the canvas to
    // FishPerformUI.
    h->HandleTimelineNotification("ChangeCanvasSortingLayerDefault");
    EXPECT_EQ(h->canvas->sortingLayerName(), "FishPerformUI");
}

TEST_F(TimelineHandlerTest, TheWheelsSlowDownAndStepEventsNeitherStopNorEndIt) {
    auto* h = show<TimelineHandler_4038>(300, 10);
    h->effRolling = engine::SceneObject::create("rolling", root->transform());
    h->effChoose = engine::SceneObject::create("choose", root->transform());
    // Hidden at the start so that the slow-down step can be caught if it shows this effect too
    // early.
    h->effChoose->setActive(false);
    h->InitData();
    h->ScrollEndEvent(SimpleNumberScroll::EventType::moveOnce);
    h->ScrollEndEvent(SimpleNumberScroll::EventType::moveOnce);
    EXPECT_EQ(played("sounds@4038_roll"), 2);  // one tick per slot passing
    EXPECT_TRUE(h->effRolling->activeSelf());
    // Slowing down turns off the rolling effect and nothing more. The chosen effect and the end of
    // the wait are left to the complete event.
    h->ScrollEndEvent(SimpleNumberScroll::EventType::lowSpeed);
    EXPECT_FALSE(h->effRolling->activeSelf());
    EXPECT_FALSE(h->effChoose->activeSelf());
    EXPECT_FALSE(h->CheckMultyPerformEnd());
    EXPECT_EQ(played("sounds@4038_roll"), 2);
}

TEST_F(TimelineHandlerTest, EachHandlerEndsTheShowOnItsScoreBoard) {
    // The capture lasts for the whole test, so the expected count rises by one with each block
    // that finishes on a board with a panel.
    const char* kFinish = "DoFinish->>>> ScoreBoard board false true 0 0";
    {
        auto* h = show<TimelineHandler_4038>(300, 10);
        // The 4038 handler is not told about its board and has to find it in the show, while 4050
        // and 4059 below get a transform.
        engine::SceneObject::create("board", root->transform())->add<PlayablePanelScoreBoard>();
        h->InitData();
        h->DoFinish();
        EXPECT_EQ(inst->playState(), PlayableInstance::EPlayState::Ending);
        EXPECT_EQ(log.count(kFinish), 1);
        // The show is already in its Ending state, so the count must not rise.
        h->DoFinish();  // a second finish is the instance's to ignore
        EXPECT_EQ(log.count(kFinish), 1);
    }
    {
        auto* h = show<TimelineHandler_4050>(300, 10);
        auto* board = engine::SceneObject::create("board", root->transform());
        board->add<PlayablePanelScoreBoard>();
        h->scoreBoardPanelTransform = board->transform();
        h->HandleTimelineNotification("DoFinish");
        EXPECT_EQ(inst->playState(), PlayableInstance::EPlayState::Ending);
        EXPECT_EQ(log.count(kFinish), 2);
    }
    {
        auto* h = show<TimelineHandler_4059>(300, 10);
        auto* board = engine::SceneObject::create("board", root->transform());
        board->add<PlayablePanelScoreBoard>();
        h->scoreBoardPanelTransform = board->transform();
        h->HandleTimelineNotification("DoFinish");
        EXPECT_EQ(inst->playState(), PlayableInstance::EPlayState::Ending);
        EXPECT_EQ(log.count(kFinish), 3);
    }
    {
        // A board object without a panel: the instance settles with none.
        auto* h = show<TimelineHandler_4059>(300, 10);
        h->scoreBoardPanelTransform = engine::SceneObject::create("plain", root->transform())->transform();
        h->HandleTimelineNotification("DoFinish");
        EXPECT_EQ(inst->playState(), PlayableInstance::EPlayState::Ending);
        EXPECT_EQ(log.count("DoFinish->>>> ScoreBoard null false true 0 0"), 1);
    }
    auto* alone = engine::SceneObject::create("alone")->add<TimelineHandler_4038>();
    // InitData in the first block left a current show; clearing it puts this handler outside any
    // show.
    PlayableInstance::CurrentInstance = nullptr;
    alone->DoFinish();  // outside a show: nothing
    // The shorter prefix matches the three finishes with a panel and the one without, so neither
    // the repeated nor the outside call logged.
    EXPECT_EQ(log.count("DoFinish->>>>"), 4);
}

TEST_F(TimelineHandlerTest, The4059SkipButtonGoesAwayThroughTheInstance) {
    auto* h = show<TimelineHandler_4059>(300, 10);
    // canSkip has not been set on this instance, so the request must leave the button reference
    // empty.
    h->HandleTimelineNotification("ShowSkipBtn");  // not skippable: no button
    EXPECT_FALSE(inst->m_RuntimeSkipButtonRoot);
    auto* button = engine::SceneObject::create("fishgame_btnskip", root->transform());
    // Put in place by hand, because the hiding goes through the reference held by the instance and
    // not through the object's name.
    inst->m_RuntimeSkipButtonRoot = engine::Ref<engine::SceneObject>(button);
    h->HandleTimelineNotification("HideSkipBtn");
    EXPECT_FALSE(inst->m_RuntimeSkipButtonRoot);
    // The reference is empty at once; the tree is searched after two more steps, when the
    // destroyed object should be gone.
    run(0.04f);
    EXPECT_EQ(root->transform()->find("fishgame_btnskip"), nullptr);
}

TEST_F(TimelineHandlerTest, The4050CameraSwitchesTurnTheStackToOverlays) {
    auto* h = show<TimelineHandler_4050>(300, 10);
    auto* rig = engine::SceneObject::create("rig", root->transform());
    // Has to exist before the first step, because the handler looks for its controller when it
    // starts.
    auto* controller = rig->add<FishCameraController>();
    auto* world = engine::SceneObject::create("world", rig->transform())->add<engine::Camera>();
    auto* ui = engine::SceneObject::create("ui", rig->transform())->add<engine::Camera>();
    controller->cameraStack = {{.Camera = world}, {.Camera = ui, .IsUICamera = true}};
    run(0.04f);  // started: finds the controller
    ASSERT_EQ(h->_fishCameraController.get(), controller);
    // Both cameras return to Base before each row, so an Overlay result can come from that row's
    // event alone.
    auto reset = [&] { world->renderType = ui->renderType = engine::CameraRenderType::Base; };
    const struct {
        const char* event;
        bool overlay;
    } cases[] = {{"InitCameraInfo", true}, {"SetCamera1Base", false}, {"SetCamera1Overlay", true},
                 {"SetCamera2Base", false}, {"SetCamera2Overlay", true}};
    for (const auto& c : cases) {
        reset();
        h->HandleTimelineNotification(c.event);
        const auto want = c.overlay ? engine::CameraRenderType::Overlay : engine::CameraRenderType::Base;
        // The UI camera is switched together with the world camera, although it is marked as one.
        EXPECT_EQ(world->renderType, want) << c.event;
        EXPECT_EQ(ui->renderType, want) << c.event;
    }
    // Outside a show there is no controller: the switches do nothing.
    auto* alone = engine::SceneObject::create("alone")->add<TimelineHandler_4050>();
    run(0.04f);
    EXPECT_EQ(alone->_fishCameraController.get(), nullptr);
    alone->HandleTimelineNotification("InitCameraInfo");
}

TEST_F(TimelineHandlerTest, The4059VideoIsBuiltPlayedAndReleased) {
    std::vector<std::string> calls;
    RecordingVideoPlayer::calls = &calls;
    // The registry outlives a single test, so a repeated run must not register the class a second
    // time. The name given here is the type named in the template.
    engine::reg::runOnce("test.HandlerVideoPlayer", [] {
        engine::reg::Class<RecordingVideoPlayer>("HandlerRecordingVideoPlayer").base<engine::Component>();
    });
    const std::string json = R"({"format": "template/1", "root": {"name": "BY_VideoPlayer",
        "components": [{"type": "HandlerRecordingVideoPlayer"}]}})";
    std::string error;
    std::shared_ptr<engine::Template> tpl = engine::Template::parse(
        "BY_VideoPlayer", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(tpl) << error;
    VideoGameHooks::gamePath = [] { return std::string("torvekby1"); };
    // The template is captured by value, so the hook shares ownership of it. The path is the game
    // path followed by game/video/BY_VideoPlayer, and other paths give null.
    VideoGameHooks::load = [tpl](const std::string& path) -> engine::AssetPtr {
        return path == "torvekby1/game/video/BY_VideoPlayer" ? tpl : nullptr;
    };
    auto* h = show<TimelineHandler_4059>(300, 10);
    // Set before InitVideo, which passes this camera to the player as its canvas camera.
    inst->uiCamera = engine::SceneObject::create("uicam")->add<engine::Camera>();
    h->HandleTimelineNotification("InitVideo");
    ASSERT_NE(h->_videoInstance, nullptr);
    // Refers to the player's static copy, so it stays valid after the player is released; a later
    // Init overwrites it.
    const QMXR::Fish::Video::VideoData& d = RecordingVideoPlayer::data;
    EXPECT_EQ(d.VideoClipName, "video_perform_174");
    EXPECT_EQ(d.AudioPath, "fish/174/sounds@video_perform_174");
    EXPECT_TRUE(d.AutoRelease);
    EXPECT_FALSE(d.CanSkip);
    EXPECT_TRUE(d.CanClickWhenOpenFullScreenWindow);
    EXPECT_TRUE(d.NeedStretchOnPad);
    EXPECT_TRUE(d.SkipOnDrop);
    EXPECT_EQ(d.RenderCameraForCanvas.get(), inst->uiCamera.get());
    h->HandleTimelineNotification("PlayVideo");
    h->HandleTimelineNotification("InitVideo");  // a second build lets the first go
    h->StopPerformEffectsOnSkip();
    EXPECT_EQ(h->_videoInstance, nullptr);
    // The second InitVideo releases the first player before it starts another, and the skip
    // releases that second one, so two builds are matched by two releases.
    EXPECT_EQ(calls, (std::vector<std::string>{"Init video_perform_174", "Play", "Release", "Init video_perform_174",
                                               "Release"}));
    h->HandleTimelineNotification("PlayVideo");  // nothing left to play
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TimelineHandlerTest, ASkippedShowStopsTheWheelTheVideoAndTheirSounds) {
    auto* wheel = show<TimelineHandler_4038>(300, 10);
    inst->canSkip = true;
    inst->performFishInfo->notice.cPos = 1;  // a spectator's show
    // A second handler in the same show, to check that one skip reaches both.
    auto* h = engine::SceneObject::create("video", root->transform())->add<TimelineHandler_4059>();
    h->sceneObject()->setActive(false);  // inactive handlers stop too
    wheel->InitData();
    wheel->PlayAudioItem("4038_wheel_roll", true);
    h->PlayBossAudioItem(TimelineHandler_4059::AwakenAudioPath);
    // Shows that the wheel was still being waited on. This kill is another player's, but iSkipAni
    // is 0 here, so InitData did not suppress it.
    ASSERT_FALSE(wheel->CheckMultyPerformEnd());
    inst->SkipPerform(false);
    EXPECT_TRUE(inst->isSkipped);
    EXPECT_TRUE(wheel->m_suppressMultyVisual);
    EXPECT_TRUE(wheel->CheckMultyPerformEnd());
    EXPECT_TRUE(wheel->_playedAudioPaths.empty());
    EXPECT_TRUE(h->_playedAudioPaths.empty());
    // A skip ends in EndFinish, past the Ending state that DoFinish leads to.
    EXPECT_EQ(inst->playState(), PlayableInstance::EPlayState::EndFinish);
}

// ---- 4009: the bomb crab ----

TEST_F(TimelineHandlerTest, AGoldBurstWithoutAGameplayInstanceSendsNothing) {
    auto* h = engine::SceneObject::create("crab")->add<TimelineHandler_4009>();
    namespace Ev = Vellu_Qorb::Events;
    struct Sent {
        std::vector<std::string> list;
        void OnBoom(const Ev::EventTypes::TimeLineFishGoldBoomEvent& e) {
            list.push_back(e.fishType + "/" + e.mainid + "/" + e.subid);
        }
    } boom;
    std::vector<std::string>& sent = boom.list;
    Ev::EventUtils::InitOnLoad();
    // The listener holds the address of the local boom, so it has to be removed before the test
    // returns.
    const Ev::Action<const Ev::EventTypes::TimeLineFishGoldBoomEvent&> listener(&boom, &Sent::OnBoom);
    Ev::EventUtils::AddListener(listener);
    // Nothing is set in _gameplayInstance yet: the burst must be logged as an error and dropped,
    // not sent with empty ids.
    h->HandleTimelineNotification("GoldExplosion");
    EXPECT_EQ(log.count(engine::log::Level::Error, "GoldExplosion: _gameplayInstance"), 1);
    EXPECT_TRUE(sent.empty());
    int closed = 0;
    // The three numbers are fish type, main id and sub id, which the event carries as text and the
    // listener joins to 4009/12/3. The callback is what OnGameEnd has to run.
    h->_gameplayInstance = TimelineHandler_4009::GameplayView{4009, 12, 3, [&] { ++closed; }};
    h->HandleTimelineNotification("GoldExplosion");
    EXPECT_EQ(sent, std::vector<std::string>{"4009/12/3"});
    h->HandleTimelineNotification("OnGameEnd");
    EXPECT_EQ(closed, 1);
    Ev::EventUtils::RemoveListener(listener);
}

TEST_F(TimelineHandlerTest, TheCrabMovesFromWhereItDiedToTheCentre) {
    auto* h = engine::SceneObject::create("crab")->add<TimelineHandler_4009>();
    auto* cam = engine::SceneObject::create("cam")->add<engine::Camera>();
    // With an orthographic camera the distance of 100 does not change where a screen point lands
    // in x and y.
    cam->orthographic = true;
    h->_displayCamera = cam;
    h->_moveRoot = engine::SceneObject::create("root")->transform();
    h->m_sDeadScreenPos = {10, 20};
    h->HandleTimelineNotification("MoveToCenter");
    const engine::Vector3 start = h->_moveRoot->position();
    // The event places the crab at its death position at once, before any step, so it does not
    // show first at its old place.
    EXPECT_EQ(start, cam->screenToWorldPoint({10, 20, 100}));
    // Slightly over one second, by which time the move must have reached the middle of the screen.
    run(1.05f);
    const auto& screen = engine::Platform::current().screen;
    const engine::Vector3 centre = cam->screenToWorldPoint(
        {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f, 100});
    EXPECT_NEAR(h->_moveRoot->position().x, centre.x, 1e-3);
    EXPECT_NEAR(h->_moveRoot->position().y, centre.y, 1e-3);
}

// ---- fish 174's story boards ----

TEST_F(TimelineHandlerTest, OnlyFish174HasStoryBoards) {
    // The performance board has its own key with the suffix _show_camera, while the scene entry
    // uses the bare fish number.
    EXPECT_EQ(StoryBoardService::GetAssetKey(174, StoryBoardType::ENTER_SCENE), "torvekby1/game/fish/prefab/174");
    EXPECT_EQ(StoryBoardService::GetAssetKey(174, StoryBoardType::PERFORMANCE),
              "torvekby1/game/fish/prefab/174_show_camera");
    StoryBoardService board;
    board.DisplayStoryBoardByFishType(161, StoryBoardType::PERFORMANCE, 1);
    // Another fish type leaves before the log line, so its absence shows that nothing was started.
    EXPECT_EQ(log.count("DisplayStoryBoardByFishType"), 0);
    board.DisplayStoryBoardByFishType(174, StoryBoardType::PERFORMANCE, 1);
    EXPECT_EQ(log.count("DisplayStoryBoardByFishType: 174, PERFORMANCE"), 1);
}

TEST_F(TimelineHandlerTest, TheStoryBoardComesFromThePoolAndGoesBackAfterItsDelay) {
    tablefakes::Journal journal;
    tablefakes::FakeMainLogic main;
    qarvtest::useGameStartUp();
    auto& s = QARV_GameContain::s_services;
    // The factories have to be in place before create() builds the container, and they refer to
    // locals of this test.
    s.makeFishContain = [&](QARV_GameContain& c) { return std::make_unique<tablefakes::FakeFishContain>(&journal, &c); };
    s.makeGunContain = [&](QARV_GameContain&) { return std::make_unique<tablefakes::FakeGunContain>(&journal); };
    s.makeTollGate = [&](QARV_GameContain&) { return std::make_unique<tablefakes::FakeTollGate>(&journal); };
    const std::string json = R"({ "format": "template/1", "root": { "name": "board174" } })";
    std::string error;
    std::shared_ptr<engine::Template> tmpl =
        engine::Template::parse("b", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    s.loadAsset = [&](const std::string& key) -> engine::AssetPtr {
        // Answers just the performance key, so a board requested under any other key would not
        // appear.
        return key == "torvekby1/game/fish/prefab/174_show_camera" ? tmpl : nullptr;
    };
    QARV_GameContain* contain = QARV_GameContain::create(&main, nullptr);
    ASSERT_NE(contain, nullptr);
    StoryBoardService board;
    board.DisplayStoryBoardByFishType(174, StoryBoardType::PERFORMANCE, 0.5f);
    engine::SceneObject* shown = engine::SceneObject::find("board174");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    run(0.4f);
    EXPECT_TRUE(shown->activeSelf());
    // That makes 0.6 s in all, past the delay of 0.5; at 0.4 the board was still shown.
    run(0.2f);
    EXPECT_FALSE(shown->activeSelf());
    // The board is kept under its asset key and not destroyed.
    EXPECT_TRUE(contain->HasPooledObject("torvekby1/game/fish/prefab/174_show_camera"));
    // The container is closed and one step is run before the services are cleared, so the
    // factories stay in place through its teardown. Clearing them then drops the lambdas that
    // refer to this test's locals.
    QARV_GameContain::Close();
    host.step(0.02);
    s = {};
}

TEST_F(TimelineHandlerTest, TheStoryBoardServiceLivesWithTheGameScene) {
    using Framework::Service::RegisterInScene;
    using Framework::Service::ServiceLocator;
    // Sets up the locator before Current is used below.
    ServiceLocator::Initialize();
    // Registers the services marked for the game scene; the story board is then found by its
    // interface, and unregistering the same scene must remove it again.
    ServiceLocator::Current->RegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    EXPECT_NE(ServiceLocator::Current->Get<IStoryBoard>(), nullptr);
    ServiceLocator::Current->UnRegisterWithReflectionCache(RegisterInScene::GAME_SCENE);
    EXPECT_EQ(ServiceLocator::Current->Get<IStoryBoard>(), nullptr);
}

}  // namespace
