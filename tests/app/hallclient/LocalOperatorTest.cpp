// The local operator the main run plays against: rooms by the game asked
// for, the game version list as the hall reads it, per-server frame layouts,
// held answers, the play server speaking on its own, and the demo slot
// title's stand-in (its reading of a board, its spin answer on the wire).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game_Logic/Pk5/pk5_judgeCd.h"
#include "engine/net/HttpClient.h"
#include "operator/AnimalOperator.h"
#include "operator/CardTableOperators.h"
#include "operator/GuessMapOperator.h"
#include "operator/HallRanks.h"
#include "operator/HallTopUp.h"
#include "operator/Layouts.h"
#include "operator/LocalCentre.h"
#include "operator/LoopbackOperator.h"
#include "operator/ProxyServers.h"
#include "operator/SlotTitleOperator.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using namespace localop;

// [head 16: extra info, type LE32, time, language][body] as hex after "d=".
std::string hallQuery(uint32_t type, const Bytes& body) {
    Bytes m(16, 0);
    for (int i = 0; i < 4; ++i) m[4 + size_t(i)] = uint8_t(type >> (8 * i));
    m.insert(m.end(), body.begin(), body.end());
    return hex(m);
}

Bytes roomRequest(int32_t gameId) {
    Bytes body;
    putLe32(body, uint32_t(gameId));
    body.resize(4 + 12 + 4 + 4 + 4, 0);  // os name, time zone, room id, proxy flag
    return body;
}

engine::net::HttpResponse get(const std::string& url) {
    engine::net::HttpRequest req;
    req.url = url;
    return engine::net::HttpClient::fetch(req, Ms(3000));
}

// One whole frame's payload from a raw client, or none within the wait.
std::optional<Bytes> readFrame(Connection& c, Ms wait = Ms(2000)) {
    uint8_t head[kFrameHeadSize];
    if (!c.readExact(head, kFrameHeadSize, wait)) return std::nullopt;
    Bytes payload;
    if (!c.readExact(payload, size_t(be16(head + 2)) - kFrameHeadSize, wait)) return std::nullopt;
    return payload;
}

TEST(LocalOperatorTest, TheRoomListAnswersWithTheRoomsOfTheGameAskedFor) {
    TempDir root("local_operator");
    LoopbackOperator op(root.str());
    LocalCentre& demo = op.openRoom({901, 1});
    LocalCentre& table = op.openRoom({990, 2});
    EXPECT_EQ(op.centre(), &demo);
    EXPECT_EQ(op.centre(990), &table);
    EXPECT_EQ(op.centre(555), nullptr);

    auto ask = [&](int32_t game) { return unhex(get(op.hallUrl() + hallQuery(39, roomRequest(game))).body); };
    auto le = [](const Bytes& b, size_t at) { return b.size() >= at + 4 ? le32(b.data() + at) : 0xFFFFFFFFu; };
    for (auto [game, room, type] : {std::tuple{901, &demo, 1}, std::tuple{990, &table, 2}}) {
        const Bytes r = ask(game);
        ASSERT_EQ(r.size(), 8u + 96u) << game;
        EXPECT_EQ(le(r, 0), 0u);  // result
        EXPECT_EQ(le(r, 4), 1u);  // one room
        EXPECT_EQ(le(r, 8), uint32_t(game));
        EXPECT_EQ(le(r, 12), uint32_t(type));
        EXPECT_EQ(le(r, 16), 1u);  // base points
        EXPECT_EQ(Bytes(r.begin() + 68, r.begin() + 72), (Bytes{127, 0, 0, 1}));
        EXPECT_EQ(le(r, 72), room->centre().port());
        EXPECT_EQ(le(r, 76), 4u);  // players per table
    }
    // A game without a room: result 0, no room.
    EXPECT_EQ(ask(555), Bytes(8, 0));
    // A request too short to name a game is no game's.
    EXPECT_EQ(unhex(get(op.hallUrl() + hallQuery(39, {1, 2})).body), Bytes(8, 0));
    EXPECT_NE(op.describe().find("\"rooms\":{\"901\":{\"centre\":" + std::to_string(demo.centre().port())),
              std::string::npos);
}

TEST(LocalOperatorTest, AGamesStandInScriptsEachRoomOpenedForIt) {
    TempDir root("local_operator");
    LoopbackOperator op(root.str());
    int scripted = 0;
    op.registerGame(990, [&](LocalCentre& room) {
        ++scripted;
        room.play().reply(70, {FramedServer::message(71)});
    });
    op.openRoom({901, 1});
    EXPECT_EQ(scripted, 0);
    LocalCentre& table = op.openRoom({990, 1});
    EXPECT_EQ(scripted, 1);
    auto c = connectLoopback(table.play().port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(outerFrame(message(70))));
    auto answer = readFrame(*c);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (Bytes{3, 71, 0, 0, 0, 0, 0, 0}));
}

// Every room's sessions come through the one proxy the hall's list names, and
// its stand-in finds it set; a room opened before the hall serves one has none.
TEST(LocalOperatorTest, RoomsComeThroughTheProxyTheHallsListNames) {
    TempDir root("local_operator");
    LoopbackOperator op(root.str());
    std::shared_ptr<ConnectProxy> seen;
    op.registerGame(990, [&](LocalCentre& room) { seen = room.proxy(); });
    EXPECT_EQ(op.openRoom({990, 1}).proxy(), nullptr);
    ConnectProxy& proxy = op.hall().serveProxy();
    EXPECT_EQ(op.openRoom({990, 1}).proxy().get(), &proxy);
    EXPECT_EQ(seen.get(), &proxy);
}

// A client that keeps its line alive every 30 s and says nothing else (a
// player idling in the lobby or at a table) keeps it: every server it holds
// a line to waits longer than two of those beats (the chat server dropped it
// after 10 s).
TEST(LocalOperatorTest, EveryLineAClientKeepsAliveOutlastsTwoOfItsBeats) {
    TempDir root("local_operator");
    LoopbackOperator op(root.str());
    ConnectProxy& proxy = op.hall().serveProxy();
    LocalCentre& room = op.openRoom({990, 1});
    constexpr Ms kTwoBeats(2 * 30000);
    const std::vector<std::pair<const char*, const PeerServer*>> lines = {
        {"chat", &op.chat()}, {"centre", &room.centre()}, {"play", &room.play()},
        {"group", &room.group()}, {"proxy", &proxy}};
    for (const auto& [name, server] : lines) EXPECT_GT(server->idleLimitSetting(), kTwoBeats) << name;
}

TEST(LocalOperatorTest, TheGameVersionListIsWhatTheHallReads) {
    TempDir root("local_operator");
    fs::copy(std::string(HALL_SOURCE_DIR) + "/content/bundles", root / "bundles", fs::copy_options::recursive);
    LoopbackOperator op(root.str());
    ASSERT_TRUE(op.publishBundles([](std::string_view) { return std::vector<uint8_t>{}; }, 3));
    // Texts for the versions, the id a number; the lobby and each folder named by a game id.
    EXPECT_EQ(get(op.bundles()->assetsUrl() + "/game_vers.txt").body,
              R"([{"game_id":0,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":41,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":42,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":43,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":44,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":45,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":46,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":47,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":48,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":49,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":50,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":52,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":53,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":54,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":55,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":58,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"},)"
              R"({"game_id":901,"game_ver_num":"3","game_min_ver_num":"0","app_min_ver_num":"0"}])");
}

TEST(LocalOperatorTest, AFrameLayoutPlacesTheTypeAndTheBody) {
    struct Case {
        FrameLayout layout;
        Bytes payload;
        std::optional<uint8_t> type;
        Bytes body;
    };
    const Case cases[] = {
        {FrameLayout::inner(), {3, 7, 0, 0, 2, 0, 0, 0, 'a', 'b'}, 7, {'a', 'b'}},
        {FrameLayout::inner(), {3, 7, 0, 0}, std::nullopt, {}},  // shorter than the inner head
        {FrameLayout::bare(), {7, 'a', 'b'}, 7, {7, 'a', 'b'}},
        {FrameLayout::bare(2), {0xAA, 0xBB, 5, 1}, 5, {0xAA, 0xBB, 5, 1}},
        {FrameLayout::bare(2), {0xAA, 0xBB}, std::nullopt, {0xAA, 0xBB}},
    };
    for (const auto& c : cases) {
        ReceivedFrame f;
        f.layout = c.layout;
        f.payload = c.payload;
        EXPECT_EQ(f.type(), c.type) << c.payload.size();
        EXPECT_EQ(f.body(), c.body) << c.payload.size();
    }
    // Written: behind an inner head, or the type put at its place in the record.
    EXPECT_EQ(FrameLayout::inner().message(9, {1}), (Bytes{3, 9, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(FrameLayout::bare().message(9, {0, 1, 2}), (Bytes{9, 1, 2}));
    EXPECT_EQ(FrameLayout::bare(2).message(9, {1}), (Bytes{1, 0, 9}));
}

TEST(LocalOperatorTest, ATableServerWithoutAnInnerHeadIsScriptedByItsOwnType) {
    FramedServer table;
    table.setLayout(FrameLayout::bare());
    table.on(7, [&](const ReceivedFrame& f) { return PeerActions{table.sealed(8, f.body())}; });
    auto c = connectLoopback(table.port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(outerFrame({7, 'a', 'b'})));
    auto answer = readFrame(*c);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (Bytes{8, 'a', 'b'}));
    ASSERT_EQ(table.framesOfType(7).size(), 1u);
    EXPECT_EQ(table.framesOfType(7)[0].body(), (Bytes{7, 'a', 'b'}));
}

TEST(LocalOperatorTest, HeldAnswersWaitUntilReleasedOneByOne) {
    FramedServer server;
    server.reply(5, {FramedServer::message(6), PeerAction::wait(Ms(1)), FramedServer::message(7)});
    server.holdWrites(true);
    auto c = connectLoopback(server.port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(outerFrame(message(5))));
    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 3 && server.idle(); }));
    EXPECT_FALSE(readFrame(*c, Ms(100)));
    ASSERT_TRUE(server.releaseOne());
    auto first = readFrame(*c);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[1], 6);
    EXPECT_FALSE(readFrame(*c, Ms(100)));
    // The pause goes out with the message behind it.
    ASSERT_TRUE(server.releaseOne());
    auto second = readFrame(*c);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)[1], 7);
    EXPECT_FALSE(server.releaseOne());
    EXPECT_EQ(server.heldCount(), 0u);
}

// The centre's authentication as the client lays it out, asking for a room type.
Bytes centreAuthen(uint8_t roomType) {
    Bytes body(144, 0);  // user, token 32, address 20, version 8, version type, room type, ...
    body[0] = 0xE9;
    body[1] = 0x03;  // user 1001
    body[65] = roomType;
    return message(225, body);
}

