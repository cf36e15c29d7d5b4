// The Crimb title's flying piece, flying egg and egg-laying swan.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SlotBaseOld/SlotOldFixture.h"
#include "Game_Logic/Crimb/UI/Crimb_FlyCrimb.h"
#include "Game_Logic/Crimb/UI/Crimb_FlyEgg.h"
#include "Game_Logic/Crimb/UI/Crimb_Swan_Animation.h"
#include "Game_Logic/Utils/Bezier.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/MathUtil.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testsupport::LogCapture;

// Triggers fired on an animator without a controller show as one error line each.
int fired(const LogCapture& log, const std::string& trigger) {
    // Counts error lines by the quoted parameter name; the closing quote in the pattern keeps a
    // trigger from matching a longer name that starts the same way.
    return log.count(engine::log::Level::Error, "SetTrigger: parameter '" + trigger + "'");
}

// The piece plays its sounds through the asset cache, which needs the device's
// storage root: the older slots' fixture provides it.
class CrimbFly : public slotoldtest::SlotOldTest {
protected:
    // The curve under test runs from a piece at (0, 0) to the collector at (300, 100), pulled by
    // the handle at (0, 200). The animator gets no controller on purpose, since its error lines
    // are how the tests see which trigger fired.
    CrimbFly() {
        SceneObject* t = SceneObject::create("collector");
        t->transform()->setPosition({300, 100, 0});
        collector = t;
        SceneObject* h = SceneObject::create("handle");
        h->transform()->setPosition({0, 200, 0});
        handle = h;
        counter = SceneObject::createWith<engine::RectTransform>("total")->add<engine::Label>();
        playerAnim = t->add<engine::StateAnimator>();
        lv3 = SceneObject::create("lv3fx");
        effect = SceneObject::create("arrive");
    }
    // A hidden piece at (0, 0) wired to the collector; shown, it flies.
    Crimb_FlyCrimb* piece(int samples) {
        SceneObject* obj = SceneObject::createWith<engine::RectTransform>("piece");
        // Hidden before the flying component is added, because being shown is what starts the
        // flight. A piece that was active here would start before its target, handle and counter
        // are wired below.
        obj->setActive(false);
        obj->add<engine::Image>();
        auto* p = obj->add<Crimb_FlyCrimb>();
        p->moveCount = samples;
        p->target = collector;
        p->pointGameObject = handle;
        p->totalText = counter;
        p->playerAnimator = playerAnim;
        p->lv3_Effect = lv3;
        p->effect = effect;
        p->type = 3;
        p->index = 8;
        // Packs both callback arguments into one number, so type 3 with index 8 is recorded as
        // 308. The callback captures the fixture, so a piece must not report after its test has
        // ended.
        p->onComplete = [this](int32_t type, int32_t index) { reports.push_back(type * 100 + index); };
        return p;
    }
    SceneObject* collector = nullptr;
    SceneObject* handle = nullptr;
    engine::Label* counter = nullptr;
    engine::StateAnimator* playerAnim = nullptr;
    SceneObject* lv3 = nullptr;
    SceneObject* effect = nullptr;
    std::vector<int> reports;
};

