#pragma once
// The operator's session servers of one room on loopback, as a game reaches
// them: the room list the hall's HTTP endpoint answers (message 39), a centre
// server that answers the centre login (225) with a list of one play server
// (240), and that play server, with its group channel on the next port, which
// logs the player in (232), seats him (233) and answers each game message with
// one of its own. Beyond answering, the play server can push messages of its
// own (after the sit-down, on a timer, or when told) and send on the group
// channel. Every peer speaks the payload cipher once it is given one.
//
//   LocalCentre centre({901, 1});
//   centre.useCipher(cipher);
//   hall.setReplyFor(39, centre.roomListReply());
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "operator/FramedServer.h"
#include "operator/Layouts.h"

namespace localop {

// A loopback socket bound but not listening: connects to its port are
// refused while it stays open. Its port in `port`; throws when none is free.
int refusingSocket(uint16_t* port);

class ConnectProxy;

class LocalCentre {
public:
    struct Room {
        int32_t gameId = 0;
        int32_t roomTypeId = 0;
    };
    // Game messages the play server answers: a ping of this type gets the
    // same body back as a pong.
    static constexpr uint8_t kPing = 50;
    // The user the play server authenticates, the one the hall logs in.
    static constexpr int32_t kUserId = 1001;
    static constexpr uint8_t kPong = 51;
    static constexpr uint8_t kKeepAlive = 224;
    // Silence longer than this drops a session connection: well above the
    // client's 30 s keep-alive.
    static constexpr Ms kSessionIdleLimit{90000};

    // One step the servers get wrong, to see how a client copes.
    enum class Fault {
        None,
        CentreRefused,   // the room names a centre port nothing listens on
        RoomFull,        // the centre lists no play server
        PlayRefused,     // the list names a play port nothing listens on
        LoginRefused,    // the play server answers the login with 7 (maintenance)
        SitDownRefused,  // the play server answers the sit-down with 0
        // The room's smaller fishing table (550, 56) gets them wrong:
        NetOvercount,    // a net result names more fish than it holds
        BadFrameMark,    // a frame after the login answer has a bad mark
    };
    // "centre-refused", "room-full", "play-refused", "login-refused", "sitdown-refused",
    // "net-overcount", "bad-frame-mark".
    static std::optional<Fault> faultNamed(std::string_view name);
    static const std::vector<std::string>& faultNames();

    explicit LocalCentre(Room room, Fault fault = Fault::None);
    ~LocalCentre();

    void useCipher(std::shared_ptr<const PayloadCipher> cipher);

    // Answer of message 39: result 0, then the one room with this centre.
    Bytes roomListReply() const;

    const Room& room() const { return room_; }
    Fault fault() const { return fault_; }
    FramedServer& centre() { return *centre_; }
    FramedServer& play() { return *play_; }
    FramedServer& group() { return *group_; }
    // Pings answered by the play server.
    size_t pongs() const { return pongs_; }
    // Keep-alives taken on the play connection and on the group channel.
    size_t keepAlives() const { return play_->framesOfType(kKeepAlive).size(); }
    size_t groupKeepAlives() const { return group_->framesOfType(kKeepAlive).size(); }

    // ---- what the servers say on their own ----
    // Sent on the play connection right behind an accepted login (a game's
    // own notices that lead to its sit-down, such as the fishing table's 33, 34, 79).
    void afterLogin(uint8_t type, Bytes body);
    // The seat and table number the sit-down answer gives (0 and 1 unless set).
    void seatAs(uint8_t seat, int32_t table);
    // Sent on the play connection right behind a seating answer.
    void afterSitDown(uint8_t type, Bytes body);
    // Sent on the group channel when the player is seated (while holding,
    // at the next idle()).
    void groupAfterSitDown(uint8_t type, Bytes body);
    // From the sit-down on, one push every `interval`, at most `count` of them.
    void pushEvery(Ms interval, uint8_t type, Bytes body, size_t count);
    // A message now on the latest play connection / group channel; false without one.
    bool push(uint8_t type, const Bytes& body = {});
    bool pushGroup(uint8_t type, const Bytes& body = {});
    size_t pushes() const { return pushes_; }

    // ---- a dropped session and its way back ----
    // The play server answers the `n`th ping of a connection by closing it,
    // unless the connection came back from such a drop (0: never).
    void dropAtPing(size_t n) { dropAtPing_ = n; }
    // A login that asks to come back (server id 1) is answered with the seat
    // the player had (209) behind its acceptance, then these messages.
    void restoreSeats() { restoreSeats_ = true; }
    void afterRelogin(uint8_t type, Bytes body);
    // Logins that came back, and connections the play server dropped.
    size_t relogins() const { return relogins_; }
    size_t drops() const { return drops_; }

