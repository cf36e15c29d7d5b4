/*
 * Tests the lobby scene's script start, the fetching and caching of room lists, and the advert
 * pager. A fake messenger stands in for the hall: a test reads its sent list to count requests and
 * calls deliver to answer them, so a reply arrives exactly when the test wants it. The pager tests
 * extend the same fixture with a strip of three pages and step frames to let timed flips and
 * swipes run. Room caches and the current messenger are static, so the fixture clears them before
 * and after a test.
 */
#include "src/Game_Logic/Base/HallFixture.h"

#include "src/Game_Logic/Base/FakeHallHttp.h"

#include "Game_Logic/Base/IHallHttpMessaging.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_AdScroller.h"
#include "Game_Logic/Lobby/Lb_GameLogic.h"
#include "Game_Logic/Lobby/Lb_RoomLogic.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using S = HallServices;

using halltest::FakeHallHttp;

// A room list reply as the hall writes it: result, count, then 96-byte rooms.
std::vector<uint8_t> roomReply(const std::vector<std::pair<int32_t, int32_t>>& rooms, int32_t result = 0) {
    // The first eight bytes hold result and count; three rooms make 8 + 3 * 96 = 296 bytes.
    std::vector<uint8_t> b(8, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    le32(0, uint32_t(result));
    le32(4, uint32_t(rooms.size()));
    for (auto [game, type] : rooms) {
        // The room's offset is taken before the buffer grows. Only its first two words are filled,
        // the remaining 88 bytes stay zero.
        size_t at = b.size();
        b.resize(at + 96, 0);
        le32(at, uint32_t(game));
        le32(at + 4, uint32_t(type));
    }
    return b;
}

class LobbyScene : public halltest::HallTest {
protected:
    LobbyScene() {
        registerLobbyBindings();
        IHallHttpMessaging::SetCurrent(&http);
        S::lockScreen = [this] { ++locks; };
        S::unlockScreen = [this] { ++unlocks; };
        RoomInfo::m_listRoomInfo.clear();
        // A list cached by an earlier test would be answered without a request and upset the
        // counts of requests and locks.
        Lb_RoomLogic::dicRooms.clear();
        Lb_RoomLogic::_instance.reset();
    }
    ~LobbyScene() override {
        // The fake is a member of this fixture, so the static pointer to it must be cleared before
        // it is destroyed.
        IHallHttpMessaging::SetCurrent(nullptr);
        RoomInfo::m_listRoomInfo.clear();
        Lb_RoomLogic::dicRooms.clear();
    }
    // Rooms handed to the callback: game/type pairs, or "none".
    std::string roomsText(const std::optional<Lb_RoomLogic::RoomList>& rooms) {
        // Keeps a failed fetch, "none", apart from a successful one without rooms, which gives an
        // empty text.
        if (!rooms) return "none";
        std::string s;
        for (const auto& r : *rooms) s += std::to_string(r.iGameId) + "/" + std::to_string(r.iRoomTypeId) + " ";
        return s;
    }

    FakeHallHttp http;
    int locks = 0, unlocks = 0;
};

TEST_F(LobbyScene, LobbyStartRunsTheLobbyScriptOnceTheHallStateIsUp) {
    scripts["lobby/uiqv/uiqv@lobby_main_logic"] =
        "lobby_main_logic = { main = function(gl) calls = (calls or 0) + 1; got = gl end }";
    auto asked = [&] { return std::count(requested.begin(), requested.end(), "lobby/uiqv/uiqv@lobby_main_logic"); };
    auto* logic = engine::SceneObject::create("lobby")->add<Lb_GameLogic>();
    // More frames than the start needs, so that a second run of the script's main would show up in
    // the calls counter.
    for (int i = 0; i < 5; ++i) host.step(0.02);
    auto* lua = Bs_LuaManager::getLuaSvr();
    ASSERT_NE(lua, nullptr);
    EXPECT_EQ(lua->global("calls").asInt(), 1);
    // The script's main receives the very component that started it.
    EXPECT_EQ(lua->global("got").asObject(), static_cast<engine::Object*>(logic));
    EXPECT_EQ(asked(), 1);
}

TEST_F(LobbyScene, RoomListsAreFetchedOncePerGameAndKeepOnlyThatGame) {
    std::vector<std::string> got;
    auto cb = [&](const std::optional<Lb_RoomLogic::RoomList>& r) { got.push_back(roomsText(r)); };
    Lb_RoomLogic::getRoomInfo(57, cb);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].first, 39);
    EXPECT_EQ(locks, 1);
    http.deliver(39, {false, roomReply({{57, 1}, {56, 2}, {57, 3}}), true});
    // The room of game 56 is filtered out, and the two of game 57 keep the reply's order.
    EXPECT_EQ(got, std::vector<std::string>{"57/1 57/3 "});
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(RoomInfo::m_listRoomInfo.size(), 3u);  // the other game's room reached the cache only
    EXPECT_EQ(Lb_RoomLogic::dicRooms.count(56), 0u);

    // Again: at once, no request, no lock.
    Lb_RoomLogic::getRoomInfo(57, cb);
    EXPECT_EQ(got.back(), "57/1 57/3 ");
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(locks, 1);

    // A game without rooms in the reply keeps an empty list.
    Lb_RoomLogic::getRoomInfo(58, cb);
    http.deliver(39, {false, roomReply({{57, 4}}), true});
    EXPECT_EQ(got.back(), "");
    Lb_RoomLogic::getRoomInfo(58, cb);
    // Still two requests: an empty list counts as cached, so a game without rooms isn't asked for
    // again.
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(LobbyScene, AFailedRoomFetchCachesNothing) {
    std::vector<std::string> got;
    auto cb = [&](const std::optional<Lb_RoomLogic::RoomList>& r) { got.push_back(roomsText(r)); };
    Lb_RoomLogic::getRoomInfo(57, cb);
    // The first failure is the request itself; the second reply arrives with a room but carries
    // result 5. Both hand "none" to the callback, release the lock and leave the game uncached,
    // which is why the second call sends again.
    http.deliver(39, {true, {}, true});
    Lb_RoomLogic::getRoomInfo(57, cb);
    http.deliver(39, {false, roomReply({{57, 1}}, 5), true});
    EXPECT_EQ(got, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(unlocks, 2);
    EXPECT_EQ(Lb_RoomLogic::dicRooms.count(57), 0u);
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(LobbyScene, ScriptsGetRoomListsAsRecords) {
    auto* lua = hallState();
    ASSERT_NE(lua, nullptr);
    ASSERT_TRUE(lua->doString(R"(
        Lb_RoomLogic.getRoomInfo(57, function(rooms) n = rooms and #rooms or -1; first = rooms and rooms[1].iRoomTypeId end)
    )"));
    // The script's callback runs during this delivery, so its globals can be read right after it.
    http.deliver(39, {false, roomReply({{57, 6}, {57, 7}}), true});
    EXPECT_EQ(lua->global("n").asInt(), 2);
}

// ---- advert pager ----

class Pager : public LobbyScene {
protected:
    Pager() {
        root = engine::SceneObject::createWith<engine::RectTransform>("ads");
        list = engine::SceneObject::createWith<engine::RectTransform>("list", root->transform());
        // With pages 100 wide, page n is shown when the strip stands at x = -100 * n, down to
        // -200.
        strip()->setSizeDelta({300, 100});  // three pages of 100
        ads = root->add<Lb_AdScroller>();
        ads->preferedWidth = 100;
        ads->onAdIndegd = [this](int32_t i) { shown.push_back(i); };
        ads->onStartMove = [this](int32_t p) { moves.push_back(p); };
    }
    engine::RectTransform* strip() { return static_cast<engine::RectTransform*>(list->transform()); }
    float x() { return strip()->anchoredPosition().x; }
    void run(double seconds) {
        // Steps whole frames until the requested time is covered, so a wait may run slightly over
        // but not short.
        for (double t = 0; t < seconds; t += 0.05) host.step(0.05);
    }
    static std::shared_ptr<Bs_AdConfigItem> ad(const char* name, int32_t order) {
        auto a = std::make_shared<Bs_AdConfigItem>();
        a->sSpriteName = name;
        a->iDisplayOrder = order;
        return a;
    }
    std::string names() {
        std::string s;
        for (const auto& a : ads->listConfigItems) s += a->sSpriteName + " ";
        return s;
    }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* list = nullptr;
    Lb_AdScroller* ads = nullptr;
    std::vector<int32_t> shown, moves;
};

TEST_F(Pager, IndexMathsFromTheStripPosition) {
    EXPECT_EQ(ads->content.get(), strip());
    // The index counts whole pages moved to the left: -199.99 is still page 1, -200 is page 2, and
    // a strip pulled right to 30 stays at page 0.
    struct Case {
        float x;
        int32_t index;
    } cases[] = {{0, 0}, {-100, 1}, {-150, 1}, {-199.99f, 1}, {-200, 2}, {30, 0}};
    for (const auto& c : cases) {
        strip()->setAnchoredPosition({c.x, 0});
        ads->utAdIndex();
        EXPECT_EQ(ads->iShowIndex, c.index) << c.x;
        EXPECT_EQ(ads->iTotalIndex, 3);
    }
}

TEST_F(Pager, FlipsToOneEndReversesAndWalksBack) {
    ads->play();  // direction 1 at the first page: reverses at once
    EXPECT_EQ(ads->direction, -1);
    EXPECT_EQ(shown, std::vector<int32_t>{0});
    // 100 units at 500 per second take 0.2 s, so the extra 0.3 s leaves room for the move to
    // finish.
    run(3.0 + 0.3);  // the flip after 3 s, 100 units at 500 per second
    EXPECT_FLOAT_EQ(x(), -100);
    EXPECT_EQ(shown.back(), 1);
    run(3.3);
    EXPECT_FLOAT_EQ(x(), -200);
    // This interval ends at the last page, so it only turns the direction; the move back to -100
    // comes with the next one.
    run(3.1);  // at the last page: reverses
    EXPECT_EQ(ads->direction, 1);
    run(3.3);
    EXPECT_FLOAT_EQ(x(), -100);
    EXPECT_FLOAT_EQ(ads->velocity, 500);
}

TEST_F(Pager, WithoutDirectionNothingFlipsAndEndsDoNotBounce) {
    // Direction 0 switches the automatic flip off, while swipes still move the strip.
    ads->direction = 0;
    engine::PointerEvent e;
    e.delta = {-5, 0};
    ads->OnDrag(e);  // a swipe to the next page
    // A swipe moves three times as fast as an automatic flip: 100 units in about 0.07 s, well
    // within the 0.2 s below.
    EXPECT_FLOAT_EQ(ads->velocity, 1500);
    run(0.2);
    EXPECT_FLOAT_EQ(x(), -100);
    run(10);
    EXPECT_FLOAT_EQ(x(), -100);  // no automatic flip
    e.delta = {5, 0};
    ads->OnDrag(e);
    run(0.2);
    // With direction 0 there is nothing to reverse, so the direction stays 0 at the end.
    ads->OnDrag(e);  // at the first page: nothing
    EXPECT_EQ(ads->direction, 0);
    run(10);
    EXPECT_FLOAT_EQ(x(), 0);
    e.delta = {0, 0};
    size_t before = moves.size();
    // A drag without horizontal movement has no direction, so no move may start.
    ads->OnDrag(e);
    EXPECT_EQ(moves.size(), before);
}

TEST_F(Pager, SwipeAtTheFirstPageReversesAndReschedules) {
    ads->direction = 1;
    engine::PointerEvent e;
    e.delta = {5, 0};
    ads->OnDrag(e);
    EXPECT_EQ(ads->direction, -1);
    EXPECT_TRUE(ads->isInvoking("delayFlip"));
    // A swipe during a move is ignored.
    e.delta = {-5, 0};
    ads->OnDrag(e);
    // The first swipe is still moving the strip; if this one counted too, the strip would head for
    // -200 instead of stopping at -100.
    ads->OnDrag(e);
    run(0.1);
    EXPECT_FLOAT_EQ(x(), -100);
}

TEST_F(Pager, AdvertsStaySortedAndUnique) {
    ads->insertItem(ad("b", 2));
    ads->insertItem(ad("a", 1));
    ads->insertItem(ad("c", 2));
    // The name decides, not the order: this "b" is dropped, and the existing one keeps order 2
    // instead of moving to the front.
    ads->insertItem(ad("b", 0));  // known name
    ads->insertItem(ad("z", 9));
    // "b" and "c" share order 2 and stay in the order they were inserted.
    EXPECT_EQ(names(), "a b c z ");
    // Index 3 is "z", the last advert; once it is dropped, the index falls back to 2, the last of
    // the three that remain.
    ads->iShowIndex = 3;
    ads->dropItem("z");
    EXPECT_EQ(names(), "a b c ");
    EXPECT_EQ(ads->iShowIndex, 2);
    ads->dropItem("nope");
    EXPECT_EQ(names(), "a b c ");
}

}  // namespace
