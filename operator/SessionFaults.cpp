/*
 * Turns fault names into misbehaving servers. A name is resolved to an enum value through a list
 * kept in enum order, and the value then selects which handlers of a room, or which files of a
 * bundle server, are replaced. The session faults work by swapping answers before a client
 * connects, the bundle faults by serving altered content at the published paths. The
 * operatorFaults table only describes faults and the games they apply to; looking one up there
 * injects nothing.
 */
#include "operator/SessionFaults.h"

#include <algorithm>

namespace localop {

namespace {

constexpr uint8_t kAuthen = 225, kSitDown = 226, kServerList = 240, kAuthenRes = 232, kSitDownRes = 233;

// Writes little-endian, so 0x7fffffff becomes ff ff ff 7f. The at() calls throw if the four bytes
// do not fit.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) b.at(at + i) = uint8_t(v >> (8 * i));
}

// The body of a server list: its count, then the records it really holds.
Bytes listBody(uint32_t count, uint16_t port, size_t records) {
    Bytes b(4 + 8 * records, 0);
    put32(b, 0, count);
    for (size_t r = 0; r < records; ++r) {
        b[4 + 8 * r] = 127;
        b[4 + 8 * r + 3] = 1;
        b[4 + 8 * r + 4] = uint8_t(port);
        b[4 + 8 * r + 5] = uint8_t(port >> 8);
    }
    return b;
}

// Strips the inner head, because sealed is given the message type and the body separately. The
// message must be at least kInnerHeadSize long, or the range would be invalid.
Bytes bodyOf(const Bytes& message) { return Bytes(message.begin() + kInnerHeadSize, message.end()); }

// The enum value whose name is `name`: names are listed in the enum's order.
template <class E>
std::optional<E> named(const std::vector<std::string>& names, std::string_view name) {
    // The position found is cast straight to the enum, so "silent-play" at index 3 gives
    // SessionFault::SilentPlay. A name added, removed or moved in only one of the two places would
    // silently select a different fault. The match is exact, and an unknown name gives nullopt.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& sessionFaultNames() {
    // Built once on first use and kept for the whole program, so the returned reference stays
    // valid.
    static const std::vector<std::string> names{"silent-centre", "short-server-list", "huge-server-count",
                                                "silent-play",   "play-head-only",    "play-protocol-error",
                                                "short-login",   "short-sitdown",     "sitdown-bad-seat",
                                                "play-flood"};
    return names;
}

std::optional<SessionFault> sessionFaultNamed(std::string_view name) {
    return named<SessionFault>(sessionFaultNames(), name);
}

// The handlers installed here hold references to the room's servers, so they must not run after
// the room is gone. The play port is read once now and copied into them.
void applySessionFault(LocalCentre& room, SessionFault fault) {
    FramedServer& centre = room.centre();
    FramedServer& play = room.play();
    const uint16_t playPort = play.port();
    const Bytes loggedIn = bodyOf(LocalCentre::authenRes(0, LocalCentre::kUserId));
    switch (fault) {
        // An empty action list writes nothing and, unlike a Close action, does not end the
        // connection, so the client is left waiting.
        case SessionFault::SilentCentre: centre.reply(kAuthen, {}); break;
        case SessionFault::ShortServerList:
            // The body is 12 bytes: a count of 3 and a single record. A reader that believes the
            // count would need 4 + 3 * 8 = 28.
            centre.on(kAuthen, [&centre, playPort](const ReceivedFrame&) {
                return PeerActions{centre.sealed(kServerList, listBody(3, playPort, 1))};
            });
            break;
        case SessionFault::HugeServerCount:
            // The count is the largest positive int32, so reserving 8 bytes per announced record
            // would ask for about 16 GiB while only one record arrives.
            centre.on(kAuthen, [&centre, playPort](const ReceivedFrame&) {
                return PeerActions{centre.sealed(kServerList, listBody(0x7fffffff, playPort, 1))};
            });
            break;
        case SessionFault::SilentPlay:
            // Says nothing at all: an answered keep-alive would count as an answer.
            play.reply(kAuthen, {});
            play.reply(LocalCentre::kKeepAlive, {});
            break;
        case SessionFault::PlayHeadOnly:
            // A plain frame announcing 100 bytes, of which none follow.
            play.reply(kAuthen, {PeerAction::write(Bytes{3, 1, 0, 100})});
            break;
        case SessionFault::PlayProtocolError:
            // Bytes 2 and 3 hold the length, high byte first: 0x8000 read as a signed 16-bit value
            // is -32768.
            play.reply(kAuthen, {PeerAction::write(Bytes{3, 1, 0x80, 0x00, 0, 0, 0, 0})});
            break;
        case SessionFault::ShortLogin:
            // The message type is the expected one and the frame is complete; only the body is too
            // short for its fields.
            play.on(kAuthen, [&play](const ReceivedFrame&) { return PeerActions{play.sealed(kAuthenRes, Bytes{0})}; });
            break;
        case SessionFault::ShortSitDown:
            play.on(kSitDown, [&play](const ReceivedFrame&) { return PeerActions{play.sealed(kSitDownRes, Bytes{1})}; });
            break;
        case SessionFault::SitDownBadSeat:
            // The body comes from the regular encoder, so it has full length and layout and only
            // the seat value, 200, is out of range.
            play.on(kSitDown, [&play](const ReceivedFrame&) {
                return PeerActions{play.sealed(kSitDownRes, bodyOf(LocalCentre::sitDownRes(1, 200, 1)))};
            });
            break;
        case SessionFault::PlayFlood:
            // A valid login answer goes first, so the client has accepted the session when the
            // flood reaches it.
            play.on(kAuthen, [&play, loggedIn](const ReceivedFrame&) {
                PeerActions out{play.sealed(kAuthenRes, loggedIn)};
                // One sealed message, repeated: the reader takes each copy as a new one.
                const Bytes frame = play.sealed(LocalCentre::kPong, Bytes(kFloodBodyBytes, 0x5a)).bytes;
                Bytes flood;
                // 20000 bodies of 3000 bytes make 60,000,000 bytes before framing; reserving once
                // avoids repeated reallocation and copying as the buffer grows.
                flood.reserve(frame.size() * kFloodMessages);
                for (size_t i = 0; i < kFloodMessages; ++i) flood.insert(flood.end(), frame.begin(), frame.end());
                out.push_back(PeerAction::write(std::move(flood)));
                return out;
            });
            break;
    }
}

// Same rule as the session names: the order must stay that of BundleFault, since the index becomes
// the enum value.
const std::vector<std::string>& bundleFaultNames() {
    static const std::vector<std::string> names{"cut-lobby-pack", "damaged-lobby-bundle"};
    return names;
}

std::optional<BundleFault> bundleFaultNamed(std::string_view name) {
    return named<BundleFault>(bundleFaultNames(), name);
}

std::optional<std::string> applyBundleFault(BundleServer& bundles, const std::string& folder, BundleFault fault,
                                            std::string* why) {
    const std::string pack = folder + "/" + BundleServer::wholePackName(folder);
    std::string body = bundles.body(pack);
    const std::string dir = bundles.packedFolder(folder);
    auto files = dir.empty() ? std::nullopt : BundleServer::filesBelow(dir, why);
    // An empty pack body or an unlisted folder counts as not published. A reason already in `why`
    // is kept, and the general text is used only if it is empty.
    if (body.empty() || !files) {
        if (why && why->empty()) *why = folder + " is not published";
        return std::nullopt;
    }
    if (fault == BundleFault::CutPack) {
        // Rounds down, so 1001 bytes become 500. A zip keeps its directory at the end, so the cut
        // removes it.
        body.resize(body.size() / 2);
        bundles.serve(pack, std::move(body));
        return pack;
    }
    // The first bundle by path that is not the manifest: its last byte turned over.
    for (auto& [rel, bytes] : *files) {
        // The manifest and other file types are passed over, and an empty bundle has no last byte
        // to change.
        if (!rel.ends_with(".ab") || rel == "assets.ab" || bytes.empty()) continue;
        // Inverting all eight bits guarantees a different byte (0x0f becomes 0xf0) while the file
        // length stays the same.
        bytes.back() = char(~static_cast<unsigned char>(bytes.back()));
        bundles.serve(folder + "/" + rel, bytes);
        const std::string damaged = folder + "/" + rel;
        // `bytes` refers into `files`, so the rebuilt pack carries the damaged bundle too and
        // matches the copy served alone.
        bundles.serve(pack, BundleServer::makeZip(*files));
        return damaged;
    }
    if (why) *why = folder + " has no bundle to damage";
    return std::nullopt;
}

// An empty list means no restriction: "room-full" applies to any id, while "net-overcount" applies
// to 56 and 550 but not to 41.
bool OperatorFault::appliesTo(int32_t gameId) const {
    return games.empty() || std::find(games.begin(), games.end(), gameId) != games.end();
}

const std::vector<OperatorFault>& operatorFaults() {
    // The table games whose stand-ins can answer a round wrongly, and the fishing tables.
    const std::vector<int32_t> rounds{20, 21, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58};
    // Static, so pointers handed out by operatorFaultNamed stay valid. The session and bundle
    // fault names are repeated here and must keep the same spelling for a name picked from this
    // table to resolve there.
    static const std::vector<OperatorFault> faults{
        {"centre-refused", "the room names a centre port nothing listens on", {}},
        {"room-full", "the centre lists no play server", {}},
        {"play-refused", "the server list names a play port nothing listens on", {}},
        {"login-refused", "the play server answers the login with 7 (maintenance)", {}},
        {"sitdown-refused", "the play server answers the sit-down with 0", {}},
        {"net-overcount", "a net result names more fish than it holds", {56, 550}},
        {"bad-frame-mark", "a table frame after the login answer has a bad mark", {56, 550}},
        {"silent-centre", "the centre never answers the login", {}},
        {"short-server-list", "the centre's server list counts three servers and carries one", {}},
        {"huge-server-count", "the centre's server list counts 2^31-1 servers", {}},
        {"silent-play", "the play server never answers the login", {}},
        {"play-head-only", "the play server sends a frame head and never the rest", {}},
        {"play-protocol-error", "the play server answers the login with a negative frame length", {}},
        {"short-login", "the play server's login answer is one byte long", {}},
        {"short-sitdown", "the play server's sit-down answer is one byte long", {}},
        {"sitdown-bad-seat", "the play server seats the player at seat 200", {}},
        {"play-flood", "the play server floods 3 KB messages after the login", {}},
        {"bad-result", "a round's result names a pocket, card, tile, symbol or item that does not exist", rounds},
        {"lost-result", "a slot title's second spin is never answered", {41, 42, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58}},
        {"wrong-payout",
         "the jackpot slot title's third spin pays one more than its board, the queued jackpot title's third spin "
         "pays the ways of wilds alone as well, the special board title's bonus round "
         "one more than it holds, the older reels' wheel one more than its slot, a full collector one more than "
         "its pool, the animal party's all-of-one-colour round one more than its areas, a race one more than its "
         "winner, a chest one more than its variant, a bingo round one more than its holes, an animal bonus one more "
         "than its feeds, the respin board's turntable one more than its plate, the three-reel titles' fourth spin (on "
         "their second board) one more than its lines, the slot titles' lamps one more than their multiples",
         {34, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58}},
        {"withheld-feature",
         "a slot title's scenario spins stop where they fall, so its wheel, race, bingo round, bonus, collection, "
         "respins or jackpot comes only if the strips bring it (titles 41 and 42 have no feature and stop every spin freely; "
         "titles 50 and 51 finish a task on every spin and land their chests on fixed tasks, whatever the board)",
         {43, 44, 45, 46, 47, 48, 49, 52, 53, 54}},
        {"table-port-refused", "the fishing table's ports lead nowhere", {57}},
        {"table-login-refused", "the fishing table refuses the login", {56, 57, 550}},
        {"cut-lobby-pack", "the lobby's whole pack is served cut to half its length", {}},
        {"damaged-lobby-bundle", "one lobby bundle is served with a byte changed, unlike its version file", {}},
    };
    return faults;
}

// Returns a pointer into the static table, which the caller must not delete, or null for an
// unknown name.
const OperatorFault* operatorFaultNamed(std::string_view name) {
    for (const auto& fault : operatorFaults())
        if (fault.name == name) return &fault;
    return nullptr;
}

}  // namespace localop
