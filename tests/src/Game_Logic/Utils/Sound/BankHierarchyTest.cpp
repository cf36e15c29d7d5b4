/*
 * Checks a fixed-size tree of sound banks, where nodes are linked upwards by a parent index and
 * downwards by runs in a shared child pool. AddNode() sets the parent link alone, so SetChildren()
 * has to follow before a walk down, or a parent's answer about its children, can work. Load states
 * set by name travel up to the parents, while one set by a single index stays on its node. The
 * tests cover the limits, the state rules, the progress counts and parent links that loop or lead
 * nowhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/Sound/BankHierarchy.h"

namespace {

using namespace Logic::Sound;
using S = EBankLoadState;

std::string messageOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    // Returned when nothing was thrown, so a missing exception shows up as a text mismatch.
    return "(no error)";
}

// A grouping node "7" with banks a and b below it, and a root bank "solo".
struct Tree {
    // The pool size of 0 does not mean no children: the two set in the constructor still fit.
    BankHierarchy h{8, 0};
    // Members are initialised in this order, so the nodes get indices 0 to 3 and the parent's
    // index is known before its children need it.
    int32_t parent = h.AddNode("7", EBankGroup::Fish, -1);
    int32_t a = h.AddNode("a", EBankGroup::Fish, parent);
    int32_t b = h.AddNode("b", EBankGroup::Fish, parent);
    int32_t solo = h.AddNode("solo", EBankGroup::Base, -1);
    Tree() {
        const std::vector<int32_t> kids{a, b};
        h.SetChildren(parent, kids);
    }
};

TEST(BankHierarchy, NodeArrayAndChildPoolRefuseOneMoreWithTheirMessages) {
    BankHierarchy h(2, 0);
    EXPECT_EQ(h.AddNode("x", EBankGroup::Base, -1), 0);
    EXPECT_EQ(h.AddNode("y", EBankGroup::Base, -1), 1);
    EXPECT_THROW(h.AddNode("z", EBankGroup::Base, -1), BankHierarchyFull);
    EXPECT_EQ(messageOf([&] { h.AddNode("z", EBankGroup::Base, -1); }), "Bank节点s量超出预分配大小: 2");
    EXPECT_EQ(h.NodeCount(), 2);

    BankHierarchy small(3, 1);
    const int32_t p = small.AddNode("p", EBankGroup::Fish, -1);
    const std::vector<int32_t> kids{small.AddNode("a", EBankGroup::Fish, p), small.AddNode("b", EBankGroup::Fish, p)};
    EXPECT_EQ(messageOf([&] { small.SetChildren(p, kids); }), "子节点池容量不足: 需要 2，实际 1");
    // A list that does not fit is refused as a whole: the parent stays childless, with its start
    // index still -1.
    EXPECT_FALSE(small.GetNode(p).HasChildren());
    EXPECT_EQ(small.GetNode(p).m_iChildStartIndex, -1);
}

TEST(BankHierarchy, BadIndicesNameTheirArgument) {
    Tree t;
    EXPECT_TRUE(t.h.GetChildIndices(t.solo).empty());
    EXPECT_EQ(t.h.GetChildIndices(t.parent).size(), 2u);
    // The tree has four nodes in room for eight, so 4 and 7 are unused slots. They are refused
    // like -1 because the limit here is the node count, not the capacity.
    for (int32_t bad : {-1, 4, 7}) {
        EXPECT_THROW(t.h.GetChildIndices(bad), std::out_of_range);
        EXPECT_NE(messageOf([&] { t.h.GetChildIndices(bad); }).find("nodeIndex"), std::string::npos);
        EXPECT_NE(messageOf([&] { t.h.SetChildren(bad, std::vector<int32_t>{0}); }).find("parentIndex"),
                  std::string::npos);
    }
    EXPECT_THROW(t.h.AddNode("q", static_cast<EBankGroup>(11), -1), std::out_of_range);
    EXPECT_THROW(BankHierarchy(-1, 0), std::length_error);
    EXPECT_THROW(BankHierarchy(BankHierarchy::kMaxCapacity + 1, 0), std::length_error);
}

TEST(BankHierarchy, ARepeatedNameKeepsBothNodesAndTheIndexAnswersTheLater) {
    BankHierarchy h(4, 0);
    const int32_t first = h.AddNode("dup", EBankGroup::Base, -1);
    const int32_t second = h.AddNode("dup", EBankGroup::Other, -1);
    EXPECT_EQ(h.GetNodeIndex("dup"), second);
    EXPECT_EQ(h.GetNodeIndex("none"), -1);
    // The name reaches the second node alone; the first keeps its state and is still listed under
    // its own group.
    h.UpdateNodeState("dup", S::Loaded);
    EXPECT_FALSE(h.GetNode(first).IsLoaded());
    EXPECT_TRUE(h.GetNode(second).IsLoaded());
    EXPECT_EQ(h.GetAllBankNames(EBankGroup::Base), std::vector<std::string>{"dup"});
}

TEST(BankHierarchy, StatesPropagateToParentsByNameOnly) {
    struct Case {
        const char* what;
        S parentBefore;
        std::vector<std::pair<std::string, S>> updates;
        S parentAfter;
    } cases[] = {
        {"one child loaded", S::NotLoaded, {{"a", S::Loaded}}, S::NotLoaded},
        {"both children loaded", S::NotLoaded, {{"a", S::Loaded}, {"b", S::Loaded}}, S::Loaded},
        {"a child loading", S::NotLoaded, {{"a", S::Loading}}, S::Loading},
        {"loading under a loaded parent", S::Loaded, {{"a", S::Loading}}, S::Loaded},
        {"not loaded propagates nothing", S::Loading, {{"a", S::NotLoaded}}, S::Loading},
    };
    for (const Case& c : cases) {
        Tree t;
        t.h.UpdateNodeState(t.parent, c.parentBefore);
        // Going in by name is what carries a state up. The parent turns Loaded when its last child
        // does, turns Loading with a loading child unless it is Loaded already, and takes nothing
        // from NotLoaded.
        for (const auto& [name, state] : c.updates) t.h.UpdateNodeState(name, state);
        EXPECT_EQ(t.h.GetNode(t.parent).LoadState(), c.parentAfter) << c.what;
    }
    Tree byIndex;
    // The same two updates that load the parent by name leave it untouched by index.
    byIndex.h.UpdateNodeState(byIndex.a, S::Loaded);
    byIndex.h.UpdateNodeState(byIndex.b, S::Loaded);
    EXPECT_EQ(byIndex.h.GetNode(byIndex.parent).LoadState(), S::NotLoaded);
    Tree batch;
    // An unknown name in a batch is passed over and the names after it still count, as b must load
    // before the parent can follow.
    batch.h.BatchUpdateNodeState(std::vector<std::string>{"a", "ghost", "b"}, S::Loaded);
    EXPECT_TRUE(batch.h.GetNode(batch.parent).IsLoaded());
}

TEST(BankHierarchy, TreeChecksAndProgress) {
    Tree t;
    t.h.UpdateNodeState(t.parent, S::Loaded);
    t.h.UpdateNodeState(t.a, S::Loaded);
    EXPECT_FALSE(t.h.IsNodeTreeLoaded(t.parent));
    // A node counts itself, so the parent and a are 2 of 3. Once b is Loading it still counts as
    // unloaded, and the progress does not change.
    EXPECT_EQ(t.h.GetNodeTreeLoadProgress(t.parent), (LoadProgress{2, 3}));
    t.h.UpdateNodeState(t.b, S::Loading);
    EXPECT_EQ(t.h.GetUnloadedBankNames(EBankGroup::Fish), std::vector<std::string>{"b"});
    EXPECT_EQ(t.h.GetGroupLoadProgress(EBankGroup::Fish), (LoadProgress{2, 3}));
    t.h.UpdateNodeState(t.b, S::Loaded);
    EXPECT_TRUE(t.h.IsNodeTreeLoaded("7"));
    EXPECT_FALSE(t.h.IsNodeTreeLoaded("ghost"));
    EXPECT_TRUE(t.h.IsGroupLoaded(EBankGroup::Fish));

    // A loaded parent with one child not loaded.
    BankHierarchy one(2, 0);
    const int32_t p = one.AddNode("p", EBankGroup::Other, -1);
    const std::vector<int32_t> kid{one.AddNode("c", EBankGroup::Other, p)};
    one.SetChildren(p, kid);
    one.UpdateNodeState(p, S::Loaded);
    EXPECT_FALSE(one.IsNodeTreeLoaded(p));
    EXPECT_EQ(one.GetNodeTreeLoadProgress(p), (LoadProgress{1, 2}));

    // A group with no nodes is 0 of 0 and yet loaded, so code that waits for it is not held up.
    EXPECT_EQ(t.h.GetGroupLoadProgress(EBankGroup::WarGod), (LoadProgress{0, 0}));
    EXPECT_TRUE(t.h.IsGroupLoaded(EBankGroup::WarGod));
    t.h.ResetAllStates();
    EXPECT_EQ(t.h.GetGroupLoadProgress(EBankGroup::Fish), (LoadProgress{0, 3}));
}

TEST(BankHierarchy, DescendantsComeDepthFirstAndSecondChildListsReplaceTheFirst) {
    BankHierarchy h(6, 0);
    const int32_t root = h.AddNode("root", EBankGroup::Other, -1);
    const int32_t mid = h.AddNode("mid", EBankGroup::Other, root);
    const int32_t leaf = h.AddNode("leaf", EBankGroup::Other, mid);
    const int32_t last = h.AddNode("last", EBankGroup::Other, root);
    h.SetChildren(mid, std::vector<int32_t>{leaf});
    h.SetChildren(root, std::vector<int32_t>{last});
    // Runs are appended to the pool: mid's takes slot 0, root's first takes slot 1 and this one
    // takes 2 and 3, so replacing a list uses up more of the pool.
    h.SetChildren(root, std::vector<int32_t>{mid, last});
    std::vector<std::string> names;
    h.GetAllDescendantBankNames(root, names);
    EXPECT_EQ(names, (std::vector<std::string>{"mid", "leaf", "last"}));
    EXPECT_EQ(h.GetNode(root).m_iChildStartIndex, 2);  // the first run stays used
}

// Parents are not checked when added, and unused slots read parent 0: the
// upward walks must end anyway.
TEST(BankHierarchy, LoopingParentChainsEndTheWalk) {
    BankHierarchy empty(2, 0);
    // A batch by index is limited by the capacity, not by the node count: slot 1 passes though no
    // node was added, while 2 lies outside.
    EXPECT_NO_THROW(empty.BatchUpdateNodeState(std::vector<int32_t>{1}, S::Loaded));
    EXPECT_THROW(empty.BatchUpdateNodeState(std::vector<int32_t>{2}, S::Loaded), std::out_of_range);

    BankHierarchy self(2, 0);
    // The node gets index 0 and so is its own parent; a walk that followed the link without a
    // check would not end.
    self.AddNode("self", EBankGroup::Base, 0);
    self.UpdateNodeState("self", S::Loaded);
    self.UpdateNodeState("self", S::Loading);
    EXPECT_TRUE(self.GetNode(0).IsLoading());

    BankHierarchy outside(2, 0);
    // Parent 99 lies beyond the array, so the walk has to stop before reading it, and the node
    // still takes its state.
    outside.AddNode("far", EBankGroup::Base, 99);
    outside.UpdateNodeState("far", S::Loaded);
    EXPECT_TRUE(outside.GetNode(0).IsLoaded());
}

}  // namespace
