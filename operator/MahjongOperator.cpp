#include "operator/MahjongOperator.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <random>

#include "operator/CardTableOperators.h"
#include "operator/HallTopUp.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

// Message ids of the table (the play server's inner head carries them).
constexpr uint8_t kReady = 9, kInfo = 105, kDeal = 128, kChange = 129, kChanged = 130, kMoPai = 131, kTurn = 133,
                  kSend = 134, kDiscarded = 135, kChoice = 136, kChosen = 137, kChea = 139, kCheaNotice = 140,
                  kPen = 141, kPenNotice = 142, kGun = 143, kGunNotice = 144, kWho = 145, kOffer = 147,
                  kHaiDi = 148, kDuiHua = 149, kResult = 150, kListen = 154, kRestore = 155;
constexpr uint8_t kNone = 0xFF, kNoSuchTile = 0x3A;
constexpr uint8_t kPlayer = 1, kComputer = 0;
constexpr int32_t kBetIndex = 6;
constexpr int kHaiDiTiles = 10;
// Scoring items: the win, a self-drawn win, each triplet or quad, a declared
// ready hand, each bao pai tile held, the hai di game.
constexpr int kFanWin = 1, kFanSelfDrawn = 2, kFanMeld = 3, kFanReady = 4, kFanBao = 5, kFanHaiDi = 6;

int32_t betPoint(int32_t index) { return 100 + index; }

// Tiles by suit and rank.
constexpr int m(int r) { return r - 1; }
constexpr int s(int r) { return 9 + r - 1; }
constexpr int p(int r) { return 18 + r - 1; }
constexpr int z(int r) { return 27 + r - 1; }

// One round as the table stacks it: both hands, the wall in drawing order,
// the tile-choice candidates (taken from the wall) offered for the player's
// first draw, the hai di board's tiles.
struct Plan {
    std::vector<int> player, comp, wall, choice, haiDi;
    int bao = -1;
    bool duiHua = false;
    // The player's throw (counted from 1 in the round) at which the table
    // drops the connection, to restore the round when the player is back.
    int dropAt = 0;
    // The computer declares a ready hand when a discard leaves it one.
    bool compDeclares = false;
};

// The rounds are made so that, with the computer's rules above and a player
// who takes what is offered and throws the most isolated tile, each round
// end and each claim comes up: a win on a discard after a sequence, a
// triplet and a ready hand; a tile choice, a quad and a self-drawn win; the
// computer's win on a discard with the dui hua game; the hai di game; a
// drawn game; a win robbing the computer's quad; the hai di game lost; the
// computer's ready hand and its self-drawn win; a discard the player may take
// for a sequence in three ways; two quads the player may make at once.
const std::vector<Plan>& plans() {
    static const std::vector<Plan> all{
        {{m(1), m(2), p(5), p(5), s(3), s(4), m(9), m(9), p(6), p(7), p(8), z(1), z(2)},
         {s(1), s(1), z(4), z(4), z(5), z(5), z(6), z(6), z(7), z(7), m(7), m(8), m(9)},
         {z(3), m(3), p(5), s(5), m(4), m(5)},
         {},
         {},
         p(1)},
        {{z(2), z(2), z(2), m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), m(9), m(9)},
         {s(1), s(1), z(4), z(4), z(5), z(5), z(6), z(6), z(7), z(7), m(5), m(6), m(7)},
         {z(3), s(9), p(9), m(4), z(2), z(6)},
         {z(2), z(6)},
         {},
         p(9)},
        {{m(1), m(1), m(1), s(2), s(3), s(4), p(5), p(6), p(7), m(8), m(8), p(9), z(7)},
         {m(4), m(5), m(6), s(6), s(7), s(8), p(1), p(2), p(3), z(5), z(5), z(5), z(7)},
         {m(8), s(1), s(9)},
         {},
         {},
         s(2),
         true},
        {{m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), m(9), m(9), z(2), z(2), z(2)},
         {s(1), s(1), z(4), z(4), z(5), z(5), z(6), z(6), z(7), z(7), m(5), m(6), m(7)},
         {z(1), s(9), z(3), s(1)},
         {},
         {s(2), p(9), m(4), s(7), p(3), m(6), s(8), p(2), m(7), s(6)},
         z(1),
         false,
         2},
        {{m(1), m(1), m(1), s(2), s(3), s(4), p(5), p(6), p(7), m(8), z(1), z(3), z(5)},
         {s(1), s(1), z(4), z(4), z(2), z(2), z(7), z(7), m(5), m(6), m(7), p(1), p(2)},
         {z(6), p(9), z(1), m(2)},
         {},
         {},
         s(5)},
        // The player declares a ready hand waiting on the west wind (the
        // drawn honour above it goes); the computer draws the fourth of its
        // three and makes a quad of them, which the player robs.
        {{m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), p(9), z(1), z(1), z(1), z(3)},
         {z(3), z(3), z(3), s(1), s(1), z(4), z(4), z(6), z(6), z(2), z(2), m(5), m(6)},
         {z(7), z(3), m(4), s(9)},
         {},
         {},
         p(1)},
        // The hai di round again, without the drop: none of the board's
        // first three tiles completes the player's hand.
        {{m(1), m(2), m(3), s(4), s(5), s(6), p(7), p(8), m(9), m(9), z(2), z(2), z(2)},
         {s(1), s(1), z(4), z(4), z(5), z(5), z(6), z(6), z(7), z(7), m(5), m(6), m(7)},
         {z(1), s(9), z(3), s(1)},
         {},
         {s(2), m(4), s(7), p(9), p(3), m(6), s(8), p(2), m(7), s(6)},
         z(1)},
        // The computer throws the north wind it draws and so declares a hand
        // ready on the four or seven of characters; it draws the seven.
        {{m(1), m(2), m(9), s(3), s(5), s(8), p(1), p(3), p(6), p(9), z(2), z(3), z(7)},
         {z(4), z(4), z(4), z(5), z(5), z(5), z(6), z(6), z(6), s(1), s(1), m(5), m(6)},
         {p(8), z(1), s(9), m(7)},
         {},
         {},
         p(2),
         false,
         0,
         true},
        // The computer throws the three of characters it draws, which the
        // player's one, two, four and five take in three ways; the wall
        // then runs out on a drawn game.
        {{m(1), m(2), m(4), m(5), s(2), s(5), s(8), p(1), p(4), p(7), z(1), z(2), z(3)},
         {z(4), z(4), z(4), z(5), z(5), z(5), z(6), z(6), z(6), z(7), z(7), s(9), s(9)},
         {p(9), m(3), s(1), p(2)},
         {},
         {},
         p(5)},
        // The player holds four of the east and four of the south wind: two
        // quads to choose from at his first draw, the other after it; the
        // wall then runs out on a drawn game.
        {{z(1), z(1), z(1), z(1), z(2), z(2), z(2), z(2), m(1), m(5), s(3), p(7), p(9)},
         {z(4), z(4), z(4), z(5), z(5), z(5), z(6), z(6), z(6), z(7), z(7), s(9), s(9)},
         {s(6), m(8), p(3), s(1), p(1)},
         {},
         {},
         m(2)},
    };
    return all;
}

