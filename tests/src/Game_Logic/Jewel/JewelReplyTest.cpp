// The round reply as read from bytes, and the board built from it.
#include <cmath>

#include "Game_Logic/Jewel/Jewel_RoundReply.h"
#include "JewelFixture.h"

namespace jewel {
namespace {

using T = Jewel_ElemType;

// For replies that must parse. A refusal is recorded as a failure, yet the test continues with
// whatever was filled in.
Jewel_RoundReply read(const std::vector<uint8_t>& b) {
    Jewel_RoundReply r;
    std::string why;
    EXPECT_TRUE(Jewel_RoundReply::Read(b, r, why)) << why;
    return r;
}

TEST(JewelReply, CoordinateByteIsRowThenColumn) {
    // Column 10 shows that the halves are four-bit values, not decimal digits.
    EXPECT_EQ(Jewel_IndexCoor::FromByte(0x5A), (Jewel_IndexCoor{5, 10}));
    EXPECT_EQ(Jewel_IndexCoor::FromByte(0x23), (Jewel_IndexCoor{2, 3}));
}

TEST(JewelReply, HandWrittenBytesSplitCoordinatesByCount) {
    // Head: no extension, exp 7, 0 drills, no box, 1 element group, 3 eliminations.
    std::vector<uint8_t> b = {3, 0x21, 0, 0, 0, 0, 0, 0,  // inner head
                              0, 0, 0, 0,                 // iExtEnable
                              7, 0, 0, 0,                 // iAddExp
                              0, 0, 0, 0,                 // usPassEnable, usBoxType
                              1, 0, 3, 0,                 // usElemGroupCount, usElionceCount
                              1, 2, 3, 4,                 // types
                              30, 0, 0, 0, 0, 0, 3, 0,    // 30, step 0, 3 cells
                              20, 0, 0, 0, 0, 0, 2, 0,    // 20, step 0, 2 cells
                              0x2C, 1, 0, 0, 1, 0, 4, 0,  // 300, step 1, 4 cells
                              0x10, 0x21, 0x00, 0x01,     // S = 9: three groups
                              0x02, 0x03, 0x11, 0x12,
                              0x13, 0xEE, 0xEE, 0xEE};    // last three bytes padding
    auto r = read(b);
    EXPECT_EQ(r.info.iAddExp, 7);
    EXPECT_EQ(r.types, (std::vector<uint8_t>{1, 2, 3, 4}));
    ASSERT_EQ(r.elionces.size(), 3u);
    // The run of cells is dealt out by count: the first three bytes here, the next two to the
    // second elimination, then four to the third. A padding byte read by mistake would show up as
    // (14, 14).
    EXPECT_EQ(r.elionces[0].coors, (std::vector<Jewel_IndexCoor>{{1, 0}, {2, 1}, {0, 0}}));
    EXPECT_EQ(r.elionces[1].coors, (std::vector<Jewel_IndexCoor>{{0, 1}, {0, 2}}));
    EXPECT_EQ(r.elionces[2].coors, (std::vector<Jewel_IndexCoor>{{0, 3}, {1, 1}, {1, 2}, {1, 3}}));
    // The low byte comes first: 0x2C, 1 is 0x012C, or 300.
    EXPECT_EQ(r.elionces[2].rec.iEliValue, 300);
    EXPECT_FALSE(r.hasExt);
    EXPECT_TRUE(r.removeCoors.empty());
}

TEST(JewelReply, ExtensionFollowsTheMainCoordinates) {
    Reply rep;
    rep.ext = 1;
    rep.types = {1, 2, 3, 4};
    rep.onces = {{10, 0, {rc(0, 0)}}};
    rep.removes = {rc(3, 2), 0, rc(4, 4), 0};
    rep.extOnces = {{5, 0, {rc(1, 1), rc(1, 2)}}};
    auto b = rep.bytes();
    // 24 + 4 + 8 + 4, then 4 + 4 + 8 + 4.
    EXPECT_EQ(b.size(), 60u);
    auto r = read(b);
    ASSERT_TRUE(r.hasExt);
    // Zero bytes in the remove list are not filtered out; each one reads as cell (0, 0).
    EXPECT_EQ(r.removeCoors, (std::vector<Jewel_IndexCoor>{{3, 2}, {0, 0}, {4, 4}, {0, 0}}));
    ASSERT_EQ(r.extElionces.size(), 1u);
    EXPECT_EQ(r.extElionces[0].coors, (std::vector<Jewel_IndexCoor>{{1, 1}, {1, 2}}));
}

TEST(JewelReply, CountsTheBytesCannotHoldAreRefused) {
    Reply rep;
    rep.types = {1, 2, 3, 4};
    rep.onces = {{10, 0, {rc(0, 0)}}};
    auto b = rep.bytes();
    // Three of the four bytes remain, although the record still announces one cell and its group
    // is a full four bytes.
    b.resize(b.size() - 1);  // the coordinate group is cut
    Jewel_RoundReply r;
    std::string why;
    EXPECT_FALSE(Jewel_RoundReply::Read(b, r, why));
    EXPECT_NE(why.find("MsgMatrixCoorGroupDef"), std::string::npos) << why;
}

// SetUp runs after the fixture's constructor, so each of these tests starts with matrix set and an
// empty trace.
class JewelBuild : public JewelBoard {
protected:
    void SetUp() override { init(); }
};

TEST_F(JewelBuild, StepsGroupEliminationsAndTheExtensionCountsAgain) {
    Reply rep;
    rep.ext = 1;
    rep.types = Reply::board(4);
    rep.onces = {{10, 0, {rc(0, 0)}}, {20, 0, {rc(0, 1)}}, {30, 1, {rc(0, 2)}}, {40, 1, {rc(0, 3)}}, {50, 1, {rc(1, 0)}}};
    rep.removes = {rc(3, 3), 0, 0, 0};
    rep.extOnces = {{60, 0, {rc(1, 1)}}, {70, 2, {rc(1, 2)}}};
    begin(rep);
    ASSERT_EQ(matrix->eligroupList.size(), 2u);
    EXPECT_EQ(matrix->eligroupList[0]->elionceList.size(), 2u);
    EXPECT_EQ(matrix->eligroupList[1]->elionceList.size(), 3u);
    // Step 0 sums 10 + 20 = 30. Step 1 sums 30 + 40 + 50 = 120, which at a bet of 10 is a rate of
    // 12.
    EXPECT_EQ(matrix->eligroupList[0]->eliValue, 30);
    EXPECT_FLOAT_EQ(matrix->eligroupList[1]->eliRate, 12.0f);
    std::vector<int> combos;
    for (auto& g : matrix->eligroupList)
        for (auto& o : g->elionceList) combos.push_back(o->comboCount);
    // The combo count runs on across steps and does not restart with each of them.
    EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 4, 5}));
    // Step 2 after step 0 still opens only one new step.
    ASSERT_EQ(matrix->eligroupExtList.size(), 2u);
    // The extension begins its own count at 1 instead of continuing from 5.
    EXPECT_EQ(matrix->eligroupExtList[0]->elionceList[0]->comboCount, 1);
    EXPECT_EQ(matrix->eligroupExtList[1]->elionceList[0]->comboCount, 2);
    // Main round and extension together: 30 + 120 + 60 + 70.
    EXPECT_EQ(matrix->winValue, 280);
    EXPECT_EQ(matrix->replaceCoorExtList.size(), 4u);
}

