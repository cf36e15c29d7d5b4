/*
 * Checks the blackjack and roulette sessions without a server: how seats turn between server and
 * client numbering, which handler gets a message or event first, and what a runner sets up and
 * undoes. Seat tests place the own player first, because the mapping is relative to that seat. The
 * runner tests keep the runner's object inactive and call its start and clean-up by hand, so that
 * process-wide settings can be compared before and after.
 */
#include "src/Game_Logic/Base/HallFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/BJack/BJ_GameLogic.h"
#include "Game_Logic/BJack/BJ_GroupLogic.h"
#include "Game_Logic/BJack/BJ_LogicRunner.h"
#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Roulette/Roulette_GameLogic.h"
#include "Game_Logic/Roulette/Roulette_GroupLogic.h"
#include "Game_Logic/Roulette/Roulette_LogicRunner.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

class TableSessions : public halltest::HallTest {
protected:
    // Initialise comes before any test body, which relies on the table item and its fixed seat
    // being there.
    TableSessions() {
        bj.Initialise();
        roulette.Initialise();
    }
    // The own player at a server seat, drawn at the fixed seat.
    static std::shared_ptr<PlayerNodeBase> seatSelf(Lua_GameLogic& s, int8_t serverSeat) {
        auto node = s.GetSelfPlayerNode();
        // The node carries the server's seat number but is stored at the table's fixed client
        // seat. The difference between the two is the rotation that the mapping tests check.
        node->cTableNumExtra = serverSeat;
        s.m_sTableItem->SetPlayerNode(s.m_sTableItem->m_iFixedPos, node);
        return node;
    }
    // Looks for the key anywhere in the messages shown so far, so it also finds one shown earlier
    // in the same test.
    bool boxSays(const std::string& key) const {
        for (const auto& m : box.messages())
            if (m.find(key) != std::string::npos) return true;
        return false;
    }

    BJ_GameLogic bj;
    Roulette_GameLogic roulette;
};

TEST_F(TableSessions, BlackjackSeatsTheOwnPlayerInTheMiddle) {
    EXPECT_EQ(bj.GetMaxPlayers(), 5);
    EXPECT_EQ(bj.m_sTableItem->m_iFixedPos, 2);
    auto self = seatSelf(bj, 3);
    // The client seat is (server - own seat + fixed seat) modulo 5. With own seat 3 and fixed seat
    // 2, server 4 gives 3, and server 0 gives -1, which wraps to 4.
    const std::pair<int32_t, int32_t> clientToServer[] = {{2, 3}, {0, 1}, {1, 2}, {3, 4}, {4, 0}};
    for (auto [client, server] : clientToServer) {
        EXPECT_EQ(bj.GetServerPos(client), server) << client;
        EXPECT_EQ(bj.GetClientPos(server), client) << server;
    }
    EXPECT_EQ(bj.GetServerNode(3), self);
    // A seat with no player gives a null node, so callers have to check for it.
    EXPECT_EQ(bj.GetServerNode(1), nullptr);
}

TEST_F(TableSessions, RouletteSeatsTheOwnPlayerLast) {
    EXPECT_EQ(roulette.GetMaxPlayers(), 5);
    auto self = seatSelf(roulette, 0);
    EXPECT_EQ(roulette.GetClientPos(0), 4);
    // The fixed seat is 4 here: server 1 gives (1 - 0 + 4) modulo 5 = 0. The node put at client
    // seat 0 below is therefore found as server seat 1.
    EXPECT_EQ(roulette.GetClientPos(1), 0);
    EXPECT_EQ(roulette.GetServerNode(0), self);
    auto other = std::make_shared<PlayerNodeBase>();
    roulette.m_sTableItem->SetPlayerNode(0, other);
    EXPECT_EQ(roulette.GetServerNode(1), other);
}