int suitOf(int t) { return t / 9; }

std::array<int, 34> counts(const std::vector<int>& tiles) {
    std::array<int, 34> c{};
    for (int t : tiles)
        if (t >= 0 && t < 34) ++c[size_t(t)];
    return c;
}

// Sets only, from the lowest tile up.
bool allSets(std::array<int, 34>& c) {
    size_t i = 0;
    while (i < c.size() && c[i] == 0) ++i;
    if (i == c.size()) return true;
    if (c[i] >= 3) {
        c[i] -= 3;
        const bool ok = allSets(c);
        c[i] += 3;
        if (ok) return true;
    }
    if (i < 27 && i % 9 <= 6 && c[i + 1] > 0 && c[i + 2] > 0) {
        --c[i], --c[i + 1], --c[i + 2];
        const bool ok = allSets(c);
        ++c[i], ++c[i + 1], ++c[i + 2];
        if (ok) return true;
    }
    return false;
}

struct Meld {
    int type = 0;  // 0 sequence (tile: its lowest), 1 triplet, 2 quad
    int tile = 0;
    int taken = -1;    // a sequence's tile taken from the discard
    int gunType = 1;   // 0: a quad of the opponent's discard
};

struct Seat {
    std::vector<int> hand;
    std::vector<Meld> melds;
    bool ready = false;
    std::vector<int> discards;
    int readyDiscard = 0;  // the position (from 1) of the throw that declared the ready hand

    int count(int t) const { return int(std::count(hand.begin(), hand.end(), t)); }
    bool take(int t) {
        auto it = std::find(hand.begin(), hand.end(), t);
        if (it == hand.end()) return false;
        hand.erase(it);
        return true;
    }
    std::vector<int> with(int t) const {
        std::vector<int> h = hand;
        h.push_back(t);
        return h;
    }
};

// The player's choices as the last offer and turn left them.
enum class Phase { Idle, Change, Choice, OwnWin, Discard, Claim, Rob, Over };

struct Offer {
    bool chea = false, pen = false, who = false;
    bool qiang = false;  // the computer's quad may be robbed
    std::vector<std::pair<int, int>> cheaWith;  // two own tiles per sequence
    std::vector<int> gun, gunType;
    std::vector<std::pair<int, std::vector<int>>> ting;  // a discard and the tiles it then waits on
    bool any() const { return chea || pen || who || qiang || !gun.empty() || !ting.empty(); }
};

struct Table {
    std::mutex mutex;
    std::mt19937 gen;
    std::array<int, 3> suits{0, 1, 2};
    bool bad = false;
    int round = 0;
    Plan plan;
    Seat player, comp;
    std::deque<int> wall;
    std::vector<int> baoPai;
    Phase phase = Phase::Idle;
    int drawn = -1, lastDiscard = -1;
    bool choiceDone = false;
    Offer offer;
    int thrown = 0;        // the player's throws this round
    int robbed = -1;       // the tile of the computer's quad the player may rob
    bool dropped = false;  // the round's connection was dropped once
};

std::mutex& ledgerMutex() {
    static std::mutex m;
    return m;
}
MahjongLedger& ledgerStore() {
    static MahjongLedger l;
    return l;
}