TEST_F(JewelBuild, NoExtensionLeavesItsListsEmpty) {
    Reply rep;
    rep.types = Reply::board(4);
    rep.onces = {{10, 0, {rc(0, 0)}}};
    auto b = rep.bytes();
    // ext is 0, so these bytes have to be ignored rather than read or refused.
    b.insert(b.end(), {rc(3, 3), 0, 0, 0, 9, 9, 9, 9});  // trailing bytes are not an extension
    slot->RoundBegin(engine::Bytes(b), 10);
    EXPECT_TRUE(matrix->replaceCoorExtList.empty());
    EXPECT_TRUE(matrix->eligroupExtList.empty());
    EXPECT_EQ(matrix->winValue, 10);
}

TEST_F(JewelBuild, CoordinatesAreSortedAndCentredOnTheMiddleOne) {
    Reply rep;
    rep.types = Reply::board(4);
    rep.onces = {{10, 0, {rc(2, 3), rc(1, 3), rc(1, 2)}}, {10, 0, {rc(3, 0), rc(0, 1), rc(2, 2), rc(0, 0)}}};
    begin(rep);
    auto& a = *matrix->eligroupList[0]->elionceList[0];
    // Sorted by row, then by column, whatever order the reply used. Of three cells the one at
    // index 1 is the centre, here (1, 3).
    EXPECT_EQ(a.coorList, (std::vector<Jewel_IndexCoor>{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(matrix->CalcEliOnceCenterPosition(a), matrix->GetElemPosition(1, {1, 3}));
    // Even count: the lower middle.
    auto& b = *matrix->eligroupList[0]->elionceList[1];
    EXPECT_EQ(b.coorList, (std::vector<Jewel_IndexCoor>{{0, 0}, {0, 1}, {2, 2}, {3, 0}}));
    EXPECT_EQ(matrix->CalcEliOnceCenterPosition(b), matrix->GetElemPosition(1, {0, 1}));
}

TEST_F(JewelBuild, TwentyTypesAndOneDrillOnLevelOne) {
    Reply rep;
    rep.pass = 1;
    rep.types = Reply::board(4, 1);  // 20 types: five filled rows
    begin(rep);
    EXPECT_EQ(matrix->columnCount, 4);
    // One row more than the types fill, because the drill pushes the cells above it up by one.
    EXPECT_EQ(matrix->rowCount, 6);
    ASSERT_EQ(matrix->dirllList.size(), 1u);
    Jewel_ElemCoor* drill = matrix->dirllList[0];
    int t = -1, u = -1;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            if (matrix->mymat.at(r, c) == drill) t = r, u = c;
    ASSERT_GE(t, 0);
    EXPECT_LT(t, 4);
    EXPECT_EQ(drill->mytype, T::Drill);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            const int index = r * 4 + c;  // the server's cell before the drill
            auto expected = index < 20 ? T(index % 15 + 1) : T::Empty;
            // In the drill's column each cell above it holds what the server placed one row lower.
            // With the drill at (1, 1), cell (2, 1) shows the type sent for (1, 1), and row 5
            // receives the one from row 4; in the other columns row 5 stays empty.
            if (c == u && r > t) expected = (r - 1) * 4 + c < 20 ? T(((r - 1) * 4 + c) % 15 + 1) : T::Empty;
            if (c == u && r == t) expected = T::Drill;
            EXPECT_EQ(matrix->mymat.at(r, c)->mytype, expected) << r << "," << c;
        }
}

// A board whose cells take megabytes (their block comes from the large-page
// storage) is built in full, and the next one leaves it whole: the round's
// moves read the last board beside the new one.
TEST_F(JewelBuild, BoardsOfMegabytesAreBuiltWholeOneBesideTheOther) {
    auto board = [](size_t cells, int kinds) {
        Reply rep;
        // 7 shares no factor with 15 or 13, so all kinds occur and neighbours differ, which
        // exposes cells shifted by one.
        for (size_t i = 0; i < cells; ++i) rep.types.push_back(uint8_t(i * 7 % size_t(kinds) + 1));
        return rep;
    };
    // Both sizes divide by four, so no padding is added, and by six, so the last row is full.
    // 65532 types make 16383 groups, which still fits the 16-bit count.
    const Reply first = board(65532, 15), second = board(60000, 13);  // 2.7 to 3 MB of cells each
    // Stops at the first wrong cell and names it, instead of reporting thousands of failures.
    const auto matches = [](const Jewel_CellGrid& grid, const Reply& rep) {
        const int32_t columns = grid.columns();
        for (int32_t r = 0; r < grid.rows(); ++r)
            for (int32_t c = 0; c < columns; ++c) {
                const size_t i = size_t(r) * size_t(columns) + size_t(c);
                const T expected = i < rep.types.size() ? T(rep.types[i]) : T::Empty;
                if (grid.at(r, c)->mytype != expected) return ::testing::AssertionFailure() << "cell " << r << "," << c;
            }
        return ::testing::AssertionSuccess();
    };
    std::string why;
    ASSERT_TRUE(matrix->BuildBoard(first.bytes(), 3, 10, why)) << why;
    // The 3 passed to BuildBoard gives six columns: 65532 / 6 = 10922 rows.
    EXPECT_EQ(matrix->columnCount, 6);
    EXPECT_EQ(matrix->rowCount, 10922);
    EXPECT_TRUE(matches(matrix->mymat, first));
    ASSERT_TRUE(matrix->BuildBoard(second.bytes(), 3, 10, why)) << why;
    EXPECT_EQ(matrix->rowCount, 10000);
    EXPECT_TRUE(matches(matrix->mymat, second));
    // The previous board has to keep its contents while the new one is filled.
    EXPECT_TRUE(matches(matrix->oldMymat, first));
    // The third takes the first one's storage back.
    ASSERT_TRUE(matrix->BuildBoard(first.bytes(), 3, 10, why)) << why;
    EXPECT_TRUE(matches(matrix->mymat, first));
    EXPECT_TRUE(matches(matrix->oldMymat, second));
}

TEST_F(JewelBuild, GoldBoxReplacesAVisibleCell) {
    Reply rep;
    rep.box = 2;
    // Drills shift cells upwards, so having three of them checks that the box still ends up in a
    // visible row.
    rep.pass = 3;
    rep.types = Reply::board(4);
    begin(rep);
    ASSERT_NE(matrix->elemBox, nullptr);
    EXPECT_EQ(matrix->elemBox->mytype, T::GoldBox);
    int boxes = 0;
    // Goes through the hidden rows as well, to prove that exactly one cell is the box.
    for (int r = 0; r < matrix->rowCount; ++r)
        for (int c = 0; c < 4; ++c)
            if (matrix->mymat.at(r, c) == matrix->elemBox) {
                ++boxes;
                EXPECT_LT(r, 4);
            }
    EXPECT_EQ(boxes, 1);
    // The box is reported at frame 25; 40 frames are enough to see it and to catch a second
    // report.
    frames(40);
    EXPECT_EQ(trace.with("onShowBox"), (std::vector<std::string>{"25 onShowBox(2)"})) << trace.joined();
}

TEST_F(JewelBuild, GeometryPerLevel) {
    // Changed after init(): the board reads the configuration when it computes a position.
    conf->m_elemCenterX = 10;
    conf->m_elemCenterY = 20;
    struct Case {
        int level;
        Jewel_IndexCoor coor;
        engine::Vector3 pos;
    } cases[] = {
        {1, {0, 0}, {-140, -230, 0}},  // x = 50 + (10 - 200), y = 50 + (20 - 300)
        {1, {3, 3}, {160, 70, 0}},
        {1, {4, 1}, {-40, 470, 0}},    // hidden rows map to the spawn row 7
        {2, {4, 4}, {260, 170, 0}},    // level 2 keeps level 1's left edge
        {2, {5, 0}, {-140, 470, 0}},
        {3, {5, 5}, {260, 270, 0}},
        {3, {0, 0}, {-240, -230, 0}},
        {3, {6, 2}, {-40, 470, 0}},
    };
    // Level 1, cell (3, 3): x = 50 + 300 + (10 - 200) = 160 and y = 50 + 300 + (20 - 300) = 70. A
    // hidden row takes y from row 7: 50 + 700 - 280 = 470. Level 3 starts at x = 50 + (10 - 300) =
    // -240, while the bottom edge is the same on all levels.
    for (const auto& c : cases) EXPECT_EQ(matrix->GetElemPosition(c.level, c.coor), c.pos) << c.level;
    // Midpoint of the visible corner cells: (-140 + 160) / 2 = 10 and (-230 + 70) / 2 = -80.
    EXPECT_EQ(matrix->GetMatrixCenterPosition(1), (engine::Vector3{10, -80, 0}));
    EXPECT_EQ(matrix->GetMatrixCenterPosition(2), (engine::Vector3{60, -30, 0}));
    EXPECT_EQ(matrix->GetMatrixCenterPosition(3), (engine::Vector3{10, 20, 0}));
    // Levels beyond 3 stay at six visible rows.
    EXPECT_EQ(Jewel_Matrix::GetShowRow(7), 6);
}

TEST_F(JewelBuild, RejectedRepliesBuildNothingAndEndTheRound) {
    Reply good;
    good.types = Reply::board(4);
    good.onces = {{10, 0, {rc(0, 0)}}};
    // A complete good round first, so there is a board and a win of 10 that the refused replies
    // must leave as they are.
    begin(good);
    finish();
    ends = 0;
    const int32_t win = matrix->winValue;
    struct Case {
        const char* what;
        Reply rep;
        const char* log;
    };
    // Each case copies the good reply and changes one thing, so a refusal can be traced to that
    // change.
    auto with = [&](auto change) {
        Reply r = good;
        change(r);
        return r;
    };
    Case cases[] = {
        {"row outside", with([](Reply& r) { r.onces[0].coors = {rc(4, 0)}; }), "outside the 4 x 4 board"},
        {"column outside", with([](Reply& r) { r.onces[0].coors = {rc(0, 4)}; }), "outside"},
        {"empty elimination", with([](Reply& r) { r.onces.push_back({5, 0, {}}); }), "names no cell"},
        {"extension outside",
         with([](Reply& r) {
             r.ext = 1;
             r.extOnces = {{5, 0, {rc(9, 9)}}};
         }),
         "extension elimination 1"},
        {"too many drills", with([](Reply& r) { r.pass = 16; }), "16 drills"},
        {"short board", with([](Reply& r) { r.types.resize(12); }), "do not cover"},
        {"unknown type", with([](Reply& r) { r.types[3] = 19; }), "element type 19"},
        {"unknown box", with([](Reply& r) { r.box = 3; }), "box type 3"},
    };
    for (auto& c : cases) {
        ends = 0;
        // The log runs on through the loop and some texts, such as "outside", match several cases,
        // so the difference is compared and not the total.
        const int before = log.count(engine::log::Level::Error, c.log);
        begin(c.rep);
        EXPECT_EQ(log.count(engine::log::Level::Error, c.log), before + 1) << c.what;
        EXPECT_EQ(matrix->winValue, win) << c.what;  // the last board stays
        EXPECT_EQ(ends, 0) << c.what;                 // never inside the call
        frames(1);
        // One frame later the round has ended, exactly once, so a waiting caller is released even
        // though nothing was built.
        EXPECT_EQ(ends, 1) << c.what;
    }
}

TEST_F(JewelBuild, BetOfZeroIsNeverBelowTheThreshold) {
    Reply rep;
    rep.types = Reply::board(4);
    // Dividing by a bet of 0 gives infinity for 40 but minus infinity for -40, which a plain
    // comparison would put below the threshold. Both are expected to be highlighted.
    rep.onces = {{40, 0, {rc(0, 0)}}, {-40, 0, {rc(0, 1)}}};
    begin(rep, 0);
    auto& list = matrix->eligroupList[0]->elionceList;
    EXPECT_TRUE(std::isinf(list[0]->eliRate));
    finish();
    // Both highlighted first.
    int selects = 0;
    // Each elimination has a single cell, so two EliminateSelect calls over all views mean that
    // both were highlighted.
    for (auto& v : views)
        if (v)
            for (auto& c : v->calls) selects += c == "EliminateSelect";
    EXPECT_EQ(selects, 2);
}

}  // namespace
}  // namespace jewel
