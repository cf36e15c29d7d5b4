// Attacking fish: attack frames and bullet records, violence, the melee
// approach and strike report, the ranged attacker's grace, eels, the jelly
// mother, the urchin and the violent puffer king.
#include "ByKindsFixture.h"

#include "Game_Logic/Utils/AutoDestroy.h"
#include "engine/assets/Asset.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;
using Bytes = XConvert::Bytes;

class ByAttackTest : public ByKindsTest {
protected:
    ByAttackTest() { track(1, 400); }
    // Another player at a server seat.
    void seatOther(int32_t seat) {
        // The slot follows from g_iServerPos at the moment of the call, so a test takes the local
        // seat before it seats others here.
        auto p = std::dynamic_pointer_cast<By_PlayerNode>(main->GenNewPlayerNode());
        p->cTableNumExtra = static_cast<int8_t>(seat);
        main->getTableItem()->SetPlayerNode(By_FishMainLogic::MapSeat(By_TableItem::g_iServerPos, seat), p);
    }
    // Fetching a record removes it from the queue, so the loop runs until nothing is left and a
    // second call returns just what was added since.
    std::vector<std::shared_ptr<By_FishShotGeneralInfo>> shots() {
        std::vector<std::shared_ptr<By_FishShotGeneralInfo>> out;
        while (auto r = c->GetFishShotGeneralInfo()) out.push_back(r);
        return out;
    }
    // Updates until the fish leaves the attack; the frame it left on.
    static int attackFrames(By_FishBase* f, std::vector<int>* shotFrames = nullptr, ByAttackTest* t = nullptr) {
        int n = 0;
        // The limit of 200 keeps a fish that never leaves the attack from hanging the test; the
        // returned count then shows the failure.
        while (f->m_fishStatus == S::ATTACK_FISH_STATUS && n < 200) {
            f->Update();
            ++n;
            // The queue is emptied after each update, which ties a record to the frame that
            // produced it. Frames are noted only when both the list and the fixture are passed.
            if (t && shotFrames && !t->shots().empty()) shotFrames->push_back(n);
        }
        return n;
    }
};

// Supplies its violent texture from memory, so the test needs no asset and can recognise the
// texture by its pointer.
struct TexturedGiant : By_GaintAttackFish {
    using By_GaintAttackFish::By_GaintAttackFish;
    std::shared_ptr<engine::Texture> violent = std::make_shared<engine::Texture>("violent_2", 2, 2);
    std::shared_ptr<engine::Texture> GetViolentTexture() override { return violent; }
};

TEST_F(ByAttackTest, AGiantAttackerFiresOnItsBulletFrameOnlyWhenItsAttackLastsThatLong) {
    seatSelf(1);
    struct Case {
        int32_t type;
        float attackSeconds;
        std::vector<int> shotFrames;
        int end;
    };
    // Clip lengths turn into frames at 20 a second. An attack of 0.5 s ends on frame 10, before
    // bullet frame 15, and fires nothing; one of 1.5 s lasts 30 frames and fires halfway.
    for (const Case& k : {Case{201, 0.5f, {}, 10}, Case{202, 1.5f, {15}, 30}}) {
        body(k.type, {{"attack0", k.attackSeconds}, {"swim0", 1}});
        By_GaintAttackFish g(&fish());
        ASSERT_TRUE(g.SetFishInfo(record(k.type, 1, 60, 2)));
        EXPECT_EQ(g.m_fishStatus, S::ENTER_SCREEN_STATUS);
        EXPECT_FLOAT_EQ(anim->fish[&g].speed, 1);
        // The first update takes the fish out of the entering state into the normal one, from
        // which the attack is started.
        g.Update();
        EXPECT_EQ(g.m_fishStatus, S::NORMAL_FISH_STATUS);
        g.Attack(3, 77, 0);
        ASSERT_EQ(g.m_fishStatus, S::ATTACK_FISH_STATUS);
        EXPECT_EQ(anim->plays.back(), "attack0");
        EXPECT_EQ(g.m_v3AttackTarget, By_GaintAttackFish::m_AttackGunPos[1]);  // the local seat, not the argument
        std::vector<int> frames;
        // Drops records left from before, so that the frames noted below belong to this attack
        // alone.
        c->ClearFishShotGeneral();
        int n = 0;
        std::shared_ptr<By_FishShotGeneralInfo> rec;
        while (g.m_fishStatus == S::ATTACK_FISH_STATUS && n < 100) {
            g.Update();
            ++n;
            if (auto r = c->GetFishShotGeneralInfo()) {
                frames.push_back(n);
                rec = r;
            }
        }
        EXPECT_EQ(frames, k.shotFrames) << k.type;
        EXPECT_EQ(n, k.end);
        EXPECT_EQ(anim->plays.back(), "swim0");
        if (!rec) continue;
        EXPECT_EQ(rec->iShotID, 77);
        EXPECT_EQ(rec->iTarget, 1);
        EXPECT_EQ(rec->iMainID, 60);
        EXPECT_EQ(rec->iSubID, 2);
        EXPECT_EQ(rec->iFishType, k.type);
        EXPECT_EQ(rec->targetPosition, By_GaintAttackFish::m_AttackGunPos[1]);
        // The record was made on frame 15 and is compared after frame 30. The positions agree
        // because the fish stands still while it attacks.
        EXPECT_EQ(rec->position, g.m_goFirePos->transform()->position());
    }
}