int swapped(const Table& t, int tile) { return tile < 27 ? t.suits[size_t(suitOf(tile))] * 9 + tile % 9 : tile; }
std::vector<int> swapped(const Table& t, const std::vector<int>& tiles) {
    std::vector<int> out;
    for (int x : tiles) out.push_back(swapped(t, x));
    return out;
}

void putTiles(LeRecord& r, size_t at, size_t n, std::vector<int> tiles, bool sorted = true) {
    if (sorted) std::sort(tiles.begin(), tiles.end());
    for (size_t k = 0; k < n; ++k) r.u8(at + k, k < tiles.size() ? mahjongByte(tiles[k]) : kNone);
}
void putMelds(LeRecord& r, size_t at, const std::vector<Meld>& melds) {
    for (size_t k = 0; k < 4; ++k) {
        if (k >= melds.size()) {
            r.u8(at + 4 * k, kNone).u8(at + 4 * k + 1, kNone).u8(at + 4 * k + 2, kNone);
            continue;
        }
        const Meld& md = melds[k];
        r.u8(at + 4 * k, uint8_t(md.type)).u8(at + 4 * k + 1, mahjongByte(md.tile));
        r.u8(at + 4 * k + 2, md.taken >= 0 ? mahjongByte(md.taken) : kNone).u8(at + 4 * k + 3, uint8_t(md.gunType));
    }
}

Bytes turnBody(uint8_t seat, int tile, uint8_t sendType) {
    return LeRecord(4).u8(0, seat).u8(1, tile >= 0 ? mahjongByte(tile) : kNone).u8(2, sendType).b;
}

// 147: the leading record, then a sub-record per offered sequence, triplet,
// quad and ready hand.
Bytes offerBody(const Offer& o) {
    const bool ting = !o.ting.empty(), gun = !o.gun.empty();
    LeRecord head(12);
    head.u32(0, 20).u8(4, uint8_t(int(o.chea) + int(o.pen) + int(gun) + int(ting) + int(o.who) + int(o.qiang)));
    head.u8(5, o.chea).u8(6, o.pen).u8(7, gun).u8(8, ting).u8(9, o.who).u8(10, o.qiang);
    Bytes b = head.b;
    auto append = [&b](const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); };
    if (o.chea) {
        LeRecord r(12);
        r.u32(0, 12).u8(5, uint8_t(o.cheaWith.size()));
        for (size_t k = 0; k < 6; ++k) r.u8(6 + k, kNone);
        for (size_t k = 0; k < o.cheaWith.size() && k < 3; ++k)
            r.u8(6 + 2 * k, mahjongByte(o.cheaWith[k].first)).u8(7 + 2 * k, mahjongByte(o.cheaWith[k].second));
        append(r.b);
    }
    if (o.pen) append(LeRecord(8).u32(0, 8).b);
    if (gun) {
        LeRecord r(12);
        r.u32(0, 12).u8(4, uint8_t(std::min<size_t>(o.gun.size(), 3)));
        for (size_t k = 0; k < 3; ++k) {
            r.u8(5 + k, k < o.gun.size() ? mahjongByte(o.gun[k]) : kNone);
            r.u8(8 + k, k < o.gun.size() ? uint8_t(o.gunType[k]) : kNone);
        }
        append(r.b);
    }
    if (ting) {
        LeRecord r(204);
        r.u32(0, 204).u8(4, uint8_t(std::min<size_t>(o.ting.size(), 14)));
        for (size_t k = 0; k < 14; ++k) {
            r.u8(5 + k, k < o.ting.size() ? mahjongByte(o.ting[k].first) : kNone);
            putTiles(r, 19 + 13 * k, 13, k < o.ting.size() ? o.ting[k].second : std::vector<int>{});
        }
        append(r.b);
    }
    return b;
}

// An offer on the computer's discard: the sequence's and the triplet's
// sub-records name that discard.
Bytes offerBody(const Offer& o, int discard) {
    Bytes b = offerBody(o);
    if (o.chea) b.at(12 + 4) = mahjongByte(discard);
    if (o.pen) b.at(12 + (o.chea ? 12 : 0) + 4) = mahjongByte(discard);
    return b;
}

class MahjongTable {
public:
    MahjongTable(LocalCentre& room, int32_t gameId) : room_(room), play_(room.play()) {
        t_.gen = tableGenerator(gameId);
        for (size_t k = 2; k > 0; --k) std::swap(t_.suits[k], t_.suits[t_.gen() % (k + 1)]);
        t_.bad = tableRules().badResult;
        std::lock_guard lock(ledgerMutex());
        ledgerStore() = MahjongLedger{};
        ledgerStore().planned = int(plans().size());
        ledgerStore().fault = t_.bad ? "bad-result" : "";
    }

