// The mahjong hands: layout with the drawn-tile gap, selection, melds and
// their faces, the meld counts, the quad upgrade, the computer's mirrored
// hand, and touch selection and discard per input state.
#include "QeltViewFixture.h"

namespace qeltview {
namespace {

// Tiles advance by 84 + 2 = 86, so with a left edge of 100 the first centre is 100 + 42 = 142. The
// extra 16 of kLast applies only before a drawn tile.
constexpr float kW = 84, kGap = 2, kLast = 16;

engine::Vector3 at(const QELT_CdMj* cd) { return cd->getPositionInPixels(); }

std::vector<int> run(int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(k);
    return v;
}

TEST_F(QeltView, TheDrawnTileStandsApartOnlyIn3kPlus2) {
    ASSERT_NE(self, nullptr);
    for (int n : {13, 14}) {
        SCOPED_TRACE(n);
        fill(self, run(n));
        // 14 is 3 * 4 + 2 and gets the gap. 13 is 3 * 4 + 1 and does not.
        const float gap = n == 14 ? kLast : 0;
        for (int k = 0; k < n; ++k) {
            const float x = 100 + kW / 2 + float(k) * (kW + kGap) + (k == 13 ? gap : 0);
            EXPECT_FLOAT_EQ(at(self->GetCdsByIndex(k)).x, x) << k;
            EXPECT_FLOAT_EQ(at(self->GetCdsByIndex(k)).y, 10);
            EXPECT_EQ(self->GetCdsByIndex(k)->GetShowType(), QELT_CdMj::SH_FACE);
        }
        const engine::Vector2 point = self->m_pRectTransPoint->anchoredPosition();
        // The point runs ahead of the hand. With 13 tiles it is at 100 + 13 * 86 + 42 + 16 = 1276,
        // exactly where the fourteenth tile is centred once it is drawn.
        EXPECT_FLOAT_EQ(point.x, 100 + float(n) * (kW + kGap) + gap + kW / 2 + kLast);
        EXPECT_FLOAT_EQ(point.y, 10);
    }
}

TEST_F(QeltView, ASelectedTileIsLargerHigherAndPushesTheOthersApart) {
    fill(self, run(14));
    self->SetHandState(QELT_HandCdBase::SEND_STATUS);
    self->GetCdsByIndex(5)->SetSelect(true);
    // The layout is run by hand after the selection, so every position read below belongs to a
    // finished pass.
    self->ResetAllCdPosition();
    const float big = kW * 1.2f;
    for (int k = 0; k < 14; ++k) {
        QELT_CdMj* cd = self->GetCdsByIndex(k);
        float x = 0;
        // Tiles left of the selected one move 4 to the left and those on its right 4 to the right.
        // On the right the added width counts too: tile 6 goes from 658 to 678.8, which is 16.8 of
        // growth plus 4 of push.
        if (k < 5) x = 100 + kW / 2 + float(k) * (kW + kGap) - 4;
        if (k == 5) x = 100 + 5 * (kW + kGap) + big / 2;
        if (k > 5) x = 100 + 5 * (kW + kGap) + big + kGap + float(k - 6) * (kW + kGap) + kW / 2 + 4 + (k == 13 ? kLast : 0);
        EXPECT_NEAR(at(cd).x, x, 1e-3) << k;
        EXPECT_FLOAT_EQ(at(cd).y, k == 5 ? 30 : 10) << k;
        EXPECT_FLOAT_EQ(cd->transform()->localScale().x, k == 5 ? 1.2f : 1.0f) << k;
    }
    // Only the growth of the selected tile reaches the point, not the push of 4: it lies at 1394.8
    // instead of 1378.
    const float end = 13 * (kW + kGap) + big + kGap + kLast;
    EXPECT_NEAR(self->m_pRectTransPoint->anchoredPosition().x, 100 + end + kW / 2 + kLast, 1e-3);
}

TEST_F(QeltView, ConcealedQuadsLieFaceDownUnderAFaceUpTopExposedOnesShowAllFaces) {
    fill(self, {20, 21});
    CPGSpriteInfo concealed;
    concealed.iCPGType = 2;
    concealed.iCdNum = {7, 7, 7, 7};
    // Both melds are quads of type 2. Besides the numbers only bOther tells them apart, and it
    // decides which faces show.
    CPGSpriteInfo exposed = concealed;
    exposed.iCdNum = {8, 8, 8, 8};
    exposed.bOther = true;
    self->AddCPG(concealed);
    self->AddCPG(exposed);
    ASSERT_EQ(self->GetCPGNum(), 2);
    // Melds are drawn at 0.8 of the tile width, 67.2, with a gap of 1, and start at -400 in their
    // own row.
    const float w = kW * 0.8f;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(self->m_pCdSprite[0][size_t(j)]->GetShowType(), j < 3 ? QELT_CdMj::SH_BACK_DOWN : QELT_CdMj::SH_FACE_DOWN);
        EXPECT_EQ(self->m_pCdSprite[1][size_t(j)]->GetShowType(), QELT_CdMj::SH_FACE_DOWN);
    }
    // The fourth tile sits on the second.
    EXPECT_NEAR(at(self->m_pCdSprite[0][3].get()).x, -400 + (w + 1) + w / 2, 1e-3);
    // The stacked tile shares the x of the second one, -298.2, and is told apart by its height.
    EXPECT_FLOAT_EQ(at(self->m_pCdSprite[0][3].get()).y, 8);
    // A quad takes the width of three tiles because its fourth is stacked. The second meld
    // therefore starts after 3 * 68.2 plus a gap of 10, which centres its first tile at -151.8.
    EXPECT_NEAR(at(self->m_pCdSprite[1][0].get()).x, -400 + 3 * (w + 1) + 10 + w / 2, 1e-3);
    // The concealed tiles begin after both melds and the end gap.
    EXPECT_NEAR(at(self->GetCdsByIndex(0)).x, 6 * (w + 1) + 10 + 20 + 100 + kW / 2, 1e-3);
    // Only concealed quads count here, so the exposed quad of 8 yields 0 although all four tiles
    // are in the melds.
    EXPECT_EQ(self->GetNumCountOfAngG(7), 4);
    EXPECT_EQ(self->GetNumCountOfAngG(8), 0);
}

TEST_F(QeltView, MeldCountsCoverASequencesSpanAndNeverExceedFour) {
    auto meld = [](int type, std::array<int32_t, 4> n) {
        CPGSpriteInfo m;
        m.iCPGType = type;
        m.iCdNum = n;
        return m;
    };
    // The number 4 is in both sequences and three times in the triplet, 1 + 1 + 3 = 5, which makes
    // it the case for the cap of four. The -1 marks the unused fourth place.
    self->AddCPG(meld(0, {3, 4, 5, -1}));
    self->AddCPG(meld(0, {4, 5, 6, -1}));
    self->AddCPG(meld(1, {4, 4, 4, -1}));
    self->AddCPG(meld(2, {9, 9, 9, 9}));
    struct Case {
        int n, count;
    };
    for (const Case& c : std::vector<Case>{{3, 1}, {4, 4}, {5, 2}, {6, 1}, {7, 0}, {9, 4}, {2, 0}})
        EXPECT_EQ(self->GetNumCountOfCPG(c.n), c.count) << c.n;
    EXPECT_EQ(self->m_pCdSprite[0][3].get(), nullptr);  // a sequence has no fourth tile
}

TEST_F(QeltView, ATripletBecomesAQuadOnlyForItsOwnNumber) {
    fill(self, {4, 9, 10});
    CPGSpriteInfo triplet;
    triplet.iCPGType = 1;
    triplet.iCdNum = {4, 4, 4, -1};
    self->AddCPG(triplet);
    // No triplet of 5 exists, so neither the meld nor the hand may change.
    self->ChangePToG(5);
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCPGType, 1);
    EXPECT_EQ(numbers(self), (std::vector<int>{4, 9, 10}));
    // The upgrade does three things together: it turns the meld into a quad with bOther set,
    // creates the fourth sprite and takes the matching tile out of the hand.
    self->ChangePToG(4);
    EXPECT_EQ(self->m_cpgSpriInfo[0].iCPGType, 2);
    EXPECT_TRUE(self->m_cpgSpriInfo[0].bOther);
    ASSERT_NE(self->m_pCdSprite[0][3].get(), nullptr);
    EXPECT_EQ(self->m_pCdSprite[0][3]->GetCdNum(), 4);
    EXPECT_EQ(self->m_pCdSprite[0][0]->GetShowType(), QELT_CdMj::SH_FACE_DOWN);  // exposed: all faces up
    EXPECT_EQ(numbers(self), (std::vector<int>{9, 10}));
}

