/*
 * Turns a game's JSON lock list into fish records and answers look-ups by game, fish id and fish
 * type. Text is parsed first and then handed to the document overload, whose helpers throw on bad
 * data; that overload catches and logs, so a bad list does not reach the caller as an exception.
 * The table must exist, through InitFIshLockPanel or addFishInfo, before a parsed list can be
 * stored. The look-ups all start from GetAllFishIdRuleConfig.
 */
#include "Game_Logic/Utils/FishLockPanelConfig.h"

#include <set>
#include <stdexcept>

#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace {

const std::string kHead = "===FishLockPanelConfig::ParseFromConfig===";

// Derives from runtime_error so that the one handler in ParseFromConfig takes it along with other
// standard exceptions.
struct BadLockConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only an absent key gives the fallback; a present value of the wrong kind throws and so rejects
// the whole list.
int32_t intMember(const engine::Json& obj, const char* key, int32_t fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!engine::jsonIsInteger(*it)) throw BadLockConfig(std::string(key) + " is not an integer");
    // An unsigned value above INT64_MAX would turn negative when read as signed:
    // 18446744073709551615 would become -1 and pass the range check. Capping it makes the check
    // below refuse it.
    const int64_t v = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) throw BadLockConfig(std::string(key) + " is out of range");
    return static_cast<int32_t>(v);
}

std::string textMember(const engine::Json& obj, const char* key, std::string fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) throw BadLockConfig(std::string(key) + " is not a text");
    return it->get<std::string>();
}

// "20-50" pays 50: the second piece when the text holds a "-", else the whole text.
int32_t multipleValue(const std::string& text) {
    // For "20-50-80" the dashes are at 2 and 5, so the piece starts at 3 and is 5 - 2 - 1 = 2
    // long: "50".
    std::string_view number = text;
    if (const size_t dash = text.find('-'); dash != std::string::npos) {
        const size_t next = text.find('-', dash + 1);
        number = std::string_view(text).substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
    }
    auto v = engine::parseInt32(number);
    if (!v) throw BadLockConfig("fishMutiple is not a number: " + text);
    return *v;
}

// Fills a local table and throws at the first bad entry, so a half-read list is dropped.
FishLockPanelConfig::FishTable readList(const engine::Json& list) {
    if (!list.is_array()) throw BadLockConfig("the lock list is not an array");
    FishLockPanelConfig::FishTable out;
    std::set<int32_t> ids;
    for (const engine::Json& item : list) {
        if (!item.is_object()) throw BadLockConfig("a lock entry is not an object");
        auto info = std::make_shared<FishInfoData>();
        info->strFishName = textMember(item, "fishName", "");
        info->iFishId = intMember(item, "fishId", 0);
        info->iFishType = intMember(item, "fishType", 0);
        if (item.contains("fishMutiple")) {
            info->strMutiple = textMember(item, "fishMutiple", "");
            info->iFishValue = multipleValue(info->strMutiple);
        }
        info->iFishScale = intMember(item, "fishScale", 960);
        // Id 0, which a missing fishId also reads as, is logged but not stored, and may occur more
        // than once.
        if (info->iFishId != 0) {
            if (!ids.insert(info->iFishId).second)
                throw BadLockConfig("fish id " + std::to_string(info->iFishId) + " occurs twice");
            out.emplace_back(info->iFishId, info);
        }
        LogManager::getInst()->Log("===FishLockPanelConfig::ParseFromConfig1===" + std::to_string(info->iFishId) +
                                   ",FishType:" + std::to_string(info->iFishType) +
                                   ",iFishValue:" + std::to_string(info->iFishValue) + ",FishMutiple:" +
                                   info->strMutiple + ",FishScale:" + std::to_string(info->iFishScale));
    }
    return out;
}

}  // namespace

FishLockPanelConfig* FishLockPanelConfig::GetInst() {
    // Built on the first call and kept until the program ends; callers must not delete it.
    static FishLockPanelConfig inst;
    return &inst;
}

// Replaces any earlier map, so table pointers handed out before this call no longer hold. Records
// that callers share live on.
void FishLockPanelConfig::InitFIshLockPanel() { m_dicLocPanel.emplace(); }

