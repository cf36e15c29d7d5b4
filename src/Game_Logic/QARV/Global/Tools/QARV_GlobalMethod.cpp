/*
 * Serves the fishing game with static helpers that read or write the shared game data, preferences
 * and fish panel config, or pass a request on to the running table through hooks. Each hook is
 * tested before it is called, and an absent one gives a fixed fallback, so these calls also work
 * while no table runs. The board methods build on each other: the width gives the panel distance,
 * which gives the panel positions. The only state kept here is the random generator behind
 * NextExponentialRandom.
 */
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace {

constexpr int64_t kYi = 100000000;  // 亿
constexpr int64_t kWan = 10000;     // 万
constexpr int32_t kGameId = 57;

// Null in two cases, an unset hook or a hook that finds no container, so callers need one check.
// The pointer is fetched anew for each call and not kept, as the table may be gone by the next
// one.
IQARV_LockList* lockList() { return QARV_GameHooks::lockList ? QARV_GameHooks::lockList() : nullptr; }

int32_t screenW() { return engine::Platform::current().screen.width(); }
// At least 1, because the board methods divide by the height.
int32_t screenH() { return std::max(1, engine::Platform::current().screen.height()); }

}  // namespace

// Seeded from the clock once, on first use. RandomSplit does not draw from it but from
// engine::Random.
engine::SeededRandom& QARV_GlobalMethod::rng() {
    static engine::SeededRandom r(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return r;
}

bool QARV_GlobalMethod::IsCommonFish(int32_t fishType) {
    return QARV_GlobalData::PartyRoomFishIDDic_ContainsValue(fishType);
}

// A type without a mapping comes back unchanged, so callers can pass any fish type.
int32_t QARV_GlobalMethod::GET_CLIENT_FISH_TYPE(int32_t fishType) {
    int32_t client = fishType;
    return QARV_GlobalData::PartyRoomFishIDDic_TryGetClientType(fishType, client) ? client : fishType;
}

// The new state is stored first, so code run by the pause hook already reads it.
void QARV_GlobalMethod::SetFishGameState(int32_t state) {
    QARV_GlobalData::iFishGameState = state;
    if (state != 1 && QARV_GameHooks::pauseTimeLinePlayables) QARV_GameHooks::pauseTimeLinePlayables();
}

// Room type 0 within this game means the lobby. Under another game id both this and inByGame are
// false, so one is not the negation of the other.
bool QARV_GlobalMethod::inByLobby() { return AppInfo::iGameId == kGameId && AppInfo::iRoomTypeId == 0; }
bool QARV_GlobalMethod::inByGame() { return AppInfo::iGameId == kGameId && AppInfo::iRoomTypeId != 0; }

bool QARV_GlobalMethod::IsCloseGunFunc(int32_t gunId) {
    // The switch is stored per user and per gun, for example closeFunGun_1001_3. A missing entry
    // reads as 0, which leaves the function open.
    const std::string key = "closeFunGun_" + std::to_string(AppInfo::iUserId) + "_" + std::to_string(gunId);
    return engine::appPrefs().getInt(key, 0) == 1;
}

// Width of the board when the screen is scaled to a height of 720, never below 1200. A 1920 x 1080
// screen gives 1920 * 720 / 1080 = 1280; a 1024 x 768 one gives 960 and is raised to 1200. Under
// the Windows agent the camera ratio scales the width as well.
int32_t QARV_GlobalMethod::GetScreenWidth() {
    int32_t w;
    if (Bs_AgentConf::isWinAgent()) {
        w = engine::truncToInt32(engine::f32(QARV_FishParam::m_fCameraRatio * float(screenW()) * 720.0f)) / screenH();
    } else {
        // The product is taken in 64 bits so that a large width times 720 cannot overflow.
        w = static_cast<int32_t>(int64_t(screenW()) * 720 / screenH());
    }
    return std::max(w, 1200);
}

// What the scaled width has beyond the 1200 design width: 80 for 1920 x 1080, and 0 for screens at
// or below the design width.
int32_t QARV_GlobalMethod::GetScreenOffset() {
    int32_t w;
    if (Bs_AgentConf::isWinAgent()) {
        w = engine::truncToInt32(
            engine::f32(QARV_FishParam::m_fCameraRatio * float(screenW()) * 720.0f / float(screenH())));
    } else {
        w = static_cast<int32_t>(int64_t(screenW()) * 720 / screenH());
    }
    return std::max(w - 1200, 0);
}

int32_t QARV_GlobalMethod::GetScreenDistance() { return GetScreenWidth() / 5; }

// Four columns one distance apart and centred on x = 0. With a board width of 1280 the distance is
// 256, and x runs -384, -128, 128, 384. yPos counts downwards, hence the minus sign.
std::array<engine::Vector3, 4> QARV_GlobalMethod::GetPanelPos(float yPos) {
    const float d = float(GetScreenDistance());
    return {engine::Vector3(-1.5f * d, -yPos, 0), engine::Vector3(-0.5f * d, -yPos, 0),
            engine::Vector3(0.5f * d, -yPos, 0), engine::Vector3(1.5f * d, -yPos, 0)};
}

// The id stored here does not affect the lobby check or the fish panel lookups in this code, which
// use kGameId.
void QARV_GlobalMethod::InitBy(std::string_view path, int32_t gameId) {
    QARV_GlobalData::strGamePath = std::string(path);
    QARV_GlobalData::GAME_ID = gameId;
}

void QARV_GlobalMethod::ChangeQualityLevel(int32_t level) {
    QualityManager::ChangeQualityLevel(QualityLevel(level));
    // The running table's background container hears it after the listeners.
    if (QARV_GameHooks::qualityChanged) QARV_GameHooks::qualityChanged(level);
}

int32_t QARV_GlobalMethod::GetCurrentQuality() { return int32_t(QualityManager::GetCurrentQuality()); }

void QARV_GlobalMethod::loadLockFishList() {
    if (auto* l = lockList()) l->loadLockFishList();
}
void QARV_GlobalMethod::printLockFishList(const std::string& title) {
    if (auto* l = lockList()) l->printLockFishList(title);
}
void QARV_GlobalMethod::setLockFishID(int32_t fishId, bool lockable) {
    if (auto* l = lockList()) l->setLockFishID(fishId, lockable);
}
void QARV_GlobalMethod::setLockFishByType(int32_t fishType, bool lockable) {
    if (auto* l = lockList()) l->setLockFishByType(fishType, lockable);
}
void QARV_GlobalMethod::setAllLockFishState(bool lockable) {
    if (auto* l = lockList()) l->setAllLockFishState(lockable);
}
void QARV_GlobalMethod::saveLockFishConfig() {
    if (auto* l = lockList()) l->saveLockFishConfig();
}
void QARV_GlobalMethod::clearLockFishConfig() {
    if (auto* l = lockList()) l->clearLockFishConfig();
}
bool QARV_GlobalMethod::checkCanLock(int32_t fishId) {
    auto* l = lockList();
    return l ? l->checkCanLock(fishId) : false;
}
// Unlike the other checks this answers true when no table runs.
bool QARV_GlobalMethod::checkHaveCanLockedFish() {
    auto* l = lockList();
    return l ? l->checkHaveCanLockedFish() : true;
}
bool QARV_GlobalMethod::refreshCanLockFishPool(const std::vector<int32_t>& fishIds) {
    auto* l = lockList();
    return l ? l->refreshCanLockFishPool(fishIds) : false;
}
// No table and a manager without text both give an empty string, so a caller cannot tell them
// apart.
std::string QARV_GlobalMethod::getLockFishConfig() {
    auto* l = lockList();
    if (!l) return "";
    return l->getLockFishConfig().value_or("");
}
std::vector<int32_t> QARV_GlobalMethod::getRestoreLockedFishList() {
    auto* l = lockList();
    if (!l) return {};
    return l->getRestoreLockedFishList().value_or(std::vector<int32_t>{});
}

void QARV_GlobalMethod::SetSkipAni(int32_t value) { QARV_GlobalData::SetSkipAni(value); }

// The lock panel's entry wins, and the table's fish profiles are asked only when the panel has
// none for this type. With neither source the value is 0.
int32_t QARV_GlobalMethod::GetNormalFishValue(int32_t fishType) {
    if (auto info = FishLockPanelConfig::GetInst()->GetFishLockInfoByType(fishType, 4, kGameId)) return info->iFishValue;
    return QARV_GameHooks::fishGoldValue ? QARV_GameHooks::fishGoldValue(fishType) : 0;
}

void QARV_GlobalMethod::InitFishLockPanel() {
    FishLockPanelConfig::GetInst()->InitFIshLockPanel();
    // Parsed under the same game id that GetNormalFishValue looks up; the two must stay equal or
    // its lookup misses these entries.
    FishLockPanelConfig::GetInst()->ParseFromConfig(Bs_LocalConfig::jsonData.get(), kGameId);
}

engine::Result<engine::ByteVector> QARV_GlobalMethod::GetFileContentNoResource(std::string_view filePath) {
    const std::filesystem::path p(filePath);
    // Turned down before the data folder is used, since joining an absolute path to a folder can
    // discard the folder.
    if (p.is_absolute()) return engine::makeError("GetFileContentNoResource: absolute path refused: " + std::string(filePath));
    engine::Files files(engine::Platform::current().app.dataFolder());
    return files.readAll(filePath);
}

std::string QARV_GlobalMethod::GetNumTextTwoPoint(int64_t num) {
    // Goes through a float and keeps at most two decimals, so 150000000 reads 1.5亿. Amounts in 万
    // lose their fraction instead: 12999 reads 1万.
    if (num > 99999999) return engine::formatNumber(engine::f32(double(num)) / 1e8f, "0.##") + "亿";
    if (num < kWan) return std::to_string(num);
    return std::to_string(num / kWan) + "万";
}

// Exact text for 亿 amounts, built from integers so that no digit is rounded away. Below that it
// matches GetNumTextNoPoint.
std::string QARV_GlobalMethod::GetNumText(int64_t num) {
    if (num > 99999999) {
        std::string text = std::to_string(num / kYi);
        if (const int64_t rest = num % kYi; rest != 0) {
            std::string digits = std::to_string(rest);
            // The remainder needs its leading zeros back to stand after the point. For 100050000
            // it is 50000, padded to 00050000 and trimmed to 0005, giving 1.0005亿.
            digits.insert(0, 8 - digits.size(), '0');
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
            text += "." + digits;
        }
        return text + "亿";
    }
    if (num < kWan) return std::to_string(num);
    return std::to_string(num / kWan) + "万";
}

std::string QARV_GlobalMethod::GetNumTextNoPoint(int64_t num) {
    if (num > 99999999) return std::to_string(num / kYi) + "亿";
    if (num < kWan) return std::to_string(num);
    return std::to_string(num / kWan) + "万";
}

std::string QARV_GlobalMethod::GetNumTextLimintWan(int64_t num) {
    if (num < kWan) return std::to_string(num);
    return engine::formatNumber(engine::f32(double(num)) / 10000.0f) + "万";
}

// Here comma is the unit put after the number, not a separator between digits. The division drops
// the fraction, so 25999 gives 2 and the unit.
std::string QARV_GlobalMethod::GetNumTextLimintWan(int64_t num, std::string_view comma) {
    if (num < kWan) return std::to_string(num);
    return std::to_string(num / kWan) + std::string(comma);
}

std::string QARV_GlobalMethod::OneBitNumberToChinese(std::string_view num) {
    static constexpr std::string_view kDigits = "123456789";
    static constexpr const char* kChinese[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (num.empty()) return "";
    // The position found is the index into the Chinese digits: "3" is at 2 and gives 三. "0" is not
    // in the list and gives an empty string.
    const size_t at = kDigits.find(num);
    return at == std::string_view::npos ? "" : kChinese[at];
}

namespace {

// The text's characters, each as its UTF-8 bytes.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        engine::decodeUtf8(text, pos);
        // Forces at least one byte of progress, so the loop ends even if the decoder does not
        // advance.
        if (pos <= start) pos = start + 1;
        out.emplace_back(text.substr(start, pos - start));
    }
    return out;
}

}  // namespace

