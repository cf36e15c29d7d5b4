// What the settlement panels reach through the coin drop's interface: the
// fountain and the burst of the table's own coin drop.
#include <gtest/gtest.h>

#include "PayoutTestSupport.h"

namespace {

using namespace effecttest;

class CoinDropSurfaceTest : public PayoutTable {};

TEST_F(CoinDropSurfaceTest, TheFountainAndTheBurstReachTheRealCoinDrop) {
    IQARV_CoinDrop& drop = *coins;
    int landed = 0;
    other.flyMy = 0;
    drop.ShowGoldFountain(2, 0, 3, &other, -1, 3, [&] { ++landed; }, {}, {}, false, false);
    EXPECT_EQ(coins->m_dicGoldBusy[3].size(), 6u);
    drop.ShowGoldBurst(2, {}, {}, &other, 10, false);
    EXPECT_EQ(coins->BusyBombCount(), 1u);
    run(2.5f);
    EXPECT_EQ(landed, 6) << "one report per coin";
    EXPECT_EQ(other.iMy, 0) << "a fountain with a landing report credits nothing";
    EXPECT_EQ(coins->BusyBombCount(), 0u) << "the burst ends by itself";
}

}  // namespace