TEST(LocalOperatorTest, ACheckingCentreListsItsPlayServerOnlyForItsOwnRoomType) {
    struct Case {
        bool checks;
        uint8_t asked;
        uint32_t servers;
    } cases[] = {{true, 2, 1}, {true, 1, 0}, {false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.checks) + " " + std::to_string(c.asked));
        LocalCentre centre({57, 2});
        EXPECT_EQ(centre.roomAsked(), -1);
        if (c.checks) centre.checkRoomAsked();
        auto client = connectLoopback(centre.centre().port());
        ASSERT_TRUE(client);
        ASSERT_TRUE(client->write(outerFrame(centreAuthen(c.asked))));
        auto list = readFrame(*client);
        ASSERT_TRUE(list);
        EXPECT_EQ((*list)[1], 240);
        ASSERT_GE(list->size(), 12u);
        EXPECT_EQ(le32(list->data() + 8), c.servers);  // the count behind the head
        EXPECT_EQ(centre.roomAsked(), c.asked);
    }
}

TEST(LocalOperatorTest, ThePlayServerPushesOnItsOwnAndOnTheGroupChannel) {
    LocalCentre centre({901, 1});
    centre.afterSitDown(52, bytesOf("news"));
    centre.groupAfterSitDown(53, bytesOf("notice"));
    centre.pushEvery(Ms(10), 60, bytesOf("tick"), 3);
    auto play = connectLoopback(centre.play().port());
    auto group = connectLoopback(centre.group().port());
    ASSERT_TRUE(play && group);
    ASSERT_TRUE(waitFor([&] { return centre.group().openCount() == 1; }));
    ASSERT_TRUE(play->write(outerFrame(message(226, Bytes(8, 0)))));
    const std::vector<std::pair<uint8_t, std::string>> expected{{233, ""}, {52, "news"}, {60, "tick"}, {60, "tick"},
                                                                {60, "tick"}};
    for (const auto& [type, body] : expected) {
        auto m = readFrame(*play);
        ASSERT_TRUE(m) << int(type);
        EXPECT_EQ((*m)[1], type);
        if (!body.empty()) {
            EXPECT_EQ(textOf(Bytes(m->begin() + 8, m->end())), body);
        }
    }
    EXPECT_FALSE(readFrame(*play, Ms(100)));  // three ticks, no more
    auto notice = readFrame(*group);
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, message(53, bytesOf("notice")));
    EXPECT_EQ(centre.pushes(), 4u);
    // Keep-alives are taken silently on both connections and counted.
    ASSERT_TRUE(play->write(outerFrame(message(224))) && group->write(outerFrame(message(224))));
    ASSERT_TRUE(waitFor([&] { return centre.keepAlives() == 1 && centre.groupKeepAlives() == 1; }));
}

// Held, the seating's group notice goes behind what the group channel
// answered for the same frame, whichever server thread ran first: a stepped
// run meets its messages in the same order every time.
TEST(LocalOperatorTest, AHeldSeatingNoticeQueuesBehindTheGroupChannelsOwnAnswers) {
    LocalCentre centre({901, 1});
    centre.groupAfterSitDown(53, bytesOf("notice"));
    centre.holdWrites(true);
    auto play = connectLoopback(centre.play().port());
    auto group = connectLoopback(centre.group().port());
    ASSERT_TRUE(play && group);
    ASSERT_TRUE(waitFor([&] { return centre.play().openCount() == 1 && centre.group().openCount() == 1; }));
    // The sit-down first, then the group's keep-alive, in one frame.
    ASSERT_TRUE(play->write(outerFrame(message(226, Bytes(8, 0)))));
    ASSERT_TRUE(group->write(outerFrame(message(224))));
    ASSERT_TRUE(waitFor([&] { return centre.groupKeepAlives() == 1 && centre.idle(); }));
    EXPECT_EQ(centre.group().heldCount(), 2u);
    EXPECT_FALSE(readFrame(*group, Ms(50)));
    for (uint8_t type : {224, 53}) {
        ASSERT_TRUE(centre.group().releaseOne()) << int(type);
        auto m = readFrame(*group);
        ASSERT_TRUE(m) << int(type);
        EXPECT_EQ((*m)[1], type);
    }
    ASSERT_TRUE(centre.play().releaseOne());
    auto seat = readFrame(*play);
    ASSERT_TRUE(seat);
    EXPECT_EQ((*seat)[1], 233);
}

// The records a table sends about its players and props, byte for byte.
TEST(LocalOperatorTest, TheTablesPlayerAndPropRecordsHaveTheirWireLayout) {
    const auto head = [](uint8_t type, uint8_t bodyLength) { return Bytes{3, type, 0, 0, bodyLength, 0, 0, 0}; };
    struct Case {
        const char* name;
        Bytes built;
        Bytes expected;
    };
    const Case cases[] = {
        {"server version", LocalCentre::serverVersion(0x0385), concat({head(127, 4), {0x85, 0x03, 0, 0}})},
        {"prop change", LocalCentre::propChange(2, {12, 1, 0x0102, 7}),
         concat({head(177, 20), {2, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 0x02, 0x01, 0, 0, 7, 0, 0, 0}})},
        {"prop list", LocalCentre::propList(1001, {{11, 3, 0, 0}}),
         concat({head(158, 24), {0xe9, 0x03, 0, 0, 1, 0, 0, 0, 11, 0, 0, 0, 3, 0, 0, 0}, Bytes(8, 0)})},
        {"waiting to log in again", LocalCentre::waitLogin(1, 2), concat({head(211, 4), {1, 2, 0, 0}})},
        {"back online", LocalCentre::backOnline(1), concat({head(210, 4), {1, 0, 0, 0}})},
        {"left", LocalCentre::leaveNotice(2002, 0, 2), concat({head(227, 8), {0xd2, 0x07, 0, 0, 0, 2, 0, 0}})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;

    // Players: a count behind the head, then 280 bytes each.
    const Bytes players = LocalCentre::playerList({{2001, "Mira", 0x0100000002, 1, 3}});
    ASSERT_EQ(players.size(), 8u + 4 + 280);
    EXPECT_EQ(Bytes(players.begin(), players.begin() + 12), (Bytes{3, 208, 0, 0, 0x1c, 0x01, 0, 0, 1, 0, 0, 0}));
    const uint8_t* p = players.data() + 12;
    EXPECT_EQ(Bytes(p, p + 8), (Bytes{0xd1, 0x07, 0, 0, 'M', 'i', 'r', 'a'}));
    EXPECT_EQ(Bytes(p + 44, p + 48), bytesOf("Mira"));
    EXPECT_EQ(Bytes(p + 88, p + 96), (Bytes{2, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(p + 96, p + 101), (Bytes{3, 0, 0, 0, 1}));
    // The seat brought back: the login answer's layout under 209, the player seated.
    const Bytes back = LocalCentre::againLogin(1001, 4, 9);
    Bytes login = LocalCentre::authenRes(0, 1001);
    ASSERT_EQ(back.size(), login.size());
    EXPECT_EQ(back[1], 209);
    EXPECT_EQ(Bytes(back.begin() + 192, back.begin() + 197), (Bytes{9, 0, 0, 0, 4}));
    login[1] = 209;
    login[192] = 9;
    login[196] = 4;
    EXPECT_EQ(back, login);
}

// The play server drops a connection at the ping it was told; a login back
// (server id 1) gets the seat again, then what follows it, and keeps its
// connection; an ordinary login gets neither.
TEST(LocalOperatorTest, ThePlayServerDropsAtItsPingAndGivesTheSeatBackToALoginThatComesBack) {
    LocalCentre centre({901, 1});
    centre.dropAtPing(2);
    centre.restoreSeats();
    centre.afterRelogin(210, LocalCentre::backOnline(1));
    const Bytes ping = message(50, bytesOf("ping"));
    auto first = connectLoopback(centre.play().port());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->write(outerFrame(ping)));
    auto pong = readFrame(*first);
    ASSERT_TRUE(pong);
    EXPECT_EQ(*pong, message(51, bytesOf("ping")));
    ASSERT_TRUE(first->write(outerFrame(ping)));
    EXPECT_FALSE(readFrame(*first, Ms(500)));  // closed, no pong
    EXPECT_EQ(centre.drops(), 1u);

    // The login: [user][token 32][address 20][version 8][4 flags][server id]...
    const auto login = [](uint32_t serverId) {
        Bytes body(144, 0);
        body[68] = uint8_t(serverId);
        return message(225, body);
    };
    auto again = connectLoopback(centre.play().port());
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->write(outerFrame(login(1))));
    for (uint8_t type : {232, 209, 210}) {
        auto m = readFrame(*again);
        ASSERT_TRUE(m) << int(type);
        EXPECT_EQ((*m)[1], type);
        if (type == 209) {
            EXPECT_EQ(*m, LocalCentre::againLogin(LocalCentre::kUserId, 0, 1));
        }
    }
    // The second connection is not dropped at its pings.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(again->write(outerFrame(ping)));
        ASSERT_TRUE(readFrame(*again)) << i;
    }
    EXPECT_EQ(centre.relogins(), 1u);
    auto fresh = connectLoopback(centre.play().port());
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->write(outerFrame(login(0))));
    auto answer = readFrame(*fresh);
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)[1], 232);
    EXPECT_FALSE(readFrame(*fresh, Ms(200)));
    EXPECT_EQ(centre.relogins(), 1u);
}

using Board = std::array<uint8_t, 15>;

// Columns of three from the top, as the result lays them out.
Board cols(std::array<std::array<uint8_t, 3>, 5> c) {
    Board b{};
    for (size_t k = 0; k < 15; ++k) b[k] = c[k / 3][k % 3];
    return b;
}

TEST(LocalOperatorTest, TheSlotTitlesReadingPaysLinesWithTheirWildsAndScattersByColumns) {
    struct Case {
        const char* name;
        Board symbols;
        Board wilds;
        int32_t win;
    };
    Board wildInTheMiddle{};
    wildInTheMiddle[4] = 2;
    const Case cases[] = {
        // The first two columns share no symbol: no line can pay.
        {"nothing", cols({{{0, 1, 2}, {3, 4, 5}, {0, 1, 2}, {3, 4, 5}, {0, 1, 2}}}), {}, 0},
        // The middle line: A, a wild x2, A, then K: three of A twice over.
        {"three with a wild", cols({{{1, 0, 2}, {3, 6, 4}, {5, 0, 5}, {1, 2, 1}, {0, 1, 2}}}), wildInTheMiddle, 10},
        // Scatters in three columns pay the whole bet (twenty lines) twice.
        {"scatters", cols({{{0, 1, 7}, {3, 4, 5}, {7, 1, 2}, {3, 7, 5}, {0, 1, 2}}}), {}, 40},
    };
    for (const auto& c : cases) EXPECT_EQ(slotTitleWin(c.symbols, c.wilds, 20), c.win) << c.name;
}

// A board and what two readings of it pay.
struct TwoReadings {
    const char* name;
    Board symbols;
    Board wilds;
    int32_t first, second;
};

