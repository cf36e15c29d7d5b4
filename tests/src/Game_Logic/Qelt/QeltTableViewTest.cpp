// The deal and discard animations under the message lock, the table view's
// handlers and choices, and a scripted round from the deal through turns,
// claims, a quad and discards, with its requests against a golden list.
#include "QeltFixture.h"
#include "QeltViewFixture.h"

namespace qeltview {
namespace {

using qelttest::Msg;

// `get` and the other single tiles are written as given, so callers encode them with B(); -1 means
// no tile. In these tests seat 1 is the player and seat 3 the computer.
Msg turn(int seat, int get, int type) { return Msg(12).head(133).u8(8, seat).u8(9, get).u8(10, type).u8(11, 0); }
Msg notice(int seat, int tile, int listen) { return Msg(12).head(135).u8(8, seat).u8(9, tile).u8(10, listen); }
Msg pen(int seat, int tile) { return Msg(12).head(142).u8(8, seat).u8(9, tile); }
Msg gun(int seat, int tile, int type, int bai) { return Msg(12).head(144).u8(8, seat).u8(9, tile).u8(10, type).u8(11, bai); }
// The two hands are plain tile numbers encoded here, while `bai` must arrive encoded already, or
// as -1 for none.
Msg deal(const std::vector<int>& comp, const std::vector<int>& user, int bai) {
    Msg m(48);
    m.head(128).le32(8, 2).u8(40, 0).u8(41, bai).le32(44, 5);
    // Both hands have 14 fixed slots, bytes 12 to 25 for the computer and 26 to 39 for the player.
    // Slots past the given tiles hold -1, so a hand of three fills 26 to 28 and leaves 29 to 39
    // empty.
    for (size_t k = 0; k < 14; ++k) {
        m.u8(12 + k, k < comp.size() ? B(comp[k]) : -1);
        m.u8(26 + k, k < user.size() ? B(user[k]) : -1);
    }
    return m;
}
// The offered actions: a triplet of `penTile` and/or quads of (tile, type).
Msg offer(int penTile, const std::vector<std::pair<int, int>>& quads) {
    Msg m(20);
    m.head(147).le32(8, 20).u8(12, 1);
    // Six action flags lie in bytes 13 to 18. Index 1 marks the triplet and index 2 the quads;
    // each flagged action appends its own record behind the fixed 20 bytes, the triplet first.
    for (size_t k = 13; k < 19; ++k) m.u8(k, 0);
    if (penTile >= 0) {
        m.u8(13 + 1, 1);
        m.add(Msg(8).le32(0, 8).u8(4, B(penTile)));
    }
    if (!quads.empty()) {
        m.u8(13 + 2, 1);
        Msg g(12);
        g.le32(0, 12).u8(4, int(quads.size()));
        // The record has room for three quads: tiles in bytes 5 to 7, their types in 8 to 10.
        // Unused slots get tile -1 and type 0. The count in byte 4 is the list's size, so pass at
        // most three.
        for (size_t k = 0; k < 3; ++k) {
            g.u8(5 + k, k < quads.size() ? B(quads[k].first) : -1);
            g.u8(8 + k, k < quads.size() ? quads[k].second : 0);
        }
        m.add(g);
    }
    // The head is written again because the appended records have changed the message's length
    // since the first call.
    return m.head(147);
}

// Feeds whole messages through the dispatcher, so a test covers the path from the raw bytes to the
// view, the hands and the lock.
class QeltRound : public QeltView {
protected:
    // The second byte of a message is its type, which the dispatcher takes separately from the
    // bytes.
    bool handle(const Msg& m) { return Qelt_MsgHandler::GetInst()->HandleMsg(m.b[1], m.bytes()); }
    std::shared_ptr<D> data() { return D::GetInst(); }
};

// ---- the deal ----

TEST_F(QeltRound, TheDealLiesDownStandsUpSortedAndEndsAtThreeSecondsUnderTheLock) {
    ASSERT_TRUE(handle(deal({44, 44, 44}, {9, 2, 5}, B(30))));
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_FIRST_CHANGE);
    EXPECT_EQ(socket(), 1);
    EXPECT_EQ(numbers(self), (std::vector<int>{9, 2, 5}));
    EXPECT_EQ(self->GetCdsByIndex(0)->GetShowType(), QELT_CdMj::SH_FACE);
    EXPECT_EQ(comp->GetCdsByIndex(0)->GetShowType(), QELT_CdMj::SH_BACK);
    EXPECT_EQ(data()->m_vcBaiPai.vec(), (std::vector<int32_t>{QELT_JudgeCd::MakeCharToCdNum(B(30))}));
    // Time adds up over the steps: 1.05 s with the tiles face down, 2.05 s with them standing and
    // sorted, 3.05 s past the end. The lock is held at each stop before the last.
    advance(0.5);
    advance(0.55);
    for (const auto* h : {static_cast<QELT_HandCdBase*>(self), static_cast<QELT_HandCdBase*>(comp)})
        for (const auto& cd : h->m_vcCds) EXPECT_EQ(cd->GetShowType(), QELT_CdMj::SH_BACK_DOWN);
    EXPECT_EQ(socket(), 1);
    advance(1.0);
    EXPECT_EQ(numbers(self), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(self->GetHandState(), QELT_HandCdBase::SEND_STATUS);
    EXPECT_EQ(self->GetCdsByIndex(0)->GetShowType(), QELT_CdMj::SH_FACE);
    EXPECT_EQ(socket(), 1);
    // Nothing may be sent while the deal still runs; the answer to the offered change belongs to
    // its end.
    EXPECT_EQ(requests(), "");
    advance(1.0);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
    // The end declines the offered change (state 5).
    EXPECT_EQ(requests(), "sendChangeMjReq(0)");
    // Both timer ids are back at their idle values, so no step of the deal is still pending.
    EXPECT_EQ(QELT_AnimDearCd::iTimerID, 0);
    EXPECT_EQ(QELT_AnimDearCd::m_iTimerId, -1);
}

TEST_F(QeltRound, ClosingTheTableMidDealGivesTheLockBack) {
    ASSERT_TRUE(handle(deal({44}, {1}, -1)));
    advance(1.05);
    EXPECT_EQ(socket(), 1);
    QELT_GameView::Close();
    EXPECT_EQ(socket(), 0);
    // Runs past the time at which the deal would have ended. A step left over from the closed
    // table would give the lock back a second time and move the count away from 0.
    advance(3);
    EXPECT_EQ(socket(), 0);
}

// ---- the discard animation ----

TEST_F(QeltRound, TheDiscardTakesTheSelectedThenTheLastEqualThenAHiddenTile) {
    QELT_AnimSendCd* anim = QELT_AnimSendCd::GetInst();
    fill(self, {3, 7, 3});
    // The tile at index 0 is selected although an equal 3 lies at index 2, which tells the two
    // rules apart: selection wins, and without it the search takes the last equal tile.
    self->GetCdsByIndex(0)->SetSelect(true);
    SendMjNoticeMsgDef n;
    n.cTableNumExtra = 1;
    n.cSendMj = B(3);
    anim->StartAnim(self, ui->m_pSendCdSelf.get(), n);
    EXPECT_EQ(anim->m_iRemoveIndex, 0);
    EXPECT_EQ(selected(self), (std::vector<bool>{false, false}));  // the unselected 3 stays
    EXPECT_EQ(numbers(ui->m_pSendCdSelf.get()), std::vector<int>{3});
    EXPECT_FALSE(ui->m_pSendCdSelf->GetLastCd()->sceneObject()->activeSelf());  // shown when it lands
    advance(0.11);
    EXPECT_TRUE(ui->m_pSendCdSelf->GetLastCd()->sceneObject()->activeSelf());
    EXPECT_TRUE(anim->m_bAnimEnd);

    fill(self, {3, 7, 3});
    anim->StartAnim(self, ui->m_pSendCdSelf.get(), n);
    EXPECT_EQ(anim->m_iRemoveIndex, 2);
    advance(0.11);

    // The computer's hand has no 7, only hidden tiles numbered 44. The last of them leaves the
    // hand, and the row shows the 7 named by the notice.
    fill(comp, {44, 44, 44}, true);
    ASSERT_TRUE(handle(notice(3, B(7), 0)));
    EXPECT_EQ(anim->m_iRemoveIndex, 2);
    EXPECT_EQ(numbers(comp), (std::vector<int>{44, 44}));
    EXPECT_EQ(numbers(ui->m_pSendCdComp.get()), std::vector<int>{7});
    advance(0.11);
}

TEST_F(QeltRound, ASecondNoticeEndsTheFirstAndAMissingTileStillEnds) {
    // Two hidden tiles are just enough for the first two notices, so the later ones for 8 and 9
    // find nothing to take.
    fill(comp, {44, 44}, true);
    ASSERT_TRUE(handle(notice(3, B(4), 0)));
    EXPECT_EQ(socket(), 1);
    ASSERT_TRUE(handle(notice(3, B(6), 0)));
    // The first landed at once: its tile shows and its lock went back.
    EXPECT_EQ(socket(), 1);
    ASSERT_EQ(numbers(ui->m_pSendCdComp.get()), (std::vector<int>{4, 6}));
    EXPECT_TRUE(ui->m_pSendCdComp->GetCdsByIndex(0)->sceneObject()->activeSelf());
    advance(0.11);
    EXPECT_EQ(socket(), 0);
    // No tile of it and no hidden one: nothing joins the row, the end still comes.
    ASSERT_TRUE(handle(notice(3, B(8), 0)));
    EXPECT_EQ(socket(), 1);
    EXPECT_EQ(numbers(ui->m_pSendCdComp.get()), (std::vector<int>{4, 6}));
    ASSERT_TRUE(handle(notice(3, B(9), 0)));  // within its 0.1 s: the due end is not lost
    advance(0.11);
    EXPECT_EQ(socket(), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);
    // The last discard is recorded even when no tile could join the row.
    EXPECT_EQ(data()->m_cLastSendMj, B(9));
}

// ---- the view ----

TEST_F(QeltRound, AfterAReadyHandTheTurnTypeDecidesTheInputAndTheAutoDiscard) {
    fill(self, {1, 2, 3, 4});
    // With the ready flag set, the drawn tile is discarded without a touch. Turn type 2 leaves the
    // mouse state normal, type 0 switches it to MOUSE_STATE_TING.
    data()->m_cUserListenFlag = 1;
    ASSERT_TRUE(handle(turn(1, B(8), 2)));
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_SEND);
    EXPECT_EQ(self->GetMouseState(), QELT_SelfHandCd::MOUSE_STATE_NORMAL);
    advance(0.6);  // no action offered: the drawn tile goes by itself
    EXPECT_EQ(requests(), "sendSendMjReq(" + std::to_string(B(8)) + ",0)");
    // The drawn 8 has left again, so the second turn starts from the same four tiles.
    ASSERT_EQ(numbers(self), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(handle(turn(1, B(8), 0)));
    EXPECT_EQ(self->GetMouseState(), QELT_SelfHandCd::MOUSE_STATE_TING);
    EXPECT_TRUE(self->m_bCanSend);
    // Brackets the delay: nothing has gone out at 0.45 s, and the discard is there at 0.55 s.
    advance(0.45);
    EXPECT_EQ(requests(), "");
    advance(0.1);
    EXPECT_EQ(requests(), "sendSendMjReq(" + std::to_string(B(8)) + ",0)");
}

TEST_F(QeltRound, ChiSelectionAndPassAndTheQuadFromTheDiscard) {
    auto d = data();
    d->m_iStatu = D::PS_WAIT_CHECK;
    d->m_cLastSendMj = B(5);
    d->m_spcChi.cTableMj = B(5);
    d->m_spcChi.cChiNum = 2;
    // The sequences are stored as pairs without the taken tile: slots 0 and 1 hold 3 and 4, slots
    // 2 and 3 hold 6 and 7, each completed by the 5.
    for (int k : {0, 1, 2, 3}) d->m_spcChi.cChiMj[size_t(k)] = B(k < 2 ? 3 + k : 6 + (k - 2));  // 3,4 and 6,7
    view->CallChiSelect(2);
    EXPECT_EQ(requests(), "sendMoPaiReq()");
    // Reading the requests also empties the list, so each check sees only what was sent since the
    // previous one.
    view->CallChiSelect(1);
    EXPECT_EQ(requests(), "sendCheaReq(" + std::to_string(B(5)) + ")");
    view->OnBtnChi();  // two sequences: the layer offers them
    EXPECT_TRUE(ui->m_pChiSelectLayer->sceneObject()->activeSelf());
    EXPECT_EQ(self->GetMouseState(), QELT_SelfHandCd::MOUSE_STATE_CHISELECT);

    d->m_spcGun.cGunNum = 2;
    d->m_spcGun.cGunMj[0] = B(3);
    d->m_spcGun.cGunMj[1] = B(7);
    d->m_spcGun.cGunType[0] = 1;
    d->m_spcGun.cGunType[1] = 0;
    // Of the two quads, the one of type 0 is sent directly, though it comes second, and the
    // selection layer stays closed.
    view->OnBGun();
    EXPECT_EQ(requests(), "sendGunReq(" + std::to_string(B(7)) + ")");
    EXPECT_FALSE(ui->m_pGunSelectLayer->sceneObject()->activeSelf());
    view->CallSendGangReq(9);  // not offered
    EXPECT_EQ(requests(), "");
}

TEST_F(QeltRound, AQuadNoticeUpgradesATripletMeld) {
    fill(self, {4, 9, 10});
    CPGSpriteInfo triplet;
    triplet.iCPGType = 1;
    triplet.iCdNum = {4, 4, 4, -1};
    self->AddCPG(triplet);
    // Quad type 1 turns the existing triplet into a quad in place: the meld's type goes from 1 to
    // 2 and the meld count stays at 1. The -1 reveals no further tile.
    ASSERT_TRUE(handle(gun(1, B(4), 1, -1)));
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCPGType, 2);
    EXPECT_EQ(self->GetCPGNum(), 1);
    EXPECT_EQ(numbers(self), (std::vector<int>{9, 10}));  // only the fourth tile went
    EXPECT_EQ(socket(), 1);
    advance(0.55);
    EXPECT_EQ(socket(), 0);
}

TEST_F(QeltRound, RebuiltHandsStopAtAnUnknownMeldAndShowTheTakenTileInTheMiddle) {
    auto meld = [](int type, int cd, int taken, int gunType) {
        CPGCdInfoDef m;
        m.cCPGType = int8_t(type);
        m.cCPGCd = B(cd);
        m.cCheaCd = B(taken);
        m.cGunType = int8_t(gunType);
        return m;
    };
    engine::Array<int8_t> tiles(14);
    // Fills 12, 11, 10 and then -1, so the rebuilt hand must come out sorted and without the empty
    // slots.
    for (size_t k = 0; k < 14; ++k) tiles[k] = k < 3 ? B(int(12 - k)) : int8_t(-1);
    // The meld of type -1 ends the list, so the valid one after it is not taken over.
    view->ResetHandleCd(self, tiles, engine::Array<CPGCdInfoDef>{meld(1, 2, 2, 0), meld(-1, 0, 0, 0), meld(2, 5, 5, 0)});
    EXPECT_EQ(self->GetCPGNum(), 1);
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCPGType, 1);
    EXPECT_EQ(numbers(self), (std::vector<int>{10, 11, 12}));
    // Rebuilding replaces the earlier melds. A sequence from 3 with 5 taken holds 3, 4 and 5 and
    // is stored as 3, 5, 4, with -1 in the unused fourth place.
    view->ResetHandleCd(self, tiles, engine::Array<CPGCdInfoDef>{meld(0, 3, 5, 0), meld(2, 8, 8, 0)});
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCdNum, (std::array<int32_t, 4>{3, 5, 4, -1}));
    EXPECT_TRUE(self->m_cpgSpriInfo[1].bOther);
}

