// The round on the manual clock: every callback, view call and sound at its
// frame (1/32 s). Frame numbers below are worked out from the waits of the
// configuration in JewelFixture.h.
#include <cmath>

#include "JewelFixture.h"
#include "engine/core/Quaternion.h"

namespace jewel {
namespace {

using Lines = std::vector<std::string>;

class JewelRound : public JewelBoard {
protected:
    void SetUp() override { init(); }
    static Reply plain(std::vector<Reply::Once> onces) {
        Reply r;
        r.types = Reply::board(4);
        r.onces = std::move(onces);
        return r;
    }
    Lines callbacks() const {
        Lines out;
        for (const auto& l : trace.lines)
            if (l.find(" on") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(JewelRound, CallbackOrderWithoutExtras) {
    begin(plain({{10, 0, {rc(0, 0)}}}));
    EXPECT_TRUE(trace.lines.empty());  // the clear waits a frame first
    finish();
    // Drop-in waves at 1, 5, 9, 13, then 0.25 s; the box, drill and extension
    // steps take one frame each (25, 26, 27 / 63); the quick elimination at 27
    // reports 0.15 s later; the refill after 0.25 s runs three waves from 35
    // and 0.2 s; the list ends 0.25 s later at 62.
    EXPECT_EQ(callbacks(), (Lines{"1 onStart(0)", "32 onEliOnce(1,1,10)", "63 onPlayerLevelUp", "63 onEliTotal(10)",
                                  "63 onEliTotalOver", "79 onEnd"}));
    EXPECT_EQ(trace.with("sound.drop"), (Lines{"1 sound.drop(0.25)", "5 sound.drop(0.25)", "9 sound.drop(0.25)",
                                               "13 sound.drop(0.25)", "35 sound.drop(0.25)", "39 sound.drop(0.25)",
                                               "43 sound.drop(0.25)"}));
    EXPECT_EQ(trace.with("record."), (Lines{"32 record.OnEliOnce(1 at -150,-250)"}));
    EXPECT_EQ(trace.with("sound.eli"), (Lines{"37 sound.eli(1)"}));
}

TEST_F(JewelRound, RateBelowTheThresholdGoesAtOnceOthersAreHighlighted) {
    trace.views = true;
    struct Case {
        int32_t value;
        Lines views;
        Lines report;
    } cases[] = {
        // Rate 4: removed together at 27, sounds 0.3 s later.
        {40,
         {"27 elem1.Eliminate", "27 elem2.Eliminate", "27 elem3.Eliminate"},
         {"32 onEliOnce(3,1,40)", "37 sound.eli(1)", "37 sound.eli(1)", "37 sound.eli(1)"}},
        // Rate 5: one cell every 0.125 s, the wait after the last too, then all go.
        {50,
         {"27 elem1.EliminateSelect", "31 elem2.EliminateSelect", "35 elem3.EliminateSelect", "39 elem1.Eliminate",
          "39 elem2.Eliminate", "39 elem3.Eliminate"},
         {"44 sound.eli(1)", "44 sound.eli(1)", "44 sound.eli(1)", "44 onEliOnce(3,1,50)"}},
    };
    for (const auto& c : cases) {
        trace.lines.clear();
        ends = 0;
        begin(plain({{c.value, 0, {rc(0, 2), rc(0, 0), rc(0, 1)}}}));
        finish();
        Lines views, report;
        for (const auto& l : trace.lines) {
            if (l.find("Eliminate") != std::string::npos && l.find("elem") != std::string::npos) views.push_back(l);
            if (l.find("onEliOnce") != std::string::npos || l.find("sound.eli") != std::string::npos)
                report.push_back(l);
        }
        // The second round starts at 79 and first clears the first one's board
        // (0.25 s and a frame): 87 frames later than the first.
        const long shift = c.value == 50 ? 87 : 0;
        for (auto& l : views) l.replace(0, l.find(' '), std::to_string(std::stol(l) - shift));
        for (auto& l : report) l.replace(0, l.find(' '), std::to_string(std::stol(l) - shift));
        EXPECT_EQ(views, c.views) << c.value;
        EXPECT_EQ(report, c.report) << c.value;
    }
}

TEST_F(JewelRound, ColumnDropsOneCellPerWaveLowestFirst) {
    trace.views = true;
    begin(plain({{10, 0, {rc(0, 0), rc(1, 0)}}}));
    finish();
    // Rows 2 and 3 of column 0 fall to rows 0 and 1 (y -250 then -150).
    Lines moves;
    for (const auto& l : trace.with(".Move("))
        if (std::stol(l) >= 30) moves.push_back(l);
    EXPECT_EQ(moves, (Lines{"35 elem9.Move(-150,-250)", "39 elem13.Move(-150,-150)"}));
}

TEST_F(JewelRound, FullLevelOneBoardDropsInFourWaves) {
    trace.views = true;
    Reply r;
    r.types = Reply::board(4, 1);
    begin(r);
    frames(20);
    std::map<long, int> movesAt;
    for (const auto& l : trace.with(".Move(")) ++movesAt[std::stol(l)];
    EXPECT_EQ(movesAt, (std::map<long, int>{{1, 4}, {5, 4}, {9, 4}, {13, 4}}));
    // The bottom row first; the fifth row stays at the spawn row (y 450).
    auto first = trace.with("1 elem");
    ASSERT_GE(first.size(), 4u);
    int instant = 0;
    for (const auto& l : trace.lines) {
        if (l.rfind("1 ", 0) == 0 && l.find(".Move(") != std::string::npos) {
            EXPECT_NE(l.find(",-250)"), std::string::npos) << l;
        }
        if (l.find("MoveInstant") != std::string::npos) {
            ++instant;
            EXPECT_NE(l.find(",450)"), std::string::npos) << l;
        }
    }
    EXPECT_EQ(instant, 4);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(matrix->mymat.at(4, c)->curCoor, (Jewel_IndexCoor{4, c}));
}

TEST_F(JewelRound, PauseHoldsOnlyAtPausePoints) {
    begin(plain({{10, 0, {rc(0, 0)}}}));
    frames(28);
    slot->Pause();
    frames(72);  // to frame 100
    // The cascade and the refill went on; the round holds after the level-up.
    EXPECT_EQ(callbacks(), (Lines{"1 onStart(0)", "32 onEliOnce(1,1,10)", "63 onPlayerLevelUp"}));
    EXPECT_EQ(trace.with("sound.drop").size(), 7u);
    slot->Resume();
    finish();
    EXPECT_EQ(callbacks(), (Lines{"1 onStart(0)", "32 onEliOnce(1,1,10)", "63 onPlayerLevelUp", "101 onEliTotal(10)",
                                  "101 onEliTotalOver", "117 onEnd"}));
}

TEST_F(JewelRound, LevelCleanEndsWithoutTheLastWait) {
    begin(plain({{10, 0, {rc(0, 0)}}}));
    frames(40);
    bricks->levelClean = true;  // a drill broke the last brick
    finish();
    EXPECT_EQ(callbacks(), (Lines{"1 onStart(0)", "32 onEliOnce(1,1,10)", "63 onPlayerLevelUp", "63 onEliTotal(10)",
                                  "63 onEliTotalOver", "63 onLevelClean", "63 onEnd"}));
    EXPECT_FALSE(bricks->levelClean);
}

TEST_F(JewelRound, LevelCleanAnimationAndInstantClean) {
    begin(plain({{10, 0, {rc(0, 0)}}}));
    finish();
    bricks->bricks = 4;
    trace.lines.clear();
    slot->PlayLevelCleanAni();  // at frame 79
    frames(100);
    EXPECT_EQ(trace.lines, (Lines{"79 effect.AddLevelCleanEff", "127 record.OnClean", "127 matrixBg.InitLevel(1)",
                                  "127 brickBg.InitLevel(1,4)", "175 onCleanAniOver"}));
    EXPECT_EQ(matrix->rowCount, 0);
    EXPECT_TRUE(matrix->mymat.empty());
    int instant = 0;
    for (auto& v : views)
        if (v) instant += std::count(v->calls.begin(), v->calls.end(), "DisapperInstant");
    EXPECT_EQ(instant, 15);  // every cell still holding an element

    // Level 2: the wall is left as it is; the next round has nothing to clear.
    bricks->level = 2;
    trace.lines.clear();
    slot->LevelCleanInstant();
    EXPECT_EQ(trace.lines, (Lines{"179 record.OnClean", "179 matrixBg.InitLevel(2)"}));
    ends = 0;
    Reply r;
    r.types = Reply::board(5);
    begin(r);
    frames(1);
    EXPECT_EQ(callbacks(), (Lines{"180 onStart(0)"}));
}

TEST_F(JewelRound, NextRoundClearsThePreviousBoard) {
    trace.views = true;
    Reply first;
    first.types = Reply::board(4, 1);  // a hidden fifth row
    first.onces = {{10, 0, {rc(0, 0)}}};
    begin(first);
    finish();
    trace.lines.clear();
    ends = 0;
    begin(plain({}));
    // At once: visible views are tossed, hidden ones go at once; the clean
    // effect sits on the old level's centre.
    int disappear = 0, instant = 0;
    for (const auto& l : trace.lines) {
        disappear += l.find(".Disappear") != std::string::npos;
        instant += l.find(".DisapperInstant") != std::string::npos;
    }
    EXPECT_EQ(disappear, 16);
    EXPECT_EQ(instant, 3);  // the fifth row less the cell that fell into view
    EXPECT_EQ(trace.with("effect."), (Lines{"83 effect.AddCleanEff(0,-100)"}));
    EXPECT_EQ(trace.with("record."), (Lines{"83 record.OnClean"}));
    frames(9);
    EXPECT_EQ(callbacks(), (Lines{"92 onStart(0)"}));  // TIME_ELEM_CLEAN, then one frame
    auto* effects = static_cast<RecEffect*>(slot->effect());
    ASSERT_EQ(effects->made.size(), 1u);
    frames(38);  // to frame 130
    EXPECT_TRUE(effects->made[0]);
    frames(1);
    EXPECT_FALSE(effects->made[0]);  // 1.5 s after it was added
}

// A reply that comes before the last board is played fills that board's
// records again, except those something still holds: those keep what they said.
TEST_F(JewelRound, ANextBoardReusesFreeRecordsAndLeavesHeldOnesAlone) {
    begin(plain({{10, 0, {rc(0, 0)}}, {20, 1, {rc(1, 1), rc(0, 1)}}}));
    ASSERT_EQ(matrix->eligroupList.size(), 2u);
    const auto held = matrix->eligroupList[1];
    const auto heldOnce = held->elionceList[0];
    begin(plain({{30, 0, {rc(2, 2), rc(2, 1), rc(3, 0)}}, {40, 1, {rc(3, 3)}}, {50, 1, {rc(0, 3)}}}));
    ASSERT_EQ(matrix->eligroupList.size(), 2u);
    EXPECT_NE(matrix->eligroupList[1], held);
    EXPECT_EQ(held->eliValue, 20);
    EXPECT_EQ(heldOnce->eliValue, 20);
    EXPECT_EQ(heldOnce->coorList, (std::vector<Jewel_IndexCoor>{{0, 1}, {1, 1}}));
    const auto& first = *matrix->eligroupList[0];
    ASSERT_EQ(first.elionceList.size(), 1u);
    EXPECT_EQ(first.eliValue, 30);
    EXPECT_EQ(first.elionceList[0]->comboCount, 1);
    EXPECT_EQ(first.elionceList[0]->etype, Jewel_ElemType::Empty);
    EXPECT_EQ(first.elionceList[0]->coorList, (std::vector<Jewel_IndexCoor>{{2, 1}, {2, 2}, {3, 0}}));
    const auto& second = *matrix->eligroupList[1];
    ASSERT_EQ(second.elionceList.size(), 2u);
    EXPECT_EQ(second.eliValue, 90);
    EXPECT_EQ(second.elionceList[1]->comboCount, 3);
    EXPECT_EQ(second.elionceList[1]->coorList, (std::vector<Jewel_IndexCoor>{{0, 3}}));
}

TEST(JewelSpell, AngleBands) {
    struct Case {
        float deg;
        int spell;
    } cases[] = {{0, 3}, {180, 3}, {180.5f, 1}, {200, 1}, {324.9f, 1}, {325, 2}, {340, 2}, {350, 3}, {359, 3}};
    for (const auto& c : cases) EXPECT_EQ(Jewel_Matrix::SpellForAngle(c.deg), c.spell) << c.deg;
}

class JewelAttack : public JewelRound {
protected:
    // One attack on the block of rows 2-3, columns 1-2, whose centre is the world origin.
    Reply attack() {
        Reply r;
        r.ext = 1;
        r.types = Reply::board(4, 1);
        r.removes = {rc(3, 2), rc(0, 0), rc(4, 4), 0};
        r.extOnces = {{20, 0, {rc(0, 3)}}};
        return r;
    }
    engine::Transform* aiji() const {
        return view->transform()->find("root/content/boss/aiji");
    }
};

TEST_F(JewelAttack, PaddingEndsTheAttackList) {
    trace.views = true;
    begin(attack());
    finish();
    ASSERT_EQ(matrix->attackInfoList.size(), 1u);
    const auto& a = matrix->attackInfoList[0];
    EXPECT_EQ(a.indexRow, 3);
    EXPECT_EQ(a.indexColumn, 2);
    EXPECT_NEAR(a.endPoint.x, 0, 1e-4);
    EXPECT_NEAR(a.endPoint.y, 0, 1e-4);
    // Straight below the boss: spell 3, fired from spell point 2 at (300, 1000).
    auto ext = trace.with("onExt");
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_NE(ext[0].find("onExt(1,3,0,0)"), std::string::npos);
    EXPECT_EQ(a.startPoint, (engine::Vector3{300, 1000, 0}));
    // The shot starts 140 along its line; it flies the rest at 1000 per second.
    const float flight = (std::sqrt(300.0f * 300.0f + 1000.0f * 1000.0f) - 140) / 1000;
    EXPECT_NEAR(Jewel_Matrix::shotTime, flight, 1e-4);
    auto shot = trace.with("AddAttackShotEff");
    auto net = trace.with("AddAttackNetEff");
    auto blast = trace.with("mainBlast");
    ASSERT_EQ(shot.size(), 1u);
    ASSERT_EQ(net.size(), 1u);
    ASSERT_EQ(blast.size(), 1u);
    const long fired = std::stol(shot[0]);
    EXPECT_EQ(std::stol(net[0]), fired + long(std::ceil(flight * 32)));
    // The four cells go 0.2 s after the net, from the model and their views.
    Lines gone;
    for (const auto& l : trace.with("DisapperInstant")) gone.push_back(l);
    ASSERT_EQ(gone.size(), 4u);
    for (const auto& l : gone) EXPECT_EQ(std::stol(l), fired + long(std::ceil((flight + 0.2f) * 32))) << l;
    // The extension's own elimination plays after the attack's refill.
    auto once = trace.with("onEliOnce");
    ASSERT_EQ(once.size(), 1u);
    EXPECT_NE(once[0].find("onEliOnce(1,"), std::string::npos);
    EXPECT_NE(once[0].find(",20)"), std::string::npos);
    EXPECT_GT(std::stol(once[0]), std::stol(gone[0]));
}

TEST_F(JewelAttack, SpellFollowsTheDirectionToTheTarget) {
    struct Case {
        float theta;
        int spell;
    } cases[] = {{200, 1}, {340, 2}, {0, 3}};
    for (const auto& c : cases) {
        // Put the boss so that the shot turns by theta from straight down.
        const engine::Vector3 dir = engine::Quaternion::angleAxis(c.theta, {0, 0, 1}) * engine::Vector3{0, -1, 0};
        aiji()->setPosition(engine::Vector3{0, 0, 0} - dir * 1000.0f);
        Jewel_Matrix::aijiTrans = {};
        ends = 0;
        trace.lines.clear();
        begin(attack());
        finish();
        ASSERT_EQ(matrix->attackInfoList.size(), 1u);
        EXPECT_EQ(matrix->attackInfoList[0].spellValue, c.spell) << c.theta;
    }
}

TEST_F(JewelAttack, AttacksOutsideTheBoardAreSkipped) {
    Reply r = attack();
    r.types = Reply::board(4);
    r.removes = {rc(4, 2), rc(1, 1), rc(2, 4), 0};  // row 4 and column 4 are off a 4 x 4 board
    begin(r);
    finish();
    ASSERT_EQ(matrix->attackInfoList.size(), 1u);
    EXPECT_EQ(matrix->attackInfoList[0].indexRow, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "outside the board, skipped"), 2);
    EXPECT_EQ(trace.with("onExt")[0].substr(trace.with("onExt")[0].find(' ') + 1), "onExt(1,3,0,0)");  // nearly straight down
}

TEST_F(JewelAttack, ZeroConfigurationNeverWaitsOnNaN) {
    auto zero = std::make_shared<Jewel_GameConfig>();
    slot->m_conf = zero;
    for (int round = 0; round < 2; ++round) {
        ends = 0;
        begin(attack());
        finish(200);
        EXPECT_TRUE(std::isfinite(Jewel_Matrix::shotTime));
    }
    EXPECT_EQ(log.count(engine::log::Level::Error, "EXT_SHOT_SPEED"), 1);
}

}  // namespace
}  // namespace jewel