// Ways titles pay a symbol's run anywhere in its columns: plain ways (first)
// count a wild cell once and multiply by every wild of the run, linked ways
// (second) count a wild by its multiple.
TEST(LocalOperatorTest, TheWaysReadingsPayRunsByTheirWaysAndWeighWildsAsTheyTell) {
    Board oneWild{}, twoWilds{};
    oneWild[2] = 2;
    twoWilds[1] = 3;
    twoWilds[3] = 2;
    const TwoReadings cases[] = {
        // No symbol reaches the third column.
        {"nothing", cols({{{0, 1, 2}, {3, 4, 5}, {0, 1, 2}, {3, 4, 5}, {0, 1, 2}}}), {}, 0, 0},
        // A twice and a wild x2 in column 0, then one A in columns 1 and 2:
        // 3 ways times 2, or linked 2 + 2 ways; three of A pay 5.
        {"one wild", cols({{{0, 0, 6}, {0, 1, 2}, {0, 3, 4}, {1, 2, 3}, {1, 2, 3}}}), oneWild, 5 * 3 * 2, 5 * 4},
        // K: 2 x 3 x 1 ways times 3 x 2 (180), linked (1 + 3)(2 + 2) (80);
        // A in column 2 twice beside the wilds: 1 x 1 x 2 ways times 6 (60),
        // linked 3 x 2 x 2 (60).
        {"wilds in two columns", cols({{{1, 6, 5}, {6, 1, 1}, {1, 0, 0}, {2, 3, 4}, {2, 3, 4}}}), twoWilds, 180 + 60,
         80 + 60},
        // Scatters in three columns pay the whole bet twice, by either reading.
        {"scatters", cols({{{7, 0, 1}, {2, 7, 3}, {4, 5, 7}, {0, 1, 2}, {3, 4, 5}}}), {}, 40, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotTitleWaysWin(c.symbols, c.wilds, false, 20), c.first) << c.name;
        EXPECT_EQ(slotTitleWaysWin(c.symbols, c.wilds, true, 20), c.second) << c.name;
    }
}