    // While holding, the three servers keep what they would write until
    // release: a client on a stepped clock lets it out between its frames.
    void holdWrites(bool on);
    // All three servers have answered (or held) everything they read; the
    // seating's held group notices are then queued behind those answers.
    bool idle();

    // From now on the centre lists its play server only to an authentication
    // that asks for this room's type (the room byte of its body); another
    // type gets the empty list of a full room.
    void checkRoomAsked() { checkRoom_ = true; }
    // The room type the last authentication at the centre asked for; -1 before one.
    int32_t roomAsked() const { return roomAsked_; }

    // Keeps a game's own stand-in state (extra peers, counters) alive with the room.
    void keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }
    // The proxy the hall's proxy list names, which the room's sessions may
    // come through (the operator hands it over before the game's stand-in
    // runs); null without one.
    void useProxy(std::shared_ptr<ConnectProxy> proxy) { proxy_ = std::move(proxy); }
    const std::shared_ptr<ConnectProxy>& proxy() const { return proxy_; }

    // Layouts of the records the servers send, written from the wire form.
    // 240: [head][count LE32] then per server [IPv4, first number first][port LE16][2 zero].
    static Bytes serverList(uint16_t port);
    // 232 with result `result` (0 accepted); table id at 84, the player record at 96.
    static Bytes authenRes(uint8_t result, int32_t userId);
    // 233: result at 8 (1 seated), seat at 9, table number at 12.
    static Bytes sitDownRes(uint8_t result, uint8_t seat, int32_t table);
    // 209: the 232 layout with the player seated at `seat` of table `table` (at 196 and 192).
    static Bytes againLogin(int32_t userId, uint8_t seat, int32_t table);
    struct Player {
        int32_t userId = 0;
        std::string name;
        int64_t coins = 0;
        uint8_t seat = 0;
        int32_t table = 1;
    };
    // 208: [head][count][0][0][0] then per player 280 bytes: user at 0, name
    // at 4 (and as nickname at 44), coins LE64 at 88, table at 96, seat at 100.
    static Bytes playerList(const std::vector<Player>& players);
    struct Prop {
        int32_t id = 0, count = 0, lastTime = 0, used = 0;
    };
    // 158: [head][user LE32][count LE32] then per prop [id][count][last time][used], LE32 each.
    static Bytes propList(int32_t userId, const std::vector<Prop>& props);
    // 177: [head][kind LE32: 1 more, 2 fewer, 3 gone][the prop's 16 bytes].
    static Bytes propChange(int32_t kind, const Prop& prop);
    // 211: [head][seat][how it dropped][2 zero]; 210: [head][seat][3 zero].
    static Bytes waitLogin(uint8_t seat, uint8_t how);
    static Bytes backOnline(uint8_t seat);
    // 227: [head][user LE32][kind][seat][2 zero].
    static Bytes leaveNotice(int32_t userId, uint8_t kind, uint8_t seat);
    // 127: [head][server version LE32].
    static Bytes serverVersion(int32_t version);

private:
    struct Message {
        uint8_t type;
        Bytes body;
    };
    void seated();
    void pusherLoop();

    Room room_;
    Fault fault_;
    std::unique_ptr<FramedServer> centre_, play_, group_;
    std::atomic<size_t> pongs_{0};
    std::atomic<size_t> pushes_{0};
    std::atomic<bool> checkRoom_{false};
    std::atomic<int32_t> roomAsked_{-1};
    // The refused port of a Refused fault, held for the servers' lifetime.
    int deadFd_ = -1;
    uint16_t deadPort_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Message> afterSitDown_, groupAfterSitDown_, afterLogin_, afterRelogin_;
    std::vector<Message> seatNotices_;  // the seating's group notices, held for idle()
    bool holding_ = false;
    std::atomic<size_t> dropAtPing_{0}, relogins_{0}, drops_{0};
    std::map<size_t, size_t> pings_;  // by connection
    std::set<size_t> cameBack_;       // connections of logins that came back
    std::atomic<bool> restoreSeats_{false};
    uint8_t seat_ = 0;
    int32_t table_ = 1;
    std::optional<Message> timed_;
    Ms interval_{0};
    size_t timedLeft_ = 0;
    bool seated_ = false, stopping_ = false;
    std::thread pusher_;
    std::vector<std::shared_ptr<void>> kept_;
    std::shared_ptr<ConnectProxy> proxy_;
};

}  // namespace localop
