// The second game's fish base: its status machine, deaths and their hold
// times, freeze and show counts, paused fish, hits, speech, the outline bones
// and the endings, on a table opened with recording parts.
#include <functional>
#include <optional>

#include "FishFixture.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/Utils/ScreenProjection.h"

namespace {

using namespace rzfish;
using RiZoda1FishBaseTest = FishTable;

TEST_F(RiZoda1FishBaseTest, StatusChangesFollowTheRefusalTable) {
    // Rows: the target; columns: each current status 0..11; 1 = taken.
    struct Row {
        S next;
        std::array<int, 12> taken;
    };
    const Row rows[] = {
        {S::ATTACK_FISH_STATUS, {1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1}},
        {S::CALL_FISH_STATUS, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {S::HIT_FISH_STATUS, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {S::PROTECTION_FISH_STATUS, {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {S::VIOLENT_FISH_STATUS, {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {S::DEAD_FISH_STATUS, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {S::TRANSMIT_STATUS, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    BodyFish& f = make();
    for (const Row& r : rows)
        for (int cur = 0; cur < 12; ++cur) {
            f.m_fishStatus = static_cast<S>(cur);
            const bool taken = f.ChangeFishStatus(r.next);
            EXPECT_EQ(taken, r.taken[static_cast<size_t>(cur)] == 1)
                << "from " << cur << " to " << static_cast<int>(r.next);
            EXPECT_EQ(f.m_fishStatus, taken ? r.next : static_cast<S>(cur));
        }
    // The same table for the first game's fish.
    EXPECT_FALSE(FishStatusChangeAllowed(S::NORMAL_FISH_STATUS, S::ATTACK_FISH_STATUS, true));
}

TEST_F(RiZoda1FishBaseTest, TwoAttacksInOneFrameRunOnceAndAPausedFishCannotAttack) {
    struct Attacker : BodyFish {
        using BodyFish::BodyFish;
        void HandleAttack(int32_t, int32_t, int32_t) override { ++attacks; }
        int attacks = 0;
    };
    fishes.push_back(std::make_unique<Attacker>(&fish()));
    auto& f = static_cast<Attacker&>(*fishes.back());
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 5;
    info.iMainID = 3;
    ASSERT_TRUE(f.SetFishInfo(info));
    f.Attack(0, 1, 0);
    f.Attack(0, 2, 0);
    EXPECT_EQ(f.attacks, 1);
    f.Update();  // back to normal
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
    pause(f);
    f.Attack(0, 3, 0);
    EXPECT_EQ(f.attacks, 1);
}

TEST_F(RiZoda1FishBaseTest, DeathDelaysAndHoldTimes) {
    BodyFish& now = make(5, 1);
    now.Dead(true, 0, 0);
    EXPECT_EQ(now.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_TRUE(now.m_lisCollisionPoint.empty());
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[5], 20);  // trunc(1.2 + 0.5) * 20
    EXPECT_EQ(now.played.back(), "dead");

    BodyFish& later = make(5, 2);
    later.acts["dead"] = 3.0f;  // the type's hold time is already fixed
    later.Dead(true, 0, 1);
    EXPECT_EQ(later.m_fishStatus, S::SPASTICITY_FISH_STATUS);
    later.Update();
    EXPECT_EQ(later.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[5], 20);

    frames(now, 19);
    EXPECT_EQ(now.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_NEAR(now.m_pFishBodyDieScale->localScale().x, 2.0f - 19 * 0.02f, 1e-4);  // type 5 is a common fish
    now.HandleOutBoard();  // a dead fish does not leave
    EXPECT_EQ(now.m_fishStatus, S::DEAD_FISH_STATUS);
    frames(now, 1);
    EXPECT_EQ(now.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_FALSE(now.m_pFishBodyInfo);
    EXPECT_EQ(contain->PooledCount(RiZoda1_FishBase::ModelKey(5)), 1u);
}

TEST_F(RiZoda1FishBaseTest, StoneBossesRecomputeTheirHoldAtEveryDeath) {
    BodyFish& a = make(124, 1);
    a.acts["dead"] = 2.6f;
    a.Dead(true, 0, 0);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[124], 80);  // trunc(2.6) * 40
    BodyFish& b = make(124, 2);
    b.acts["dead"] = 1.9f;
    b.Dead(true, 0, 0);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[124], 40);
}

TEST_F(RiZoda1FishBaseTest, AFreezeEndsAtOnceWhenTheStageClearsAndTheFishResumesInPlace) {
    for (RiZoda1_TollGateStatus screen : {RiZoda1_TollGateStatus::ALL_FISH_LEAVE, RiZoda1_TollGateStatus::BOSS}) {
        table().m_screenStatus = RiZoda1_TollGateStatus::NORMAL;
        BodyFish& f = make();
        f.cur = "idle";
        f.Frozen(100);
        EXPECT_TRUE(f.m_dicSpeStatus[Spe::FREEZE_FISH_STATUS]->activeSelf());
        const float count = f.m_fNormalUtCountNum;
        frames(f, 3);
        EXPECT_EQ(f.frozenRemainFrames, 97);
        EXPECT_EQ(f.m_fNormalUtCountNum, count);  // no status step while frozen
        table().m_screenStatus = screen;
        f.Update();
        EXPECT_EQ(f.frozenRemainFrames, 0);
        EXPECT_FALSE(f.m_dicSpeStatus[Spe::FREEZE_FISH_STATUS]->activeSelf());
        f.Update();
        EXPECT_EQ(f.m_fNormalUtCountNum, count + 1);
    }
}

TEST_F(RiZoda1FishBaseTest, APausedFishIgnoresHitsAndAHitEndsAfterItsLength) {
    BodyFish& f = make();
    pause(f);
    f.Hit();
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
    table().m_fishSpeStatusData.m_lisLogicFishs.clear();

    draws = {31};  // no attacked action: 5 frames
    f.cur = "idle";
    f.Hit();
    EXPECT_EQ(f.m_fishStatus, S::HIT_FISH_STATUS);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalHitTimes[5], 5);
    f.Hit();  // already hit
    frames(f, 4);
    EXPECT_EQ(f.m_fishStatus, S::HIT_FISH_STATUS);
    frames(f, 1);
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);

    draws = {30};  // the attacked action plays: trunc(0.5 * 20)
    f.Hit();
    EXPECT_EQ(f.cur, "attacked");
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalHitTimes[5], 10);
    frames(f, 10);
    EXPECT_EQ(f.m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(f.cur, "idle");  // restored once the hit ends

    f.Dead(true, 0, 0);
    f.Hit();  // dying
    EXPECT_EQ(f.m_fishStatus, S::DEAD_FISH_STATUS);
}

TEST_F(RiZoda1FishBaseTest, TheOutlineComesFromThePointBonesOnlyWhenPointZeroExists) {
    BodyFish& f = make(5, 1, 8);
    f.Update();
    ASSERT_EQ(f.m_lisCollisionPoint.size(), 8u);
    EXPECT_EQ(f.getCollisionPoint().size(), 8u);
    EXPECT_EQ(f.getCollisionPoint()[0].z, 0.0f);
    const RiZoda1_CollisionPoint* first = &f.m_lisCollisionPoint[0];
    f.Update();
    EXPECT_EQ(&f.m_lisCollisionPoint[0], first);  // overwritten in place

    BodyFish& none = make(5, 2, 0);
    none.Update();
    EXPECT_TRUE(none.GetCollision().empty());
    EXPECT_TRUE(none.m_pAutoFirePos);  // made when the body has no aim bone
}

// The outline's pixels on a turned, scaled and moved body, with bones under
// three different parents and a turned camera, written down once: a faster
// outline must land on the very same pixels, in a frame scope or out of one,
// alone or in the fixed step, first or again.
TEST_F(RiZoda1FishBaseTest, TheOutlinePixelsOfATurnedScaledBodyStayPut) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    cam->transform()->setPosition({0.4f, -0.3f, -14});
    cam->transform()->setRotation(engine::Quaternion::euler(2, -3, 1));
    constexpr int32_t kTrack = 7301;  // a straight swim, so that a step has somewhere to go
    RiZoda1_VectorTrackInfo track;
    track.iTrackDegree = 1;
    for (int i = 0; i < 40; ++i) track.vTrackPoint.push_back({0.1f * static_cast<float>(i), 0, 2, 0, 0, 0});
    RiZoda1_FishTrackUtil::AddTmpTrack(kTrack, std::move(track));
    std::vector<BodyFish*> school;
    for (int32_t id = 1; id <= 3; ++id) {
        BodyFish& f = make(5, id, 8, kTrack);
        engine::Transform* body = f.m_pFishBodyInfo->transform();
        engine::Transform* lv = body->getChild(0);
        engine::Transform* model = lv->getChild(0);
        lv->setLocalRotation(engine::Quaternion::euler(0, 17, 0));
        lv->setLocalScale({1.25f, 0.8f, 1});
        model->setLocalPosition({0.125f, -0.5f, 0.75f});
        for (int i = 0; i < 8; ++i)
            f.m_lisCollsion3dPoint[static_cast<size_t>(i)]->setLocalPosition(
                {0.37f * static_cast<float>(i) - 1.1f, 0.23f * static_cast<float>(i % 3) - 0.2f, 0.6f + 0.05f * static_cast<float>(i)});
        f.m_lisCollsion3dPoint[5]->setParent(lv, false);    // a bone of another parent in the middle
        f.m_lisCollsion3dPoint[7]->setParent(body, false);  // and another at the end
        body->setLocalPosition({1.5f * static_cast<float>(id) - 3, 0.7f, 2.5f});
        body->setLocalRotation(engine::Quaternion::euler(10, 20 * static_cast<float>(id), 33));
        body->setLocalScale({0.9f, 0.9f, 1.1f});
        school.push_back(&f);
    }
    using Px = std::vector<std::pair<int32_t, int32_t>>;
    const auto pixels = [](BodyFish& f) {
        Px px;
        for (const RiZoda1_CollisionPoint& p : f.GetCollision()) px.emplace_back(p.x, p.y);
        return px;
    };
    const Px expected[] = {
        {{577, 378}, {584, 391}, {592, 404}, {608, 403}, {616, 416}, {599, 441}, {641, 429}, {617, 438}},
        {{647, 377}, {654, 390}, {661, 403}, {674, 402}, {681, 416}, {658, 441}, {703, 430}, {679, 439}},
        {{717, 376}, {723, 389}, {728, 403}, {737, 402}, {743, 417}, {716, 442}, {760, 432}, {738, 440}},
    };
    for (size_t i = 0; i < school.size(); ++i) {
        school[i]->ComputeCollisionPoint();
        EXPECT_EQ(pixels(*school[i]), expected[i]) << "fish " << i;
        // Each pixel is also the camera's own projection of the bone.
        Px camera;
        for (const auto& bone : school[i]->m_lisCollsion3dPoint) {
            const engine::Vector3 p = cam->worldToScreenPoint(bone->position());
            camera.emplace_back(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
        }
        EXPECT_EQ(pixels(*school[i]), camera) << "fish " << i;
    }
    // The fixed step outlines each fish where it stood, then swims it on.
    for (BodyFish* f : school) f->m_lisCollisionPoint.assign(8, {});
    {
        const ScreenProjection::Frame frame;
        for (BodyFish* f : school) f->UtTrack();
    }
    for (size_t i = 0; i < school.size(); ++i) {
        EXPECT_EQ(pixels(*school[i]), expected[i]) << "fish " << i;
        EXPECT_NE(school[i]->m_pFishBodyInfo->transform()->localPosition().z, 2.5f) << "fish " << i;
    }
    // A bone destroyed since the last outline keeps its last pixel; the rest move on.
    const RiZoda1_CollisionPoint kept = school[0]->m_lisCollisionPoint[2];
    engine::destroyNow(school[0]->m_lisCollsion3dPoint[2]->sceneObject());
    school[0]->m_pFishBodyInfo->transform()->setLocalPosition({0, 0, 2.5f});
    school[0]->ComputeCollisionPoint();
    EXPECT_EQ(school[0]->m_lisCollisionPoint[2].x, kept.x);
    EXPECT_EQ(school[0]->m_lisCollisionPoint[2].y, kept.y);
    EXPECT_NE(pixels(*school[0])[0], expected[0][0]);
}

// A second outline where nothing moved keeps the first; whatever did move
// since (a bone, a link of the body, the camera, the bone list or the outline
// itself) gives the pixels the camera itself would.
TEST_F(RiZoda1FishBaseTest, AnOutlineAgainFollowsEveryChangeSinceTheLast) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    using Px = std::vector<std::pair<int32_t, int32_t>>;
    const auto pixels = [](BodyFish& f) {
        Px px;
        for (const RiZoda1_CollisionPoint& p : f.GetCollision()) px.emplace_back(p.x, p.y);
        return px;
    };
    const auto projected = [&](BodyFish& f, const Px& before) {
        Px px;
        for (size_t i = 0; i < f.m_lisCollsion3dPoint.size(); ++i) {
            engine::Transform* bone = f.m_lisCollsion3dPoint[i].get();
            if (!bone) {
                px.push_back(before[i]);  // a gone bone keeps its last pixel
                continue;
            }
            const engine::Vector3 p = cam->worldToScreenPoint(bone->position());
            px.emplace_back(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
        }
        return px;
    };
    struct Change {
        const char* what;
        std::function<void(BodyFish&)> apply;
    };
    const auto model = [](BodyFish& f) { return f.m_pFishBodyInfo->transform()->getChild(0)->getChild(0); };
    const Change changes[] = {
        {"nothing", [](BodyFish&) {}},
        {"a bone moved", [](BodyFish& f) { f.m_lisCollsion3dPoint[3]->setLocalPosition({0.4f, 0.9f, 0.1f}); }},
        {"the body swam", [](BodyFish& f) { f.m_pFishBodyInfo->transform()->setLocalPosition({1.2f, -0.4f, 2.0f}); }},
        {"the model turned", [&](BodyFish& f) { model(f)->setLocalRotation(engine::Quaternion::euler(0, 0, 25)); }},
        {"the model grew", [&](BodyFish& f) { model(f)->setLocalScale({1.5f, 1.5f, 1}); }},
        {"the model flipped and stretched, moved but not turned",
         [&](BodyFish& f) {
             model(f)->setLocalScale({-1.25f, 2.5f, 0.75f});
             model(f)->setLocalPosition({0.4f, -0.3f, 0.2f});
         }},
        {"the model shrank to nothing", [&](BodyFish& f) { model(f)->setLocalScale({0, 0, 0}); }},
        {"the body changed parent",
         [](BodyFish& f) {
             auto* holder = engine::SceneObject::create("holder");
             holder->transform()->setLocalPosition({0.3f, 0.2f, 0});
             f.m_pFishBodyInfo->transform()->setParent(holder->transform(), false);
         }},
        {"the camera moved", [&](BodyFish&) { cam->transform()->setPosition({0.5f, 0.25f, -12}); }},
        {"a bone went", [](BodyFish& f) { engine::destroyNow(f.m_lisCollsion3dPoint[1]->sceneObject()); }},
        {"the outline was written over", [](BodyFish& f) { f.m_lisCollisionPoint.assign(f.m_lisCollisionPoint.size(), {}); }},
    };
    int32_t id = 0;
    for (const Change& c : changes) {
        for (const bool inFrame : {false, true}) {
            cam->transform()->setPosition({0, 0, -10});
            BodyFish& f = make(5, ++id, 8);
            for (int i = 0; i < 8; ++i)
                f.m_lisCollsion3dPoint[static_cast<size_t>(i)]->setLocalPosition(
                    {0.3f * static_cast<float>(i) - 1, 0.2f * static_cast<float>(i % 3), 0.1f});
            std::optional<ScreenProjection::Frame> frame;
            if (inFrame) frame.emplace();
            f.ComputeCollisionPoint();
            const Px first = pixels(f);
            ASSERT_EQ(first, projected(f, first)) << c.what;
            frame.reset();  // the camera may move between frames
            c.apply(f);
            if (inFrame) frame.emplace();
            f.ComputeCollisionPoint();
            EXPECT_EQ(pixels(f), projected(f, first)) << c.what << (inFrame ? " (in a frame)" : "");
        }
    }
}

TEST_F(RiZoda1FishBaseTest, SpeechByRateListsIsNotRestartedAndEnds) {
    auto attr = std::make_shared<RiZoda1_FishAttribute>();
    attr->m_iFishType = 5;
    attr->m_rateHitSpeak = {50};
    attr->m_hitSpeakInfoStrNum = {"1"};
    RiZoda1_FishProfiles::m_dicFishAttri[5] = attr;
    BodyFish& f = make();
    f.m_curSpeakType = Speak::HIT;  // running: the same type is not drawn again
    draws = {0};
    f.HandleSpeak(Speak::HIT);
    EXPECT_EQ(draws.size(), 1u);
    f.m_iSpeakTime = 2;
    f.Update();
    EXPECT_EQ(f.m_curSpeakType, Speak::HIT);
    f.Update();
    EXPECT_EQ(f.m_curSpeakType, Speak::NONE);
    // A draw past the rates leaves the fish silent.
    draws = {98};
    f.HandleSpeak(Speak::HIT);
    EXPECT_EQ(f.m_curSpeakType, Speak::NONE);
}

TEST_F(RiZoda1FishBaseTest, ShowCountsAndTheEndOfTheShowAction) {
    BodyFish& f = make();
    f.cur = "idle";
    f.PlayShow(3);
    EXPECT_EQ(f.cur, "show");
    frames(f, 2);
    EXPECT_EQ(f.cur, "show");
    f.Update();
    EXPECT_EQ(f.cur, "idle");
    f.PlayShow(5);
    f.Dead(true, 0, 0);  // a death cancels the show
    EXPECT_EQ(f.showRemainFrames, 0);
}

TEST_F(RiZoda1FishBaseTest, LeavingFadesForThirtyFramesAndTellsTheTable) {
    BodyFish& f = make(5, 9);
    f.HandleOutBoard();
    EXPECT_EQ(f.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    frames(f, 29);
    EXPECT_EQ(f.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    f.Update();
    EXPECT_EQ(f.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(count("effect.NotifyFishOutBoard(9)"), 1);
}

TEST_F(RiZoda1FishBaseTest, AMissingBodyIsLoggedAndRefused) {
    struct NoBody : RiZoda1_FishBase {
        using RiZoda1_FishBase::RiZoda1_FishBase;
        engine::SceneObject* GetFishBody() override { return nullptr; }  // the pool had none
    };
    NoBody f(&fish());
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 77;
    EXPECT_FALSE(f.SetFishInfo(info));
    EXPECT_EQ(log.count("rizoda1/game/fish/prefab/77"), 1);
}

TEST_F(RiZoda1FishBaseTest, TheDyingScaleComesFromTheTypesClass) {
    struct Case {
        int32_t type;
        float scale;
    };
    const Case cases[] = {{124, 1}, {8, 1}, {294, 1.83f}, {295, 1.65f}, {298, 1.65f}, {293, 2.5f},
                          {296, 2.5f}, {16, 1.8f}, {5, 2}, {3, 1}};
    int32_t id = 1;
    for (const Case& c : cases) {
        if (c.type == 124) tollGate->m_bReconnect = true;
        BodyFish& f = make(c.type, id++);
        ASSERT_TRUE(f.m_pFishBodyDieScale) << c.type;
        EXPECT_EQ(f.m_pFishBodyDieScale->localScale(), (engine::Vector3{c.scale, c.scale, c.scale})) << c.type;
        EXPECT_TRUE(f.m_pFishBodyChild->sceneObject()->activeSelf());
    }
}

TEST_F(RiZoda1FishBaseTest, Game550LeavesTheTrackUnpreparedAndTakesTheMoveOffset) {
    RiZoda1_GlobalData::GAME_ID = 550;
    fishes.push_back(std::make_unique<BodyFish>(&fish()));
    auto& f = static_cast<BodyFish&>(*fishes.back());
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 5;
    info.iXMov = 1.5f;
    info.iYMov = -2;
    info.iState = 7;  // no entering count in this variant
    ASSERT_TRUE(f.SetFishInfo(info));
    EXPECT_EQ(f.m_iXMov, 1.5f);
    EXPECT_EQ(f.m_iYMov, -2.0f);
    EXPECT_EQ(f.m_iCurAppearTime, 0);
    EXPECT_FALSE(f.m_pFishBodyChild);  // nor the die scale
    EXPECT_TRUE(f.m_fishTrackControler.trackPoints.empty());
    EXPECT_EQ(f.m_pFishBodyInfo->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    f.UtTrack();  // nothing moves it here
    EXPECT_EQ(f.m_pFishBodyInfo->transform()->localPosition(), (engine::Vector3{0, 0, -100}));
}

TEST_F(RiZoda1FishBaseTest, ANegativeStartFrameIsLoggedAndTakenAsZero) {
    fishes.push_back(std::make_unique<BodyFish>(&fish()));
    auto& f = static_cast<BodyFish&>(*fishes.back());
    RiZoda1_FishGeneralInfo info;
    info.iFishType = 5;
    info.iNowFrameIndex = -7;
    ASSERT_TRUE(f.SetFishInfo(info));
    EXPECT_EQ(f.m_fNormalUtCountNum, 0.0f);
    EXPECT_EQ(log.count("SAKKKKKAAAA"), 1);
}

TEST_F(RiZoda1FishBaseTest, TheDepthOffsetsFollowTheCameraDistanceWithinTheirBounds) {
    using G = RiZoda1_GlobalData;
    const int32_t para = G::iDisPara;
    BodyFish& f = make();
    f.m_vecCameraPos = {3, 0, -10};
    // Squared distance from (0, y, z) to the camera, less the near distance, over the factor.
    struct Case {
        engine::Vector3 body;
        float depth;
        float depth1;
    };
    const Case cases[] = {
        {{5, 2, 10}, 1.13f, -2.0f},   // 9 + 4 + 400 = 413; z 20 apart is far below the near distance
        {{0, 0, 30}, 2.0f, -2.0f},    // both ends clamp
        {{0, 0, -10}, -2.0f, -2.0f},  // at the camera's depth
        {{0, 0, 89}, 2.0f, 1.3f},     // z 99 apart: 99 - 100 + 0.3 + 2
        {{0, 0, -109}, 2.0f, 1.3f},   // the same distance behind
        {{0, 0, 91}, 2.0f, 2.0f},     // z 101 apart clamps
    };
    for (const Case& c : cases) {
        f.m_pFishBodyInfo->transform()->setPosition(c.body);
        EXPECT_NEAR(f.GetDiffDepth(), c.depth, 1e-3f) << c.body.x << "," << c.body.y << "," << c.body.z;
        EXPECT_NEAR(f.GetDiffDepth1(), c.depth1, 1e-3f) << c.body.z;
        EXPECT_FLOAT_EQ(f.m_vecDiffPos.x, 0.0f);
        EXPECT_FLOAT_EQ(f.m_vecDiffPos.z, c.body.z);
    }
    G::iDisPara = 0;  // no factor: the lower bound, never a division by zero
    EXPECT_FLOAT_EQ(f.GetDiffDepth(), G::fMinDiffDepth);
    G::iDisPara = para;
}

}  // namespace