// The queued jackpot title's ways: a symbol whose run ends with the leading
// columns of wilds loses the ways of those wilds alone, one that runs past
// them keeps them, and the wild's own run keeps them; its scatters pay by
// their cells. First the ways taken, then kept (the wrong payout's reading).
TEST(LocalOperatorTest, TheQueuedJackpotReadingTakesTheWildOnlyWaysAndPaysScattersByCells) {
    Board leadingWilds{}, oneWildX2{};
    leadingWilds[0] = leadingWilds[3] = leadingWilds[6] = 1;
    oneWildX2[0] = 2;
    const TwoReadings cases[] = {
        // Wilds in columns 0-2: A, K and Q run on into column 3 by 2 ways (40,
        // 30, 20); J, 10 and 9 stop there, each by 2 ways of which the wild
        // one is taken (3, 2, 2 instead of twice that); three wilds pay 10.
        {"wilds lead three columns", cols({{{6, 0, 1}, {6, 2, 3}, {6, 4, 5}, {0, 1, 2}, {3, 4, 5}}}), leadingWilds,
         40 + 30 + 20 + 3 + 2 + 2 + 10, 40 + 30 + 20 + 6 + 4 + 4 + 10},
        // A runs past the wild x2 of column 0: 2 ways times 2, kept.
        {"a run past the wild", cols({{{6, 0, 1}, {0, 2, 3}, {0, 4, 5}, {1, 2, 3}, {1, 2, 3}}}), oneWildX2, 20, 20},
        // Three scatter cells in two columns pay the whole bet (twenty lines) twice.
        {"scatters by cells", cols({{{7, 7, 0}, {1, 7, 2}, {3, 4, 5}, {0, 1, 2}, {3, 4, 5}}}), {}, 40, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(queuedJackpotWaysWin(c.symbols, c.wilds, 20), c.first) << c.name;
        EXPECT_EQ(queuedJackpotWaysWin(c.symbols, c.wilds, 20, true), c.second) << c.name;
    }
    EXPECT_EQ(scatterCellTimes(15), 200);
    EXPECT_EQ(scatterCellTimes(16), 0);
}

// The older title's scatters read along each line both ways pay again from
// the right, unless they fill the line.
TEST(LocalOperatorTest, TheOlderReadingOfScattersBothWaysPaysALineAgainUnlessTheyFillIt) {
    // The middle row two scatters (2), the top row five (20).
    const Board items = cols({{{4, 4, 0}, {4, 0, 1}, {4, 1, 2}, {4, 4, 0}, {4, 2, 1}}});
    EXPECT_EQ(oldSlotTitlePrize(items, {}).scatterMultiple, 2 + 20);
    EXPECT_EQ(oldSlotTitlePrize(items, {}, true).scatterMultiple, 2 * 2 + 20);
    EXPECT_EQ(oldSlotTitlePrize(items, {}, true).linePrize, oldSlotTitlePrize(items, {}).linePrize);
}

// A game's room on a local operator, scripted by its stand-in under the
// rules given, and a client on its play server.
struct StandInRoom {
    StandInRoom(const char* name, int32_t game, LoopbackOperator::StandIn standIn, TableRules rules)
        : root(name), op(root.str()) {
        op.registerGame(game, std::move(standIn));
        // The slot titles read their reel strips from the demo content.
        if (rules.contentRoot.empty()) rules.contentRoot = std::string(HALL_SOURCE_DIR) + "/content";
        tableRules() = rules;
        LocalCentre& room = op.openRoom({game, 1});
        tableRules() = {};
        client = connectLoopback(room.play().port());
    }
    TempDir root;
    LoopbackOperator op;
    std::unique_ptr<Connection> client;
};

// A little-endian field of a frame.
int64_t le(const Bytes& a, size_t off, int width) {
    uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | a[off + size_t(i)];
    return width == 4 ? int64_t(int32_t(uint32_t(v))) : int64_t(v);
}

// Spin `round` at 5 a line on `lines` lines, behind the inner head (type 110, body length 12): the
// answer, empty when none came.
Bytes askSpin(Connection& c, uint8_t round, uint8_t lines) {
    const Bytes spin{3, 110, 0, 0, 12, 0, 0, 0, round, 0, 0, 0, 5, 0, 0, 0, lines, 0, 0, 0};
    if (!c.write(outerFrame(spin))) return {};
    auto answer = readFrame(c);
    return answer ? *answer : Bytes{};
}

// The cells of a board from `at` and their wild multiples from `wildsAt`: items below `items`, only
// the `wild` carrying a multiple, of 1 to 3.
template <size_t N>
void readBoard(const Bytes& a, size_t at, size_t wildsAt, uint8_t items, uint8_t wild, std::array<uint8_t, N>& cells,
               std::array<uint8_t, N>& wilds) {
    for (size_t k = 0; k < N; ++k) {
        cells[k] = a[at + k];
        wilds[k] = a[wildsAt + k];
        EXPECT_LT(cells[k], items) << k;
        if (cells[k] == wild) {
            EXPECT_GE(wilds[k], 1) << k;
            EXPECT_LE(wilds[k], 3) << k;
        } else {
            EXPECT_EQ(wilds[k], 0) << k;
        }
    }
}

// A feature drawn on its spin alone: one of `count` outcomes paying its `times` of the whole `bet`,
// else -1 paying nothing.
void expectDrawn(bool drawn, int64_t outcome, int64_t prize, int count, int32_t (*times)(int), int64_t bet) {
    if (!drawn) {
        EXPECT_EQ(outcome, -1);
        EXPECT_EQ(prize, 0);
        return;
    }
    EXPECT_GE(outcome, 0);
    EXPECT_LT(outcome, count);
    EXPECT_EQ(prize, bet * times(int(outcome)));
    EXPECT_GE(prize, bet);
}

// The box bytes at `at` (box, its cell, a spare byte): on the spin a box lands,
// silver (1) or gold (2) on one of the 15 cells, else none. Gives the box.
int expectBox(const Bytes& a, size_t at, bool lands) {
    const int box = a[at], boxCell = a[at + 1];
    if (lands) {
        EXPECT_TRUE(box == 1 || box == 2) << box;
        EXPECT_LT(boxCell, 15);
    } else {
        EXPECT_EQ(box, 0);
        EXPECT_EQ(boxCell, 0);
    }
    EXPECT_EQ(a[at + 2], 0) << "the spare byte";
    return box;
}

// Spin 2 turns the lamp wheel: the lamp drawn pays its multiple of the whole
// bet; spin 1 lands a silver or gold box on a cell, paying 2 or 5 times the
// whole bet into the balance.
TEST(LocalOperatorTest, TheSlotTitleAnswersASpinWithTheBoardItsWinItsLampItsBoxAndTheBalance) {
    StandInRoom slot("slot_operator", 41, slotTitleOperator, {5, false});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    int64_t expected = kSlotStartBalance;
    for (uint8_t round : {1, 2, 3}) {
        SCOPED_TRACE(int(round));
        const Bytes a = askSpin(*c, round, 20);
        ASSERT_EQ(a.size(), 8u + 60u);
        EXPECT_EQ(Bytes(a.begin(), a.begin() + 12), (Bytes{3, 111, 0, 0, 60, 0, 0, 0, round, 0, 0, 0}));
        Board symbols{}, wilds{};
        readBoard(a, 12, 28, 8, 6, symbols, wilds);
        const int64_t win = le(a, 44, 4), lamp = int8_t(a[56]), lampPrize = le(a, 60, 8);
        EXPECT_EQ(win, 5 * slotTitleWin(symbols, wilds, 20));
        expectDrawn(round == 2, lamp, lampPrize, kBonusLamps, bonusLampTimes, 100);
        const int box = expectBox(a, 57, round == 1);
        expected += win + lampPrize + 100 * slotBoxTimes(box) - 100;
        EXPECT_EQ(le(a, 48, 8), expected);
    }
}


using ThreeReelBoard = std::array<uint8_t, kThreeReelCells>;
// Three columns of three from the top, as the result lays them out.
ThreeReelBoard threeCols(std::array<std::array<uint8_t, 3>, 3> c) {
    ThreeReelBoard b{};
    for (size_t k = 0; k < b.size(); ++k) b[k] = c[k / 3][k % 3];
    return b;
}

// The lines: the middle, top and bottom rows, the diagonal from the top left and the one from the bottom left.
TEST(LocalOperatorTest, TheThreeReelReadingPaysRunsAnyBarsCherriesAndTheWildsBeforeABreak) {
    struct Case {
        const char* name;
        ThreeReelBoard items, wilds;
        std::array<int32_t, kThreeReelLines> prizes;
    };
    const Case cases[] = {
        // Sevens with a wild x3, three sevens, a wild then a cherry broken by a bar (two cherries, x2), a seven
        // and a wild broken by a bar (the wild's x3 alone), two wilds and a seven (x6).
        {"runs and their wilds", threeCols({{{0, 0, 5}, {0, 5, 4}, {0, 0, 3}}}), {0, 0, 2, 0, 3, 0, 0, 0, 0},
         {300, 100, 10, 3, 600}},
        // Two cherries broken by a seven, two bars of other kinds, a cherry a wild does not stand in for, a bar
        // broken by a seven (nothing), a cherry broken by a seven.
        {"bars and cherries", threeCols({{{1, 4, 4}, {2, 0, 5}, {3, 4, 1}}}), {0, 0, 0, 0, 0, 2, 0, 0, 0},
         {5, 5, 2, 0, 2}},
        // Bars around a wild (x2), three wilds (their own prize, no multiple), a wild and a bar broken by a cherry
        // (one cherry and the wild, x2), two wilds and a cherry (three cherries x2), three wilds.
        {"wilds", threeCols({{{5, 1, 5}, {5, 5, 2}, {5, 2, 4}}}), {1, 0, 2, 3, 2, 0, 1, 0, 0}, {10, 300, 10, 20, 300}},
        {"nothing", threeCols({{{0, 1, 2}, {3, 0, 0}, {2, 3, 1}}}), {}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(threeReelLinePrizes(c.items, c.wilds), c.prizes) << c.name;
}

// The older title's reading counts every wild of a broken line; a line that runs through pays alike.
TEST(LocalOperatorTest, TheOlderThreeReelReadingCountsEveryWildOfABrokenLine) {
    // Two cherries around a wild x2, a seven and a bar then a wild x3, two bars then a wild x2; a seven and two
    // wilds, a bar and two wilds.
    const ThreeReelBoard items = threeCols({{{0, 4, 3}, {3, 5, 2}, {5, 4, 5}}});
    const ThreeReelBoard wilds{0, 0, 0, 0, 2, 0, 3, 0, 2};
    EXPECT_EQ(threeReelLinePrizes(items, wilds, false), (std::array<int32_t, kThreeReelLines>{5, 0, 5, 400, 60}));
    EXPECT_EQ(threeReelLinePrizes(items, wilds, true), (std::array<int32_t, kThreeReelLines>{20, 3, 10, 400, 60}));
    // The second spin's middle row, a cherry broken by a seven and a wild x3 past the break: one cherry (2), or
    // two cherries (5) times the wild.
    const ThreeReelBoard planted = threeCols({{{0, 4, 1}, {2, 0, 3}, {1, 5, 2}}});
    const ThreeReelBoard plantedWilds{0, 0, 0, 0, 0, 0, 0, 3, 0};
    EXPECT_EQ(threeReelLinePrizes(planted, plantedWilds, false)[0], 2);
    EXPECT_EQ(threeReelLinePrizes(planted, plantedWilds, true)[0], 15);
}

// Each column of a three-reel board shows three items one after another on its reel's strip of the
// board's control type (the title's reel file `<game>_reel_<board>.txt`).
void expectOnStrips(int32_t game, uint8_t board, const ThreeReelBoard& items) {
    std::string why;
    const std::string file = std::string(HALL_SOURCE_DIR) + "/content/bundles/game_" + std::to_string(game) +
                             "/config/config/game_" + std::to_string(game) + "_reel_" + std::to_string(board) + ".txt";
    const auto strips = readReelStrips(file, 3, 6, &why);
    ASSERT_TRUE(strips) << why;
    for (size_t c = 0; c < 3; ++c) {
        const auto& strip = (*strips)[c];
        bool found = false;
        for (size_t k = 0; k < strip.size() && !found; ++k)
            found = strip[k] == items[3 * c] && strip[(k + 1) % strip.size()] == items[3 * c + 1] &&
                    strip[(k + 2) % strip.size()] == items[3 * c + 2];
        EXPECT_TRUE(found) << "column " << c << " of board " << int(board) << " is not on its strip";
    }
}

// The older three-reel title's result has the older titles' layout: the cells, the line prize per unit bet, no
// scatter; spin 2 turns the turntable to a plate paying its multiple of the whole bet. Spin 2 plays the second
// board: its strips, and broken lines read with the wilds before their break alone.
TEST(LocalOperatorTest, TheOlderThreeReelTitleAnswersWithTheOlderLayoutAndItsOwnReading) {
    StandInRoom slot("older_three_reel_operator", 58, olderThreeReelSlotTitleOperator, {5, false});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    int64_t balance = kSlotStartBalance;
    for (uint8_t round : {1, 2}) {
        SCOPED_TRACE(int(round));
        const Bytes a = askSpin(*c, round, 5);
        ASSERT_EQ(a.size(), 8u + 55u);
        EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{3, 131, 0, 0, 55, 0, 0, 0, round, 0, 0, 0, 9}));
        ThreeReelBoard items{}, wilds{};
        readBoard(a, 13, 22, 6, 5, items, wilds);
        const uint8_t board = round == 2 ? 1 : 0;
        EXPECT_EQ(a[52], board);
        EXPECT_EQ(threeReelBoardOf(round), board);
        expectOnStrips(58, board, items);
        const std::array<uint8_t, 3> middle{items[1], items[4], items[7]};
        EXPECT_EQ(middle, round == 1 ? (std::array<uint8_t, 3>{1, 2, 3}) : (std::array<uint8_t, 3>{4, 0, 5}));
        int32_t line = 0;
        for (int32_t p : threeReelLinePrizes(items, wilds, board == 0)) line += p;
        EXPECT_EQ(le(a, 31, 4), line);
        EXPECT_EQ(le(a, 35, 4), 0);
        EXPECT_EQ(le(a, 39, 4), 5 * line);
        const int64_t plate = int8_t(a[51]), platePrize = le(a, 55, 8);
        expectDrawn(round == 2, plate, platePrize, kOlderTurnPlates, olderTurnTimes, 25);
        balance += 5 * line + platePrize - 25;
        EXPECT_EQ(le(a, 43, 8), balance);
    }
}

// Spin 1 shows three bars of three kinds in the middle row and spin 2 a cherry, a seven and a wild there; the
// even spins play the second board, of its own strips, where a broken line counts every wild on it.
TEST(LocalOperatorTest, TheThreeReelTitleAnswersWithABoardOfItsStripsItsLinesAndTheBalance) {
    StandInRoom slot("three_reel_operator", 55, threeReelSlotTitleOperator, {5, false});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    int64_t balance = kSlotStartBalance;
    for (uint8_t round : {1, 2, 3, 4}) {
        SCOPED_TRACE(int(round));
        const Bytes a = askSpin(*c, round, 5);
        ASSERT_EQ(a.size(), 8u + 36u);
        EXPECT_EQ(Bytes(a.begin(), a.begin() + 12), (Bytes{3, 130, 0, 0, 36, 0, 0, 0, round, 0, 0, 0}));
        ThreeReelBoard items{}, wilds{};
        readBoard(a, 12, 21, 6, 5, items, wilds);
        const uint8_t board = round % 2 == 0 ? 1 : 0;
        EXPECT_EQ(a[30], board);
        EXPECT_EQ(a[31], 0) << "the spare byte";
        expectOnStrips(55, board, items);
        const std::array<uint8_t, 3> middle{items[1], items[4], items[7]};
        if (round == 1) {
            EXPECT_EQ(middle, (std::array<uint8_t, 3>{1, 2, 3}));
        } else if (round == 2) {
            EXPECT_EQ(middle, (std::array<uint8_t, 3>{4, 0, 5}));
        }
        int32_t lines = 0;
        for (int32_t p : threeReelLinePrizes(items, wilds, board == 1)) lines += p;
        EXPECT_EQ(le(a, 32, 4), 5 * lines);
        balance += 5 * lines - 25;
        EXPECT_EQ(le(a, 36, 8), balance);
    }
}


// Spin n at 5 a line on 20 lines; its result (`type`, 60 bytes) and the pools
// push that follows it (117: five i64 pools).
void spinWithPools(Connection& c, uint8_t round, uint8_t type, Bytes& result, Bytes& pools) {
    ASSERT_TRUE(c.write(outerFrame({3, 110, 0, 0, 12, 0, 0, 0, round, 0, 0, 0, 5, 0, 0, 0, 20, 0, 0, 0})));
    auto a = readFrame(c), p = readFrame(c);
    ASSERT_TRUE(a && p);
    result = *a;
    pools = *p;
    ASSERT_EQ(result.size(), 8u + 60u);
    EXPECT_EQ(Bytes(result.begin(), result.begin() + 12), (Bytes{3, type, 0, 0, 60, 0, 0, 0, round, 0, 0, 0}));
    ASSERT_EQ(pools.size(), 8u + 40u);
    EXPECT_EQ(Bytes(pools.begin(), pools.begin() + 8), (Bytes{3, 117, 0, 0, 40, 0, 0, 0}));
}

// The symbols and wild multiples of a five-reel title's result.
std::pair<Board, Board> boardOf(const Bytes& a) {
    Board symbols{}, wilds{};
    for (size_t k = 0; k < 15; ++k) {
        symbols[k] = a[12 + k];
        wilds[k] = a[28 + k];
    }
    return {symbols, wilds};
}

// Spin 2 of the jackpot title lands the scatter in three or more columns and
// wins that tier's pool, grown by both spins' shares of the bet; the pool
// starts again from its seed in the push that follows the result.
// The guess map's stand-in: the level the player stands on; a guess passes
// it only with the level's card, which stays the level's card through the
// misses; a guess for another level passes nothing; a bad result names card 3.
TEST(LocalOperatorTest, TheGuessMapPassesALevelOnItsOwnCardOnly) {
    StandInRoom map("guess_operator", 35, guessMapOperator, {5, false});
    auto& c = map.client;
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(outerFrame({3, 64, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0})));
    auto where = readFrame(*c);
    ASSERT_TRUE(where);
    EXPECT_EQ(*where, (Bytes{3, 65, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0}));
    auto guess = [&c](uint8_t round, uint8_t level, uint8_t pick) {
        EXPECT_TRUE(c->write(outerFrame({3, 66, 0, 0, 12, 0, 0, 0, round, 0, 0, 0, level, 0, 0, 0, pick, 0, 0, 0})));
        auto a = readFrame(*c);
        return a ? *a : Bytes{};
    };
    const Bytes first = guess(1, 4, 0);
    ASSERT_EQ(first.size(), 28u);
    const uint8_t card = first[16];
    ASSERT_LE(card, 2);
    uint8_t round = 1;
    for (uint8_t pick = 0; pick <= card; ++pick) {
        const Bytes a = pick == 0 ? first : guess(++round, 4, pick);
        const bool passed = pick == card;
        EXPECT_EQ(a, (Bytes{3, 67, 0, 0, 20, 0, 0, 0, round, 0, 0, 0, 4, 0, 0, 0, card, 0, 0, 0, uint8_t(passed), 0,
                            0, 0, uint8_t(passed ? 5 : 4), 0, 0, 0}))
            << int(pick);
    }
    // Standing on 5 now: a guess for level 9 is answered for 5 and passes nothing.
    const Bytes other = guess(++round, 9, 0);
    ASSERT_EQ(other.size(), 28u);
    EXPECT_EQ(Bytes(other.begin() + 12, other.begin() + 16), (Bytes{5, 0, 0, 0}));
    EXPECT_EQ(Bytes(other.begin() + 20, other.end()), (Bytes{0, 0, 0, 0, 5, 0, 0, 0}));

    StandInRoom bad("guess_operator_bad", 35, guessMapOperator, {5, true});
    ASSERT_TRUE(bad.client);
    ASSERT_TRUE(bad.client->write(outerFrame({3, 66, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0})));
    auto named = readFrame(*bad.client);
    ASSERT_TRUE(named);
    ASSERT_EQ(named->size(), 28u);
    EXPECT_EQ((*named)[16], 3);
}

