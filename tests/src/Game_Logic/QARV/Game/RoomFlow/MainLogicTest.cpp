// The logic root: seats, the table port, the game's own main-socket messages
// and the rooms of other games.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"
#include "operator/TableLayouts.h"

namespace {

// Keeps the text of the messages shown and ignores the callbacks, so no confirm or cancel action
// runs during a test.
struct RecordingBox : IMsgBox {
    void show(const std::string& msg, VoidFunc, VoidFunc, bool, int32_t) override { shown.push_back(msg); }
    void SetDefTime(int32_t) override {}
    int32_t GetDefTime() override { return 0; }
    bool IsVisible() override { return false; }
    void SetDefFun(VoidFunc) override {}
    void SetDefFun(VoidFunc, engine::Ref<engine::Object>) override {}
    std::vector<std::string> shown;
};

// A main-socket message: the 8-byte head, then the body at its offsets.
std::vector<uint8_t> mainMsg(uint8_t type, localop::LeRecord body) {
    // Overwrites the head inside the record: 3 at offset 0, the type at 1 and the total length at
    // 4. The length includes the head, so callers size the record for the whole message and place
    // their own fields from offset 8.
    body.u8(0, 3).u8(1, type).u32(4, uint32_t(body.b.size()));
    return body.b;
}

class QarvMainLogic : public ::testing::Test {
protected:
    QarvMainLogic() {
        registerQARVBindings();
        // The global data is reset and the user id, game id and message box are in place before
        // Initialise runs on the shared logic object.
        QARV_GlobalData::Reset();
        AppInfo::iUserId = 1001;
        AppInfo::iGameId = 57;
        CMsgBox::sharedInst().ImpMsgBox(&box);
        logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
    }
    ~QarvMainLogic() override {
        // The logic object is closed first, while the box it may show messages through is still
        // registered. The box is then unregistered before this fixture, which owns it, is
        // destroyed.
        QARV_FishMainLogic::Close();
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_GlobalData::Reset();
        AppInfo::iUserId = 0;
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
    }
    // Client seat and server seat are given separately because they can differ. The returned
    // pointer shares the node with the table, so a test can watch its fields change.
    std::shared_ptr<QARV_PlayerNode> seat(int32_t clientSeat, int32_t userId, int8_t serverSeat) {
        auto node = std::make_shared<QARV_PlayerNode>();
        node->iUserID = userId;
        node->cTableNumExtra = serverSeat;
        logic->m_sTableItem->SetPlayerNode(clientSeat, node);
        return node;
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    RecordingBox box;
    QARV_FishMainLogic* logic = nullptr;
};

TEST_F(QarvMainLogic, TheLocalPlayerAlwaysSitsOnTheNearSide) {
    struct Case {
        int8_t own;
        // With the player on server seat 2 or 3 the table is turned by two seats, (s + 2) % 4, so
        // server seat 2 shows up as client seat 0. For seats 0 and 1, and for -1 when no seat is
        // set, the numbers stay as they are.
        std::vector<int32_t> clientOf;  // server seats 0..3
    } cases[] = {{2, {2, 3, 0, 1}}, {3, {2, 3, 0, 1}}, {1, {0, 1, 2, 3}}, {0, {0, 1, 2, 3}}, {-1, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.own));
        logic->m_sPlayerNode->cTableNumExtra = c.own;
        for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(logic->GetClientPos(s), c.clientOf[size_t(s)]);
    }
}

TEST_F(QarvMainLogic, TablePortsFollowTheServersRule) {
    // The port is the base plus 2 plus the number of full blocks of tables: (125 - 100) / 10 = 2
    // gives 9000 + 2 + 2 = 9004. A block size of 0 skips the division and gives 9002.
    EXPECT_EQ(QARV_FishMainLogic::TablePort(9000, 125, 100, 10), 9004);
    EXPECT_EQ(QARV_FishMainLogic::TablePort(9000, 125, 100, 0), 9002);
    EXPECT_EQ(QARV_FishMainLogic::TablePort(9000, 100, 100, 10), 9002);

    localop::LeRecord info(20);
    // Message 33 carries the base port at offset 8, the tables per port at 12 and the first table
    // id at 16.
    info.u32(8, 9000).u32(12, 10).u32(16, 100);
    EXPECT_TRUE(logic->HandleOtherMsg(33, mainMsg(33, info), 20));
    EXPECT_EQ(logic->iUdpMainPort, 9000);
    EXPECT_EQ(logic->iMaxTableForOnePort, 10);
    EXPECT_EQ(logic->iStartTableId, 100);
}

TEST_F(QarvMainLogic, CoinRefreshesCreditOnlyTheMatchingPlayer) {
    auto mine = seat(0, 1001, 0);
    auto other = seat(1, 2002, 1);
    mine->iMy = 100;
    other->iMy = 50;
    // Builds message 165 with the result at offset 8, the user at 12, a 64-bit coin amount at 32
    // and the diamonds at 40. It counts as handled even when it credits nobody, hence the check on
    // true in here.
    auto refresh = [&](int32_t result, int32_t user, int64_t coins, int32_t diamonds) {
        localop::LeRecord r(56);
        r.u32(8, uint32_t(result)).u32(12, uint32_t(user)).u64(32, uint64_t(coins)).u32(40, uint32_t(diamonds));
        EXPECT_TRUE(logic->HandleOtherMsg(165, mainMsg(165, r), 56));
    };
    refresh(0, 3003, 500, 0);  // nobody of that id
    refresh(1, 2002, 500, 0);  // failed
    refresh(0, 2002, 0, 0);    // nothing to credit
    EXPECT_EQ(other->iMy, 50);
    // None of the three refreshes above may raise the count: an unknown user, a failed result, and
    // one with neither coins nor diamonds.
    EXPECT_EQ(other->m_iIlCount, 0);
    refresh(0, 2002, 0, 5);  // diamonds only: the count still rises
    EXPECT_EQ(other->iMy, 50);
    EXPECT_EQ(other->m_iIlCount, 1);
    refresh(0, 2002, 70, 0);
    // Coins are added to what the player has, 50 + 70 = 120, and do not replace it.
    EXPECT_EQ(other->iMy, 120);
    EXPECT_EQ(mine->iMy, 100);
}

TEST_F(QarvMainLogic, AnotherUsersEscapeOnTheMainSocketChangesNothing) {
    auto mine = seat(0, 1001, 0);
    seat(1, 2002, 1);
    localop::LeRecord leave(16);
    leave.u32(8, 2002).u8(12, 0).u8(13, 1);
    logic->HandleEscapeNotice(mainMsg(227, leave), 16);
    EXPECT_NE(logic->getPlayerNodeByClientIndex(1), nullptr);
    EXPECT_NE(logic->getPlayerNodeByClientIndex(0), nullptr);
    // The same message for the local user, 1001. This one does take effect and empties the other
    // player's seat too.
    leave.u32(8, 1001).u8(13, 0);
    logic->HandleEscapeNotice(mainMsg(227, leave), 16);
    EXPECT_EQ(logic->getPlayerNodeByClientIndex(1), nullptr);
}

TEST_F(QarvMainLogic, OtherRoomsOfThisGameAreEnteredOthersOnlyShown) {
    EXPECT_TRUE(logic->CallWillEnterOtherRoom(57, 4, 9));
    EXPECT_EQ(AppInfo::iRoomTypeId, 4);
    // Discards anything shown while entering the first room, so the count below belongs to the
    // refused one.
    box.shown.clear();
    EXPECT_FALSE(logic->CallWillEnterOtherRoom(20, 2, 9));
    // The refused room leaves the type set by the first call in place.
    EXPECT_EQ(AppInfo::iRoomTypeId, 4);
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(QarvMainLogic, SeatLookupsOutsideTheTableAreReportedAndEmpty) {
    std::vector<std::string> events;
    QARV_FishMainLogic::s_eventLog = [&](int32_t id, const std::string& text) {
        // Cutting at 18 characters keeps just the fixed prefix, whose digit tells which lookup
        // reported; the text after it is not compared.
        events.push_back(std::to_string(id) + " " + text.substr(0, 18));
    };
    EXPECT_EQ(logic->getPlayerNodeByClientIndex(12), nullptr);
    EXPECT_EQ(logic->getPlayerNodeByServerIndex(4), nullptr);
    EXPECT_EQ(logic->getEnterPlayerNodeByServerIndex(-1), nullptr);
    // The log callback is static and captures the local events vector by reference, so it has to
    // be removed before this test ends.
    QARV_FishMainLogic::s_eventLog = {};
    EXPECT_EQ(events, (std::vector<std::string>{"337 QARV stacktrace1: ", "337 QARV stacktrace3: ", "337 QARV stacktrace2: "}));

    // Unlike the other lookups, this one creates a node for an empty seat within the table. The
    // second call must return that same node and not a new one.
    QARV_PlayerNode* made = logic->getEnterPlayerNodeByServerIndex(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->cTableNumExtra, 3);
    EXPECT_EQ(logic->getEnterPlayerNodeByServerIndex(3), made);
}

TEST_F(QarvMainLogic, NetGoldIsForgottenAfterFiveSeconds) {
    QARV_TableItem* table = logic->getTableItem();
    table->AddNetExplosionGold(1, 0);  // nothing owed
    EXPECT_TRUE(table->m_lisMyselfNetGold.empty());
    table->AddNetExplosionGold(1, 30);
    table->ReduceNetExplosionGold(1, 10);
    EXPECT_EQ(table->m_lisMyselfNetGold.at(1), 20);
    // Reducing the remaining 20 to zero removes the entry altogether instead of leaving a zero
    // behind.
    table->ReduceNetExplosionGold(1, 20);
    EXPECT_TRUE(table->m_lisMyselfNetGold.empty());
    table->AddNetExplosionGold(2, 5);
    // Moves the stored time of entry 2 back by 5000 milliseconds, so the test need not wait. The
    // check then puts 2 on the repair list, while the fresh entry 3 stays.
    table->m_lisMyselfNetExplosionTime[2] -= 5000;
    table->AddNetExplosionGold(3, 5);
    table->CheckNetExplosionGold();
    EXPECT_EQ(table->m_lisReadyRepairNet, std::vector<int32_t>{2});
    EXPECT_EQ(table->m_lisMyselfNetGold.count(3), 1u);
}

}  // namespace