TEST_F(QeltRound, ATimeOutWithPassAndCancelShownCancelsAndRestartsTheClock) {
    auto d = data();
    // The offer has to be in the data before the turn arrives, because the turn reads it to enter
    // PS_WAIT_CHECK.
    d->m_spcServer.cSpcNum = 1;
    d->m_spcServer.cSpcStatu[1] = 1;
    d->m_spcPen.cPenMj = B(5);
    ASSERT_TRUE(handle(turn(1, -1, 1)));
    EXPECT_EQ(d->m_iStatu, D::PS_WAIT_CHECK);
    QELT_ActLayer* act = ui->m_pActLayer.get();
    act->SetBtnEnable(QELT_ActLayer::BTN_CANCAL);
    act->Show();
    ASSERT_TRUE(act->sceneObject()->activeSelf());
    // Calls the end of the clock directly by its name, so the test need not wait for it to run
    // out.
    view->CallBackAnimEnd(engine::Value(), "QELT_AnimClock");
    EXPECT_EQ(requests(), "");  // cancel asks nothing: the turn is offered again
    EXPECT_EQ(d->m_iStatu, D::PS_WAIT_CHECK);
    EXPECT_EQ(d->m_msgSendCdSever.cGetMj, -1);
    EXPECT_EQ(script.global("qelt_clock.seconds").asInt(), 10);
    // An end reported under an unknown name must leave both lock counts as they were, hence the
    // values taken just before.
    const int lock = socket(), count = ui->m_iMsgLockCnt;
    view->CallBackAnimEnd(engine::Value(), "QELT_AnimNobody");
    EXPECT_EQ(socket(), lock);
    EXPECT_EQ(ui->m_iMsgLockCnt, count);
    EXPECT_EQ(requests(), "");
}

