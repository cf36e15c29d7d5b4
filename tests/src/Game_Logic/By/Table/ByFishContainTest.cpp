// The first fishing game's fish container and fish groups: creation and
// recycling, layers, the stage-end exit, lock and pointer searches, statuses,
// the god lamp and the group's member flags.
#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishGroup.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace bytest {
namespace {

// Works on the fish container of a started table. A test puts creation records into the table's
// queue, and they become fish either at once through add() or in the container's Update, which
// also runs the living fish and moves finished ones to the idle lists. Unless a test changes the
// makers, the fish are RecordingFish, whose static settings decide which types are refused and how
// many updates a fish lives.
class ByFishContain : public ByTableTest {
protected:
    void SetUp() override { c = startTable(); }
    By_FishContain& fish() { return *c->m_fishContain; }
    // Queues one record and drains the whole queue through Create, without running a frame, so the
    // new fish has had no update yet. Null means that the list did not grow. The cast relies on
    // the makers giving RecordingFish, so tests that clear s_kindMakers create their fish through
    // Update instead.
    RecordingFish* add(int32_t type, int32_t mainId, int32_t subId = 0) {
        auto rec = c->GetIdleFishGeneral();
        rec->iFishType = type;
        rec->iMainID = mainId;
        rec->iSubID = subId;
        c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
        const size_t before = fish().m_lisFishs.size();
        while (auto r = c->GetFishGeneral()) fish().Create(r);
        return fish().m_lisFishs.size() > before ? static_cast<RecordingFish*>(fish().m_lisFishs.back()) : nullptr;
    }
    By_GameContain* c = nullptr;
};

TEST_F(ByFishContain, KindsByFishType) {
    struct Case { int32_t type; const char* kind; };
    for (const Case& k : {Case{5, "By_PufferKing"}, Case{54, "By_Octopus"}, Case{27, "By_NumbFish"},
                          Case{29, "By_AllScreenBomb"}, Case{42, "By_Helmet"}, Case{45, "By_JellyFish"},
                          Case{63, "By_NormalSeaHorse"}, Case{71, "By_GoldFish"}, Case{91, "By_BonusFish"},
                          Case{1000, "By_Bucket"}, Case{1002, "By_Mejillon"}, Case{3, "By_FishBase"}})
        EXPECT_STREQ(By_FishContain::GetFishKindName(k.type), k.kind) << k.type;
}

TEST_F(ByFishContain, Type1001MakesNoFishAndKeepsItsRecord) {
    EXPECT_EQ(add(1001, 4), nullptr);
    EXPECT_TRUE(fish().m_lisFishs.empty());
    auto rec = c->GetIdleFishGeneral();
    EXPECT_EQ(rec->iFishType, 0);  // a new record: the 1001 one was not given back
    // The container must go on working after the type that makes nothing.
    ASSERT_NE(add(3, 5), nullptr);
}

TEST_F(ByFishContain, BodiesHangUnderTheLayerOfTheProfile) {
    setFish(20, 1, 0);
    setFish(21, 1, 8);
    setFish(22, 1, 3);
    setFish(23, 1, 7);
    struct Case { int32_t type; const char* parent; };
    // Layer n hangs under "fishContain" with n + 1 added, so 3 gives fishContain4, while layer 0
    // has no number. Type 19 has no profile and lands in fishContain2; layer 8 is past the last
    // one and falls back to the plain fishContain.
    for (const Case& k : {Case{19, "fishContain2"}, Case{20, "fishContain"}, Case{21, "fishContain"},
                          Case{22, "fishContain4"}, Case{23, "fishContain8"}}) {
        SCOPED_TRACE(k.type);
        const int32_t layer = By_FishContain::GetFishLayer(k.type);
        EXPECT_EQ(fish().LayerObject(layer)->name(), k.parent);
    }
}

TEST_F(ByFishContain, ARefusedRecordMakesNoFishAndTheObjectWaitsForReuse) {
    RecordingFish::refusedTypes = {7};
    EXPECT_EQ(add(7, 1), nullptr);
    // Refusal comes after the object is made, so the object goes to the idle list of its type, and
    // the next record of type 7 must get this same object.
    EXPECT_EQ(fish().m_dicIdleFishBase[7].size(), 1u);
    RecordingFish::refusedTypes.clear();
    By_FishBase* idle = fish().m_dicIdleFishBase[7].front();
    EXPECT_EQ(add(7, 2), idle);
}

TEST_F(ByFishContain, DestroyedFishAreRecycledByType) {
    // Set before the fish is added: it ends on its second update, and that same container Update
    // must take it off the list and store it.
    RecordingFish::life = 2;
    RecordingFish* a = add(3, 1);
    fish().Update();
    fish().Update();
    EXPECT_TRUE(fish().m_lisFishs.empty());
    ASSERT_EQ(fish().m_dicIdleFishBase[3].size(), 1u);
    // Idle objects are kept per type, so a new fish of type 3 reuses this one.
    EXPECT_EQ(add(3, 2), a);
    EXPECT_NE(add(4, 3), a);
}

// A fish that has the table build it a body from a template, as the real
// kinds do (any template of the content serves).
struct BodyBuildingFish : RecordingFish {
    using RecordingFish::RecordingFish;
    // Asking the table for a template object with nothing pooled makes it build one, which is what
    // BodiesBuilt counts and the limit per frame acts on. The base then records the info as usual.
    bool SetFishInfo(const By_FishGeneralInfo& info) override {
        if (By_GameContain* g = By_GameContain::Instance()) {
            EXPECT_NE(g->GetGameObject("by/game/bg/prefab/bg_5"), nullptr);
        }
        return RecordingFish::SetFishInfo(info);
    }
};

TEST_F(ByFishContain, NewBodiesAreSpreadOverFramesAndLateFishComeInFurtherAlong) {
    // Type 3 maps to the kind By_FishBase, so replacing this one maker is enough for the records
    // queued below.
    By_FishContain::s_kindMakers["By_FishBase"] = [](By_FishContain* f) { return std::make_unique<BodyBuildingFish>(f); };
    const auto queue = [&](int32_t mainId) {
        auto rec = c->GetIdleFishGeneral();
        rec->iFishType = 3;
        rec->iMainID = mainId;
        rec->iNowFrameIndex = 0;
        c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    };
    const auto taken = [&](size_t i) { return static_cast<RecordingFish*>(fish().m_lisFishs[i])->taken; };
    constexpr int64_t kCap = By_FishContain::kBodyBuildsPerFrame;
    // Only the difference counts, since the table may have built bodies before this point.
    const int64_t built = c->BodiesBuilt();
    // Three more than one frame may build, so the first Update makes kCap fish and three records
    // wait.
    for (int32_t i = 0; i < int32_t(kCap) + 3; ++i) queue(100 + i);
    fish().Update();
    ASSERT_EQ(fish().m_lisFishs.size(), size_t(kCap));
    EXPECT_EQ(c->BodiesBuilt() - built, kCap);
    EXPECT_EQ(c->PendingFishCount(), 3u);

    // The next frame takes the waiting fish first, in their order, each a
    // frame further along, then one queued after them.
    queue(200);
    // Three waiting fish and the new one need four bodies in one frame, so this step counts on a
    // limit of at least four.
    fish().Update();
    ASSERT_EQ(fish().m_lisFishs.size(), size_t(kCap) + 4);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(taken(size_t(kCap) + i).iMainID, 100 + int32_t(kCap) + int32_t(i));
        // Each frame of waiting adds one to the start index, so a late fish appears where it would
        // have been. The record queued last has not waited and keeps 0.
        EXPECT_EQ(taken(size_t(kCap) + i).iNowFrameIndex, 1);
    }
    EXPECT_EQ(taken(size_t(kCap) + 3).iMainID, 200);
    EXPECT_EQ(taken(size_t(kCap) + 3).iNowFrameIndex, 0);
    EXPECT_EQ(c->PendingFishCount(), 0u);

