/*
 * Keeps which fish kinds a player's lock may target, and saves that choice in the app preferences.
 * Init makes the manager current, installs the global hooks and loads the configured kinds, then
 * applies the stored choice. m_dicFishTypeInfo holds the locked flags, while m_listLockFishId
 * fixes the search order by value; both are rebuilt together by loadLockFishList. The setters
 * change flags in memory only, so a change lasts beyond a reload only after saveLockFishConfig.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kTag = "XCCCCCCCCC==QARV_LockManager:";

// A whole decimal 32-bit number, nothing else.
bool parseId(std::string_view item, int32_t& out) {
    // from_chars stops at the first character it cannot use, so the end pointer must be compared
    // too: "12" passes, while "12a", " 12" and a number too large for 32 bits fail.
    if (item.empty()) return false;
    const char* end = item.data() + item.size();
    auto [p, ec] = std::from_chars(item.data(), end, out);
    return ec == std::errc() && p == end;
}

bool blocked(int32_t id) {
    const auto& ids = QARV_LockManager::s_lockFishLoadBlockedFishIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// What the game's global helpers reach of the live manager.
class LockListHooks final : public IQARV_LockList {
public:
    // The forwarders below use this pointer unchecked. They rely on QARV_GameHooks::lockList
    // giving out the hooks object only while a manager is current, so callers should ask lockList
    // again instead of keeping its result.
    QARV_LockManager* m() const { return QARV_LockManager::Current(); }
    void loadLockFishList() override { m()->loadLockFishList(); }
    void printLockFishList(const std::string& title) override { m()->printLockFishList(title); }
    bool checkCanLock(int32_t fishType) override { return m()->checkCanLock(fishType); }
    bool checkHaveCanLockedFish() override { return m()->checkHaveCanLockedFish(); }
    void setLockFishID(int32_t id, bool on) override { m()->setLockFishID(id, on); }
    void setLockFishByType(int32_t group, bool on) override { m()->setLockFishByType(group, on); }
    void setAllLockFishState(bool on) override { m()->setAllLockFishState(on); }
    bool refreshCanLockFishPool(const std::vector<int32_t>& ids) override { return m()->refreshCanLockFishPool(&ids); }
    void saveLockFishConfig() override { m()->saveLockFishConfig(); }
    void clearLockFishConfig() override { m()->clearLockFishConfig(); }
    std::optional<std::string> getLockFishConfig() override { return m()->getLockFishConfig(); }
    std::optional<std::vector<int32_t>> getRestoreLockedFishList() override { return m()->getRestoreLockedFishList(); }
};

LockListHooks& lockListHooks() {
    static LockListHooks hooks;
    return hooks;
}

}  // namespace

// The current manager is reused while it belongs to the same container. Otherwise the component is
// found on or added to the container's object, and Init runs again, which reloads the list.
QARV_LockManager* QARV_LockManager::ForTable(QARV_GameContain* gameContain) {
    QARV_LockManager* m = s_current.get();
    if (m && m->m_gameContain == gameContain) return m;
    if (!gameContain) return nullptr;
    m = gameContain->sceneObject()->get<QARV_LockManager>();
    if (!m) m = gameContain->sceneObject()->add<QARV_LockManager>();
    m->Init(gameContain);
    return m;
}

void QARV_LockManager::Init(QARV_GameContain* gameContain) {
    m_gameContain = gameContain;
    s_current = this;
    QARV_GameHooks::lockList = []() -> IQARV_LockList* {
        return QARV_LockManager::Current() ? &lockListHooks() : nullptr;
    };
    loadLockFishList();
    // The fish container's lock search walks the lockable kinds in value order.
    QARV_FishContainHooks::lockableTypes = [ref = engine::Ref<QARV_LockManager>(this)] {
        QARV_LockManager* m = ref.get();
        return m ? m->LockableIdsInOrder() : std::vector<int32_t>{};
    };
}

void QARV_LockManager::Clear() {
    m_dicFishTypeInfo.clear();
    m_listLockFishId.clear();
}

void QARV_LockManager::onDestroy() {
    Clear();
    // Another manager may have become current in the meantime, and its registration must survive
    // this one's destruction.
    if (s_current.get() == this) s_current = nullptr;
}

// User 15, version 2 and game 9 give "15_2_9_LockFishList". A change in any of the three selects a
// different stored choice.
std::string QARV_LockManager::StorageKey() const {
    return std::to_string(AppInfo::iUserId) + "_" + std::to_string(iCurrAppVer) + "_" +
           std::to_string(AppInfo::iGameId) + "_LockFishList";
}

// The entries are a vector sorted by value, not by id, so lookup is a linear scan; an unknown id
// gives nullptr.
FishInfoData* QARV_LockManager::Entry(int32_t fishId) const {
    for (const auto& [id, info] : m_dicFishTypeInfo)
        if (id == fishId) return info.get();
    return nullptr;
}

void QARV_LockManager::loadLockFishList() {
    const std::string stored = getLockFishConfig();
    m_dicFishTypeInfo.clear();
    m_listLockFishId.clear();
    const FishLockPanelConfig::FishTable* config =
        FishLockPanelConfig::GetInst()->GetAllFishIdRuleConfig(Bs_GlobalData::FishGameId::TORVEKY1);
    LogManager::getInst()->Log(std::string(kTag) + "loadLockFishList:strLockFishList:" + stored +
                               "dicFishLockInfo:" + std::to_string(config ? config->size() : 0));
    if (config) {
        for (const auto& [key, entry] : *config) {
            // Skips empty rows, blocked kinds and keys already added, so both lists receive the
            // same rows.
            if (!entry || blocked(entry->iFishId) || Entry(key)) continue;
            m_dicFishTypeInfo.emplace_back(
                key, std::make_shared<FishInfoData>(entry->iFishId, entry->iFishType, entry->iFishValue,
                                                    entry->strFishName));
            m_listLockFishId.emplace_back(entry->iFishId, entry->iFishValue);
        }
    }
    // Highest value first; the stable sort keeps kinds of equal value in the order the
    // configuration gave them. Values 5, 20, 20 become 20, 20, 5.
    std::stable_sort(m_listLockFishId.begin(), m_listLockFishId.end(),
                     [](const FishTypeSimpleInfo& a, const FishTypeSimpleInfo& b) { return a.iFishValue > b.iFishValue; });
    for (const auto& e : m_listLockFishId)
        LogManager::getInst()->Log(std::string(kTag) + "loadLockFishList:id:" + std::to_string(e.iFishId) +
                                   " value:" + std::to_string(e.iFishValue));
    // An absent key reads as an empty string, so a player with no stored choice starts with all
    // configured kinds lockable.
    if (stored.empty()) {
        LogManager::getInst()->Log(std::string(kTag) + "loadLockFishList:strLockFishList is null");
        setAllLockFishState(true);
    } else {
        // Items that are not numbers or name no configured kind are dropped.
        std::string_view rest = stored;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view item = rest.substr(0, comma);
            // For "7,3," the items are "7" and "3"; the trailing comma written by
            // saveLockFishConfig leaves an empty rest, which ends the loop. Empty items in the
            // middle fail parseId and are skipped.
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            int32_t id = 0;
            if (!parseId(item, id)) continue;
            if (FishInfoData* e = Entry(id)) e->SetLocked(true);
        }
    }
    sortLockFishTypeDict();
}

void QARV_LockManager::sortLockFishTypeDict() {
    std::stable_sort(m_dicFishTypeInfo.begin(), m_dicFishTypeInfo.end(),
                     [](const auto& a, const auto& b) { return a.second->iFishValue > b.second->iFishValue; });
    printLockFishList("sortLockFishTypeDict");
}

bool QARV_LockManager::checkCanLock(int32_t fishId) const {
    const FishInfoData* e = Entry(fishId);
    return e && e->IsLocked();
}

// When findLockableFish is set it replaces the board search entirely, even if it finds nothing.
IQARV_TableFish* QARV_LockManager::getLockFish(int32_t fishId) {
    return findLockableFish ? findLockableFish(fishId) : BoardFish(fishId);
}

IQARV_TableFish* QARV_LockManager::BoardFish(int32_t fishId) const {
    if (!m_gameContain) return nullptr;
    auto* fishes = dynamic_cast<QARV_FishContain*>(m_gameContain->m_fishContain.get());
    return fishes ? fishes->FindFishById(fishId) : nullptr;
}

// The pick follows value, not chance: kinds are tried from the highest iFishValue down, and the
// first lockable one for which getLockFish finds a fish wins. nullptr means no lockable kind has
// one.
IQARV_TableFish* QARV_LockManager::getRandomLockFish() {
    for (const auto& e : m_listLockFishId) {
        if (!checkCanLock(e.iFishId)) continue;
        if (IQARV_TableFish* f = getLockFish(e.iFishId)) return f;
    }
    return nullptr;
}

// Takes its order from m_listLockFishId, so the ids come out by falling value, with unlocked kinds
// left out.
std::vector<int32_t> QARV_LockManager::LockableIdsInOrder() const {
    std::vector<int32_t> ids;
    for (const auto& e : m_listLockFishId)
        if (checkCanLock(e.iFishId)) ids.push_back(e.iFishId);
    return ids;
}

int32_t QARV_LockManager::getCanLockFishNum() const {
    int32_t n = 0;
    for (const auto& [id, e] : m_dicFishTypeInfo)
        if (e->IsLocked()) ++n;
    return n;
}

void QARV_LockManager::setAllLockFishState(bool locked) {
    for (auto& [id, e] : m_dicFishTypeInfo) e->SetLocked(locked);
}

// Touches only kinds whose iFishType equals group; the others keep their flags, so several groups
// can be switched one after another.
void QARV_LockManager::setLockFishByType(int32_t group, bool locked) {
    for (auto& [id, e] : m_dicFishTypeInfo)
        if (e->iFishType == group) e->SetLocked(locked);
}

void QARV_LockManager::setLockFishID(int32_t fishId, bool locked) {
    if (FishInfoData* e = Entry(fishId)) e->SetLocked(locked);
}

// Replaces the whole selection, or leaves it as it was and returns false. A null or empty list is
// refused before any flag changes.
bool QARV_LockManager::refreshCanLockFishPool(const std::vector<int32_t>* ids) {
    if (!ids || ids->empty()) {
        LogManager::getInst()->Log(std::string(kTag) + "refreshCanLockFishPool:iCurrFishIdList is null");
        return false;
    }
    // Flags are remembered by index, which works because nothing reorders m_dicFishTypeInfo before
    // the restore below.
    std::vector<bool> before;
    before.reserve(m_dicFishTypeInfo.size());
    for (auto& [id, e] : m_dicFishTypeInfo) {
        before.push_back(e->IsLocked());
        e->SetLocked(false);
    }
    for (int32_t id : *ids) setLockFishID(id, true);
    // Unknown ids are ignored by setLockFishID, so a list can be non-empty and still lock nothing.
    // With kinds 1 and 3 locked and only an unconfigured 99 requested, the count is 0 and 1 and 3
    // are locked again.
    if (getCanLockFishNum() > 0) {
        printLockFishList("refreshCanLockFishPool");
        return true;
    }
    LogManager::getInst()->Log(std::string(kTag) + "refreshCanLockFishPool:getCanLockFishNum() == 0");
    for (size_t i = 0; i < m_dicFishTypeInfo.size(); ++i) m_dicFishTypeInfo[i].second->SetLocked(before[i]);
    return false;
}

// The member list is rebuilt on every call, so the result is a snapshot that later flag changes do
// not alter.
std::vector<int32_t> QARV_LockManager::getRestoreLockedFishList() {
    m_restoreLockedList.clear();
    for (const auto& [id, e] : m_dicFishTypeInfo)
        if (e->IsLocked()) m_restoreLockedList.push_back(e->iFishId);
    return m_restoreLockedList;
}

std::string QARV_LockManager::getLockFishConfig() const { return engine::appPrefs().getString(StorageKey(), ""); }

void QARV_LockManager::saveLockFishConfig() {
    std::string value;
    value.reserve(256);
    // Writes ids in the entries' value order, each followed by a comma, such as "7,3,".
    for (const auto& [id, e] : m_dicFishTypeInfo)
        if (e->IsLocked()) value += std::to_string(e->iFishId) + ",";
    engine::appPrefs().setString(StorageKey(), value);
    engine::appPrefs().save();
}

// Only the stored choice is removed; the flags in memory stay until the next loadLockFishList,
// which then finds nothing stored and locks all configured kinds.
void QARV_LockManager::clearLockFishConfig() {
    engine::appPrefs().deleteKey(StorageKey());
    engine::appPrefs().save();
}

void QARV_LockManager::printLockFishList(const std::string& title) const {
    std::string line = "XCCCCCCCCCAA==LockManager:printLockFish:" + title + ":";
    for (const auto& [id, e] : m_dicFishTypeInfo)
        line += "(Id:" + std::to_string(e->iFishId) + ",Val:" + std::to_string(e->iFishValue) +
                ",Type:" + std::to_string(e->iFishType) + ",Locked:" + (e->IsLocked() ? "True" : "False") + "), ";
    LogManager::getInst()->Log(line);
}
