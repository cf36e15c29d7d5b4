#pragma once
// The local operator's mahjong table (game 20): the computer's seat and the
// judge of every round. It plays a fixed set of rounds, one after another,
// each from a stacked wall (its three suits swapped round as the room's seed
// draws), and decides each by its own rules: a hand wins with four sets and a
// pair; a discard may be taken for a sequence, a triplet or a quad, or to
// win; a drawn tile may make a quad or a win; a discard that leaves a ready
// hand may declare it; a wall that runs out draws the game, and a player with
// a ready hand then plays the hai di game. The computer wins whenever it can
// and otherwise throws its most isolated tile; the fourth of a tile it holds
// three of makes a quad, which a player waiting on that tile may rob; in the
// round made for it, a throw that leaves the computer ready declares it. What
// it decided is kept in a ledger the main run holds the client's result
// panels against. With
// `badResult` the first result names a winning tile that does not exist.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

// Tile numbers 0-33 (suit * 9 + rank - 1; suit 3 the seven honours); the
// wire's tile byte is suit << 4 | rank, 0xFF none.
uint8_t mahjongByte(int tile);
int mahjongTile(uint8_t byte);  // -1 for a byte that names no tile

// Whether the concealed tiles (3k + 2 of them) make k sets and a pair.
bool mahjongWins(const std::vector<int>& tiles);
// The tiles that would complete 3k + 1 concealed tiles.
std::vector<int> mahjongWaits(const std::vector<int>& tiles);
// How many tiles of the hand are the same as or next to (within two, in one
// suit) tile `i`'s; the least has the fewest, ties going to the highest tile.
int mahjongLeastUseful(const std::vector<int>& tiles);

struct MahjongRoundLedger {
    // 0 drawn, 1 the computer won, 2 the player won, 3 the player won the hai di game, 4 lost it
    int32_t resultType = 0;
    int8_t whoType = 0;      // 1 on a discard, 2 robbing the computer's quad, 0 self-drawn
    uint8_t winTile = 0xFF;
    int32_t score = 0;      // the player's coins of the round, the hai di game's beside
    int32_t haiDiWin = 0;
    std::vector<uint8_t> playerHand;  // the player's concealed tiles, ascending
    bool haiDi = false, tileChoice = false, duiHua = false;
};

struct MahjongLedger {
    std::vector<MahjongRoundLedger> rounds;
    int planned = 0;     // rounds the table deals
    std::string fault;   // the operator fault played ("bad-result"); empty: none
};

// The last mahjong table's ledger (a copy; empty before any table opened).
MahjongLedger mahjongLedger();

void mahjongOperator(LocalCentre& room);

}  // namespace localop
