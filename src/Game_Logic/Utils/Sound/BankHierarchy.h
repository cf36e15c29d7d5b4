#pragma once
// The banks one sound folder declares, as a two-level tree of grouping nodes
// and banks, with each bank's load state. Sized once from the folder's meta
// file and never grown: nodes sit in one array, every parent's children in one
// run of a shared index pool.
//
// Errors are thrown, never logged: std::out_of_range naming "nodeIndex" or
// "parentIndex" for a bad index, BankHierarchyFull for a full node array or
// child pool. An unknown bank name is never an error (-1, false or nothing).
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game_Logic/Utils/Sound/EBankGroup.h"

namespace Logic::Sound {

enum class EBankLoadState : uint8_t { NotLoaded = 0, Loading = 1, Loaded = 2 };

// The node array or the child pool has no room left.
class BankHierarchyFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BankNode {
    // An unused slot reads as all zeros (parent 0 included).
    BankNode() = default;
    BankNode(std::string bankName, EBankGroup bankGroup, int32_t selfIndex, int32_t parentIndex)
        : m_strBankName(std::move(bankName)),
          m_bankGroup(bankGroup),
          m_iSelfIndex(selfIndex),
          m_iParentIndex(parentIndex),
          m_iChildStartIndex(-1) {}

    // Set at construction only.
    std::string m_strBankName;  // a bank, or the grouping name of a parent
    EBankGroup m_bankGroup{};
    EBankLoadState m_loadState = EBankLoadState::NotLoaded;
    int32_t m_iSelfIndex = 0;
    int32_t m_iParentIndex = 0;  // -1: none
    // Set by SetChildren.
    int32_t m_iChildStartIndex = 0;  // -1: none
    int32_t m_iChildCount = 0;

    EBankLoadState LoadState() const { return m_loadState; }
    void setLoadState(EBankLoadState state) { m_loadState = state; }
    bool HasParent() const { return m_iParentIndex >= 0; }
    bool HasChildren() const { return m_iChildCount > 0; }
    bool IsLoaded() const { return m_loadState == EBankLoadState::Loaded; }
    bool IsLoading() const { return m_loadState == EBankLoadState::Loading; }
};

struct LoadProgress {
    int32_t loaded = 0;
    int32_t total = 0;
    bool operator==(const LoadProgress&) const = default;
};

class BankHierarchy {
public:
    // Larger sizes are refused (std::length_error), as are negative ones.
    static constexpr int32_t kMaxCapacity = 1 << 16;

    // A child pool of totalBankNum entries when maxChildRelations < 1.
    BankHierarchy(int32_t totalBankNum, int32_t maxChildRelations);

    int32_t AddNode(const std::string& bankName, EBankGroup bankGroup, int32_t parentIndex);
    void SetChildren(int32_t parentIndex, std::span<const int32_t> childIndices);
    int32_t GetNodeIndex(const std::string& bankName) const;
    BankNode& GetNodeRef(int32_t nodeIndex);
    BankNode GetNode(int32_t nodeIndex) const;
    std::span<const int32_t> GetChildIndices(int32_t nodeIndex) const;

    // No propagation.
    void UpdateNodeState(int32_t nodeIndex, EBankLoadState state);
    // With propagation; nothing for an unknown name.
    void UpdateNodeState(const std::string& bankName, EBankLoadState state);
    // Indices are checked against the array's size only (unused slots pass).
    void BatchUpdateNodeState(std::span<const int32_t> nodeIndices, EBankLoadState state);
    void BatchUpdateNodeState(const std::vector<std::string>& bankNames, EBankLoadState state);
    // No propagation.
    void UpdateGroupState(EBankGroup group, EBankLoadState state);

    bool IsGroupLoaded(EBankGroup group) const;
    LoadProgress GetGroupLoadProgress(EBankGroup group) const;
    bool IsNodeTreeLoaded(int32_t nodeIndex) const;
    bool IsNodeTreeLoaded(const std::string& bankName) const;
    LoadProgress GetNodeTreeLoadProgress(int32_t nodeIndex) const;
    void PropagateLoadStateUp(int32_t nodeIndex);
    void PropagateLoadingStateUp(int32_t nodeIndex);

    // A Loading node counts as not loaded.
    std::vector<std::string> GetUnloadedBankNames(EBankGroup group) const;
    std::vector<std::string> GetAllBankNames(EBankGroup group) const;
    // Depth first: each child, then its descendants.
    void GetAllDescendantBankNames(int32_t nodeIndex, std::vector<std::string>& result) const;
    void ResetAllStates();
    int32_t NodeCount() const { return m_iCurrentNodeIndex; }
    int32_t capacity() const { return static_cast<int32_t>(m_arrBankNodes.size()); }

private:
    void checkIndex(int32_t index, const char* name) const;
    const std::vector<int32_t>& groupList(EBankGroup group) const;
    void propagate(int32_t nodeIndex, EBankLoadState state);
    bool treeLoaded(int32_t nodeIndex, int32_t depth) const;
    LoadProgress treeProgress(int32_t nodeIndex, int32_t depth) const;
    void descendants(int32_t nodeIndex, std::vector<std::string>& result, int32_t depth) const;

    std::vector<BankNode> m_arrBankNodes;
    std::vector<int32_t> m_arrChildIndexPool;
    int32_t m_iCurrentNodeIndex = 0;
    int32_t m_iCurrentChildPoolIndex = 0;
    std::unordered_map<std::string, int32_t> m_dicBankNameToIndex;  // the latest node of each name
    std::map<EBankGroup, std::vector<int32_t>> m_dicGroupToNodeIndices;
};

}  // namespace Logic::Sound
