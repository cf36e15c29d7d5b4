/*
 * Sets up the four kinds of leaderboard by handing Rank_BoardBase a different Shape, type, page
 * size and top count; the fetching itself stays in the base. Instances are created on the first
 * getInst and live until resetInst, after which pointers obtained earlier dangle. Per-game boards
 * sit in a map by game id, while the other kinds have one instance each.
 */
#include "Game_Logic/Lobby/Rank_CoinHelper.h"

#include <algorithm>

#include "PexaBase5/AppInfo.h"

namespace {
std::unique_ptr<Rank_CoinHelper> g_coin;
std::unique_ptr<Rank_LevelHelper> g_level;
std::unique_ptr<Rank_Win123Helper> g_win123;

// Sets just the three values that differ between boards; the remaining Shape fields keep their
// defaults, including the sent gid, own rank and screen lock.
Rank_BoardBase::Shape shapeOf(int32_t msg, int32_t table, int32_t typeId) {
    Rank_BoardBase::Shape s;
    s.msgType = msg;
    s.tableSize = table;
    s.typeId = typeId;
    return s;
}
}  // namespace

// The script-writable statics are read once here, so changing HIDE_USERIDS later does not reach an
// existing board's lstHideUserIds. OPEN_HIDE is read anew for each entry.
Rank_CoinHelper::Rank_CoinHelper()
    : Rank_BoardBase(
          [] {
              auto s = shapeOf(GET_RANK_KINDS_MSG, TOP, 0);
              s.readsOid = false;
              s.hides = true;
              return s;
          }(),
          TYPE, COUNT, TOP),
      lstHideUserIds(HIDE_USERIDS) {}

Rank_CoinHelper* Rank_CoinHelper::getInst() {
    if (!g_coin) g_coin = std::make_unique<Rank_CoinHelper>();
    return g_coin.get();
}

void Rank_CoinHelper::resetInst() { g_coin.reset(); }

bool Rank_CoinHelper::isHidden(int32_t userId) const {
    bool on = OPEN_HIDE == 2 || (OPEN_HIDE == 1 && AppInfo::iAgentId == 100002);
    return on && std::find(lstHideUserIds.begin(), lstHideUserIds.end(), userId) != lstHideUserIds.end();
}

Rank_LevelHelper::Rank_LevelHelper() : Rank_BoardBase(shapeOf(Rank_CoinHelper::GET_RANK_KINDS_MSG, 100, 1), -1, 50, 100) {}

Rank_LevelHelper* Rank_LevelHelper::getInst() {
    if (!g_level) g_level = std::make_unique<Rank_LevelHelper>();
    return g_level.get();
}

void Rank_LevelHelper::resetInst() { g_level.reset(); }

// The game id serves as the board's type, which is the gid that replies are matched by. The table
// holds 10 entries; the base logs and skips anything beyond.
Rank_WinHelper::Rank_WinHelper(int32_t gameId)
    : Rank_BoardBase(shapeOf(Rank_CoinHelper::GET_RANK_KINDS_MSG, 10, 2), gameId, 50, 10) {}

Rank_WinHelper* Rank_WinHelper::getInst(int32_t gameId) {
    auto& inst = m_pDictInsts[gameId];
    if (!inst) inst = std::make_unique<Rank_WinHelper>(gameId);
    return inst.get();
}

// The callbacks are static and outlive the boards, so clearing the map alone would leave them set.
void Rank_WinHelper::resetInst() {
    m_pDictInsts.clear();
    onGetSelfInfo.reset();
    onGetAllInfo.reset();
}

// One reply covers many games, so no gid is sent and each entry brings its own. At three entries
// per game, 1000 slots are enough for 333 games.
Rank_Win123Helper::Rank_Win123Helper()
    : Rank_BoardBase(
          [] {
              auto s = shapeOf(Rank_CoinHelper::GET_RANKING_WIN_FIRST_MSG, kTableSize, 3);
              s.sendsGid = false;
              s.ownRank = false;
              s.lock = false;
              s.topThree = true;
              return s;
          }(),
          0, 50, 3) {}

Rank_Win123Helper* Rank_Win123Helper::getInst() {
    if (!g_win123) g_win123 = std::make_unique<Rank_Win123Helper>();
    return g_win123.get();
}

void Rank_Win123Helper::resetInst() { g_win123.reset(); }

// The map shares the entry object with the table. Rank 1 of game 7 is stored under "7_1", the same
// key getRankDataByGameId builds.
void Rank_Win123Helper::onStored(const std::shared_ptr<RankDataPlus>& entry) {
    pDictRankDatas[std::to_string(entry->gameId) + "_" + std::to_string(entry->rankNum)] = entry;
}

std::shared_ptr<RankDataPlus> Rank_Win123Helper::getRankDataByGameId(int32_t gameId, int32_t rankNum) const {
    auto it = pDictRankDatas.find(std::to_string(gameId) + "_" + std::to_string(rankNum));
    return it == pDictRankDatas.end() ? nullptr : it->second;
}