    PeerActions ready() {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.round >= int(plans().size())) return out;
        const Plan& plan = plans()[size_t(t_.round)];
        Plan& pl = t_.plan;
        pl = plan;
        pl.player = swapped(t_, plan.player);
        pl.comp = swapped(t_, plan.comp);
        pl.wall = swapped(t_, plan.wall);
        pl.choice = swapped(t_, plan.choice);
        pl.haiDi = swapped(t_, plan.haiDi);
        pl.bao = swapped(t_, plan.bao);
        t_.player = Seat{pl.player, {}, false, {}, 0};
        t_.comp = Seat{pl.comp, {}, false, {}, 0};
        t_.thrown = 0;
        t_.wall.assign(pl.wall.begin(), pl.wall.end());
        t_.baoPai = {pl.bao};
        t_.drawn = t_.lastDiscard = -1;
        t_.choiceDone = pl.choice.empty();
        t_.offer = Offer{};
        t_.phase = Phase::Change;
        LeRecord r(40);
        r.u32(0, kBetIndex);
        putTiles(r, 4, 14, t_.comp.hand);
        putTiles(r, 18, 14, t_.player.hand);
        r.u8(32, 1).u8(33, mahjongByte(pl.bao)).u32(36, 10);
        out.push_back(play_.sealed(kDeal, r.b));
        return out;
    }

    PeerActions changed() {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase != Phase::Change) return out;
        LeRecord r(28);
        putTiles(r, 0, 14, t_.comp.hand);
        putTiles(r, 14, 14, t_.player.hand);
        out.push_back(play_.sealed(kChanged, r.b));
        playerDraws(out);
        return out;
    }

    PeerActions moPai() {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase == Phase::OwnWin) {
            // The win is passed: the drawn tile goes into the hand.
            t_.player.hand.push_back(t_.drawn);
            offerOwnTurn(out, t_.drawn);
        } else if (t_.phase == Phase::Claim) {
            playerDraws(out);
        } else if (t_.phase == Phase::Rob) {
            // The quad stands: the computer draws its replacement.
            computerTurn(out);
        }
        return out;
    }

    PeerActions chosen(const Bytes& body) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase != Phase::Choice) return out;
        int tile = body.size() > 4 ? mahjongTile(body[4]) : -1;
        // A tile the table did not offer takes the first candidate.
        if (std::find(t_.plan.choice.begin(), t_.plan.choice.end(), tile) == t_.plan.choice.end())
            tile = t_.plan.choice.front();
        auto it = std::find(t_.wall.begin(), t_.wall.end(), tile);
        if (it != t_.wall.end()) t_.wall.erase(it);
        t_.choiceDone = true;
        t_.drawn = tile;
        t_.player.hand.push_back(tile);
        // The dialog put the tile into the hand already.
        offerOwnTurn(out, -1);
        return out;
    }

    PeerActions chea(const Bytes& body) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase != Phase::Claim || !t_.offer.chea) return out;
        const int first = body.size() > 4 ? mahjongTile(body[4]) : -1, d = t_.lastDiscard;
        for (const auto& [a, b] : t_.offer.cheaWith) {
            if (std::min(a, d) != first) continue;
            t_.player.take(a);
            t_.player.take(b);
            t_.comp.discards.pop_back();
            t_.player.melds.push_back({0, std::min({a, b, d}), d, 1});
            std::vector<int> seq{a, b, d};
            std::sort(seq.begin(), seq.end());
            LeRecord r(8);
            r.u8(0, kPlayer).u8(1, mahjongByte(d));
            for (size_t k = 0; k < 3; ++k) r.u8(2 + k, mahjongByte(seq[k]));
            out.push_back(play_.sealed(kCheaNotice, r.b));
            offerAfterClaim(out);
            return out;
        }
        return out;
    }

    PeerActions pen(const Bytes&) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase != Phase::Claim || !t_.offer.pen) return out;
        const int d = t_.lastDiscard;
        t_.player.take(d);
        t_.player.take(d);
        t_.comp.discards.pop_back();
        t_.player.melds.push_back({1, d, -1, 1});
        out.push_back(play_.sealed(kPenNotice, LeRecord(4).u8(0, kPlayer).u8(1, mahjongByte(d)).b));
        offerAfterClaim(out);
        return out;
    }

    PeerActions gun(const Bytes& body) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        const int g = body.size() > 4 ? mahjongTile(body[4]) : -1;
        const auto& offered = t_.offer.gun;
        const auto at = std::find(offered.begin(), offered.end(), g);
        if (at == offered.end()) return out;
        const int gunType = t_.offer.gunType[size_t(at - offered.begin())];
        Seat& me = t_.player;
        if (t_.phase == Phase::OwnWin) me.hand.push_back(t_.drawn);
        if (gunType == 0) {
            for (int k = 0; k < 3; ++k) me.take(g);
            if (!t_.comp.discards.empty()) t_.comp.discards.pop_back();
            me.melds.push_back({2, g, -1, 0});
        } else {
            auto pung = std::find_if(me.melds.begin(), me.melds.end(), [g](const Meld& md) { return md.type == 1 && md.tile == g; });
            if (pung != me.melds.end()) {
                me.take(g);
                pung->type = 2;
            } else {
                for (int k = 0; k < 4; ++k) me.take(g);
                me.melds.push_back({2, g, -1, 1});
            }
        }
        out.push_back(play_.sealed(kGunNotice,
                                   LeRecord(4).u8(0, kPlayer).u8(1, mahjongByte(g)).u8(2, uint8_t(gunType)).u8(3, kNone).b));
        playerDraws(out);
        return out;
    }

    PeerActions who(const Bytes& body) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase == Phase::Rob) {
            // Only the robbing win takes the offered quad's tile.
            if (body.size() <= 4 || body[4] != 1) return out;
            const int g = t_.robbed;
            auto quad = std::find_if(t_.comp.melds.begin(), t_.comp.melds.end(),
                                     [g](const Meld& md) { return md.type == 2 && md.tile == g; });
            if (quad != t_.comp.melds.end()) t_.comp.melds.erase(quad);
            for (int k = 0; k < 3; ++k) t_.comp.hand.push_back(g);
            t_.player.hand.push_back(g);
            result(out, 2, 2, g);
        } else if (t_.phase == Phase::OwnWin) {
            t_.player.hand.push_back(t_.drawn);
            result(out, 2, 0, t_.drawn);
        } else if (t_.phase == Phase::Claim && t_.offer.who) {
            if (!t_.comp.discards.empty()) t_.comp.discards.pop_back();
            result(out, 2, 1, t_.lastDiscard);
        }
        return out;
    }

    PeerActions send(const Bytes& body) {
        std::lock_guard lock(t_.mutex);
        PeerActions out;
        if (t_.phase != Phase::Discard) return out;
        if (++t_.thrown == t_.plan.dropAt && !t_.dropped) {
            // The throw is lost with the connection: the player is back in the
            // same turn once it logs in again.
            t_.dropped = true;
            --t_.thrown;
            room_.afterLogin(kRestore, restoreBody());
            out.push_back(PeerAction::close());
            return out;
        }
        int tile = body.size() > 4 ? mahjongTile(body[4]) : -1;
        const bool listen = body.size() > 5 && body[5] == 1;
        // A tile the hand does not hold: the one drawn, as the table's clock would throw.
        if (t_.player.count(tile) == 0) tile = t_.player.count(t_.drawn) ? t_.drawn : t_.player.hand.back();
        t_.player.take(tile);
        t_.player.discards.push_back(tile);
        if (listen && !t_.player.ready && !mahjongWaits(t_.player.hand).empty()) {
            t_.player.ready = true;
            t_.player.readyDiscard = int(t_.player.discards.size());
        }
        t_.lastDiscard = tile;
        if (mahjongWins(t_.comp.with(tile))) {
            t_.comp.hand.push_back(tile);
            result(out, 1, 1, tile);
            return out;
        }
        computerTurn(out);
        return out;
    }

