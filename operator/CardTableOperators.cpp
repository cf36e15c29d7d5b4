#include "operator/CardTableOperators.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <random>

#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kRouletteBet = 70, kRouletteResult = 71;
constexpr int32_t kRouletteWinRound = 2;
constexpr uint8_t kRouletteSeat = 2;
const LocalCentre::Player kRouletteStays{3101, "Tomas", 88000, 0}, kRouletteLeaves{3102, "Mira", 36000, 3};
constexpr uint8_t kBjBet = 90, kBjDeal = 91, kBjHit = 92, kBjCard = 93, kBjStand = 94, kBjSettle = 95;
constexpr uint8_t kVpDeal = 80, kVpHand = 81, kVpDraw = 82, kVpFinal = 83;
constexpr int32_t kPockets = 38;
constexpr uint8_t kSmallJoker = 16, kBigJoker = 17;
constexpr uint8_t kRoundResult = 237;
// The blackjack table's purse, the player's server seat and his neighbours.
constexpr int64_t kBlackjackPurse = 5000;
constexpr uint8_t kBlackjackSeat = 3;
const LocalCentre::Player kBlackjackStays{3001, "Ines", 42000, 1}, kBlackjackLeaves{3002, "Bruno", 27000, 4};

bool isJoker(uint8_t c) { return c == kSmallJoker || c == kBigJoker; }

// A fresh deck in the generator's order; `suitShift` places the suit.
std::vector<uint8_t> shuffledDeck(std::mt19937& gen, int suitShift, bool jokers = false) {
    std::vector<uint8_t> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) deck.push_back(uint8_t(suit << suitShift | value));
    if (jokers) deck.insert(deck.end(), {kSmallJoker, kBigJoker});
    for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[gen() % (i + 1)]);
    return deck;
}

// Each room's state lives with its handlers; they run on the server's thread.
template <class State>
std::shared_ptr<State> stateFor(int32_t gameId) {
    auto s = std::make_shared<State>();
    s->gen = tableGenerator(gameId);
    s->bad = tableRules().badResult;
    return s;
}

// A table's room: its generator, and for the card tables the deck of the round.
struct CardState {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false;
    int32_t round = 0, stake = 0;
    std::vector<uint8_t> deck;
    // A bet's round and stake, and a fresh deck for its round.
    void newRound(const Bytes& body, int suitShift, bool jokers = false) {
        round = leInt32(body, 0);
        stake = leInt32(body, 4);
        deck = shuffledDeck(gen, suitShift, jokers);
    }
    uint8_t draw() {
        const uint8_t c = deck.back();
        deck.pop_back();
        return c;
    }
};

struct BlackjackState : CardState {
    std::vector<uint8_t> player, dealer;
    int64_t balance = kBlackjackPurse;
};

struct PokerState : CardState {
    std::vector<uint8_t> hand;
};

// The operator's pay rules.
int32_t pokerMultiple(int32_t cls) {
    static constexpr int32_t kTable[] = {0, 0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 500};
    return cls >= 1 && cls <= 11 ? kTable[cls] : 0;
}

// 0 lost, 1 push, 2 won, 3 blackjack; with the payout (stake back included).
std::pair<uint8_t, int32_t> blackjackSettle(const BlackjackState& s) {
    const int32_t p = blackjackTotal(s.player), d = blackjackTotal(s.dealer);
    const bool natural = s.player.size() == 2 && p == 21;
    if (p > 21) return {0, 0};
    if (natural && !(s.dealer.size() == 2 && d == 21)) return {3, s.stake * 5 / 2};
    if (d > 21 || p > d) return {2, s.stake * 2};
    if (p == d) return {1, s.stake};
    return {0, 0};
}