TEST_F(TableSessions, GroupMessagesReachTheScriptsFirst) {
    auto bjGroup = bj.GenAllStack();
    auto rGroup = roulette.GenAllStack();
    auto* bjg = dynamic_cast<BJ_GroupLogic*>(bjGroup.get());
    auto* rg = dynamic_cast<Roulette_GroupLogic*>(rGroup.get());
    ASSERT_TRUE(bjg && rg);
    struct Group {
        AllStackBase* group;
        Lua_GameLogic* session;
        // Points at the handler member inside each group, so one loop can set it for two unrelated
        // types.
        engine::Callback<engine::AsHandled(int32_t, engine::Bytes)>* luaProcess;
    } groups[] = {{bjg, &bj, &bjg->luaProcess}, {rg, &roulette, &rg->luaProcess}};
    for (auto& g : groups) {
        std::vector<std::string> seen;
        g.session->otherMsgHandler = [&](int32_t type, engine::Bytes) { seen.push_back("session " + std::to_string(type)); };
        // With no script handler set, the message goes straight to the session.
        EXPECT_TRUE(g.group->HandleAllStack(7, {1, 2}, 2));  // no script handler
        *g.luaProcess = [&](int32_t type, engine::Bytes bytes) {
            seen.push_back("script " + std::to_string(type) + " " + std::to_string(bytes.size()));
            // Type 8 is claimed by the script and stops there; type 9 is declined and goes on to
            // the session. HandleAllStack returns true either way, so its result does not tell who
            // took the message.
            return engine::AsHandled{type == 8};
        };
        EXPECT_TRUE(g.group->HandleAllStack(8, {1, 2, 3}, 3));
        EXPECT_TRUE(g.group->HandleAllStack(9, {1}, 1));
        EXPECT_EQ(seen, (std::vector<std::string>{"session 7", "script 8 3", "script 9 1", "session 9"}));
    }
}

TEST_F(TableSessions, BlackjackCallbacksReplaceTheBaseHandling) {
    std::vector<std::string> seen;
    // Set to prove that it is bypassed: "base handler" must never turn up in the list, not even
    // while onPlayerChanged is empty.
    bj.playerChangedHandler = [&](int32_t, bool) {
        seen.push_back("base handler");
        return engine::AsHandled{true};
    };
    bj.CallPlayerChanged(1, true);  // nothing set: dropped
    bj.onPlayerChanged = [&](int32_t seat, bool in) { seen.push_back("changed " + std::to_string(seat) + (in ? " in" : " out")); };
    bj.CallPlayerChanged(3, false);
    bj.gameResultMsg = [&](engine::Bytes msg, int32_t len) { seen.push_back("result " + std::to_string(msg.size()) + " " + std::to_string(len)); };
    bj.HandleGameResultMsg({1, 2, 3, 4}, 4);
    bj.onSitDownFailedHandler = [&](int32_t code) { seen.push_back("sit " + std::to_string(code)); };
    bj.CallSitdownFailed(6);
    EXPECT_EQ(seen, (std::vector<std::string>{"changed 3 out", "result 4 4", "sit 6"}));
    EXPECT_FALSE(boxSays("base.msgbox.sitdown.unknow"));

    // Without the callback, the same failure code falls back to the hall's message box. While the
    // callback was set, no such box appeared.
    bj.onSitDownFailedHandler.reset();
    bj.CallSitdownFailed(6);
    EXPECT_TRUE(boxSays("base.msgbox.sitdown.unknow"));

    std::vector<std::string> rseen;
    roulette.onPlayerChanged = [&](int32_t seat, bool) { rseen.push_back(std::to_string(seat)); };
    roulette.CallPlayerChanged(4, true);
    EXPECT_EQ(rseen, std::vector<std::string>{"4"});
}

// A successful connect and a disconnect reported with false are silent. A failed connect and a
// disconnect reported with true each add one box.
TEST_F(TableSessions, RouletteGroupFailuresShowTheConnectBox) {
    auto group = roulette.GenAllStack();
    group->HandleConnectResult(true);
    group->HandleDisconnect(false);
    EXPECT_TRUE(box.messages().empty());
    group->HandleConnectResult(false);
    EXPECT_EQ(box.messages().size(), 1u);
    group->HandleDisconnect(true);
    EXPECT_EQ(box.messages().size(), 2u);
    EXPECT_TRUE(boxSays("base.msgbox.connect.failed"));
}

