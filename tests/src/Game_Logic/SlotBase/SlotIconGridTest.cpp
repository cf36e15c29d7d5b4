/*
 * Exercises one cell or one lookup at a time on a board that has been set up but never spun. Each
 * test changes a field or hook on the Slot_Main controller, calls a single method, then reads back
 * the icon, its image or the returned slice. Cells are numbered down each column before moving to
 * the next, so cell 7 of a 5x3 board is column 2, position 1. Two tests build their own controller
 * instead of using make5x3, and they fill the layout fields before calling init.
 */
#include "ReelFixture.h"

using namespace slottest;

namespace {

class SlotIconGridTest : public ReelTest {};

TEST_F(SlotIconGridTest, IconSizeAndItemScale) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    // Scales are percentages looked up by symbol id. Id 1 turns the 120 by 100 image into 180 by
    // 150, while a zero, a negative value and an id past the table (5 here) all leave the base
    // size.
    m->slotPrizeMain->m_iItemScale = ints({0, 150, -3});
    Slot_Icon* icon = r->getGridFromTop(0);
    struct Case { int id; float w, h; };
    for (Case c : {Case{0, 120, 100}, Case{1, 180, 150}, Case{2, 120, 100}, Case{5, 120, 100}}) {
        icon->setGridId(c.id);
        EXPECT_FLOAT_EQ(icon->rectTransformImg->sizeDelta().x, c.w) << c.id;
        EXPECT_FLOAT_EQ(icon->rectTransformImg->sizeDelta().y, c.h) << c.id;
        // Only the image rectangle is scaled; the cell itself stays 140 by 100, so an enlarged
        // symbol does not shift its neighbours.
        EXPECT_FLOAT_EQ(icon->height(), 100) << c.id;
        EXPECT_FLOAT_EQ(icon->rectTransform->sizeDelta().x, 140);
    }
    EXPECT_EQ(icon->sceneObject()->name().rfind("grid_item_", 0), 0u);
}

TEST_F(SlotIconGridTest, GrayMaterialsByMode) {
    Slot_Main* m = make5x3();
    Slot_Icon* icon = m->GetSlotRoller(0, 0)->getGridFromTop(1);
    ASSERT_TRUE(m->grayMaterial);
    ASSERT_TRUE(m->alphaMaterial);
    struct Case { int mode; std::shared_ptr<engine::Material> want; };
    // In mode 0 the icon still reports gray() as true although its material does not change.
    for (const Case& c : {Case{0, icon->defaultMat}, Case{1, m->grayMaterial}, Case{2, m->alphaMaterial}}) {
        m->setNewGrayType(c.mode);
        icon->setGray(true);
        EXPECT_TRUE(icon->gray());
        EXPECT_EQ(icon->gridImage->material(), c.want) << c.mode;
        icon->setGray(false);
        EXPECT_EQ(icon->gridImage->material(), icon->defaultMat);
    }
    // The loop left the icon on its default material, so the alpha material can only come from
    // this call.
    icon->setBeAlpha(true);
    EXPECT_EQ(icon->gridImage->material(), m->alphaMaterial);
}

TEST_F(SlotIconGridTest, VisibleOnlyWithControlVisible) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    Slot_Icon* icon = r->getGridFromTop(0);
    int reports = 0;
    m->onSetGridVisible = [&](Slot_Icon*, bool) { ++reports; };
    // With iControlVisible at 0 the call is ignored entirely: the icon stays visible and the hook
    // is not told.
    r->iControlVisible = 0;
    icon->setVisible(false);
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(reports, 0);
    r->iControlVisible = 1;
    icon->setVisible(false);
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(icon->gridImage->enabled());
    EXPECT_EQ(reports, 1);
}

TEST_F(SlotIconGridTest, AnswerToTheSharedDefaultRecordChangesOnlyThatIcon) {
    Slot_Main* m = make5x3();
    Slot_Icon* icon = m->GetSlotRoller(0, 0)->getGridFromTop(0);
    // The hook's answer replaces the symbol id. DefaultData is one shared record, so the icon
    // needs a record of its own before 7 is written; otherwise the shared id 4 would change too.
    m->onSetBallGridInfo = [](Slot_Icon*, int) { return 7; };
    icon->setData(Slot_GridData::DefaultData(), false);
    EXPECT_EQ(icon->getGridId(), 7);
    EXPECT_EQ(Slot_GridData::DefaultData()->iItemId, 4);
    EXPECT_NE(icon->getData(), Slot_GridData::DefaultData());
    // A record made for a cell is changed itself.
    auto d = Slot_GridData::create(2, 0, 0);
    icon->setData(d, false);
    EXPECT_EQ(d->iItemId, 7);
}

