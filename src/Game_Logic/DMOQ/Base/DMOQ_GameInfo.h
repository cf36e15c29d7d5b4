#pragma once
// The animal party's round model: the board's fixed tables, the codes of a
// round's states and results, one round's data and the 1 s round clock. One
// instance lives while the game runs; the scripts read and write every field.
//
// Board: 24 slots of 15 degrees. The pointer over slot m_iPointerIndex; plate k
// of the animal ring over slot (k + m_iAnimalIndex) mod 24.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "PexaBase5/BetterList.h"
#include "engine/core/Value.h"

enum class GameState : int32_t {
    GAME_WAIT_NEXTROUND = 0,
    GAME_WAIT_BET = 1,
    GAME_WAIT_BET_DISABLE = 2,
    GAME_WAIT_RESULT = 3,
    GAME_NULL = 4,
};

enum class GameShowStatus : int32_t {
    RT_SHOW_FADE = 0,
    RESET_ANIMAL_STATUS = 1,
    CHANGE_COLOR_STATUS = 2,
    NORMAL_WAIT_STATUS = 3,
    TURN_TABLE_STATUS = 4,
    CAMERA_ZOOM_IN = 5,
    CAMERA_ZOOM_OUT = 6,
    WAIT_NEXT_ROUND = 7,
};

enum class RtShowWallColor : int32_t {
    SHOW_WALL_NORMAL = 0,
    SHOW_WALL_RED = 1,
    SHOW_WALL_GREEN = 2,
    SHOW_WALL_YELLOW = 3,
    SHOW_WALL_FOR_MORE = 4,
    SHOW_WALL_COLOR_ALL = 5,
    SHOW_WALL_ANIMAL_ALL = 6,
};

class DMOQ_GameInfo {
public:
    enum ResultType : int32_t {
        eResultNormalStart = 0,
        eResultSpecialStart = 12,
        eResultDasanyuanStart = 12,
        eResultDasixiStart = 16,
        eResultSongdengStart = 19,
    };

    static constexpr int kSlots = 24;
    static constexpr int kBetAreas = 12;
    static constexpr int kSideAreas = 3;
    static constexpr int kMaxTurns = 12;

    static const std::array<std::array<int32_t, 12>, 3> g_iBetTable;
    static const std::array<int32_t, 3> g_iBDPTable;
    static const std::array<int32_t, 24> g_iAnimalTable;
    static const std::array<int32_t, 4> g_iAnimalIndex;
    static const std::array<std::string, 4> m_strAnimal;
    static const std::array<std::string, 3> m_strColor;

    // Made on first use; desctory drops it so the next use builds a fresh one.
    static std::shared_ptr<DMOQ_GameInfo> instance();
    static void desctory();

    DMOQ_GameInfo();
    DMOQ_GameInfo(const DMOQ_GameInfo&) = delete;
    DMOQ_GameInfo& operator=(const DMOQ_GameInfo&) = delete;

    // Both histories get m_iHistoryResultCount entries of -1; a negative
    // count logs an error and gives empty histories.
    void Init();
    void ResetGameInfo();
    // One tick at most per second of game time `now`.
    void UtRoundClock(double now);

    // The current round's result (newest history entry), if there is one.
    std::optional<int32_t> LastResult() const;
    // m_iRtTurnNum held to the per-turn arrays (logged when it is not).
    int32_t TurnCount() const;

    GameState m_iGameState = GameState::GAME_WAIT_NEXTROUND;
    double m_fLastCDTime = 0;
    int32_t m_iNowCDTime = 0;
    int32_t m_iBDPRollGap = 36;
    int32_t m_iBetMy = 0;
    int32_t m_iLastBetMy = 0;
    int32_t m_iAnimalChipMax = 0;
    int32_t m_iBDPChipMax = 0;
    GameShowStatus m_iGameShowStatus = GameShowStatus::NORMAL_WAIT_STATUS;
    int32_t m_iBetIndex = -1;
    int32_t m_iChangeColorIndex = 0;
    int32_t m_iAnimalIndex = 0;
    int32_t m_iPointerIndex = 0;
    engine::Array<int32_t> m_iColorTableIndex = engine::Array<int32_t>(size_t(kSlots));
    engine::Array<int32_t> m_iStartColorIndex = engine::Array<int32_t>(size_t(kSlots));
    engine::Array<int32_t> m_iNowChipInfo = engine::Array<int32_t>(size_t(kBetAreas));
    engine::Array<int32_t> m_iBDPChipInfo = engine::Array<int32_t>(size_t(kSideAreas));
    engine::Array<int32_t> m_iLastChipInfo = engine::Array<int32_t>(size_t(kBetAreas));
    engine::Array<int32_t> m_iLastBDPChip = engine::Array<int32_t>(size_t(kSideAreas));
    engine::Array<int32_t> m_iTableAllChip = engine::Array<int32_t>(size_t(kBetAreas));
    int32_t m_iResultShowTime = 0;
    int32_t m_iResultPoint = 0;
    engine::Array<bool> m_bBDPChipEff = engine::Array<bool>(size_t(kSideAreas));
    engine::Array<bool> m_bPlayerChipEff = engine::Array<bool>(size_t(kBetAreas));
    int32_t m_iRtTurnNum = 0;
    int32_t m_iRtTurnIndex = 0;
    int32_t m_iNowWallColor = 6;
    RtShowWallColor m_iRtWallColor = RtShowWallColor::SHOW_WALL_NORMAL;
    engine::Array<int32_t> m_iRtAnTurnGap = engine::Array<int32_t>(size_t(kMaxTurns));
    engine::Array<int32_t> m_iRtPtTurnGap = engine::Array<int32_t>(size_t(kMaxTurns));
    int32_t m_iHistoryResultCount = 0;
    std::optional<engine::Array<int32_t>> m_cLastResult;  // oldest first; absent until Init
    std::optional<engine::Array<int32_t>> m_cLastBDPRt;
    engine::Array<int8_t> m_cLastMoreRt = engine::Array<int8_t>(size_t(kMaxTurns));
    engine::Array<int32_t> m_cLastMoreAnIndex = engine::Array<int32_t>(size_t(kMaxTurns));
    std::shared_ptr<BetterList<int8_t>> m_listLastResult = std::make_shared<BetterList<int8_t>>();
    int8_t m_cLastBDPIndex = 0;
    int32_t m_iCurSelectChipNum = 0;
    int32_t m_iBasePoint = 10;
    bool m_bIsAgainLogin = false;
    bool m_bIsFinishOneRound = false;
    int32_t m_iResultTimes = 0;

private:
    static inline std::shared_ptr<DMOQ_GameInfo> s_instance;
};

// Result classes of a round's code r.
inline bool DMOQ_IsNormalResult(int32_t r) { return r < DMOQ_GameInfo::eResultSpecialStart; }
inline bool DMOQ_IsAnimalAllResult(int32_t r) { return r >= 12 && r <= 15; }
inline bool DMOQ_IsColorAllResult(int32_t r) { return r >= 16 && r <= 18; }
inline bool DMOQ_IsExtraTurnResult(int32_t r) { return r >= DMOQ_GameInfo::eResultSongdengStart; }
