// The row base, the discard rows (lines of eight, 24 at most, drawing order)
// and the bao pai row.
#include "QeltTableFixture.h"

#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "engine/core/Transform.h"

namespace qelttable {
namespace {

// Builds one two-number layout point, x at index 0 and y at index 1, the form in which the QELT_PT
// tables below take their values.
QELT_PT::Pair pair(int x, int y) {
    QELT_PT::Pair p(2);
    p[0] = x;
    p[1] = y;
    return p;
}

// The fixture fills the shared QELT_PT tables with small round numbers, so every expected position
// can be worked out by hand. A new fixture is built for each test, so a test that clears the
// tables does not affect the next one.
class QeltRows : public QeltTable {
protected:
    QeltRows() {
        // Both tables get their four entries here because the loop below assigns by seat index.
        QELT_PT::g_ptSendCdGap = QELT_PT::BySeat(4);
        QELT_PT::g_ptSendCdRowGap = QELT_PT::BySeat(4);
        for (size_t s = 0; s < 4; ++s) {
            QELT_PT::g_ptSendCdGap[s] = pair(2, 0);
            QELT_PT::g_ptSendCdRowGap[s] = pair(0, 4);
        }
        // The two gaps are used differently: x is added to the tile's width, while y is the whole
        // distance between lines. The second line therefore lies at 50 - 80 = -30.
        QELT_PT::g_ptBaoCdBegin = pair(10, 50);
        QELT_PT::g_ptBaoCdGap = pair(3, 80);
    }
    // Makes a started discard row for one seat. Both the size and the seat are set before the
    // step, because the row takes its size when it starts.
    QELT_SendCd* sendRow(int seat) {
        auto* obj = uiObject("send" + std::to_string(seat), canvas);
        static_cast<engine::RectTransform*>(obj->transform())->setSizeDelta({400, 200});
        auto* row = obj->add<QELT_SendCd>();
        row->m_iTablePos = seat;
        host.step(0.02);  // start takes the size
        return row;
    }
    // Tile numbers in list order, so a single comparison covers content, order and length.
    static std::vector<int> nums(const QELT_SpriteCdManage& row) {
        std::vector<int> out;
        for (const auto& cd : row.m_vcCds) out.push_back(cd->GetCdNum());
        return out;
    }
};

// Lines fill from right to left. Seat 1 starts at the top edge and grows down, seat 3 starts at
// the bottom edge and grows up, and seat 0 lies just outside the top edge.
TEST_F(QeltRows, DiscardsLieInLinesOfEightFromTheRightEdge) {
    // Tile at scale 0.6: 50.4 x 70.8; the row is 400 x 200.
    const float w = 50.4f, h = 70.8f;
    struct Case {
        int seat;
        size_t index;
        float x, y;
    };
    // For seat 1, tile 0 is centred at 200 - 25.2 = 174.8 and 100 - 35.4 = 64.6. Tile 7 ends the
    // line at x = 174.8 - 7 * 52.4 = -192, and tile 8 returns to x = 174.8 at y = 64.6 - 74.8 =
    // -10.2.
    for (const Case& c : std::vector<Case>{{1, 0, 200 - w / 2, 100 - h / 2},
                                           {1, 7, 200 - w / 2 - (w + 2) * 7, 100 - h / 2},
                                           {1, 8, 200 - w / 2, 100 - h / 2 - (h + 4)},
                                           {3, 0, 200 - w / 2, -100 + h / 2},
                                           {3, 8, 200 - w / 2, -100 + h / 2 + (h + 4)},
                                           {0, 1, 200 - w / 2 - (w + 2), 100 + h / 2}}) {
        SCOPED_TRACE(std::to_string(c.seat) + "/" + std::to_string(c.index));
        QELT_SendCd* row = sendRow(c.seat);
        // Adds index + 1 tiles, so the tile checked is the newest one.
        for (size_t k = 0; k <= c.index; ++k) row->AddCdMJ(int(k % 34), true, true);
        QELT_CdMj* cd = row->GetCdsByIndex(int(c.index));
        ASSERT_NE(cd, nullptr);
        const engine::Vector3 p = cd->getPositionInPixels();
        EXPECT_NEAR(p.x, c.x, 1e-3);
        EXPECT_NEAR(p.y, c.y, 1e-3);
        // The second argument of AddCdMJ was true, which makes a back in the plain row (see
        // QueriesOfTheRowBase). A discard shows its face all the same.
        EXPECT_EQ(cd->GetShowType(), QELT_CdMj::SH_FACE_DOWN);
        EXPECT_TRUE(cd->sceneObject()->activeSelf());
    }
}

TEST_F(QeltRows, TheComputersRowDrawsItsNewestFirst) {
    QELT_SendCd* mine = sendRow(1);
    QELT_SendCd* comp = sendRow(3);
    for (int k = 0; k < 3; ++k) {
        mine->AddCdMJ(k, false, false);
        comp->AddCdMJ(k, false, false);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(mine->GetCdsByIndex(k)->transform()->siblingIndex(), k);
        // With three tiles the sibling indexes run 2, 1, 0 for seat 3, against 0, 1, 2 for seat 1.
        EXPECT_EQ(comp->GetCdsByIndex(k)->transform()->siblingIndex(), 2 - k);
    }
}

TEST_F(QeltRows, AFullRowReplacesItsNewestTile) {
    QELT_SendCd* row = sendRow(1);
    // Fills all three lines with the distinct numbers 0 to 23, so the counts at the end can tell
    // which tile went.
    for (int k = 0; k < 24; ++k) row->AddCdMJ(k, false, false);
    std::vector<engine::Vector3> before;
    for (int k = 0; k < 23; ++k) before.push_back(row->GetCdsByIndex(k)->getPositionInPixels());
    const engine::Vector3 last = row->GetLastCd()->getPositionInPixels();
    // The 25th tile takes over slot 23. The count stays at 24, no other tile moves, and the
    // per-number counts must follow the swap.
    row->AddCdMJ(30, false, false);
    EXPECT_EQ(row->GetHandleCdCount(), 24);
    EXPECT_EQ(row->GetLastCd()->GetCdNum(), 30);
    EXPECT_EQ(row->GetCdsByIndex(22)->GetCdNum(), 22);
    EXPECT_EQ(row->GetLastCd()->getPositionInPixels(), last);
    for (int k = 0; k < 23; ++k) EXPECT_EQ(row->GetCdsByIndex(k)->getPositionInPixels(), before[size_t(k)]) << k;
    EXPECT_EQ(row->getNumCount(23), 0);
    EXPECT_EQ(row->getNumCount(30), 1);
}

TEST_F(QeltRows, RemovingAMissingNumberStillLaysTheRowOut) {
    QELT_SendCd* row = sendRow(1);
    row->AddCdMJ(4, false, false);
    row->AddCdMJ(5, false, false);
    // Puts a tile visibly out of place. If removing an absent number returned early without a
    // layout, the tile would still be at -999.
    row->GetCdsByIndex(1)->setPositionInPixels({-999, -999});
    row->RemoveOneCdByNum(20, false);
    EXPECT_EQ(nums(*row), (std::vector<int>{4, 5}));
    EXPECT_NE(row->GetCdsByIndex(1)->getPositionInPixels(), engine::Vector3(-999, -999, 0));
    // The row is now 4, 5, 4. Taking the last 4 leaves 4, 5, whereas taking the first would leave
    // 5, 4.
    row->AddCdMJ(4, false, false);
    row->RemoveOneCdByNum(4, false);  // the last of that number
    EXPECT_EQ(nums(*row), (std::vector<int>{4, 5}));
    // An index past the end and a negative one are both ignored.
    row->RemoveOneCdByIndex(7, false);
    row->RemoveOneCdByIndex(-1, false);
    EXPECT_EQ(row->GetHandleCdCount(), 2);
    EXPECT_TRUE(row->RemoveLast());
    EXPECT_TRUE(row->RemoveLast());
    // The two tiles are gone by now, and an empty row reports false.
    EXPECT_FALSE(row->RemoveLast());
}

TEST_F(QeltRows, QueriesOfTheRowBase) {
    auto* row = uiObject("hand", canvas)->add<QELT_SpriteCdManage>();
    QELT_SpriteCdManage::CdList list;
    // On an empty row the list comes back empty and the tile lookups give null.
    row->GetHandleCds(list, -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(row->GetLastCd(), nullptr);
    EXPECT_EQ(row->GetFrontBackCd(), nullptr);
    // Three backs at indexes 0 to 2, with 9 twice. The two tiles added later show their faces, so
    // the row ends as 9, 2, 9, 27, 0.
    for (int k : {9, 2, 9}) row->AddCdMJ(k, true, false);
    engine::Array<int8_t> bytes(14);
    EXPECT_EQ(row->GetShowCds(bytes), 0);  // all backs
    row->AddCdMJ(27, false, false);
    row->AddCdMJ(0, false, false);
    // Only the two face-up tiles are written, in row order. Both bytes fit n / 9 in the high half
    // and n % 9 + 1 in the low half: 27 gives 0x31 and 0 gives 0x01.
    EXPECT_EQ(row->GetShowCds(bytes), 2);
    EXPECT_EQ(bytes[0], 0x31);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_TRUE(row->GetNeedLastCd());  // 5 tiles
    engine::Array<int32_t> sorted(8);
    // The result is the number of tiles written, not the size of the array. Duplicates are kept.
    EXPECT_EQ(row->GetHandleCds(sorted), 5);
    EXPECT_EQ((std::vector<int>{sorted[0], sorted[1], sorted[2], sorted[3], sorted[4]}),
              (std::vector<int>{0, 2, 9, 9, 27}));
    engine::Array<int32_t> tooShort(2);
    // A short array limits the copy but not the sorting: it gets the two lowest numbers, 0 and 2,
    // not the row's first two, 9 and 2.
    EXPECT_EQ(row->GetHandleCds(tooShort), 2);
    EXPECT_EQ((std::vector<int>{tooShort[0], tooShort[1]}), (std::vector<int>{0, 2}));
    row->GetHandleCds(list, 9);
    ASSERT_EQ(list.size(), 2u);
    // Index 0 still holds a 9, so the sorted copies above left the row's own order alone.
    EXPECT_EQ(list[0].get(), row->GetCdsByIndex(0));
    EXPECT_EQ(row->GetFrontBackCd(), row->GetCdsByIndex(0));
    // Tile 2 is the last back; the face-up tiles at 3 and 4 are passed over.
    EXPECT_EQ(row->GetTailBackCd(), row->GetCdsByIndex(2));
    EXPECT_EQ(row->GetCdsByIndex(5), nullptr);
    EXPECT_EQ(row->GetCdsByIndex(-1), nullptr);
    row->RemoveAllCds();
    EXPECT_EQ(row->GetHandleCdCount(), 0);
}

TEST_F(QeltRows, BaoPaiRowShowsHeldNumbersFaceUpAndTheRestFaceDown) {
    auto* bao = uiObject("bao", canvas)->add<QELT_BaoPaiCd>();
    host.step(0.02);
    bao->AddBaoPai(5);
    bao->AddBaoPai(30);
    // All ten slots have a tile from the start, five to a line. Adding a number only turns the
    // next slot over.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QELT_CdMj* cd = bao->m_pCdMj[size_t(i)].get();
        ASSERT_NE(cd, nullptr);
        EXPECT_EQ(cd->sceneObject()->name(), "bao" + std::to_string(i));
        EXPECT_EQ(cd->GetShowType(), i < 2 ? QELT_CdMj::SH_FACE_DOWN : QELT_CdMj::SH_BACK_DOWN);
        if (i < 2) {
            EXPECT_EQ(cd->GetCdNum(), i == 0 ? 5 : 30);
        }
        EXPECT_EQ(cd->transform()->siblingIndex(), 9 - i);
        // The step is 54.6 + 3 = 57.6, so slot 7 lies at x = 10 + 2 * 57.6 = 125.2 and y = -30.
        const float step = 84 * 0.65f + 3;
        const engine::Vector3 p = cd->getPositionInPixels();
        EXPECT_NEAR(p.x, 10 + step * float(i % 5), 1e-3);
        EXPECT_NEAR(p.y, i < 5 ? 50 : 50 - 80, 1e-3);
    }
}

TEST_F(QeltRows, ASixthBaoPaiTileIsLoggedAndTheFiveStay) {
    auto* bao = uiObject("bao", canvas)->add<QELT_BaoPaiCd>();
    host.step(0.02);
    for (int n : {1, 2, 3, 4, 5, 6}) bao->AddBaoPai(n);
    EXPECT_EQ(bao->m_vcBaoPaiCd, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(log.count(engine::log::Level::Warning, "bao pai row full"), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bao->m_pCdMj[size_t(i)]->GetCdNum(), i + 1);
    // The sixth number must not spill into slot 5, the first of the second line.
    EXPECT_EQ(bao->m_pCdMj[5]->GetShowType(), QELT_CdMj::SH_BACK_DOWN);
    bao->RemoveAllBaoPai();
    EXPECT_EQ(bao->m_pCdMj[0]->GetShowType(), QELT_CdMj::SH_BACK_DOWN);
}

TEST_F(QeltRows, MissingLayoutPointsAreLoggedNotRead) {
    // Clears the points the fixture has just set, and must come before the row lays out its first
    // tile.
    QELT_PT::Reset();
    QELT_SendCd* row = sendRow(1);
    row->AddCdMJ(3, false, false);
    // At least one, since a layout may ask for more than one point. The tile is still kept in the
    // row.
    EXPECT_GE(log.count(engine::log::Level::Error, "qelt layout point missing"), 1);
    EXPECT_EQ(row->GetHandleCdCount(), 1);
}

}  // namespace
}  // namespace qelttable
