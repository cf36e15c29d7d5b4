#pragma once
// The local operator's table games: roulette (31), blackjack (21) and video
// poker (32). Each plays rounds on the room's play server from its own byte
// layouts (little-endian, after the inner head), draws its results from a
// generator seeded per room, and pays by its own small rule, apart from the
// client's code. With `badResult` the first round's answer names a pocket or
// a card that does not exist.
//
//   tableRules() = {7, false};
//   room = op.openRoom({31, 1});   // the stand-in reads the rules here
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

struct TableRules {
    uint32_t seed = 0;
    bool badResult = false;
    // The round's answer that never comes (the older slot title's second spin).
    bool lostResult = false;
    // The fishing table's ports name one nothing listens on; its login is refused.
    bool tablePortRefused = false;
    bool tableLoginRefused = false;
    // The content folder the stand-ins read a game's own files from (the slot titles' reel strips).
    std::string contentRoot = {};
    // The jackpot slot title's third spin pays one more than its board.
    bool wrongPayout = false;
    // The slot titles' scenario spins stop freely, so no feature is dealt on them.
    bool withheldFeatures = false;
};
// What the table stand-ins use for the next room they script.
TableRules& tableRules();
// The generator of a game's room, from the rules' seed and the game.
std::mt19937 tableGenerator(int32_t gameId);

// Roulette: 70 bet (round i32, pocket i32, stake i32); 71 result (round i32,
// pocket i32 0-37, payout i32). A hit pays 36 times the stake. Once the player
// is seated the group channel tells the table its news (72: the text of
// kRouletteNews behind the head). The player sits on server seat 2 with a
// neighbour on 0 and one on 3, who leaves right away.
void rouletteOperator(LocalCentre& room);
inline constexpr uint8_t kRouletteNewsType = 72;
inline constexpr const char* kRouletteNews = "Ines won 360 on 17 at table 2";

// Blackjack: 90 bet (round, stake); 91 deal (round, player's two cards, the
// dealer's up card and his hole card 0 = face down); 92 hit (round) -> 93
// (round, card, 3 spare); 94 stand (round); 95 settle (round, dealer's card
// count, 8 dealer cards, outcome 0 lost 1 push 2 won 3 blackjack, 2 spare,
// payout i32). Card: suit << 4 | value (1 ace .. 13 king, suit 0-3). The
// player sits on server seat 3 beside two neighbours (208), one of whom leaves
// (227) with the first round; each settlement follows the session's round
// result 237 (round, balance i64: the table's purse of 5000 plus each round's
// payout less its stake).
void blackjackOperator(LocalCentre& room);

// Video poker: 80 deal (round, stake); 81 hand (round, 5 cards, 3 spare); 82
// draw (round, 5 hold flags, 3 spare); 83 final (round, 5 cards, class, 2
// spare, payout i32). Card: suit << 5 | value; the deck holds the two jokers,
// 16 and 17, wild. The first twelve rounds deal a listed kind of hand each
// (made hands, draws, pairs, jokers) in seeded suits and order; later rounds
// deal freely, the small joker on every second one.
void videoPokerOperator(LocalCentre& room);

// The operator's own reading of a five-card hand (the game's class numbers:
// 1 nothing .. 10 royal flush, 11 five of a kind; jokers wild; 0 for what is
// no hand: not five cards, or a code that is no card) and of a blackjack
// hand's total.
int32_t pokerClass(const std::vector<uint8_t>& cards);
int32_t blackjackTotal(const std::vector<uint8_t>& cards);

}  // namespace localop
