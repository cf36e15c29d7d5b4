// The round end under a stepped clock: the result's timer chain through the
// open hands, the announcement, the round-end games and the result panel, the
// panel's layout, items and closing clock, and the table rebuilt from a
// reconnection record.
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Qelt/Result/QELT_Result.h"
#include "QeltViewFixture.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/Delay.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Label.h"

namespace qeltview {
namespace {

using V = QELT_GameView;

// Type 0 is a run of three starting at the given tile, type 2 four of the same tile, and -1 an
// empty slot. The claimed tile is the one taken from the other side; left out, it is stored as -1.
CPGCdInfoDef cpg(int type, int tile, int claimed = -1) {
    CPGCdInfoDef m;
    m.cCPGType = int8_t(type);
    m.cCPGCd = B(tile);
    m.cCheaCd = claimed < 0 ? int8_t(-1) : B(claimed);
    return m;
}
template <size_t N>
void put(FixedArray<int8_t, N>& a, const std::vector<int>& tiles) {
    // Slots past the given tiles become -1, the mark for no tile. Zero would not do, because a
    // zero byte is not the empty mark; tiles beyond N are dropped.
    for (size_t k = 0; k < N; ++k) a[k] = k < tiles.size() ? B(tiles[k]) : int8_t(-1);
}
void noMelds(FixedArray<CPGCdInfoDef, 4>& a) {
    for (size_t k = 0; k < 4; ++k) a[k] = cpg(-1, 0);
}
// A result with every list empty, for a test to fill in. In these tests types 0 and 4 are rounds
// without a winner, 1 is a win for the computer, 2 and 3 are wins for the player. The whoType is 0
// for a drawn tile, 1 for a discard and 2 for the special reveal.
ResultServerMsgDef result(int type, int whoType, int whoCd) {
    ResultServerMsgDef r;
    r.iResultType = type;
    r.cWhoType = int8_t(whoType);
    r.cWhoCd = B(whoCd);
    put(r.cCompCd, {});
    put(r.cUserCd, {});
    noMelds(r.compCpgCd);
    noMelds(r.userCpgCd);
    // The panel skips negative entries, so without this the zeros would be shown as 15 items.
    for (size_t k = 0; k < 15; ++k) r.cFanType[k] = -1;
    return r;
}

class QeltEnd : public QeltView {
protected:
    ~QeltEnd() override {
        // Adds the logged errors to the report of a test that has already failed; a passing test
        // is not failed by them.
        if (HasFailure())
            for (const auto& l : log.lines)
                if (l.level == engine::log::Level::Error) ADD_FAILURE() << l.text;
    }
    std::shared_ptr<D> data() { return D::GetInst(); }
    // Gives null while no panel is open, which is how the tests check that it has not appeared yet
    // or has been closed.
    QELT_Result* panel() { return dynamic_cast<QELT_Result*>(ui->m_pResult.get()); }
    int luaInt(const std::string& expr) {
        EXPECT_TRUE(script.run("probe = " + expr));
        return int(script.global("probe").asInt());
    }
    // Reading empties the list, so a bare calls() serves to throw away what came before.
    std::string calls() {
        EXPECT_TRUE(script.run("probe = table.concat(qelt_game_ui.calls, '|') qelt_game_ui.calls = {}"));
        return script.global("probe").toString();
    }
    void row(QELT_SendCd* r, const std::vector<int>& tiles) {
        // The row is replaced, not extended, so a second case does not pile up on the first.
        r->RemoveAllCds();
        for (int t : tiles) r->AddCdMJ(t, false, false);
    }
    std::vector<int> baoPai() { return ui->m_pBaoPaiCd->m_vcBaoPaiCd; }
    // Takes both sides together, so it stays 0 only when neither side announced a win.
    int announced() { return played_("player_hu") + played_("ai_hu"); }
    // The count-in pieces of "allbet" and "my": their clip players and delayed shows.
    static std::vector<engine::Component*> countIn(QELT_Result* p) {
        std::vector<engine::Component*> out{p->m_pAnimAllBet.get(), p->m_pAnimMy.get(), p->m_pDelayAllBet.get(),
                                            p->m_pDelayMy.get()};
        for (engine::Component* c : out) EXPECT_NE(c, nullptr);
        // A missing piece is reported above and then left out, so callers can use every entry
        // without a null check.
        std::erase(out, nullptr);
        return out;
    }
};

// ---- the chain ----

TEST_F(QeltEnd, NoWinnerOpensTheComputersHandAtOneAndAHalfSecondsAndThePanelOneSecondLater) {
    // The 44s are not in the result's hand, so the moment the hand is replaced can be seen in its
    // numbers.
    fill(comp, {44, 44, 44}, true);
    ResultServerMsgDef r = result(4, 0, 0);
    put(r.cCompCd, {3, 1, 2});
    r.iMyResult = -20;
    view->HandleResultServer(r);
    // The change in the player's money is passed on as soon as the result arrives, well before the
    // panel shows it.
    EXPECT_NE(calls().find("AddMy -20"), std::string::npos);
    // The clock stops at 1.46 s and then at 1.52 s, one reading on each side of the 1.5 s mark.
    advance(1.46);
    EXPECT_EQ(numbers(comp), (std::vector<int>{44, 44, 44}));
    advance(0.06);
    // The server's 3, 1, 2 appears sorted.
    EXPECT_EQ(numbers(comp), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    EXPECT_EQ(comp->GetHandState(), QELT_HandCdBase::HU_STATUS);
    // The readings are now at 2.42 s and 2.54 s, around the panel's 2.5 s.
    advance(0.9);
    EXPECT_EQ(panel(), nullptr);
    advance(0.12);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->sceneObject()->activeSelf());
    EXPECT_EQ(announced(), 0);
    EXPECT_EQ(played_("zimo") + played_("fangpao"), 0);
    EXPECT_TRUE(panel()->m_pGoFlow->activeSelf());
    EXPECT_FALSE(panel()->m_pGoResult->activeSelf());
    EXPECT_EQ(panel()->m_pTxtMyFlow->text(), "-20");
    // Closable after 1 s; closing brings the waiting table back.
    panel()->onTouch(nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    advance(1.02);
    EXPECT_TRUE(panel()->m_bCanTouch);
    // Drops the calls made so far, so the list below holds what closing the panel does, in that
    // order.
    calls();
    panel()->onTouch(nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_READY);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(calls(), "RefreshUI|start");
    EXPECT_EQ(comp->GetHandleCdCount(), 0);
}

// Two separate steps are timed: both hands are rebuilt at 1 s, and the state changes with the
// announcement at 1.5 s. The readings are at 0.98, 1.04, 1.52, 3.12, 4.92 and 5.12 s, the last two
// around 1.5 + 3.5 = 5 s.
TEST_F(QeltEnd, TheSpecialRevealRebuildsBothHandsAtOneSecondAndAnnouncesAtOneAndAHalf) {
    fill(comp, {44, 44}, true);
    fill(self, {9, 9});
    ResultServerMsgDef r = result(2, 2, 5);
    put(r.cCompCd, {7, 8});
    put(r.cUserCd, {5, 1, 2, 3});
    view->HandleResultServer(r);
    advance(0.98);
    EXPECT_EQ(numbers(self), (std::vector<int>{9, 9}));
    advance(0.06);
    EXPECT_EQ(numbers(comp), (std::vector<int>{7, 8}));
    // The winning 5 is sorted in with the rest here and not set apart at the end.
    EXPECT_EQ(numbers(self), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_NE(data()->m_iStatu, D::PS_GAME_END);
    advance(0.48);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    EXPECT_EQ(played_("zimo"), 1);
    advance(1.6);
    EXPECT_EQ(played_("player_hu1"), 1);
    // The panel 3.5 s after the announcement.
    advance(1.8);
    EXPECT_EQ(panel(), nullptr);
    advance(0.2);
    EXPECT_NE(panel(), nullptr);
}

// Both rows end in the winning tile 7, so the check can tell which row lost it. With type 2 the
// computer's row gives it up and the player's hand becomes 1, 1, 7; with type 1 it leaves the
// player's row and joins the computer's hand.
TEST_F(QeltEnd, AWinOnADiscardMovesTheLastDiscardToTheWinnersHand) {
    struct Case {
        int type;
        std::vector<int> compRow, selfRow, compHand, selfHand;
    } cases[] = {
        {2, {4}, {6, 7}, {}, {1, 1, 7}},
        {1, {4, 7}, {6}, {2, 9, 7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        row(ui->m_pSendCdComp.get(), {4, 7});
        row(ui->m_pSendCdSelf.get(), {6, 7});
        fill(self, {1, 1});
        ResultServerMsgDef r = result(c.type, 1, 7);
        // For the computer's win the hand comes from this list, sorted with the winning tile kept
        // for last: 7, 9, 2 becomes 2, 9, 7.
        put(r.cCompCd, {7, 9, 2});
        view->HandleResultServer(r);
        advance(0.04);
        EXPECT_EQ(numbers(ui->m_pSendCdComp.get()), c.compRow);
        EXPECT_EQ(numbers(ui->m_pSendCdSelf.get()), c.selfRow);
        // An empty list in the case means that this hand is not compared, not that it should be
        // empty.
        if (!c.compHand.empty()) {
            EXPECT_EQ(numbers(comp), c.compHand);
        }
        if (!c.selfHand.empty()) {
            EXPECT_EQ(numbers(self), c.selfHand);
        }
        // The sounds are not cleared between the cases, so the second case expects a total of 2
        // and depends on running second.
        EXPECT_EQ(played_("fangpao"), c.type == 2 ? 1 : 2);
        view->CleanTable();
    }
}

TEST_F(QeltEnd, BothRoundEndGamesRunInOrderBeforeThePanel) {
    // Show returns true, which says that the script has taken the game over; the round then waits
    // for CallBackDuiHuaEnd instead of moving on by a timer.
    ASSERT_TRUE(script.run(R"(
        order = {}
        qelt_duihua_ui = { Show = function(rec) table.insert(order, 'duihua') return true end }
    )"));
    // Both game messages arrive ahead of the result. They are kept, and the result's chain decides
    // when each one starts.
    view->HandleHaiDiGameSever(HaiDiGameServerDef{});
    view->HandleDuiHuaGameServer(DuiHuaGameSeverDef{});
    ResultServerMsgDef r = result(3, 0, 5);
    put(r.cUserCd, {5, 6});
    view->HandleResultServer(r);
    advance(0.04);
    EXPECT_EQ(data()->m_iStatu, D::PS_HAI_DI_GAME);
    EXPECT_NE(ui->m_pHaiDiLayer.get(), nullptr);
    // The second game must not start while the first is open, and the announcement also waits for
    // the first one to end.
    EXPECT_EQ(luaInt("#order"), 0);
    advance(5);
    EXPECT_EQ(data()->m_iStatu, D::PS_HAI_DI_GAME);  // the layer decides when it ends
    // Ends the first game: its layer goes, and the chain resumes at the announcement. The second
    // game takes the place the panel would have had, 3.5 s later.
    view->CallBackHaiDiEnd();
    EXPECT_EQ(ui->m_pHaiDiLayer.get(), nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    EXPECT_EQ(played_("zimo"), 1);
    advance(3.52);
    EXPECT_EQ(data()->m_iStatu, D::PS_DUI_HUA_GAME);
    EXPECT_EQ(luaInt("#order"), 1);
    EXPECT_EQ(played_("duihua"), 1);
    EXPECT_EQ(panel(), nullptr);
    // The callback opens the panel directly, without any further time passing.
    view->CallBackDuiHuaEnd();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
}

// One table drives three chains. After a win the hand is ready within a frame or two and the panel
// follows the announcement by 3.5 s; without a winner the hands open at 1.5 s and the panel comes
// at 2.5 s.
TEST_F(QeltEnd, TheOtherResultTypesOpenTheHandsAnnounceAndShowTheirPanel) {
    struct Case {
        int type;
        double opened;  // when the computer's hand is open
        std::vector<int> compHand;
        int announced;
        double panelAt;  // after the result
        bool winBg, flow;
        const char* clip;
    } cases[] = {
        // Nobody won: the hands 1.5 s after the result, no announcement, the panel 1 s later.
        {0, 1.5, {1, 2, 3}, 0, 2.5, false, true, "qelt_lose"},
        // The player drew the winning tile: nothing moves, the win is announced.
        {3, 0.01, {1, 2, 3}, 1, 3.51, true, false, "qelt_win"},
        // The computer drew it: the winning tile at the back of its hand.
        {1, 0.01, {2, 3, 1}, 1, 3.51, false, false, "qelt_lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        view->CleanTable();
        // Together with the cleaned table this makes each case count its sounds from zero.
        played.clear();
        fill(comp, {44, 44, 44}, true);
        fill(self, {5, 6});
        ResultServerMsgDef r = result(c.type, 0, 1);
        put(r.cCompCd, {3, 1, 2});
        put(r.cUserCd, {5, 6, 1});
        r.iMyResult = c.type == 3 ? 40 : -40;
        view->HandleResultServer(r);
        // Separates the delayed opening from the immediate ones; for 1.5 the clock is read at 1.46
        // s and 1.52 s, for the others once at 0.04 s.
        if (c.opened > 0.1) {
            advance(c.opened - 0.04);
            EXPECT_EQ(numbers(comp), (std::vector<int>{44, 44, 44}));
        }
        advance(c.opened > 0.1 ? 0.06 : 0.04);
        EXPECT_EQ(numbers(comp), c.compHand);
        // The player's hand keeps its two tiles even when the result lists a third, because a
        // self-drawn win does not rebuild it.
        EXPECT_EQ(numbers(self), (std::vector<int>{5, 6}));
        EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
        EXPECT_EQ(played_("zimo"), c.announced);
        EXPECT_EQ(played_("fangpao"), 0);
        // The time already spent since the result, 1.52 s or 0.04 s. The next advance stops 0.06 s
        // before the panel is due, and the one after it ends 0.04 s past that point.
        const double now = c.opened > 0.1 ? c.opened + 0.02 : 0.04;
        advance(c.panelAt - now - 0.06);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(announced(), c.announced);
        advance(0.1);
        QELT_Result* p = panel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_pGoWinBg->activeSelf(), c.winBg);
        EXPECT_EQ(p->m_pGoFlow->activeSelf(), c.flow);
        EXPECT_EQ(p->m_pGoResult->activeSelf(), !c.flow);
        EXPECT_TRUE(p->m_pAnimation->isPlaying(c.clip));
        // The count-in effects are switched on for the player's win and off for the other
        // outcomes.
        for (engine::Component* k : countIn(p)) EXPECT_EQ(k->enabled(), c.type == 3);
    }
}

// Uses the fixture's own show and no callback, so the table has to end the game itself. The game
// starts at 2.5 s, where the panel would have come, and the panel is checked at 4.46 s and 4.56 s,
// around 4.5 s.
TEST_F(QeltEnd, TheTablesDuiHuaShowHandsTheRoundBackAfterItsTwoSeconds) {
    view->HandleDuiHuaGameServer(DuiHuaGameSeverDef{});
    ResultServerMsgDef r = result(4, 0, 0);
    view->HandleResultServer(r);
    advance(1.52 + 1.0);
    EXPECT_EQ(data()->m_iStatu, D::PS_DUI_HUA_GAME);
    EXPECT_NE(calls().find("duihua"), std::string::npos);
    EXPECT_EQ(panel(), nullptr);
    advance(1.94);
    EXPECT_EQ(panel(), nullptr);
    advance(0.1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    // The log line belongs to the case without a script show; its absence proves that the two
    // seconds were spent in a real one.
    EXPECT_EQ(log.count("qelt dui hua: no script game; the result follows"), 0);
}

// DoDuiHua is called directly and no time is advanced, so the panel has to be there when the call
// returns. A table without the script part therefore does not get stuck in the game state.
TEST_F(QeltEnd, WithoutAScriptDuiHuaShowThePanelFollowsAtOnceAndIsLogged) {
    ASSERT_TRUE(script.run("qelt_duihua_ui = nil"));
    view->HandleDuiHuaGameServer(DuiHuaGameSeverDef{});
    view->DoDuiHua();
    EXPECT_NE(panel(), nullptr);
    EXPECT_EQ(data()->m_iStatu, D::PS_GAME_END);
    EXPECT_EQ(log.count("qelt dui hua: no script game; the result follows"), 1);
}

TEST_F(QeltEnd, TheFigureStartsAgainAtTheEndOfEachOfItsAnimations) {
    // A static value that other tests also see, which is why it is put back to 0 at the end.
    AppInfo::iRoomTypeId = 1;
    view->DoResult();
    QELT_Result* p = panel();
    ASSERT_NE(p, nullptr);
    Utilities::SkeletonGraphicPlayer* girl = p->m_pSGPGirl.get();
    ASSERT_NE(girl, nullptr);
    auto* skin = girl->sceneObject()->get<engine::UiSkeletonPlayer>();
    ASSERT_NE(skin, nullptr);
    auto model = std::make_shared<engine::SkeletonModel>();
    // A model with one animation of half a second, and a play list with that single entry: every
    // end of the animation is also the end of the list.
    model->animations = {{"baowennv", 0.5f, {}}};
    skin->setSkeletonData(model);
    girl->playScript.push_back(std::make_shared<Utilities::SkeletonGraphicPlayerInfo>(
        Utilities::SkeletonGraphicPlayerInfo{"baowennv", 0}));
    ResultServerMsgDef won = result(3, 0, 2);
    put(won.cUserCd, {1, 2, 3});
    // Shown a second time, now that the figure has something to play.
    p->Show(won);  // the figure stands in the winner's view
    ASSERT_NE(skin->current(0), nullptr);
    auto first = skin->current(0);
    EXPECT_EQ(first->animation, "baowennv");
    for (int round = 0; round < 3; ++round) {
        auto before = skin->current(0);
        // Each round passes one full length of the animation, so the entry on track 0 must have
        // been replaced, not just have gone on playing.
        advance(0.52);
        ASSERT_NE(skin->current(0), nullptr);
        EXPECT_NE(skin->current(0), before);  // a fresh start of the same figure
        EXPECT_EQ(skin->current(0)->animation, "baowennv");
    }
    AppInfo::iRoomTypeId = 0;
}

// ---- the panel ----

TEST_F(QeltEnd, ThePanelLaysMeldsFirstWithTheClaimedTileInTheMiddleAndSetsTheWinningTileApart) {
    // The tiles add up to 4 + 3 + 3 + 3 = 13. The claimed tile goes to the middle of its run: 3,
    // 4, 5 with 3 claimed is shown as 4, 3, 5, while 10, 11, 12 already has its claimed 11 there.
    ResultServerMsgDef r = result(3, 0, 9);
    r.userCpgCd[0] = cpg(2, 20);
    r.userCpgCd[1] = cpg(0, 3, 3);
    r.userCpgCd[2] = cpg(0, 10, 11);
    r.userCpgCd[3] = cpg(-1, 0);
    put(r.cUserCd, {30, 30, 9});
    r.iMyResult = 50;
    // The types have a gap at index 1, but the values do not: 11 and 22 stand in the first two
    // places.
    r.cFanType[0] = 5;
    r.cFanType[1] = -1;
    r.cFanType[2] = 7;
    r.iFunValue[0] = 11;
    r.iFunValue[1] = 22;
    r.iTotalFanValue = 33;
    view->DoResult();
    QELT_Result* p = panel();
    ASSERT_NE(p, nullptr);
    p->Show(r);
    ASSERT_EQ(p->ShownTiles(), 13);
    std::vector<int> shown;
    std::vector<float> xs;
    for (int k = 0; k < 13; ++k) {
        shown.push_back(p->m_pCdMjs[size_t(k)]->GetCdNum());
        xs.push_back(p->m_pCdMjs[size_t(k)]->transform()->localPosition().x);
    }
    EXPECT_EQ(shown, (std::vector<int>{20, 20, 20, 20, 4, 3, 5, 10, 11, 12, 30, 30, 9}));
    const float w = float(QELT_CdMj::CD_WIDTH);
    // Positions are tile centres, so the first tile sits half a width in. Neighbours are 1 apart,
    // a new meld adds 9 to that, and the winning tile is set off by 11.
    EXPECT_FLOAT_EQ(xs[0], w / 2);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], w + 1);
    EXPECT_FLOAT_EQ(xs[4] - xs[3], w + 10);
    EXPECT_FLOAT_EQ(xs[11] - xs[10], w + 1);
    EXPECT_FLOAT_EQ(xs[12] - xs[11], w + 11);
    // Tile objects beyond the 13 in use are hidden, so nothing remains from a longer hand.
    EXPECT_FALSE(p->m_pCdMjs[13]->sceneObject()->activeSelf());
    // The row's length is taken as one tile and its gap past the last centre; moving the group
    // left by half of it centres the row on x = 50.
    const float end = xs[12] + w + 1;
    EXPECT_FLOAT_EQ(p->m_pRectTransCdGroup->localPosition().x, 50 - end / 2);
    EXPECT_TRUE(p->m_pGoWinBg->activeSelf());
    // The win's panel animation; the total and the win count in.
    EXPECT_TRUE(p->m_pAnimation->isPlaying("qelt_win"));
    EXPECT_FALSE(p->m_pAnimation->isPlaying("qelt_lose"));
    for (engine::Component* c : countIn(p)) EXPECT_TRUE(c->enabled());
    // The piece is hidden by its delay at first, and after about half a second it appears and
    // starts its clip.
    host.step(0.02);
    EXPECT_FALSE(p->m_pDelayMy->sceneObject()->activeSelf());
    advance(0.5);
    EXPECT_TRUE(p->m_pDelayMy->sceneObject()->activeSelf());
    EXPECT_TRUE(p->m_pAnimMy->isPlaying("qelt_count_in"));
    // Items skip negative entries.
    EXPECT_TRUE(p->m_pGoItems[0]->activeSelf());
    EXPECT_TRUE(p->m_pGoItems[1]->activeSelf());
    EXPECT_FALSE(p->m_pGoItems[2]->activeSelf());
    EXPECT_EQ(p->m_pTxtItemFuns[0]->text(), "11");
    // The second visible item shows iFunValue[1] although its type stands at index 2: values go by
    // display position, not by the index of the type.
    EXPECT_EQ(p->m_pTxtItemFuns[1]->text(), "22");
    EXPECT_EQ(p->m_pTxtTotalFun->text(), "33");
    EXPECT_EQ(p->m_pTxtWinMy->text(), "50");
}

// Touch opens after 2 s for a win or a loss, against 1 s for a round without a winner. The clock
// reads 10 at 2.02 s, 5 at 7.02 s and 0 at 12.02 s; the panel still stands at 0 and closes one
// tick later, eleven seconds after the count began.
TEST_F(QeltEnd, ThePanelWaitsTwoSecondsThenCountsTenAndClosesAtElevenSeconds) {
    ResultServerMsgDef r = result(1, 0, 2);
    put(r.cCompCd, {1, 1, 2});
    r.iMyResult = 0;
    view->DoResult();
    QELT_Result* p = panel();
    ASSERT_NE(p, nullptr);
    p->Show(r);
    EXPECT_TRUE(p->m_pGoLoseBg->activeSelf());
    EXPECT_TRUE(p->m_pAnimation->isPlaying("qelt_lose"));
    for (engine::Component* c : countIn(p)) EXPECT_FALSE(c->enabled());
    advance(1.9);
    p->onTouch(nullptr);  // too early
    EXPECT_TRUE(p->sceneObject()->activeSelf());
    advance(0.12);
    EXPECT_TRUE(p->m_bCanTouch);
    EXPECT_EQ(p->m_pLabClockNum->text(), "10");
    advance(5);
    EXPECT_EQ(p->m_pLabClockNum->text(), "5");
    advance(5);
    EXPECT_EQ(p->m_pLabClockNum->text(), "0");
    EXPECT_NE(panel(), nullptr);
    advance(1.0);
    EXPECT_EQ(panel(), nullptr);
    // Closing by the clock leads to the same state as closing by touch.
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_READY);
}

TEST_F(QeltEnd, ThePanelStopsAtEighteenTiles) {
    ResultServerMsgDef r = result(2, 0, 1);
    // Four melds of four and a hand of four make 20 tiles for 18 places; the last two are left out
    // and a log line says so.
    for (size_t k = 0; k < 4; ++k) r.userCpgCd[k] = cpg(2, int(k) + 1);
    put(r.cUserCd, {1, 2, 3, 4});
    view->DoResult();
    panel()->Show(r);
    EXPECT_EQ(panel()->ShownTiles(), 18);
    EXPECT_GE(log.count("more tiles than the panel holds"), 1);
}

// ---- the restore ----

AgainLoginResDef again(int state) {
    // A reconnection record with an empty table in the given round state. Lists are filled with -1
    // for the same reason as in the result: zero is not the empty mark.
    AgainLoginResDef m;
    m.iStatus = state;
    m.iMy = 1234;
    put(m.cCompCd, {});
    put(m.cUserCd, {});
    noMelds(m.compCpgCd);
    noMelds(m.userCpgCd);
    for (size_t k = 0; k < 5; ++k) m.cBaiPai[k] = -1;
    put(m.cSendCdComp, {});
    put(m.cSendCdUser, {});
    m.cLastTakeMj = -1;
    return m;
}

TEST_F(QeltEnd, ARestoreInTheChangeStateDeclinesItAndStartsATwentySecondClock) {
    auto user = std::make_shared<Lb_UserInfo>();
    // The global data may not exist in this setup; the user's money is then not checked further
    // down.
    if (Bs_GlobalData::current()) Bs_GlobalData::current()->userInfo = user;
    AgainLoginResDef m = again(5);
    put(m.cUserCd, {3, 1, 2});
    // The bytes 0x05 and 0x21 are tiles 4 and 18. The -1 between them is skipped, so the stored
    // list has two entries and no hole.
    m.cBaiPai[0] = 0x05;
    m.cBaiPai[2] = 0x21;
    view->HandleAgainLoginRes(m);
    // The change offer is not shown again after a reconnection: the table answers it with 0 by
    // itself and starts the clock.
    EXPECT_EQ(requests(), "sendChangeMjReq(0)");
    EXPECT_EQ(luaInt("qelt_clock.seconds"), 20);
    EXPECT_EQ(data()->m_vcBaiPai.vec(), (std::vector<int32_t>{4, 18}));
    EXPECT_EQ(baoPai(), (std::vector<int>{4, 18}));
    EXPECT_EQ(numbers(self), (std::vector<int>{1, 2, 3}));
    // The reconnection mark is down again when the rebuild is finished.
    EXPECT_FALSE(data()->m_bAgainLogin);
    if (Bs_GlobalData::current()) {
        EXPECT_EQ(user->iMy, 1234);
    }
    EXPECT_EQ(logic.GetSelfPlayerNode() ? logic.GetSelfPlayerNode()->iMy : 1234, 1234);
}

TEST_F(QeltEnd, ARestoreInThePlayersTurnPutsTheDrawnTileLastAndOffersTheTurnAgain) {
    AgainLoginResDef m = again(7);
    put(m.cUserCd, {2, 8, 5, 1});
    // The drawn tile is taken out of the sorting and put at the end: 2, 8, 5, 1 becomes 1, 5, 8
    // and then 2.
    m.cLastTakeMj = B(2);
    put(m.cSendCdUser, {6, 7});
    put(m.cSendCdComp, {9});
    // Counts from 1: the value 2 marks the second tile of the player's row, the one at index 1
    // below.
    m.cUserListenCdIndex = 2;
    // The table the connection dropped from: its rows give way to the server's.
    ui->m_pSendCdSelf->AddCdMJ(6, false, false);
    ui->m_pSendCdSelf->AddCdMJ(30, false, false);
    ui->m_pSendCdComp->AddCdMJ(9, false, false);
    view->HandleAgainLoginRes(m);
    EXPECT_EQ(numbers(self), (std::vector<int>{1, 5, 8, 2}));
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_SEND);
    EXPECT_EQ(luaInt("qelt_clock.seconds"), 10);
    // The stale 30 is gone and the 6 is not doubled, so the rows were cleared before the server's
    // tiles were laid.
    EXPECT_EQ(numbers(ui->m_pSendCdSelf.get()), (std::vector<int>{6, 7}));
    EXPECT_EQ(numbers(ui->m_pSendCdComp.get()), (std::vector<int>{9}));
    EXPECT_TRUE(ui->m_pSendCdSelf->GetCdsByIndex(1)->IsTingPai());
    EXPECT_TRUE(self->m_bCanSend);
}

// The three records run on the same table one after the other, so each restore also has to clear
// what the previous one left.
TEST_F(QeltEnd, ARestoreInTheWaitingOrComputersStateOnlyRebuildsAndAnUnknownStateWaits) {
    AgainLoginResDef m = again(3);
    calls();
    view->HandleAgainLoginRes(m);
    // A restore in state 3 ends in the same refresh and start as a closed result panel, and sends
    // nothing to the server.
    EXPECT_EQ(calls(), "RefreshUI|start");
    EXPECT_EQ(requests(), "");

    m = again(8);
    put(m.cCompCd, {44, 44});
    view->HandleAgainLoginRes(m);
    EXPECT_EQ(numbers(comp), (std::vector<int>{44, 44}));
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_COMP_CHECK);
    // In the computer's state the player has nothing to answer, so no request goes out.
    EXPECT_EQ(requests(), "");

    m = again(42);
    view->HandleAgainLoginRes(m);
    // An unknown state is logged by its number and treated as waiting for a new round; the
    // computer's two tiles from the restore before it are gone.
    EXPECT_GE(log.count("round state 42"), 1);
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_READY);
    EXPECT_EQ(comp->GetHandleCdCount(), 0);
}

}  // namespace
}  // namespace qeltview