// Groups by three from the right, which is why the text is reversed, split and reversed back:
// 1234567 with "," gives 1,234,567. Working on whole characters keeps multi-byte ones intact
// through the reversal.
std::string QARV_GlobalMethod::SplitString(std::string_view text, std::string_view comma) {
    std::vector<std::string> reversed = characters(text);
    std::reverse(reversed.begin(), reversed.end());
    std::vector<std::string> sep = characters(comma);
    std::vector<std::string> built;
    for (size_t i = 0; i < reversed.size(); ++i) {
        if (i > 0 && i % 3 == 0) built.insert(built.end(), sep.begin(), sep.end());
        built.push_back(reversed[i]);
    }
    std::string out;
    for (auto it = built.rbegin(); it != built.rend(); ++it) out += *it;
    return out;
}

std::string QARV_GlobalMethod::GetGoldNumString(int64_t amount, std::string_view comma) {
    return SplitString(std::to_string(amount), comma);
}

namespace {

int64_t satMul(int64_t a, int64_t b) {
    int64_t r;
    // An overflowing product is pinned to the limit on the side of its true sign.
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}
int64_t satSub(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}
// The top is INT_MAX - 1 because RandomSplit adds 1 to the upper bound for the exclusive end of
// the range.
int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX - 1)); }

}  // namespace