Bytes settleBody(BlackjackState& s) {
    const auto [outcome, payout] = blackjackSettle(s);
    LeRecord r(20);
    r.u32(0, uint32_t(s.round)).u8(4, uint8_t(s.dealer.size()));
    for (size_t k = 0; k < s.dealer.size() && k < 8; ++k) r.u8(5 + k, s.dealer[k]);
    r.u8(13, outcome).u32(16, uint32_t(payout));
    return r.b;
}

}  // namespace

TableRules& tableRules() {
    static TableRules rules;
    return rules;
}

std::mt19937 tableGenerator(int32_t gameId) { return std::mt19937(tableRules().seed * 1000u + uint32_t(gameId)); }

namespace {

// A hand of suited cards only; a value may repeat (a joker's stand-in).
int32_t suitedClass(const std::vector<uint8_t>& cards) {
    int counts[14] = {};
    int suits[4] = {};
    for (uint8_t c : cards) {
        ++counts[c & 0x0F];
        ++suits[(c >> 5) & 3];
    }
    std::vector<int> groups;
    int lo = 14, hi = 0;
    for (int v = 1; v <= 13; ++v)
        if (counts[v] > 0) {
            groups.push_back(counts[v]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    std::sort(groups.rbegin(), groups.rend());
    if (groups[0] == 5) return 11;
    const bool flush = *std::max_element(std::begin(suits), std::end(suits)) == 5;
    const bool broadway = groups.size() == 5 && counts[1] && counts[10] && counts[11] && counts[12] && counts[13];
    const bool straight = groups.size() == 5 && (hi - lo == 4 || broadway);
    if (straight && flush) return broadway ? 10 : 9;
    if (groups[0] == 4) return 8;
    if (groups[0] == 3 && groups[1] == 2) return 7;
    if (flush) return 6;
    if (straight) return 5;
    if (groups[0] == 3) return 4;
    if (groups[0] == 2 && groups[1] == 2) return 3;
    if (groups[0] == 2) {
        for (int v : {1, 11, 12, 13})
            if (counts[v] == 2) return 2;
    }
    return 1;
}

}  // namespace

// A joker stands for whichever card makes the best hand: every stand-in is tried.
int32_t pokerClass(const std::vector<uint8_t>& cards) {
    // Five cards, each a joker or suit << 5 | value 1-13 with bit 4 clear.
    const auto noCard = [](uint8_t c) { return !isJoker(c) && ((c & 0x90) != 0 || (c & 0x0F) < 1 || (c & 0x0F) > 13); };
    if (cards.size() != 5 || std::any_of(cards.begin(), cards.end(), noCard)) return 0;
    const auto joker = std::find_if(cards.begin(), cards.end(), isJoker);
    if (joker == cards.end()) return suitedClass(cards);
    std::vector<uint8_t> tried = cards;
    const size_t at = size_t(joker - cards.begin());
    int32_t best = 1;
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            tried[at] = uint8_t(suit << 5 | value);
            best = std::max(best, pokerClass(tried));
        }
    return best;
}

int32_t blackjackTotal(const std::vector<uint8_t>& cards) {
    int32_t total = 0;
    bool ace = false;
    for (uint8_t c : cards) {
        const int32_t v = c & 0x0F;
        total += std::min(v, 10);
        ace = ace || v == 1;
    }
    return ace && total + 10 <= 21 ? total + 10 : total;
}

void rouletteOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto s = stateFor<CardState>(31);
    const std::string news = kRouletteNews;
    room.groupAfterSitDown(kRouletteNewsType, Bytes(news.begin(), news.end()));
    // The player sits on server seat 2 between two neighbours; one of them
    // gets up as the player sits down.
    room.seatAs(kRouletteSeat, 1);
    const Bytes players = LocalCentre::playerList({kRouletteStays, kRouletteLeaves});
    room.afterSitDown(208, Bytes(players.begin() + kInnerHeadSize, players.end()));
    const Bytes leave = LocalCentre::leaveNotice(kRouletteLeaves.userId, 0, kRouletteLeaves.seat);
    room.afterSitDown(227, Bytes(leave.begin() + kInnerHeadSize, leave.end()));
    play.on(kRouletteBet, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        const Bytes body = f.body();
        const int32_t round = leInt32(body, 0), bet = leInt32(body, 4), stake = leInt32(body, 8);
        int32_t pocket = int32_t(s->gen() % kPockets);
        // The second round lands on the player's pocket: a run sees a straight win paid.
        if (round == kRouletteWinRound && bet >= 0 && bet < kPockets) pocket = bet;
        if (s->bad) pocket = kPockets;
        s->bad = false;
        const int32_t payout = pocket == bet ? stake * 36 : 0;
        return PeerActions{play.sealed(
            kRouletteResult, LeRecord(12).u32(0, uint32_t(round)).u32(4, uint32_t(pocket)).u32(8, uint32_t(payout)).b)};
    });
}

