/*
 * Runs a room's centre, play and group servers by registering a scripted answer for each message
 * type they handle. The centre login yields the play server's port; there a login and then a
 * sit-down follow, and an accepted sit-down calls seated(), which passes on the group notices and
 * lets the pusher thread begin its timed pushes. Handlers, the pusher and outside callers share
 * the queued messages and the seat under mutex_, while counters and simple switches are atomics.
 * The static builders return whole messages, so the handlers cut off the inner head with bodyOf()
 * before sealing.
 */
#include "operator/LocalCentre.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace localop {

namespace {

constexpr uint8_t kAuthen = 225, kSitDown = 226;
constexpr uint8_t kServerList = 240, kAuthenRes = 232, kSitDownRes = 233, kAgainLogin = 209;
// The server id of the play server's login: 1 asks to come back to the seat.
constexpr size_t kLoginServerIdAt = 68;
constexpr size_t kRoomRecord = 96;

void put32(Bytes& b, size_t at, uint32_t v) {
    // Lowest byte first; at() throws std::out_of_range if the field would pass the end of the
    // message.
    for (size_t i = 0; i < 4; ++i) b.at(at + i) = uint8_t(v >> (8 * i));
}

void putText(Bytes& b, size_t at, const std::string& s) {
    // No terminator is written: the zeros already in the blank message end the text, so it has to
    // be shorter than its field.
    for (size_t i = 0; i < s.size(); ++i) b.at(at + i) = uint8_t(s[i]);
}

// A whole message of `size` zero bytes behind its inner head.
Bytes blankMessage(uint8_t type, size_t size) {
    // The size includes the 8-byte head and must not be below it; a size of 12 announces a body of
    // 4.
    Bytes m = innerHead(type, uint32_t(size - kInnerHeadSize));
    m.resize(size, 0);
    return m;
}

// The body behind the inner head of a whole message.
Bytes bodyOf(const Bytes& message) { return Bytes(message.begin() + kInnerHeadSize, message.end()); }

}  // namespace

int refusingSocket(uint16_t* port) {
    // The address below keeps port 0, so bind() picks a free port and getsockname() reads it back.
    // The caller owns the returned descriptor and has to keep it open for as long as connects
    // should be refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("no loopback port to refuse connects on");
    }
    *port = ntohs(a.sin_port);
    return fd;
}

const std::vector<std::string>& LocalCentre::faultNames() {
    // The order has to follow the Fault enumerators after None, since faultNamed() turns a
    // position into a value: "room-full" at index 1 becomes 2, Fault::RoomFull.
    static const std::vector<std::string> names{"centre-refused",  "room-full",     "play-refused",
                                                "login-refused",   "sitdown-refused", "net-overcount",
                                                "bad-frame-mark"};
    return names;
}

std::optional<LocalCentre::Fault> LocalCentre::faultNamed(std::string_view name) {
    const auto& names = faultNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Fault>(i + 1);
    // Fault::None has no name, so "none" ends here like an unknown one.
    return std::nullopt;
}