TEST_F(SlotIconGridTest, CornerMarks) {
    Slot_Main* m = make5x3(false, [](Slot_Main* s) { s->m_bUseCornerMark = true; });
    Slot_Icon* icon = m->GetSlotRoller(0, 0)->getGridFromTop(0);
    ASSERT_TRUE(icon->subGrid);
    m->setSubGridSprite(3, sprites[3]);
    std::vector<int> reports;
    m->onSetSubGridInfo = [&](Slot_Icon*, int id) { reports.push_back(id); };
    icon->setSubGridId(3);
    EXPECT_TRUE(icon->subGrid->activeSelf());
    EXPECT_EQ(icon->subgridImage->sprite(), sprites[3]);
    // Id 0 only hides the mark. The stored id stays 3 and the hook is not called, so activeSelf
    // tells whether a mark is showing, not m_iSubGridId.
    icon->setSubGridId(0);
    EXPECT_FALSE(icon->subGrid->activeSelf());
    EXPECT_EQ(icon->m_iSubGridId, 3);
    EXPECT_EQ(reports, (std::vector<int>{3}));
}

TEST_F(SlotIconGridTest, SlicesAndLookups) {
    Slot_Main* m = make5x3();
    Slot_Roller* r2 = m->GetSlotRoller(2, 0);
    EXPECT_EQ(m->GetRollerResult(r2, result15()).vec(), (std::vector<int32_t>{2, 3, 0}));
    int c = -1, row = -1, idx = -1;
    EXPECT_EQ(m->getColRowIndex(7, c, row, idx), r2);
    EXPECT_EQ(std::vector<int>({c, row, idx}), std::vector<int>({2, 0, 1}));
    // An index off the board zeroes all three outputs, which is also a valid position, so callers
    // have to test the returned pointer.
    EXPECT_EQ(m->getColRowIndex(99, c, row, idx), nullptr);
    EXPECT_EQ(std::vector<int>({c, row, idx}), std::vector<int>({0, 0, 0}));
    m->initGridId(result15());
    EXPECT_EQ(m->getItem(7)->getGridId(), 3);
    EXPECT_EQ(m->getItemByResult(7)->getGridId(), 3);
    engine::Vector3 p = m->getItemCenterPoint(4);
    // Cell 4 is the middle of column 1: one column step of 150 plus half the 140 width, and one
    // and a half cells of 100 in height.
    EXPECT_FLOAT_EQ(p.x, 150 + 70);
    EXPECT_FLOAT_EQ(p.y, 150);
    EXPECT_EQ(m->GetSlotRoller(5, 0), nullptr);
    m->removeFullItem(7);
    m->addLargeItem(7, sprites[7], 3);
    // The count given to addLargeItem outlives the removal; bHaveFullItems is what says that
    // nothing is left.
    m->removeFullItem(7);
    EXPECT_EQ(m->fullItemGridCounts[7], 3);
    EXPECT_FALSE(m->bHaveFullItems);
    m->bUseSpecialResult = true;
    EXPECT_EQ(m->randGridId(0, 2), 4);
}

TEST_F(SlotIconGridTest, FiveBySingleRowSlices) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    Slot_Main* m = obj->add<Slot_Main>();
    m->rollerCol = 5;
    m->rollerRow = 1;
    m->rollerShowGridCount = ints({3, 3, 3, 3, 3});
    m->gridSize = ints({1, 1, 1, 1, 1});
    m->rollerPos = SlotIntTable(std::vector<SlotIntArray>{ints({0, 1, 2}), ints({3, 4, 5}), ints({6, 7, 8}), ints({9, 10, 11}),
                                                          ints({12, 13, 14})});
    m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(5, ints({0, 1, 2})));
    m->init(board(5, 3, 6), rollerRes, gridRes);
    // Each value is its cell index plus 10, so the slice for column 2 (cells 6 to 8) must read 16,
    // 17, 18.
    SlotIntArray res = ints({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    EXPECT_EQ(m->GetRollerResult(m->GetSlotRoller(2, 0), res).vec(), (std::vector<int32_t>{16, 17, 18}));
    EXPECT_EQ(m->GetSlotRoller(2, 0)->sceneObject()->name(), "roll_2_0");
}

TEST_F(SlotIconGridTest, CellByCellLayoutParentsRowsUnderTheirChild) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    // The row objects must exist before init, which places each one-cell reel under the child for
    // its row. The per-reel arrays hold six entries, 2 columns by 3 rows, but the id pools hold
    // one per column.
    for (int r = 0; r < 3; ++r) engine::SceneObject::createWith<engine::RectTransform>("roll_" + std::to_string(r), obj->transform());
    Slot_Main* m = obj->add<Slot_Main>();
    m->rollerCol = 2;
    m->rollerRow = 3;
    m->rollerShowGridCount = ints({1, 1, 1, 1, 1, 1});
    m->gridSize = ints({1, 1, 1, 1, 1, 1});
    m->rollerPos = SlotIntTable(std::vector<SlotIntArray>{ints({0}), ints({1}), ints({2}), ints({3}), ints({4}), ints({5})});
    m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(2, ints({0, 1, 2})));
    m->init(board(2, 3, 6), rollerRes, gridRes);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(m->GetSlotRoller(c, r)->transform()->parent()->sceneObject()->name(), "roll_" + std::to_string(r));
}

}  // namespace
