/*
 * Keeps sound banks as numbered nodes and answers how much of a group or tree is loaded; no audio
 * is loaded here. AddNode hands out rising indices and files them under name and group, then
 * SetChildren gives a parent its run in the shared pool. A node's parent index and its parent's
 * child run are separate records, so the caller supplies both. Upward propagation follows the
 * parent indices and tests the child runs, while the tree queries walk the child runs alone.
 */
#include "Game_Logic/Utils/Sound/BankHierarchy.h"

#include <algorithm>

namespace Logic::Sound {

namespace {

// Replaces the first {0}, {1} and so on with the argument of that position; an argument whose
// placeholder is absent is ignored.
std::string braces(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), args[i]);
    }
    return text;
}

}  // namespace

BankHierarchy::BankHierarchy(int32_t totalBankNum, int32_t maxChildRelations) {
    // With sizes 10 and 0 the pool gets 10 entries, one for each possible node.
    const int32_t poolSize = maxChildRelations < 1 ? totalBankNum : maxChildRelations;
    // Both range checks come before the resizes, where a negative size cast to size_t would turn
    // into a huge one.
    if (totalBankNum < 0 || poolSize < 0)
        throw std::length_error("BankHierarchy: negative size " + std::to_string(std::min(totalBankNum, poolSize)));
    if (totalBankNum > kMaxCapacity || poolSize > kMaxCapacity)
        throw std::length_error("BankHierarchy: size " + std::to_string(std::max(totalBankNum, poolSize)) +
                                " beyond " + std::to_string(kMaxCapacity));
    m_arrBankNodes.resize(static_cast<size_t>(totalBankNum));
    m_arrChildIndexPool.resize(static_cast<size_t>(poolSize));
    m_dicBankNameToIndex.reserve(static_cast<size_t>(totalBankNum));
    // Creates an empty list for each known group, so a lookup fails just for values outside
    // kAllBankGroups and an unused group reads as empty.
    for (EBankGroup g : kAllBankGroups) m_dicGroupToNodeIndices[g];
}

// Accepts indices already handed out by AddNode. With capacity 10 and 3 nodes added, 0..2 pass and
// 3 throws although its slot exists.
void BankHierarchy::checkIndex(int32_t index, const char* name) const {
    if (index < 0 || index >= m_iCurrentNodeIndex)
        throw std::out_of_range(std::string(name) + " " + std::to_string(index) + " out of range 0.." +
                                std::to_string(m_iCurrentNodeIndex - 1));
}

const std::vector<int32_t>& BankHierarchy::groupList(EBankGroup group) const {
    auto it = m_dicGroupToNodeIndices.find(group);
    if (it == m_dicGroupToNodeIndices.end())
        throw std::out_of_range("bank group " + std::to_string(static_cast<int32_t>(group)) + " not found");
    return it->second;
}

// Takes the next free slot and returns its index. The parent index is stored unchecked and the
// parent's child run is left alone. A repeated name still gets a new node: the name then leads to
// the new one, while the older stays reachable by index and through its group.
int32_t BankHierarchy::AddNode(const std::string& bankName, EBankGroup bankGroup, int32_t parentIndex) {
    const auto capacity = static_cast<int32_t>(m_arrBankNodes.size());
    if (m_iCurrentNodeIndex >= capacity)
        throw BankHierarchyFull(braces("Bank节点s量超出预分配大小: {0}", {std::to_string(capacity)}));
    // Looked up before the index is taken, so an unknown group throws with the hierarchy
    // unchanged.
    auto list = m_dicGroupToNodeIndices.find(bankGroup);
    if (list == m_dicGroupToNodeIndices.end())
        throw std::out_of_range("bank group " + std::to_string(static_cast<int32_t>(bankGroup)) + " not found");
    const int32_t index = m_iCurrentNodeIndex++;
    m_arrBankNodes[static_cast<size_t>(index)] = BankNode(bankName, bankGroup, index, parentIndex);
    m_dicBankNameToIndex[bankName] = index;
    list->second.push_back(index);
    return index;
}

// Copies the indices to the next free part of the pool and points the parent at them. The children
// are neither range checked nor given this parent. A second call for the same parent takes a fresh
// run without reusing the old one, and an empty list leaves an earlier run in place.
void BankHierarchy::SetChildren(int32_t parentIndex, std::span<const int32_t> childIndices) {
    checkIndex(parentIndex, "parentIndex");
    if (childIndices.empty()) return;
    const auto poolSize = static_cast<int64_t>(m_arrChildIndexPool.size());
    // Summed in 64 bits so the comparison cannot overflow. With a pool of 8 and 5 used, 3 children
    // need exactly 8 and fit: the run starts at 5 and the next free entry becomes 8.
    const int64_t needed = static_cast<int64_t>(m_iCurrentChildPoolIndex) + static_cast<int64_t>(childIndices.size());
    if (poolSize < needed)
        throw BankHierarchyFull(
            braces("子节点池容量不足: 需要 {0}，实际 {1}", {std::to_string(needed), std::to_string(poolSize)}));
    BankNode& parent = m_arrBankNodes[static_cast<size_t>(parentIndex)];
    parent.m_iChildStartIndex = m_iCurrentChildPoolIndex;
    parent.m_iChildCount = static_cast<int32_t>(childIndices.size());
    std::copy(childIndices.begin(), childIndices.end(),
              m_arrChildIndexPool.begin() + static_cast<std::ptrdiff_t>(m_iCurrentChildPoolIndex));
    m_iCurrentChildPoolIndex = static_cast<int32_t>(needed);
}

