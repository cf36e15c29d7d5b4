/*
 * Reads the text files of sound folders into an event table and one BankHierarchy per folder, then
 * loads banks through the shared audio engine and records the result. Init has to run for a folder
 * before its banks can be found by name. Loading by list, group, equipment or version ends in
 * _TryLoadBank for the engine's side and MarkBankLoaded for the hierarchy's. The asynchronous
 * loads share loadEach, which spreads the work over frames. Where folders share a bank name, the
 * one initialised first answers for it.
 */
#include "Game_Logic/Utils/Sound/FmodBankManagement.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/Utils/Sound/FmodResourcePathUtil.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/audio/EventAudio.h"
#include "engine/text/NumberFormat.h"

namespace Logic::Sound {

namespace {

LogManager& logger() { return *LogManager::getInst(); }

// Keeps empty pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty piece. The
// loop runs one past the end to emit the last piece.
std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// A path that cannot be normalized becomes an empty string, which the callers test for.
std::string normalized(const std::string& path) { return FmodResourcePathUtil::Normalize(path).value_or(""); }

}  // namespace

// No value means the asset is absent or not a text; a file without content gives an empty list
// instead.
std::optional<std::vector<std::string>> readSoundTextLines(const std::string& assetPath) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(assetPath));
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    const std::string all = text->text();
    size_t start = 0;
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == '\r' || all[i] == '\n') {
            // Empty lines are dropped, so "\r\n" counts as one break and "12\r\n\r\n3" gives "12"
            // and "3". Callers that read lines by position count the remaining ones. Lines of
            // spaces are kept.
            if (i > start) lines.push_back(all.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

FmodBankManagement::FmodBankManagement() = default;
FmodBankManagement::~FmodBankManagement() = default;

void FmodBankManagement::Init() { Init(DEFAULT_FMOD_PATH); }

// Loads a folder once; repeated calls do nothing until RemovePath or Clear. File names are
// appended to the folder directly, so its normalized form has to end in a separator.
void FmodBankManagement::Init(const std::string& resourcesFmodPath) {
    const std::string folder = normalized(resourcesFmodPath);
    if (folder.empty() || m_setLoadedPaths.count(folder)) return;
    // Entered before the files are read, so a folder with missing files also counts as loaded and
    // is not read again.
    m_setLoadedPaths.insert(folder);
    loadEventMapper(folder);
    auto hierarchy = createHierarchy(folder);
    if (BankHierarchy* old = findHierarchy(folder)) {
        for (auto& entry : m_dicBankHierarchies)
            if (entry.second.get() == old) entry.second = std::move(hierarchy);
    } else {
        // Appended at the end, which makes the order of Init calls the order in which firstHolding
        // searches.
        m_dicBankHierarchies.emplace_back(folder, std::move(hierarchy));
    }
}

void FmodBankManagement::loadEventMapper(const std::string& folder) {
    auto lines = readSoundTextLines(folder + "EventMapper");
    if (!lines) {
        logger().LogWarning("[FmodBankManagement] EventMapper not found at '" + folder + "' (AB/Resources). Skipped.");
        return;
    }
    auto& names = m_dicPathEventNames[folder];
    try {
        for (const std::string& raw : *lines) {
            if (isBlankText(raw)) continue;
            auto fields = splitAt(trimText(raw), '\t');
            // A usable line has the event name, its path and its bank, separated by tabs; further
            // fields are ignored.
            if (fields.size() < 3) continue;
            const std::string& name = fields[0];
            // The first definition of an event wins. A skipped duplicate is also kept out of this
            // folder's name list, so removing this folder does not take away the event of another.
            if (m_eventMappers.count(name)) {
                logger().LogWarning("[FmodBankManagement] duplicate event '" + name + "' from '" + folder +
                                    "', skipped.");
                continue;
            }
            m_eventMappers.emplace(name, EventMapping{fields[1], fields[2]});
            names.push_back(name);
        }
    } catch (const std::exception& e) {
        logger().LogError(std::string("[FmodBankManagement] EventMapper read failed: ") + e.what());
    }
}

// Adds the bank count of the first line and the parent count of the second, as parents occupy
// nodes too: 120 and 15 give 135. A missing file gives kMissingMetaCapacity, and an unreadable
// number falls back on its own without affecting the other.
int32_t FmodBankManagement::readCapacity(const std::string& folder) {
    auto lines = readSoundTextLines(folder + "BankMetaInfo");
    if (!lines) return kMissingMetaCapacity;
    int32_t count = kDefaultBankCount, parents = 0;
    if (!lines->empty() && !engine::tryParseInt32(trimText((*lines)[0]), count)) {
        logger().LogWarning("[FmodBankManagement] BankMetaInfo totalCount parse failed at '" + folder +
                            "', fallback to 256.");
        // Set again so the fallback does not depend on what a failed parse leaves in the variable.
        count = kDefaultBankCount;
    }
    if (lines->size() > 1 && !engine::tryParseInt32(trimText((*lines)[1]), parents)) {
        logger().LogWarning("[FmodBankManagement] BankMetaInfo totalParentNodeCount parse failed at '" + folder +
                            "', fallback to 0.");
        parents = 0;
    }
    // Summed in 64 bits, so two large numbers reach the range check instead of overflowing. The
    // exception is caught in createHierarchy, which then uses the fallback capacity.
    const int64_t capacity = static_cast<int64_t>(count) + parents;
    if (capacity < 0 || capacity > BankHierarchy::kMaxCapacity)
        throw std::length_error("BankMetaInfo at '" + folder + "' asks for " + std::to_string(capacity) +
                                " nodes (0.." + std::to_string(BankHierarchy::kMaxCapacity) + ")");
    return static_cast<int32_t>(capacity);
}

// Builds the folder's hierarchy in three stages with separate error handling, so that a failure in
// one does not cancel the next. Nodes added before a failure stay. An exception in one group file
// skips the groups after it, but the bank list is still read.
std::unique_ptr<BankHierarchy> FmodBankManagement::createHierarchy(const std::string& folder) {
    std::unique_ptr<BankHierarchy> hierarchy;
    try {
        const int32_t capacity = readCapacity(folder);
        // One size serves both arrays: the group files put a node under at most one parent, so
        // there cannot be more child entries than nodes.
        hierarchy = std::make_unique<BankHierarchy>(capacity, capacity);
    } catch (const std::exception& e) {
        logger().LogError(std::string("[FmodBankManagement] BankHierarchy create failed: ") + e.what());
        hierarchy = std::make_unique<BankHierarchy>(kMissingMetaCapacity, kMissingMetaCapacity);
    }
    try {
        for (EBankGroup group : kAllBankGroups) readGroupFile(folder, group, *hierarchy);
    } catch (const std::exception& e) {
        logger().LogError(std::string("[FmodBankManagement] group files read failed: ") + e.what());
    }
    try {
        readBankList(folder, *hierarchy);
    } catch (const std::exception& e) {
        logger().LogError(std::string("[FmodBankManagement] fmod_banks_config read failed: ") + e.what());
    }
    return hierarchy;
}

// Accepts two layouts, chosen by the first line. With 1, the second line holds base banks
// separated by "|" and later lines hold a parent, a tab and its children. With anything else, the
// following lines are plain bank names without a parent. Fewer than two lines add nothing.
void FmodBankManagement::readGroupFile(const std::string& folder, EBankGroup group, BankHierarchy& hierarchy) {
    auto lines = readSoundTextLines(folder + bankGroupName(group));
    if (!lines || lines->size() < 2) return;
    int32_t form = 0;
    if (!engine::tryParseInt32(trimText((*lines)[0]), form) || form != 1) {
        for (size_t i = 1; i < lines->size(); ++i) {
            std::string bank = trimText((*lines)[i]);
            if (!bank.empty()) hierarchy.AddNode(bank, group, -1);
        }
        return;
    }
    std::string base = trimText((*lines)[1]);
    if (!base.empty()) {
        auto& baseList = m_dicBaseBankForGroup[group];
        for (const std::string& bank : splitAt(base, '|')) {
            // Remembered per group across folders as well as added as a node, so LoadGroupBaseBank
            // can load these banks without the rest of the group.
            baseList.push_back(bank);
            hierarchy.AddNode(bank, group, -1);
        }
    }
    for (size_t i = 2; i < lines->size(); ++i) {
        auto fields = splitAt((*lines)[i], '\t');
        if (fields.size() < 2) continue;
        // The prefix must match the one in LoadVersionUpdateBankAsync. It also keeps version 7
        // apart from an equipment node named "7", since names share one index.
        const std::string parentName = group == EBankGroup::VersionUpdate ? "VersionUpdate_" + fields[0] : fields[0];
        // The parent goes first because its children store its index. If it gets 4, the line
        // "101", tab, "a|b" makes a and b nodes 5 and 6, and SetChildren then records both under
        // 4.
        const int32_t parent = hierarchy.AddNode(parentName, group, -1);
        std::vector<int32_t> children;
        for (const std::string& child : splitAt(fields[1], '|')) children.push_back(hierarchy.AddNode(child, group, parent));
        hierarchy.SetChildren(parent, children);
    }
}

// Adds the banks that no group file named, under Other. It has to run after the group files: a
// name already present is skipped, so a bank keeps its real group.
void FmodBankManagement::readBankList(const std::string& folder, BankHierarchy& hierarchy) {
    auto lines = readSoundTextLines(folder + "fmod_banks_config");
    if (!lines) return;
    for (const std::string& raw : *lines) {
        std::string bank = trimText(raw);
        if (!bank.empty() && hierarchy.GetNodeIndex(bank) < 0) hierarchy.AddNode(bank, EBankGroup::Other, -1);
    }
}

// Forgets the folder's events and hierarchy, after which Init can read it again. No bank is
// unloaded from the audio engine here.
void FmodBankManagement::RemovePath(const std::string& resourcesFmodPath) {
    const std::string folder = normalized(resourcesFmodPath);
    if (folder.empty() || !m_setLoadedPaths.erase(folder)) return;
    if (auto it = m_dicPathEventNames.find(folder); it != m_dicPathEventNames.end()) {
        for (const std::string& name : it->second) m_eventMappers.erase(name);
        m_dicPathEventNames.erase(it);
    }
    std::erase_if(m_dicBankHierarchies, [&](const auto& entry) { return entry.first == folder; });
}

// A loadEach still waiting for its next frame is not stopped; its final marks do nothing while no
// hierarchy holds the names.
void FmodBankManagement::Clear() {
    m_eventMappers.clear();
    m_dicBankHierarchies.clear();
    m_setLoadedPaths.clear();
    m_dicPathEventNames.clear();
    m_dicBaseBankForGroup.clear();
}

// Replaces an existing mapping, unlike the folder files, where the first one wins. The name is not
// recorded under a folder.
void FmodBankManagement::RegisterEvent(const std::string& eventName, const std::string& eventPath,
                                       const std::string& bankName) {
    m_eventMappers[eventName] = EventMapping{eventPath, bankName};
}

// Does nothing for a folder that was not initialised. New nodes use up the fixed capacity from the
// meta file, and a full hierarchy throws BankHierarchyFull to the caller.
void FmodBankManagement::EnsureBanksRegistered(const std::string& resourcesFmodPath,
                                               const std::vector<std::string>& bankNames) {
    const std::string folder = normalized(resourcesFmodPath);
    BankHierarchy* hierarchy = folder.empty() ? nullptr : findHierarchy(folder);
    if (!hierarchy) return;
    for (const std::string& bank : bankNames)
        if (!bank.empty() && hierarchy->GetNodeIndex(bank) < 0) hierarchy->AddNode(bank, EBankGroup::Other, -1);
}

// Expects a path that is already normalized; the public lookup normalizes its argument itself.
BankHierarchy* FmodBankManagement::findHierarchy(const std::string& folder) {
    for (auto& [path, hierarchy] : m_dicBankHierarchies)
        if (path == folder) return hierarchy.get();
    return nullptr;
}

const BankHierarchy* FmodBankManagement::hierarchy(const std::string& resourcesFmodPath) const {
    const std::string folder = normalized(resourcesFmodPath);
    for (const auto& [path, h] : m_dicBankHierarchies)
        if (path == folder) return h.get();
    return nullptr;
}

std::vector<std::string> FmodBankManagement::folders() const {
    std::vector<std::string> out;
    for (const auto& entry : m_dicBankHierarchies) out.push_back(entry.first);
    return out;
}

BankHierarchy* FmodBankManagement::firstHolding(const std::string& bankName) {
    for (auto& entry : m_dicBankHierarchies)
        if (entry.second->GetNodeIndex(bankName) >= 0) return entry.second.get();
    return nullptr;
}

// Updates by name, so a grouping node turns Loaded along with its last child. A name no folder
// holds is ignored.
void FmodBankManagement::MarkBankLoaded(const std::string& bankName) {
    if (BankHierarchy* h = firstHolding(bankName)) h->UpdateNodeState(bankName, EBankLoadState::Loaded);
}

// Logs a failure instead of passing it on, so one bank cannot stop the rest of a list.
void FmodBankManagement::_TryLoadBank(const std::string& bankName) {
    try {
        engine::EventAudio::shared().loadBank(bankName, false);
    } catch (const std::exception& e) {
        logger().LogError("[FmodBankManagement] Failed to load bank '" + bankName + "': " + e.what());
    }
}

// Answers true while the event's bank cannot be used, and tries to load it on the way. An event
// without a bank is not ready.
bool FmodBankManagement::BankNotReady(const EventMapping& eventInfo) {
    const std::string& bank = eventInfo.bankName;
    if (bank.empty()) return true;
    auto& audio = engine::EventAudio::shared();
    if (BankHierarchy* h = firstHolding(bank)) {
        // A tree already recorded as Loaded is answered without asking the engine.
        if (!h->IsNodeTreeLoaded(bank)) {
            _TryLoadBank(bank);
            if (audio.isBankLoaded(bank)) h->UpdateNodeState(bank, EBankLoadState::Loaded);
        }
        // Tested again because loading the bank itself is not enough: a node with children stays
        // not ready until they are Loaded as well.
        return !h->IsNodeTreeLoaded(bank);
    }
    // Banks unknown to the folders have no recorded state, so the engine is asked directly.
    if (!audio.isBankLoaded(bank)) _TryLoadBank(bank);
    return !audio.isBankLoaded(bank);
}

void FmodBankManagement::LoadBanksSync(const std::vector<std::string>& bankNames) {
    if (bankNames.empty()) return;
    for (const std::string& bank : bankNames) _TryLoadBank(bank);
    for (const std::string& bank : bankNames) MarkBankLoaded(bank);
}

bool FmodBankManagement::allHierarchiesLoaded(EBankGroup group) const {
    // Without this, all_of over no folders would report a group as loaded before anything was
    // read.
    if (m_dicBankHierarchies.empty()) return false;
    return std::all_of(m_dicBankHierarchies.begin(), m_dicBankHierarchies.end(),
                       [group](const auto& entry) { return entry.second->IsGroupLoaded(group); });
}

// One bank per frame, then the whole list marked Loaded.
engine::Task FmodBankManagement::loadEach(std::vector<std::string> names) {
    // Taken before the first wait. If the object is destroyed between frames, the pointer expires
    // and the coroutine ends without touching members. The names are a by-value parameter, so they
    // live in the coroutine itself.
    std::weak_ptr<const int> alive = m_alive;
    for (const std::string& bank : names) {
        _TryLoadBank(bank);
        co_await engine::nextFrame();
        if (alive.expired()) co_return;
    }
    for (const std::string& bank : names) MarkBankLoaded(bank);
}

engine::Task FmodBankManagement::LoadBanksByGroupAsync(EBankGroup group) {
    const std::string name = bankGroupName(group);
    // All or nothing: if one node of the group is not Loaded, the whole list is requested again.
    if (allHierarchiesLoaded(group)) {
        logger().Log(engine::format("BankGroup {0} has been loaded.", name));
        co_return;
    }
    std::vector<std::string> list;
    for (const auto& entry : m_dicBankHierarchies) {
        auto names = entry.second->GetAllBankNames(group);
        list.insert(list.end(), names.begin(), names.end());
    }
    if (auto base = m_dicBaseBankForGroup.find(group); base != m_dicBaseBankForGroup.end())
        list.insert(list.end(), base->second.begin(), base->second.end());
    logger().Log(engine::format("Load Banks By Group {0}, BankCount: {1}", name, static_cast<int32_t>(list.size())));
    // The object may be gone after this wait, so nothing that follows may use it.
    co_await loadEach(std::move(list));
}

engine::Task FmodBankManagement::LoadGroupBaseBank(EBankGroup group) {
    auto base = m_dicBaseBankForGroup.find(group);
    if (base == m_dicBaseBankForGroup.end() || base->second.empty()) co_return;
    // Copied because the group's list may change while the load waits between frames.
    std::vector<std::string> list = base->second;
    logger().Log(engine::format("LoadGroupBaseBank {0}, BankCount: {1}", bankGroupName(group),
                                static_cast<int32_t>(list.size())));
    co_await loadEach(std::move(list));
}

// Loads the direct children of a named node that are still NotLoaded; Loading ones are left out.
// If node 101 has a Loaded and b NotLoaded, the list is just b, and marking b then turns 101
// Loaded. An unknown name logs a count of 0. The strings are taken by value because the callers
// pass temporaries that are gone before a later frame.
engine::Task FmodBankManagement::loadChildren(std::string nodeName, std::string logLabel, int32_t id) {
    std::vector<std::string> list;
    if (BankHierarchy* h = firstHolding(nodeName)) {
        for (int32_t child : h->GetChildIndices(h->GetNodeIndex(nodeName))) {
            const BankNode node = h->GetNode(child);
            if (node.LoadState() == EBankLoadState::NotLoaded) list.push_back(node.m_strBankName);
        }
    }
    // The label becomes part of the format pattern, so braces in it would be read as placeholders.
    logger().Log(engine::format(logLabel + " ID:{0}, BankCount: {1}", id, static_cast<int32_t>(list.size())));
    co_await loadEach(std::move(list));
}

engine::Task FmodBankManagement::LoadEquipmentBankAsync(int32_t equipmentID) {
    return loadChildren(std::to_string(equipmentID), "LoadEquipmentBank", equipmentID);
}

engine::Task FmodBankManagement::LoadVersionUpdateBankAsync(int32_t id) {
    return loadChildren("VersionUpdate_" + std::to_string(id), "LoadVersionUpdateBank", id);
}

// Loads the Base group of all folders at once, without waiting for frames.
void FmodBankManagement::LoadBaseFmodBank() {
    std::vector<std::string> names;
    for (const auto& entry : m_dicBankHierarchies) {
        auto group = entry.second->GetAllBankNames(EBankGroup::Base);
        names.insert(names.end(), group.begin(), group.end());
    }
    for (const std::string& bank : names) {
        BankHierarchy* h = firstHolding(bank);
        // Marking right after each load makes this test work for repeated names: a bank listed by
        // two folders is found Loaded the second time.
        if (h && h->IsNodeTreeLoaded(bank)) continue;
        _TryLoadBank(bank);
        MarkBankLoaded(bank);
    }
}

// No value means no base banks were listed for the group. The result is a copy, so later changes
// to the lists do not reach it.
std::optional<std::vector<std::string>> FmodBankManagement::GetGroupBaseBankNames(EBankGroup group) const {
    auto it = m_dicBaseBankForGroup.find(group);
    if (it == m_dicBaseBankForGroup.end()) return std::nullopt;
    return it->second;
}

}  // namespace Logic::Sound