// ---- a round ----

TEST_F(QeltRound, AScriptedRoundSendsTheGoldenRequestsAndEveryLockGoesBack) {
    // Returns the lock count after the time has passed; 0 means that the step's animation gave
    // back what it took.
    auto drained = [&](double seconds) {
        advance(seconds);
        return socket();
    };
    // Deal: the player 1 1 2 3 5 5 9 with the drawn tile to come; the computer hidden.
    ASSERT_TRUE(handle(deal({44, 44, 44, 44, 44}, {1, 1, 2, 3, 5, 5, 9}, -1)));
    EXPECT_EQ(drained(3.1), 0);
    // The player draws 14 and discards it by touch.
    ASSERT_TRUE(handle(turn(1, B(14), 0)));
    ASSERT_EQ(numbers(self).back(), 14);
    // The seven dealt tiles occupy indices 0 to 6, so the drawn 14 is at 7. The two touches
    // together produce one discard request.
    touchTile(7);
    touchTile(7);
    EXPECT_EQ(drained(0.35), 0);
    // The computer draws and throws 5: the player may take the triplet.
    ASSERT_TRUE(handle(turn(3, B(20), 0)));
    EXPECT_EQ(drained(0.35), 0);
    ASSERT_TRUE(handle(notice(3, B(5), 0)));
    EXPECT_EQ(socket(), 1);
    EXPECT_EQ(drained(0.11), 0);
    // As in a real turn, the offer comes first and the turn that uses it second. The test plays
    // the server: after the button's request it supplies the notice itself.
    ASSERT_TRUE(handle(offer(5, {})));
    ASSERT_TRUE(handle(turn(1, -1, 1)));
    EXPECT_EQ(data()->m_iStatu, D::PS_WAIT_CHECK);
    view->CallSpecialBtn(QELT_ActLayer::BTN_PENG);
    ASSERT_TRUE(handle(pen(1, B(5))));
    EXPECT_EQ(self->GetCPGNum(), 1);
    EXPECT_TRUE(ui->m_pSendCdComp->m_vcCds.empty());  // the claimed discard left the row
    EXPECT_EQ(drained(0.55), 0);
    // After the claim the player discards 9 without drawing.
    ASSERT_TRUE(handle(turn(1, -1, 2)));
    // The triplet took both 5s from the hand, leaving 1 1 2 3 9, so the 9 is at index 4.
    touchTile(4);
    touchTile(4);
    EXPECT_EQ(drained(0.35), 0);
    // The player draws the fourth 5: a quad on the triplet.
    ASSERT_TRUE(handle(offer(-1, {{5, 1}})));
    ASSERT_TRUE(handle(turn(1, B(5), 0)));
    view->CallSpecialBtn(QELT_ActLayer::BTN_GANG);
    ASSERT_TRUE(handle(gun(1, B(5), 1, B(30))));
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCPGType, 2);
    EXPECT_EQ(drained(0.55), 0);
    // The quad's replacement tile, then its discard.
    ASSERT_TRUE(handle(turn(1, B(22), 2)));
    touchTile(int(self->m_vcCds.size()) - 1);
    touchTile(int(self->m_vcCds.size()) - 1);
    EXPECT_EQ(drained(0.35), 0);
    EXPECT_EQ(ui->m_iMsgLockCnt, 0);

    // The list has not been read since the deal, so it holds the whole round in order, starting
    // with the change declined at the deal's end.
    EXPECT_EQ(requests(), "sendChangeMjReq(0)|sendSendMjReq(" + std::to_string(B(14)) + ",0)|sendPenReq(" +
                              std::to_string(B(5)) + ")|sendSendMjReq(" + std::to_string(B(9)) + ",0)|sendGunReq(" +
                              std::to_string(B(5)) + ")|sendSendMjReq(" + std::to_string(B(22)) + ",0)");
    EXPECT_EQ(numbers(self), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(numbers(ui->m_pSendCdSelf.get()), (std::vector<int>{14, 9, 22}));
    // The deal brought no such tile (-1), so the single entry comes from the quad notice.
    EXPECT_EQ(data()->m_vcBaiPai.vec(), (std::vector<int32_t>{QELT_JudgeCd::MakeCharToCdNum(B(30))}));
}

}  // namespace
}  // namespace qeltview
