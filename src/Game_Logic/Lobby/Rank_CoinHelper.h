#pragma once
// The richest players' board, and the message types and hiding settings the
// boards share (all of them script-writable).
#include <cstdint>
#include <vector>

#include "Game_Logic/Lobby/Rank_BoardBase.h"

class Rank_CoinHelper : public Rank_BoardBase {
public:
    static inline int32_t GET_RANK_KINDS_MSG = 41220;
    static inline int32_t GET_RANKING_WIN_MSG = 41222;
    static inline int32_t GET_RANKING_WIN_FIRST_MSG = 41223;
    static inline int32_t GET_RANKING_WIN_FIRST_FBINFO_MSG = 41224;
    static inline int32_t TYPE = 0;
    static inline int32_t COUNT = 100;
    static inline int32_t TOP = 100;
    // 0 off, 1 on for agent 100002 only, 2 on.
    static inline int32_t OPEN_HIDE = 0;
    static inline std::vector<int32_t> HIDE_USERIDS;

    std::vector<int32_t> lstHideUserIds;

    static Rank_CoinHelper* getInst();
    // Forgets the instance (tests).
    static void resetInst();

    Rank_CoinHelper();
    int32_t hideCount() const { return iHideCount; }

protected:
    bool isHidden(int32_t userId) const override;
};

class Rank_LevelHelper : public Rank_BoardBase {
public:
    static Rank_LevelHelper* getInst();
    static void resetInst();
    Rank_LevelHelper();
};

// Biggest wins of one game; one board per game id, whose callbacks are shared.
class Rank_WinHelper : public Rank_BoardBase {
public:
    static inline std::map<int32_t, std::unique_ptr<Rank_WinHelper>> m_pDictInsts;
    static inline engine::Callback<void()> onGetSelfInfo;
    static inline engine::Callback<void()> onGetAllInfo;

    static Rank_WinHelper* getInst(int32_t gameId);
    static void resetInst();
    explicit Rank_WinHelper(int32_t gameId);

    engine::Callback<void()>& selfInfoCallback() override { return onGetSelfInfo; }
    engine::Callback<void()>& allInfoCallback() override { return onGetAllInfo; }
};

// The top three winners of every game (also shown on a game's loading screen).
class Rank_Win123Helper : public Rank_BoardBase {
public:
    static constexpr int32_t kTableSize = 1000;

    // Key: game id, "_", rank.
    std::map<std::string, std::shared_ptr<RankDataPlus>> pDictRankDatas;

    static Rank_Win123Helper* getInst();
    static void resetInst();
    Rank_Win123Helper();

    std::shared_ptr<RankDataPlus> getRankDataByGameId(int32_t gameId, int32_t rankNum) const;
    void sendGetRankingWinFirstReq() { sendGetRankListReq(); }
    void handleGetRankingWinFirstRes(const std::optional<std::string>& reply) { handleGetRankListRes(reply); }

protected:
    void onStored(const std::shared_ptr<RankDataPlus>& entry) override;
};
