// The fishing games' shared outline geometry: the two readings of a row end.
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/Utils/FishOutlineGeometry.h"

namespace {

struct Pt {
    int32_t x = 0, y = 0;
};

TEST(FishOutlineGeometry, AVertexOnTheRowWithBothNeighboursBelowCountsOnlyWhenGrazingIsCounted) {
    // (30, 5) sits on the point's row with (0, 0) and (40, 0) below it.
    const std::vector<Pt> notch{{0, 0}, {30, 5}, {40, 0}, {40, 20}, {0, 20}};
    EXPECT_EQ(fish_outline::PtInRegion(notch, 5, 5, fish_outline::RowEndRule::CountIfGrazing), 1);
    EXPECT_EQ(fish_outline::PtInRegion(notch, 5, 5, fish_outline::RowEndRule::Ignore), 0);
}

TEST(FishOutlineGeometry, BoxesTouchingAtAnEdgeOverlapAndTheEmptyBoxNever) {
    const std::vector<Pt> a{{0, 0}, {10, 10}}, b{{10, 5}, {20, 6}}, none;
    EXPECT_TRUE(fish_outline::OutlineBox::Of(a).Overlaps(fish_outline::OutlineBox::Of(b)));
    EXPECT_FALSE(fish_outline::OutlineBox::Of(a).Overlaps(fish_outline::OutlineBox::Of(none)));
    EXPECT_FALSE(fish_outline::OutlineBox::Of(none).Contains(0, 0));
}

}  // namespace