private:
    // 155, after the 8-byte head: the table in the player's turn to throw.
    Bytes restoreBody() const {
        LeRecord r(392);
        r.u32(0, 7).u64(8, uint64_t(HallTopUp::kStartBalance)).u8(16, 0);
        putTiles(r, 17, 14, t_.comp.hand);
        putMelds(r, 31, t_.comp.melds);
        // The drawn tile stands last, where the table shows it.
        std::vector<int> hand = t_.player.hand;
        if (t_.drawn >= 0) {
            auto it = std::find(hand.begin(), hand.end(), t_.drawn);
            if (it != hand.end()) hand.erase(it);
        }
        std::sort(hand.begin(), hand.end());
        if (t_.drawn >= 0) hand.push_back(t_.drawn);
        putTiles(r, 47, 14, hand, false);
        putMelds(r, 61, t_.player.melds);
        for (size_t k = 0; k < 5; ++k) r.u8(77 + k, k < t_.baoPai.size() ? mahjongByte(t_.baoPai[k]) : kNone);
        putTiles(r, 82, 16, t_.comp.discards, false);
        putTiles(r, 98, 16, t_.player.discards, false);
        r.u8(114, uint8_t(t_.player.readyDiscard)).u8(115, uint8_t(t_.comp.readyDiscard));
        r.u8(136, t_.lastDiscard >= 0 ? mahjongByte(t_.lastDiscard) : kNone);
        r.u8(137, t_.drawn >= 0 ? mahjongByte(t_.drawn) : kNone);
        r.u8(138, t_.player.ready).u8(152, t_.comp.ready);
        for (size_t k = 0; k < 13; ++k) r.u8(139 + k, kNone).u8(153 + k, kNone);
        // The turn's offer, as the last 147 had it.
        const Offer& o = t_.offer;
        const bool gun = !o.gun.empty(), ting = !o.ting.empty();
        r.u8(166, uint8_t(int(gun) + int(ting))).u8(169, gun).u8(170, ting);
        r.u8(173, kNone);
        for (size_t k = 0; k < 6; ++k) r.u8(175 + k, kNone);
        r.u8(181, kNone).u8(182, uint8_t(std::min<size_t>(o.gun.size(), 3)));
        for (size_t k = 0; k < 3; ++k) {
            r.u8(183 + k, k < o.gun.size() ? mahjongByte(o.gun[k]) : kNone);
            r.u8(186 + k, k < o.gun.size() ? uint8_t(o.gunType[k]) : kNone);
        }
        r.u8(189, uint8_t(std::min<size_t>(o.ting.size(), 14)));
        for (size_t k = 0; k < 14; ++k) {
            r.u8(190 + k, k < o.ting.size() ? mahjongByte(o.ting[k].first) : kNone);
            putTiles(r, 204 + 13 * k, 13, k < o.ting.size() ? o.ting[k].second : std::vector<int>{});
        }
        return r.b;
    }

    // The player's next tile: the tile-choice dialog for its first draw when
    // the round has one, else the wall's next tile, a win offered first.
    void playerDraws(PeerActions& out) {
        if (!t_.choiceDone) {
            t_.phase = Phase::Choice;
            LeRecord r(36);
            for (size_t k = 0; k < 36; ++k) r.u8(k, kNone);
            // One list a suit (the dialog sorts them again by the byte).
            std::array<size_t, 4> used{};
            for (int c : t_.plan.choice) {
                const size_t suit = size_t(suitOf(c));
                if (used[suit] < 9) r.u8(9 * suit + used[suit]++, mahjongByte(c));
            }
            out.push_back(play_.sealed(kChoice, r.b));
            return;
        }
        if (t_.wall.empty()) {
            wallEnds(out);
            return;
        }
        const int tile = t_.wall.front();
        t_.wall.pop_front();
        t_.drawn = tile;
        if (mahjongWins(t_.player.with(tile))) {
            t_.offer = Offer{};
            t_.offer.who = true;
            t_.phase = Phase::OwnWin;
            out.push_back(play_.sealed(kOffer, offerBody(t_.offer)));
            out.push_back(play_.sealed(kTurn, turnBody(kPlayer, tile, 1)));
            return;
        }
        t_.player.hand.push_back(tile);
        offerOwnTurn(out, tile);
    }

    // The player's turn with the tile in the hand: its quads and ready-hand
    // discards are offered, then it throws.
    void offerOwnTurn(PeerActions& out, int shownDraw) {
        Offer o;
        const auto c = counts(t_.player.hand);
        for (size_t t = 0; t < 34; ++t) {
            if (c[t] == 4) o.gun.push_back(int(t)), o.gunType.push_back(1);
            for (const Meld& md : t_.player.melds)
                if (md.type == 1 && md.tile == int(t) && c[t] >= 1) o.gun.push_back(int(t)), o.gunType.push_back(1);
        }
        if (!t_.player.ready) o.ting = tingOptions(t_.player.hand);
        t_.offer = o;
        t_.phase = Phase::Discard;
        out.push_back(play_.sealed(kOffer, offerBody(o)));
        out.push_back(play_.sealed(kTurn, turnBody(kPlayer, shownDraw, 0)));
    }

    // After a sequence or a triplet: the player throws without drawing.
    void offerAfterClaim(PeerActions& out) {
        Offer o;
        if (!t_.player.ready) o.ting = tingOptions(t_.player.hand);
        t_.offer = o;
        t_.phase = Phase::Discard;
        t_.drawn = -1;
        out.push_back(play_.sealed(kOffer, offerBody(o)));
        out.push_back(play_.sealed(kTurn, turnBody(kPlayer, -1, 2)));
    }

    static std::vector<std::pair<int, std::vector<int>>> tingOptions(const std::vector<int>& hand) {
        std::vector<std::pair<int, std::vector<int>>> out;
        std::vector<int> tried;
        for (int t : hand) {
            if (std::find(tried.begin(), tried.end(), t) != tried.end()) continue;
            tried.push_back(t);
            std::vector<int> rest = hand;
            rest.erase(std::find(rest.begin(), rest.end(), t));
            std::vector<int> waits = mahjongWaits(rest);
            if (!waits.empty()) out.emplace_back(t, std::move(waits));
        }
        return out;
    }

    void computerTurn(PeerActions& out) {
        if (t_.wall.empty()) {
            wallEnds(out);
            return;
        }
        const int tile = t_.wall.front();
        t_.wall.pop_front();
        out.push_back(play_.sealed(kTurn, turnBody(kComputer, tile, 0)));
        t_.comp.hand.push_back(tile);
        if (mahjongWins(t_.comp.hand)) {
            result(out, 1, 0, tile);
            return;
        }
        if (t_.comp.count(tile) == 4) {
            computerQuad(out, tile);
            return;
        }
        const int d = t_.comp.hand[size_t(mahjongLeastUseful(t_.comp.hand))];
        t_.comp.take(d);
        t_.comp.discards.push_back(d);
        t_.lastDiscard = d;
        const bool declares = computerDeclares(out);
        out.push_back(play_.sealed(kDiscarded, LeRecord(4).u8(0, kComputer).u8(1, mahjongByte(d)).u8(2, declares).b));
        // What the player may take of it.
        Offer o;
        o.who = mahjongWins(t_.player.with(d));
        if (!t_.player.ready) {
            const int n = t_.player.count(d);
            o.pen = n >= 2;
            if (n >= 3) o.gun.push_back(d), o.gunType.push_back(0);
            if (d < 27) {
                const int r = d % 9;
                auto has = [this](int x) { return t_.player.count(x) > 0; };
                if (r >= 2 && has(d - 2) && has(d - 1)) o.cheaWith.emplace_back(d - 2, d - 1);
                if (r >= 1 && r <= 7 && has(d - 1) && has(d + 1)) o.cheaWith.emplace_back(d - 1, d + 1);
                if (r <= 6 && has(d + 1) && has(d + 2)) o.cheaWith.emplace_back(d + 1, d + 2);
                o.chea = !o.cheaWith.empty();
            }
        }
        if (o.any()) {
            t_.offer = o;
            t_.phase = Phase::Claim;
            out.push_back(play_.sealed(kOffer, offerBody(o, d)));
            out.push_back(play_.sealed(kTurn, turnBody(kPlayer, -1, 1)));
            return;
        }
        playerDraws(out);
    }

    // 154 before the discard that declares it: the seat (LE32), then the 13
    // tiles the computer's hand waits on, 0xFF after the last.
    bool computerDeclares(PeerActions& out) {
        if (!t_.plan.compDeclares || t_.comp.ready) return false;
        const std::vector<int> waits = mahjongWaits(t_.comp.hand);
        if (waits.empty()) return false;
        t_.comp.ready = true;
        t_.comp.readyDiscard = int(t_.comp.discards.size());
        LeRecord r(17);
        r.u32(0, kComputer);
        for (size_t k = 0; k < 13; ++k) r.u8(4 + k, k < waits.size() ? mahjongByte(waits[k]) : kNone);
        out.push_back(play_.sealed(kListen, r.b));
        return true;
    }

    // The computer makes a quad of the fourth tile it drew. A player who wins
    // on that tile is offered to rob it; else (or when the player passes) the
    // computer draws its replacement.
    void computerQuad(PeerActions& out, int tile) {
        for (int k = 0; k < 4; ++k) t_.comp.take(tile);
        t_.comp.melds.push_back({2, tile, -1, 1});
        out.push_back(play_.sealed(kGunNotice,
                                   LeRecord(4).u8(0, kComputer).u8(1, mahjongByte(tile)).u8(2, 1).u8(3, kNone).b));
        if (!mahjongWins(t_.player.with(tile))) {
            computerTurn(out);
            return;
        }
        Offer o;
        o.qiang = true;
        t_.offer = o;
        t_.robbed = tile;
        t_.phase = Phase::Rob;
        out.push_back(play_.sealed(kOffer, offerBody(o)));
        out.push_back(play_.sealed(kTurn, turnBody(kPlayer, -1, 1)));
    }

    // The wall is out: a ready player plays the hai di game on the board's
    // tiles, winning on the first that completes the hand; else a drawn game.
    void wallEnds(PeerActions& out) {
        if (!t_.player.ready || t_.plan.haiDi.empty()) {
            result(out, 0, 0, -1);
            return;
        }
        const std::vector<int> waits = mahjongWaits(t_.player.hand);
        LeRecord r(32);
        int won = -1;
        for (size_t k = 0; k < kHaiDiTiles; ++k) {
            const int tile = k < t_.plan.haiDi.size() ? t_.plan.haiDi[k] : -1;
            const bool hu = std::find(waits.begin(), waits.end(), tile) != waits.end();
            r.u8(8 + k, tile >= 0 ? mahjongByte(tile) : kNone).u8(18 + k, hu);
            if (k < 3 && won < 0) {
                r.u8(28 + k, hu ? 1 : (k == 2 ? 2 : 0));
                if (hu) won = tile;
            }
        }
        out.push_back(play_.sealed(kHaiDi, r.b));
        if (won < 0) {
            result(out, 4, 0, -1, true);
            return;
        }
        t_.player.hand.push_back(won);
        result(out, 3, 0, won, true);
    }

    // 150, after the 8-byte head: the round as the table decided it.
    void result(PeerActions& out, int32_t type, int8_t whoType, int winTile, bool haiDi = false) {
        t_.phase = Phase::Over;
        ++t_.round;
        const bool playerWon = type == 2 || type == 3;
        const Seat& winner = type == 1 ? t_.comp : t_.player;
        std::vector<std::pair<int, int>> fans;
        if (type != 0 && type != 4) {
            fans.emplace_back(kFanWin, 1);
            if (whoType == 0) fans.emplace_back(kFanSelfDrawn, 1);
            int melds = 0;
            for (const Meld& md : winner.melds) melds += md.type >= 1;
            if (melds) fans.emplace_back(kFanMeld, melds);
            if (winner.ready) fans.emplace_back(kFanReady, 1);
            int bao = 0;
            for (int b : t_.baoPai) bao += winner.count(b);
            if (bao) fans.emplace_back(kFanBao, bao);
            if (type == 3) fans.emplace_back(kFanHaiDi, 2);
        }
        int32_t total = 0;
        for (const auto& f : fans) total += f.second;
        const int32_t coins = total * betPoint(kBetIndex) * (playerWon ? 1 : -1);
        const int32_t haiDiWin = type == 3 ? 2 * betPoint(kBetIndex) : 0;

        // The computer's win may bring the dui hua game: its hand's first tiles, one flower each.
        if (type == 1 && t_.plan.duiHua) {
            LeRecord d(20);
            for (size_t k = 0; k < 10; ++k) d.u8(k, mahjongByte(t_.comp.hand[k % t_.comp.hand.size()])).u8(10 + k, 1);
            out.push_back(play_.sealed(kDuiHua, d.b));
        }
        LeRecord r(176);
        r.u32(0, uint32_t(type)).u8(4, uint8_t(whoType));
        putTiles(r, 5, 14, t_.comp.hand);
        putMelds(r, 19, t_.comp.melds);
        putTiles(r, 35, 14, t_.player.hand);
        putMelds(r, 49, t_.player.melds);
        uint8_t tileByte = winTile >= 0 ? mahjongByte(winTile) : kNone;
        r.u8(65, t_.bad && winTile >= 0 ? kNoSuchTile : tileByte);
        t_.bad = t_.bad && winTile < 0;
        r.u32(68, uint32_t(coins)).u32(72, uint32_t(haiDiWin));
        for (size_t k = 0; k < 15; ++k) {
            r.u8(76 + k, k < fans.size() ? uint8_t(fans[k].first) : kNone);
            if (k < fans.size()) r.u32(92 + 4 * k, uint32_t(fans[k].second));
        }
        r.u32(152, uint32_t(total)).u32(160, kBetIndex).u32(172, 10);
        out.push_back(play_.sealed(kResult, r.b));

        MahjongRoundLedger l;
        l.resultType = type;
        l.whoType = whoType;
        l.winTile = tileByte;
        l.score = coins;
        l.haiDiWin = haiDiWin;
        std::vector<int> hand = t_.player.hand;
        std::sort(hand.begin(), hand.end());
        for (int t : hand) l.playerHand.push_back(mahjongByte(t));
        l.haiDi = haiDi;
        l.tileChoice = !t_.plan.choice.empty();
        l.duiHua = t_.plan.duiHua && type == 1;
        std::lock_guard lock(ledgerMutex());
        ledgerStore().rounds.push_back(std::move(l));
    }

    LocalCentre& room_;
    FramedServer& play_;
    Table t_;
};

}  // namespace