int32_t BankHierarchy::GetNodeIndex(const std::string& bankName) const {
    auto it = m_dicBankNameToIndex.find(bankName);
    return it == m_dicBankNameToIndex.end() ? -1 : it->second;
}

// A state written through this reference does not reach the ancestors.
BankNode& BankHierarchy::GetNodeRef(int32_t nodeIndex) {
    checkIndex(nodeIndex, "nodeIndex");
    return m_arrBankNodes[static_cast<size_t>(nodeIndex)];
}

BankNode BankHierarchy::GetNode(int32_t nodeIndex) const {
    checkIndex(nodeIndex, "nodeIndex");
    return m_arrBankNodes[static_cast<size_t>(nodeIndex)];
}

// Returns a view into the pool, not a copy. The pool keeps its constructed size, so later
// SetChildren calls do not move it, but the view must not outlive the hierarchy.
std::span<const int32_t> BankHierarchy::GetChildIndices(int32_t nodeIndex) const {
    checkIndex(nodeIndex, "nodeIndex");
    const BankNode& node = m_arrBankNodes[static_cast<size_t>(nodeIndex)];
    // A node added without children has start -1, which must not reach the cast below.
    if (!node.HasChildren()) return {};
    return std::span<const int32_t>(m_arrChildIndexPool)
        .subspan(static_cast<size_t>(node.m_iChildStartIndex), static_cast<size_t>(node.m_iChildCount));
}

void BankHierarchy::UpdateNodeState(int32_t nodeIndex, EBankLoadState state) { GetNodeRef(nodeIndex).m_loadState = state; }

// NotLoaded is passed on to no one: ancestors keep their state when a node goes back to it.
void BankHierarchy::propagate(int32_t nodeIndex, EBankLoadState state) {
    if (state == EBankLoadState::Loading)
        PropagateLoadingStateUp(nodeIndex);
    else if (state == EBankLoadState::Loaded)
        PropagateLoadStateUp(nodeIndex);
}

void BankHierarchy::UpdateNodeState(const std::string& bankName, EBankLoadState state) {
    const int32_t index = GetNodeIndex(bankName);
    if (index < 0) return;
    // Written before propagating, because the upward walk tests this node along with its siblings.
    m_arrBankNodes[static_cast<size_t>(index)].m_loadState = state;
    propagate(index, state);
}

void BankHierarchy::BatchUpdateNodeState(std::span<const int32_t> nodeIndices, EBankLoadState state) {
    for (int32_t index : nodeIndices) {
        // A bad index throws midway, with the entries before it already updated.
        if (index < 0 || static_cast<size_t>(index) >= m_arrBankNodes.size())
            throw std::out_of_range("node index " + std::to_string(index) + " beyond the node array");
        m_arrBankNodes[static_cast<size_t>(index)].m_loadState = state;
        propagate(index, state);
    }
}

void BankHierarchy::BatchUpdateNodeState(const std::vector<std::string>& bankNames, EBankLoadState state) {
    for (const std::string& name : bankNames) UpdateNodeState(name, state);
}

void BankHierarchy::UpdateGroupState(EBankGroup group, EBankLoadState state) {
    // Grouping nodes are in the group's list too, so parents and children of one group change
    // together.
    for (int32_t index : groupList(group)) m_arrBankNodes[static_cast<size_t>(index)].m_loadState = state;
}

bool BankHierarchy::IsGroupLoaded(EBankGroup group) const {
    const auto& list = groupList(group);
    // An empty group counts as loaded.
    return std::all_of(list.begin(), list.end(),
                       [&](int32_t i) { return m_arrBankNodes[static_cast<size_t>(i)].IsLoaded(); });
}

LoadProgress BankHierarchy::GetGroupLoadProgress(EBankGroup group) const {
    const auto& list = groupList(group);
    LoadProgress p{0, static_cast<int32_t>(list.size())};
    for (int32_t i : list)
        if (m_arrBankNodes[static_cast<size_t>(i)].IsLoaded()) ++p.loaded;
    return p;
}

// Tree walks go no deeper than there are nodes, so a child list that loops
// back (only direct SetChildren calls can make one) ends in an error.
bool BankHierarchy::treeLoaded(int32_t nodeIndex, int32_t depth) const {
    if (depth > m_iCurrentNodeIndex) throw std::logic_error("bank tree loops back to itself");
    // The node itself must be Loaded, not just its descendants. The first one that is not ends the
    // search.
    if (!GetNode(nodeIndex).IsLoaded()) return false;
    for (int32_t child : GetChildIndices(nodeIndex))
        if (!treeLoaded(child, depth + 1)) return false;
    return true;
}

