#pragma once
// A seated table on a loopback table server for the messages that shots,
// nets and fish shots send: the real message layer and game container with
// the real kinds, the local player at server seat 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace tablewire {

using Bytes = std::vector<uint8_t>;

class WireTable : public seatfixture::SeatTable {
protected:
    void SetUp() override {
        registerQARVShotBindings();
        QARV_ShotWorld::Reset();
        self = seat(2, true, 1000);
        other = seat(1, false, 1000);
        placeSeats();
        connectServer();
        ASSERT_TRUE(localop::waitFor([&] {
            udp->getUdpSocket()->PumpMsg();
            return udp->gameContainer != nullptr;
        }));
        contain = udp->gameContainer;
        contain->GameStart();
        ASSERT_TRUE(localop::waitFor([&] { return server.frameCount() >= 1; }));  // the table login
    }
    void TearDown() override { QARV_ShotWorld::Reset(); }

    // The payloads of one message type, waiting until n arrived (or the time-out).
    std::vector<Bytes> ofType(uint8_t type, size_t n) {
        std::vector<Bytes> out;
        localop::waitFor([&] {
            out.clear();
            for (const auto& f : server.framesOfType(type)) {
                EXPECT_FALSE(f.encrypted);  // the table link is plain
                out.emplace_back(f.payload.begin(), f.payload.end());
            }
            return out.size() >= n;
        });
        return out;
    }
    // How many of a type came within a short wait; for "nothing sent".
    size_t countOfType(uint8_t type) {
        localop::waitFor([] { return false; }, localop::Ms(150));
        return server.framesOfType(type).size();
    }
    void queueNet(int32_t netId, int32_t seatNo, std::vector<std::vector<int32_t>> fish = {},
                  QARV_NetClassType type = QARV_NetClassType::NET_NORMAL) {
        auto r = contain->GetIdleNetGeneral();
        r->iNetID = netId;
        r->iPos = seatNo;
        r->netType = type;
        for (const auto& f : fish) {
            r->lisFishMainId.push_back(f[0]);
            r->lisFishSubId.push_back(f[1]);
            r->lisFishType.push_back(f[2]);
        }
        contain->AddNetGeneral(r);
    }
    // A bare 32-byte head of message 6 as the layout lays it out (little-endian).
    static Bytes netHead(uint8_t shotId, uint16_t posAndFishNum) {
        Bytes b(32, 0);
        b[0] = 6;
        b[1] = shotId;
        b[2] = uint8_t(posAndFishNum & 0xFF);
        b[3] = uint8_t(posAndFishNum >> 8);
        return b;
    }
    // One 16-byte fish entry: the packed id, the multiple 0 and padding.
    static void appendFish(Bytes& b, uint64_t packed) {
        for (int i = 0; i < 8; ++i) b.push_back(uint8_t(packed >> (8 * i)));
        b.insert(b.end(), 8, 0);
    }

    QARV_PlayerNode* self = nullptr;
    QARV_PlayerNode* other = nullptr;
    QARV_GameContain* contain = nullptr;
};

}  // namespace tablewire