    // Clearing the queue drops fish that wait too.
    for (int32_t i = 0; i < int32_t(kCap) + 2; ++i) queue(300 + i);
    fish().Update();
    EXPECT_EQ(c->PendingFishCount(), 2u);
    // Waiting records are held apart from those not yet looked at; if they were not cleared too,
    // fish of the old queue would still appear later.
    c->ClearFishGeneral();
    EXPECT_EQ(c->PendingFishCount(), 0u);
    EXPECT_EQ(c->GetFishGeneral(), nullptr);
}

TEST_F(ByFishContain, AtStageEndEveryFishRunsSevenUpdatesPerCall) {
    RecordingFish* a = add(3, 1);
    RecordingFish* b = add(3, 2);
    // Puts the fish present now on the list of those to leave; from then on each container Update
    // runs them seven times.
    fish().TollGateEnd();
    EXPECT_EQ(fish().m_lisFishShouldOut.size(), 2u);
    fish().Update();
    EXPECT_EQ(a->updates, 7);
    EXPECT_EQ(b->updates, 7);
    // The limit is read while the fish run, so it also holds for fish already alive. Both stand at
    // 7 updates and would go to 14, so both reach 10 on the third of the seven.
    RecordingFish::life = 10;  // b ends inside the fast-leave pass of the next call
    fish().Update();
    EXPECT_TRUE(fish().m_lisFishShouldOut.empty());
    EXPECT_TRUE(fish().m_lisFishs.empty());
    // Ending in the middle of the fast pass must take a fish off both lists and store it once; a
    // second entry would hand one object to two fish.
    EXPECT_EQ(fish().m_dicIdleFishBase[3].size(), 2u);
}

