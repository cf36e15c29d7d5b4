// The five titles' jackpot counters over the shared odometer: layouts, carries,
// refresh while moving, the squash reset, and what differs per title.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Game_Logic/Brak/Brak_NumMain.h"
#include "Game_Logic/Grelb/Grelb_NumMain.h"
#include "Game_Logic/Olvo/Olvo_NumMain.h"
#include "Game_Logic/Quolvanth/Quolvanth_NumMain.h"
#include "Game_Logic/Tramvel/Tramvel_NumMain.h"
#include "OdometerFixture.h"
#include "engine/core/Transform.h"

namespace odotest {
namespace {

// Per title: how a test makes its counter and hands in a value.
struct Tramvel {
    using Jp = Tramvel_NumJp;
    // Twelve steps of 4 cover 48 of the 50, so the digit turns on the 13th step.
    static constexpr int kStepFrames = 13;  // 50 at 200 * 0.02 per fixed step
    static Jp* make(engine::SceneObject* node) {
        Jp* jp = node->add<Jp>();
        Tramvel_NumMain::getInstance()->AddJp(jp, 1);
        return jp;
    }
    // The same value fills all five arguments, so it does not matter which one a counter added
    // under index 1 reads.
    static void refresh(double v) { Tramvel_NumMain::getInstance()->RefreshJpData(v, v, v, v, v); }
    static void reset() { Tramvel_NumMain::getInstance()->ResetJpData(0); }
    // The tests reset index 0 and expect their own counter there, so the manager must not carry
    // this one into the next test.
    static void done() { engine::destroyNow(Tramvel_NumMain::getInstance()->sceneObject()); }
};
struct Quolvanth {
    using Jp = Quolvanth_NumJp;
    static constexpr int kStepFrames = 13;
    static Jp* make(engine::SceneObject* node) {
        Jp* jp = node->add<Jp>();
        Quolvanth_NumMain::getInstance()->AddJp(jp, 1);
        return jp;
    }
    static void refresh(double v) { Quolvanth_NumMain::getInstance()->RefreshJpData(0, v); }
    static void reset() { Quolvanth_NumMain::getInstance()->ResetJpData(0); }
    static void done() { engine::destroyNow(Quolvanth_NumMain::getInstance()->sceneObject()); }
};
struct Brak {
    using Jp = Brak_NumJp;
    // Eight steps cover 32 of the 34 and the ninth passes it. The image nodes made for this suite
    // are 50 high, so the spacing is the title's own and not taken from them.
    static constexpr int kStepFrames = 9;  // 34 at 4 per fixed step
    static Jp* make(engine::SceneObject* node) {
        Jp* jp = node->add<Jp>();
        Brak_NumMain::getInstance()->AddJp(jp, 1);
        // A refresh before this call stores its value but sets nothing up on screen, so the shared
        // tests would find no digits.
        Brak_NumMain::getInstance()->InitComplete();
        return jp;
    }
    static void refresh(double v) { Brak_NumMain::getInstance()->RefreshJpData(v, v, v, v, v); }
    static void reset() { Brak_NumMain::getInstance()->ResetJpData(0); }
    static void done() { engine::destroyNow(Brak_NumMain::getInstance()->sceneObject()); }
};
struct Grelb {
    using Jp = Grelb_NumJp;
    // At 10 per step the 50 high interval is covered in exactly 5 steps.
    static constexpr int kStepFrames = 5;  // 500 * 0.02 = 10, the cap
    static Jp* make(engine::SceneObject* node) {
        Jp* jp = node->add<Jp>();
        Grelb_NumMain::getInstance()->AddJp(jp, 1);
        return jp;
    }
    static void refresh(double v) { Grelb_NumMain::getInstance()->RefreshJpData(v); }
    static void reset() { Grelb_NumMain::getInstance()->ResetJpData(); }
    static void done() { engine::destroyNow(Grelb_NumMain::getInstance()->sceneObject()); }
};
// This manager is not handed a finished counter. It gets a parent and a node name and keeps the
// counter in its record, which is why the node is moved under a parent first and the counter is
// read back from info().
struct Olvo {
    using Jp = Olvo_NumJp;
    static constexpr int kStepFrames = 13;
    static Jp* make(engine::SceneObject* node) {
        auto* parent = engine::SceneObject::create("olvo_root");
        node->transform()->setParent(parent->transform(), false);
        Olvo_NumMain* m = Olvo_NumMain::getInstance();
        // Clearing first leaves no records of an earlier user, so tier 0 below is the only one.
        m->ClearJp();
        m->AddJp(0, 50, 200, parent->transform(), node->name(), "", "");
        m->InitComplete();
        return m->info(0, "test").pNumJp.get();
    }
    static void refresh(double v) {
        // The array is read by tier, and a second entry would throw because only tier 0 exists.
        // The cast drops a fraction.
        Olvo_NumMain::getInstance()->RefreshJpData(engine::Array<int64_t>{static_cast<int64_t>(v)});
    }
    static void reset() { Olvo_NumMain::getInstance()->ResetJpData(0); }
    static void done() { Olvo_NumMain::getInstance()->ClearJp(); }
};

// Runs the same tests against each title through the T struct. The base fixture is built first, so
// the host and the fixed clock are there when T::make adds components. Being a template, its
// members are reached through this-> in the tests.
template <class T>
class JackpotCounter : public OdometerTest {
protected:
    using Jp = typename T::Jp;
    JackpotCounter() { jp = T::make(counterNode("jp", 9, 2)); }
    // Runs before the base class destroys its engine host, so the managers are cleaned up while
    // the engine still stands.
    ~JackpotCounter() override { T::done(); }

