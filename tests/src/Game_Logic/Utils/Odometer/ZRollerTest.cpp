// ZRoller: hiding leading zeros, the shrinking jumps to a target, carries that
// set up hidden places, the end callback, the speed setter and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Game_Logic/Utils/ZRoller.h"
#include "OdometerFixture.h"
#include "engine/core/Transform.h"

namespace odotest {
namespace {

class ZRollerTest : public OdometerTest {
protected:
    ZRollerTest() {
        z = counterNode("z", 6, 1)->add<ZRoller>();
        z->LoadNumIcon(digits("n"));
        z->jpNumName = "n";
        z->OnRollCallback = [this] { ++ends; };
        // Record every units step and every carry into the tens.
        units = z->m_lstRollers[0].get();
    }
    ZRollerBar* bar(int d) const { return z->m_lstRollers[static_cast<size_t>(d - 1)].get(); }
    // Fixed steps until nothing rolls (bounded); returns the steps taken.
    int settle() {
        int n = 0;
        while (z->IsUtRolling() && n < 5000) {
            fixed(1);
            ++n;
        }
        return n;
    }
    ZRoller* z = nullptr;
    ZRollerBar* units = nullptr;
    int ends = 0;
};

TEST_F(ZRollerTest, InitZeroHidingCommasShowsOnlyTheUnits) {
    z->Init(0, true);
    EXPECT_TRUE(bar(1)->sceneObject()->activeSelf());
    EXPECT_EQ(bar(1)->getGridFromBottom(1)->gridImage->sprite()->name(), "n0");
    for (int d = 2; d <= 6; ++d) EXPECT_FALSE(bar(d)->sceneObject()->activeSelf()) << d;
    EXPECT_FALSE(z->m_lstCommas[0]->activeSelf());
    EXPECT_EQ(z->GetCurNum(), 0);
}

TEST_F(ZRollerTest, ATargetOfAThousandIsCountedInShrinkingJumps) {
    z->Init(0, true);
    std::vector<int32_t> carries;
    std::vector<int32_t> tensSetUp;
    // Watch the carries by wrapping the units place's callback.
    auto carry = units->OnRollIntoA;
    units->OnRollIntoA = [&, carry](int32_t d, int32_t amount) {
        carries.push_back(amount);
        carry(d, amount);
        if (tensSetUp.empty()) tensSetUp = {bar(2)->m_iCurNum, bar(2)->m_iRollPool};
    };
    z->StartRoll(1000);
    EXPECT_EQ(z->m_iTotalNum, 1000);
    // The units pool falls 378, 378, 244 and then the place stops.
    std::vector<int32_t> pools;
    for (int i = 0; i < 5000 && units->m_bUtRolling; ++i) {
        const int32_t before = units->m_iRollPool;
        fixed(1);
        if (units->m_iRollPool != before) pools.push_back(before - units->m_iRollPool);
    }
    EXPECT_EQ(pools, (std::vector<int32_t>{378, 378, 244}));
    EXPECT_EQ(carries, (std::vector<int32_t>{37, 38, 25}));
    EXPECT_EQ(tensSetUp, (std::vector<int32_t>{7, 30}));
    settle();
    EXPECT_EQ(z->GetCurNum(), 1000);
    EXPECT_TRUE(bar(4)->sceneObject()->activeSelf());
    EXPECT_TRUE(z->m_lstCommas[0]->activeSelf());
    EXPECT_FALSE(bar(5)->sceneObject()->activeSelf());
    EXPECT_EQ(ends, 1);
}

TEST_F(ZRollerTest, NothingToAddStartsNothing) {
    z->Init(0, true);
    z->StartRoll(0);
    EXPECT_FALSE(z->IsUtRolling());
    fixed(10);
    EXPECT_EQ(ends, 0);
}

TEST_F(ZRollerTest, OneUnitMovesTwoDigitHeights) {
    z->Init(4, true);
    ZRolledNumber* low = units->getGridFromBottom(0);  // shows 5, one step below
    EXPECT_EQ(units->getGridFromBottom(1)->sceneObject()->name(), "4");
    EXPECT_EQ(low->sceneObject()->name(), "5");
    const float start = low->posY();
    z->StartRoll(1);
    for (int i = 0; i < 500 && units->m_bUtRolling; ++i) fixed(1);
    EXPECT_FLOAT_EQ(low->posY() - start, 2 * z->gridInterval);
    EXPECT_EQ(units->m_iCurNum, 5);
    // At rest the image in the window shows the new digit.
    ZRolledNumber* shown = nullptr;
    for (auto& n : units->m_lstNumIcons)
        if (std::fabs(n->posY()) < 1e-3f) shown = n.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sceneObject()->name(), "5");
    EXPECT_EQ(ends, 1);
}

TEST_F(ZRollerTest, ResetMidRollReSetsIdleAndEndsWithoutTheCallback) {
    z->rollSpeed = 10;  // slow: the roll is still running when the squash ends
    z->Init(0, true);
    z->StartRoll(50);
    fixed(2);
    ASSERT_TRUE(z->IsUtRolling());
    z->Reset(77);
    fixed(16);  // the squash is over: the counter shows the reset value, idle
    EXPECT_EQ(z->GetCurNum(), 77);
    EXPECT_FALSE(units->m_bUtRolling);
    settle();
    fixed(20);
    EXPECT_FLOAT_EQ(z->transform()->localScale().y, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(ZRollerTest, AnAmountAddedByTheEndCallbackIsCountedToo) {
    z->Init(0, true);
    z->OnRollCallback = [this] {
        if (++ends == 1) z->StartRoll(4);
    };
    z->StartRoll(3);
    settle();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(z->GetCurNum(), 7);
    EXPECT_EQ(z->m_iTotalNum, 7);
}

TEST_F(ZRollerTest, SpeedSetterByIndex) {
    z->setRollerSpeed(-1, 10);
    for (auto& r : z->m_lstRollers) EXPECT_FLOAT_EQ(r->m_fRollSpeed, 10);
    z->setRollerSpeed(2, 30);
    EXPECT_FLOAT_EQ(bar(3)->m_fRollSpeed, 30);
    z->setRollerSpeed(6, 99);  // past the places: nothing
    EXPECT_FLOAT_EQ(bar(6)->m_fRollSpeed, 10);
    EXPECT_THROW(z->setRollerSpeed(-2, 1), std::out_of_range);
}

TEST_F(ZRollerTest, WithoutHidingLeadingPlacesKeepTheirState) {
    z->Init(123, false);
    EXPECT_EQ(z->GetCurNum(), 0 + 123);
    // Places 4 to 6 were never set up: they stay out of the value.
    EXPECT_FALSE(bar(4)->m_IsShow);
    EXPECT_TRUE(bar(4)->sceneObject()->activeSelf());
}

TEST(ZRollerBare, StartRollWithoutPlacesIsAScriptError) {
    engine::EngineHost host;
    ZRoller* z = engine::SceneObject::create("empty")->add<ZRoller>();
    EXPECT_THROW(z->StartRoll(5), std::logic_error);
}

}  // namespace
}  // namespace odotest