TEST_F(ByAttackTest, AViolentGiantAttackerEndsOnItsTwentyFourthFrameBiggerWithItsOtherTexture) {
    spotBody(key("204"), 204, {{"attack0", 1}, {"swim0", 1}});
    TexturedGiant g(&fish());
    ASSERT_TRUE(g.SetFishInfo(record(204, 1)));
    const auto original = g.m_oraignTexture;
    LogCapture capture;
    g.AddSpeStatus(By_FishSpeStatus::VIOLENT_FISH_STATUS);
    EXPECT_EQ(g.m_fishStatus, S::VIOLENT_FISH_STATUS);
    EXPECT_EQ(capture.count("fish violent not implement"), 1);
    // 23 updates leave the fish violent and the next one ends it, which fixes the length at
    // exactly 24 frames. The new size is checked after that.
    for (int i = 0; i < 23; ++i) g.Update();
    EXPECT_EQ(g.m_fishStatus, S::VIOLENT_FISH_STATUS);
    g.Update();
    EXPECT_EQ(g.m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(g.m_pFishBodyInfo->transform()->localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
    const int32_t mainTex = engine::propertyId("_MainTex");
    EXPECT_EQ(g.m_fishRender->sharedMaterial()->getTexture(mainTex), g.violent);
    EXPECT_EQ(g.m_orginMaterial, g.m_fishRender->sharedMaterial());
    // The material is fetched before the fish is destroyed, because the check below needs it
    // afterwards: Destory has to put the original texture back into it.
    auto mat = g.m_fishRender->sharedMaterial();
    g.Destory(true);
    EXPECT_EQ(mat->getTexture(mainTex), original);
}

TEST_F(ByAttackTest, TheOctopusAimsAtItsAttackPointsAndTheSeaHorseFiresOnceOnItsNinthFrame) {
    body(16, {{"attack0", 1.5f}, {"swim0", 1}});
    auto* octo = dynamic_cast<By_Octopus*>(make(16, 1, 0, 0, 5));
    ASSERT_NE(octo, nullptr);
    octo->Update();
    // Points are chosen by index, and 14 is the highest one accepted. A refused attack leaves the
    // fish in its normal state, so the valid call can follow at once.
    octo->Attack(15, 1, 0);  // no such point: refused
    EXPECT_EQ(octo->m_fishStatus, S::NORMAL_FISH_STATUS);
    octo->Attack(14, 1, 0);
    EXPECT_EQ(octo->m_v3AttackTarget, (engine::Vector3{5.41f, -102, -3}));
    EXPECT_EQ(octo->m_iAttackTarget, 14);
    EXPECT_NEAR((octo->m_goFirePos->transform()->localPosition() - engine::Vector3{0.43f, 0.54f, 2.12f}).magnitude(), 0,
                1e-5);
    {
        LogCapture capture;
        std::vector<int> frames;
        attackFrames(octo, &frames, this);
        EXPECT_EQ(frames, std::vector<int>{15});
        EXPECT_EQ(capture.count("fish attack not implement"), 1);
    }
    seatSelf(0);
    body(205, {{"attack0", 1.5f}, {"swim0", 1}});
    By_SeaHorse horse(&fish());
    ASSERT_TRUE(horse.SetFishInfo(record(205, 1)));
    horse.m_goFireEffect = engine::Ref<engine::SceneObject>(engine::SceneObject::create("fire"));
    horse.m_goFireEffect->setActive(false);
    horse.Update();
    horse.Attack(0, 2, 0);
    // One update is made by hand to see the fire effect come on. attackFrames starts counting
    // after it, so one is added to its results below: 8 becomes 9 and 29 becomes 30.
    horse.Update();
    EXPECT_TRUE(horse.m_goFireEffect->activeSelf());
    std::vector<int> frames;
    const int end = 1 + attackFrames(&horse, &frames, this);
    for (int& f : frames) ++f;
    EXPECT_EQ(frames, std::vector<int>{9});
    EXPECT_EQ(end, 30);
    EXPECT_FALSE(horse.m_goFireEffect->activeSelf());
}

TEST_F(ByAttackTest, TheRangedAttackerSparesASeatJustEnteredAndAimsRightForOtherSeats) {
    auto self = seatSelf(0);
    seatOther(2);
    // One body for each of the two jellyfish made in this test.
    body(45, {{"attack0", 0.5f}, {"swim0", 1}});
    body(45, {{"attack0", 0.5f}, {"swim0", 1}});
    auto* jelly = dynamic_cast<By_JellyFish*>(make(45, 1, 0, 0, 8));
    ASSERT_NE(jelly, nullptr);
    EXPECT_EQ(jelly->m_iAttackOffset, (engine::Vector3{0, -5, 0}));
    EXPECT_EQ(jelly->m_iAttackPos, -1);
    setFish(45, 2);
    By_FishProfiles::m_dicFishAttri[45]->m_listMusicSkill = {3, 4};
    clip("by_fishskill_3");
    const int64_t now = By_GameContain::GetNowTime();
    // A seat entered 4000 ago is still spared, while 6000 ago is long enough. The refused attack
    // must leave neither a record nor a sound.
    self->m_iEnterTime = now - 4000;
    jelly->Attack(0, 9, 0);
    EXPECT_EQ(jelly->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_TRUE(shots().empty());
    self->m_iEnterTime = now - 6000;
    jelly->Attack(0, 9, 0);
    EXPECT_EQ(jelly->m_fishStatus, S::ATTACK_FISH_STATUS);
    // The record is there right after Attack, without an update in between; this attacker does not
    // wait for a bullet frame as the giants do.
    auto recs = shots();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0]->targetPosition, By_RtAttackFish::m_leftGunAttackedPos);
    EXPECT_EQ(recs[0]->position, jelly->m_pFishBodyInfo->transform()->localPosition());
    EXPECT_EQ(recs[0]->iShotID, 9);
    EXPECT_EQ(oneShots("by_fishskill_3"), 1);  // the first skill sound, only for the attack that ran
    EXPECT_EQ(attackFrames(jelly), 20);  // twice "attack0"
    auto* other = dynamic_cast<By_JellyFish*>(make(45, 1, 0, 0, 9));
    // The local player is set to have entered just now, so the attack on seat 2 could not go
    // through if that time were applied to other seats as well.
    self->m_iEnterTime = now;  // only the local seat is spared
    other->Attack(2, 4, 0);
    recs = shots();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0]->targetPosition, By_RtAttackFish::m_rightGunAttackedPos);
    EXPECT_EQ(other->m_iAttackPos, 2);
}

