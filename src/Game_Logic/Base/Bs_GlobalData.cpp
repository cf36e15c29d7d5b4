/*
 * Keeps the current session object and answers questions that need more than a field read: the app
 * version as a number, the server's time, members of the version-check reply, and fish lookups.
 * The current object is created on demand and can be replaced through setCurrent. Server time is
 * not stored as a running clock but worked out from the device clock plus the difference that
 * setServerTime records, so it follows the device until that call is made.
 */
#include "Game_Logic/Base/Bs_GlobalData.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_MainConf.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HallJson.h"
#include "Game_Logic/Base/RoomRepairState.h"
#include "Game_Logic/Base/WebSocketConnector.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/Time.h"

namespace {

constexpr int64_t kUtc8Seconds = 28800;

}  // namespace

Bs_GlobalData::Bs_GlobalData() : userInfo(std::make_shared<Lb_UserInfo>()), fbInfo(std::make_shared<Bs_FbInfo>()) {}

Bs_GlobalData::~Bs_GlobalData() = default;

Bs_GlobalData* Bs_GlobalData::current() { return currentShared().get(); }

std::shared_ptr<Bs_GlobalData> Bs_GlobalData::currentShared() {
    if (!g_pData) g_pData = std::make_shared<Bs_GlobalData>();
    return g_pData;
}

// Holders of the pointer from currentShared() keep the old object alive after this; a raw pointer
// from current() does not, so it should not be kept across a replacement.
void Bs_GlobalData::setCurrent(std::shared_ptr<Bs_GlobalData> data) { g_pData = std::move(data); }

void Bs_GlobalData::set(const std::string& key, engine::Value value) { m_mapData[key] = std::move(value); }

engine::Value Bs_GlobalData::get(const std::string& key) const {
    auto it = m_mapData.find(key);
    return it == m_mapData.end() ? engine::Value() : it->second;
}

int32_t Bs_GlobalData::getAppVerNum() {
    // 0 doubles as "not read yet", so a version that works out to 0, or an empty text, is looked
    // up again on each call.
    if (g_iAppVerNum != 0) return g_iAppVerNum;
    std::string text(StringUtils::Trim(PlatformAPI::GetSelfAppVersion()));
    if (text.empty()) return 0;
    // Versions are compared as single-precision numbers, so one is read as such; "1.2.3" is no number.
    float v = 0.0f;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
        throw std::invalid_argument("app version is not a number: '" + text + "'");
    // The cast below cuts off decimals, and single precision may store a version slightly low.
    // 1.15 is held as about 1.14999998, which times 100 would be cut to 114; with the small
    // addition it becomes about 115.01 and gives 115.
    double scaled = (static_cast<double>(v) + 0.0001) * 100.0;
    // Converting a value outside the int32 range is undefined in C++, so it is refused first. The
    // lower bound is one further out because the cast cuts towards zero.
    if (scaled >= 2147483648.0 || scaled <= -2147483649.0)
        throw std::out_of_range("app version out of range: '" + text + "'");
    g_iAppVerNum = static_cast<int32_t>(scaled);
    return g_iAppVerNum;
}

int64_t Bs_GlobalData::deviceNowSeconds() { return engine::WallClock::unixMs() / 1000; }

void Bs_GlobalData::setServerTime(int64_t tm) {
    // The difference is what later reads use. With tm 1000 and a device clock of 990 the gap is
    // 10, so when the device reads 995 the server time is 1005.
    m_iTimeGap2Server = tm - deviceNowSeconds();
    m_iServerTimeStamp = tm;
}

engine::DateTime Bs_GlobalData::getServerTime() const {
    // The zone's 8 hours are added to the ticks themselves, so 20:00 UTC comes out as 04:00 of the
    // next day. getServerTimeStamp() leaves them out.
    int64_t ticks = engine::WallClock::utcTicks() + (m_iTimeGap2Server + kUtc8Seconds) * engine::kTicksPerSecond;
    return engine::DateTime::fromTicks(ticks);
}

int64_t Bs_GlobalData::getServerTimeStamp() const { return deviceNowSeconds() + m_iTimeGap2Server; }