TEST_F(ByFishContain, StageChangesSendTheirTypesOffTheBoard) {
    By_FishBase* bucket = add(1000, 1);
    By_FishBase* puffer = add(5, 2);
    By_FishBase* plain = add(3, 3);
    // Recording fish keep HandleOutBoard of the base: it sets the status.
    fish().TollGateEnd();
    // Type 5 leaves at the stage end, while type 3 keeps its status; bucket type 1000 is sent off
    // by TollGate.
    EXPECT_EQ(puffer->m_fishStatus, By_FishBase::FishStatus::FISH_OUT_BOARD_STATUS);
    EXPECT_EQ(plain->m_fishStatus, By_FishBase::FishStatus::NORMAL_FISH_STATUS);
    fish().TollGate();
    EXPECT_EQ(bucket->m_fishStatus, By_FishBase::FishStatus::FISH_OUT_BOARD_STATUS);
    // TollGate also empties the leaving list, so the sevenfold updates do not carry over into the
    // new stage.
    EXPECT_TRUE(fish().m_lisFishShouldOut.empty());
}

TEST_F(ByFishContain, LockSearchPrefersValueAndOnTiesTheLaterFish) {
    setFish(3, 40);
    setFish(27, 0);  // 600 extra
    auto self = seatSelf(0);
    By_FishBase* a = add(3, 1);
    By_FishBase* b = add(3, 2);
    // Both fish are worth 40, and the later one wins the tie.
    EXPECT_EQ(fish().FindNewLockFish(), b);
    // The fish already locked is left out of the search, which is how a new lock moves on to
    // another fish.
    self->lockedFish[0] = b;
    EXPECT_EQ(fish().FindNewLockFish(), a);
    By_FishBase* numb = add(27, 3);
    // Type 27 has value 0 in its profile, but with its extra 600 it beats the 40 of the others.
    EXPECT_EQ(fish().FindNewLockFish(), numb);
    a->m_fishStatus = By_FishBase::FishStatus::ENTER_SCREEN_STATUS;
    numb->m_fishStatus = By_FishBase::FishStatus::SPASTICITY_FISH_STATUS;
    // Nothing is left to choose: a is still entering, numb has a status that rules it out, and b
    // is the locked fish.
    EXPECT_EQ(fish().FindNewLockFish(), nullptr);
}

TEST_F(ByFishContain, PointerSearchNeverPicksAFishWorthNothing) {
    By_FishParam::w_Screen = 1200;
    By_FishParam::h_Screen = 720;
    auto* camGo = engine::SceneObject::create("fishcam");
    auto* cam = camGo->add<engine::Camera>();
    cam->orthographic = true;
    c->m_fishCamera = engine::Ref<engine::Camera>(cam);
    setFish(3, 0);
    setFish(4, 5);
    By_FishBase* worthless = add(3, 1);
    worthless->m_pFishBodyInfo = engine::Ref<engine::SceneObject>(engine::SceneObject::create("b1"));
    // The pointer is put where the camera shows the world origin, so the search tests the point at
    // which the bodies stand.
    const engine::Vector3 at = cam->worldToScreenPoint({0, 0, 0});
    engine::Platform::current().input.moveMouse(at.x, at.y);
    // One step lets the moved pointer reach the input state that the search reads.
    host.step(0.02);
    // The fish lies under the pointer but is worth 0, so the search gives null. Once a fish worth
    // 5 lies at the same point, that one is found.
    EXPECT_EQ(fish().getFishUnderMouse(), nullptr);
    By_FishBase* valued = add(4, 2);
    valued->m_pFishBodyInfo = engine::Ref<engine::SceneObject>(engine::SceneObject::create("b2"));
    EXPECT_EQ(fish().getFishUnderMouse(), valued);
}