TEST_F(ByAttackTest, SeenFromSeatsTwoAndThreeTheOctopusFacesTheOtherWay) {
    for (int32_t seat : {1, 2, 3}) {
        seatSelf(seat);
        body(54, {{"attack0", 1}, {"swim0", 1}});
        By_FishBase* octo = make(54, 1, 0, 0, 70 + seat);
        ASSERT_NE(octo, nullptr);
        octo->Update();
        octo->Update();
        const float yaw = octo->m_pFishBodyInfo->transform()->eulerAngles().y;
        // Seat 1 sees the heading of the track itself, while seats 2 and 3 get 180 from the same
        // track.
        EXPECT_NEAR(yaw, seat > 1 ? 180 : 90, 1e-2) << seat;  // the track heads at 90
    }
}

TEST(ByMeleeStrike, StrikeXFollowsTheScreensAspect) {
    struct Case {
        int32_t w, h;
        std::array<float, 4> x;
    };
    // The aspects are 16:9, 4:3 and 3:2. The first case comes back at the end because the
    // positions are static: it shows that they are worked out again and not kept from the screen
    // before.
    for (const Case& k : {Case{1920, 1080, {-4.6f, -1.45f, 1.45f, 4.6f}}, Case{1280, 960, {-3.75f, -1.1f, 1.1f, 3.75f}},
                          Case{1500, 1000, {-4.0f, -1.2f, 1.2f, 4.0f}}, Case{1920, 1080, {-4.6f, -1.45f, 1.45f, 4.6f}}}) {
        By_FishParam::w_Screen = k.w;
        By_FishParam::h_Screen = k.h;
        // Constructing a fish is enough to set the static strike positions from the screen size,
        // so the size has to be assigned first. No fish manager is needed for that.
        By_MeleeAttackFish m(nullptr);
        for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(By_MeleeAttackFish::m_AttackGunPos[i].x, k.x[i]) << k.w << "x" << k.h;
    }
    // The screen size is static too, and this test has no fixture to restore it for the tests that
    // follow.
    By_FishParam::reset();
}