// The animal party deals an ordinary round, then one special of each kind
// (every plate of one animal, every animal of one colour, extra turns), then
// ordinary rounds again. Each turn's steps land the pointer on a slot and a
// plate; the reply's result is what those stops win, its payout the stakes
// on every winning area times the odds row's odds (worked out here from the
// board's own tables), and the next round starts where this one stopped.
// With a wrong payout the all-of-one-colour round alone pays one more.
TEST(LocalOperatorTest, TheAnimalPartyDealsOneSpecialOfEachKindAndPaysEveryAreaItWins) {
    const std::array<int32_t, 24> plates{2, 3, 2, 0, 3, 2, 3, 1, 3, 2, 0, 1, 3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 0, 1};
    const std::array<std::array<int32_t, 12>, 3> odds{{{46, 23, 13, 8, 40, 20, 11, 7, 25, 12, 7, 4},
                                                       {35, 17, 10, 6, 31, 15, 8, 5, 40, 20, 11, 7},
                                                       {28, 14, 8, 5, 35, 20, 11, 8, 31, 17, 10, 6}}};
    auto wrap = [](int64_t v) { return int32_t(((v % 24) + 24) % 24); };
    for (bool wrong : {false, true}) {
        SCOPED_TRACE(wrong ? "wrong payout" : "as dealt");
        TableRules rules{9, false};
        rules.wrongPayout = wrong;
        StandInRoom party("animal_operator", 34, animalPartyOperator, rules);
        auto& c = party.client;
        ASSERT_TRUE(c);
        int32_t pointer = 0, ring = 0;
        for (uint8_t round = 1; round <= 5; ++round) {
            SCOPED_TRACE(int(round));
            // Bet: round, then area k stakes 10 x (k + 1).
            Bytes bet{3, 100, 0, 0, 52, 0, 0, 0, round, 0, 0, 0};
            for (uint8_t k = 0; k < 12; ++k) bet.insert(bet.end(), {uint8_t(10 * (k + 1)), 0, 0, 0});
            ASSERT_TRUE(c->write(outerFrame(bet)));
            auto answer = readFrame(*c);
            ASSERT_TRUE(answer);
            const Bytes& a = *answer;
            ASSERT_GE(a.size(), 8u + 60u);
            const int64_t turns = le(a, 8 + 56, 4);
            ASSERT_GE(turns, 1);
            ASSERT_LE(turns, 3);
            const size_t body = 60 + 8 * size_t(turns - 1);
            ASSERT_EQ(a.size(), 8 + body);
            EXPECT_EQ(Bytes(a.begin(), a.begin() + 12), (Bytes{3, 101, 0, 0, uint8_t(body), 0, 0, 0, round, 0, 0, 0}));
            const int64_t result = le(a, 12, 4), row = le(a, 16, 4), payout = le(a, 36, 4);
            ASSERT_GE(row, 0);
            ASSERT_LE(row, 2);
            EXPECT_EQ(le(a, 20, 4), pointer);
            EXPECT_EQ(le(a, 24, 4), ring);
            std::vector<int32_t> stops;
            int32_t plate = 0, colour = 0;
            for (int64_t t = 0; t < turns; ++t) {
                const size_t at = t == 0 ? 28 : 68 + 8 * size_t(t - 1);
                const int64_t pt = le(a, at, 4), an = le(a, at + 4, 4);
                EXPECT_TRUE(pt >= 0 && pt < 24 && an >= 0 && an < 24) << pt << " " << an;
                pointer = wrap(pointer - pt);
                ring = wrap(ring + an);
                plate = wrap(pointer - ring);
                colour = a[8 + 32 + size_t(pointer)];
                ASSERT_LE(colour, 2);
                stops.push_back(colour * 4 + plates[size_t(plate)]);
            }
            std::vector<int32_t> won;
            if (round == 2) {
                EXPECT_EQ(result, 12 + plates[size_t(plate)]);
                for (int32_t c3 = 0; c3 < 3; ++c3) won.push_back(c3 * 4 + plates[size_t(plate)]);
            } else if (round == 3) {
                EXPECT_EQ(result, 16 + colour);
                for (int32_t an = 0; an < 4; ++an) won.push_back(colour * 4 + an);
            } else if (round == 4) {
                EXPECT_GE(turns, 2);
                EXPECT_EQ(result, 19 + turns);
                won = stops;
            } else {
                EXPECT_EQ(turns, 1);
                EXPECT_EQ(result, stops.front());
                won = stops;
            }
            EXPECT_EQ(animalWinningAreas(int32_t(result), stops), won);
            int64_t pays = wrong && round == 3 ? 1 : 0;
            for (int32_t area : won) pays += 10 * (area + 1) * odds[size_t(row)][size_t(area)];
            EXPECT_EQ(payout, pays);
        }
    }
}

TEST(LocalOperatorTest, TheJackpotTitlePaysAPoolOnItsSecondSpinAndPushesThePools) {
    StandInRoom slot("jackpot_slot_operator", 43, jackpotSlotTitleOperator, {5, false});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    const int64_t seeds[5] = {1'000'000, 200'000, 50'000, 10'000, 2'000}, shares[5] = {1, 2, 3, 4, 5};
    int64_t wins = 0;
    for (uint8_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(int(round));
        Bytes a, p;
        ASSERT_NO_FATAL_FAILURE(spinWithPools(*c, round, 116, a, p));
        const auto [symbols, wilds] = boardOf(a);
        EXPECT_EQ(le(a, 44, 4), 5 * slotTitleWaysWin(symbols, wilds, true, 20));
        wins += le(a, 44, 4);
        const int tier = int8_t(a[56]);
        EXPECT_EQ(tier, jackpotTierOf(symbols));
        int columns = 0;
        for (size_t col = 0; col < 5; ++col) columns += symbols[col * 3] == 7 || symbols[col * 3 + 1] == 7 ||
                                                         symbols[col * 3 + 2] == 7;
        if (round == 2) {
            ASSERT_GE(columns, 3);
            ASSERT_GE(tier, 2);
            EXPECT_EQ(le(a, 60, 8), seeds[tier] + 2 * shares[tier]);
            EXPECT_EQ(le(a, 48, 8), kSlotStartBalance - 200 + wins + seeds[tier] + 2 * shares[tier]);
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(le(p, 8 + 8 * size_t(k), 8), k == tier ? seeds[k] : seeds[k] + round * shares[k]) << k;
    }
}

// The wheel title's spin 2 turns the wheel to free games: the next spins cost
// nothing and feed no pool, each counting the free games down.
TEST(LocalOperatorTest, TheWheelTitleTurnsToFreeGamesOnItsSecondSpinAndPlaysThemFree) {
    StandInRoom slot("wheel_slot_operator", 44, wheelSlotTitleOperator, {5, false});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    int64_t balance = kSlotStartBalance, freeLeft = 0;
    for (uint8_t round = 1; round <= 4; ++round) {
        SCOPED_TRACE(int(round));
        Bytes a, p;
        ASSERT_NO_FATAL_FAILURE(spinWithPools(*c, round, 118, a, p));
        const auto [symbols, wilds] = boardOf(a);
        const bool free = freeLeft > 0;
        EXPECT_EQ(a[58], free ? 1 : 0);
        if (free) --freeLeft;
        const int plate = a[56];
        int64_t prize = 0;
        if (round == 2) {
            ASSERT_GE(plate, 1);
            const auto [kind, value] = wheelPlate(plate);
            ASSERT_EQ(kind, WheelPlateType::FreeGames);
            freeLeft += value;
        } else if (plate > 0) {
            const auto [kind, value] = wheelPlate(plate);
            if (kind == WheelPlateType::FreeGames) freeLeft += value;
            if (kind == WheelPlateType::Bonus || kind == WheelPlateType::SuperBonus) prize = int64_t(value) * 100;
        }
        EXPECT_EQ(a[57], freeLeft);
        EXPECT_EQ(le(a, 60, 8), prize);
        balance += le(a, 44, 4) + prize - (free ? 0 : 100);
        EXPECT_EQ(le(a, 44, 4), 5 * slotTitleWin(symbols, wilds, 20));
        EXPECT_EQ(le(a, 48, 8), balance);
        // The mini pool takes 5 of every 100 bet: the free spins add nothing.
        EXPECT_EQ(le(p, 8 + 32, 8), 2'000 + 5 * (round - (round >= 3 ? std::min<int64_t>(round - 2, 3) : 0)));
    }
}

// Spin n at 5 a line on 3 lines, behind the inner head (type 110, body length 12).
Bytes oldTitleSpin(uint8_t round) { return {3, 110, 0, 0, 12, 0, 0, 0, round, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0}; }

TEST(LocalOperatorTest, TheOlderSlotTitleAnswersWithABoardOfItsStripsAndItsOwnReadingOfIt) {
    StandInRoom slot("old_slot_operator", 42, oldSlotTitleOperator, {5, false});
    std::string why;
    const auto strips =
        readReelStrips(std::string(HALL_SOURCE_DIR) + "/content/bundles/game_42/config/config/game_42_reel_0.txt", 5,
                       6, &why);
    ASSERT_TRUE(strips) << why;
    auto& c = slot.client;
    ASSERT_TRUE(c);
    int64_t balance = kSlotStartBalance;
    for (uint8_t round : {1, 2, 3}) {
        ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(round))));
        auto answer = readFrame(*c);
        ASSERT_TRUE(answer);
        const Bytes& a = *answer;
        ASSERT_EQ(a.size(), 8u + 67u);
        EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{3, 113, 0, 0, 67, 0, 0, 0, round, 0, 0, 0, 15}));
        Board items{}, wilds{};
        std::copy(a.begin() + 13, a.begin() + 28, items.begin());
        std::copy(a.begin() + 28, a.begin() + 43, wilds.begin());
        // Each column is three items in a row of its reel's strip, wrapping round.
        for (size_t col = 0; col < 5; ++col) {
            const auto& strip = (*strips)[col];
            bool window = false;
            for (size_t stop = 0; stop < strip.size() && !window; ++stop)
                window = strip[stop] == items[col * 3] && strip[(stop + 1) % strip.size()] == items[col * 3 + 1] &&
                         strip[(stop + 2) % strip.size()] == items[col * 3 + 2];
            EXPECT_TRUE(window) << "round " << int(round) << " column " << col;
        }
        for (size_t k = 0; k < 15; ++k) EXPECT_EQ(wilds[k] >= 1 && wilds[k] <= 3, items[k] == 3) << k;
        const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
        auto le32 = [&a](size_t at) {
            return int32_t(uint32_t(a[at]) | uint32_t(a[at + 1]) << 8 | uint32_t(a[at + 2]) << 16 |
                           uint32_t(a[at + 3]) << 24);
        };
        EXPECT_EQ(le32(43), prize.linePrize);
        EXPECT_EQ(le32(47), prize.scatterMultiple);
        EXPECT_EQ(le32(51), 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple));
        // The second spin turns the lamp ring, paying its lamp's multiple of the whole bet.
        const int lamp = int8_t(a[63]);
        const int64_t lampPrize = le(a, 67, 8);
        if (round == 2) {
            ASSERT_GE(lamp, 0);
            ASSERT_LT(lamp, kOldLamps);
            EXPECT_EQ(lampPrize, 15 * oldLampTimes(lamp));
        } else {
            EXPECT_EQ(lamp, -1);
            EXPECT_EQ(lampPrize, 0);
        }
        // The first spin lands a silver or gold box on a cell, paying 2 or 5 times the whole bet.
        const int box = expectBox(a, 64, round == 1);
        balance += le32(51) + lampPrize + 15 * slotBoxTimes(box) - 15;
        EXPECT_EQ(le(a, 55, 8), balance);
    }
}

