/*
 * Turns bet indexes into values and back, fish types into old ids, and screen size into a board
 * ratio. The screen size is read once and kept, so later calls see the same numbers until Reset
 * reads it again.
 */
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "engine/platform/Platform.h"

namespace {

// The member initialisers query the platform, so each newly built ScreenSize is a fresh reading.
struct ScreenSize {
    int32_t w = engine::Platform::current().screen.width();
    int32_t h = engine::Platform::current().screen.height();
};
ScreenSize& screenSize() {
    static ScreenSize s;
    return s;
}

}  // namespace

const std::map<int32_t, int32_t> RiZoda1_FishParam::dictFishIdReplace = {
    {259, 101}, {260, 102}, {66, 103},  {191, 104}, {262, 105}, {19, 106},  {261, 107}, {192, 108}, {194, 109},
    {23, 110},  {195, 111}, {32, 112},  {51, 113},  {193, 114}, {58, 115},  {27, 116},  {16, 117},  {84, 1},
    {87, 28},   {85, 8},    {86, 10},   {82, 2},    {64, 26},   {4, 64},    {28, 48},   {12, 3},    {2, 68},
    {22, 4},    {56, 61},   {61, 75},   {196, 76},  {15, 42},   {57, 77},   {33, 5},    {5, 6},     {7, 45},
    {18, 7},    {295, 119}, {293, 120}, {294, 122}, {298, 123}, {296, 121},
};

int32_t RiZoda1_FishParam::w_Screen() { return screenSize().w; }
int32_t RiZoda1_FishParam::h_Screen() { return screenSize().h; }

// Makes a single step through the table: 4 gives 64 and is not followed on to 26. Type 1 has no
// entry and gives 200.
int32_t RiZoda1_FishParam::GetOldFishId(int32_t newType) {
    auto it = dictFishIdReplace.find(newType);
    return it == dictFishIdReplace.end() ? g_iDefaultShowFish : it->second;
}

std::array<engine::Vector3, 4> RiZoda1_FishParam::g_vGunPos() {
    std::array<engine::Vector3, 4> out{};
    for (size_t i = 0; i < 4; ++i)
        if (engine::Transform* t = g_tsGunPos[i].get()) {
            out[i] = t->position();
            out[i].z = 0;
        }
    return out;
}

// The casts keep the fraction: a 1600 by 900 screen gives about 1.333 and 1.25, where integer
// division would give 1 and 1.
engine::Vector2 RiZoda1_FishParam::screenRatio() {
    return {static_cast<float>(w_Screen()) / static_cast<float>(g_iFishBoardW),
            static_cast<float>(h_Screen()) / static_cast<float>(g_iFishBoardH)};
}

int64_t RiZoda1_FishParam::GetBetValue(int32_t index) {
    const auto& bets = RiZoda1_BetProfiles::s_listBetInfo;
    // The sign is tested before the cast to size_t, and a null entry counts as missing.
    if (index < 0 || static_cast<size_t>(index) >= bets.size() || !bets[static_cast<size_t>(index)]) return 1;
    return bets[static_cast<size_t>(index)]->goldValue;
}

// A result of 0 can mean the first entry or no match; compare GetBetValue(0) with the value to
// tell them apart.
int32_t RiZoda1_FishParam::GetBetIndex(int64_t value) {
    const auto& bets = RiZoda1_BetProfiles::s_listBetInfo;
    for (size_t i = 0; i < bets.size(); ++i)
        if (bets[i] && bets[i]->goldValue == value) return static_cast<int32_t>(i);
    return 0;
}

int32_t RiZoda1_FishParam::getSkillIdByGunStatus(int32_t status) {
    static constexpr int32_t kIds[10] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    return status >= 0 && status < 10 ? kIds[status] : 0;
}

// Assigning a new config also sets the static room type to 1 through its constructor.
void RiZoda1_FishParam::Reset() {
    screenSize() = ScreenSize{};
    fishConfig = RiZoda1_FishConfig();
    m_fCameraRatio = 1.0f;
    g_bAwardFishOn = false;
    g_tsGunPos = {};
    g_bIsNewer = g_bIsShowMatchStart = g_bIsNeedFastMatchAwardTip = false;
    g_iFastMatchRoomID = g_iFastMatchRank = rememberEquipFishSceneBgNum = 0;
    g_iMinBetIndex = 0;
    g_iMaxBetIndex = 60;
}
