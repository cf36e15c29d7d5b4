// The game UI's message lock over a real play socket's count, its cached
// script calls, the action buttons, the ready-hand tip, the choice layers and
// the computer's ready tiles.
#include "QeltTableFixture.h"

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Controls.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace qelttable {
namespace {

// Tile number to message byte. The layers turn it back, so a tile sent as B(33) is expected to
// show as 33.
int8_t B(int tile) { return QELT_JudgeCd::MakeCdNumToChar(tile); }

// Puts three kinds of report into one list, so a test can check the order as well as that nothing
// else was sent.
struct ReportingView : QELT_GameViewHandlers {
    std::vector<std::string> calls;
    void CallSpecialBtn(int32_t i) override { calls.push_back("btn " + std::to_string(i)); }
    void CallChiSelect(int32_t i) override { calls.push_back("chi " + std::to_string(i)); }
    void CallSendGangReq(int32_t n) override { calls.push_back("gang " + std::to_string(n)); }
};

class QeltUi : public QeltTable {
protected:
    QeltUi() {
        // A handler left from an earlier test would keep its state, so it is dropped before the
        // new view is set.
        Qelt_MsgHandler::Close();
        Qelt_MsgHandler::GetInst()->SetView(view);
    }
    ~QeltUi() override { Qelt_MsgHandler::Close(); }
    std::shared_ptr<ReportingView> view = std::make_shared<ReportingView>();
};

// Compares two counts: the lock count of the socket, read through logic, and the UI's own
// m_iMsgLockCnt. They can differ, because extending a timed lock raises the first but not the
// second.
class QeltLock : public QeltUi {
protected:
    QeltLock() {
        logic.Initialise();
        // A runner that never starts: only its session is used.
        auto* obj = engine::SceneObject::create("runner");
        // Deactivated before the component is added; the other way round the runner could already
        // begin to wake.
        obj->setActive(false);
        runner = obj->add<Qelt_LogicRunner>();
        runner->m_pGameLogic = &logic;
        Qelt_GlobalData::gameRunner = engine::Ref<Qelt_LogicRunner>(runner);
        ui = uiObject("qelt_game_ui")->add<QELT_GameUI>();
    }
    int socket() { return logic.GetLockStatus(); }

    Lua_GameLogic logic;
    Qelt_LogicRunner* runner = nullptr;
    QELT_GameUI* ui = nullptr;
};

TEST_F(QeltLock, ATimedLockGoesUpAndDownOnce) {
    ui->LockMsg(0.5f);
    // One lock raises both counts by one. After 0.3 + 0.2 = 0.5 s both fall back, and the later
    // step must not take them below zero.
    EXPECT_EQ(socket(), 1);
    EXPECT_EQ(ui->m_iMsgLockCnt, 1);
    ui->Step(0.3f);
    EXPECT_EQ(socket(), 1);
    ui->Step(0.2f);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
    EXPECT_FLOAT_EQ(ui->m_fMsgLockTime, 0);
    ui->Step(1);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
}

TEST_F(QeltLock, OverlappingTimedLocksGiveBackEverySocketLock) {
    ui->LockMsg(0);  // held until released
    ui->LockMsg(0.5f);
    ui->Step(0.2f);
    // 0.3 s of the first timed lock are left, and the new 0.3 s are added to make 0.6. The socket
    // rises to 3, while the UI still counts two locks: the held one and the timed one.
    ui->LockMsg(0.3f);  // extends the running one
    EXPECT_EQ(socket(), 3);
    EXPECT_EQ(ui->m_iMsgLockCnt, 2);
    // 0.1 s remains after this step, so nothing is released yet. The next 0.15 s end the timed
    // lock, which gives back both of its socket locks at once: 3 becomes 1.
    ui->Step(0.5f);
    EXPECT_EQ(socket(), 3);
    ui->Step(0.15f);
    EXPECT_EQ(socket(), 1);
    EXPECT_EQ(ui->m_iMsgLockCnt, 1);
    // Without the clean flag one lock is released, here the one taken with time 0, which no step
    // would have ended.
    ui->UnLockMsg(false);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
}

TEST_F(QeltLock, CleanUnlockLowersTheSocketToZero) {
    ui->LockMsg(0);
    ui->LockMsg(0);
    ui->LockMsg(2);
    EXPECT_EQ(socket(), 3);
    // The clean flag drops the two held locks and the timed one together, and clears the remaining
    // time. Otherwise the step of 3 s below would release the timed lock a second time.
    ui->UnLockMsg(true);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
    EXPECT_FLOAT_EQ(ui->m_fMsgLockTime, 0);
    ui->Step(3);  // the timed lock was dropped with the rest
    EXPECT_EQ(socket(), 0);
}

TEST_F(QeltLock, WithoutAViewOrSessionTheSocketIsLeftAlone) {
    // Letting go of the test's pointer is enough to leave the handler without a view, so the
    // handler does not keep the view alive.
    view.reset();
    ui->LockMsg(0.5f);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->_GetLockStatus(), 0);
    // The UI still counts its own lock even though the socket was not reached.
    EXPECT_EQ(ui->m_iMsgLockCnt, 1);
    ui->Step(0.5f);
    view = std::make_shared<ReportingView>();
    Qelt_MsgHandler::GetInst()->SetView(view);
    // Now the view is back but the session is gone, which is the second reason to leave the socket
    // alone.
    runner->m_pGameLogic = nullptr;
    ui->LockMsg(0);
    EXPECT_EQ(socket(), 0);
}

TEST_F(QeltLock, AClosedUiGivesBackTheTimedLocksItHeld) {
    ui->LockMsg(0.5f);
    // Destroyed with the timed lock still running: no later step could release it, so the UI has
    // to do so on its way out.
    engine::destroyNow(ui->sceneObject());
    EXPECT_EQ(socket(), 0);
}

// ---- script calls ----

TEST_F(QeltUi, ScriptCallsAreCachedButAMissIsNot) {
    testsupport::ScriptHost script;
    ASSERT_TRUE(script.run(R"(
        qelt_game_ui = { Awake = function(t) awoken = true end }
        qelt_clock = {}
    )"));
    // Set before the UI is added, because adding it already calls Awake in the script.
    Qelt_GlobalData::gameSvr = script.lua.get();
    auto* ui = uiObject("ui")->add<QELT_GameUI>();
    EXPECT_TRUE(script.global("awoken").asBool());
    // The table exists but the function does not, so the call gives nil. That miss must not be
    // remembered: once the function is defined, the same call returns 5 * 2 = 10.
    EXPECT_TRUE(ui->CallLuaFunc("qelt_clock", "StartClock", {engine::Value(5)}).isNil());
    ASSERT_TRUE(script.run("qelt_clock.StartClock = function(s) started = s return s * 2 end"));
    EXPECT_EQ(ui->CallLuaFunc("qelt_clock", "StartClock", {engine::Value(5)}).asInt(), 10);
    ui->StartClock(7);
    EXPECT_EQ(script.global("started").asInt(), 7);
    EXPECT_TRUE(ui->CallLuaFunc("nowhere", "f", {}).isNil());
    // This table is made after the UI, so script tables are looked up at the call and not when the
    // UI is created.
    ASSERT_TRUE(script.run("qelt_effect_ui = { PlayAnimHu = function(pos, v) huAt = pos end }"));
    ui->PlayAnimHu(3, {1, 2, 0});
    EXPECT_EQ(script.global("huAt").asInt(), 3);
    // gameSvr is a plain pointer into script, which ends with this test, so it is cleared first.
    Qelt_GlobalData::gameSvr = nullptr;
}

TEST_F(QeltUi, AScriptThatFailsIsLoggedAsAReportedErrorNamingTheCall) {
    testsupport::ScriptHost script;
    ASSERT_TRUE(script.run(R"(qelt_game_ui = { Awake = function(t) error("no start piece") end })"));
    Qelt_GlobalData::gameSvr = script.lua.get();
    // The capture starts before the UI is added, since the error is raised during that call.
    testsupport::LogCapture log;
    auto* ui = uiObject("ui")->add<QELT_GameUI>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(log.count(engine::log::Level::Error, "qelt script qelt_game_ui:Awake failed: "), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no start piece"), 1);
    // A line with this keyword would be left out of error reports, so its absence matters as much
    // as the error text. The component itself must survive the failed Awake.
    EXPECT_EQ(log.count(LogManager::IgnoreReportKeyword), 0);
    Qelt_GlobalData::gameSvr = nullptr;
}

// ---- action buttons ----

class QeltButtons : public QeltUi {
protected:
    QeltButtons() {
        // The shader and the whole button tree are in place before the layer is added, as the
        // tests use the layer right away, without a step.
        engine::Shaders::add(QELT_ActLayer::kGrayShader);
        auto* root = uiObject("act", canvas);
        auto* menu = uiObject("menu", root);
        // The order of the names gives the button indexes: "chi" is 0, "peng" 1, up to "qi" with
        // 5. "cancel" sits outside the menu and is 6.
        for (const char* n : {"chi", "peng", "gang", "ting", "hu", "qi"}) button(menu, n);
        button(root, "cancel");
        act = root->add<QELT_ActLayer>();
    }
    static void button(engine::SceneObject* parent, const char* name) {
        auto* obj = uiObject(name, parent);
        obj->add<engine::Image>()->setMaterial(std::make_shared<engine::Material>("UI/Default"));
        obj->add<engine::Button>();
    }
    bool usable(int i) {
        auto* b = act->m_pBtnAct[size_t(i)].get();
        // Visible is not enough: a button without its flag can stay on show in gray, so it must
        // accept input too.
        return b->sceneObject()->activeInHierarchy() && b->interactable();
    }
    QELT_ActLayer* act = nullptr;
};

TEST_F(QeltButtons, ShowEnablesTheFlaggedButtonsAndPressReportsOnce) {
    EXPECT_FALSE(act->sceneObject()->activeSelf());
    // 7 and -1 lie outside the range 0 to 6 and are ignored, so Show finds no flag and leaves the
    // layer hidden.
    act->SetBtnEnable(7);
    act->SetBtnEnable(-1);
    act->Show();
    EXPECT_FALSE(act->sceneObject()->activeSelf());  // nothing flagged
    act->SetBtnEnable(QELT_ActLayer::BTN_PENG);
    act->SetBtnEnable(QELT_ActLayer::BTN_MOPAI);
    act->Show();
    EXPECT_TRUE(act->sceneObject()->activeSelf());
    EXPECT_TRUE(act->m_pLableCPGTH->activeSelf());
    EXPECT_TRUE(usable(1));
    EXPECT_FALSE(usable(0));
    EXPECT_TRUE(usable(5));
    // Cancel is hidden when it is not flagged, whereas the menu buttons stay and turn gray.
    EXPECT_FALSE(act->m_pBtnAct[6]->sceneObject()->activeSelf());
    EXPECT_EQ(act->m_pImgAct[1]->material(), act->m_pDefaultMaterial);
    EXPECT_EQ(act->m_pImgAct[0]->material(), act->m_pGrayMaterial);
    act->m_pBtnAct[1]->press();
    // The first press hides the layer, so a quick second one must not send another report.
    act->m_pBtnAct[1]->press();
    EXPECT_EQ(view->calls, std::vector<std::string>{"btn 1"});
    EXPECT_FALSE(act->sceneObject()->activeSelf());
}

TEST_F(QeltButtons, TimeOutPressesCancelThenWinThenPass) {
    struct Case {
        std::vector<int> flags;
        const char* pressed;  // "" none
    };
    // When the time runs out, 6 goes before 4 and 4 before 5. With flags 5 and 6 the layer presses
    // 6; with just 0 and 1 it presses nothing and AutoSendCd returns false, since a claim is not
    // made on the player's behalf.
    for (const Case& c : std::vector<Case>{{{4, 5}, "btn 4"}, {{5, 6}, "btn 6"}, {{0, 5}, "btn 5"}, {{0, 1}, ""}}) {
        view->calls.clear();
        // The same layer serves all the cases, so flags from the one before have to be cleared.
        act->ResetActButton();
        for (int f : c.flags) act->SetBtnEnable(f);
        act->Show();
        EXPECT_EQ(act->AutoSendCd(), *c.pressed != 0);
        EXPECT_EQ(view->calls, *c.pressed ? std::vector<std::string>{c.pressed} : std::vector<std::string>{});
    }
}

// ---- ready-hand tip ----

class QeltLayers : public QeltUi {
protected:
    static engine::SceneObject* layerRoot(engine::SceneObject* parent, const char* kind = nullptr) {
        auto* root = uiObject("layer", parent);
        auto* layout = uiObject("layout", root);
        auto* title = uiObject("title", layout);
        uiObject("group1", title);
        uiObject("group2", title);
        // The tip and the computer's tiles have no choice buttons, so kind is left out for them.
        if (kind)
            for (int i = 0; i < 3; ++i) uiObject(std::string(kind) + std::to_string(i), layout)->add<engine::Button>();
        return root;
    }
    static std::vector<int> shownNums(const auto& tiles) {
        std::vector<int> out;
        for (const auto& cd : tiles)
            if (cd && cd->sceneObject()->activeSelf()) out.push_back(cd->GetCdNum());
        return out;
    }
};

TEST_F(QeltLayers, ReadyHandTipShowsTheWinsOfTheChosenDiscard) {
    auto* tip = layerRoot(canvas)->add<QELT_WillListenCdLayer>();
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    // No ready-hand data has been set at this point; 10000 shows the other caption and no tiles.
    tip->ShowTingCd(10000);
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    EXPECT_TRUE(tip->m_pSpriWordTip1->activeSelf());
    EXPECT_FALSE(tip->m_pSpriWordTip0->activeSelf());
    EXPECT_TRUE(shownNums(tip->m_pCdMjs).empty());

    SpcTingInfoDef info;
    info.cCanSendNum = 2;
    info.cCanSendMj[0] = B(0);
    info.cCanSendMj[1] = B(13);
    // The count is 2, so this third entry must be treated as not offered, although it holds a real
    // tile.
    info.cCanSendMj[2] = B(27);  // past the count
    for (auto& list : info.cSendMjHu)
        for (auto& t : list.mjCds) t = -1;
    info.cSendMjHu[1].mjCds[0] = B(2);
    info.cSendMjHu[1].mjCds[2] = B(33);
    tip->SetTingInfo(info);
    tip->ShowTingCd(13);
    EXPECT_TRUE(tip->m_pSpriWordTip0->activeSelf());
    EXPECT_EQ(shownNums(tip->m_pCdMjs), (std::vector<int>{2, 33}));
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    tip->ShowTingCd(0);  // offered, no wins listed
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    // Shown again by hand, so that the next call can prove it changes nothing.
    tip->setVisible(true);
    tip->ShowTingCd(27);  // not offered (past the count): the layer stays as it was
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    tip->Hidden();
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    EXPECT_EQ(tip->m_tingInfo.cCanSendNum, 0);
}

TEST_F(QeltLayers, SequenceChoicesHaveTheClaimedTileInTheMiddleAndReportOnce) {
    auto* layer = layerRoot(canvas, "chi")->add<QELT_ChiSelectLayer>();
    SpcChiInfoDef chi;
    chi.cTableMj = B(2);
    chi.cChiNum = 2;
    // Two tiles per choice: 0 and 1 for the first, 2 and 3 for the second. With the claimed tile 2
    // put in the middle they show as 0 2 1 and 2 2 3.
    for (size_t k = 0; k < 6; ++k) chi.cChiMj[k] = B(int(k));
    layer->ShowSelectChiCd(chi);
    EXPECT_TRUE(layer->sceneObject()->activeSelf());
    EXPECT_EQ(shownNums(layer->m_pCdMjs[0]), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(shownNums(layer->m_pCdMjs[1]), (std::vector<int>{2, 2, 3}));
    EXPECT_TRUE(layer->m_pBtnTouch[1]->interactable());
    EXPECT_FALSE(layer->m_pBtnTouch[2]->sceneObject()->activeSelf());
    layer->m_pBtnTouch[1]->press();
    // The choice has been reported and the data cleared, so calls that come afterwards, even for
    // another choice, send nothing.
    layer->onTouch(1);
    layer->onTouch(0);
    EXPECT_EQ(view->calls, std::vector<std::string>{"chi 1"});
    EXPECT_FALSE(layer->sceneObject()->activeSelf());
    EXPECT_EQ(layer->m_chiInfo.cChiNum, 0);
    // The layer has three buttons, and the six tiles make three pairs, so a count of 9 has to be
    // cut to 3.
    chi.cChiNum = 9;  // more than three choices
    layer->ShowSelectChiCd(chi);
    EXPECT_TRUE(layer->m_pBtnTouch[2]->interactable());
}

TEST_F(QeltLayers, QuadChoicesShowFourEqualTilesAndReportTheTile) {
    auto* layer = layerRoot(canvas, "gun")->add<QELT_GunSelectLayer>();
    SpcGunInfoDef gun;
    gun.cGunNum = 2;
    gun.cGunMj[0] = B(8);
    gun.cGunMj[1] = B(33);
    layer->ShowSelectChiCd(gun);
    EXPECT_EQ(shownNums(layer->m_pCdMjs[1]), (std::vector<int>{33, 33, 33, 33}));
    EXPECT_FALSE(layer->m_pBtnTouch[2]->interactable());
    // Two quads are offered, so index 2 is past the count and is ignored. Index 1 then reports its
    // tile, 33, where the sequence layer reports the index.
    layer->onTouch(2);
    layer->onTouch(1);
    EXPECT_EQ(view->calls, std::vector<std::string>{"gang 33"});
    layer->ShowSelectChiCd(gun);
    // Cancelling ends the choice, so the touch after it adds no report and the list keeps its one
    // entry.
    layer->OnCancelBtn();
    layer->onTouch(0);
    EXPECT_EQ(view->calls.size(), 1u);
}

TEST_F(QeltLayers, ComputersReadyTilesStopAtNoTileAndHideAfterFourSeconds) {
    auto* layer = layerRoot(canvas)->add<QELT_CompListenCd>();
    engine::Array<int8_t> tiles(13);
    // Filled with a real value so that a reader running past the -1 in slot 3 would show extra
    // tiles.
    for (size_t k = 0; k < 13; ++k) tiles[k] = 0x11;
    tiles[0] = B(1);
    tiles[1] = B(9);
    tiles[2] = B(20);
    tiles[3] = -1;
    layer->ShowTingCd(tiles);
    EXPECT_EQ(shownNums(layer->m_pCdMjs), (std::vector<int>{1, 9, 20}));
    EXPECT_TRUE(layer->sceneObject()->activeSelf());
    // 150 frames are 3 s. The second call starts the time again, so 3 s later the layer is still
    // up although 6 s have passed since the first. Another 55 frames make 4.1 s and hide it.
    host.stepFrames(150, 0.02);
    layer->ShowTingCd(tiles);  // restarts the four seconds
    host.stepFrames(150, 0.02);
    EXPECT_TRUE(layer->sceneObject()->activeSelf());
    host.stepFrames(55, 0.02);
    EXPECT_FALSE(layer->sceneObject()->activeSelf());
    EXPECT_EQ(layer->m_iTimerId, -1);
    // Two entries must give two tiles, with no reading beyond the end of the array.
    layer->ShowTingCd(engine::Array<int8_t>(2));  // shorter than 13
    EXPECT_EQ(shownNums(layer->m_pCdMjs).size(), 2u);
    layer->Hidden();
    // Hiding by hand cancels the running timer too; -1 means that none is pending.
    EXPECT_EQ(layer->m_iTimerId, -1);
}

TEST(QeltGirl, TheFigureIsBoundedByRoomType) {
    testsupport::LogCapture log;
    // This test has no fixture that switches logging on, so it does so itself.
    LogManager::getInst()->SetLogEnable(true);
    const int before = AppInfo::iRoomTypeId;
    // The rooms lie on both sides of the valid range: 0 and -3 below, 6 above. Each logs one
    // error, and room 2 adds none, which keeps the count at 3.
    for (int room : {0, 6, -3}) {
        AppInfo::iRoomTypeId = room;
        QELT_GameUI::PlayGrilEffect(nullptr, 0);
    }
    AppInfo::iRoomTypeId = 2;
    QELT_GameUI::PlayGrilEffect(nullptr, 0);
    // The room type is global, so the old value is put back for the tests that follow.
    AppInfo::iRoomTypeId = before;
    EXPECT_EQ(log.count(engine::log::Level::Error, "no figure for room type"), 3);
}

}  // namespace
}  // namespace qelttable
