#pragma once
// The hall's leaderboards on loopback: the board pages (41220) by "gid"
// (0 richest players, -1 levels, a game id its biggest wins) and the top three
// winners of every game (41223), as JSON arrays: a head {"ret", "gid",
// "index", "count", "total"} and the entries {"uid", "s", "rn", "vp", "rv",
// "nn", "oid"} ("gid" per entry for the top three). The richest board ranks
// the logged-in player by the balance the top-up desk holds, so a top-up
// moves the player up.
#include <cstdint>
#include <string>
#include <vector>

namespace localop {

class HallMessagePeer;
class HallTopUp;

class HallRanks {
public:
    static constexpr int32_t kBoardType = 41220;
    static constexpr int32_t kTopThreeType = 41223;

    struct Player {
        int32_t userId = 0;
        std::string nickName;
        int64_t coins = 0;
        int32_t level = 0;
    };
    // `balances` gives the players' coins beside the demo players'; it must outlive this.
    explicit HallRanks(const HallTopUp& balances);
    void attach(HallMessagePeer& peer);
    void setPlayers(std::vector<Player> players);
    void setGames(std::vector<int32_t> gameIds);

    std::string answerBoard(const std::string& body) const;
    std::string answerTopThree(const std::string& body) const;

private:
    const HallTopUp& balances_;
    std::vector<Player> players_;
    std::vector<int32_t> games_;
};

}  // namespace localop
