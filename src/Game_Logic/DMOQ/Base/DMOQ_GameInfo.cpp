/*
 * Holds the board's fixed tables and runs the round model that instance() creates on first use.
 * ResetGameInfo clears a round's data but first keeps its bets as the last round's; the two
 * histories are sized by Init and untouched by the reset. UtRoundClock counts down the wait and
 * the result display from game time. m_iHistoryResultCount has to be set before Init, which reads
 * it for both lengths.
 */
#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"

#include "PexaBase5/LogManager.h"

const std::array<std::array<int32_t, 12>, 3> DMOQ_GameInfo::g_iBetTable = {{
    {46, 23, 13, 8, 40, 20, 11, 7, 25, 12, 7, 4},
    {35, 17, 10, 6, 31, 15, 8, 5, 40, 20, 11, 7},
    {28, 14, 8, 5, 35, 20, 11, 8, 31, 17, 10, 6},
}};
const std::array<int32_t, 3> DMOQ_GameInfo::g_iBDPTable = {2, 8, 2};
const std::array<int32_t, 24> DMOQ_GameInfo::g_iAnimalTable = {2, 3, 2, 0, 3, 2, 3, 1, 3, 2, 0, 1,
                                                               3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 0, 1};
// Entry a is the first position of value a in g_iAnimalTable: 0 first stands at 3, 1 at 7, 2 at 0
// and 3 at 1. A change to that table has to be carried over here.
const std::array<int32_t, 4> DMOQ_GameInfo::g_iAnimalIndex = {3, 7, 0, 1};
const std::array<std::string, 4> DMOQ_GameInfo::m_strAnimal = {"lion", "panda", "monkey", "rabbit"};
const std::array<std::string, 3> DMOQ_GameInfo::m_strColor = {"Red", "Green", "Yellow"};

std::shared_ptr<DMOQ_GameInfo> DMOQ_GameInfo::instance() {
    if (!s_instance) s_instance = std::make_shared<DMOQ_GameInfo>();
    return s_instance;
}

void DMOQ_GameInfo::desctory() { s_instance.reset(); }

DMOQ_GameInfo::DMOQ_GameInfo() {
    ResetGameInfo();
    m_fLastCDTime = 0;
    m_iAnimalIndex = 0;
    m_iPointerIndex = 0;
    m_iBasePoint = 10;
    m_iGameShowStatus = GameShowStatus::NORMAL_WAIT_STATUS;
    m_iBetIndex = -1;
    m_iResultPoint = 0;
}

void DMOQ_GameInfo::Init() {
    int32_t n = m_iHistoryResultCount;
    if (n < 0) {
        LogManager::getInst()->LogError("DMOQ_GameInfo.Init: history length " + std::to_string(n) + " < 0");
        n = 0;
    }
    m_cLastResult = engine::Array<int32_t>(std::vector<int32_t>(size_t(n), -1));
    m_cLastBDPRt = engine::Array<int32_t>(std::vector<int32_t>(size_t(n), -1));
}

void DMOQ_GameInfo::ResetGameInfo() {
    m_iResultShowTime = 0;
    m_iChangeColorIndex = 0;
    m_iRtTurnNum = 0;
    m_iRtTurnIndex = 0;
    m_iNowWallColor = 6;
    m_iRtWallColor = RtShowWallColor::SHOW_WALL_NORMAL;
    // The scripts may have swapped an array for a shorter one; only the held entries are touched.
    auto at = [](auto& a, size_t i) -> auto* { return i < a.size() ? &a[i] : nullptr; };
    for (size_t i = 0; i < kBetAreas; ++i) {
        // The bet is copied before the next line zeroes it, so a second reset with no new bets
        // leaves zeros in the last-round arrays too.
        if (auto* last = at(m_iLastChipInfo, i)) *last = i < m_iNowChipInfo.size() ? m_iNowChipInfo[i] : 0;
        if (auto* p = at(m_iNowChipInfo, i)) *p = 0;
        if (auto* p = at(m_iTableAllChip, i)) *p = 0;
        if (auto* p = at(m_iRtAnTurnGap, i)) *p = 0;
        if (auto* p = at(m_iRtPtTurnGap, i)) *p = 0;
        if (i < m_bPlayerChipEff.size()) m_bPlayerChipEff[i] = false;
    }
    for (size_t i = 0; i < kSideAreas; ++i) {
        if (auto* last = at(m_iLastBDPChip, i)) *last = i < m_iBDPChipInfo.size() ? m_iBDPChipInfo[i] : 0;
        if (auto* p = at(m_iBDPChipInfo, i)) *p = 0;
        if (i < m_bBDPChipEff.size()) m_bBDPChipEff[i] = false;
    }
    for (size_t i = 0; i < kMaxTurns; ++i) {
        if (auto* p = at(m_cLastMoreRt, i)) *p = -1;
        if (auto* p = at(m_cLastMoreAnIndex, i)) *p = -1;
    }
    m_iResultTimes = 0;
}

void DMOQ_GameInfo::UtRoundClock(double now) {
    // m_fLastCDTime takes now itself, so a gap of 3 s gives one tick, not three.
    if (now < m_fLastCDTime + 1.0) return;
    m_fLastCDTime = now;
    if (m_iGameState == GameState::GAME_WAIT_NEXTROUND) {
        m_iNowCDTime = m_iNowCDTime > 0 ? m_iNowCDTime - 1 : 0;
    } else if (m_iGameState == GameState::GAME_WAIT_RESULT && m_iResultShowTime >= 1) {
        // From 2, the first tick leaves 1 and the second reaches 0 and moves the state on. A value
        // already at 0 fails the test above, so the state then stays as it is.
        --m_iResultShowTime;
        if (m_iResultShowTime == 0) {
            m_iNowCDTime = 0;
            m_iGameState = GameState::GAME_WAIT_NEXTROUND;
        }
    }
}

std::optional<int32_t> DMOQ_GameInfo::LastResult() const {
    if (!m_cLastResult || m_cLastResult->empty()) return std::nullopt;
    return m_cLastResult->vec().back();
}

int32_t DMOQ_GameInfo::TurnCount() const {
    // A count of 14 is returned as 12 while the field keeps 14; lower values pass unchanged.
    if (m_iRtTurnNum > kMaxTurns) {
        LogManager::getInst()->LogError("DMOQ_GameInfo: m_iRtTurnNum " + std::to_string(m_iRtTurnNum) +
                                        " above " + std::to_string(kMaxTurns) + ", held to it");
        return kMaxTurns;
    }
    return m_iRtTurnNum;
}