    // The shown places, highest first, with the separators that stand active.
    std::string shown() const {
        std::string s;
        // Counts k from the highest index down to 0; the test happens before the decrement, so the
        // unsigned index never wraps inside the loop.
        for (size_t k = jp->m_lstRollers.size(); k-- > 0;) {
            auto* r = jp->m_lstRollers[k].get();
            if (!r->sceneObject()->activeSelf()) continue;
            s += std::to_string(r->m_iCurNum);
            // For k below 3 this wraps to a huge number, but the k % 3 and k > 0 checks keep it
            // from being used. With 1,234 the separator 0 follows k = 3, and separator 1 would
            // follow k = 6.
            const size_t comma = k / 3 - 1;
            if (k % 3 == 0 && k > 0 && comma < jp->m_lstCommas.size() && jp->m_lstCommas[comma]->activeSelf()) s += ",";
        }
        return s;
    }
    // Places count from 1 at the units, while the list is indexed from 0.
    auto* place(int d) const { return jp->m_lstRollers[static_cast<size_t>(d - 1)].get(); }
    bool comma(int k) const { return jp->m_lstCommas[static_cast<size_t>(k)]->activeSelf(); }
    // The digit the middle image shows (its node is named after it).
    std::string middle(int d) const { return place(d)->getGridFromBottom(1)->sceneObject()->name(); }

