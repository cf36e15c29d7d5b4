#pragma once
// The operator's session servers of one room on loopback, as a game reaches
// them: the room list the hall's HTTP endpoint answers (message 39), a centre
// server that answers the centre login (225) with a list of one play server
// (240), and that play server, with its group channel on the next port, which
// logs the player in (232), seats him (233) and answers each game message with
// one of its own. Every peer speaks the payload cipher once it is given one.
//
//   LocalCentre centre({901, 1});
//   centre.useCipher(cipher);
//   hall.setReplyFor(39, centre.roomListReply());
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/FramedServer.h"
#include "support/Layouts.h"

namespace testsupport {

class LocalCentre {
public:
    struct Room {
        int32_t gameId = 0;
        int32_t roomTypeId = 0;
    };
    // Game messages the play server answers: a ping of this type gets the
    // same body back as a pong.
    static constexpr uint8_t kPing = 50;
    static constexpr uint8_t kPong = 51;

    // One step the servers get wrong, to see how a client copes.
    enum class Fault {
        None,
        CentreRefused,   // the room names a centre port nothing listens on
        RoomFull,        // the centre lists no play server
        PlayRefused,     // the list names a play port nothing listens on
        LoginRefused,    // the play server answers the login with 7 (maintenance)
        SitDownRefused,  // the play server answers the sit-down with 0
    };
    // "centre-refused", "room-full", "play-refused", "login-refused", "sitdown-refused".
    static std::optional<Fault> faultNamed(std::string_view name);
    static const std::vector<std::string>& faultNames();

    explicit LocalCentre(Room room, Fault fault = Fault::None);
    ~LocalCentre();

    void useCipher(std::shared_ptr<const PayloadCipher> cipher);

    // Answer of message 39: result 0, then the one room with this centre.
    Bytes roomListReply() const;

    const Room& room() const { return room_; }
    FramedServer& centre() { return *centre_; }
    FramedServer& play() { return *play_; }
    FramedServer& group() { return *group_; }
    // Pings answered by the play server.
    size_t pongs() const { return pongs_; }

    // Layouts of the records the servers send, written from the wire form.
    // 240: [head][count LE32] then per server [IPv4, first number first][port LE16][2 zero].
    static Bytes serverList(uint16_t port);
    // 232 with result `result` (0 accepted); table id at 84, the player record at 96.
    static Bytes authenRes(uint8_t result, int32_t userId);
    // 233: result at 8 (1 seated), seat at 9, table number at 12.
    static Bytes sitDownRes(uint8_t result, uint8_t seat, int32_t table);

private:
    Room room_;
    Fault fault_;
    std::unique_ptr<FramedServer> centre_, play_, group_;
    std::atomic<size_t> pongs_{0};
    // The refused port of a Refused fault, held for the servers' lifetime.
    int deadFd_ = -1;
    uint16_t deadPort_ = 0;
};

}  // namespace testsupport