namespace {

// The session's round result with the player's balance, then the settlement;
// with the first round's, the neighbour who leaves goes.
PeerActions settled(FramedServer& play, BlackjackState& s) {
    const Bytes body = settleBody(s);
    s.balance += int64_t(leInt32(body, 16)) - s.stake;
    PeerActions out{play.sealed(kRoundResult, LeRecord(12).u32(0, uint32_t(s.round)).u64(4, uint64_t(s.balance)).b)};
    if (s.round == 1) {
        const Bytes leave = LocalCentre::leaveNotice(kBlackjackLeaves.userId, 0, kBlackjackLeaves.seat);
        out.push_back(play.sealed(227, Bytes(leave.begin() + kInnerHeadSize, leave.end())));
    }
    out.push_back(play.sealed(kBjSettle, body));
    return out;
}

}  // namespace

void blackjackOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto s = stateFor<BlackjackState>(21);
    // The player sits on server seat 3, his neighbours on 1 and 4.
    room.seatAs(kBlackjackSeat, 1);
    const Bytes players = LocalCentre::playerList({kBlackjackStays, kBlackjackLeaves});
    room.afterSitDown(208, Bytes(players.begin() + kInnerHeadSize, players.end()));
    play.on(kBjBet, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        s->newRound(f.body(), 4);
        s->player = {s->draw()};
        s->dealer = {s->draw()};
        s->player.push_back(s->draw());
        s->dealer.push_back(s->draw());
        LeRecord r(8);
        r.u32(0, uint32_t(s->round)).u8(4, s->player[0]).u8(5, s->player[1]).u8(6, s->dealer[0]).u8(7, 0);
        if (s->bad) r.u8(5, 0x0E);  // value 14: no card
        s->bad = false;
        return PeerActions{play.sealed(kBjDeal, r.b)};
    });
    play.on(kBjHit, [&play, s](const ReceivedFrame&) {
        std::lock_guard lock(s->mutex);
        s->player.push_back(s->draw());
        PeerActions out{play.sealed(kBjCard, LeRecord(8).u32(0, uint32_t(s->round)).u8(4, s->player.back()).b)};
        if (blackjackTotal(s->player) > 21)
            for (auto& a : settled(play, *s)) out.push_back(std::move(a));
        return out;
    });
    play.on(kBjStand, [&play, s](const ReceivedFrame&) {
        std::lock_guard lock(s->mutex);
        // The dealer draws to 17 and stands on every 17.
        while (blackjackTotal(s->dealer) < 17 && s->dealer.size() < 8) s->dealer.push_back(s->draw());
        return settled(play, *s);
    });
}