TEST_F(QeltView, TheComputersHandIsMirroredSmallerAndHidesItsTiles) {
    ASSERT_NE(comp, nullptr);
    fill(comp, {44, 44, 44}, true);
    // The fourth tile is added face up, so one hand holds both kinds. Four tiles are 3n + 1, so no
    // drawn-tile gap enters the positions.
    comp->AddCdMJ(6, false, false);
    const float w = kW * 0.85f;
    for (int k = 0; k < 4; ++k) {
        QELT_CdMj* cd = comp->GetCdsByIndex(k);
        EXPECT_EQ(cd->GetShowType(), k < 3 ? QELT_CdMj::SH_BACK : QELT_CdMj::SH_FACE) << k;
        // The row grows to the left from 500: with w = 71.4 the centres are 464.3, 390.9 and so
        // on.
        EXPECT_NEAR(at(cd).x, 500 - float(k) * (w + kGap) - w / 2, 1e-3) << k;
        EXPECT_FLOAT_EQ(cd->transform()->localScale().x, 0.85f);
        EXPECT_FALSE(cd->m_imgNum->sceneObject()->activeSelf() && k < 3);  // no face on a back
    }
    // A number the hand does not show takes a hidden tile.
    comp->RemoveOneCdByNum(12, true);
    // The 6 stood last and now comes first, so the order after the removal is checked as well as
    // the numbers.
    EXPECT_EQ(numbers(comp), (std::vector<int>{6, 44, 44}));
}