void FishLockPanelConfig::ParseFromConfig(const engine::Json* document, int32_t gameId) {
    if (!document || !document->is_object() || !document->contains("by_lock_config")) {
        LogManager::getInst()->Log(kHead + "sData is null or not has byRuleConfig");
        return;
    }
    try {
        // Starts from the value in force, so the log shows it when the document brings none.
        float timeout = s_lockTimeout ? *s_lockTimeout : 0.0f;
        if (auto it = document->find("lockFishTimeout"); it != document->end()) {
            if (!engine::jsonIsInteger(*it)) throw BadLockConfig("lockFishTimeout is not an integer");
            timeout = static_cast<float>(it->get<int64_t>());
            // Written before the list is read, so the new time-out stays even when the list is
            // then refused.
            if (s_lockTimeout) *s_lockTimeout = timeout;
        }
        LogManager::getInst()->Log(kHead + "lockFishTimeout:" + engine::formatNumber(timeout));
        const engine::Json& byLock = (*document)["by_lock_config"];
        if (!byLock.is_object()) throw BadLockConfig("by_lock_config is not an object");
        // Game 5 is looked up as "value5". A game without a list is no error: nothing is recorded
        // and its look-ups answer null.
        auto list = byLock.find("value" + std::to_string(gameId));
        if (list == byLock.end()) return;
        FishTable entries = readList(*list);
        if (!m_dicLocPanel) throw BadLockConfig("the table was never initialised");
        // A list is not merged into or put over an existing one; loading a game again needs the
        // table emptied first.
        if (m_dicLocPanel->count(gameId)) throw BadLockConfig("the game is already in the table");
        // An empty list still records the game: its look-ups answer an empty table.
        m_dicLocPanel->emplace(gameId, std::move(entries));
    } catch (const std::exception& e) {
        LogManager::getInst()->Log(kHead + e.what() + "iGameId:" + std::to_string(gameId));
    }
}

void FishLockPanelConfig::ParseFromConfig(std::string_view documentText, int32_t gameId) {
    auto parsed = engine::parseJson(documentText);
    if (!parsed) {
        LogManager::getInst()->Log(kHead + parsed.error() + "iGameId:" + std::to_string(gameId));
        return;
    }
    ParseFromConfig(&*parsed, gameId);
}

// The pointer leads into the map. It survives the adding of other games, but not InitFIshLockPanel
// or clear.
const FishLockPanelConfig::FishTable* FishLockPanelConfig::GetAllFishIdRuleConfig(int32_t gameId) const {
    if (!m_dicLocPanel) return nullptr;
    auto it = m_dicLocPanel->find(gameId);
    return it == m_dicLocPanel->end() ? nullptr : &it->second;
}

std::shared_ptr<FishLockPanelConfig::FishTable> FishLockPanelConfig::GetFishTypeRuleConfig(int32_t fishType,
                                                                                        int32_t gameId) const {
    const FishTable* all = GetAllFishIdRuleConfig(gameId);
    if (!all) return nullptr;
    // The list is a new one, so fish added to the game later do not show up in it.
    auto out = std::make_shared<FishTable>();
    for (const auto& entry : *all)
        if (entry.second && entry.second->iFishType == fishType) out->push_back(entry);
    return out;
}

std::shared_ptr<FishInfoData> FishLockPanelConfig::GetFishLockInfo(int32_t fishId, int32_t gameId) const {
    const FishTable* all = GetAllFishIdRuleConfig(gameId);
    if (!all) return nullptr;
    for (const auto& [id, info] : *all)
        if (id == fishId) return info;
    return nullptr;
}

std::shared_ptr<FishInfoData> FishLockPanelConfig::GetFishLockInfoByType(int32_t fishId, int32_t fishType,
                                                                         int32_t gameId) const {
    auto info = GetFishLockInfo(fishId, gameId);
    return info && info->iFishType == fishType ? info : nullptr;
}

void FishLockPanelConfig::addFishInfo(int32_t gameId, std::shared_ptr<FishInfoData> info) {
    if (!info) return;
    if (!m_dicLocPanel) m_dicLocPanel.emplace();
    // Makes an empty table for a game not seen before; from then on ParseFromConfig refuses that
    // game as already present.
    FishTable& table = (*m_dicLocPanel)[gameId];
    for (auto& entry : table) {
        if (entry.first == info->iFishId) {
            // Keeps the fish's place in the order. Callers holding the old record keep it, but it
            // is no longer the table's.
            entry.second = std::move(info);
            return;
        }
    }
    // The pair builds its id before its pointer, so the id is copied before info is moved from.
    table.emplace_back(info->iFishId, std::move(info));
}