bool BankHierarchy::IsNodeTreeLoaded(int32_t nodeIndex) const { return treeLoaded(nodeIndex, 0); }

bool BankHierarchy::IsNodeTreeLoaded(const std::string& bankName) const {
    const int32_t index = GetNodeIndex(bankName);
    return index >= 0 && treeLoaded(index, 0);
}

// Counts the node itself and its descendants: a Loading parent with one Loaded and one NotLoaded
// child gives 1 of 3.
LoadProgress BankHierarchy::treeProgress(int32_t nodeIndex, int32_t depth) const {
    if (depth > m_iCurrentNodeIndex) throw std::logic_error("bank tree loops back to itself");
    LoadProgress p{GetNode(nodeIndex).IsLoaded() ? 1 : 0, 1};
    for (int32_t child : GetChildIndices(nodeIndex)) {
        LoadProgress c = treeProgress(child, depth + 1);
        p.loaded += c.loaded;
        p.total += c.total;
    }
    return p;
}

LoadProgress BankHierarchy::GetNodeTreeLoadProgress(int32_t nodeIndex) const { return treeProgress(nodeIndex, 0); }

// Parents are not checked when added: the walk stops at one outside the array
// and takes no more steps than the array has slots, so a parent chain that
// loops (an unused slot reads parent 0) cannot hold it.
void BankHierarchy::PropagateLoadStateUp(int32_t nodeIndex) {
    const auto capacity = static_cast<int32_t>(m_arrBankNodes.size());
    if (nodeIndex < 0 || nodeIndex >= capacity) return;
    int32_t p = m_arrBankNodes[static_cast<size_t>(nodeIndex)].m_iParentIndex;
    for (int32_t steps = 0; p >= 0 && p < capacity && steps < capacity; ++steps) {
        BankNode& parent = m_arrBankNodes[static_cast<size_t>(p)];
        // A parent becomes Loaded when its whole child run is. With children 1 and 2 under node 0,
        // loading 1 changes nothing above it, and loading 2 then marks 0 and moves on to the
        // parent of 0. A parent without a child run is marked straight away.
        if (parent.HasChildren()) {
            const size_t start = static_cast<size_t>(parent.m_iChildStartIndex);
            const size_t end = start + static_cast<size_t>(parent.m_iChildCount);
            for (size_t k = start; k < end; ++k) {
                const int32_t c = m_arrChildIndexPool[k];
                if (c < 0 || c >= capacity || !m_arrBankNodes[static_cast<size_t>(c)].IsLoaded()) return;
            }
        }
        parent.m_loadState = EBankLoadState::Loaded;
        p = parent.m_iParentIndex;
    }
}

// Turns NotLoaded ancestors into Loading and stops at the first that is already Loading or Loaded,
// so a Loaded parent is not set back. Since each step uses up a NotLoaded node, a looping parent
// chain ends too.
void BankHierarchy::PropagateLoadingStateUp(int32_t nodeIndex) {
    const auto capacity = static_cast<int32_t>(m_arrBankNodes.size());
    if (nodeIndex < 0 || nodeIndex >= capacity) return;
    int32_t p = m_arrBankNodes[static_cast<size_t>(nodeIndex)].m_iParentIndex;
    while (p >= 0 && p < capacity && m_arrBankNodes[static_cast<size_t>(p)].m_loadState == EBankLoadState::NotLoaded) {
        m_arrBankNodes[static_cast<size_t>(p)].m_loadState = EBankLoadState::Loading;
        p = m_arrBankNodes[static_cast<size_t>(p)].m_iParentIndex;
    }
}

std::vector<std::string> BankHierarchy::GetUnloadedBankNames(EBankGroup group) const {
    std::vector<std::string> out;
    for (int32_t i : groupList(group))
        if (!m_arrBankNodes[static_cast<size_t>(i)].IsLoaded()) out.push_back(m_arrBankNodes[static_cast<size_t>(i)].m_strBankName);
    return out;
}

// Lists names in the order they were added, grouping names included.
std::vector<std::string> BankHierarchy::GetAllBankNames(EBankGroup group) const {
    std::vector<std::string> out;
    for (int32_t i : groupList(group)) out.push_back(m_arrBankNodes[static_cast<size_t>(i)].m_strBankName);
    return out;
}

// Appends to the result without clearing it, and leaves out the starting node. If A and B are
// children and A1 is under A, the order is A, A1, B.
void BankHierarchy::descendants(int32_t nodeIndex, std::vector<std::string>& result, int32_t depth) const {
    if (depth > m_iCurrentNodeIndex) throw std::logic_error("bank tree loops back to itself");
    for (int32_t child : GetChildIndices(nodeIndex)) {
        result.push_back(GetNode(child).m_strBankName);
        descendants(child, result, depth + 1);
    }
}

void BankHierarchy::GetAllDescendantBankNames(int32_t nodeIndex, std::vector<std::string>& result) const {
    descendants(nodeIndex, result, 0);
}

// Names, indices and the tree stay; just the states go back.
void BankHierarchy::ResetAllStates() {
    for (BankNode& node : m_arrBankNodes) node.m_loadState = EBankLoadState::NotLoaded;
}

}  // namespace Logic::Sound