LocalCentre::LocalCentre(Room room, Fault fault) : room_(room), fault_(fault) {
    // For the other faults deadFd_ stays -1, which tells the destructor there is nothing to close.
    if (fault_ == Fault::CentreRefused || fault_ == Fault::PlayRefused) deadFd_ = refusingSocket(&deadPort_);
    centre_ = std::make_unique<FramedServer>();
    // The group channel listens on the play server's port + 1.
    for (int tries = 0; tries < 20 && !group_; ++tries) {
        // Each try takes a fresh play server and asks for the port right after it, such as 40001
        // behind 40000. If that fails, the play server is dropped and the pair is tried anew.
        play_ = std::make_unique<FramedServer>();
        try {
            group_ = std::make_unique<FramedServer>(uint16_t(play_->port() + 1));
        } catch (const std::exception&) {
            play_.reset();
        }
    }
    if (!group_) throw std::runtime_error("no two adjacent free ports for the play server");
    for (FramedServer* s : {centre_.get(), play_.get(), group_.get()}) s->setIdleLimit(kSessionIdleLimit);

    centre_->on(kAuthen, [this](const ReceivedFrame& f) {
        // [user LE32][token 32][address 20][version 8][version type][room type]...
        constexpr size_t kRoomByte = 65;
        const Bytes body = f.body();
        // The byte is read only from a body of at least 66 bytes; a shorter one records -1, as if
        // no room had been asked for.
        roomAsked_ = body.size() > kRoomByte ? int32_t(body[kRoomByte]) : -1;
        // Four zero bytes are a server count of 0, which makes the list empty.
        if (fault_ == Fault::RoomFull || (checkRoom_ && roomAsked_ != room_.roomTypeId))
            return PeerActions{centre_->sealed(kServerList, Bytes(4, 0))};
        // The port is chosen at login time, and the refused one still belongs to the socket held
        // in deadFd_.
        const uint16_t port = fault_ == Fault::PlayRefused ? deadPort_ : play_->port();
        return PeerActions{centre_->sealed(kServerList, bodyOf(serverList(port)))};
    });
    play_->on(kAuthen, [this](const ReceivedFrame& f) {
        const uint8_t result = fault_ == Fault::LoginRefused ? 7 : 0;
        PeerActions out{play_->sealed(kAuthenRes, bodyOf(authenRes(result, kUserId)))};
        // A refused login gets this one answer, with no notices behind it.
        if (result != 0) return out;
        const Bytes body = f.body();
        // The id takes bytes 68 to 71, so a body under 72 bytes counts as an ordinary login.
        const bool back = body.size() >= kLoginServerIdAt + 4 && le32(body.data() + kLoginServerIdAt) == 1;
        std::lock_guard lock(mutex_);
        // Without restoreSeats() a request to come back also falls through to the ordinary login
        // notices.
        if (back && restoreSeats_) {
            ++relogins_;
            // Remembered so that the ping handler does not drop this connection again.
            cameBack_.insert(f.connection);
            out.push_back(play_->sealed(kAgainLogin, bodyOf(againLogin(kUserId, seat_, table_))));
            for (const auto& m : afterRelogin_) out.push_back(play_->sealed(m.type, m.body));
            return out;
        }
        for (const auto& m : afterLogin_) out.push_back(play_->sealed(m.type, m.body));
        return out;
    });
    play_->on(kSitDown, [this](const ReceivedFrame&) {
        const uint8_t result = fault_ == Fault::SitDownRefused ? 0 : 1;
        // Guards the seat and table, which seatAs() may change from another thread.
        std::unique_lock lock(mutex_);
        PeerActions out{play_->sealed(kSitDownRes, bodyOf(sitDownRes(result, seat_, table_)))};
        lock.unlock();
        if (result == 1) {
            std::lock_guard relock(mutex_);
            for (const auto& m : afterSitDown_) out.push_back(play_->sealed(m.type, m.body));
        }
        // The lock must be free here: seated() takes mutex_ itself, and std::mutex cannot be
        // locked twice by one thread.
        if (result == 1) seated();
        return out;
    });
    // A keep-alive is answered: a client waits a few seconds for a frame after
    // each send, and a quiet table would otherwise lose its connection.
    for (FramedServer* s : {play_.get(), group_.get()})
        s->on(kKeepAlive, [s](const ReceivedFrame&) { return PeerActions{s->sealed(kKeepAlive)}; });
    play_->on(kPing, [this](const ReceivedFrame& f) {
        if (dropAtPing_ > 0) {
            std::lock_guard lock(mutex_);
            // With dropAtPing(3), a connection's first two pings are answered and the third closes
            // it. Pings are counted per connection, and only while a limit is set; one that came
            // back is not counted at all.
            if (!cameBack_.count(f.connection) && ++pings_[f.connection] == dropAtPing_) {
                ++drops_;
                return PeerActions{PeerAction::close()};
            }
        }
        ++pongs_;
        return PeerActions{play_->sealed(kPong, f.body())};
    });
    // Started last, because the loop pushes through play_, which has to exist by then.
    pusher_ = std::thread([this] { pusherLoop(); });
}