TEST_F(ByAttackTest, AMeleeStrikeIsReportedOnceByTheAttackedSeatOnly) {
    seatSelf(2);
    seatOther(1);
    body(301, {{"attack0", 1}, {"swim0", 1}});
    body(301, {{"attack0", 1}, {"swim0", 1}});
    body(301, {{"attack0", 1}, {"swim0", 1}});
    By_MeleeAttackFish a(&fish()), b(&fish()), d(&fish());
    // The first two fish share main id 50 and differ in their sub id, while the third has main id
    // 51. The single report expected below depends on this.
    ASSERT_TRUE(a.SetFishInfo(record(301, 1, 50, 7)));
    ASSERT_TRUE(b.SetFishInfo(record(301, 1, 50, 1)));
    ASSERT_TRUE(d.SetFishInfo(record(301, 1, 51, 0)));
    EXPECT_EQ(a.m_iExistFrames, 200);
    EXPECT_EQ(a.m_iAttackInteralTimes, 12);  // 0.3 of twice "attack0" (40 frames)
    for (By_FishBase* f : {(By_FishBase*)&a, (By_FishBase*)&b, (By_FishBase*)&d}) f->Update();
    {
        LogCapture capture;
        // Seat 5 does not exist, so the call logs an error and the melee approach does not begin.
        a.Attack(5, 0, 0);
        EXPECT_EQ(capture.count("Melee Attack Error1,iTarget=5"), 1);
        EXPECT_EQ(a.m_meleeStatus, By_MeleeAttackFish::MeleeAttackStatus::NOT_ATTACK);
    }
    a.Attack(2, 0, 0);  // already attacking: accepted again
    const engine::Vector3 strike = By_MeleeAttackFish::m_AttackGunPos[2];
    // The aim takes x and z from the strike point of the seat but keeps the fish's own height, and
    // the offset stops it short of the gun.
    EXPECT_EQ(a.m_vecMoveAim, (engine::Vector3{strike.x, a.m_vecAttack.y, strike.z} + engine::Vector3{-0.3f, 0, 3.3f}));
    b.Attack(2, 0, 0);
    d.Attack(1, 0, 0);
    draws({12, 12, 12});
    for (int i = 0; i < 200; ++i)
        for (By_MeleeAttackFish* f : {&a, &b, &d}) f->Update();
    for (By_MeleeAttackFish* f : {&a, &b, &d}) EXPECT_EQ(f->m_meleeStatus, By_MeleeAttackFish::MeleeAttackStatus::ATTACK);
    EXPECT_EQ(a.m_pFishBodyInfo->transform()->position(), a.m_vecMoveAim);
    ASSERT_EQ(sent.size(), 1u);  // fish 50 against the local seat, once; fish 51 struck another seat
    EXPECT_EQ(sent[0].type, 35);
    // The record's natural alignment pads it to 12 bytes.
    EXPECT_EQ(sent[0].bytes, (Bytes{35, 2, 0x2D, 0x01, 50, 0, 0, 0, 0, 0, 0, 0}));
    // The mark is static and kept by main id, so it covers both fish numbered 50.
    EXPECT_TRUE(By_MeleeAttackFish::m_attackFish[50]);
}