const engine::Json* Bs_GlobalData::jsonMember(const std::string& key) const {
    if (!dataJson || !dataJson->is_object()) return nullptr;
    auto it = dataJson->find(key);
    // The pointer leads into dataJson and is good only while that reply is kept; replacing
    // dataJson can leave it dangling.
    return it == dataJson->end() ? nullptr : &*it;
}

engine::Value Bs_GlobalData::getJsonData(const std::string& key, const std::string& typeName) const {
    const engine::Json* member = jsonMember(key);
    if (!member) return {};
    return jsonConvert(*member, typeName, true);
}

std::optional<std::string> Bs_GlobalData::getJsonDataStr(const std::string& key) const {
    const engine::Json* member = jsonMember(key);
    if (!member) return std::nullopt;
    return engine::dumpJson(*member);
}

bool Bs_GlobalData::isOpenTracker() const {
    if (lstTrickerWhiteList.empty()) return false;
    for (const std::string& entry : lstTrickerWhiteList)
        if (Bs_Tools::parseInt(entry) == userInfo->iUserId) return true;
    return false;
}

WebSocketConnector* Bs_GlobalData::webSocket() {
    // The stored pointer is compared and not followed, so one left over from a connector that is
    // no longer current is replaced without being touched.
    if (!_socketConnector || WebSocketConnector::Current() != _socketConnector)
        _socketConnector = WebSocketConnector::genConnector();
    return _socketConnector;
}

std::string Bs_GlobalData::sBullUrl() const { return Bs_MainConf::getInst()->m_strBullUrl; }
std::string Bs_GlobalData::sRankUrl() const { return Bs_MainConf::getInst()->m_strRankUrl; }
std::string Bs_GlobalData::sMainUrl() const { return Bs_MainConf::getInst()->MainUrl; }

Bs_GameConfig* Bs_GlobalData::gameInfo() { return gameInfoShared().get(); }

std::shared_ptr<Bs_GameConfig> Bs_GlobalData::gameInfoShared() {
    if (!_gameInfo) _gameInfo = std::make_shared<Bs_GameConfig>();
    return _gameInfo;
}

int32_t Bs_GlobalData::GetFishConfigListCount(int32_t gameId) {
    const auto* table = FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(gameId);
    return table ? static_cast<int32_t>(table->size()) : 0;
}

std::shared_ptr<FishInfoData> Bs_GlobalData::GetFishInfoByIndex(int32_t index, int32_t gameId) {
    const auto* table = FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(gameId);
    // No table and an index outside 0 to size - 1 both give null, so a script may step past the
    // end and test the result.
    if (!table || index < 0 || static_cast<size_t>(index) >= table->size()) return nullptr;
    return (*table)[static_cast<size_t>(index)].second;
}

int32_t Bs_GlobalData::GetFishTypeConfigListCount(int32_t fishType, int32_t gameId) {
    auto table = FishLockPanelConfig::GetInst()->GetFishTypeRuleConfig(fishType, gameId);
    return table ? static_cast<int32_t>(table->size()) : 0;
}

std::shared_ptr<FishInfoData> Bs_GlobalData::GetFishInfoByTypeAndIndex(int32_t fishType, int32_t index, int32_t gameId) {
    auto table = FishLockPanelConfig::GetInst()->GetFishTypeRuleConfig(fishType, gameId);
    if (!table || index < 0 || static_cast<size_t>(index) >= table->size()) return nullptr;
    return (*table)[static_cast<size_t>(index)].second;
}

std::shared_ptr<FishInfoData> Bs_GlobalData::GetFishInfoByFishId(int32_t fishId, int32_t gameId) {
    return FishLockPanelConfig::GetInst()->GetFishLockInfo(fishId, gameId);
}

int32_t Bs_GlobalData::GetFishValueInfoByFishId(int32_t fishId, int32_t gameId) {
    auto info = GetFishInfoByFishId(fishId, gameId);
    // 0 means an unknown fish as well as a fish whose value is 0; use GetFishInfoByFishId to tell
    // them apart.
    return info ? info->iFishValue : 0;
}

engine::lua::LuaHost* Bs_GlobalData::luaSvr() { return HallServices::currentGameLuaSvr; }

void Bs_GlobalData::setLuaSvr(engine::lua::LuaHost* state) { HallServices::currentGameLuaSvr = state; }
