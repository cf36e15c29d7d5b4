// The server's kill details of special fish (message 67) reach the fish container.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace {

using namespace seatfixture;
using Bytes = std::vector<uint8_t>;

// 136 bytes: seat 2, sub id 3, main id 77 at 8, kind at 12, values from 16.
Bytes killDetails(uint32_t kind) {
    Bytes b(136, 0);
    b[0] = 67;
    b[2] = 2;
    b[3] = 3;
    b[8] = 77;
    b[12] = uint8_t(kind);
    b[16] = 10;  // bombs
    return b;
}

class QarvKillDetails : public SeatTable {
protected:
    void SetUp() override {
        QARV_GameContain::s_services.makeFishContain = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_FishContain> {
            return std::make_unique<QARV_FishContain>(c.fishMainLogic, c.fishUdpLogic, &c);
        };
        startTable();
    }
};

TEST_F(QarvKillDetails, TheContainerHearsThemAndACutOneKeepsItsDefaults) {
    ASSERT_NE(dynamic_cast<QARV_FishContain*>(udp->gameContainer->m_fishContain.get()), nullptr);
    deliver(67, killDetails(5));
    EXPECT_EQ(log.count("HandleKillSpecialFishDetailhNoticeData kind:5"), 1);
    EXPECT_EQ(log.count("未找到表演鱼: 77 3"), 1);  // no such fish on the board
    deliver(67, killDetails(101));
    EXPECT_EQ(log.count("未找到特殊鱼: 77 3"), 1);
    // Numbers cut by the end keep their defaults: no main id, no kind.
    Bytes cut = killDetails(5);
    cut.resize(10);
    deliver(67, cut);
    EXPECT_EQ(log.count("HandleKillSpecialFishDetailhNoticeData kind:0"), 1);
    EXPECT_EQ(log.count("未找到特殊鱼: 0 3"), 1);
}

}  // namespace