uint8_t mahjongByte(int tile) {
    if (tile < 0 || tile > 33) return kNone;
    return uint8_t((tile % 9 + 1) | (tile / 9) << 4);
}

int mahjongTile(uint8_t byte) {
    const int suit = byte >> 4, rank = byte & 15;
    if (suit > 3 || rank < 1 || rank > (suit == 3 ? 7 : 9)) return -1;
    return suit * 9 + rank - 1;
}

bool mahjongWins(const std::vector<int>& tiles) {
    if (tiles.size() % 3 != 2) return false;
    auto c = counts(tiles);
    for (size_t t = 0; t < 34; ++t) {
        if (c[t] < 2) continue;
        c[t] -= 2;
        const bool ok = allSets(c);
        c[t] += 2;
        if (ok) return true;
    }
    return false;
}

std::vector<int> mahjongWaits(const std::vector<int>& tiles) {
    std::vector<int> out;
    if (tiles.size() % 3 != 1) return out;
    const auto c = counts(tiles);
    for (int t = 0; t < 34; ++t) {
        if (c[size_t(t)] >= 4) continue;
        std::vector<int> with = tiles;
        with.push_back(t);
        if (mahjongWins(with)) out.push_back(t);
    }
    return out;
}

int mahjongLeastUseful(const std::vector<int>& tiles) {
    int best = -1, bestPartners = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int t = tiles[i];
        int partners = 0;
        for (size_t j = 0; j < tiles.size(); ++j) {
            if (j == i) continue;
            const int u = tiles[j];
            if (u == t || (t < 27 && suitOf(u) == suitOf(t) && std::abs(u - t) <= 2)) ++partners;
        }
        if (best < 0 || partners < bestPartners || (partners == bestPartners && t >= tiles[size_t(best)])) {
            best = int(i);
            bestPartners = partners;
        }
    }
    return best;
}

