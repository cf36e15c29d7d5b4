/*
 * Builds two JSON leaderboard replies from a demo player list, a list of game ids and the balances
 * HallTopUp holds. attach() registers both answers with the message peer, which hands them each
 * message's body. Pages are computed afresh per request, so a credited top-up shows in the next
 * one. The registered callbacks hold `this`, so the object must outlive the peer's use of them.
 */
#include "operator/HallRanks.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "operator/HallMessagePeer.h"
#include "operator/HallTopUp.h"

namespace localop {

namespace {

using Json = nlohmann::ordered_json;

// Only a JSON integer counts; a number sent as text, such as "5", gives the fallback.
int64_t numberAt(const nlohmann::json& j, const char* key, int64_t otherwise) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : otherwise;
}

Json entry(const HallRanks::Player& p, int32_t rank, int64_t value) {
    Json e;
    e["uid"] = p.userId;
    e["s"] = p.userId % 2;
    e["rn"] = rank;
    e["vp"] = 0;
    e["rv"] = std::to_string(value);
    e["nn"] = p.nickName;
    e["oid"] = "";
    return e;
}

}  // namespace

HallRanks::HallRanks(const HallTopUp& balances)
    : balances_(balances),
      players_{{2001, "Mira", 420000, 31}, {2002, "Oskar", 260000, 18}, {2003, "Lena", 120000, 44},
               {2004, "Tomas", 90000, 9}, {2005, "Ines", 40000, 27}},
      games_{901, 20, 57} {}

void HallRanks::attach(HallMessagePeer& peer) {
    peer.answerFor(kBoardType, [this](const HallMessage& m) { return answerBoard(m.body); });
    peer.answerFor(kTopThreeType, [this](const HallMessage& m) { return answerTopThree(m.body); });
}

void HallRanks::setPlayers(std::vector<Player> players) { players_ = std::move(players); }
void HallRanks::setGames(std::vector<int32_t> gameIds) { games_ = std::move(gameIds); }

std::string HallRanks::answerBoard(const std::string& body) const {
    const nlohmann::json q = nlohmann::json::parse(body, nullptr, false);
    const nlohmann::json& ask = q.is_object() ? q : nlohmann::json::object();
    const int64_t gid = numberAt(ask, "gid", 0);
    const int32_t self = int32_t(numberAt(ask, "uid", 0));
    // The asker joins the board with what the hall holds for it.
    std::vector<std::pair<Player, int64_t>> board;
    for (const Player& p : players_)
        board.emplace_back(p, gid == -1 ? p.level : gid == 0 ? p.coins : p.coins / 10);
    // With the demo players and a balance of 100000 the asker ranks fourth by coins, between
    // 120000 and 90000; 30000 more make it third.
    if (self > 0) board.emplace_back(Player{self, "guest" + std::to_string(self), balances_.balanceOf(self), 1},
                                     gid == -1 ? 1 : gid == 0 ? balances_.balanceOf(self) : 0);
    // Stable, so on equal values the asker, added last, stands below the listed players.
    std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const int64_t top = std::clamp<int64_t>(numberAt(ask, "top", 100), 0, 1000);
    const int64_t total = std::min<int64_t>(top, int64_t(board.size()));
    // index is held to 0..total and count to what is left, so the loop stays inside the board.
    // With six rows, index 4 and count 50 give count 2 and ranks 5 and 6.
    const int64_t index = std::clamp<int64_t>(numberAt(ask, "index", 0), 0, total);
    const int64_t count = std::min<int64_t>(std::clamp<int64_t>(numberAt(ask, "count", 50), 0, 1000), total - index);
    Json page = Json::array();
    page.push_back({{"ret", 0}, {"gid", gid}, {"index", index}, {"count", count}, {"total", total}});
    for (int64_t i = index; i < index + count; ++i)
        page.push_back(entry(board[size_t(i)].first, int32_t(i + 1), board[size_t(i)].second));
    return page.dump();
}

std::string HallRanks::answerTopThree(const std::string&) const {
    Json page = Json::array();
    // The head needs the number of entries, so a null holds its place until the loops are done.
    page.push_back(nullptr);
    int64_t n = 0;
    for (int32_t game : games_) {
        // Game 901 with five players: rank 1 takes index 902 % 5 = 2 and 300901, rank 3 index 4
        // and 100901. With no players the size test ends the loop before the modulo.
        for (int32_t rank = 1; rank <= 3 && size_t(rank) <= players_.size(); ++rank) {
            // Each game's winners: the demo players in turn, the biggest win first.
            const Player& p = players_[(size_t(game) + size_t(rank)) % players_.size()];
            Json e = entry(p, rank, int64_t(100000) * (4 - rank) + game);
            e["gid"] = game;
            page.push_back(e);
            ++n;
        }
    }
    page[0] = {{"ret", 0}, {"index", 0}, {"count", n}, {"total", n}};
    return page.dump();
}

}  // namespace localop