// Works in units of numBet and scales each part back. The division drops remainders, so 105 in
// units of 10 is shared out as 100. A numBet of 0 gives N zeros, and N of 0 or less gives an empty
// list.
std::vector<int64_t> QARV_GlobalMethod::RandomSplit(int64_t M, int32_t N, int64_t minV, int64_t maxV, int64_t numBet) {
    std::vector<int64_t> parts;
    if (N <= 0) return parts;
    if (numBet == 0) {
        M = minV = maxV = 0;
    } else if (numBet == -1) {  // INT64_MIN / -1 overflows
        M = satMul(M, -1);
        minV = satMul(minV, -1);
        maxV = satMul(maxV, -1);
    } else {
        M /= numBet;
        minV /= numBet;
        maxV /= numBet;
    }
    int64_t rest = M;
    for (int32_t r = N; r >= 1; --r) {
        // Each draw leaves a rest that the remaining parts can still reach. With rest 10, three
        // parts and bounds 1 to 5, the first lies between max(1, 10 - 10) = 1 and min(5, 10 - 2) =
        // 5. For the last part both bounds meet at the rest.
        const int64_t lo = std::max(minV, satSub(rest, satMul(maxV, r - 1)));
        const int64_t hi = std::min(maxV, satSub(rest, satMul(minV, r - 1)));
        // With lo > hi (bounds that cannot be met) the part is lo: the engine's
        // range answers its start for an end below it.
        const int64_t d = engine::Random::range(clampToInt(lo), clampToInt(hi) + 1);
        parts.push_back(satMul(numBet, d));
        rest = satSub(rest, d);
    }
    return parts;
}

// Inverts the exponential distribution, with mean 1 / rate. Taking 1 minus the draw keeps the
// logarithm finite for a draw of 0.
double QARV_GlobalMethod::NextExponentialRandom(double rate) { return -std::log(1.0 - rng().nextDouble()) / rate; }

// The weight is not clamped, so values outside 0 to 1 extrapolate. The sum is a float, exact for
// whole numbers only up to 16777216; larger amounts may come out rounded.
int64_t QARV_GlobalMethod::LerpLong(int64_t from, int64_t to, float weight) {
    const float v = engine::f32(double(to) - double(from)) * weight + engine::f32(double(from));
    return engine::truncToInt64(v);
}

void QARV_GlobalMethod::Reset() {}