MahjongLedger mahjongLedger() {
    std::lock_guard lock(ledgerMutex());
    return ledgerStore();
}

void mahjongOperator(LocalCentre& room) {
    // 105 after the seating: 30 bet scopes 100, 101, ..., the bet index at 140.
    LeRecord info(160);
    for (size_t k = 0; k < 30; ++k) info.u32(4 * k, uint32_t(betPoint(int32_t(k))));
    info.u32(140, kBetIndex);
    room.afterSitDown(kInfo, info.b);
    FramedServer& play = room.play();
    auto table = std::make_shared<MahjongTable>(room, room.room().gameId);
    room.keep(table);
    MahjongTable* t = table.get();
    play.on(kReady, [t](const ReceivedFrame&) { return t->ready(); });
    play.on(kChange, [t](const ReceivedFrame&) { return t->changed(); });
    play.on(kMoPai, [t](const ReceivedFrame&) { return t->moPai(); });
    play.on(kChosen, [t](const ReceivedFrame& f) { return t->chosen(f.body()); });
    play.on(kChea, [t](const ReceivedFrame& f) { return t->chea(f.body()); });
    play.on(kPen, [t](const ReceivedFrame& f) { return t->pen(f.body()); });
    play.on(kGun, [t](const ReceivedFrame& f) { return t->gun(f.body()); });
    play.on(kWho, [t](const ReceivedFrame& f) { return t->who(f.body()); });
    play.on(kSend, [t](const ReceivedFrame& f) { return t->send(f.body()); });
}

}  // namespace localop
