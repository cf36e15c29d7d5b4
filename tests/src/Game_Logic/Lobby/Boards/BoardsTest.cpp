/*
 * Runs the lobby's rank boards against a local HTTP server that plays the hall server. A test sets
 * the peer's answer, asks a board for its list and steps the engine until the fetch ends, then
 * checks the table, the callbacks and the requests the peer recorded. The boards are singletons
 * and much of their surroundings is static, so the fixture resets both before and after a test.
 * The last tests cover the loading screen fed by the top three, and the text helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Rank_CoinHelper.h"
#include "Game_Logic/Lobby/Rank_LoadingWin123Helper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operator/HttpServer.h"
#include "operator/Layouts.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

// A page as the server writes it: the head, then the entries.
std::string page(int gid, int index, int total, const std::vector<engine::Json>& entries, int ret = 0) {
    engine::Json a = engine::Json::array();
    // "count" is the number of entries in this page, "total" the length of the whole ranking. A
    // board goes on asking while it holds fewer than the total. A non-zero "ret" refuses the page,
    // whatever entries follow.
    a.push_back({{"ret", ret}, {"gid", gid}, {"index", index}, {"count", int(entries.size())}, {"total", total}});
    for (const auto& e : entries) a.push_back(e);
    return engine::dumpJson(a);
}
engine::Json entry(int uid, int rank, int64_t value, int gid = 0) {
    // "rv" is sent as a string, so the boards have to read amounts from text as well as from
    // numbers.
    return {{"uid", uid}, {"s", 1}, {"rn", rank}, {"vp", 3}, {"rv", std::to_string(value)}, {"nn", "n" + std::to_string(uid)},
            {"oid", "o" + std::to_string(uid)}, {"gid", gid}};
}

// The hall server: reads the 16-byte head and the JSON, answers through `answer`.
struct BoardPeer {
    struct Seen {
        int32_t type;
        std::string json;
    };
    std::mutex mutex;
    std::vector<Seen> seen;
    std::function<std::string(int32_t type, const engine::Json& req)> answer;
    HttpReply operator()(const HttpRequestRecord& r) {
        // The fixture's address ends in "?d=", so the first two characters of the query are "d="
        // and the rest is the message in hex.
        const Bytes m = unhex(r.query.substr(2));
        // The message type is the little-endian 32-bit number at byte 4 of the head.
        int32_t type = int32_t(le32(m.data() + 4));
        std::string json = textOf(Bytes(m.begin() + 16, m.end()));
        std::string reply;
        {
            // Held while the answer is made too, so requests are recorded and answered one at a
            // time, and count() never reads the list while it grows.
            std::lock_guard lock(mutex);
            seen.push_back({type, json});
            reply = answer(type, *engine::parseJson(json));
        }
        // The reply is the hex of the bare JSON: unlike the request, it has no 16-byte head.
        return HttpReply::text(hex(bytesOf(reply)));
    }
    size_t count() {
        std::lock_guard lock(mutex);
        return seen.size();
    }
};

class Boards : public ::testing::Test {
protected:
    Boards() {
        registerLobbyBindings();
        // Drops the settling wait after a connect, which would slow each test down. The destructor
        // puts 500 back for tests that run later in the same process.
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        HallServices::reset();
        HallServices::lockScreen = [this] { ++locks; };
        HallServices::unlockScreen = [this] { ++unlocks; };
        // User 60 is the player himself. Pages that contain entry 60 are therefore the ones that
        // set a board's own rank.
        Bs_GlobalData::current()->userInfo->iUserId = 60;
        AppInfo::iAgentId = 10003;
        AppInfo::iGameId = 0;
        Rank_CoinHelper::OPEN_HIDE = 0;
        Rank_CoinHelper::HIDE_USERIDS.clear();
        resetBoards();
        server.route("*", "/hall", [this](const HttpRequestRecord& r) { return peer(r); });
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    }
    ~Boards() override {
        resetBoards();
        // The two screen hooks capture this fixture, so they must be gone before it is.
        HallServices::reset();
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        Bs_GlobalData::current()->userInfo->iUserId = 0;
        AppInfo::iAgentId = 0;
    }
    // Besides the singletons, the base class keeps waiting state shared by the boards. Left over
    // from one test, it would reach into the next.
    static void resetBoards() {
        Rank_CoinHelper::resetInst();
        Rank_LevelHelper::resetInst();
        Rank_WinHelper::resetInst();
        Rank_Win123Helper::resetInst();
        Rank_BoardBase::resetWaiting();
    }
    template <class Pred>
    bool stepUntil(Pred done) {
        // Every poll advances the engine by 0.1 s, while the 5000 ms limit is real time. How much
        // engine time passes depends on how fast the reply comes, so tests should not count on an
        // exact amount.
        return waitFor(
            [&] {
                host.step(0.1);
                return done();
            },
            Ms(5000));
    }
    // A few more pump rounds, to see that nothing else is sent.
    void settle() {
        // Ten steps make 1 s of engine time, far below the 180 s for which a board answers from
        // what it holds.
        for (int i = 0; i < 10; ++i) host.step(0.1);
    }

    engine::EngineHost host;
    BoardPeer peer;
    // Declared after the peer and so destroyed before it: the route calls into the peer.
    HttpServer server;
    int locks = 0, unlocks = 0;
};

TEST_F(Boards, PagesFillTheTableAndTheOwnRankThenTheCacheAnswers) {
    peer.answer = [](int32_t, const engine::Json& req) {
        // "index" is the position of the first entry wanted, not a page number. After two entries
        // the next request asks for index 2.
        int index = int(req["index"]);
        if (index == 0) return page(-1, 0, 3, {entry(50, 1, 900), entry(60, 2, 800)});
        return page(-1, 2, 3, {entry(70, 3, 700)});
    };
    auto* board = Rank_LevelHelper::getInst();
    int self = 0, all = 0;
    board->selfInfoCallback() = [&] { ++self; };
    board->allInfoCallback() = [&] { ++all; };
    board->getDataList();
    EXPECT_TRUE(board->bGeting);
    ASSERT_TRUE(stepUntil([&] { return all == 1; }));
    settle();
    ASSERT_EQ(peer.count(), 2u);  // two of three, then the rest
    EXPECT_EQ(peer.seen[0].type, 41220);
    // The expected text takes "ver" from the request itself, as the test does not fix its value.
    // Everything else, the order of the keys included, must match exactly.
    EXPECT_EQ(peer.seen[0].json, R"({"uid":60,"ver":")" + std::string(engine::parseJson(peer.seen[0].json)->at("ver")) +
                                     R"(","aid":10003,"gid":-1,"index":0,"count":50,"top":100})");
    EXPECT_EQ((*engine::parseJson(peer.seen[1].json))["index"], 2);
    EXPECT_EQ(board->iSelfRankNum, 2);
    // The fetch took two pages, yet the own rank is reported once and the screen locked and
    // unlocked once: these go by fetch, not by page.
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(board->bGeting);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(unlocks, 1);
    ASSERT_TRUE(board->entryAt(2));
    EXPECT_EQ(board->entryAt(2)->userId, 70);
    EXPECT_EQ(board->entryAt(2)->rankValue, 700);
    EXPECT_EQ(board->entryAt(2)->openId, "o70");
    EXPECT_EQ(board->entryAt(2)->typeId, 1);
    // The entries carry gid 0, so -1 shows that the game id is not taken from the entry.
    EXPECT_EQ(board->entryAt(2)->gameId, -1);

    // Within 180 s: answered from what is held, no request.
    board->getDataList();
    // Both callbacks have run before getDataList returns, with no engine step in between. A caller
    // must have them set before it asks.
    EXPECT_EQ(self, 2);
    EXPECT_EQ(all, 2);
    settle();
    EXPECT_EQ(peer.count(), 2u);
    // After 180 s a new fetch starts.
    host.step(181);
    board->getDataList();
    EXPECT_TRUE(board->bGeting);
    ASSERT_TRUE(stepUntil([&] { return all == 3; }));
}

TEST_F(Boards, HiddenUsersLeaveNoGapInTheRanks) {
    Rank_CoinHelper::OPEN_HIDE = 2;
    Rank_CoinHelper::HIDE_USERIDS = {50};
    peer.answer = [](int32_t, const engine::Json&) {
        return page(0, 0, 3, {entry(50, 1, 900), entry(60, 2, 800), entry(70, 3, 700)});
    };
    auto* board = Rank_CoinHelper::getInst();
    int all = 0;
    board->allInfoCallback() = [&] { ++all; };
    board->getDataList();
    ASSERT_TRUE(stepUntil([&] { return all == 1; }));
    EXPECT_EQ(board->hideCount(), 1);
    ASSERT_TRUE(board->entryAt(0));
    EXPECT_EQ(board->entryAt(0)->userId, 60);
    // The server ranks user 60 second. With one hidden user ahead of him he moves up to 1, user 70
    // from 3 to 2, and the third place stays empty. The own rank below is lowered in the same way.
    EXPECT_EQ(board->entryAt(0)->rankNum, 1);
    EXPECT_EQ(board->entryAt(0)->openId, "");  // the coin board reads no "oid"
    EXPECT_EQ(board->entryAt(1)->rankNum, 2);
    EXPECT_EQ(board->entryAt(2), nullptr);
    EXPECT_EQ(board->iSelfRankNum, 1);

    // Hiding for one agent only.
    Rank_CoinHelper::resetInst();
    // A new instance is needed, since the old one would answer from its held list. With mode 1 and
    // agent 10003, user 50 is listed again although his id is still in the hide list.
    Rank_CoinHelper::OPEN_HIDE = 1;
    auto* other = Rank_CoinHelper::getInst();
    int done = 0;
    other->allInfoCallback() = [&] { ++done; };
    other->getDataList();
    ASSERT_TRUE(stepUntil([&] { return done == 1; }));
    EXPECT_EQ(other->entryAt(0)->userId, 50);
}

TEST_F(Boards, BoardsFetchingTogetherEachGetTheirOwnPages) {
    peer.answer = [](int32_t, const engine::Json& req) {
        int gid = int(req["gid"]);
        // Only the coin board asks with gid 0 and gets user 1; the others get user 2. A reply
        // given to the wrong board would show in the ids checked below.
        return page(gid, 0, 1, {entry(gid == 0 ? 1 : 2, 1, 100)});
    };
    auto* coin = Rank_CoinHelper::getInst();
    auto* level = Rank_LevelHelper::getInst();
    auto* win = Rank_WinHelper::getInst(77);
    int coinAll = 0, levelAll = 0, winAll = 0;
    coin->allInfoCallback() = [&] { ++coinAll; };
    level->allInfoCallback() = [&] { ++levelAll; };
    // This callback is static, shared by the win boards of all games, whereas the other boards
    // hold theirs in the instance.
    Rank_WinHelper::onGetAllInfo = [&] { ++winAll; };
    coin->getDataList();
    level->getDataList();
    win->getDataList();
    ASSERT_TRUE(stepUntil([&] { return coinAll == 1 && levelAll == 1 && winAll == 1; }));
    EXPECT_FALSE(coin->bGeting);
    EXPECT_FALSE(level->bGeting);
    EXPECT_FALSE(win->bGeting);
    EXPECT_EQ(coin->entryAt(0)->userId, 1);
    EXPECT_EQ(win->entryAt(0)->userId, 2);
    EXPECT_EQ(win->entryAt(0)->gameId, 77);
    EXPECT_EQ(locks, 3);
    EXPECT_EQ(unlocks, 3);
    // The boards share one handler for this message type. It has to stay until the last of them is
    // done, and then be removed.
    EXPECT_FALSE(Bs_GlobalHttpLogic::getInst()->hasHandler(41220));
}

TEST_F(Boards, ServerCountsCannotWritePastTheTableNorLoopForEver) {
    peer.answer = [](int32_t, const engine::Json&) {
        std::vector<engine::Json> many;
        for (int i = 0; i < 12; ++i) many.push_back(entry(100 + i, i + 1, 5));
        return page(77, 0, 12, many);
    };
    auto* win = Rank_WinHelper::getInst(77);  // a table of 10
    int all = 0;
    Rank_WinHelper::onGetAllInfo = [&] { ++all; };
    win->getDataList();
    ASSERT_TRUE(stepUntil([&] { return all == 1; }));
    // Entry i has user id 100 + i, so the last place holds 109. Entries 10 and 11 are dropped, and
    // the fetch still ends.
    EXPECT_EQ(win->entryAt(9)->userId, 109);
    EXPECT_EQ(win->pRankDatas.size(), 10u);

    // Pages without entries while more are announced end the fetch.
    peer.answer = [](int32_t, const engine::Json&) { return page(-1, 0, 5, {}); };
    auto* level = Rank_LevelHelper::getInst();
    level->getDataList();
    // Nothing arrived, so the next index would be 0 again and the same request would repeat
    // without end. An empty page therefore has to stop the fetch.
    ASSERT_TRUE(stepUntil([&] { return !level->bGeting; }));
    settle();
    // One request from the win board and one from the level board.
    EXPECT_EQ(peer.count(), 2u);
    // The incomplete fetch is retried at once.
    level->getDataList();
    // The 180 s hold applies to a complete list only.
    EXPECT_TRUE(level->bGeting);
}

TEST_F(Boards, ARefusedPageEndsTheFetchWithoutCallbacks) {
    // The page is well formed apart from ret 3, so it is the code alone that refuses it.
    peer.answer = [](int32_t, const engine::Json&) { return page(-1, 0, 1, {entry(1, 1, 1)}, 3); };
    auto* board = Rank_LevelHelper::getInst();
    int all = 0;
    board->allInfoCallback() = [&] { ++all; };
    board->getDataList();
    ASSERT_TRUE(stepUntil([&] { return !board->bGeting; }));
    EXPECT_EQ(all, 0);
    // The unlock must come on failure too, or the screen would stay locked after a refused page.
    EXPECT_EQ(unlocks, 1);
    peer.answer = [](int32_t, const engine::Json&) { return std::string("not json"); };
    board->getDataList();
    ASSERT_TRUE(board->bGeting);
    ASSERT_TRUE(stepUntil([&] { return !board->bGeting; }));
    EXPECT_EQ(all, 0);
    // One request for each getDataList: neither failure is retried by itself.
    EXPECT_EQ(peer.count(), 2u);
}

// A scene switch drops every hall handler under running fetches: back in the
// lobby, the boards fetch again rather than wait for replies nobody takes.
TEST_F(Boards, FetchesCutOffByASceneSwitchStartAgain) {
    peer.answer = [](int32_t type, const engine::Json& req) {
        // Tested first because the top-three request has no "gid" to read.
        if (type == 41223) return page(0, 0, 1, {entry(5, 1, 50, 77)});
        return page(int(req["gid"]), 0, 1, {entry(1, 1, 100)});
    };
    auto* coin = Rank_CoinHelper::getInst();
    auto* level = Rank_LevelHelper::getInst();
    auto* top = Rank_Win123Helper::getInst();
    int coinAll = 0, levelAll = 0, topAll = 0;
    coin->allInfoCallback() = [&] { ++coinAll; };
    level->allInfoCallback() = [&] { ++levelAll; };
    top->allInfoCallback() = [&] { ++topAll; };
    coin->getDataList();
    level->getDataList();
    top->getDataList();
    // Called before any engine step, so the replies find no handler when they come.
    Bs_GlobalHttpLogic::getInst()->clearHandler();
    settle();
    // The flag stays set after a lost fetch, so it alone cannot tell a running fetch from a dead
    // one. A board that trusted it would never ask again.
    ASSERT_TRUE(coin->bGeting && level->bGeting && top->bGeting);
    EXPECT_EQ(coinAll + levelAll + topAll, 0);

    // One board back first: its fetch brings the shared handler back, and the
    // other board's lost fetch still counts as lost (unless its late reply
    // came in under the handler brought back: then it ended with that).
    coin->getDataList();
    ASSERT_TRUE(stepUntil([&] { return !coin->bGeting; }));
    level->getDataList();
    top->getDataList();
    ASSERT_TRUE(stepUntil([&] { return !level->bGeting && !top->bGeting; }));
    for (Rank_BoardBase* board : std::initializer_list<Rank_BoardBase*>{coin, level})
        ASSERT_TRUE(board->entryAt(0)) << board->iType;
    EXPECT_EQ(coin->entryAt(0)->userId, 1);
    EXPECT_EQ(level->entryAt(0)->userId, 1);
    ASSERT_TRUE(Rank_Win123Helper::getInst()->getRankDataByGameId(77, 1));
    // At least once, not exactly once: if a late reply completes a board first, the next
    // getDataList answers from the held list and calls back a second time.
    EXPECT_GE(coinAll, 1);
    EXPECT_GE(levelAll, 1);
    EXPECT_GE(topAll, 1);
}

TEST_F(Boards, TopThreeFillTheLoadingScreen) {
    peer.answer = [](int32_t type, const engine::Json& req) {
        EXPECT_EQ(type, 41223);
        EXPECT_FALSE(req.contains("gid"));
        // On this board the entry's own gid decides the game, and its rank the place within that
        // game. The head's gid is 0 and names neither.
        return page(0, 0, 4, {entry(1, 1, 1500, 30), entry(2, 2, 12345678, 30), entry(3, 1, 7, 31),
                              entry(4, 3, 999, 30)});
    };
    auto* board = Rank_Win123Helper::getInst();
    int all = 0;
    board->allInfoCallback() = [&] { ++all; };
    board->getDataList();
    ASSERT_TRUE(stepUntil([&] { return all == 1; }));
    EXPECT_EQ(locks, 0);  // no lock for the top three
    ASSERT_TRUE(board->getRankDataByGameId(30, 2));
    EXPECT_EQ(board->getRankDataByGameId(30, 2)->userId, 2);
    EXPECT_EQ(board->getRankDataByGameId(31, 1)->typeId, 3);
    EXPECT_EQ(board->getRankDataByGameId(31, 2), nullptr);

    auto ui = [](const std::string& n, engine::SceneObject* p) {
        return engine::SceneObject::createWith<engine::RectTransform>(n, p ? p->transform() : nullptr);
    };
    auto* screen = ui("loading", nullptr);
    auto* rank = ui("rank", screen);
    for (int i = 1; i <= 3; ++i) {
        // The helper finds its parts by name, so this tree has to follow the layout it expects:
        // head_1 to head_3, each with name, coin_num/coin and coin_num/num.
        auto* slot = ui("head_" + std::to_string(i), rank);
        ui("name", slot)->add<engine::Label>();
        auto* coin = ui("coin_num", slot);
        ui("coin", coin);
        ui("num", coin)->add<engine::Label>();
    }
    Rank_LoadingWin123Helper helper;
    helper.init(screen);
    // Slots start hidden after init; show() turns on those that have an entry for the current
    // game.
    EXPECT_FALSE(helper.m_pObjItems[0]->obj->activeSelf());
    AppInfo::iGameId = 30;
    helper.show();
    EXPECT_TRUE(helper.m_pObjItems[1]->obj->activeSelf());
    EXPECT_EQ(helper.m_pObjItems[1]->value->text(), "12M");
    EXPECT_EQ(helper.m_pObjItems[2]->value->text(), "999");
    EXPECT_EQ(helper.m_pObjItems[0]->name->text(), "n1");
    AppInfo::iGameId = 0;
}

TEST(BoardTexts, NamesAndAmounts) {
    using H = Rank_LoadingWin123Helper;
    // The first number is the longest name shown whole, the second how many characters are kept
    // once a name is longer. Eight characters fit a limit of 8; nine are cut to six and "..".
    EXPECT_EQ(H::formatShowName("abcdefgh", 8, 6), "abcdefgh");
    EXPECT_EQ(H::formatShowName("abcdefghi", 8, 6), "abcdef..");
    EXPECT_EQ(H::formatShowName("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0",
                                6, 2),
              "\xE4\xBD\xA0\xE5\xA5\xBD..");  // characters, not bytes
    struct Case {
        int64_t coin;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1500, "1K"}, {999999, "999K"}, {12345678, "12M"},
                 {2000000000000, "2,000B"}, {-5, "-5"}};
    // Amounts are cut, not rounded: 999999 gives 999K, not 1M. B is the largest unit, so bigger
    // amounts get a thousands separator, and a small negative amount is printed as it is.
    for (const auto& c : cases) EXPECT_EQ(H::formatShowCoin(c.coin), c.text) << c.coin;
    EXPECT_EQ(Rank_BoardBase::getLongByJsonData(engine::Json("123")), 123);
    EXPECT_EQ(Rank_BoardBase::getLongByJsonData(engine::Json(45)), 45);
    // Text that is not a number counts as 0, so one bad field does not break the page.
    EXPECT_EQ(Rank_BoardBase::getLongByJsonData(engine::Json("x1")), 0);
}

}  // namespace
