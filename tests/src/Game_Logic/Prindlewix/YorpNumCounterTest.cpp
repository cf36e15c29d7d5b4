// The YORP jackpot counter: digits and separators, counting, carries into
// hidden wheels, truncation, large values and the fold.
#include <gtest/gtest.h>

#include <string>

#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/Prindlewix/Bindings.h"
#include "Game_Logic/Prindlewix/YORP_NumMain.h"
#include "engine/core/Time.h"
#include "engine/tween/Bindings.h"

namespace slotoldtest {
namespace {

class YorpNumCounterTest : public SlotOldTest {
protected:
    YorpNumCounterTest() {
        registerPrindlewixBindings();
        engine::registerTweenBindings();
        engine::Time::setFixedDeltaTime(0.02f);
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("jp");
        for (int d = 1; d <= 8; ++d) {
            auto* w = engine::SceneObject::createWith<engine::RectTransform>(std::to_string(d), obj->transform());
            auto* img = engine::SceneObject::createWith<engine::RectTransform>("digit", w->transform());
            static_cast<engine::RectTransform*>(img->transform())->setSizeDelta({30, 50});
            img->add<engine::Image>();
        }
        // Descending names: the thousands separator first.
        engine::SceneObject::create("comma_b", obj->transform());
        engine::SceneObject::create("comma_a", obj->transform());
        jp = obj->add<YORP_NumJp>();
        main = YORP_NumMain::getInstance();
        main->AddJp(jp, 3);
    }
    ~YorpNumCounterTest() override {
        if (main) engine::destroyNow(main->sceneObject());
    }
    // The digits shown, highest first, with separators.
    std::string shown() const {
        std::string s;
        for (size_t k = jp->m_lstRollers.size(); k-- > 0;) {
            YORP_NumRoller* w = jp->m_lstRollers[k].get();
            if (!w->sceneObject()->activeSelf()) continue;
            s += std::to_string(w->m_iCurNum);
            if ((k == 3 && jp->m_lstCommas[0]->activeSelf()) || (k == 6 && jp->m_lstCommas[1]->activeSelf())) s += ",";
        }
        return s;
    }
    void fixed(int n) {
        for (int i = 0; i < n; ++i) host.step(0.02);
    }
    YORP_NumJp* jp = nullptr;
    YORP_NumMain* main = nullptr;
};

TEST_F(YorpNumCounterTest, ShowsTheValueAndCountsTenASecond) {
    main->RefreshJpData(1234);
    EXPECT_EQ(jp->JpIndex, 3);
    EXPECT_EQ(shown(), "1,234");
    EXPECT_TRUE(jp->m_lstCommas[0]->activeSelf());
    EXPECT_FALSE(jp->m_lstCommas[1]->activeSelf());
    fixed(50);  // one second
    EXPECT_EQ(shown(), "1,244");
}

TEST_F(YorpNumCounterTest, CarriesRollHigherWheelsSlowerAndShowHiddenOnes) {
    main->RefreshJpData(999);
    EXPECT_EQ(shown(), "999");
    fixed(5);  // 0.1 s: the units step carries into the tens
    EXPECT_EQ(jp->m_lstRollers[0]->m_iCurNum, 0);
    EXPECT_TRUE(jp->m_lstRollers[1]->m_bUtRolling);
    fixed(10);  // 0.2 s: the tens step carries into the hundreds
    EXPECT_EQ(jp->m_lstRollers[1]->m_iCurNum, 0);
    EXPECT_FALSE(jp->m_lstRollers[1]->m_bUtRolling);
    EXPECT_TRUE(jp->m_lstRollers[2]->m_bUtRolling);
    fixed(20);  // 0.4 s: the hundreds carry finds the thousands wheel hidden
    EXPECT_EQ(jp->m_lstRollers[2]->m_iCurNum, 0);
    EXPECT_TRUE(jp->m_lstRollers[3]->sceneObject()->activeSelf());
    EXPECT_EQ(jp->m_lstRollers[3]->m_iCurNum, 1);
    EXPECT_TRUE(jp->m_lstCommas[0]->activeSelf());
    EXPECT_TRUE(jp->m_lstRollers[0]->m_bUtRolling);  // the units never stop
    EXPECT_EQ(shown().substr(0, 4), "1,00");
}

TEST_F(YorpNumCounterTest, ZeroTruncationAndLargeValues) {
    main->RefreshJpData(0);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(jp->m_lstCommas[0]->activeSelf());
    fixed(50);
    EXPECT_EQ(shown(), "");  // the hidden units wheel does not roll
    main->RefreshJpData(12.9);
    EXPECT_EQ(main->m_iJpdata, 12);
    EXPECT_EQ(shown(), "12");
    main->RefreshJpData(16777217.0);  // beyond single precision's whole numbers
    EXPECT_EQ(shown(), "16,777,217");
    main->RefreshJpData(5e12);  // beyond 32 bits: saturates
    EXPECT_EQ(main->m_iJpdata, 2147483647);
}

TEST_F(YorpNumCounterTest, FoldResetsToTheLastValueAndKeepsCounting) {
    main->RefreshJpData(500);
    fixed(10);
    EXPECT_EQ(shown(), "502");
    main->ResetJpData();
    for (int i = 0; i < 16; ++i) host.step(0.02);  // 0.32 s: folded and set again
    EXPECT_EQ(shown().substr(0, 2), "50");
    host.stepFrames(20, 0.02);
    EXPECT_FLOAT_EQ(jp->transform()->localScale().y, 1);
    EXPECT_TRUE(jp->m_lstRollers[0]->m_bUtRolling);
}

}  // namespace
}  // namespace slotoldtest
