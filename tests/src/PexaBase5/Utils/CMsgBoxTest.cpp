/*
 * Drives the message box through its shared front object, with a test view standing in for the
 * real window. Requests go into a queue, the view shows one at a time, and pressing a button runs
 * its callback and brings up the next. Countdowns advance as the host steps its frames, and at
 * zero they press a button themselves. The front object outlives the tests, so the fixture
 * attaches a new box and clears the texts for each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/MsgBoxLogic.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace {

// The view: records what the logic asks it to show.
struct TestBox : MsgBoxLogic {
    // Logs the remaining seconds at each display update; -99 marks an update without a current
    // request.
    void UtTimer() override { shownTimes.push_back(m_sConfig ? m_sConfig->time : -99); }
    void CallVisible(bool bVisible) override {
        // The base class must run first, since it does the real showing and hiding; the view just
        // notes the call.
        MsgBoxLogic::CallVisible(bVisible);
        visibility.push_back(bVisible);
    }
    std::string text() const { return m_sConfig ? m_sConfig->strMsg : "<none>"; }
    std::vector<int32_t> shownTimes;
    std::vector<bool> visibility;
};

// Gives the tests a way to mark an object as destroyed while its C++ lifetime goes on.
struct Owner : engine::Object {
    void destroy() { markDestroyed(); }
};

class MsgBox : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset().app.addQuitHook([this] { ++quits; });
        box = engine::SceneObject::create("MsgBox")->add<TestBox>();
        CMsgBox::sharedInst().ImpMsgBox(box);
        LocalizationHelper::Clear("");
    }
    void TearDown() override { LocalizationHelper::Clear(""); }
    // One frame of `dt` seconds of real time on the manual clock.
    void frame(float dt) { host.step(dt); }

    bool quitAsked() const { return engine::Platform::current().app.quitRequested(); }

    engine::EngineHost host;
    TestBox* box = nullptr;
    int quits = 0;
};

TEST_F(MsgBox, SecondInstanceThrows) {
    // The shared instance has to exist before the second construction, or that one would be the
    // first.
    CMsgBox& first = CMsgBox::sharedInst();
    try {
        CMsgBox second;
        FAIL() << "constructed twice";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CMsgBox is singleton");
    }
    EXPECT_EQ(&CMsgBox::sharedInst(), &first);
}

TEST_F(MsgBox, RequestsQueueAndShowOneAtATime) {
    LocalizationHelper::SetData("lobby", "[0]\nfirst=one\nsecond=two\nfmt=(0) of (1) (2)");
    std::vector<std::string> pressed;
    CMsgBox::showWithKey("first", [&] { pressed.push_back("ok1"); });
    CMsgBox::showWithKey("second", [&] { pressed.push_back("ok2"); }, [&] { pressed.push_back("cancel2"); });
    // The text has three placeholders but gets two values, so "(2)" stays as it is. NULL_CALLBACK
    // counts as a callback that does nothing: pressing OK on this box does not quit the app.
    CMsgBox::showWithKeyParam("fmt", CMsgBox::NULL_CALLBACK, nullptr, {"5", "10"});
    CMsgBox::showWithKey("first", nullptr, CMsgBox::NULL_CALLBACK);  // same text again: shown again
    EXPECT_TRUE(CMsgBox::sharedInst().IsVisible());
    EXPECT_EQ(box->text(), "one");
    EXPECT_EQ(box->m_sConfig->btnType, BTN_OK);

    box->CallClickOK();
    EXPECT_EQ(box->text(), "two");
    EXPECT_EQ(box->m_sConfig->btnType, BTN_OKCANCEL);
    box->CallClickCancel();
    EXPECT_EQ(box->text(), "5 of 10 (2)");
    box->CallClickOK();
    EXPECT_EQ(box->text(), "one");
    // The fourth request has a null OK callback, and OK would ask the app to quit. Cancel closes
    // the box without that.
    box->CallClickCancel();
    EXPECT_EQ(box->text(), "<none>");
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok1", "cancel2"}));
    // Four shows and one hide: moving to the next request shows the box again without hiding it in
    // between.
    EXPECT_EQ(box->visibility, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(quitAsked());
}

TEST_F(MsgBox, CallbackQueuesBehindWaitingRequests) {
    std::vector<std::string> order;
    // The request made inside the callback lines up behind "b", which was already waiting.
    CMsgBox::showWithMsg("a", [&] { CMsgBox::showWithMsg("from a"); });
    CMsgBox::showWithMsg("b");
    box->CallClickOK();
    EXPECT_EQ(box->text(), "b");
    // "b" has no OK callback, so an empty default is set to keep the press from requesting a quit.
    box->SetDefFun([] {});
    box->CallClickOK();
    EXPECT_EQ(box->text(), "from a");
}

TEST_F(MsgBox, MissingKeyGivesAnEmptyBox) {
    CMsgBox::showWithKey("lobby.msgbox->nothing");
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(box->text(), "");
}

TEST_F(MsgBox, OkWithoutCallbackRunsTheDefaultOrQuits) {
    int defaults = 0;
    CMsgBox::sharedInst().SetDefFun([&] { ++defaults; });
    CMsgBox::showWithMsg("x");
    CMsgBox::showWithMsg("y");
    box->CallClickOK();
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(box->text(), "y");

    // With the default removed, OK on a request without a callback asks the app to quit. The hook
    // counts that once, and the box still closes.
    CMsgBox::sharedInst().SetDefFun(nullptr);
    box->CallClickOK();
    EXPECT_TRUE(quitAsked());  // the app's quit (hooks run), not the end of this process
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->text(), "<none>");
}

TEST_F(MsgBox, DefaultOfADestroyedOwnerIsNeverCalled) {
    int calls = 0;
    {
        Owner runner;
        // The default is tied to its owner by a reference. Once the owner is marked destroyed the
        // default is skipped, and OK falls back to the quit request.
        CMsgBox::sharedInst().SetDefFun([&] { ++calls; }, engine::Ref<engine::Object>(&runner));
        CMsgBox::showWithMsg("while alive");
        box->CallClickOK();
        EXPECT_EQ(calls, 1);
        runner.destroy();
    }
    CMsgBox::showWithMsg("after");
    box->CallClickOK();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(quitAsked());
}

TEST_F(MsgBox, ClockZeroPressesInTheFirstFrame) {
    int oks = 0;
    // A time of 0 does not press inside show(); the callback waits for the first frame. The false
    // flag selects Cancel, but this request has none, so OK is pressed.
    CMsgBox::sharedInst().show("now", [&] { ++oks; }, nullptr, false, 0);
    EXPECT_EQ(oks, 0);
    frame(0.016f);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(box->IsVisible());
}

TEST_F(MsgBox, CountdownTicksOnRealTimeAndPressesTheDefaultButton) {
    int oks = 0, cancels = 0;
    // Sets a full second to the first tick, so the ticks fall on 1.0, 2.0 and 3.0 s. The display
    // is also updated once when the box opens, which gives the leading 3.
    box->m_fPulseLeftTime = 1.0f;
    CMsgBox::sharedInst().show("count", [&] { ++oks; }, [&] { ++cancels; }, false, 3);
    EXPECT_EQ(box->shownTimes, (std::vector<int32_t>{3}));
    for (int i = 0; i < 5; ++i) frame(0.25f);  // ticks at 1.0 s
    EXPECT_EQ(box->shownTimes, (std::vector<int32_t>{3, 2}));
    for (int i = 0; i < 8; ++i) frame(0.25f);  // 2.0 s and 3.0 s
    EXPECT_EQ(box->shownTimes, (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(cancels, 1);  // in the frame of the tick to 0
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(box->IsVisible());

    // The pulse is not reset: a box closed half-way through a second leaves the
    // rest of that second to the next countdown's first tick.
    CMsgBox::sharedInst().show("closed early", [&] { ++oks; }, nullptr, false, 5);
    frame(0.25f);
    frame(0.25f);
    box->CallClickOK();
    EXPECT_EQ(oks, 1);
    // Two frames of 0.25 s left half a second in the pulse. The next 0.25 s is too short, and 0.3
    // s more passes the mark. The flag is true this time, so OK is pressed and cancels stays at 1.
    CMsgBox::sharedInst().show("again", [&] { ++oks; }, [&] { ++cancels; }, true, 1);
    frame(0.25f);
    EXPECT_EQ(oks, 1);
    frame(0.3f);
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(cancels, 1);
}

TEST_F(MsgBox, NoCountdownNeverPresses) {
    int oks = 0;
    CMsgBox::showWithMsg("stay", [&] { ++oks; });
    for (int i = 0; i < 20; ++i) frame(1.0f);
    EXPECT_EQ(oks, 0);
    // -1 means no countdown: the display is updated once on opening, and 20 s bring no tick.
    EXPECT_EQ(box->shownTimes, (std::vector<int32_t>{-1}));
    EXPECT_TRUE(box->IsVisible());
}

// Does without the fixture, which would attach a box. A request made with no box attached is lost,
// not kept for a later one.
TEST(MsgBoxFacade, WithoutImplementationRequestsAreDropped) {
    engine::EngineHost host;
    CMsgBox::sharedInst().ImpMsgBox(nullptr);
    CMsgBox::showWithMsg("lost");
    EXPECT_FALSE(CMsgBox::sharedInst().IsVisible());
    auto* obj = engine::SceneObject::create("box");
    CMsgBox::sharedInst().ImpMsgBox(obj->add<TestBox>());
    engine::destroyNow(obj);
    EXPECT_EQ(CMsgBox::sharedInst().m_sMsgBoxImp, nullptr);  // a destroyed box detaches itself
}

}  // namespace
