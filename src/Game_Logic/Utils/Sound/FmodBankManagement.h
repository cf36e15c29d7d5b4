#pragma once
// Which sounds exist and which banks they live in, per sound folder: each
// folder's event mapper (event name -> event path and bank) and its bank
// hierarchy, read from the folder's files; loads banks through the event audio
// system on demand, by group, by equipment id or by version-update id.
//
// A folder's files, text assets through the asset cache at folder + name,
// split into lines at CR and LF with empty lines dropped:
//   EventMapper        name TAB path TAB bank per line (shorter lines skipped)
//   BankMetaInfo       line 1 bank count, line 2 parent-node count
//   Base ... Other     one per bank group: flat (line 1 not "1": one bank per
//                      line) or tree (line 1 "1": line 2 base banks "a|b",
//                      then "parentId TAB child|child" lines)
//   fmod_banks_config  one bank per line, added to Other when new
// Folders are keyed by FmodResourcePathUtil::Normalize. Several operations act
// on the first hierarchy (in folder order) that knows a bank. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game_Logic/Utils/Sound/BankHierarchy.h"
#include "engine/core/Task.h"

namespace Logic::Sound {

struct EventMapping {
    std::string eventPath;
    std::string bankName;
};

class FmodBankManagement {
public:
    static constexpr const char* DEFAULT_FMOD_PATH = "torvekby1/game/sounds/fmod/";
    // Sizes used when the meta file is missing, or cannot size a hierarchy.
    static constexpr int32_t kMissingMetaCapacity = 512;
    static constexpr int32_t kDefaultBankCount = 256;

    FmodBankManagement();
    ~FmodBankManagement();
    FmodBankManagement(const FmodBankManagement&) = delete;
    FmodBankManagement& operator=(const FmodBankManagement&) = delete;

    // Read directly by the sound engine.
    std::unordered_map<std::string, EventMapping> m_eventMappers;

    void Init();
    void Init(const std::string& resourcesFmodPath);
    void AddResourcePath(const std::string& resourcesFmodPath) { Init(resourcesFmodPath); }
    void RemovePath(const std::string& resourcesFmodPath);
    void Clear();
    // Not recorded under any folder.
    void RegisterEvent(const std::string& eventName, const std::string& eventPath, const std::string& bankName);
    // Banks the folder's hierarchy lacks join group Other; a full hierarchy throws.
    void EnsureBanksRegistered(const std::string& resourcesFmodPath, const std::vector<std::string>& bankNames);
    void MarkBankLoaded(const std::string& bankName);
    // Loads the bank when needed; true while it (and for a parent, its tree) is not loaded.
    bool BankNotReady(const EventMapping& eventInfo);
    void LoadBanksSync(const std::vector<std::string>& bankNames);

    // Routines: the first step runs when started, then one step per frame.
    engine::Task LoadBanksByGroupAsync(EBankGroup group);
    engine::Task LoadGroupBaseBank(EBankGroup group);
    engine::Task LoadEquipmentBankAsync(int32_t equipmentID);
    engine::Task LoadVersionUpdateBankAsync(int32_t id);
    void LoadBaseFmodBank();
    // None when the group has no base banks.
    std::optional<std::vector<std::string>> GetGroupBaseBankNames(EBankGroup group) const;

    // ---- read back (tests, the hall bridge) ----
    const BankHierarchy* hierarchy(const std::string& resourcesFmodPath) const;
    std::vector<std::string> folders() const;
    bool isLoadedPath(const std::string& normalizedPath) const { return m_setLoadedPaths.count(normalizedPath) > 0; }

private:
    void loadEventMapper(const std::string& folder);
    std::unique_ptr<BankHierarchy> createHierarchy(const std::string& folder);
    int32_t readCapacity(const std::string& folder);
    void readGroupFile(const std::string& folder, EBankGroup group, BankHierarchy& hierarchy);
    void readBankList(const std::string& folder, BankHierarchy& hierarchy);
    BankHierarchy* firstHolding(const std::string& bankName);
    BankHierarchy* findHierarchy(const std::string& folder);
    bool allHierarchiesLoaded(EBankGroup group) const;
    void _TryLoadBank(const std::string& bankName);
    engine::Task loadChildren(std::string nodeName, std::string logLabel, int32_t id);
    engine::Task loadEach(std::vector<std::string> names);

    std::vector<std::pair<std::string, std::unique_ptr<BankHierarchy>>> m_dicBankHierarchies;  // in folder order
    std::set<std::string> m_setLoadedPaths;
    std::map<std::string, std::vector<std::string>> m_dicPathEventNames;
    std::map<EBankGroup, std::vector<std::string>> m_dicBaseBankForGroup;
    // Routines started from this manager end once it is gone.
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

// A text asset's lines split at CR and LF, empty ones dropped; none when the asset is missing.
std::optional<std::vector<std::string>> readSoundTextLines(const std::string& assetPath);

}  // namespace Logic::Sound