// The servers stop first: their scripts reach the state below them.
LocalCentre::~LocalCentre() {
    {
        // Set under the lock so that the pusher cannot test the flag, miss the notification and
        // then sleep on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined before the servers stop, since a push under way still uses play_.
    pusher_.join();
    for (FramedServer* s : {centre_.get(), play_.get(), group_.get()}) s->stop();
    if (deadFd_ >= 0) ::close(deadFd_);
}

void LocalCentre::useCipher(std::shared_ptr<const PayloadCipher> cipher) {
    for (FramedServer* s : {centre_.get(), play_.get(), group_.get()}) s->useCipher(cipher);
}

void LocalCentre::afterSitDown(uint8_t type, Bytes body) {
    std::lock_guard lock(mutex_);
    // Messages go out in the order they were added, and one added later counts from the next
    // accepted sit-down.
    afterSitDown_.push_back({type, std::move(body)});
}

void LocalCentre::afterLogin(uint8_t type, Bytes body) {
    std::lock_guard lock(mutex_);
    afterLogin_.push_back({type, std::move(body)});
}

void LocalCentre::afterRelogin(uint8_t type, Bytes body) {
    std::lock_guard lock(mutex_);
    afterRelogin_.push_back({type, std::move(body)});
}

void LocalCentre::seatAs(uint8_t seat, int32_t table) {
    std::lock_guard lock(mutex_);
    // Both the sit-down answer and the answer to a returning login read this pair, so the two
    // agree on the seat.
    seat_ = seat;
    table_ = table;
}

void LocalCentre::groupAfterSitDown(uint8_t type, Bytes body) {
    std::lock_guard lock(mutex_);
    groupAfterSitDown_.push_back({type, std::move(body)});
}

void LocalCentre::pushEvery(Ms interval, uint8_t type, Bytes body, size_t count) {
    {
        std::lock_guard lock(mutex_);
        // There is one timer: a second call replaces the message, interval and remaining count of
        // the first.
        timed_ = Message{type, std::move(body)};
        // At least one millisecond, as a zero interval would send the pushes without a pause
        // between them.
        interval_ = std::max(interval, Ms(1));
        timedLeft_ = count;
    }
    wake_.notify_all();
}

bool LocalCentre::push(uint8_t type, const Bytes& body) {
    // A failed send leaves the count alone, so pushes() covers only messages that were handed to a
    // connection.
    if (!play_->send({play_->sealed(type, body)})) return false;
    ++pushes_;
    return true;
}

// Group messages are not added to pushes().
bool LocalCentre::pushGroup(uint8_t type, const Bytes& body) { return group_->send({group_->sealed(type, body)}); }

// On the play server's thread, right after the seating answer was scripted.
void LocalCentre::seated() {
    // Copied under the lock and sent after it is released, so that sending does not hold up the
    // other users of mutex_.
    std::vector<Message> notices;
    {
        std::lock_guard lock(mutex_);
        seated_ = true;
        // The notices behind the seating answer go out with that answer and not through push(), so
        // they are counted here.
        pushes_ += afterSitDown_.size();
        // Held, the notices wait for idle(): the group channel's own answers
        // of the same frame, written on its thread, would otherwise race them.
        if (holding_)
            seatNotices_.insert(seatNotices_.end(), groupAfterSitDown_.begin(), groupAfterSitDown_.end());
        else
            notices = groupAfterSitDown_;
    }
    for (const auto& m : notices) pushGroup(m.type, m.body);
    // The pusher may have been asleep with its timer already set, waiting only for seated_.
    wake_.notify_all();
}

void LocalCentre::pusherLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Sleeps until the player is seated and a timer has pushes left; the test is repeated
        // after each wake-up, spurious ones included.
        if (!seated_ || !timed_ || timedLeft_ == 0) {
            wake_.wait(lock);
            continue;
        }
        // Only stopping cuts the interval short. A pushEvery() call during the wait changes the
        // message sent at its end, but the new interval counts from the following wait.
        if (wake_.wait_for(lock, interval_, [this] { return stopping_; })) break;
        const Message m = *timed_;
        // Used up before sending, so a push that finds no connection still counts against the
        // limit.
        --timedLeft_;
        // Released while sending so that handlers can take mutex_; the message was copied because
        // pushEvery() may replace it meanwhile.
        lock.unlock();
        push(m.type, m.body);
        lock.lock();
    }
}

void LocalCentre::holdWrites(bool on) {
    {
        std::lock_guard lock(mutex_);
        // Switching this off does not send notices already held; they stay in seatNotices_ until
        // the next idle().
        holding_ = on;
    }
    for (FramedServer* s : {centre_.get(), play_.get(), group_.get()}) s->holdWrites(on);
}

bool LocalCentre::idle() {
    if (!centre_->idle() || !play_->idle() || !group_->idle()) return false;
    // The seating's group notices go behind everything the group channel has
    // answered by now, the same place in every run.
    std::vector<Message> notices;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the list under the lock, so each held notice is sent once even if
        // idle() is called again.
        notices.swap(seatNotices_);
    }
    for (const auto& m : notices) pushGroup(m.type, m.body);
    return true;
}

Bytes LocalCentre::roomListReply() const {
    const uint16_t port = fault_ == Fault::CentreRefused ? deadPort_ : centre_->port();
    // 104 bytes: an 8-byte head with the result and room count, then one 96-byte record. Fields
    // not set below stay zero.
    Bytes out(8 + kRoomRecord, 0);
    put32(out, 4, 1);  // result 0, one room
    const size_t r = 8;
    put32(out, r + 0, uint32_t(room_.gameId));
    put32(out, r + 4, uint32_t(room_.roomTypeId));
    put32(out, r + 8, 1);  // base points
    out.at(r + 60) = 127;  // centre address 127.0.0.1, first number in the lowest byte
    out.at(r + 63) = 1;
    put32(out, r + 64, port);
    put32(out, r + 68, 4);  // players per table
    return out;
}