TEST_F(ByFishContain, SpecialStatusesFindTheirFish) {
    auto* a = static_cast<RecordingFish*>(add(3, 9, 2));
    fish().AddSpeStatus(9, 2, By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_EQ(a->m_lisSpeStatus, std::vector<By_FishSpeStatus>{By_FishSpeStatus::ICE_FISH_STATUS});
    // Main id and sub id must both match; the wrong sub id logs an error and changes no fish.
    fish().AddSpeStatus(9, 3, By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "加鱼的特殊状态 no search"), 1);
    fish().RemoveSpeStatus(9, 2, By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_TRUE(a->m_lisSpeStatus.empty());
}

TEST_F(ByFishContain, GodLampFishAreMadeAtOnceWithoutTheFilters) {
    // Type 12 is on the forbidden list, which would matter for a fish from a random switch; a lamp
    // fish must appear regardless.
    table()->m_lisForbidRandSwitchFishType = {12};
    By_SpeCreateInfo info;
    info.iFishType = 12;
    info.iMainID = 150001;
    info.iTrackOrScript = 33;
    info.iNowFrameIndex = 4;
    info.iExtraInfo = 0x40;
    fish().AddGodLampFish(info);
    // No Update has run: AddGodLampFish creates the fish within the call and does not go through
    // the queue.
    ASSERT_EQ(fish().m_lisFishs.size(), 1u);
    auto* f = static_cast<RecordingFish*>(fish().m_lisFishs[0]);
    EXPECT_TRUE(f->taken.bBigFish);
    // iTrackOrScript is used as the track id here.
    EXPECT_EQ(f->taken.iTrackID, 33);
    EXPECT_EQ(f->taken.iNowFrameIndex, 4);
    EXPECT_EQ(log.count("effects.ShowGodLamp 150001"), 1);
    fish().AddGodLampNum(-2);
    // The count is a plain sum and is not held at 0.
    EXPECT_EQ(fish().GetGodLampCount(), -2);
}

TEST_F(ByFishContain, ThePlainFishSwimsItsTrackOnAPooledBodyAndGivesItBack) {
    // Without makers the container creates the real By_FishBase, which needs a track and a body,
    // unlike the recording fish.
    By_FishContain::s_kindMakers.clear();
    auto track = std::make_shared<By_VectorTrackInfo>();
    // Five points make the track five frames long, which sets when the fish leaves below.
    track->vTrackPoint.resize(5);
    By_FishTrackUtil::m_mapVcSmallTrackPoint[21] = track;
    auto* body = engine::SceneObject::create("body");
    // Puts the body in the pool under the path of type 3, so the fish takes this very object and
    // the test can follow it.
    c->ReturnGameObject("by/game/fish/prefab/3", body, true);
    auto rec = c->GetIdleFishGeneral();
    rec->iFishType = 3;
    rec->iTrackID = 21;
    rec->iNowFrameIndex = 2;
    c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    fish().Update();
    ASSERT_EQ(fish().m_lisFishs.size(), 1u);
    By_FishBase* f = fish().m_lisFishs[0];
    EXPECT_EQ(f->m_pFishBodyInfo.get(), body);
    EXPECT_TRUE(body->activeSelf());
    // Type 3 has no profile here, so its body hangs under layer 1.
    EXPECT_EQ(body->transform()->parent(), fish().LayerObject(1)->transform());
    EXPECT_EQ(f->m_fNormalUtCountNum, 3);  // caught up by 2, then one frame
    table()->m_fishSpeStatusData.AddFishSpeStatus([] {
        By_FishStatusAppearNoticeDef n;
        n.cContinuedTime = 5;
        n.iExtraData = (5u << 25) | (1u << 24);
        return n;
    }(), c);
    // The status notice now holds the table, so the frame count must stay at 3.
    fish().Update();
    EXPECT_EQ(f->m_fNormalUtCountNum, 3);  // paused
    table()->m_fishSpeStatusData.RemoveAllFish();
    // With the status gone the count goes on to 4, and the fish still has one frame of track left.
    fish().Update();
    ASSERT_EQ(fish().m_lisFishs.size(), 1u);
    fish().Update();  // frame 5 of 5: off the board
    ASSERT_EQ(fish().m_lisFishs.size(), 1u);
    EXPECT_EQ(f->m_fishStatus, By_FishBase::FishStatus::FISH_OUT_BOARD_STATUS);
    // Leaving takes two updates: one sets the status at the end of the track, the next removes the
    // fish.
    fish().Update();  // and done
    ASSERT_TRUE(fish().m_lisFishs.empty());
    EXPECT_FALSE(body->activeSelf());
    // Getting the same object for that path shows that the body went back to the pool; the fish
    // object itself goes to the idle list of its type.
    EXPECT_EQ(c->GetGameObject("by/game/fish/prefab/3"), body);
    EXPECT_EQ(fish().m_dicIdleFishBase[3].front(), f);
}

TEST_F(ByFishContain, ThePlainFishWithoutABodyIsRefused) {
    By_FishContain::s_kindMakers.clear();
    auto rec = c->GetIdleFishGeneral();
    rec->iFishType = 3;
    // Nothing is pooled under the path and no template serves it, so the fish refuses its record
    // and logs the path it tried.
    c->AddFishGeneral(rec, By_GeneralType::SPECIAL);
    fish().Update();
    EXPECT_TRUE(fish().m_lisFishs.empty());
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_FishBase 获得鱼身体模型为null，鱼类型编号=3，模型路径=by/game/fish/prefab/3"), 1);
}

// The table script passes an attack order to the fish container: the fish
// of both ids attacks (true); ids of no living fish, or a fish that cannot
// change to an attack (dead), answer false.
TEST_F(ByFishContain, TheScriptsAttackOrderReachesTheFishOfBothIds) {
    RecordingFish* swimming = add(16, 40, 2);
    RecordingFish* dead = add(16, 41, 0);
    ASSERT_TRUE(swimming && dead);
    // Set by hand, so that the second order finds its fish by both ids and still fails because of
    // the status.
    dead->m_fishStatus = By_FishBase::FishStatus::DEAD_FISH_STATUS;
    auto game = engine::lua::LuaHost::create();
    game->init(true);
    // An error inside the script fails the test with its text.
    game->setErrorHook([](const std::string& text) { ADD_FAILURE() << text; });
    // The first two arguments are main id and sub id, the next two the target and the shot id. 40
    // with sub id 3 matches no fish, 41 with 0 finds the dead one, and 40 with 2 finds the
    // swimming one. The results are globals so that the test can read them afterwards.
    ASSERT_TRUE(game->doString(R"(
        local fish = By_GameContain.Instance.m_fishContain
        other = fish:Attack(40, 3, 1, 7, 0)
        dead = fish:Attack(41, 0, 1, 8, 0)
        attacked = fish:Attack(40, 2, 1, 9, 0)
    )"));
    EXPECT_FALSE(game->global("other").asBool());
    EXPECT_FALSE(game->global("dead").asBool());
    EXPECT_TRUE(game->global("attacked").asBool());
    EXPECT_EQ(swimming->m_fishStatus, By_FishBase::FishStatus::ATTACK_FISH_STATUS);
    EXPECT_EQ(dead->m_fishStatus, By_FishBase::FishStatus::DEAD_FISH_STATUS);
    // Just the accepted order, shot 9, reaches the attack itself; the refused ones leave no such
    // line.
    EXPECT_EQ(logs.count("By_FishBase HandleAttack Target:1 ShotID:9 iShotType:0"), 1);
}

// Runs a By_FishGroup by hand. Reset picks the script, the track and the member flag, each Update
// plays one script frame, and new members wait in the group's own queue until they are taken.
class ByFishGroup : public ByTableTest {
protected:
    void SetUp() override { c = startTable(); }
    // Sub ids queued over `frames` script frames.
    std::vector<int32_t> run(By_FishGroup& g, int frames) {
        std::vector<int32_t> subs;
        for (int i = 0; i < frames; ++i) {
            g.Update(0);
            while (!g.m_queFishGenerals.empty()) {
                subs.push_back(g.m_queFishGenerals.front()->iSubID);
                g.m_queFishGenerals.pop_front();
            }
        }
        return subs;
    }
    By_GameContain* c = nullptr;
};

TEST_F(ByFishGroup, MultiFishFlagPicksTheMembers) {
    setScript(40, 5);
    By_FishGroup g(c->m_fishTollGate.get());
    // Flag 5 is binary 101: bit n - 1 stands for member n, so members 1 and 3 are made and 2, 4
    // and 5 are left out.
    ASSERT_TRUE(g.Reset(50001, 40, 0, 5, By_GeneralType::LINEUP));
    EXPECT_EQ(run(g, 5), (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(g.IsAllFishCreate());  // the last members are suppressed: never finished
    // 0 means no selection and -1 has all bits set; both give the whole group.
    for (int32_t flag : {0, -1}) {
        ASSERT_TRUE(g.Reset(50001, 40, 0, flag, By_GeneralType::LINEUP));
        EXPECT_EQ(run(g, 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(g.IsAllFishCreate());
    }
}

TEST_F(ByFishGroup, AtMost31MembersAndShortScriptsFinishAtTheirLastEntry) {
    // The script has 40 entries, one per frame, but the group stops at member 31 and counts as
    // finished there, not at entry 40.
    setScript(41, 40);
    By_FishGroup g(c->m_fishTollGate.get());
    ASSERT_TRUE(g.Reset(7, 41, 0, 0, By_GeneralType::RANDSWITCH));
    auto subs = run(g, 40);
    EXPECT_EQ(subs.size(), 31u);
    EXPECT_EQ(subs.back(), 31);
    EXPECT_TRUE(g.IsAllFishCreate());
    setScript(42, 10);
    // Reset must also take back the finished state of the run before, or the check after nine of
    // ten members would already be true.
    ASSERT_TRUE(g.Reset(7, 42, 0, 0, By_GeneralType::RANDSWITCH));
    EXPECT_EQ(run(g, 9).size(), 9u);
    EXPECT_FALSE(g.IsAllFishCreate());
    EXPECT_EQ(run(g, 1), std::vector<int32_t>{10});
    EXPECT_TRUE(g.IsAllFishCreate());
}

TEST_F(ByFishGroup, MembersTakeTheGroupTrackOrTheirOwnAndTheCatchUp) {
    setScript(43, 3);
    By_FishGroup g(c->m_fishTollGate.get());
    ASSERT_TRUE(g.Reset(9, 43, 0, 0, By_GeneralType::SPECIAL));
    // Five frames of catch-up put the first member 4 frames along its track; without catch-up it
    // starts at 0.
    g.Update(5);
    ASSERT_EQ(g.m_queFishGenerals.size(), 1u);
    // A reference into the queued record, which must not be used after the Reset below replaces
    // the queue.
    const auto& r = *g.m_queFishGenerals.front();
    EXPECT_EQ(r.iMainID, 9);
    // With group track 0 the member swims the track of its own script entry, 101. A group track
    // other than 0, here 77, takes its place.
    EXPECT_EQ(r.iTrackID, 101);
    EXPECT_EQ(r.iNowFrameIndex, 4);
    EXPECT_EQ(r.iXMov, 1.0f);
    // The first member was never taken from the queue; finding track 77 at the front shows that
    // Reset dropped it.
    ASSERT_TRUE(g.Reset(9, 43, 77, 0, By_GeneralType::SPECIAL));
    g.Update(0);
    EXPECT_EQ(g.m_queFishGenerals.front()->iTrackID, 77);
    EXPECT_EQ(g.m_queFishGenerals.front()->iNowFrameIndex, 0);
    // An unknown script is refused with false and a log line, so callers have to check the result
    // before updating the group.
    EXPECT_FALSE(g.Reset(9, 999, 0, 0, By_GeneralType::SPECIAL));
    EXPECT_EQ(logs.count("FishGroup set not have this scriptID[999]"), 1);
}

}  // namespace
}  // namespace bytest
