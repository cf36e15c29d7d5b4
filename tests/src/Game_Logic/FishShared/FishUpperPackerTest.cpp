// The fishing games' upper packers (the message id in byte 0 of the payload):
// one set of cases for each game's packer, each packing its own game's shot
// against bytes written from that game's layout.
#include <gtest/gtest.h>

#include "Game_Logic/By/Net/By_CUdpUpperPacker.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_CUdpUpperPacker.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpUpperPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "operator/TableLayouts.h"
#include "support/LogCapture.h"

namespace {

using localop::Bytes;
using localop::hexBytes;

template <class S>
S shotOf() {
    S s;
    s.cShotID = 3;
    s.sAngleValue = 45;
    s.cPos = 1;
    s.usBetValue = 100;
    return s;
}

struct ByGame {
    using Upper = By_CUdpUpperPacker;
    using Shot = By_UdpShotReqDef;
    static Bytes shot() { return hexBytes("05 03 2D00 00 01 0000 6400000000000000 00 00000000000000"); }
};
struct RizodaGame {
    using Upper = RiZoda1_CUdpUpperPacker;
    using Shot = RiZoda1_UdpShotReqDef;
    static Bytes shot() { return hexBytes("05 03 2D00 00 01 0000 6400000000000000 00 00 000000000000"); }
};
struct QarvGame {
    using Upper = QARV_CUdpUpperPacker;
    using Shot = QARV_UdpShotReqDef;
    // Packed, 25 bytes: id, shot, angle, locked main id, bet, locked sub id,
    // then the seven single bytes (virtual seat, seat, ...).
    static Bytes shot() { return hexBytes("05 03 2D00 00000000 6400000000000000 0000 00 01 00 00 00 00 00"); }
};

template <class G>
class FishUpperPackerTest : public ::testing::Test {};
using Games = ::testing::Types<ByGame, RizodaGame, QarvGame>;
TYPED_TEST_SUITE(FishUpperPackerTest, Games);

TYPED_TEST(FishUpperPackerTest, WritesTheIdIntoByteZeroAndReadsItBack) {
    typename TypeParam::Upper packer;
    auto rec = shotOf<typename TypeParam::Shot>();
    rec.cMsgType = 99;  // the id given wins
    auto bytes = packer.Pack(XRecordRef(rec), 0x105);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, TypeParam::shot()) << "the low 8 bits of the id";
    for (int32_t id : {69, 70}) EXPECT_EQ(packer.Pack(NetBytes{0, 7, 8}, id), (NetBytes{uint8_t(id), 7, 8}));

    int32_t type = 0;
    EXPECT_EQ(packer.UnPack(*bytes, int32_t(bytes->size()), type), *bytes) << "the id stays in the payload";
    EXPECT_EQ(type, 5);
    EXPECT_EQ(packer.PeekType(*bytes), 5);
    EXPECT_EQ(packer.UnPack(NetBytes{200}, 1, type), NetBytes{200});
    EXPECT_EQ(type, 200);
    EXPECT_EQ(packer.UnPack({}, 0, type), NetBytes{});
    EXPECT_EQ(type, 0);
    EXPECT_EQ(packer.PeekType({}), 0);

    testsupport::LogCapture log;
    EXPECT_FALSE(packer.Pack(NetBytes{}, 5));
    EXPECT_FALSE(packer.Pack(PackInput{}, 5));
    EXPECT_EQ(log.count("item =bytes error throw."), 2);
}

}  // namespace