// Spin n of an older feature title (5 a line on 3 lines) and its 67-byte
// result of `type`: its head checked, its items and wild multiples.
void oldFeatureSpin(Connection& c, uint8_t round, uint8_t type, Bytes& a, Board& items, Board& wilds) {
    ASSERT_TRUE(c.write(outerFrame(oldTitleSpin(round))));
    auto answer = readFrame(c);
    ASSERT_TRUE(answer);
    a = *answer;
    ASSERT_EQ(a.size(), 8u + 67u);
    EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{3, type, 0, 0, 67, 0, 0, 0, round, 0, 0, 0, 15}));
    std::copy(a.begin() + 13, a.begin() + 28, items.begin());
    std::copy(a.begin() + 28, a.begin() + 43, wilds.begin());
}

// The pool push (117, one i64) that follows a result.
int64_t onePool(Connection& c) {
    auto push = readFrame(c);
    if (!push || push->size() != 8u + 8u) {
        ADD_FAILURE() << "no pool push of one pool";
        return -1;
    }
    EXPECT_EQ(Bytes(push->begin(), push->begin() + 8), (Bytes{3, 117, 0, 0, 8, 0, 0, 0}));
    return le(*push, 8, 8);
}

// The cells of a board showing `item`; on a respin every cell that showed it
// on the board `before` must still show it.
int heldCells(const Board& now, const Board& before, uint8_t item, bool respin) {
    int held = 0;
    for (size_t k = 0; k < now.size(); ++k) {
        held += now[k] == item ? 1 : 0;
        if (respin && before[k] == item) {
            EXPECT_EQ(now[k], item) << "held cell " << k;
        }
    }
    return held;
}

// The special board title: spin 3 shows the bonus in three columns and opens
// the bonus round; its three respins cost nothing, keep every bonus cell and
// add one to columns 4 and 5, so the last pays the pool whole (seed and a
// fifth of three paid bets of 15), which starts again in the push after it.
// With the wrong payout the round pays one more.
TEST(LocalOperatorTest, TheSpecialBoardTitlesBonusRoundHoldsItsBonusCellsAndPaysThePool) {
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "board_slot_wrong" : "board_slot_operator", 46, specialBoardSlotTitleOperator, rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance;
        Board before{};
        for (uint8_t round = 1; round <= 7; ++round) {
            SCOPED_TRACE(int(round));
            Bytes a;
            Board items{}, wilds{};
            ASSERT_NO_FATAL_FAILURE(oldFeatureSpin(*c, round, 119, a, items, wilds));
            const int64_t pushed = onePool(*c);
            const bool respin = round >= 4 && round <= 6;
            EXPECT_EQ(a[64], respin ? 1 : 0);
            EXPECT_EQ(a[63], round >= 3 && round <= 5 ? 6 - round : 0);
            EXPECT_EQ(a[65], heldCells(items, before, 5, respin));
            if (round == 3) {
                EXPECT_GE(bonusColumns(items), 3);
            }
            if (round == 6) {
                EXPECT_EQ(bonusColumns(items), 5);
            }
            const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
            const int64_t win = 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple);
            EXPECT_EQ(le(a, 43, 4), prize.linePrize);
            EXPECT_EQ(le(a, 47, 4), prize.scatterMultiple);
            EXPECT_EQ(le(a, 51, 4), win);
            const int64_t pool = kBonusPoolSeed + 3 * 3;
            const int64_t paid = round == 6 ? pool + (wrong ? 1 : 0) : 0;
            EXPECT_EQ(le(a, 67, 8), paid);
            balance += win + paid - (respin ? 0 : 15);
            EXPECT_EQ(le(a, 55, 8), balance);
            EXPECT_EQ(pushed, round < 6 ? kBonusPoolSeed + 3 * std::min<int64_t>(round, 3)
                                                 : kBonusPoolSeed + 3 * (round - 6));
            before = items;
        }
    }
}

// The respin board title: spin 3 shows the scatter in three columns and
// opens the respin round; its three respins cost nothing and keep every
// scatter cell while the others draw again; each board pays by title 41's
// reading, and the last respin turns the turntable to a plate that pays its
// multiple of the whole bet (one more with the wrong payout).
TEST(LocalOperatorTest, TheRespinBoardTitleHoldsItsScattersThroughThreeFreeRespins) {
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "respin_slot_wrong" : "respin_slot_operator", 54, respinBoardSlotTitleOperator, rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance;
        Board before{};
        for (uint8_t round = 1; round <= 7; ++round) {
            SCOPED_TRACE(int(round));
            ASSERT_TRUE(c->write(outerFrame({3, 110, 0, 0, 12, 0, 0, 0, round, 0, 0, 0, 5, 0, 0, 0, 20, 0, 0, 0})));
            auto answer = readFrame(*c);
            ASSERT_TRUE(answer);
            const Bytes& a = *answer;
            ASSERT_EQ(a.size(), 8u + 60u);
            EXPECT_EQ(Bytes(a.begin(), a.begin() + 12), (Bytes{3, 129, 0, 0, 60, 0, 0, 0, round, 0, 0, 0}));
            const auto [symbols, wilds] = boardOf(a);
            const bool respin = round >= 4 && round <= 6;
            EXPECT_EQ(a[57], respin ? 1 : 0);
            EXPECT_EQ(a[56], round >= 3 && round <= 5 ? 6 - round : 0);
            int columns = 0;
            for (size_t col = 0; col < 5; ++col)
                columns += symbols[col * 3] == 7 || symbols[col * 3 + 1] == 7 || symbols[col * 3 + 2] == 7;
            EXPECT_EQ(a[58], heldCells(symbols, before, 7, respin));
            if (round == 3) {
                EXPECT_GE(columns, 3);
            }
            const int64_t win = 5 * slotTitleWin(symbols, wilds, 20);
            EXPECT_EQ(le(a, 44, 4), win);
            const int plate = a[59];
            EXPECT_EQ(plate >= 1 && plate <= kBoardTurnPlates, round == 6) << plate;
            const int64_t turned = round == 6 ? 100 * boardTurnTimes(plate) + (wrong ? 1 : 0) : 0;
            EXPECT_EQ(le(a, 60, 8), turned);
            balance += win + turned - (respin ? 0 : 100);
            EXPECT_EQ(le(a, 48, 8), balance);
            before = symbols;
        }
    }
}

// The older titles whose scatter starts a feature: spin 2 shows the scatter
// in three columns and turns the wheel (47) or runs the race (49), whose slot
// or winner pays its multiple of the whole bet (one more with the wrong
// payout); a spin without the feature names -1.
TEST(LocalOperatorTest, TheOlderReelsScatterTitlesStartTheirFeatureOnTheirSecondSpin) {
    struct Title {
        int32_t game;
        void (*op)(LocalCentre&);
        uint8_t result;
        int32_t (*times)(int);
        int outcomes;
    };
    // The race title reads its scatters both ways.
    const Title titles[] = {{47, zuppWheelSlotTitleOperator, 121, zuppWheelTimes, kZuppWheelSlots},
                            {49, horseRaceSlotTitleOperator, 123, raceHorseTimes, kRaceHorses}};
    for (const Title& t : titles)
        for (const bool wrong : {false, true}) {
            SCOPED_TRACE(std::to_string(t.game) + (wrong ? " wrong" : ""));
            TableRules rules{5, false};
            rules.wrongPayout = wrong;
            const std::string name = "scatter_title_" + std::to_string(t.game) + (wrong ? "_wrong" : "");
            StandInRoom slot(name.c_str(), t.game, t.op, rules);
            auto& c = slot.client;
            ASSERT_TRUE(c);
            int64_t balance = kSlotStartBalance;
            for (uint8_t round = 1; round <= 3; ++round) {
                SCOPED_TRACE(int(round));
                Bytes a;
                Board items{}, wilds{};
                ASSERT_NO_FATAL_FAILURE(oldFeatureSpin(*c, round, t.result, a, items, wilds));
                const OldSlotPrize prize = oldSlotTitlePrize(items, wilds, t.game == 49);
                const int64_t win = 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple);
                EXPECT_EQ(le(a, 51, 4), win);
                const int outcome = int8_t(a[63]);
                const bool starts = oldScatterColumns(items) >= 3;
                if (round == 2) {
                    EXPECT_TRUE(starts);
                }
                EXPECT_EQ(outcome >= 0, starts);
                EXPECT_LT(outcome, t.outcomes);
                EXPECT_EQ(Bytes(a.begin() + 64, a.begin() + 67), Bytes(3, 0));
                const int64_t feature = starts ? 15 * t.times(outcome) + (wrong ? 1 : 0) : 0;
                EXPECT_EQ(le(a, 67, 8), feature);
                balance += win + feature - 15;
                EXPECT_EQ(le(a, 55, 8), balance);
            }
        }
}

// The collector title counts every bonus cell; spins 2 and 3 show a bonus in
// their first three columns, so by spin 3 the collection is full and pays the
// pool (seed and a fifth of each bet of 15), which starts again with it (one
// more with the wrong payout).
TEST(LocalOperatorTest, TheCollectorTitlePaysThePoolWhenItsCollectionFills) {
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "collector_slot_wrong" : "collector_slot_operator", 48, collectorSlotTitleOperator,
                         rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance, pool = kCollectPoolSeed;
        int collected = 0, filled = 0;
        for (uint8_t round = 1; round <= 5; ++round) {
            SCOPED_TRACE(int(round));
            Bytes a;
            Board items{}, wilds{};
            ASSERT_NO_FATAL_FAILURE(oldFeatureSpin(*c, round, 122, a, items, wilds));
            const int64_t pushed = onePool(*c);
            if (round == 2 || round == 3) {
                EXPECT_GE(bonusColumns(items), 3);
            }
            pool += 3;
            for (uint8_t item : items) collected += item == 5 ? 1 : 0;
            const bool full = collected >= kCollectGoal;
            int64_t paid = 0;
            if (full) {
                paid = pool + (wrong ? 1 : 0);
                pool = kCollectPoolSeed;
                collected = 0;
                ++filled;
            }
            EXPECT_EQ(a[63], collected);
            EXPECT_EQ(a[64], full ? 1 : 0);
            EXPECT_EQ(le(a, 67, 8), paid);
            const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
            balance += 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple) + paid - 15;
            EXPECT_EQ(le(a, 55, 8), balance);
            EXPECT_EQ(pushed, pool);
            if (round == 3) {
                EXPECT_GE(filled, 1);
            }
        }
    }
}

// The task strip title finishes one task a spin; the tasks of a chest level
// (the second, fourth and seventh of the loop) pay their variant's multiple
// of the whole bet (one more with the wrong payout), the others name no chest.
TEST(LocalOperatorTest, TheTaskStripTitleFinishesATaskASpinAndPaysItsChests) {
    EXPECT_EQ(taskLevel(0), 0);
    EXPECT_EQ(taskLevel(11), taskLevel(1));
    EXPECT_EQ(chestTimes(-1), 0);
    EXPECT_EQ(chestTimes(kChestVariants), 0);
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "task_slot_wrong" : "task_slot_operator", 50, taskStripSlotTitleOperator, rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance;
        const int chestOf[9] = {-1, -1, 0, -1, 1, -1, -1, 2, -1};  // by task, 1 to 8
        for (uint8_t round = 1; round <= 8; ++round) {
            SCOPED_TRACE(int(round));
            Bytes a;
            Board items{}, wilds{};
            ASSERT_NO_FATAL_FAILURE(oldFeatureSpin(*c, round, 124, a, items, wilds));
            EXPECT_EQ(le(a, 63, 2), round);
            const int chest = int8_t(a[65]);
            EXPECT_EQ(chest, chestOf[round]);
            EXPECT_EQ(a[66], 0);
            const int64_t paid = chest >= 0 ? 15 * chestTimes(chest) + (wrong ? 1 : 0) : 0;
            EXPECT_EQ(le(a, 67, 8), paid);
            const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
            balance += 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple) + paid - 15;
            EXPECT_EQ(le(a, 55, 8), balance);
        }
    }
}

