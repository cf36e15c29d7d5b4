// One seeded round with a drill, a silver box and two cascade steps: every
// callback, sound and record hand-over at its frame (1/32 s), worked out by
// hand from the waits of the configuration in JewelFixture.h.
#include "JewelFixture.h"

namespace jewel {
namespace {

TEST_F(JewelBoard, GoldenTraceOfOneSeededRound) {
    init();
    Reply r;
    r.exp = 12;
    r.pass = 1;
    r.box = 1;
    r.types = Reply::board(4);  // kind = row * 4 + column + 1
    r.onces = {{40, 0, {rc(3, 3), rc(3, 2)}}, {50, 0, {rc(1, 3), rc(1, 2)}}, {30, 1, {rc(0, 3)}}};
    begin(r);
    // Seed 7 draws the drill at (1, 1) and the box at (2, 3).
    ASSERT_EQ(matrix->dirllList.size(), 1u);
    EXPECT_EQ(matrix->dirllList[0], matrix->mymat.at(1, 1));
    EXPECT_EQ(matrix->elemBox, matrix->mymat.at(2, 3));
    finish();
    // 0: clear (nothing) then a frame. 1: drop-in, four waves of four, 0.25 s.
    // 25: box sound and report, a frame. 26: drill, 0.5 s, then column 1's
    // three cells fall back (42, 46, 50) and 0.25 s. 62: step 0: 40 at once
    // (report 0.15 s, sounds 0.3 s later); 0.25 s; 50 highlighted for
    // 2 x 0.125 s, removed at 78 (sounds and report 0.15 s later); 0.25 s;
    // refill at 86, 0.125 s, 0.2 s. 97: step 1: 30 at once; 0.25 s; refill at
    // 105, 0.125 s, 0.2 s; 0.25 s; 124: no extension, a frame. 125: totals;
    // 0.5 s to the end.
    const std::vector<std::string> expected = {
        "1 onStart(12)",
        "1 sound.drop(0.25)",
        "5 sound.drop(0.25)",
        "9 sound.drop(0.25)",
        "13 sound.drop(0.25)",
        "25 sound.dropBox",
        "25 onShowBox(1)",
        "26 onEliDirll",
        "42 sound.drop(0.25)",
        "46 sound.drop(0.25)",
        "50 sound.drop(0.25)",
        "67 onEliOnce(2,15,40)",
        "67 record.OnEliOnce(1 at 50,50)",
        "72 sound.eli(1)",
        "72 sound.eli(1)",
        "83 sound.eli(2)",
        "83 sound.eli(2)",
        "83 onEliOnce(2,7,50)",
        "83 record.OnEliOnce(2 at 50,-150)",
        "86 sound.drop(0.25)",
        "102 onEliOnce(1,4,30)",
        "102 record.OnEliOnce(3 at 150,-250)",
        "105 sound.drop(0.25)",
        "107 sound.eli(3)",
        "125 onPlayerLevelUp",
        "125 onEliTotal(120)",
        "125 onEliTotalOver",
        "141 onEnd",
    };
    EXPECT_EQ(trace.lines, expected) << trace.joined();
    // The box fell to the bottom row; the board is the server's again.
    EXPECT_EQ(matrix->mymat.at(0, 3)->mytype, Jewel_ElemType::SilverBox);
    EXPECT_EQ(matrix->mymat.at(1, 1)->mytype, Jewel_ElemType(6));
}

}  // namespace
}  // namespace jewel