namespace {

// The first hands a room deals, one a round, so that a few rounds meet every
// kind of hand a player must read: each card a value (1 ace .. 13 king, 0 the
// small joker) and one of four suit places, which the generator maps onto the
// suits; the cards come in the generator's order. Later rounds deal freely.
struct DealtCard {
    uint8_t value, suitPlace;
};
using DealtHand = std::array<DealtCard, 5>;
constexpr DealtHand kFirstHands[] = {
    {{{13, 0}, {13, 1}, {13, 2}, {4, 3}, {4, 0}}},   // full house
    {{{0, 0}, {7, 0}, {7, 1}, {7, 2}, {2, 3}}},      // three sevens and a joker: four of a kind
    {{{2, 0}, {6, 0}, {9, 0}, {11, 0}, {5, 1}}},     // four to a flush
    {{{5, 0}, {6, 1}, {7, 2}, {8, 3}, {13, 0}}},     // four to a straight, open at both ends
    {{{9, 0}, {9, 1}, {4, 2}, {4, 3}, {12, 0}}},     // two pair
    {{{7, 0}, {7, 1}, {7, 2}, {2, 3}, {11, 0}}},     // three of a kind
    {{{10, 2}, {11, 2}, {12, 2}, {13, 2}, {3, 0}}},  // four to a royal flush
    {{{3, 0}, {3, 1}, {7, 2}, {9, 3}, {13, 0}}},     // a low pair
    {{{2, 1}, {5, 1}, {8, 1}, {11, 1}, {13, 1}}},    // flush
    {{{9, 0}, {10, 1}, {11, 2}, {12, 3}, {13, 0}}},  // straight
    {{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {1, 0}}},      // four of a kind
    {{{0, 0}, {1, 1}, {13, 1}, {12, 1}, {5, 2}}},    // a joker and three to a royal flush
};

// The round's first hand of the list, taken out of the round's deck; false past the list.
bool dealListed(PokerState& s) {
    if (s.round < 1 || size_t(s.round) > std::size(kFirstHands)) return false;
    std::array<int, 4> suits{0, 1, 2, 3};
    for (size_t i = suits.size() - 1; i > 0; --i) std::swap(suits[i], suits[s.gen() % (i + 1)]);
    s.hand.clear();
    for (const DealtCard& c : kFirstHands[s.round - 1])
        s.hand.push_back(c.value == 0 ? kSmallJoker : uint8_t(suits[c.suitPlace] << 5 | c.value));
    for (size_t i = s.hand.size() - 1; i > 0; --i) std::swap(s.hand[i], s.hand[s.gen() % (i + 1)]);
    std::erase_if(s.deck, [&s](uint8_t c) { return std::find(s.hand.begin(), s.hand.end(), c) != s.hand.end(); });
    return true;
}

}  // namespace

void videoPokerOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto s = stateFor<PokerState>(32);
    play.on(kVpDeal, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        s->newRound(f.body(), 5, true);
        if (!dealListed(*s)) {
            // Every second round deals the small joker, so that free rounds meet one too.
            if (s->round % 2 == 0) {
                const auto j = std::find(s->deck.begin(), s->deck.end(), kSmallJoker);
                std::rotate(j, j + 1, s->deck.end());
            }
            s->hand.clear();
            for (size_t k = 0; k < 5; ++k) s->hand.push_back(s->draw());
        }
        LeRecord r(12);
        r.u32(0, uint32_t(s->round));
        for (size_t k = 0; k < 5; ++k) r.u8(4 + k, s->hand[k]);
        if (s->bad) r.u8(6, 0x4E);  // value 14: no card
        s->bad = false;
        return PeerActions{play.sealed(kVpHand, r.b)};
    });
    play.on(kVpDraw, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        const Bytes body = f.body();
        for (size_t k = 0; k < 5 && k < s->hand.size(); ++k)
            if (body.size() <= 4 + k || body[4 + k] == 0) s->hand[k] = s->draw();
        const int32_t cls = pokerClass(s->hand);
        LeRecord r(16);
        r.u32(0, uint32_t(s->round));
        for (size_t k = 0; k < 5; ++k) r.u8(4 + k, s->hand[k]);
        r.u8(9, uint8_t(cls)).u32(12, uint32_t(s->stake * pokerMultiple(cls)));
        return PeerActions{play.sealed(kVpFinal, r.b)};
    });
}

}  // namespace localop