    Jp* jp = nullptr;
};

using Titles = ::testing::Types<Tramvel, Quolvanth, Brak, Grelb, Olvo>;
TYPED_TEST_SUITE(JackpotCounter, Titles);

// The order matters because carries and separators are addressed by position: index 0 has to be
// the units, and comma_z the separator between hundreds and thousands.
TYPED_TEST(JackpotCounter, CollectsPlacesAndSeparatorsInOrder) {
    ASSERT_EQ(this->jp->m_lstRollers.size(), 9u);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(this->place(d)->Digit(), d);
    ASSERT_EQ(this->jp->m_lstCommas.size(), 2u);
    EXPECT_EQ(this->jp->m_lstCommas[0]->name(), "comma_z");
}

TYPED_TEST(JackpotCounter, LaysOutTheValue) {
    struct Case {
        double value;
        const char* shown;
        bool comma0, comma1;
    };
    // The cases run on one counter, so places shown for a long value have to hide again for a
    // short one. Zero hides even the units. The ten digits of 1234567890 do not fit nine places,
    // so the leading 1 is dropped.
    for (const Case& c : {Case{1234, "1,234", true, false}, Case{0, "", false, false},
                          Case{1234567890, "234,567,890", true, true}, Case{7, "7", false, false}}) {
        SCOPED_TRACE(c.value);
        TypeParam::refresh(c.value);
        EXPECT_EQ(this->shown(), c.shown);
        EXPECT_EQ(this->comma(0), c.comma0);
        EXPECT_EQ(this->comma(1), c.comma1);
    }
    TypeParam::refresh(1234);
    EXPECT_FALSE(this->place(5)->sceneObject()->activeSelf());
    EXPECT_EQ(this->middle(4), "1");
    EXPECT_EQ(this->middle(1), "4");
}

// Starting at 999, the units turn to 0 and owe the tens a step, the tens do the same to the
// hundreds, and the hundreds to the thousands, which are hidden until then.
TYPED_TEST(JackpotCounter, UnitsStepAtTheTitlesPaceAndCarryIntoAHiddenPlace) {
    TypeParam::refresh(999);
    EXPECT_TRUE(this->place(1)->m_bUtRolling);
    // One step short of the pace the digit must still be the old one, which pins the step count
    // from both sides.
    this->fixed(TypeParam::kStepFrames - 1);
    EXPECT_EQ(this->place(1)->m_iCurNum, 9);
    this->fixed(1);
    EXPECT_EQ(this->place(1)->m_iCurNum, 0);
    EXPECT_EQ(this->middle(1), "0");
    EXPECT_TRUE(this->place(2)->m_bUtRolling);  // the tens owe one step
    // The carry runs up through tens and hundreds into the hidden thousands.
    for (int i = 0; i < 2000 && !this->place(4)->sceneObject()->activeSelf(); ++i) this->fixed(1);
    // The units have rolled on meanwhile; the carry left 1,00x.
    EXPECT_EQ(this->shown().substr(0, 4), "1,00");
    EXPECT_EQ(this->place(4)->m_iCurNum, 1);
    EXPECT_TRUE(this->comma(0));
    EXPECT_FALSE(this->place(4)->m_bUtRolling);  // shows 1 at once, without rolling
    // The tens had only one step to make, so they rest again once it is done.
    EXPECT_FALSE(this->place(2)->m_bUtRolling);
    EXPECT_TRUE(this->place(1)->m_bUtRolling);  // the units never stop
}

// Calls the carry entry directly, both times before the tens have moved. The second carry must add
// to the pool and not be lost: 5 goes to 6 and then 7, using up the pool of 2. The units start at
// 5, so their own carry into the tens is still five digits away.
TYPED_TEST(JackpotCounter, TwoCarriesMakeTwoStepsInARow) {
    TypeParam::refresh(55);
    this->jp->OnRlloIntoA(2);
    this->jp->OnRlloIntoA(2);
    EXPECT_EQ(this->place(2)->m_iRollPool, 2);
    // The bound ends the test with a failure instead of a hang if the place never stops.
    for (int i = 0; i < 2000 && this->place(2)->m_bUtRolling; ++i) this->fixed(1);
    EXPECT_EQ(this->place(2)->m_iCurNum, 7);
    EXPECT_EQ(this->place(2)->m_iRollPool, 0);
}

// A refresh swaps the digits but must not snap the images back, or a counter refreshed often would
// jitter. Three steps plus the one at the end stay below the shortest pace, 5, so no digit turns
// between the two readings.
TYPED_TEST(JackpotCounter, RefreshWhileMovingKeepsImagesWhereTheyStand) {
    TypeParam::refresh(10);
    this->fixed(3);
    const float y = this->place(1)->getGridFromBottom(2)->posY();
    TypeParam::refresh(42);
    EXPECT_EQ(this->shown(), "42");
    EXPECT_FLOAT_EQ(this->place(1)->getGridFromBottom(2)->posY(), y);
    EXPECT_TRUE(this->place(1)->m_bUtRolling);
    this->fixed(1);
    EXPECT_GT(this->place(1)->getGridFromBottom(2)->posY(), y);
}

TYPED_TEST(JackpotCounter, ResetSquashesThenGrowsBackShowingTheStoredValue) {
    TypeParam::refresh(300);
    // Gives the screen and the stored value different contents, so the later check can tell which
    // of them the reset brings back.
    this->jp->Init(5);  // shown, not stored
    TypeParam::reset();
    this->fixed(14);  // 0.28 s
    EXPECT_GT(this->jp->transform()->localScale().y, 0);
    EXPECT_LT(this->jp->transform()->localScale().y, 0.1f);
    // Still the 5 from Init: the value changes only when the squash is complete.
    EXPECT_FALSE(this->place(3)->sceneObject()->activeSelf());
    this->fixed(2);  // past 0.3 s: squashed, then growing with the value
    // Compares just the first two digits, since the units may already be rolling on from 0.
    EXPECT_EQ(this->shown().substr(0, 2), "30");
    EXPECT_LT(this->jp->transform()->localScale().y, 0.5f);
    // Now 31 steps, or 0.62 s, have passed since the reset, enough for both the squash and the
    // growth.
    this->fixed(15);
    EXPECT_FLOAT_EQ(this->jp->transform()->localScale().y, 1);
    EXPECT_TRUE(this->place(1)->m_bUtRolling);
}

using OdometerTitles = OdometerTest;

// Both titles hide the images above and below the window through their alpha. Their rest positions
// differ: the middle image stands at 0 in Quolvanth and at 6 in Grelb.
TEST_F(OdometerTitles, QuolvanthAndGrelbFadeTheOuterImagesAtEachSetUp) {
    struct Case {
        const char* title;
        float midY;
    };
    Quolvanth_NumJp* q = counterNode("q", 3, 0)->add<Quolvanth_NumJp>();
    Quolvanth_NumMain::getInstance()->AddJp(q, 0);
    Quolvanth_NumMain::getInstance()->RefreshJpData(0, 5);
    Grelb_NumJp* g = counterNode("g", 3, 0)->add<Grelb_NumJp>();
    Grelb_NumMain::getInstance()->AddJp(g, 0);
    Grelb_NumMain::getInstance()->RefreshJpData(5);
    for (auto [r, midY] : {std::pair<JpNumRollerT<Quolvanth_NumKinds>*, float>{q->m_lstRollers[0].get(), 0}}) {
        EXPECT_FLOAT_EQ(r->getGridFromBottom(1)->posY(), midY);
        EXPECT_FLOAT_EQ(r->getGridFromBottom(0)->gridImage->color().a, 0);
        EXPECT_FLOAT_EQ(r->getGridFromBottom(1)->gridImage->color().a, 1);
    }
    auto* gr = g->m_lstRollers[0].get();
    EXPECT_FLOAT_EQ(gr->getGridFromBottom(1)->posY(), 6);
    EXPECT_FLOAT_EQ(gr->getGridFromBottom(2)->gridImage->color().a, 0);
    engine::destroyNow(Quolvanth_NumMain::getInstance()->sceneObject());
    engine::destroyNow(Grelb_NumMain::getInstance()->sceneObject());
}

// The stored value and the picture are separate here: the first refresh fills m_iJpdata alone, and
// it takes another one after InitComplete to build the images. The counter added under index 2
// shows the first argument, 1234, so its units read 4.
TEST_F(OdometerTitles, BrakRollsOnlyAfterInitCompleteAndPrefixesSpritesByTier) {
    Brak_NumMain* m = Brak_NumMain::getInstance();
    m->LoadNumIcon(digits("major_"));
    Brak_NumJp* jp = counterNode("b", 4, 1, 34)->add<Brak_NumJp>();
    m->AddJp(jp, 2);
    m->RefreshJpData(1234, 0, 0, 0, 0);
    EXPECT_TRUE(jp->m_lstRollers[0]->m_lstNumIcons.empty());  // nothing set up on screen
    EXPECT_EQ(m->m_iJpdata[0], 1234);
    m->InitComplete();
    m->RefreshJpData(1234, 0, 0, 0, 0);
    EXPECT_EQ(jp->m_lstRollers[0]->m_iCurNum, 4);
    auto* mid = jp->m_lstRollers[0]->getGridFromBottom(1);
    ASSERT_TRUE(mid->gridImage->sprite());
    EXPECT_EQ(mid->gridImage->sprite()->name(), "major_4");
    // The upper image rests one spacing of 34 above the middle one.
    EXPECT_FLOAT_EQ(jp->m_lstRollers[0]->getGridFromBottom(2)->posY(), 34);
    m->ClearJp();
    EXPECT_FALSE(m->bInit);
    engine::destroyNow(m->sceneObject());
}

// With nothing stored yet the counter falls back to zero, which hides the units too. Twenty steps
// are 0.4 s, past the 0.3 s squash at which the value is set. Only one counter was added, so index
// 1 throws.
TEST_F(OdometerTitles, ResetBeforeTheFirstRefreshShowsZero) {
    Tramvel_NumJp* jp = counterNode("t", 3, 0)->add<Tramvel_NumJp>();
    Tramvel_NumMain::getInstance()->AddJp(jp, 0);
    Tramvel_NumMain::getInstance()->ResetJpData(0);
    fixed(20);
    EXPECT_FALSE(jp->m_lstRollers[0]->sceneObject()->activeSelf());
    EXPECT_THROW(Tramvel_NumMain::getInstance()->ResetJpData(1), std::out_of_range);
    engine::destroyNow(Tramvel_NumMain::getInstance()->sceneObject());
}

// Entries are handled in order, so 12 is already stored for tier 0 when 34 finds no tier 1 and
// throws. Rolling starts only after the whole array went through, hence the idle units.
TEST_F(OdometerTitles, OlvoMissingTierIsAScriptErrorAfterTheEarlierEntries) {
    auto* root = engine::SceneObject::create("root");
    counterNode("a", 3, 0, 50, root->transform());
    Olvo_NumMain* m = Olvo_NumMain::getInstance();
    m->ClearJp();
    m->AddJp(0, 50, 5000, root->transform(), "a", "", "");
    m->InitComplete();
    EXPECT_THROW(m->RefreshJpData(engine::Array<int64_t>{12, 34}), std::out_of_range);
    Olvo_NumJp* jp = m->info(0, "test").pNumJp.get();
    EXPECT_EQ(m->info(0, "test").iJpData, 12);
    EXPECT_FALSE(jp->m_lstRollers[0]->m_bUtRolling);  // no roll started
    EXPECT_THROW(m->ResetJpData(3), std::out_of_range);
    EXPECT_THROW(m->setJPRollSpeed(3, 1), std::out_of_range);
    m->RefreshJpData(engine::Array<int64_t>{12});
    // Full speed and a step cap of one interval: one digit per fixed step.
    fixed(1);
    // 5000 * 0.02 would be 100, but the cap holds the move to 50, so the units go from 2 to 3 and
    // not further.
    EXPECT_EQ(jp->m_lstRollers[0]->m_iCurNum, 3);
    m->ClearJp();
    EXPECT_TRUE(m->pDictInfos.empty());
    EXPECT_FALSE(Olvo_NumMain::bInitCompleted);
}

}  // namespace
}  // namespace odotest
