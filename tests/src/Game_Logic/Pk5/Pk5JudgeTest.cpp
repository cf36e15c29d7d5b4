/*
 * Tests the five-card judge: classing a hand with wild jokers, marking the made hand, finding
 * draws and hinting which cards to hold. A judge keeps state between calls: loading a hand fills
 * its counting tables, and the later calls read those tables and change marks and flags in them.
 * The order of calls therefore matters, and several tests pin it down. The last test reaches the
 * shared judge through the script bindings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/Pk5/Bindings.h"
#include "Game_Logic/Pk5/pk5_judgeCd.h"
#include "support/ScriptHost.h"

namespace {

constexpr int32_t S = 0, H = 1, D = 2, C = 3;  // suits
constexpr int32_t JK = 16, JK2 = 17;             // jokers
constexpr int32_t A = 1, T = 10, Jk = 11, Q = 12, K = 13;

// The value takes the low five bits and the suit the bits above, so the nine of diamonds is 2 * 32
// + 9 = 73. Jokers are used as bare codes, without a suit.
int32_t cd(int32_t value, int32_t suit) { return suit * 32 + value; }

using Hand = std::vector<int32_t>;

engine::Array<int32_t> arr(const Hand& h) { return engine::Array<int32_t>(h); }

// Loads the hand on construction but does not class it, so a test can try marks, draws or hints on
// a judge that has only its counting tables filled.
struct Judged {
    pk5_judgeCd j;
    explicit Judged(const Hand& h) {
        auto a = arr(h);
        j.judgeCdShape(a);
    }
    // The array passed is empty on purpose: the class comes from the hand loaded earlier, and the
    // argument only has to be non-null.
    int32_t classify() {
        auto a = arr({});
        return j.judgeCdGhostShape(&a);
    }
    std::vector<int32_t> show() const { return j.cdShowType.vec(); }
    std::vector<int32_t> fill() const { return j.cdFill.vec(); }
};

// The marks expected in the show table: F for a card that is part of the made hand, G for one that
// is not, HO for a card to hold.
constexpr int32_t G = 33, F = 34, HO = 36;

// Classes rise from 1, no paying hand, to 11, five of a kind. A flush (6) ranks above a straight
// (5), and a pair counts from jacks up, so a pair of tens stays in class 1. A joker takes the
// value that gives the best class: two nines, two threes and a joker become a full house, 7, not
// two pairs.
TEST(Pk5Judge, ClassifiesHandsWithJokersWild) {
    struct Case {
        const char* name;
        Hand hand;
        int32_t cls;
    } cases[] = {
        {"five of a kind", {cd(7, S), cd(7, H), cd(7, D), cd(7, C), JK}, 11},
        {"royal flush", {cd(T, H), cd(Jk, H), cd(Q, H), cd(K, H), cd(A, H)}, 10},
        {"royal with a joker", {cd(Jk, H), JK, cd(Q, H), cd(K, H), cd(A, H)}, 10},
        {"straight flush", {cd(5, D), cd(6, D), cd(7, D), cd(8, D), cd(9, D)}, 9},
        {"ace-low straight flush", {cd(A, C), cd(2, C), cd(3, C), cd(4, C), cd(5, C)}, 9},
        {"four of a kind", {cd(9, S), cd(9, H), cd(9, D), cd(9, C), cd(3, S)}, 8},
        {"four with a joker", {cd(9, S), cd(9, H), cd(9, D), JK, cd(3, S)}, 8},
        {"four with two jokers", {cd(9, S), cd(9, H), JK2, JK, cd(3, S)}, 8},
        {"full house", {cd(9, S), cd(9, H), cd(9, D), cd(3, C), cd(3, S)}, 7},
        {"full house with a joker", {cd(9, S), cd(9, H), JK, cd(3, C), cd(3, S)}, 7},
        {"straight", {cd(5, S), cd(6, H), cd(7, D), cd(8, C), cd(9, S)}, 5},
        {"ace-low straight", {cd(A, S), cd(2, H), cd(3, D), cd(4, C), cd(5, S)}, 5},
        {"ace-high straight", {cd(T, S), cd(Jk, H), cd(Q, D), cd(K, C), cd(A, S)}, 5},
        {"straight through a joker gap", {cd(5, S), cd(6, H), JK, cd(8, C), cd(9, S)}, 5},
        {"flush", {cd(2, H), cd(5, H), cd(8, H), cd(Jk, H), cd(K, H)}, 6},
        {"flush with a joker", {cd(2, H), cd(5, H), JK, cd(Jk, H), cd(K, H)}, 6},
        {"three of a kind", {cd(8, S), cd(8, H), cd(8, D), cd(2, C), cd(K, S)}, 4},
        {"three with a joker", {cd(8, S), cd(8, H), JK, cd(2, C), cd(K, S)}, 4},
        {"two pairs", {cd(8, S), cd(8, H), cd(K, D), cd(K, C), cd(3, S)}, 3},
        {"pair of jacks", {cd(Jk, S), cd(Jk, H), cd(2, D), cd(5, C), cd(8, S)}, 2},
        {"pair of aces", {cd(A, S), cd(A, H), cd(2, D), cd(5, C), cd(8, S)}, 2},
        {"joker pairs the king", {cd(2, S), cd(5, H), cd(8, D), cd(K, C), JK}, 2},
        {"pair of tens", {cd(T, S), cd(T, H), cd(2, D), cd(5, C), cd(8, S)}, 1},
        {"joker with a ten high", {cd(2, S), cd(5, H), cd(8, D), cd(T, C), JK}, 1},
        {"nothing", {cd(2, S), cd(4, H), cd(6, D), cd(8, C), cd(T, S)}, 1},
    };
    for (const auto& c : cases) {
        Judged h(c.hand);
        EXPECT_EQ(h.classify(), c.cls) << c.name;
        // The class is returned and also kept in the judge, so both places are compared.
        EXPECT_EQ(h.j.cdType, c.cls) << c.name;
    }
}

// The two tables differ in where the ace goes. cdInit is indexed by value - 2 with the ace at 12
// and jokers at 13, so the king, 13, sits at 11. cdInit_t is indexed by value - 1 with the ace at
// 0, so the king sits at 12.
TEST(Pk5Judge, CountingTablesOfOneHand) {
    Judged h({cd(A, S), cd(K, H), JK, cd(2, C), cd(A, D)});
    EXPECT_EQ(h.j.cdInit[12], 2);   // aces, ace high
    EXPECT_EQ(h.j.cdInit_t[0], 2);  // aces, ace low
    EXPECT_EQ(h.j.cdInit[11], 1);   // king
    EXPECT_EQ(h.j.cdInit_t[12], 1);
    EXPECT_EQ(h.j.cdInit[0], 1);  // two
    EXPECT_EQ(h.j.cdInit_t[1], 1);
    EXPECT_EQ(h.j.cdInit[13], 1);
    EXPECT_TRUE(h.j.bGhost);
    // Jokers have no suit here: the four other cards give one for each suit. The joker in slot 2
    // shows as colour 4 and value 16.
    EXPECT_EQ(h.j.cdColorNum, (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(h.j.cdCor[2], 4);
    EXPECT_EQ(h.j.cdVar[2], 16);
}

TEST(Pk5Judge, NoArrayLeavesTheClass) {
    Judged h({cd(9, S), cd(9, H), cd(9, D), cd(9, C), cd(3, S)});
    EXPECT_EQ(h.classify(), 8);
    // A null array returns 0 without judging, and the class from the call before stays in cdType.
    // A caller must not take that 0 for a class.
    EXPECT_EQ(h.j.judgeCdGhostShape(nullptr), 0);
    EXPECT_EQ(h.j.cdType, 8);
}

TEST(Pk5Judge, BadCodesAreRefusedBeforeAnyTableChanges) {
    const Hand good = {cd(9, S), cd(9, H), cd(9, D), cd(9, C), cd(3, S)};
    // Each hand breaks the code's form in one place. For example, 4 * 32 + 3 = 131 would be suit
    // 4, one past the last, and 16 + 32 + 2 = 50 leaves 18 in the value bits, which is neither a
    // card value nor a joker.
    const Hand bad[] = {
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C)},        // four codes
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C), 0},     // value 0
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C), 14},    // value 14
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C), 18},    // no joker code
        {cd(9, S), cd(9, H), cd(9, D), 4 * 32 + 3, JK},  // suit 4
        {cd(9, S), cd(9, H), cd(9, D), -5, JK},
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C), 16 + 32 + 2},  // bit 4 set on a suited card
        {cd(9, S), cd(9, H), cd(9, D), cd(9, C), 512 + 3},
    };
    for (const auto& h : bad) {
        Judged j(good);
        // Puts marks into the show table first, so that a refused call which cleared or changed
        // them would be noticed.
        j.j.setCdShowType(8);
        const auto before = j.j.cdInit;
        const auto shown = j.show();
        EXPECT_THROW(j.j.judgeCdShape(arr(h)), std::invalid_argument);
        // initCd checks the codes as well, not just judgeCdShape.
        EXPECT_THROW(j.j.initCd(arr(h)), std::invalid_argument);
        EXPECT_EQ(j.j.cdInit, before);
        EXPECT_EQ(j.show(), shown);
    }
}

// The marks follow the class passed in, not one worked out from the hand: the same five cards get
// a framed pair for class 2 and no frame for 1 or 12. For that pair the joker goes with the
// highest card, so the king in slot 1 and the joker in slot 2 are framed.
TEST(Pk5Judge, MarksTheMadeHand) {
    struct Case {
        const char* name;
        Hand hand;
        int32_t cls;
        std::vector<int32_t> show;
    } cases[] = {
        {"two pairs", {cd(8, S), cd(K, H), cd(3, D), cd(K, C), cd(8, H)}, 3, {F, F, G, F, F}},
        {"pair of aces", {cd(A, S), cd(2, H), cd(A, D), cd(5, C), cd(8, H)}, 2, {F, G, F, G, G}},
        {"joker pair: highest rank", {cd(2, S), cd(K, H), JK, cd(5, C), cd(8, H)}, 2, {G, F, F, G, G}},
        {"four with a joker", {cd(9, S), cd(3, H), cd(9, D), JK, cd(9, C)}, 8, {F, G, F, F, F}},
        {"three of a kind", {cd(4, S), cd(4, H), cd(Q, D), cd(4, C), cd(2, H)}, 4, {F, F, G, F, G}},
        {"flush frames all", {cd(2, H), cd(5, H), cd(8, H), cd(Jk, H), cd(K, H)}, 6, {F, F, F, F, F}},
        {"no paying class", {cd(2, S), cd(K, H), JK, cd(5, C), cd(8, H)}, 1, {G, G, G, G, G}},
        {"class outside the table", {cd(2, S), cd(K, H), JK, cd(5, C), cd(8, H)}, 12, {G, G, G, G, G}},
    };
    for (const auto& c : cases) {
        Judged h(c.hand);
        h.j.setCdShowType(c.cls);
        EXPECT_EQ(h.show(), c.show) << c.name;
        // Marking leaves the joker flag false, even for hands that hold a joker.
        EXPECT_FALSE(h.j.bGhost) << c.name;
    }
}

// fill has a 1 for each card of the draw, in the order dealt. Values are read from the low end, so
// 5-A-2-3-4 keeps the ace to the four and leaves out the five, though the hand is a complete
// straight. Of two sevens only the first is marked. A joker helps to complete the draw but is not
// marked itself. Without a draw the code is -1 and fill is all zero.
TEST(Pk5Judge, StraightDrawsReadTheAceLowFirst) {
    struct Case {
        const char* name;
        Hand hand;
        int32_t code;
        std::vector<int32_t> fill;
    } cases[] = {
        {"A-2-3-4-K", {cd(A, S), cd(2, H), cd(3, D), cd(4, C), cd(K, H)}, 9, {1, 1, 1, 1, 0}},
        {"A-2-3-4-5 holds A to 4", {cd(5, S), cd(A, H), cd(2, D), cd(3, C), cd(4, H)}, 9, {0, 1, 1, 1, 1}},
        {"A-2-3-5 and a king", {cd(A, S), cd(2, H), cd(3, D), cd(5, C), cd(K, H)}, 9, {1, 1, 1, 1, 0}},
        {"open end, top four", {cd(2, S), cd(7, H), cd(8, D), cd(9, C), cd(T, H)}, 9, {0, 1, 1, 1, 1}},
        {"one pair: one card of each value", {cd(6, S), cd(7, H), cd(8, D), cd(9, C), cd(7, D)}, 9, {1, 1, 1, 1, 0}},
        {"joker: the top three", {cd(2, S), cd(7, H), cd(8, D), cd(9, C), JK}, 9, {0, 1, 1, 1, 0}},
        {"no draw", {cd(2, S), cd(5, H), cd(8, D), cd(Jk, C), cd(K, H)}, -1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Judged h(c.hand);
        EXPECT_EQ(h.j.judgeOtherCd(), c.code) << c.name;
        EXPECT_EQ(h.fill(), c.fill) << c.name;
    }
}

// When several draws fit, the more valuable one is reported: ten to king of diamonds is also four
// to a flush and to a straight flush, yet the code is 8. Three cards are enough only towards a
// royal, code 7.
TEST(Pk5Judge, FlushDrawCodes) {
    struct Case {
        const char* name;
        Hand hand;
        int32_t code;
        std::vector<int32_t> fill;
    } cases[] = {
        {"four to a flush", {cd(2, H), cd(6, H), cd(9, H), cd(K, H), cd(5, S)}, 1, {1, 1, 1, 1, 0}},
        {"four to a straight flush", {cd(5, H), cd(6, H), cd(7, H), cd(8, H), cd(K, S)}, 2, {1, 1, 1, 1, 0}},
        {"four to a royal", {cd(T, D), cd(Jk, D), cd(Q, D), cd(K, D), cd(3, S)}, 8, {1, 1, 1, 1, 0}},
        {"three to a royal", {cd(Q, C), cd(K, C), cd(A, C), cd(4, S), cd(7, H)}, 7, {1, 1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Judged h(c.hand);
        EXPECT_EQ(h.j.judgeOtherCd(), c.code) << c.name;
        EXPECT_EQ(h.fill(), c.fill) << c.name;
    }
}

// The result also tells how the other cards are marked. With 0 they get G; with 1, 2 or -1 their
// entries stay 0. A strong draw can break up a made hand: ten to king of hearts with the ace of
// spades is a straight, but the ace is let go. Likewise four hearts in a row are held rather than
// a low pair of fives.
TEST(Pk5Judge, HoldHints) {
    struct Case {
        const char* name;
        Hand hand;
        int32_t cls;
        int32_t result;
        std::vector<int32_t> show;
    } cases[] = {
        {"four to a royal in a made straight",
         {cd(T, H), cd(Jk, H), cd(Q, H), cd(K, H), cd(A, S)}, 5, 1, {HO, HO, HO, HO, 0}},
        {"four to a royal in a made flush",
         {cd(T, H), cd(Jk, H), cd(3, H), cd(Q, H), cd(K, H)}, 6, 1, {HO, HO, 0, HO, HO}},
        {"four to a royal in a flush with a joker",
         {cd(T, H), cd(Jk, H), cd(3, H), cd(Q, H), JK}, 6, 2, {HO, HO, 0, HO, HO}},
        {"low pair and four to a straight flush",
         {cd(5, H), cd(6, H), cd(7, H), cd(8, H), cd(5, S)}, 1, -1, {HO, HO, HO, HO, 0}},
        {"jacks and four to a straight flush",
         {cd(8, H), cd(9, H), cd(T, H), cd(Jk, H), cd(Jk, S)}, 2, 1, {HO, HO, HO, HO, 0}},
        {"four of a kind", {cd(9, S), cd(3, H), cd(9, D), cd(9, H), cd(9, C)}, 8, 0, {HO, G, HO, HO, HO}},
        {"two pairs", {cd(8, S), cd(K, H), cd(3, D), cd(K, C), cd(8, H)}, 3, 0, {HO, HO, G, HO, HO}},
        {"pair of jacks", {cd(Jk, S), cd(2, H), cd(Jk, D), cd(5, C), cd(8, H)}, 2, 0, {HO, G, HO, G, G}},
        {"a low pair", {cd(3, S), cd(Jk, H), cd(3, D), cd(8, C), cd(K, H)}, 1, -1, {HO, 0, HO, 0, 0}},
        {"high cards", {cd(2, S), cd(Jk, H), cd(5, D), cd(8, C), cd(K, S)}, 1, -1, {0, HO, 0, 0, HO}},
        {"nothing to hold", {cd(2, S), cd(4, H), cd(6, D), cd(8, C), cd(9, S)}, 1, 0, {G, G, G, G, G}},
        {"five of a kind is held whole", {cd(7, S), cd(7, H), cd(7, D), cd(7, C), JK}, 11, 0, {HO, HO, HO, HO, HO}},
        {"royal flush", {cd(T, H), cd(Jk, H), cd(Q, H), cd(K, H), cd(A, H)}, 10, 0, {HO, HO, HO, HO, HO}},
    };
    for (const auto& c : cases) {
        Judged h(c.hand);
        EXPECT_EQ(h.j.hintHoldCds(c.cls), c.result) << c.name;
        EXPECT_EQ(h.show(), c.show) << c.name;
    }
}

TEST(Pk5Judge, MarkingClearsTheJokerForLaterHints) {
    const Hand hand = {cd(2, S), cd(5, H), cd(8, D), cd(K, C), JK};
    Judged withJoker(hand);
    EXPECT_EQ(withJoker.j.hintHoldCds(2), -1);  // high card: the king and the joker
    EXPECT_EQ(withJoker.show(), (std::vector<int32_t>{0, 0, 0, HO, HO}));

    Judged marked(hand);
    // This call clears the joker flag, so the same hint on the same hand now gives 0 and holds the
    // joker alone. Ask for hints before marking, or load the hand again.
    marked.j.setCdShowType(2);
    EXPECT_EQ(marked.j.hintHoldCds(2), 0);  // a pair without a joker: no pair found
    EXPECT_EQ(marked.show(), (std::vector<int32_t>{G, G, G, G, HO}));
}

TEST(Pk5Judge, FourToARoyalNeedsTheChosenSuit) {
    Judged h({cd(T, S), cd(Jk, S), cd(Q, S), cd(K, S), cd(2, H)});
    EXPECT_FALSE(h.j.JudgeCdFourSameKindSEQ());  // no suit chosen yet
    // judgeOtherCd is called for its side effect: it chooses the suit that the next check reads
    // from the judge.
    h.j.judgeOtherCd();
    EXPECT_TRUE(h.j.JudgeCdFourSameKindSEQ());
}

// Despite its name the comparer gives a negative result for a smaller first value, so sorting with
// it runs upwards. Texts are compared without regard to case: "a" comes before "B", although its
// character code is higher.
TEST(Pk5Judge, ReverseComparerSortsAscending) {
    ReverseComparer cmp;
    std::vector<engine::Value> v = {engine::Value(int64_t{3}), engine::Value(int64_t{0}), engine::Value(int64_t{1})};
    std::sort(v.begin(), v.end(), [&](const engine::Value& a, const engine::Value& b) { return cmp.Compare(a, b) < 0; });
    EXPECT_EQ(v[0].asInt(), 0);
    EXPECT_EQ(v[1].asInt(), 1);
    EXPECT_EQ(v[2].asInt(), 3);
    EXPECT_EQ(cmp.Compare(engine::Value(std::string("abc")), engine::Value(std::string("ABC"))), 0);
    EXPECT_LT(cmp.Compare(engine::Value(std::string("a")), engine::Value(std::string("B"))), 0);
    // CompareInt returns the larger of its two numbers here, not a sign, so it cannot be used as a
    // sort comparison.
    EXPECT_EQ(pk5_judgeCd::CompareInt(3, 7), 7);
}

TEST(Pk5Judge, ScriptsShareOneJudgeAndItsShowTable) {
    registerPk5Bindings();
    // The shared judge is static. Dropping it first makes the script create a new one, and
    // dropping it at the end keeps this hand out of later tests.
    pk5_judgeCd::mJudge.reset();
    testsupport::ScriptHost s;
    // The codes are ace of hearts, 32 + 1 = 33, and ten to king of hearts, 42 to 45: a royal
    // flush, class 10. An empty table arrives as an empty array and nil as no array. The four-code
    // call raises a script error that pcall catches. Arrays are indexed from 0 in scripts.
    ASSERT_TRUE(s.run(R"(
        local j = pk5_judgeCd.getJudgeCd()
        j:judgeCdShape({33, 42, 43, 44, 45})
        cls = j:judgeCdGhostShape({})
        none = j:judgeCdGhostShape(nil)
        j:setCdShowType(cls)
        shown = j:getCdShowType()[0]
        ok, err = pcall(function() j:judgeCdShape({33, 43, 44, 45}) end)
        pk5_judgeCd.TYPE_SHOW_CD_FRAME = 40
    )"));
    EXPECT_EQ(s.global("cls").asInt(), 10);
    EXPECT_EQ(s.global("none").asInt(), 0);
    EXPECT_EQ(s.global("shown").asInt(), 34);
    EXPECT_FALSE(s.global("ok").truthy());
    EXPECT_NE(s.global("err").asString().find("5 card codes"), std::string::npos);
    // The script's assignment reaches the C++ static itself, so the old value must be put back for
    // the other tests.
    EXPECT_EQ(pk5_judgeCd::TYPE_SHOW_CD_FRAME, 40);
    pk5_judgeCd::TYPE_SHOW_CD_FRAME = 34;
    pk5_judgeCd::mJudge.reset();
}

}  // namespace