Bytes LocalCentre::serverList(uint16_t port) {
    // 20 bytes: the inner head, the count, then one 8-byte server entry that starts at 12.
    Bytes m = blankMessage(kServerList, kInnerHeadSize + 4 + 8);
    put32(m, 8, 1);
    m[12] = 127;
    m[15] = 1;
    // Low byte first: port 40000 (0x9C40) is written as 0x40, 0x9C.
    m[16] = uint8_t(port);
    m[17] = uint8_t(port >> 8);
    return m;
}

Bytes LocalCentre::authenRes(uint8_t result, int32_t userId) {
    Bytes m = blankMessage(kAuthenRes, 376);
    m[8] = result;
    put32(m, 84, 1);  // table id
    const size_t p = 96;  // the player record
    put32(m, p + 0, uint32_t(userId));
    putText(m, p + 4, "demo");
    putText(m, p + 44, "demo-nick");
    // Byte 196 of the message; againLogin() overwrites it with a real seat.
    m[p + 100] = 0xff;  // not seated yet
    return m;
}

Bytes LocalCentre::againLogin(int32_t userId, uint8_t seat, int32_t table) {
    Bytes m = authenRes(0, userId);
    // The layout is the login answer's, so only the type byte in the head has to change.
    m[1] = kAgainLogin;
    const size_t p = 96;
    put32(m, p + 96, uint32_t(table));
    m[p + 100] = seat;
    return m;
}

Bytes LocalCentre::playerList(const std::vector<Player>& players) {
    constexpr size_t kRecord = 280;
    Bytes m = blankMessage(208, kInnerHeadSize + 4 + kRecord * players.size());
    // The count has one byte, so a list holds at most 255 players.
    m[8] = uint8_t(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& who = players[i];
        // The second player's record starts at 12 + 280 = 292, which puts the coins at 380.
        const size_t p = 12 + kRecord * i;
        put32(m, p, uint32_t(who.userId));
        putText(m, p + 4, who.name);
        putText(m, p + 44, who.name);
        // Made unsigned before it is split, so a negative balance keeps its two's complement bits:
        // -1 fills both halves with 0xff.
        put32(m, p + 88, uint32_t(uint64_t(who.coins)));
        put32(m, p + 92, uint32_t(uint64_t(who.coins) >> 32));
        put32(m, p + 96, uint32_t(who.table));
        m[p + 100] = who.seat;
    }
    return m;
}

Bytes LocalCentre::propList(int32_t userId, const std::vector<Prop>& props) {
    Bytes m = blankMessage(158, 16 + 16 * props.size());
    put32(m, 8, uint32_t(userId));
    put32(m, 12, uint32_t(props.size()));
    for (size_t i = 0; i < props.size(); ++i) {
        // Records follow the 16 bytes of head, user and count, so the second prop starts at 32.
        const size_t p = 16 + 16 * i;
        put32(m, p, uint32_t(props[i].id));
        put32(m, p + 4, uint32_t(props[i].count));
        put32(m, p + 8, uint32_t(props[i].lastTime));
        put32(m, p + 12, uint32_t(props[i].used));
    }
    return m;
}

Bytes LocalCentre::propChange(int32_t kind, const Prop& prop) {
    Bytes m = blankMessage(177, 28);
    put32(m, 8, uint32_t(kind));
    // From here on the fields have the order of a propList() record; the two have to change
    // together.
    put32(m, 12, uint32_t(prop.id));
    put32(m, 16, uint32_t(prop.count));
    put32(m, 20, uint32_t(prop.lastTime));
    put32(m, 24, uint32_t(prop.used));
    return m;
}

Bytes LocalCentre::waitLogin(uint8_t seat, uint8_t how) {
    Bytes m = blankMessage(211, 12);
    m[8] = seat;
    m[9] = how;
    return m;
}

Bytes LocalCentre::backOnline(uint8_t seat) {
    Bytes m = blankMessage(210, 12);
    m[8] = seat;
    return m;
}

Bytes LocalCentre::leaveNotice(int32_t userId, uint8_t kind, uint8_t seat) {
    Bytes m = blankMessage(227, 16);
    put32(m, 8, uint32_t(userId));
    m[12] = kind;
    m[13] = seat;
    return m;
}

Bytes LocalCentre::serverVersion(int32_t version) {
    Bytes m = blankMessage(127, 12);
    put32(m, 8, uint32_t(version));
    return m;
}

Bytes LocalCentre::sitDownRes(uint8_t result, uint8_t seat, int32_t table) {
    // Bytes 10 and 11 stay zero, which puts the table number on a four-byte boundary.
    Bytes m = blankMessage(kSitDownRes, 16);
    m[8] = result;
    m[9] = seat;
    put32(m, 12, uint32_t(table));
    return m;
}

}  // namespace localop