// Follows one whole flight: showing the piece takes sample 1 at once, each frame takes one more,
// and the frame after the last sample does the arrival work. With 40 samples that makes 39 frames
// of flight and a 40th for the report.
TEST_F(CrimbFly, PieceFliesTheCurveShrinkingThenReportsAndHides) {
    Crimb_FlyCrimb* p = piece(40);
    p->transform()->setLocalScale({1, 1, 1});
    counter->setText("3/30");
    effect->setActive(true);
    p->sceneObject()->setActive(true);
    EXPECT_FALSE(effect->activeSelf());
    // The second argument is the handle as an offset from the start and the last is the end as a
    // position. Here the start is (0, 0), so offset and position are the same numbers.
    Utilities::Bezier curve({0, 0, 0}, {0, 200, 0}, {0, 0, 0}, {300, 100, 0});
    const Vector3 first = curve.GetPointAtTime(0.02f);
    EXPECT_EQ(p->transform()->position(), Vector3(first.x, first.y, 0));  // the first sample at once
    EXPECT_FLOAT_EQ(p->transform()->localScale().x, 0.992f);
    for (int k = 1; k < 40; ++k) host.step(0.02);
    // Sample k lies at 0.02 * k on the curve, so the 40th is at 0.8: the piece arrives short of
    // the collector's own position.
    const Vector3 last = curve.GetPointAtTime(0.8f);
    EXPECT_NEAR(p->transform()->position().x, last.x, 1e-3);
    EXPECT_NEAR(p->transform()->position().y, last.y, 1e-3);
    EXPECT_EQ(p->transform()->position().z, 0);
    // Each sample takes 0.008 off the scale, the first one included, so 40 samples leave 0.68.
    EXPECT_NEAR(p->transform()->localScale().x, 1 - 40 * 0.008f, 1e-5);
    EXPECT_TRUE(reports.empty());
    host.step(0.02);  // the frame after the last sample
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(reports, std::vector<int>{308});
    EXPECT_EQ(counter->text(), "4/30");
    // On arrival only the image is switched off. The object itself stays active for a while, and
    // hiding it at once would stop the work still pending on it.
    EXPECT_FALSE(p->selfImage->enabled());
    EXPECT_TRUE(p->sceneObject()->activeSelf());
    // 31 frames are 0.62 s, enough for the wait after arrival to end. The piece then hides and
    // puts back its image, position and scale, ready to be shown again.
    host.stepFrames(31, 0.02);
    EXPECT_FALSE(p->sceneObject()->activeSelf());
    EXPECT_TRUE(p->selfImage->enabled());
    EXPECT_EQ(p->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(p->transform()->localScale(), Vector3(1, 1, 1));
}

// Each arrival adds one to C in a "C/N" text and fires at most one trigger, chosen from the new
// count. For N = 9 the levels change at 3 and 6, and 9 explodes; for N = 30, a count of 13 is past
// the first third and so hits level 2. A count already beyond N, such as 31/30, fires nothing.
TEST_F(CrimbFly, CounterAndLevelTriggers) {
    struct Case { const char* before; const char* after; const char* trigger; bool lv3Shown; };
    const std::vector<Case> cases = {
        {"8/9", "9/9", "eff_explode", true},
        {"2/9", "3/9", "plomb_lv_1to2", true},
        {"5/9", "6/9", "plomb_lv_2to3", true},
        {"6/9", "7/9", "Magicplomb_hit_lv3", true},
        {"0/9", "1/9", "Magicplomb_hit_lv1", true},
        {"0/30", "1/30", "Magicplomb_hit_lv1", false},
        {"12/30", "13/30", "Magicplomb_hit_lv2", false},
        {"30/30", "31/30", nullptr, true},
    };
    // All rows share the fixture's counter, animator and lv3 object, and lv3 is not reset between
    // them. A row whose arrival leaves lv3 alone would show the state of the row before, so mind
    // this when reordering or adding rows.
    for (const Case& c : cases) {
        LogCapture log;
        counter->setText(c.before);
        Crimb_FlyCrimb* p = piece(3);
        p->sceneObject()->setActive(true);
        // Three samples need three frames: the first is taken on showing, two follow, and the
        // third frame is the arrival.
        host.stepFrames(3, 0.02);
        EXPECT_EQ(counter->text(), c.after) << c.before;
        EXPECT_EQ(lv3->activeSelf(), c.lv3Shown) << c.before;
        // Checks every trigger name and not just the expected one, so a second trigger fired by
        // the same arrival fails the row. A null trigger expects zero for all six.
        for (const char* t : {"eff_explode", "plomb_lv_1to2", "plomb_lv_2to3", "Magicplomb_hit_lv1",
                              "Magicplomb_hit_lv2", "Magicplomb_hit_lv3"})
            EXPECT_EQ(fired(log, t), c.trigger && std::string(c.trigger) == t ? 1 : 0) << c.before << " " << t;
        // The piece has reported but is still waiting to hide. Destroying it keeps it away from
        // the objects that the next row uses.
        engine::destroyNow(p->sceneObject());
    }
}

// The hold flag suppresses only the counter and its trigger; the arrival effect and the report
// still happen. The same goes for a counter text that can't be parsed, which is left as it is and
// logged once.
TEST_F(CrimbFly, HeldPieceLeavesTheCounterAndBadTextIsLogged) {
    LogCapture log;
    counter->setText("8/9");
    Crimb_FlyCrimb* p = piece(2);
    p->holdFlag = true;
    p->sceneObject()->setActive(true);
    host.stepFrames(2, 0.02);
    EXPECT_EQ(counter->text(), "8/9");
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(fired(log, "eff_explode"), 0);
    engine::destroyNow(p->sceneObject());

    counter->setText("eight");
    Crimb_FlyCrimb* q = piece(2);
    q->sceneObject()->setActive(true);
    host.stepFrames(2, 0.02);
    EXPECT_EQ(counter->text(), "eight");
    EXPECT_EQ(log.count(engine::log::Level::Error, "is not C/N"), 1);
    EXPECT_EQ(reports.size(), 2u);
}

// Hiding after 4 of 10 samples has to cancel the flight, and the 20 frames that follow are more
// than the rest of it would need.
TEST_F(CrimbFly, HidingStopsTheFlightAndShowingStartsAnew) {
    counter->setText("0/9");
    Crimb_FlyCrimb* p = piece(10);
    p->sceneObject()->setActive(true);
    host.stepFrames(4, 0.02);
    p->sceneObject()->setActive(false);
    host.stepFrames(20, 0.02);
    EXPECT_TRUE(reports.empty());
    p->sceneObject()->setActive(true);
    // This is the check that the flight restarts at sample 1. The report count below can't tell,
    // because a resumed flight would also be done within ten frames.
    EXPECT_EQ(p->moveFlag, 1);
    host.stepFrames(10, 0.02);
    EXPECT_EQ(reports.size(), 1u);
}

class CrimbEgg : public ::testing::Test {
protected:
    CrimbEgg() {
        // The egg's own canvas is nested: a root canvas would hold the egg's
        // transform to the screen.
        SceneObject* ui = SceneObject::createWith<engine::RectTransform>("ui");
        ui->add<engine::Canvas>();
        SceneObject* obj = SceneObject::createWith<engine::RectTransform>("egg", ui->transform());
        canvas = obj->add<engine::Canvas>();
        canvas->overrideSorting = true;
        anim = obj->add<engine::StateAnimator>();
        egg = obj->add<Crimb_FlyEgg>();
        SceneObject* h = SceneObject::create("handle");
        h->transform()->setPosition({-100, 300, 0});
        egg->pointGameObject = h;
        for (int k = 0; k < 3; ++k) {
            SceneObject* t = SceneObject::create("nest" + std::to_string(k));
            t->transform()->setPosition({100.0f * k, -200, 0});
            // The nests start hidden so that an active one can only mean that the egg arrived
            // there.
            t->setActive(false);
            egg->targets.emplace_back(t);
        }
        host.step(0.02);  // the first frame: turn per frame, animator, canvas
    }
    // Frames of flight for n samples: from sample 1, 5 a frame until the
    // 15th step, then as many as the steps taken.
    static int flightFrames(int n) {
        // For 800 samples, 14 steps of 5 bring i to 71. Steps 15 to 40 add their own number each
        // and bring it to 786, and step 41 passes 800, so the flight takes 41 steps.
        int i = 1, steps = 0;
        while (i < n) {
            ++steps;
            i += steps > 14 ? steps : 5;
        }
        return steps;
    }
    engine::EngineHost host;
    engine::Canvas* canvas = nullptr;
    engine::StateAnimator* anim = nullptr;
    Crimb_FlyEgg* egg = nullptr;
};

// Follows one egg through its three phases: flight on sorting order 23, arrival on order 1 with
// the nest revealed, and the return to its start, hidden, on order 21. The animator is off from
// the start of the flight until that return.
TEST_F(CrimbEgg, FliesGrowingAndTurningThenRevealsTheTarget) {
    EXPECT_FLOAT_EQ(egg->rotate, -48.803f / 800);
    const Vector3 start = egg->transform()->position();
    egg->Fly(2, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 23);
    EXPECT_FALSE(anim->enabled());
    // The egg's start depends on its canvas, so it is read before Fly and the handle is converted
    // to an offset from it. The nest at (200, -200) goes in as a position.
    Utilities::Bezier curve(start, {-100 - start.x, 300 - start.y, 0}, {0, 0, 0}, {200, -200, 0});
    const Vector3 s1 = curve.GetPointAtTime(0.00125f * 2);  // sample 1, not sample 0
    EXPECT_NEAR(egg->transform()->position().x, s1.x, 1e-3);
    EXPECT_NEAR(egg->transform()->position().y, s1.y, 1e-3);
    EXPECT_EQ(egg->transform()->position().z, 0);
    EXPECT_FLOAT_EQ(egg->transform()->localScale().x, 1.006f);
    const int frames = flightFrames(800);
    ASSERT_EQ(frames, 41);
    // Fly itself takes the first step, so 40 frames complete all 41 and the nest is still hidden.
    // One more frame does the arrival.
    host.stepFrames(frames - 1, 0.02);
    EXPECT_NEAR(egg->transform()->localScale().x, 1 + frames * 0.006f, 1e-4);
    // The turn per frame is the full angle divided by 800, yet only 41 steps are taken, so the egg
    // turns about -2.5 degrees. deltaAngle is needed because Euler angles may read as 357.5
    // instead.
    EXPECT_NEAR(engine::math::deltaAngle(0, egg->transform()->localEulerAngles().z), frames * egg->rotate, 1e-2);
    EXPECT_FALSE(egg->targets[2]->activeSelf());
    host.step(0.02);
    EXPECT_TRUE(egg->targets[2]->activeSelf());
    EXPECT_FALSE(egg->targets[1]->activeSelf());
    EXPECT_EQ(canvas->sortingOrder(), 1);
    EXPECT_EQ(egg->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(egg->transform()->localRotation(), engine::Quaternion::identity());
    host.stepFrames(76, 0.02);
    EXPECT_FALSE(egg->sceneObject()->activeSelf());
    EXPECT_EQ(egg->transform()->position(), start);
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(canvas->sortingOrder(), 21);
}

// A Fly during a flight drops the first one, so nest 0 stays hidden. The position and scale at
// that moment become the new start, and the egg goes back to those and not to where it first
// stood.
TEST_F(CrimbEgg, SecondFlightStartsWhereTheEggIsAndBadTypesAreRefused) {
    egg->Fly(0, nullptr);
    host.stepFrames(5, 0.02);
    const Vector3 mid = egg->transform()->position();
    const Vector3 midScale = egg->transform()->localScale();
    egg->Fly(1, nullptr);
    // The flight takes 41 steps and the return is done within 76 frames, so 48 + 80 covers both
    // with some to spare.
    host.stepFrames(48 + 80, 0.02);
    EXPECT_TRUE(egg->targets[1]->activeSelf());
    EXPECT_FALSE(egg->targets[0]->activeSelf());
    EXPECT_EQ(egg->transform()->position(), mid);
    EXPECT_EQ(egg->transform()->localScale(), midScale);
    LogCapture log;
    // There are three nests, so 3 is just past the end and -1 just before the start; each call is
    // refused with its own error line.
    for (int type : {3, -1}) egg->Fly(type, nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Crimb_FlyEgg.Fly: no target"), 2);
}

TEST(CrimbSwan, LaysEggsOneAfterAnother) {
    engine::EngineHost host;
    SceneObject* obj = SceneObject::create("swan");
    auto* skel = obj->add<engine::SkeletonPlayer>();
    auto model = std::make_shared<engine::SkeletonModel>();
    model->animations = {{"bornegg", 1, {}}, {"idle", 2, {}}};
    skel->setSkeletonData(model);
    auto* swan = obj->add<Crimb_Swan_Animation>();
    for (int k = 0; k < 4; ++k) {
        SceneObject* e = SceneObject::create("egg" + std::to_string(k));
        e->setActive(false);
        swan->eggs.emplace_back(e);
    }
    host.step(0.01);
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& e : swan->eggs) out.push_back(e->activeSelf());
        return out;
    };
    swan->LayEggs(0);
    EXPECT_EQ(skel->current(0)->animation, "bornegg");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    // The first egg shows within the call itself and the others follow over later frames.
    swan->LayEggs(3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    host.step(0.06);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    // Two more frames bring the third egg and show that the laying ends there: the fourth stays
    // hidden because only three were asked for.
    host.step(0.06);
    host.step(0.06);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    LogCapture log;
    // Asking for more eggs than exist is cut to the four there and logged once, not once per
    // missing egg.
    swan->LayEggs(9);
    host.stepFrames(10, 0.06);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "9 eggs asked, 4 there"), 1);
}

}  // namespace
