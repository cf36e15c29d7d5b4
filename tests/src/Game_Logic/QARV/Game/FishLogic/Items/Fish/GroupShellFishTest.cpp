/*
 * Exercises group fish and the kinds that close up, eject or tremble, from set-up through their
 * status changes to their end. A group builds its members during SetFishInfo and picks a leader
 * from the profile scores, so golds has to run before makeKind. Effects that take time are
 * measured by calling Update in a loop until the status changes, with an upper limit that keeps a
 * stuck fish from hanging the test. Several kinds keep a static first-appearance value backed by
 * the app preferences, which each test sets to a known state first.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Helmet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HermitCrab.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyMother.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mejillon.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_NumbFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Urchins.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "PexaBase5/AppInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using namespace fishkinds;

class GroupShellFishTest : public KindTest {
protected:
    // Installs a profile table with only type and score. The scores decide who leads a group and
    // also enter the amount without tax in the prop records.
    void golds(std::initializer_list<std::pair<int32_t, int32_t>> values) {
        QARV_FishConfigs configs;
        for (auto [type, score] : values) {
            QARV_FishConfig c;
            c.id = type;
            c.score = score;
            configs.fishConfigList.push_back(c);
        }
        QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    }
};

TEST_F(GroupShellFishTest, GroupMembersTakeSubIdsFromTheGroupAndTheRichestLeads) {
    golds({{31, 10}, {33, 30}, {500, 30}});
    auto r = record(800, 100001);
    // Member sub ids are the group's sub id times 100 plus a running number from 1, so 3 gives
    // 301, 302 and 303.
    r.iSubID = 3;
    auto group = makeKind<QARV_GroupFish>(r);
    EXPECT_TRUE(group->bGroupMainFish);
    ASSERT_EQ(group->m_lisFish.size(), 3u);  // "fx" is not a member
    std::vector<int32_t> subs, types;
    for (auto& m : group->m_lisFish) {
        subs.push_back(m->m_iSubID);
        types.push_back(m->m_iFishType);
        EXPECT_EQ(m->m_iMainID, 100001);
        // Members get 100 frames more than the group, so they do not run out before it.
        EXPECT_EQ(m->m_iExistFrames, group->m_iExistFrames + 100);
    }
    EXPECT_EQ(subs, (std::vector<int32_t>{301, 302, 303}));
    EXPECT_EQ(types, (std::vector<int32_t>{31, 33, 500}));
    EXPECT_EQ(group->m_iLeaderFish, 1);  // 10, 30, 30: the first of the richest
}

TEST_F(GroupShellFishTest, GroupOfEqualMembersLeadsWithTheOneNearestItsOriginAndPaysThroughIt) {
    // With every score equal the richest rule cannot decide, which leaves the distance to the
    // group's origin.
    golds({{31, 5}, {33, 5}, {500, 5}, {800, 5}});
    auto group = makeKind<QARV_GroupFish>(record(800, 100001));
    // Every member root sits at its child's origin, so the first one is nearest.
    EXPECT_EQ(group->m_iLeaderFish, 0);
    group->m_iGold = 77;
    group->m_iExtraMoney = 3;
    group->Dead(true, int64_t{0}, 0);
    // Drains the queue until it returns null, which gives one record for each member in member
    // order.
    std::vector<std::shared_ptr<QARV_PropGeneralInfo>> props;
    while (auto p = game->GetPropGeneralInfo()) props.push_back(p);
    ASSERT_EQ(props.size(), 3u);
    // Only the leader's record carries the group's gold and shows it. The others hold 0, so the
    // payout is not counted three times.
    EXPECT_EQ(props[0]->iPropNum, 77);
    EXPECT_TRUE(props[0]->m_bDisplayGoldNum);
    // The extra money of 3 plus a profile score of 5.
    EXPECT_EQ(props[0]->m_iGlodNumWithoutTax, 3 + 5);
    EXPECT_EQ(props[1]->iPropNum, 0);
    EXPECT_FALSE(props[1]->m_bDisplayGoldNum);
    int n = 0;
    // The group stays in the dead status over several updates and lets go of its members by the
    // time it is destroyed.
    while (group->m_fishStatus == FS::DEAD_FISH_STATUS && n < 200) {
        group->Update();
        ++n;
    }
    EXPECT_EQ(group->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_TRUE(group->m_lisFish.empty());
}

TEST_F(GroupShellFishTest, GroupMembersPropRecordsNameTheSpecialFishThatKilledTheGroup) {
    golds({{31, 5}, {33, 9}, {500, 5}, {800, 5}});
    auto group = makeKind<QARV_GroupFish>(record(800, 100001));
    // Set before Dead, which passes the killer on to the member records.
    group->m_deadInfo.bIsKilledBySpeFish = true;
    group->m_deadInfo.uiNumbFishMainID = 4711;
    group->Dead(true, int64_t{0}, 0);
    std::vector<std::shared_ptr<QARV_PropGeneralInfo>> props;
    while (auto p = game->GetPropGeneralInfo()) props.push_back(p);
    ASSERT_EQ(props.size(), 3u);
    // Type 33 is the richest and leads here, and the records of the other members name the killer
    // too.
    for (const auto& p : props) {
        EXPECT_TRUE(p->bIsKilledBySpeFish);
        EXPECT_EQ(p->iKillerID, 4711);
    }
}

TEST_F(GroupShellFishTest, TypesWithTheGroupFlagAreGroupsEvenWhenRegistered) {
    QARV_FishConfigs configs;
    QARV_FishConfig c;
    c.id = 1550;
    c.isGroup = true;
    configs.fishConfigList.push_back(c);
    QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(1550)), typeid(QARV_GroupFish));
}

TEST_F(GroupShellFishTest, ShellFishCloseWhileDefendedAndMarkTheirFirstAppearance) {
    AppInfo::iUserId = 42;
    engine::appPrefs().deleteKey("HelmetNewSpeak42");
    // -1 stands for not looked up yet. The key is the kind's name with the user id at its end, so
    // each user has an own first appearance. A missing key gives 0 and is then written, while an
    // existing one gives 1, as with the mussel below.
    QARV_Helmet::m_newPlayerSpeak = -1;
    auto helmet = makeKind<QARV_Helmet>(record(35));
    EXPECT_EQ(QARV_Helmet::m_newPlayerSpeak, 0);
    EXPECT_TRUE(engine::appPrefs().hasKey("HelmetNewSpeak42"));
    helmet->AddSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(helmet->m_fishStatus, FS::PROTECTION_FISH_STATUS);
    EXPECT_EQ(curClip(*helmet), "close0");
    helmet->RemoveSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(helmet->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // The helmet goes straight back to swimming, whereas the mussel below plays open0 when its
    // defence ends.
    EXPECT_EQ(curClip(*helmet), "swim0");

    QARV_Mejillon::m_newPlayerSpeak = -1;
    engine::appPrefs().setInt("MejillonNewSpeak42", 1);
    // The third argument selects the place and counts from 1, so 3 reads m_position[2].
    auto r = record(35, 2, 3);
    auto mussel = makeKind<QARV_Mejillon>(r);
    EXPECT_EQ(QARV_Mejillon::m_newPlayerSpeak, 1);
    EXPECT_EQ(mussel->GetRootNode()->localPosition(), QARV_Mejillon::m_position[2]);
    EXPECT_EQ(mussel->m_iExistFrames, 200);
    mussel->AddSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_TRUE(child(*mussel, "hudun")->activeSelf());
    mussel->RemoveSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(curClip(*mussel), "open0");
    EXPECT_FALSE(child(*mussel, "hudun")->activeSelf());
    mussel->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[1002], 40);
    EXPECT_TRUE(mussel->m_deadEffect);
}

TEST_F(GroupShellFishTest, HermitCrabWalksTheFloorHidesInItsShellAndFadesOut) {
    AppInfo::iUserId = 43;
    engine::appPrefs().setInt("HermitCrabNewSpeak43", 1);
    QARV_HermitCrab::m_newPlayerSpeak = -1;
    // Built without makeKind because the same object is set up twice, and the second use is the
    // one under test.
    auto crab = std::make_shared<QARV_HermitCrab>();
    auto r = record(35, 1);
    ASSERT_TRUE(crab->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_EQ(QARV_HermitCrab::m_newPlayerSpeak, 1) << "the setting was there already";
    // A model with a material, then the next use starts transparent.
    child(*crab, "35")->add<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Standard"));
    crab->Destory();
    // The material was added to the pooled body after the first set-up, so only this second one
    // can find it and start it at alpha 0.
    r = record(35, 2);
    ASSERT_TRUE(crab->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    // Reads the material anew on each call, so it follows the fade.
    auto alpha = [&] { return crab->m_fishRender->material()->color().a; };
    EXPECT_EQ(alpha(), 0);
    EXPECT_TRUE(child(*crab, "eff")->activeSelf());
    EXPECT_TRUE(child(*crab, "eff_chuxian")->activeSelf());
    EXPECT_FALSE(child(*crab, "hudun")->activeSelf());

    crab->NormalUpdate();
    EXPECT_FLOAT_EQ(crab->GetRootNode()->localPosition().y, -101);
    const engine::Vector3 facing = crab->GetRootNode()->localRotation() * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(facing.x, -1, 1e-4) << "turned 270 degrees about the vertical";
    // One normal update raises alpha from 0 by 0.1. The status changes below run no updates, so it
    // is still 0.1 when the crab leaves and a single leaving step brings it to 0.
    EXPECT_NEAR(alpha(), 0.1f, 1e-6);

    crab->AddSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(crab->m_fishStatus, FS::PROTECTION_FISH_STATUS);
    EXPECT_TRUE(child(*crab, "hudun")->activeSelf());
    EXPECT_EQ(curClip(*crab), "close0");
    crab->RemoveSpeStatus(QARV_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(crab->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_FALSE(child(*crab, "hudun")->activeSelf());
    EXPECT_EQ(curClip(*crab), "swim0");

    // Leaving: the effects go at once, the body fades out 0.1 per update, then the base step ends it.
    crab->FishOutBoardUpdate();
    EXPECT_FALSE(child(*crab, "eff")->activeSelf());
    EXPECT_FALSE(child(*crab, "eff_chuxian")->activeSelf());
    EXPECT_NEAR(alpha(), 0.0f, 1e-6);

    // A second crab, since the first is already on its way out. Its death hides the effects at
    // once, like leaving does.
    auto dying = std::make_shared<QARV_HermitCrab>();
    auto d = record(35, 3);
    ASSERT_TRUE(dying->SetFishInfo(d, contain->m_lisFishContains[1].get()));
    const float z = dying->GetRootNode()->localPosition().z;
    dying->m_bMan = false;  // not a man kill: the base leaves the depth alone
    dying->Dead(false, int64_t{0}, 0);
    // The crab's own death step moves it 0.7 along z. With m_bMan cleared no other shift mixes
    // into this difference.
    EXPECT_NEAR(dying->GetRootNode()->localPosition().z, z - 0.7f, 1e-4);
    EXPECT_FALSE(child(*dying, "eff")->activeSelf());
    EXPECT_FALSE(child(*dying, "eff_chuxian")->activeSelf());
    dying->DeadUpdate();
    EXPECT_EQ(dying->GetRootNode()->localScale(), (engine::Vector3{1, 1, 1})) << "no shrinking while dying";
}

TEST_F(GroupShellFishTest, JellyMotherEjectsOncePerShotId) {
    seatPlayers();
    // The third argument counts from 1, so 2 places the mother at m_v3AppearPosition[1] once
    // Update has run.
    auto mother = makeKind<QARV_JellyMother>(record(9, 1, 2));
    EXPECT_EQ(mother->m_iEjectMaxTime, 15);
    EXPECT_EQ(mother->m_iUrchinTime, 9);
    ASSERT_EQ(mother->m_lisParticles.size(), 1u);
    mother->Update();
    EXPECT_EQ(mother->GetRootNode()->localPosition(), QARV_JellyMother::m_v3AppearPosition[1]);
    mother->Attack(1, 7, 0);
    ASSERT_EQ(mother->m_fishStatus, FS::ATTACK_FISH_STATUS);
    EXPECT_TRUE(mother->m_oEjectionEffect->activeSelf());
    // As many updates as m_iEjectMaxTime, after which the ejection is over and the mother is back
    // to normal.
    for (int i = 0; i < 15; ++i) mother->Update();
    EXPECT_EQ(mother->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // The second argument of Attack is remembered as the shot id, and the first becomes the eject
    // direction.
    EXPECT_EQ(mother->m_lisShottedID, std::vector<int32_t>{7});
    EXPECT_EQ(mother->m_iEjectDirection, 1);
    QARV_FishKindHooks::lastFishShotTrackAttack = [] { return true; };
    mother->Attack(1, 7, 0);  // that shot was ejected already
    EXPECT_EQ(mother->m_fishStatus, FS::NORMAL_FISH_STATUS);
}

TEST_F(GroupShellFishTest, UrchinDriftsAlongItsAxisAndFliesOnPastAnEmptySeat) {
    auto urchin = makeKind<QARV_Urchins>(record(11));
    // The body stays hidden after set-up. It is HandleEjection that sends the urchin off from the
    // mother's place.
    EXPECT_FALSE(urchin->GetRootNode()->sceneObject()->activeSelf());
    urchin->HandleEjection(4, 1, 0, 2);
    const engine::Vector3 start = QARV_JellyMother::m_v3AppearPosition[0];
    std::vector<engine::Vector3> at;
    for (int i = 0; i < 18; ++i) {
        urchin->Update();
        at.push_back(urchin->GetRootNode()->localPosition());
    }
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_FLOAT_EQ(at[i].x, start.x) << i;
        // The drift along z is 0.06 per update counted from the start, so at[4], after five
        // updates, is 5 * 0.06 = 0.3 below start.z. x does not change.
        EXPECT_NEAR(at[i].z, start.z - 0.06f * static_cast<float>(i + 1), 1e-4) << i;
    }
    EXPECT_NEAR(at[0].y, start.y + 2.1589899f, 1e-4);
    // The height jumps by about 2.16 in the first update, but between the fourth and fifth it
    // already sinks slightly.
    EXPECT_NEAR(at[4].y, at[3].y - 0.0178429f, 1e-4);
    // -1 marks a seat as empty. All four are cleared in mid-flight, so whichever seat the urchin
    // heads for has nobody in it.
    main.table.m_arrPlayerSIndex = {-1, -1, -1, -1};
    int n = 0;
    while (urchin->m_fishStatus == FS::ATTACK_FISH_STATUS && n < 300) {
        urchin->Update();
        ++n;
    }
    // Without a player to hit it skips the explosion and leaves the board.
    EXPECT_NE(urchin->m_eNowStatus, QARV_Urchins::UrchinsStatus::EXPLOR);
    EXPECT_EQ(urchin->m_fishStatus, FS::FISH_OUT_BOARD_STATUS);
}

TEST_F(GroupShellFishTest, NumbFishTremblesThirtyUpdatesAloneAndNinetyOneWithCatches) {
    // The rounds differ only in the second fish, so the longer tremble comes from having something
    // to catch.
    for (bool withCatch : {false, true}) {
        auto numb = makeKind<QARV_NumbFish>(record(35, 5));
        numb->m_iGold = 0;
        numb->GetRootNode()->setPosition({0, 0, 0});  // the screen centre
        contain->m_lisFishs.push_back(numb);
        std::shared_ptr<QARV_FishBase> other;
        if (withCatch) {
            other = makeKind<QARV_FishBase>(record(1001, 6));
            other->m_iGold = 5;
            // The outline is given by hand as a small triangle that puts this fish within reach of
            // the numb fish.
            other->m_lisCollisionPoint = {{600, 360}, {620, 360}, {620, 380}};
            contain->m_lisFishs.push_back(other);
        }
        numb->Dead(true, int64_t{0}, 0);
        EXPECT_EQ(numb->m_fishStatus, FS::SPASTICITY_FISH_STATUS);
        EXPECT_EQ(curClip(*numb), "jitter");
        // The list is static and shared by both rounds. It holds one entry again in the second
        // round because Destory removed the first.
        EXPECT_EQ(QARV_FishKindHooks::m_listNumbFishInfo.size(), 1u);
        int n = 0;
        while (numb->m_fishStatus == FS::SPASTICITY_FISH_STATUS && n < 200) {
            numb->Update();
            ++n;
        }
        // n counts the updates spent trembling, including the one that switches to the dead
        // status.
        EXPECT_EQ(n, withCatch ? 91 : 30);
        EXPECT_EQ(numb->m_fishStatus, FS::DEAD_FISH_STATUS);
        numb->Destory();
        EXPECT_TRUE(QARV_FishKindHooks::m_listNumbFishInfo.empty());  // a recycled numb fish is not kept
        // Removes the fish of this round, so the next numb fish cannot catch them.
        contain->m_lisFishs.clear();
    }
}

}  // namespace
