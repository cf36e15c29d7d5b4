// The boss's entrance, story and call; the group fish's members, leader, hits,
// deaths and leaving; the egg's stand-by walk; the small kinds.
#include "ByKindsFixture.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;

// Gives type 300 a gold of 20 and a 60-frame track; tests that steer the choice of leader set the
// members' gold themselves. groupBody must run before group(), since SetFishInfo refuses a group
// without a body.
class ByGroupTest : public ByKindsTest {
protected:
    ByGroupTest() {
        track(1, 60);
        setFish(300, 20);
    }
    // A group body of type 300 with placeholders named by member types at
    // the given local positions, a child that is no placeholder, and member
    // bodies for each.
    void groupBody(std::initializer_list<std::pair<int32_t, engine::Vector3>> members) {
        auto* root = engine::SceneObject::create("group_300");
        // Neither this name nor "10a" below is a whole number, so both must be skipped; reading
        // just the leading digits would turn "10a" into an extra member of type 10.
        engine::SceneObject::create("Collsion0", root->transform());
        for (const auto& [type, pos] : members) {
            auto* holder = engine::SceneObject::create(std::to_string(type), root->transform());
            holder->transform()->setLocalPosition(pos);
            // Members use bodies of their own, so a type listed twice is registered twice. The
            // placeholder supplies the type and the position.
            body(type, {{"dead0", 0.5f}, {"swim0", 1.0f}});
        }
        engine::SceneObject::create("10a", root->transform());
        c->ReturnGameObject(key("300"), root, true);
    }
    std::unique_ptr<By_GroupFish> group(int32_t subId = 0) {
        auto g = std::make_unique<By_GroupFish>(&fish());
        EXPECT_TRUE(g->SetFishInfo(record(300, 1, 9, subId)));
        return g;
    }
};

// Members follow the placeholders' order, share the group's main id 9 and get sub ids 1, 2 and 3.
// Type 25 is worth 5 against 2, so index 2 leads.
TEST_F(ByGroupTest, MembersComeFromNumberedPlaceholdersAndTheRichestLeads) {
    setFish(10, 2);
    setFish(25, 5);
    groupBody({{10, {3, 0, 0}}, {10, {1, 0, 0}}, {25, {0, 0, 2}}});
    auto g = group();
    ASSERT_EQ(g->m_lisFish.size(), 3u);
    EXPECT_EQ(g->m_lisReadyDeleteGo.size(), 3u);
    const int32_t types[] = {10, 10, 25};
    for (size_t i = 0; i < 3; ++i) {
        By_FishBase* m = g->m_lisFish[i];
        EXPECT_EQ(m->m_iFishType, types[i]);
        EXPECT_EQ(m->m_iMainID, 9);
        EXPECT_EQ(m->m_iSubID, int32_t(i) + 1);
        EXPECT_TRUE(m->m_bGroupSubFish);
        EXPECT_EQ(m->m_iExistFrames, 60 + 100);
        EXPECT_EQ(m->m_pFishBodyInfo->transform()->parent(), g->m_pFishBodyInfo->transform());
        EXPECT_EQ(m->m_pFishBodyInfo->transform()->localPosition(), g->m_lisReadyDeleteGo[i]->transform()->localPosition());
        // Members stay out of the live list; the group's own Update steps them.
        EXPECT_TRUE(std::find(fish().m_lisFishs.begin(), fish().m_lisFishs.end(), m) == fish().m_lisFishs.end());
    }
    EXPECT_EQ(g->m_iLeaderFish, 2);
    // A group of sub id 1 gives its members sub ids past 31 (the fish word refuses them).
    groupBody({{10, {0, 0, 0}}});
    EXPECT_EQ(group(1)->m_lisFish[0]->m_iSubID, 101);
}

// Gold ties at 2, so the distance from the group's origin decides: 3, 1, 2 and 1. Indexes 1 and 3
// tie again, and the earlier one is kept.
TEST_F(ByGroupTest, WithEqualGoldTheMemberNearestTheOriginLeads) {
    setFish(10, 2);
    setFish(25, 2);
    groupBody({{10, {3, 0, 0}}, {10, {1, 0, 0}}, {25, {0, 0, 2}}, {25, {-1, 0, 0}}});
    EXPECT_EQ(group()->m_iLeaderFish, 1);  // the first of the two at distance 1
}

