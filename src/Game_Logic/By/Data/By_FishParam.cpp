/*
 * Keeps the static screen, seat and bet settings and converts between bet values and table rows.
 * Bet limits are stored as row indexes, so their values follow the current bet table.
 * screenRatio() calls Init() itself; code reading w_Screen directly needs Init() first.
 */
#include "Game_Logic/By/Data/By_FishParam.h"

#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "engine/platform/Platform.h"

void By_FishParam::Init() {
    if (s_bInit) return;
    s_bInit = true;
    // The other statics start with their values; only the screen is read here,
    // so values written before the first read stay.
    const auto& screen = engine::Platform::current().screen;
    w_Screen = screen.width();
    h_Screen = screen.height();
}

int64_t By_FishParam::GetBetValue(int32_t iBetIndex) {
    const auto& bets = By_BetProfiles::s_listBetInfo;
    if (iBetIndex < 0 || static_cast<size_t>(iBetIndex) >= bets.size()) return 1;
    return bets[static_cast<size_t>(iBetIndex)]->goldValue;
}

int32_t By_FishParam::GetBetIndex(int64_t iBetValue) {
    const auto& bets = By_BetProfiles::s_listBetInfo;
    for (size_t i = 0; i < bets.size(); ++i)
        if (bets[i]->goldValue == iBetValue) return static_cast<int32_t>(i);
    // Row 0 is also a real answer, so the caller can't tell an unknown value from the first row.
    return 0;
}

int32_t By_FishParam::getSkillIdByGunStatus(int32_t gunStatus) {
    // Indexed by gun status: 6 gives 102, 9 gives 106, and 2, 4 and 7 give 0.
    static constexpr int32_t kSkill[10] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    if (gunStatus < 0 || gunStatus > 9) return 0;
    return kSkill[gunStatus];
}

std::array<engine::Vector3, 4> By_FishParam::g_vGunPos() {
    std::array<engine::Vector3, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        if (const engine::Transform* t = g_tsGunPos[i].get()) out[i] = t->position();
        out[i].z = 0.0f;
    }
    return out;
}

engine::Vector2 By_FishParam::screenRatio() {
    // Without it both sizes could still be 0. A 1800 x 720 screen gives (1.5, 1).
    Init();
    return {static_cast<float>(w_Screen) / static_cast<float>(g_iFishBoardW),
            static_cast<float>(h_Screen) / static_cast<float>(g_iFishBoardH)};
}

void By_FishParam::reset() {
    s_bInit = false;
    // Restores the instance fields; the next line handles the statics.
    fishConfig = By_FishConfig();
    By_FishConfig::reset();
    m_fCameraRatio = 1.0f;
    w_Screen = h_Screen = 0;
    g_bAwardFishOn = false;
    g_tsGunPos = {};
    g_bIsNewer = g_bIsShowMatchStart = g_bIsNeedFastMatchAwardTip = false;
    g_iFastMatchRoomID = g_iFastMatchRank = 0;
    rememberEquipFishSceneBgNum = 0;
    g_iMinBetIndex = 0;
    g_iMaxBetIndex = 60;
}