TEST_F(QeltView, ATileMovesToTheDrawnPlaceTintsStayUntilResetAndTheFlipEndsOnce) {
    fill(self, {8, 2, 5, 2});
    // The hand holds two tiles of 2. One goes to the end and the other stays in its sorted place.
    QELT_CdMj* moved = self->SetHandleCdToBack(2);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(numbers(self), (std::vector<int>{2, 5, 8, 2}));
    EXPECT_EQ(self->GetCdsByIndex(3), moved);
    // A number that is not in the hand gives null.
    EXPECT_EQ(self->SetHandleCdToBack(30), nullptr);
    self->SetHuCdColor(5);
    EXPECT_EQ(self->GetCdsByIndex(1)->m_colorBg, QELT_CdMj::TintOf(QELT_CdMj::MJ_COLOR_TING));
    EXPECT_EQ(self->GetCdsByIndex(0)->m_colorBg, QELT_CdMj::TintOf(QELT_CdMj::MJ_COLOR_NORMAL));
    // -1 matches no tile and so clears the tint.
    self->SetHuCdColor(-1);
    EXPECT_EQ(self->GetCdsByIndex(1)->m_colorBg, QELT_CdMj::TintOf(QELT_CdMj::MJ_COLOR_NORMAL));
    EXPECT_EQ(self->GetCPGPos(0), engine::Vector3{});  // no meld there

    fill(comp, {44, 44}, true);
    int ended = 0;
    comp->SetFlipZAniCallBackFunc([&] { ++ended; });
    comp->ShowCdFlipZAni();
    EXPECT_FALSE(comp->GetCdsByIndex(0)->sceneObject()->activeSelf());
    // The ends of the two animations are reported by hand. The callback has to wait for the last
    // tile, since one call per tile would give 2.
    comp->OnFilpAniEnd(comp->GetCdsByIndex(0));
    EXPECT_EQ(ended, 0);
    comp->OnFilpAniEnd(comp->GetCdsByIndex(1));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(comp->GetCdsByIndex(1)->sceneObject()->activeSelf());
}

// ---- touches ----

class QeltTouch : public QeltView {
protected:
    QeltTouch() {
        // The tiles are 0 to 13 in order, so in the touch tests an index is also the tile's
        // number.
        fill(self, run(14));
        self->SetHandState(QELT_HandCdBase::SEND_STATUS);
        self->SetIfCanSend(true);
        D::GetInst()->m_iStatu = D::PS_WAIT_SEND;
        // Cleared last, so that sounds made during the setup do not enter the counts.
        played.clear();
    }
};