// The bingo wheel title: spins 2 and 5 show the bonus in three columns and
// shoot 3 to 5 balls, each into a hole paying its multiple of the whole bet
// (the round one more with the wrong payout); the holes past the balls, and
// every hole of a spin without a round, are 0.
TEST(LocalOperatorTest, TheBingoWheelTitleShootsItsBallsOnItsSecondSpin) {
    EXPECT_EQ(bingoHoleTimes(kBingoHoles - 1), 10);  // the centre's special hole
    EXPECT_EQ(bingoHoleTimes(kBingoHoles), 0);
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "bingo_slot_wrong" : "bingo_slot_operator", 52, bingoWheelSlotTitleOperator, rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance;
        for (uint8_t round = 1; round <= 5; ++round) {
            SCOPED_TRACE(int(round));
            ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(round))));
            auto answer = readFrame(*c);
            ASSERT_TRUE(answer);
            const Bytes& a = *answer;
            ASSERT_EQ(a.size(), 8u + 74u);
            EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{3, 125, 0, 0, 74, 0, 0, 0, round, 0, 0, 0, 15}));
            Board items{}, wilds{};
            std::copy(a.begin() + 13, a.begin() + 28, items.begin());
            std::copy(a.begin() + 28, a.begin() + 43, wilds.begin());
            const bool starts = bonusColumns(items) >= 3;
            if (round == 2 || round == 5) {
                EXPECT_TRUE(starts);
            }
            const int balls = a[63];
            EXPECT_EQ(balls > 0, starts);
            if (starts) {
                EXPECT_GE(balls, 3);
                EXPECT_LE(balls, 5);
            }
            EXPECT_EQ(Bytes(a.begin() + 64, a.begin() + 67), Bytes(3, 0));
            int64_t paid = starts && wrong ? 1 : 0;
            for (int k = 0; k < kBingoMaxBalls; ++k) {
                const int hole = a[75 + size_t(k)];
                if (k >= balls) {
                    EXPECT_EQ(hole, 0) << k;
                    continue;
                }
                EXPECT_LT(hole, kBingoHoles) << k;
                paid += 15 * bingoHoleTimes(hole);
            }
            EXPECT_EQ(le(a, 67, 8), paid);
            const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
            balance += 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple) + paid - 15;
            EXPECT_EQ(le(a, 55, 8), balance);
        }
    }
}

// The animal bonus title: each spin's middle row adds to the animals held;
// spins 2 and 5 show the bonus in three columns and feed 1 to 3 distinct
// cells, each feed paying its kind's multiple of the whole bet (the bonus one
// more with the wrong payout); a trade of animals held pays their price and
// takes them, one of animals not held is refused and pays nothing.
TEST(LocalOperatorTest, TheAnimalBonusTitleFeedsItsCellsOnItsSecondSpinAndTradesHeldAnimals) {
    // Weights 10, 20, 30, 50 with multiples 1, 2, 3, 1; ratio by animals taken and by kind.
    const std::pair<std::array<uint8_t, kAnimalKinds>, int64_t> prices[] = {
        {{1, 0, 0, 0}, 10},  {{0, 2, 0, 0}, 92},  {{1, 1, 1, 1}, 285}, {{0, 0, 0, 4}, 340},
        {{0, 0, 3, 0}, 351}, {{0, 0, 0, 0}, 0},   {{5, 0, 0, 0}, 0},   {{2, 2, 1, 0}, 0},
    };
    for (const auto& [take, price] : prices) EXPECT_EQ(animalSalePrice(take), price) << int(take[0]) << int(take[3]);
    EXPECT_EQ(animalFeedTimes(kAnimalKinds), 0);
    for (const bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        TableRules rules{5, false};
        rules.wrongPayout = wrong;
        StandInRoom slot(wrong ? "animal_slot_wrong" : "animal_slot_operator", 53, animalBonusSlotTitleOperator, rules);
        auto& c = slot.client;
        ASSERT_TRUE(c);
        int64_t balance = kSlotStartBalance;
        std::array<int, kAnimalKinds> held{};
        for (uint8_t round = 1; round <= 5; ++round) {
            SCOPED_TRACE(int(round));
            ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(round))));
            auto answer = readFrame(*c);
            ASSERT_TRUE(answer);
            const Bytes& a = *answer;
            ASSERT_EQ(a.size(), 8u + 75u);
            EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{3, 126, 0, 0, 75, 0, 0, 0, round, 0, 0, 0, 15}));
            Board items{}, wilds{};
            std::copy(a.begin() + 13, a.begin() + 28, items.begin());
            std::copy(a.begin() + 28, a.begin() + 43, wilds.begin());
            for (int col = 0; col < 5; ++col)
                if (items[size_t(col * 3 + 1)] < kAnimalKinds) ++held[items[size_t(col * 3 + 1)]];
            for (size_t k = 0; k < kAnimalKinds; ++k) EXPECT_EQ(a[63 + k], held[k]) << k;
            const bool starts = bonusColumns(items) >= 3;
            if (round == 2 || round == 5) {
                EXPECT_TRUE(starts);
            }
            const int fed = a[67];
            EXPECT_EQ(fed > 0, starts);
            EXPECT_LE(fed, kAnimalFeeds);
            int64_t paid = starts && wrong ? 1 : 0;
            std::set<int> cells;
            for (int k = 0; k < kAnimalFeeds; ++k) {
                const int cell = a[68 + size_t(k)], kind = a[71 + size_t(k)];
                if (k >= fed) {
                    EXPECT_EQ(cell + kind, 0) << k;
                    continue;
                }
                EXPECT_LT(cell, 15) << k;
                EXPECT_TRUE(cells.insert(cell).second) << "cell " << cell << " fed twice";
                EXPECT_LT(kind, kAnimalKinds) << k;
                paid += 15 * animalFeedTimes(kind);
            }
            EXPECT_EQ(a[74], 0);
            EXPECT_EQ(le(a, 75, 8), paid);
            const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
            balance += 5 * (prize.linePrize + prize.platePrize + 3 * prize.scatterMultiple) + paid - 15;
            EXPECT_EQ(le(a, 55, 8), balance);
        }
        // One animal of a kind held is traded; then more of it than are held is refused.
        size_t kind = 0;
        while (kind < kAnimalKinds && held[kind] == 0) ++kind;
        ASSERT_LT(kind, size_t(kAnimalKinds));
        for (const uint8_t n : {uint8_t(1), uint8_t(held[kind])}) {
            SCOPED_TRACE(int(n));
            Bytes sell{3, 127, 0, 0, 8, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
            sell[12 + kind] = n;
            ASSERT_TRUE(c->write(outerFrame(sell)));
            auto answer = readFrame(*c);
            ASSERT_TRUE(answer);
            const Bytes& a = *answer;
            ASSERT_EQ(a.size(), 8u + 28u);
            EXPECT_EQ(Bytes(a.begin(), a.begin() + 8), (Bytes{3, 128, 0, 0, 28, 0, 0, 0}));
            const bool traded = n == 1;
            std::array<uint8_t, kAnimalKinds> take{};
            take[kind] = n;
            const int64_t price = traded ? animalSalePrice(take) : 0;
            if (traded) --held[kind];
            balance += price;
            EXPECT_EQ(a[8], traded ? 1 : 0);
            for (size_t k = 0; k < kAnimalKinds; ++k) {
                EXPECT_EQ(a[9 + k], take[k]) << k;
                EXPECT_EQ(a[13 + k], held[k]) << k;
            }
            EXPECT_EQ(Bytes(a.begin() + 17, a.begin() + 20), Bytes(3, 0));
            EXPECT_EQ(le(a, 20, 8), price);
            EXPECT_EQ(le(a, 28, 8), balance);
        }
    }
}

TEST(LocalOperatorTest, TheOlderSlotTitleSendsItsTwoBadResultsFirst) {
    StandInRoom slot("old_slot_bad", 42, oldSlotTitleOperator, {5, true});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(1))));
    auto first = readFrame(*c);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 8u + 67u);
    EXPECT_EQ(Bytes(first->begin(), first->begin() + 14), (Bytes{3, 113, 0, 0, 67, 0, 0, 0, 1, 0, 0, 0, 15, 60}));
    ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(2))));
    auto second = readFrame(*c);
    ASSERT_TRUE(second);
    // Fourteen cells and fourteen multiples.
    ASSERT_EQ(second->size(), 8u + 65u);
    EXPECT_EQ(Bytes(second->begin(), second->begin() + 13), (Bytes{3, 113, 0, 0, 65, 0, 0, 0, 2, 0, 0, 0, 14}));
    ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(3))));
    auto third = readFrame(*c);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->size(), 8u + 67u);
    EXPECT_LT((*third)[13], 6);
}

// With its result lost, the second spin is answered by a keep-alive (224,
// no body) alone; the third gets its result again.
TEST(LocalOperatorTest, TheOlderSlotTitlesLostResultLeavesTheSecondSpinWithAKeepAlive) {
    StandInRoom slot("old_slot_lost", 42, oldSlotTitleOperator, {5, false, true});
    auto& c = slot.client;
    ASSERT_TRUE(c);
    for (uint8_t round : {1, 2, 3}) {
        ASSERT_TRUE(c->write(outerFrame(oldTitleSpin(round))));
        auto answer = readFrame(*c);
        ASSERT_TRUE(answer) << int(round);
        if (round == 2) {
            EXPECT_EQ(*answer, (Bytes{3, 224, 0, 0, 0, 0, 0, 0}));
        } else {
            ASSERT_EQ(answer->size(), 8u + 67u) << int(round);
            EXPECT_EQ((*answer)[1], 113);
            EXPECT_EQ((*answer)[8], round);
        }
    }
}

}  // namespace

namespace {

// The hall's money reply for an order: its record, as bytes from the layout.
Bytes moneyBytes(int64_t result, int64_t coins, int64_t balance, int32_t productId, const std::string& orderNo) {
    Bytes b;
    auto le64 = [&b](int64_t v) {
        for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    };
    le64(result);
    le64(coins);
    le64(balance);
    le64(0);
    le64(0);
    putLe32(b, 0);
    putLe32(b, uint32_t(productId));
    putLe32(b, 0);
    putLe32(b, 0);
    for (size_t i = 0; i < 64; ++i) b.push_back(i < orderNo.size() ? uint8_t(orderNo[i]) : 0);
    le64(0);
    le64(0);
    return b;
}

std::string order(int32_t payType, int64_t amount, const std::string& cpparam, int32_t user = 1001,
                  const std::string& packageData = {}) {
    nlohmann::ordered_json j;
    j["user_id"] = user;
    j["il_amount"] = amount;
    j["il_type"] = payType;
    j["cpparam"] = cpparam;
    if (!packageData.empty()) j["package_data"] = packageData;
    return j.dump();
}

}  // namespace

