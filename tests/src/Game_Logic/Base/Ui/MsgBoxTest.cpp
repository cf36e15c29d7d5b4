/*
 * Covers the two blocking overlays of the hall: the message box and the lock bar. Requests enter
 * through CMsgBox, which passes them to the one Bs_MsgBox instance; that shows one request at a
 * time and moves on to the next when a button is pressed. The lock bar is made on its first real
 * lock and rebuilt when the current game needs the other orientation. Both are steered by static
 * switches, some of which serve for one use and are then cleared, so a test sets them right before
 * the call they are meant for.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenScaler.h"

namespace {

using uitest::UiTest;
using MsgBoxTest = UiTest;

// The position is relative to the button's parent, which is how the expected values below are
// given.
engine::Vector3 posOf(const engine::Ref<engine::Button>& b) { return b->transform()->localPosition(); }

// The three calls at the top must neither fail nor create a box; LoadUI is what builds it.
TEST_F(MsgBoxTest, StaticsDoNothingBeforeTheBoxExists) {
    Bs_MsgBox::HideUI();
    Bs_MsgBox::ClearMsg();
    Bs_MsgBox::DestroyUI();
    EXPECT_EQ(Bs_MsgBox::instance(), nullptr);
    Bs_MsgBox::LoadUI();
    Bs_MsgBox* box = Bs_MsgBox::instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->sceneObject()->name(), "msgBox");
    EXPECT_TRUE(box->sceneObject()->keptAcrossScenes());
    EXPECT_FALSE(box->rootObject->activeSelf());
    EXPECT_EQ(box->transform()->localPosition(), (engine::Vector3{0, 0, -200}));
    // This link is how CMsgBox::showWithMsg reaches the box, so LoadUI has to run before a request
    // can be seen.
    EXPECT_EQ(CMsgBox::sharedInst().m_sMsgBoxImp, box);
    EXPECT_EQ(box->GetSceneObject("root/content"), box->textMsg->sceneObject());
    Bs_MsgBox::LoadUI();  // one box for the run
    EXPECT_EQ(Bs_MsgBox::instance(), box);
}

// The position depends on the game id and on whether there is a cancel button. The pair lies
// symmetrically around x = 0, and a single OK button moves to the centre.
TEST_F(MsgBoxTest, ButtonsArePlacedPerButtonSetAndGame) {
    addGame(57, "fish57", true, true);
    Bs_MsgBox::LoadUI();
    Bs_MsgBox* box = Bs_MsgBox::instance();
    ASSERT_NE(box, nullptr);
    // Game 57 places the pair at -120 and 120 with y = -160. Without cancel its OK button goes to
    // x = 0 but keeps y = -160, so the height goes by the game and not by the button set. Game 8
    // has no values of its own and gets the same 105 as game 0.
    const struct {
        bool withCancel;
        int32_t game;
        engine::Vector3 ok, cancel;
    } cases[] = {
        {true, 550, {-90, -94, 0}, {90, -94, 0}},   {true, 56, {-120, -94, 0}, {120, -94, 0}},
        {true, 57, {-120, -160, 0}, {120, -160, 0}}, {true, 0, {-105, -94, 0}, {105, -94, 0}},
        {true, 8, {-105, -94, 0}, {105, -94, 0}},    {false, 57, {0, -160, 0}, {}},
        {false, 0, {0, -94, 0}, {}},
    };
    for (const auto& c : cases) {
        AppInfo::iGameId = c.game;
        int answered = 0;
        VoidFunc ok = [&] { ++answered; };
        // An empty function means that there is no cancel choice, and the box then hides that
        // button. Both branches must have the type VoidFunc for the conditional to compile.
        VoidFunc cancel = c.withCancel ? VoidFunc([&] { ++answered; }) : VoidFunc();
        CMsgBox::showWithMsg("pick", ok, cancel);
        ASSERT_TRUE(box->rootObject->activeSelf()) << c.game;
        EXPECT_EQ(posOf(box->btnOk), c.ok) << c.game << " " << c.withCancel;
        EXPECT_TRUE(box->btnOk->sceneObject()->activeSelf());
        EXPECT_EQ(box->btnCancel->sceneObject()->activeSelf(), c.withCancel) << c.game;
        if (c.withCancel) {
            EXPECT_EQ(posOf(box->btnCancel), c.cancel) << c.game;
        }
        // Answering empties the box before the next round. Otherwise the next request would wait
        // behind this one and its layout would not be applied.
        box->btnOk->press();
        EXPECT_EQ(answered, 1);
        EXPECT_FALSE(box->rootObject->activeSelf());
    }
    EXPECT_EQ(effects.front(), "lobby/sounds/sounds@btn_common");
}

// bShowClose applies to the next request shown and to no later one. The close button gives the
// same answer as cancel.
TEST_F(MsgBoxTest, CloseButtonShowsOnceAndAnswersLikeCancel) {
    Bs_MsgBox::LoadUI();
    Bs_MsgBox* box = Bs_MsgBox::instance();
    std::vector<std::string> said;
    Bs_MsgBox::bShowClose = true;
    CMsgBox::showWithMsg("first", [&] { said.push_back("ok1"); }, [&] { said.push_back("cancel1"); });
    CMsgBox::showWithMsg("second", [&] { said.push_back("ok2"); }, [&] { said.push_back("cancel2"); });
    EXPECT_TRUE(box->btnExit->sceneObject()->activeSelf());
    // Already cleared while the first request is on screen, so the waiting second request can't
    // pick it up.
    EXPECT_FALSE(Bs_MsgBox::bShowClose);
    box->btnExit->press();
    // One press answers one request: "cancel1" is recorded, and the second request comes up
    // without having been answered.
    EXPECT_EQ(said, std::vector<std::string>{"cancel1"});
    EXPECT_EQ(effects.back(), "lobby/sounds/sounds@btn_negative");
    // The next request: no close button.
    EXPECT_EQ(box->textMsg->text(), "second");
    EXPECT_FALSE(box->btnExit->sceneObject()->activeSelf());
    box->btnCancel->press();
    EXPECT_EQ(said.back(), "cancel2");
}

TEST_F(MsgBoxTest, CountdownShowsOnlyWithATime) {
    Bs_MsgBox::LoadUI();
    Bs_MsgBox* box = Bs_MsgBox::instance();
    // A time of -1 means no countdown, and both the label and the object around it stay off.
    CMsgBox::sharedInst().show("no clock", [] {}, {}, true, -1);
    EXPECT_FALSE(box->textTimer->enabled());
    EXPECT_FALSE(box->objTime->activeSelf());
    // The first request has to be answered, or the one with the clock would wait behind it.
    box->btnOk->press();
    CMsgBox::sharedInst().show("clock", [] {}, {}, true, 5);
    EXPECT_TRUE(box->textTimer->enabled());
    EXPECT_TRUE(box->objTime->activeSelf());
    EXPECT_EQ(box->textTimer->text(), "5");
    host.stepFrames(75, 1.0 / 30);  // two and a half seconds of real time
    // After 75 frames of 1/30 s, 2.5 s have passed. Two whole seconds are off the 5, so the label
    // reads 3.
    EXPECT_EQ(box->textTimer->text(), "3");
}

// ClearMsg drops the waiting requests and leaves the shown one to be answered, while HideUI at the
// end takes the box away without an answer.
TEST_F(MsgBoxTest, ClearMsgKeepsTheShownRequestAndTheCanvasFollowsTheGame) {
    addGame(9, "slot9", false);
    Bs_MsgBox::LoadUI();
    Bs_MsgBox* box = Bs_MsgBox::instance();
    int oks = 0;
    CMsgBox::showWithMsg("one", [&] { ++oks; });
    CMsgBox::showWithMsg("two", [&] { ++oks; });
    Bs_MsgBox::ClearMsg();
    EXPECT_TRUE(box->rootObject->activeSelf());
    EXPECT_EQ(box->canvasScaler->referenceResolution, (engine::Vector2{1280, 720}));
    EXPECT_EQ(box->canvasScaler->matchWidthOrHeight, 0.0f);
    box->btnOk->press();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(box->rootObject->activeSelf());  // "two" was dropped

    AppInfo::iGameId = 9;  // a portrait game
    CMsgBox::showWithMsg("portrait", [] {});
    // For a portrait game the reference size is swapped and the scaler matches the height (1)
    // instead of the width (0). The scaler is set when a request is shown, so changing the game id
    // comes first.
    EXPECT_EQ(box->canvasScaler->referenceResolution, (engine::Vector2{720, 1280}));
    EXPECT_EQ(box->canvasScaler->matchWidthOrHeight, 1.0f);
    Bs_MsgBox::HideUI();
    EXPECT_FALSE(box->rootObject->activeSelf());
    EXPECT_FALSE(box->IsVisible());
}

using LockbarTest = UiTest;

// The silent switch swallows one lock and is then used up. The tip mask needs both showTipMask and
// a text before it is drawn.
TEST_F(LockbarTest, SilentOnceSkipsOneLockAndTheTipMaskNeedsATip) {
    Bs_Lockbar::s_bSilentOnce = true;
    Bs_Lockbar::DoLock();
    EXPECT_EQ(Bs_Lockbar::_instance.get(), nullptr);  // nothing built, nothing shown
    EXPECT_FALSE(Bs_Lockbar::s_bSilentOnce);
    Bs_Lockbar::showTipMask = true;
    Bs_Lockbar::DoLock();
    Bs_Lockbar* bar = Bs_Lockbar::_instance.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sceneObject()->name(), "lockBar");
    EXPECT_FALSE(bar->sceneObject()->keptAcrossScenes());
    EXPECT_TRUE(bar->rootObject->activeSelf());
    EXPECT_FALSE(bar->imgTipMask->enabled());  // no tip: no background

    Bs_Lockbar::showEnterTip = "loading";
    Bs_Lockbar::DoLock();
    EXPECT_EQ(bar->txtRollTip->text(), "loading");
    EXPECT_TRUE(bar->imgTipMask->enabled());
    auto* rect = dynamic_cast<engine::RectTransform*>(bar->imgTipMask->transform());
    // The mask is fitted to the text with a fixed margin, 50 wider and 10 taller than the text's
    // preferred size.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, bar->txtRollTip->preferredWidth() + 50);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, bar->txtRollTip->preferredHeight() + 10);

    // One unlock after several locks hides it; the tip settings are cleared.
    Bs_Lockbar::UnLock();
    EXPECT_FALSE(bar->rootObject->activeSelf());
    EXPECT_TRUE(Bs_Lockbar::showEnterTip.empty());
    EXPECT_FALSE(Bs_Lockbar::showTipMask);
}

// Portrait and landscape use different templates, "lock_bar" and "hlock_bar", so a change of
// orientation can't be served by the existing bar.
TEST_F(LockbarTest, RebuiltForTheGamesOrientation) {
    addGame(9, "slot9", false);
    addGame(57, "fish57", true, true);
    AppInfo::iGameId = 9;
    Bs_Lockbar::DoLock();
    Bs_Lockbar* portrait = Bs_Lockbar::_instance.get();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(requested.back(), "lobby/common/ui/lock_bar");
    EXPECT_EQ(Bs_Lockbar::GetInst(), portrait);  // same orientation: kept
    AppInfo::iGameId = 57;
    // GetInst itself compares the orientation and replaces the bar, so a pointer taken earlier
    // must not be used after the game has changed.
    Bs_Lockbar* landscape = Bs_Lockbar::GetInst();
    ASSERT_NE(landscape, nullptr);
    EXPECT_NE(landscape, portrait);
    EXPECT_EQ(requested.back(), "lobby/common/ui/hlock_bar");
    Bs_Lockbar::showEnterTip = "kept until the old bar goes";
    // Destroying the old bar clears the static tip even though the new bar is in use. A tip set in
    // the same frame as a rebuild is therefore gone when the frame ends.
    host.step(0.02);  // the old bar is destroyed at the end of the frame
    EXPECT_TRUE(Bs_Lockbar::showEnterTip.empty());
}

// On the desktop agent the bar's camera covers just part of the screen's width, and its canvas is
// laid out for the window's size instead of a fixed one.
TEST_F(LockbarTest, DesktopAgentSplitsTheScreen) {
    setAgent(Bs_AgentConf::kWinAgent);
    Bs_GlobalData::pResolution = {1600, 900};
    Bs_Lockbar::DoLock();
    Bs_Lockbar* bar = Bs_Lockbar::_instance.get();
    ASSERT_NE(bar, nullptr);
    auto* cam = bar->transform()->find("camera")->sceneObject()->get<engine::Camera>();
    EXPECT_FLOAT_EQ(cam->rect.width, Bs_GlobalData::current()->mainCameraWidth_h);
    auto* scaler = bar->transform()->find("lock_bar")->sceneObject()->get<engine::ScreenScaler>();
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1600, 900}));
    // pResolution is static, so the changed size is put back for the tests that follow.
    Bs_GlobalData::pResolution = {1280, 720};
}

}  // namespace

namespace {

// Sets the static switches from a script and reads them back on both sides. Results are kept in
// script globals, which C++ fetches after the script has ended.
TEST_F(LockbarTest, ScriptsLockAndShowBoxes) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    // The tip is copied to a global before UnLock, because unlocking clears the tip settings.
    ASSERT_TRUE(lua->doString(R"(
        Bs_MsgBox.LoadUI(nil)
        Bs_Lockbar.s_bSilentOnce = true
        Bs_Lockbar.DoLock()
        silentCleared = not Bs_Lockbar.s_bSilentOnce
        Bs_Lockbar.showEnterTip = "wait"
        Bs_Lockbar.DoLock()
        tip = Bs_Lockbar.GetInst().txtRollTip.text
        Bs_Lockbar.UnLock()
        Bs_MsgBox.bShowClose = true
    )"));
    EXPECT_TRUE(lua->global("silentCleared").truthy());
    EXPECT_EQ(lua->global("tip").toString(), "wait");
    ASSERT_NE(Bs_MsgBox::instance(), nullptr);
    EXPECT_TRUE(Bs_MsgBox::bShowClose);
    lua->close();
}

}  // namespace
