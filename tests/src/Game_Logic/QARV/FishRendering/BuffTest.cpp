/*
 * Checks the life of buffs on a fish: the updater takes them from a pool shared through
 * BuffSystem, updates them each frame, and gives them back when they end or are removed. Test
 * buffs and the registered callbacks write to one journal, so its order shows which hook ran
 * before which callback. The pool is global, so it is destroyed before and after each test to keep
 * idle counts exact.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/DefaultFishBuffUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/BuffSystem.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/HitBuff.h"
#include "RenderFixture.h"
#include "support/LogCapture.h"

namespace {

using Journal = std::vector<std::string>;

// A kind that records its life and ends after `life` updates.
class CountBuff : public IBuffLogic {
public:
    // Static because the pool makes the buffs and a test can't hand them anything directly. SetUp
    // must point it at a live journal before the first buff is created, as the hooks use it
    // without a null check.
    static inline Journal* journal = nullptr;
    static inline int nextLife = 1;
    int GetTypeID() override { return 7; }
    float GetDuration() override { return static_cast<float>(life); }
    bool CanCreate(IBuffContext*) override { return true; }
    void OnBuffCreate(IBuffContext*) override {
        // Read on each create, not in a constructor, so a buff reused from the pool starts with a
        // full life again.
        life = nextLife;
        journal->push_back("create");
    }
    void OnBuffRefresh(IBuffContext*) override { journal->push_back("refresh"); }
    void BuffUpdate(IBuffContext*) override { --life; }
    void OnBuffRemove(IBuffContext*) override { journal->push_back("remove"); }
    int life = 0;
};
// Its own type ID makes it a separate kind when added, but it still counts as a CountBuff where
// derived kinds are accepted.
class OtherCountBuff : public CountBuff {
public:
    int GetTypeID() override { return 8; }
};

class BuffTest : public renderfixture::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        CountBuff::journal = &journal;
        CountBuff::nextLife = 1;
        BuffSystem::Destroy();
        updater.OnFishResetInfo(&fish, info);
        updater.RegisterOnBuffAdd(added);
        updater.RegisterOnBuffRemove(removed);
    }
    void TearDown() override { BuffSystem::Destroy(); }

    Journal journal;
    QARV_FishGeneralInfo info;
    DefaultFishBuffUpdater updater;
    IFishBuffUpdater::BuffCallback added{[this](IBuffLogic*) { journal.push_back("added"); }};
    IFishBuffUpdater::BuffCallback removed{[this](IBuffLogic*) { journal.push_back("removed"); }};
};

// The second add takes another buff from the pool, finds the kind already there and gives the new
// one back, so "create" appears once and one buff is idle. The third add borrows that same spare,
// so the pool stops growing.
TEST_F(BuffTest, AKindTwiceKeepsOneBuffRefreshesItAndTheAddedCallbacksRunTwice) {
    updater.AddBuff<CountBuff>();
    updater.AddBuff<CountBuff>();
    EXPECT_EQ(updater.Buffs().size(), 1u);
    EXPECT_EQ(journal, (Journal{"create", "added", "added", "refresh"}));
    EXPECT_EQ(BuffSystem::Instance()->IdleCount(BuffKind::Of<CountBuff>()), 1u);  // the spare waits in the pool
    updater.AddBuff<CountBuff>();
    EXPECT_EQ(BuffSystem::Instance()->IdleCount(BuffKind::Of<CountBuff>()), 1u);  // steady
}

// Both have a life of 1, so a single update must take two buffs out of the list it is walking.
// Running out calls OnBuffRemove only, while an explicit removal also runs the removed callbacks.
TEST_F(BuffTest, BuffsEndingInTheSameFrameAllGoWithoutARemovedCallback) {
    CountBuff::nextLife = 1;
    updater.AddBuff<CountBuff>();
    updater.AddBuff<OtherCountBuff>();
    journal.clear();
    updater.OnMonoUpdate();
    EXPECT_TRUE(updater.Buffs().empty());
    EXPECT_EQ(journal, (Journal{"remove", "remove"}));
    EXPECT_EQ(BuffSystem::Instance()->IdleCount(BuffKind::Of<CountBuff>()), 1u);
    EXPECT_EQ(BuffSystem::Instance()->IdleCount(BuffKind::Of<OtherCountBuff>()), 1u);
}

// Adding matches the exact kind, so the CountBuff joins the derived buff instead of refreshing it.
// Removing accepts derived kinds and takes the earliest, which leaves type 7.
TEST_F(BuffTest, RemoveTakesTheFirstOfItsKindDerivedKindsIncluded) {
    updater.AddBuff<OtherCountBuff>();
    updater.AddBuff<CountBuff>();
    EXPECT_TRUE(updater.ContainsBuff<OtherCountBuff>());
    journal.clear();
    updater.RemoveBuff<CountBuff>();  // the derived one came first
    ASSERT_EQ(updater.Buffs().size(), 1u);
    EXPECT_EQ(updater.Buffs()[0]->GetTypeID(), 7);
    EXPECT_FALSE(updater.ContainsBuff<OtherCountBuff>());
    EXPECT_EQ(journal, (Journal{"remove", "removed"}));
    updater.RemoveAllBuff();
    EXPECT_EQ(journal, (Journal{"remove", "removed", "remove", "removed"}));
    journal.clear();
    updater.RemoveAllBuff();  // empty: nothing
    updater.RemoveBuff<CountBuff>();
    EXPECT_TRUE(journal.empty());
}

TEST_F(BuffTest, UnregisteredCallbacksAndDestroy) {
    updater.UnregisterOnBuffAdded(added);
    updater.AddBuff<CountBuff>();
    EXPECT_EQ(journal, (Journal{"create"}));
    // Destroying empties the list without calling OnBuffRemove, which is why the final journal has
    // two "create" entries but one "remove".
    updater.OnDestroy();
    EXPECT_TRUE(updater.Buffs().empty());
    EXPECT_EQ(BuffSystem::Instance()->IdleCount(BuffKind::Of<CountBuff>()), 0u);  // dropped, not pooled
    updater.AddBuff<CountBuff>();
    updater.RemoveAllBuff();
    EXPECT_EQ(journal, (Journal{"create", "create", "remove"}));  // no callbacks left
}

TEST_F(BuffTest, HitBuffShowsTheOverlayForATenthOfASecondAndRestartsPooled) {
    fish.m_pFishBodyInfo = body;
    fish.fishRenderer = renderer();
    auto* hitOverlay = dynamic_cast<OnHitColorChangeBehaviour*>(r->HitBehaviour());
    updater.AddBuff<HitBuff>();
    ASSERT_EQ(updater.Buffs().size(), 1u);
    EXPECT_EQ(hitOverlay->State(), OnHitColorChangeBehaviour::EHitColorState::FadeIn);
    // The steps add up to 0.06 and then 0.12 seconds, one on each side of the 0.1 limit, so the
    // buff survives the first update and ends in the second.
    host.step(0.06);
    updater.OnMonoUpdate();
    EXPECT_EQ(updater.Buffs().size(), 1u);
    host.step(0.06);
    updater.OnMonoUpdate();
    EXPECT_TRUE(updater.Buffs().empty());
    EXPECT_EQ(hitOverlay->State(), OnHitColorChangeBehaviour::EHitColorState::FadeOut);
    updater.AddBuff<HitBuff>();  // the pooled one
    ASSERT_EQ(updater.Buffs().size(), 1u);
    EXPECT_FLOAT_EQ(updater.Buffs()[0]->GetDuration(), 0.1f);
}

TEST_F(BuffTest, HitBuffRefusesFishOutOfNormalAndForeignContexts) {
    fish.m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    updater.AddBuff<HitBuff>();
    EXPECT_TRUE(updater.Buffs().empty());
    HitBuff h;
    IBuffContext foreign;
    EXPECT_FALSE(h.CanCreate(&foreign));
    // A count of exactly one means that only the foreign context is reported as an error; refusing
    // the dead fish is an ordinary outcome.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "HitBuff"), 1);
}

}  // namespace