// The runner's own start and clean-up, without a script run.
class BlackjackRunner : public TableSessions {
protected:
    BlackjackRunner() {
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        HallServices::loadAsset = [](const std::string& path) { return engine::BuiltinResources::main().load(path); };
        // The global data is replaced first, because the user record is hung on the current
        // instance just below.
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        user = std::make_shared<Lb_UserInfo>();
        user->iMy = 100;
        user->iExp = 7;
        Bs_GlobalData::current()->userInfo = user;
        auto* obj = engine::SceneObject::create("runner");
        obj->setActive(false);  // no start: the test drives it
        runner = obj->add<BJ_LogicRunner>();
        runner->gameLogic = runner->GenGameLogic();
        // The runner holds a plain pointer, so the fixture takes ownership and frees the session
        // when it is destroyed.
        owned.reset(runner->gameLogic);
        runner->gameLogic->Initialise();
        // Tween defaults are process-wide. Resetting them here and in the destructor keeps the
        // cases independent of their order.
        engine::Tweens::resetDefaults();
    }
    ~BlackjackRunner() override {
        engine::Tweens::resetDefaults();
        BJ_MsgBox::DestroyUI();
        BJ_SoundPlayer::Close();
    }
    std::shared_ptr<Lb_UserInfo> user;
    BJ_LogicRunner* runner = nullptr;
    std::unique_ptr<Lua_GameLogic> owned;
};

TEST_F(BlackjackRunner, TweenDefaultsForTheGameAndBackAfter) {
    using engine::Tweens;
    // Each default is set to the opposite of what the game uses, so both the change at start and
    // the return at clean-up are visible.
    Tweens::defaultAutoPlay = false;
    Tweens::defaultAutoKill = false;
    Tweens::defaultEase = engine::Ease::InCubic;
    Tweens::useRecycling = true;
    runner->callbackStart();
    EXPECT_TRUE(Tweens::defaultAutoPlay);
    EXPECT_TRUE(Tweens::defaultAutoKill);
    EXPECT_EQ(Tweens::defaultEase, engine::Ease::OutQuad);
    EXPECT_FALSE(Tweens::useRecycling);
    EXPECT_NE(dynamic_cast<BJ_MsgBox*>(Bs_MsgBox::instance()), nullptr);
    EXPECT_EQ(runner->m_sGameLogic, runner->gameLogic);

    float v = 0;
    // A tween of 10 s is still running when the clean-up comes, so an active count of 0 means that
    // it was killed, not finished.
    Tweens::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
    BJ_SoundPlayer::Instance();
    runner->clearWhenQuit();
    EXPECT_FALSE(Tweens::defaultAutoPlay);
    EXPECT_FALSE(Tweens::defaultAutoKill);
    EXPECT_EQ(Tweens::defaultEase, engine::Ease::InCubic);
    EXPECT_TRUE(Tweens::useRecycling);
    EXPECT_EQ(Tweens::activeCount(), 0);
    EXPECT_FALSE(BJ_SoundPlayer::_instance.get());
    EXPECT_EQ(dynamic_cast<BJ_MsgBox*>(Bs_MsgBox::instance()), nullptr);
    EXPECT_NE(Bs_MsgBox::instance(), nullptr);  // the hall's box again
}

// The first clean-up runs without authentication and must leave the user record at 100 and 7. The
// second, with authenOk set, copies money, experience and both box counts from the player node.
TEST_F(BlackjackRunner, LeavingCopiesThePlayersStateOnlyOnceAuthenticated) {
    auto node = runner->gameLogic->GetSelfPlayerNode();
    node->iMy = 5000;
    node->iNowExp = 42;
    node->iSilverBox = 3;
    node->iGoldBox = 1;
    runner->clearWhenQuit();
    EXPECT_EQ(user->iMy, 100);
    EXPECT_EQ(user->iExp, 7);
    runner->gameLogic->authenOk = true;
    runner->clearWhenQuit();
    EXPECT_EQ(user->iMy, 5000);
    EXPECT_EQ(user->iExp, 42);
    EXPECT_EQ(user->iSilverBox, 3);
    EXPECT_EQ(user->iGoldBox, 1);
}

TEST_F(TableSessions, RouletteRunnerMakesTheRouletteSession) {
    auto* obj = engine::SceneObject::create("runner");
    obj->setActive(false);
    // GenGameLogic hands out a raw pointer, and the caller frees it, here through the unique_ptr.
    std::unique_ptr<Lua_GameLogic> logic(obj->add<Roulette_LogicRunner>()->GenGameLogic());
    EXPECT_NE(dynamic_cast<Roulette_GameLogic*>(logic.get()), nullptr);
}

}  // namespace