// The top-up desk credits a store order only once its finish is accepted, a
// cashier's and a card's at once, each once, to the user who ordered.
TEST(LocalOperatorTest, TheTopUpDeskCreditsPaidOrdersOnceToTheirUser) {
    HallTopUp desk;
    // A store order at the product's price: accepted, not paid until finished.
    auto store = nlohmann::json::parse(desk.answerOrder(order(51, 300, "1")));
    EXPECT_EQ(store["ret"], "0");
    EXPECT_EQ(store["cent_order"], "C1");
    EXPECT_EQ(store["o_id"], "O1");
    const std::string poll = R"({"user_id":1001,"user_token":"t","version":100,"centOrderNo":"C1"})";
    EXPECT_EQ(bytesOf(desk.answerMoney(poll)), moneyBytes(0, 0, 100000, 0, ""));
    // Another user cannot finish it; its user can, by the order id the store gave back.
    EXPECT_EQ(nlohmann::json::parse(desk.answerFinish(R"({"user_id":7,"o_id":"O1"})"))["ret"], "4");
    EXPECT_EQ(nlohmann::json::parse(desk.answerFinish(R"({"user_id":1001,"o_id":"O1"})"))["ret"], "0");
    EXPECT_EQ(bytesOf(desk.answerMoney(poll)), moneyBytes(1, 30000, 130000, 1, "C1"));
    // Polled again: the same credit, not a second one.
    EXPECT_EQ(bytesOf(desk.answerMoney(poll)), moneyBytes(1, 30000, 130000, 1, "C1"));
    EXPECT_EQ(desk.balanceOf(1001), 130000);
    // Another user's poll of the order sees nothing.
    EXPECT_EQ(bytesOf(desk.answerMoney(R"({"user_id":7,"centOrderNo":"C1"})")), moneyBytes(0, 0, 100000, 0, ""));

    // A cashier's order (amount 1) is paid once the desk has it.
    EXPECT_EQ(nlohmann::json::parse(desk.answerOrder(order(80206, 1, "2")))["cent_order"], "C2");
    EXPECT_EQ(bytesOf(desk.answerMoney(R"({"user_id":1001,"centOrderNo":"C2"})")),
              moneyBytes(1, 15000, 145000, 2, "C2"));

    // Refusals: no such product, a store price that is not the product's, a
    // wrong PIN, a spent card; a broken body is refused, never a crash.
    struct Case {
        std::string body;
        std::string ret;
    };
    const std::string card = R"({"cardId":"8800-0001","cardPw":"4321"})";
    for (const Case& c : {Case{order(51, 300, "9"), "3"}, Case{order(51, 299, "1"), "3"},
                          Case{order(80185, 1, "", 1001, R"({"cardId":"8800-0001","cardPw":"0000"})"), "2"},
                          Case{order(80185, 1, "", 1001, card), "0"}, Case{order(80185, 1, "", 1001, card), "2"},
                          Case{"not json", "3"}, Case{order(80185, 1, "", 1001, "[1]"), "2"}})
        EXPECT_EQ(nlohmann::json::parse(desk.answerOrder(c.body))["ret"], c.ret) << c.body;
    EXPECT_EQ(bytesOf(desk.answerMoney(R"({"user_id":1001,"centOrderNo":"C3"})")),
              moneyBytes(1, 15000, 160000, 2, "C3"));
    const HallTopUp::Tally t = desk.tally();
    EXPECT_EQ(t.orders, 9);
    EXPECT_EQ(t.accepted, 3);
    EXPECT_EQ(t.refused, 6);
    EXPECT_EQ(t.finished, 1);
    EXPECT_EQ(t.credited, 3);

    // Once the desk knows the login's token, a poll without it, or with another,
    // learns nothing, not even the balance; the login's own token still does.
    desk.setToken(1001, "t");
    for (const char* other : {R"({"user_id":1001,"centOrderNo":"C1"})",
                              R"({"user_id":1001,"user_token":"x","centOrderNo":"C1"})"})
        EXPECT_EQ(bytesOf(desk.answerMoney(other)), moneyBytes(0, 0, 0, 0, "")) << other;
    EXPECT_EQ(bytesOf(desk.answerMoney(poll)), moneyBytes(1, 30000, 160000, 1, "C1"));
    EXPECT_EQ(desk.tally().credited, 3);

    // The form cashier's auth code holds its page's fields, the cashier app's
    // its launch data as a JSON text in one string; the others' is one text.
    EXPECT_EQ(nlohmann::json::parse(desk.answerOrder(order(80222, 1, "2")))["auth_code"],
              (nlohmann::json{{"MerchantID", "MS4"}, {"TradeSha", "S4"}, {"TradeInfo", "T4"}, {"Version", "2.0"}}));
    EXPECT_EQ(nlohmann::json::parse(desk.answerOrder(order(80227, 1, "2")))["auth_code"],
              R"({"app":"cashier","token":"A5"})");
    EXPECT_EQ(nlohmann::json::parse(desk.answerOrder(order(80284, 1, "2")))["auth_code"], "A6");
}

// The hall's proxy list, byte for byte: result, fetch count, entry count, then
// the entry's address in 20 bytes and its port, all little-endian.
TEST(LocalOperatorTest, TheProxyListNamesTheHallsProxy) {
    const std::string reply = HallEndpoints::proxyListReply("127.0.0.1", 0x1F90);
    const std::string expected = std::string("\x01\x00\x00\x00" "\x01\x00\x00\x00" "\x01\x00\x00\x00", 12) +
                                 std::string("127.0.0.1") + std::string(11, '\0') + std::string("\x90\x1F\x00\x00", 4);
    EXPECT_EQ(reply, expected);
    EXPECT_EQ(HallEndpoints::proxyListReply(std::string(25, '9'), 1).substr(12, 20), std::string(20, '9'));
}

// The richest board ranks the asker by the desk's balance and pages as asked;
// the top three carry each game's id.
TEST(LocalOperatorTest, TheBoardsRankTheAskerByItsBalanceAndPageAsAsked) {
    HallTopUp desk;
    HallRanks ranks(desk);
    ranks.setPlayers({{2001, "Mira", 420000, 31}, {2002, "Oskar", 90000, 18}});
    ranks.setGames({901});
    EXPECT_EQ(ranks.answerBoard(R"({"uid":1001,"gid":0,"index":0,"count":2,"top":100})"),
              R"([{"ret":0,"gid":0,"index":0,"count":2,"total":3},)"
              R"({"uid":2001,"s":1,"rn":1,"vp":0,"rv":"420000","nn":"Mira","oid":""},)"
              R"({"uid":1001,"s":1,"rn":2,"vp":0,"rv":"100000","nn":"guest1001","oid":""}])");
    // A top-up moves the asker; the second page is the rest.
    desk.setBalance(1001, 500000);
    EXPECT_EQ(ranks.answerBoard(R"({"uid":1001,"gid":0,"index":2,"count":2,"top":100})"),
              R"([{"ret":0,"gid":0,"index":2,"count":1,"total":3},)"
              R"({"uid":2002,"s":0,"rn":3,"vp":0,"rv":"90000","nn":"Oskar","oid":""}])");
    // Out-of-range paging asks give an empty page, never a crash.
    EXPECT_EQ(ranks.answerBoard(R"({"uid":1001,"gid":0,"index":99,"count":-5,"top":2})"),
              R"([{"ret":0,"gid":0,"index":2,"count":0,"total":2}])");
    EXPECT_EQ(ranks.answerTopThree("{}"),
              R"([{"ret":0,"index":0,"count":2,"total":2},)"
              R"({"uid":2001,"s":1,"rn":1,"vp":0,"rv":"300901","nn":"Mira","oid":"","gid":901},)"
              R"({"uid":2002,"s":0,"rn":2,"vp":0,"rv":"200901","nn":"Oskar","oid":"","gid":901}])");
}

// The video poker stand-in's own reading takes each joker (16, 17) for the
// card that makes the best hand; suited hands read as before; what is no
// hand reads 0.
TEST(LocalOperatorTest, TheVideoPokerReadingTakesEachJokerForTheBestCard) {
    struct Case {
        std::vector<uint8_t> cards;
        int32_t cls;
    };
    const Case cases[] = {
        {{0x01, 0x0A, 0x0B, 0x0C, 16}, 10},  // ace, ten, jack, queen of one suit: the king
        {{0x05, 0x25, 0x45, 0x65, 17}, 11},  // four fives: the fifth
        {{0x05, 0x25, 0x45, 16, 17}, 11},    // two jokers join three fives
        {{0x02, 0x03, 0x04, 0x05, 16}, 9},   // two to five of one suit
        {{0x02, 0x23, 0x44, 0x65, 16}, 5},   // two to five of mixed suits
        {{0x03, 0x23, 0x47, 0x67, 16}, 7},   // two pairs: a full house
        {{0x03, 0x23, 0x47, 0x69, 16}, 4},   // a pair: three of a kind
        {{0x02, 0x04, 0x07, 0x09, 16}, 6},   // four of one suit, no straight: a flush
        {{0x0B, 0x23, 0x47, 0x69, 16}, 2},   // a jack, nothing else: jacks
        {{0x02, 0x23, 0x47, 0x69, 16}, 1},   // a pair of nines pays nothing
        {{0x01, 0x21, 0x41, 0x0D, 0x2D}, 7},  // no joker: aces full
        {{0x01, 0x22, 0x43, 0x64, 0x05}, 5},  // no joker: ace to five
        // No hand: a value 14, a value 0, bit 4 set, a suit above 3, four cards.
        {{0x01, 0x22, 0x4E, 0x64, 0x05}, 0},
        {{0x01, 0x22, 0x40, 0x64, 0x05}, 0},
        {{0x01, 0x22, 0x53, 0x64, 0x05}, 0},
        {{0x01, 0x22, 0x83, 0x64, 16}, 0},
        {{0x01, 0x22, 0x43, 0x64}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pokerClass(c.cards), c.cls) << testing::PrintToString(c.cards);
}

// The client's judge and the stand-in read hands with jokers alike, so a
// joker round settles without a mismatch: a seeded sample of the 54-card deck.
TEST(LocalOperatorTest, TheClientsJudgeAndTheVideoPokerStandInReadJokerHandsAlike) {
    std::vector<uint8_t> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) deck.push_back(uint8_t(suit << 5 | value));
    std::mt19937 gen(7);
    pk5_judgeCd judge;
    for (int hand = 0; hand < 800; ++hand) {
        std::shuffle(deck.begin(), deck.end(), gen);
        std::vector<uint8_t> cards(deck.begin(), deck.begin() + 5);
        cards[gen() % 5] = 16;
        if (hand % 3 == 0) cards[(std::find(cards.begin(), cards.end(), 16) - cards.begin() + 1) % 5] = 17;
        const engine::Array<int32_t> codes(std::vector<int32_t>(cards.begin(), cards.end()));
        judge.judgeCdShape(codes);
        ASSERT_EQ(judge.judgeCdGhostShape(&codes), pokerClass(cards)) << testing::PrintToString(cards);
    }
}