TEST_F(ByGroupTest, TheGroupStaysHitWhileItsFirstMemberIs) {
    groupBody({{10, {3, 0, 0}}, {10, {1, 0, 0}}, {25, {0, 0, 2}}});
    auto g = group();
    g->Hit();
    EXPECT_EQ(g->m_fishStatus, S::HIT_FISH_STATUS);
    for (By_FishBase* m : g->m_lisFish) EXPECT_EQ(m->m_fishStatus, S::HIT_FISH_STATUS);
    // Starting three below zero makes this reaction outlast the second member's. After five
    // updates that member is normal again while the group is still hit, so the group follows index
    // 0 and not whichever member finishes first.
    g->m_lisFish[0]->m_iCurHitTime = -3;  // the first member's reaction runs longer
    for (int i = 0; i < 5; ++i) g->Update();
    EXPECT_EQ(g->m_lisFish[1]->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(g->m_lisFish[0]->m_fishStatus, S::HIT_FISH_STATUS);
    EXPECT_EQ(g->m_fishStatus, S::HIT_FISH_STATUS);
    for (int i = 0; i < 3; ++i) g->Update();
    EXPECT_EQ(g->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_TRUE(speech.bubbles.empty());  // a group never speaks
}

TEST_F(ByGroupTest, DeadMembersDropGoldAndOnlyTheLeaderShowsTheNumber) {
    setFish(10, 2);
    setFish(25, 5);
    groupBody({{10, {3, 0, 0}}, {10, {1, 0, 0}}, {25, {0, 0, 2}}});
    auto g = group();
    // Noted before the death, because Dead moves the members' bodies out from under the group's
    // body to this parent.
    engine::Transform* outer = g->m_pFishBodyInfo->transform()->parent();
    g->m_iShotID = 44;
    g->Dead(true, 0, 0);
    // Drops are taken until the queue returns null. They carry the group's type 300 and shot id 44
    // but their own member's position. The leader's drop alone holds the group's 20 gold, so the
    // payout is shown once and not three times.
    std::vector<std::shared_ptr<By_PropGeneralInfo>> drops;
    while (auto d = c->GetPropGeneralInfo()) drops.push_back(d);
    ASSERT_EQ(drops.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drops[i]->iFishType, 300);
        EXPECT_EQ(drops[i]->iShotId, 44);
        EXPECT_EQ(drops[i]->iPos, -1);
        EXPECT_EQ(drops[i]->iBetValue, -1);
        EXPECT_EQ(drops[i]->m_bDisplayGoldNum, i == 2);
        EXPECT_EQ(drops[i]->iPropNum, i == 2 ? 20 : 0);
        EXPECT_EQ(drops[i]->position, g->m_lisFish[i]->GetFish2DPosition());
        EXPECT_EQ(g->m_lisFish[i]->m_pFishBodyInfo->transform()->parent(), outer);
        EXPECT_TRUE(g->m_lisFish[i]->m_lisCollisionPoint.empty());  // the group drives their deaths
    }
    // The group's death length comes from its members: a "dead0" of 0.5 s is 10 frames, doubled to
    // 20.
    EXPECT_EQ(shared().m_iTotalDeadTimes[300], 20);
    int n = 0;
    // The bound of 100 turns a death that never ends into a failed count instead of a hang. The
    // member list is empty afterwards, so checks on the members have to come before this loop.
    while (g->m_fishStatus == S::DEAD_FISH_STATUS && n < 100) {
        g->Update();
        ++n;
    }
    EXPECT_EQ(n, 20);  // the members' own 20 frames
    EXPECT_EQ(g->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_TRUE(g->m_lisFish.empty());
    EXPECT_EQ(g->m_pFishBodyInfo.get(), nullptr);
}

TEST_F(ByGroupTest, ALeavingGroupEndsItsMembersAtOnce) {
    groupBody({{10, {3, 0, 0}}, {25, {0, 0, 2}}});
    auto g = group();
    // Copied so that the checks do not depend on what the group's list holds after its end. The
    // objects stay readable then: ending a member changes its status and gives up its body without
    // deleting the fish.
    std::vector<By_FishBase*> members = g->m_lisFish;
    g->HandleOutBoard();
    g->Update();
    EXPECT_EQ(g->m_fishStatus, S::FISH_DESTROY_STATUS);
    for (By_FishBase* m : members) {
        EXPECT_EQ(m->m_fishStatus, S::FISH_DESTROY_STATUS);
        EXPECT_EQ(m->m_pFishBodyInfo.get(), nullptr);
    }
}

TEST_F(ByGroupTest, AGroupWithoutABodyIsRefused) {
    LogCapture capture;
    By_GroupFish g(&fish());
    EXPECT_FALSE(g.SetFishInfo(record(300, 1)));
    EXPECT_EQ(capture.count("By_GroupFish 获得鱼身体模型为null"), 1);
}

// ---- boss ----

class ByBossTest : public ByKindsTest {
protected:
    ByBossTest() { track(1, 400); }
    std::unique_ptr<By_BossFish> boss(int32_t story) {
        // Set before the boss is built, so that it finds the story when its entrance ends; 0 means
        // no story.
        table()->m_lastBossCreateInfo.cStoryId = story;
        auto b = std::make_unique<By_BossFish>(&fish());
        EXPECT_TRUE(b->SetFishInfo(record(401, 1, 70)));
        return b;
    }
};

// The entrance takes twice "appear": 3 s is 60 frames, doubled to 120. Update 119 therefore still
// finds the boss entering, and update 120 sets it swimming.
TEST_F(ByBossTest, WithoutAStoryTheBossSwimsOnAfterTwiceItsEntrance) {
    auto b = boss(0);
    EXPECT_EQ(b->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(anim->plays.back(), "appear");
    EXPECT_EQ(By_BossFish::m_iEnterScreenTimeMax[401], 120);  // "appear" 3 s
    EXPECT_EQ(By_BossFish::m_iCallTimeMax[401], 20);
    EXPECT_NEAR(b->m_pFishBodyInfo->transform()->localEulerAngles().y, 180, 1e-3);
    LogCapture capture;
    for (int i = 0; i < 119; ++i) b->Update();
    EXPECT_EQ(b->m_fishStatus, S::ENTER_SCREEN_STATUS);
    b->Update();
    EXPECT_EQ(b->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->plays.back(), "swim0");
    // Logged once even with story 0, so the start of the speech is reached here too and then
    // passed straight through.
    EXPECT_EQ(capture.count("speak start not implement"), 1);
    b->Update();  // it keeps its facing along the track
    EXPECT_NEAR(b->m_pFishBodyInfo->transform()->localEulerAngles().y, 180, 1e-3);
    b->Call();
    EXPECT_EQ(b->m_fishStatus, S::CALL_FISH_STATUS);
    EXPECT_EQ(anim->plays.back(), "call0");
    for (int i = 0; i < 20; ++i) b->Update();
    EXPECT_EQ(b->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->plays.back(), "swim0");
}

// 130 updates are ten past the 120-frame entrance, so time alone does not release this boss: the
// outer status stays ENTER_SCREEN_STATUS with the inner phase at SPEAK. HandleBossSpeakFinal then
// switches to swimming at once, without waiting for an Update.
TEST_F(ByBossTest, WithAStoryTheBossStandsAndSpeaksUntilTheSpeechEnds) {
    auto b = boss(3);
    LogCapture capture;
    for (int i = 0; i < 130; ++i) b->Update();
    EXPECT_EQ(b->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(b->m_enterScreenStatus, By_BossFish::EnterScreenStatus::SPEAK);
    EXPECT_EQ(anim->plays.back(), "speak0");
    EXPECT_EQ(capture.count("speak start not implement"), 1);
    b->HandleBossSpeakFinal();
    EXPECT_EQ(b->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->plays.back(), "swim0");
}

// Both bosses are alive together, so a shared body would show as equal pointers. At the end the
// body must be destroyed and not pooled, hence the null reference together with an empty pool for
// "401".
TEST_F(ByBossTest, EachBossGetsANewBodyThatIsDestroyedAtItsEnd) {
    auto first = boss(0);
    auto second = boss(0);
    engine::SceneObject* a = first->m_pFishBodyInfo.get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, second->m_pFishBodyInfo.get());
    first->HandleOutBoard();
    first->Update();
    EXPECT_EQ(first->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(first->m_pFishBodyInfo.get(), nullptr);
    EXPECT_FALSE(anim->fish.contains(first.get()));
    EXPECT_TRUE(c->m_dicGOPool[key("401")].empty());
}

// ---- egg and mermaid ----

class ByEggTest : public ByKindsTest {
protected:
    // The baked entry is what lets type 402 be set up; type 403 below has a body but no entry and
    // is refused. The long track keeps the walk from being cut short.
    ByEggTest() {
        track(1, 1000);
        playing->baked[402] = 7;
    }
};

TEST_F(ByEggTest, TheStandByWalkTakesTheActionsTheFishHas) {
    body(402, {{"swim0", 1.0f}, {"standby0", 0.6f}, {"standby1", 0.8f}, {"dead0", 0.5f}});
    auto* egg = new By_Egg(&fish());
    std::unique_ptr<By_Egg> own(egg);
    ASSERT_TRUE(egg->SetFishInfo(record(402, 1)));
    EXPECT_EQ(egg->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(egg->m_iChangeTime, 150);
    EXPECT_EQ(egg->m_lisStandByAniName, (std::vector<std::string>{"standby0", "standby1"}));
    EXPECT_EQ(egg->m_lisStandByAniTime, (std::vector<int32_t>{18, 28}));
    EXPECT_EQ(egg->GetSpeakPos().y, egg->By_FishBase::GetSpeakPos().y + 40);
    // This update just ends the entrance; the 150 swimming updates are counted after it.
    egg->Update();
    EXPECT_EQ(egg->m_fishStatus, S::NORMAL_FISH_STATUS);
    // The prepared draw picks the action by index: 1 gives "standby1", whose 28 frames become the
    // length of the phase. After 27 updates the egg still stands by, and the 28th returns it to
    // swimming.
    draws({1});
    for (int i = 0; i < 150; ++i) egg->Update();
    EXPECT_FALSE(egg->m_bSwim);
    EXPECT_EQ(anim->plays.back(), "standby1");
    EXPECT_EQ(egg->m_iChangeNormalTime, 28);
    for (int i = 0; i < 27; ++i) egg->Update();
    EXPECT_FALSE(egg->m_bSwim);
    egg->Update();
    EXPECT_TRUE(egg->m_bSwim);
    EXPECT_EQ(anim->plays.back(), "swim0");
    // An action that ends early ends its phase.
    egg->m_pAnimation->stop();
    draws({0});
    egg->Update();
    EXPECT_EQ(anim->plays.back(), "standby0");
    // The roll leans 20 degrees, toward the swim direction.
    EXPECT_EQ(egg->m_pFishBodyInfo->transform()->rotation(), engine::Quaternion::euler(0, 90, 20));
}

TEST_F(ByEggTest, AnEggWithoutBakedDataIsRefused) {
    body(403, {{"swim0", 1.0f}});
    By_Egg egg(&fish());
    LogCapture capture;
    EXPECT_FALSE(egg.SetFishInfo(record(403, 1)));
    EXPECT_EQ(capture.count("鱼403在本地库中不存在"), 1);
}

// A length of 0 means no time limit, not a phase that is already over. Counting it down like the
// others would end the swim on the first step.
TEST_F(ByEggTest, APhaseOfLengthZeroEndsOnlyWithItsAction) {
    body(402, {{"standby0", 0.6f}});  // no "swim0": the swim phase has length 0
    By_Egg egg(&fish());
    ASSERT_TRUE(egg.SetFishInfo(record(402, 1)));
    EXPECT_EQ(egg.m_iChangeTime, 0);
    // Some action has to be playing, otherwise the next update in the swim phase would take it as
    // finished and end the phase.
    egg.m_pAnimation->play("standby0");
    egg.Update();
    for (int i = 0; i < 5; ++i) egg.Update();
    EXPECT_TRUE(egg.m_bSwim);
    egg.m_pAnimation->stop();
    egg.Update();
    EXPECT_FALSE(egg.m_bSwim);
}

TEST_F(ByEggTest, TheMermaidHidesItsSecondLook) {
    body(404, {{"swim0", 1.0f}});
    playing->baked[404] = 4;
    auto* b = c->GetGameObject(key("404"));
    // The second look has to sit under the body's child "404", so the pooled body is taken out,
    // extended and put back before the mermaid claims it.
    engine::SceneObject::create("404_1", b->transform()->find("404"));
    c->ReturnGameObject(key("404"), b, true);
    By_Mermaid m(&fish());
    ASSERT_TRUE(m.SetFishInfo(record(404, 1)));
    ASSERT_NE(m.m_fishRender_1.get(), nullptr);
    EXPECT_FALSE(m.m_fishRender_1->activeSelf());
    EXPECT_TRUE(m.m_lisStandByAniName.empty());
}

// ---- small kinds ----

TEST_F(ByKindsTest, TheSmallKindsTurnAndActAsTheirTablesSay) {
    track(1, 100);
    // Seats 0 and 2 cover both sides of the seat > 1 rule: the crab is turned 180 degrees for the
    // first and not for the second, with the same pitch of -10. The body is registered inside the
    // loop because each crab takes one.
    for (int32_t seat : {0, 2}) {
        seatSelf(seat);
        body(405, {{"swim0", 1.0f}});
        By_CrabKing crab(&fish());
        ASSERT_TRUE(crab.SetFishInfo(record(405, 1)));
        crab.Update();
        EXPECT_EQ(crab.m_pFishBodyInfo->transform()->rotation(),
                  engine::Quaternion::euler(-10, seat > 1 ? 0.0f : 180.0f, 0))
            << seat;
    }
    body(406, {{"swim0", 1.0f}, {"change0", 1.0f}});
    By_CrownPufferKing king(&fish());
    ASSERT_TRUE(king.SetFishInfo(record(406, 1)));
    EXPECT_EQ(anim->plays.back(), "change0");
    body(63, {{"swim0", 1.0f}});
    By_FishBase* horse = make(63, 1);
    EXPECT_NE(dynamic_cast<By_NormalSeaHorse*>(horse), nullptr);
}

TEST_F(ByKindsTest, EveryTypeTheFactoryMapsGetsItsKind) {
    struct Case {
        int32_t type;
        bool (*is)(By_FishBase*);
    };
    // A dynamic_cast is enough for the special kinds, but type 12 needs the exact typeid: any of
    // the derived kinds would pass a cast to By_FishBase, and a wrong mapping would go unnoticed.
    for (const Case& k : {Case{27, [](By_FishBase* f) { return dynamic_cast<By_NumbFish*>(f) != nullptr; }},
                          Case{29, [](By_FishBase* f) { return dynamic_cast<By_AllScreenBomb*>(f) != nullptr; }},
                          Case{42, [](By_FishBase* f) { return dynamic_cast<By_Helmet*>(f) != nullptr; }},
                          Case{63, [](By_FishBase* f) { return dynamic_cast<By_NormalSeaHorse*>(f) != nullptr; }},
                          Case{69, [](By_FishBase* f) { return dynamic_cast<By_GoldFish*>(f) != nullptr; }},
                          Case{71, [](By_FishBase* f) { return dynamic_cast<By_GoldFish*>(f) != nullptr; }},
                          Case{91, [](By_FishBase* f) { return dynamic_cast<By_BonusFish*>(f) != nullptr; }},
                          Case{1000, [](By_FishBase* f) { return dynamic_cast<By_Bucket*>(f) != nullptr; }},
                          Case{1001, [](By_FishBase* f) { return dynamic_cast<By_Bucket*>(f) != nullptr; }},
                          Case{1002, [](By_FishBase* f) { return dynamic_cast<By_Mejillon*>(f) != nullptr; }},
                          Case{12, [](By_FishBase* f) { return typeid(*f) == typeid(By_FishBase); }}})
        EXPECT_TRUE(k.is(fish().GetFishClass(k.type))) << k.type;
}

}  // namespace
}  // namespace bytest