TEST_F(ByAttackTest, GardenEelsRiseAtTheirSpotStandAndSinkAgain) {
    seatSelf(3);
    body(302, {{"appear", 0.25f}, {"standby0", 1}, {"attack0", 1}, {"disappear0", 0.2f}});
    By_GardenEels eel(&fish());
    ASSERT_TRUE(eel.SetFishInfo(record(302, 8)));
    engine::SceneObject* b = eel.m_pFishBodyInfo.get();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(anim->plays.back(), "appear");
    // The eel is placed while still hidden and shown one update later, so it is not seen away from
    // its spot.
    eel.Update();
    EXPECT_EQ(b->transform()->localPosition(), (engine::Vector3{4.63f, -98, 0}));
    EXPECT_FALSE(b->activeSelf());
    eel.Update();
    EXPECT_TRUE(b->activeSelf());
    // Three updates after the two above make five, the length of the 0.25 s appear clip, and the
    // eel goes over to standing.
    for (int i = 0; i < 3; ++i) eel.Update();
    EXPECT_EQ(anim->plays.back(), "standby0");  // "appear" is 5 frames
    eel.Attack(0, 6, 0);
    std::vector<int> frames;
    attackFrames(&eel, &frames, this);
    EXPECT_EQ(frames, std::vector<int>{15});
    EXPECT_EQ(anim->plays.back(), "standby0");
    int n = 0;
    // Nothing else is done to the eel here; it leaves when its remaining frames have run down to
    // 0.
    while (eel.m_fishStatus == S::NORMAL_FISH_STATUS && n < 300) {
        eel.Update();
        ++n;
    }
    EXPECT_EQ(eel.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    EXPECT_EQ(eel.m_iExistFrames, 0);
    // The first update out of the field starts the sinking clip. Two more keep the state and the
    // fourth destroys the eel, 0.2 s being 4 frames.
    eel.Update();
    EXPECT_EQ(anim->plays.back(), "disappear0");
    for (int i = 0; i < 2; ++i) eel.Update();  // it sinks for the 4 frames of "disappear0"
    EXPECT_EQ(eel.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    eel.Update();
    EXPECT_EQ(eel.m_fishStatus, S::FISH_DESTROY_STATUS);
}

TEST_F(ByAttackTest, KindsWithoutABodyOrSpotRefuseTheSetUp) {
    By_GardenEels eel(&fish());
    By_JellyMother mother(&fish());
    By_Urchins urchin(&fish());
    // None of the types 303 to 305 has been given a body. Spots 12 and 0 are outside the range as
    // well, and those two calls are the ones that log it.
    LogCapture capture;
    EXPECT_FALSE(eel.SetFishInfo(record(303, 1)));
    EXPECT_FALSE(eel.SetFishInfo(record(303, 12)));
    EXPECT_FALSE(mother.SetFishInfo(record(304, 2)));
    EXPECT_FALSE(mother.SetFishInfo(record(304, 0)));
    EXPECT_FALSE(urchin.SetFishInfo(record(305, 1)));
    EXPECT_EQ(capture.count("is outside"), 2);
}

TEST_F(ByAttackTest, TheJellyMotherFadesInAndLogsItsEjection) {
    spotBody(key("306"), 306, {{"attack0", 1}, {"swim0", 1}});
    By_JellyMother mother(&fish());
    ASSERT_TRUE(mother.SetFishInfo(record(306, 2)));
    EXPECT_EQ(mother.m_iEjectMaxTime, 20);
    // The attack lasts 20 frames, one second of attack0, and the urchin leaves on frame 12 of it.
    EXPECT_EQ(mother.m_iUrchinTime, 12);
    EXPECT_FLOAT_EQ(mother.m_orginMaterial->color().a, 0);
    mother.Update();
    EXPECT_EQ(mother.m_pFishBodyInfo->transform()->localPosition(), (engine::Vector3{-3.06f, -98, 2.21f}));
    EXPECT_NEAR(mother.m_orginMaterial->color().a, 0.1f, 1e-6);
    LogCapture capture;
    mother.Attack(0, 21, 0);
    // Eleven updates stop one short of the urchin frame, so shot 21 is still pending and must not
    // be replaced. The twelfth update ejects it and notes its id.
    for (int i = 0; i < 11; ++i) mother.Update();
    mother.Attack(0, 22, 0);  // before the urchin frame: refused
    EXPECT_EQ(mother.m_iShotID, 21);
    mother.Update();
    EXPECT_EQ(mother.m_lisShottedID, std::vector<int32_t>{21});
    EXPECT_EQ(capture.count("fish attack not implement"), 1);
    EXPECT_EQ(capture.count("eject urchin not implement"), 1);
    mother.Attack(0, 21, 0);  // that shot was ejected already
    EXPECT_EQ(mother.m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(capture.count("urchin track not implement"), 1);
}

// ---- urchin and violent puffer king ----

class ByUrchinTest : public ByAttackTest {
protected:
    // Puts a burst effect into the pool under the urchin's key, so that an urchin that explodes
    // has one to take out.
    ByUrchinTest() { c->ReturnGameObject(By_Urchins::m_strExplorKey, engine::SceneObject::create("urchin_burst"), true); }
    std::unique_ptr<By_Urchins> urchin() {
        body(310, {{"swim0", 1}});
        auto u = std::make_unique<By_Urchins>(&fish());
        // A fatal assertion cannot be used in a function that returns a value, so a failed set-up
        // is reported here and the test goes on.
        EXPECT_TRUE(u->SetFishInfo(record(310, 1, 90)));
        return u;
    }
};

TEST_F(ByUrchinTest, TheEjectionMovesAlongItsDirectionsAxisAndFliesOnItsNineteenthFrame) {
    struct Case {
        int32_t direction;
        engine::Vector3 step;
    };
    // Directions 0 and 1 move 0.06 a frame along x in opposite senses, while 2 and 3 both move
    // along negative z.
    for (const Case& k : {Case{0, {0.06f, 0, 0}}, Case{1, {-0.06f, 0, 0}}, Case{2, {0, 0, -0.06f}},
                          Case{3, {0, 0, -0.06f}}}) {
        auto u = urchin();
        EXPECT_FALSE(u->m_pFishBodyInfo->activeSelf());
        u->HandleEjection(3, 1, 2, k.direction);
        EXPECT_EQ(u->m_fishStatus, S::ATTACK_FISH_STATUS);
        EXPECT_TRUE(u->m_pFishBodyInfo->activeSelf());
        const engine::Vector3 spot = By_JellyMother::m_v3AppearPosition[2];
        u->Update();
        // The first update also lifts the urchin by 2.15899 above its spot; taking that off leaves
        // the sideways step alone.
        const engine::Vector3 d = u->m_pFishBodyInfo->transform()->localPosition() - (spot + engine::Vector3{0, 2.15899f, 0});
        EXPECT_NEAR((d - k.step).magnitude(), 0, 1e-5) << k.direction;
        for (int i = 2; i <= 18; ++i) u->Update();
        EXPECT_EQ(u->m_eNowStatus, By_Urchins::UrchinsStatus::EJECTION);
        u->Update();
        EXPECT_EQ(u->m_eNowStatus, By_Urchins::UrchinsStatus::ATTACK_MOVE) << k.direction;
        // The lifetime already runs during the ejection: 19 of the 200 frames are used up when the
        // flight begins.
        EXPECT_EQ(u->m_iExistFrames, 200 - 19);
    }
}

TEST_F(ByUrchinTest, AShortFlightBurstsAtOnceAndReportsTheHit) {
    seatSelf(1);
    table()->m_arrPlayerSIndex[1] = 1;
    auto u = urchin();
    u->HandleEjection(7, 1, 0, 0);
    u->m_eNowStatus = By_Urchins::UrchinsStatus::ATTACK_MOVE;
    // The urchin is put one unit from the gun before HanleTrackTarget measures the distance. So
    // short a flight is over with the next update, and setting the state by hand skips the
    // ejection.
    u->m_pFishBodyInfo->transform()->setPosition(By_Urchins::m_AttackGunPos[1] + engine::Vector3{1.0f, 0, 0});
    u->HanleTrackTarget(1);
    EXPECT_NEAR(u->m_fTargetDis, 1.0f, 1e-5);
    LogCapture capture;
    u->Update();
    EXPECT_EQ(u->m_eNowStatus, By_Urchins::UrchinsStatus::EXPLOR);
    EXPECT_EQ(u->m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_FALSE(u->m_pFishBodyInfo->activeSelf());
    EXPECT_TRUE(u->m_oExplorEffect->activeSelf());
    EXPECT_EQ(shared().m_iTotalDeadTimes[310], 15);
    EXPECT_EQ(capture.count("urchins explor not implement"), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 32);
    // The 7 is the number given to HandleEjection, handed back in the report of the hit.
    EXPECT_EQ(sent[0].bytes, (Bytes{32, 7, 0}));
}

TEST_F(ByUrchinTest, AnUrchinAimedAtAnEmptySeatFliesOnUntilItLeavesTheField) {
    auto u = urchin();
    u->HandleEjection(7, 2, 0, 0);
    int n = 0;
    while (u->m_fishStatus == S::ATTACK_FISH_STATUS && n < 300) {
        u->Update();
        ++n;
    }
    EXPECT_EQ(u->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    // Fewer than 200 updates means that the urchin went out of the field before its lifetime
    // ended, so position and not time stopped it.
    EXPECT_LT(n, 200);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ByAttackTest, TheViolentPufferKingEntersAndItsRevivalEffectEndsAfterThreeRealSeconds) {
    clip("by_fishcall");
    body(24, {{"appear1", 1}, {"swim0", 1}});
    By_ViolentPufferKing king(&fish());
    ASSERT_TRUE(king.SetFishInfo(record(24, 1)));
    EXPECT_TRUE(By_ViolentPufferKing::m_bInitAppearOne);
    EXPECT_EQ(anim->plays.back(), "appear1");
    EXPECT_EQ(oneShots("by_fishcall"), 1);
    engine::SceneObject* eff = engine::SceneObject::find("24_fuhuo");
    ASSERT_NE(eff, nullptr);
    // The effect is destroyed during the steps below, so the raw pointer must not be used after
    // them. The reference turns null instead and shows the moment.
    engine::Ref<engine::SceneObject> watch(eff);
    EXPECT_EQ(eff->transform()->parent(), king.m_pFishBodyInfo->transform()->parent());
    ASSERT_NE(eff->get<AutoDestroy>(), nullptr);
    // The steps add up to 2.9 s, just short of the three seconds, and then to 3.2 s. Only the host
    // is stepped, so the effect runs out without updates of the fish.
    host.step(0.1);
    host.step(2.8);
    EXPECT_NE(watch.get(), nullptr);
    host.step(0.3);
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(ByKindsTest, TheAttackingTypesTheFactoryMapsGetTheirKinds) {
    EXPECT_NE(dynamic_cast<By_PufferKing*>(fish().GetFishClass(5)), nullptr);
    // Four types share one class, and the cast gives null if the factory builds another kind for
    // one of them.
    for (int32_t t : {16, 54, 86, 87}) EXPECT_NE(dynamic_cast<By_Octopus*>(fish().GetFishClass(t)), nullptr) << t;
    EXPECT_NE(dynamic_cast<By_JellyFish*>(fish().GetFishClass(45)), nullptr);
}

}  // namespace
}  // namespace bytest