TEST_F(QeltTouch, FirstTouchSelectsSecondDiscardsWhenAllowed) {
    touchTile(3);
    EXPECT_TRUE(self->GetCdsByIndex(3)->IsSelect());
    EXPECT_EQ(played_("getcd"), 1);
    EXPECT_EQ(requests(), "");
    touchTile(3);
    EXPECT_EQ(requests(), "sendSendMjReq(" + std::to_string(B(3)) + ",0)");
    // Sending uses up the leave, which has to be given again before another discard.
    EXPECT_FALSE(self->m_bCanSend);
    EXPECT_EQ(numbers(self).size(), 13u);  // the discard animation took it
    EXPECT_EQ(selected(self), std::vector<bool>(13, false));
}

TEST_F(QeltTouch, NoDiscardWithoutLeaveOrWithoutTheDrawnTile) {
    self->SetIfCanSend(false);
    touchTile(3);
    touchTile(3);
    EXPECT_EQ(requests(), "");
    // A second touch without leave keeps the selection; it does not toggle it.
    EXPECT_TRUE(self->GetCdsByIndex(3)->IsSelect());
    self->RemoveOneCdByIndex(13, false);  // 13 tiles: no drawn tile
    // Leave is back, but 13 tiles are 3n + 1 and hold no drawn tile.
    self->SetIfCanSend(true);
    touchTile(3);
    EXPECT_EQ(requests(), "");
}

TEST_F(QeltTouch, OutsideOrOnAShadowedTileDeselects) {
    touchTile(2);
    touchAt(-3000, -3000);
    EXPECT_EQ(selected(self), std::vector<bool>(14, false));
    touchTile(2);
    self->GetCdsByIndex(4)->SetShadow(true);
    touchTile(4);
    EXPECT_EQ(selected(self), std::vector<bool>(14, false));
    EXPECT_EQ(self->m_iTouchIndex, -1);
}

TEST_F(QeltTouch, AfterAReadyHandOnlyTheDrawnTileIsTakenAndSent) {
    // This state needs no offer, hence the null.
    self->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_TING, nullptr);
    touchTile(2);
    std::vector<bool> drawn(14, false);
    // The touch on tile 2 selects the tile at index 13 in its place.
    drawn[13] = true;
    EXPECT_EQ(selected(self), drawn);
    touchTile(13);
    EXPECT_EQ(requests(), "sendSendMjReq(" + std::to_string(B(13)) + ",0)");
}

TEST_F(QeltTouch, ChoosingTheReadyDiscardOffersOnlyTheOfferedTilesAndDeclares) {
    SpecialResultDef offer;
    // iTingNum says how many entries of iTingCdNum are in use; here the tiles 5 and 9.
    offer.iTingNum = 2;
    offer.iTingCdNum[0] = 5;
    offer.iTingCdNum[1] = 9;
    self->SetMouseState(QELT_SelfHandCd::MOUSE_STATE_TINGSELECT, &offer);
    for (int k = 0; k < 14; ++k) EXPECT_EQ(self->GetCdsByIndex(k)->GetShadow(), k != 5 && k != 9) << k;
    touchTile(1);  // shadowed: as if outside
    EXPECT_EQ(selected(self), std::vector<bool>(14, false));
    touchTile(5);
    touchTile(5);
    // The final 1 declares the ready hand; an ordinary discard sends 0.
    EXPECT_EQ(requests(), "sendSendMjReq(" + std::to_string(B(5)) + ",1)");
    EXPECT_FALSE(self->m_bWillListen);
}

TEST_F(QeltTouch, WhileTheHandIsDealtEveryTouchOnlyDeselects) {
    // Selected directly, because touches select nothing in this state.
    self->GetCdsByIndex(2)->SetSelect(true);
    self->SetHandState(QELT_HandCdBase::DEAL_STATUS);
    touchTile(2);
    EXPECT_EQ(selected(self), std::vector<bool>(14, false));
    EXPECT_EQ(played_("getcd"), 0);
}

}  // namespace
}  // namespace qeltview
