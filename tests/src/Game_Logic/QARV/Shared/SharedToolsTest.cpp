/*
 * Checks the game's small shared helpers against fixed tables of inputs and results, then checks
 * the segment generator against a second calculation of the same order. For the generator, show()
 * builds an instance with a kill record, OnPrepareSegment turns that record into jump names in a
 * handler, and expectedSegments() works out the same names from the count, the extra value and the
 * seed. OnPrepareSegment must run before Seed, which relies on the count and worths it stored.
 * Several helpers use static switches or hooks, and the tests that change them put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Shared/FCameraShakeToken.h"
#include "Game_Logic/QARV/Shared/FishLogManager.h"
#include "Game_Logic/QARV/Shared/QARV_TextLib.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "Game_Logic/QARV/Shared/SegmentListGenerator4059.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

using Pieces = std::optional<std::vector<std::string>>;
using Level = engine::log::Level;

// The log rates are reset for each test, so messages from an earlier test do not influence the
// error counts checked here.
class SharedToolsTest : public ::testing::Test {
protected:
    SharedToolsTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
};

// Empty pieces are dropped, so "1||2|" gives 1 and 2. When nothing remains, as for "||", the
// result is nullopt and not an empty vector. The flag turns a source of "0" into nullopt too, a
// separator may be several characters long, and an empty separator leaves the text whole.
TEST_F(SharedToolsTest, SplitStr) {
    struct Case {
        const char* source;
        const char* sep;
        bool zeroToNull;
        Pieces expected;
    };
    const Case cases[] = {
        {"1||2|", "|", false, std::vector<std::string>{"1", "2"}},
        {"0", "|", true, std::nullopt},
        {"0", "|", false, std::vector<std::string>{"0"}},
        {"", "|", false, std::nullopt},
        {"||", "|", false, std::nullopt},
        {"a::b::::c", "::", false, std::vector<std::string>{"a", "b", "c"}},
        {"abc", "", false, std::vector<std::string>{"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(QARV_Tools::splitStr(c.source, c.sep, c.zeroToNull), c.expected) << c.source;
    // The pieces go through the same kinds of number as str2int: 0x10 is read as hexadecimal 16,
    // and 2.7 loses its fraction to give 2.
    EXPECT_EQ(QARV_Tools::splitStrToIntArr("3|0x10|2.7", "|", false), (std::vector<int32_t>{3, 16, 2}));
    EXPECT_EQ(QARV_Tools::splitStrToIntArr("0", "|", true), std::nullopt);
}

// Fractions are cut towards zero, so -12.9 gives -12. Hexadecimal text may fill all 32 bits and is
// then read as signed, which makes 0xFFFFFFFF -1, while decimal 2147483648 is one past the range
// and fails.
TEST_F(SharedToolsTest, Str2Int) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},         {"42", 42},         {"-7", -7},       {"0x1F", 31},      {"0X1f", 31},
        {"0xFFFFFFFF", -1}, {"12.9", 12},    {"-12.9", -12},   {"2147483647", 2147483647},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(QARV_Tools::str2int(text), value) << text;
    // Checked before the bad inputs, this shows that empty text gives 0 without an error.
    EXPECT_EQ(log.count(Level::Error), 0);
    // A failure also returns 0, so only the log entry tells it from a real zero.
    for (const char* bad : {"abc", "0x", "0x123456789", "2147483648", "1.2.3", "0xZZ"}) {
        EXPECT_EQ(QARV_Tools::str2int(bad), 0) << bad;
        EXPECT_EQ(log.count(Level::Error, std::string("转换") + bad + "为int失败"), 1) << bad;
    }
}

TEST_F(SharedToolsTest, SplitToStrArrAndArrays) {
    EXPECT_EQ(QARV_Tools::SplitToStrArr("", ","), std::nullopt);
    // Each character of ",;" separates on its own, unlike in splitStr, where the separator is one
    // unit. The empty piece between the two semicolons is dropped, and a backslash followed by n
    // becomes a real line break.
    EXPECT_EQ(QARV_Tools::SplitToStrArr("a,b;;c\\nd", ",;"), (std::vector<std::string>{"a", "b", "c\nd"}));
    EXPECT_EQ(QARV_Tools::addToIntArr(std::nullopt, 5), std::vector<int32_t>{5});
    EXPECT_EQ(QARV_Tools::addToIntArr(std::vector<int32_t>{1, 2}, 5), (std::vector<int32_t>{1, 2, 5}));
    std::optional<std::vector<int32_t>> list;
    // An absent source leaves an absent list absent. The first real array creates the list, and
    // the next one is appended to it, giving 3, 4, 5.
    QARV_Tools::ArrToList<int32_t>(std::nullopt, list);
    EXPECT_FALSE(list);
    QARV_Tools::ArrToList<int32_t>(std::vector<int32_t>{3, 4}, list);
    QARV_Tools::ArrToList<int32_t>(std::vector<int32_t>{5}, list);
    EXPECT_EQ(list, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(QARV_TextLib::GetText("abc"), "abc");
    EXPECT_EQ(QARV_TextLib::GetText("abc", "def"), "abcdef");
}

TEST_F(SharedToolsTest, SceneHelpers) {
    auto* root = engine::SceneObject::create("root");
    auto* a = engine::SceneObject::create("a", root->transform());
    auto* deep = engine::SceneObject::create("bone", a->transform());
    auto* b = engine::SceneObject::create("b", root->transform());
    auto* near = engine::SceneObject::create("bone", b->transform());
    // Direct children first, then each child's subtree in order.
    EXPECT_EQ(QARV_Tools::GetBone("a", root->transform()), a->transform());
    // Two objects share the name. Neither is a direct child of root, so the search goes down into
    // a before b and finds the deeper one first.
    EXPECT_EQ(QARV_Tools::GetBone("bone", root->transform()), deep->transform());
    EXPECT_EQ(QARV_Tools::GetBone("bone", b->transform()), near->transform());
    EXPECT_EQ(QARV_Tools::GetBone("x", root->transform()), nullptr);
    EXPECT_EQ(QARV_Tools::GetBone("a", nullptr), nullptr);
    // The layer reaches the whole subtree: the object checked next is two levels below root.
    QARV_Tools::SetLayer(root->transform(), 11);
    EXPECT_EQ(deep->layer(), 11);

    a->transform()->setLocalPosition(engine::Vector3(5, 5, 5));
    a->transform()->setLocalScale(engine::Vector3(2, 2, 2));
    // The copy hangs under b with position 0 and scale 1, even though its template was moved to 5
    // and scaled by 2.
    auto* copy = QARV_Tools::AddChild(b, a);
    EXPECT_EQ(copy->transform()->parent(), b->transform());
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(copy->transform()->localScale().y, 1);
    EXPECT_EQ(copy->transform()->childCount(), 1);  // the template's bone came along
    // Without a template a new object is made, and without a parent it stays at the top level.
    auto* empty = QARV_Tools::AddChild(nullptr, nullptr);
    EXPECT_EQ(empty->transform()->parent(), nullptr);
}

// With false as the last argument the speed has to be negative. A speed of 1 is refused with an
// error and leaves the clip disabled, while -1 plays it.
TEST_F(SharedToolsTest, PlayAniChecksTheDirection) {
    auto* obj = engine::SceneObject::create("anim");
    auto* ani = obj->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "open";
    clip->length = 2.0f;
    ani->addClip(clip);
    QARV_Tools::PlayAni(ani, "open", 1.0f, false);
    EXPECT_EQ(log.count(Level::Error, "Play Ani Error! strClipName:open"), 1);
    EXPECT_FALSE(ani->state("open")->enabled);
    QARV_Tools::PlayAni(ani, "open", -1.0f, false);
    EXPECT_TRUE(ani->state("open")->enabled);
    // Backward play starts at the clip's end, 2.0, because from time 0 there would be nothing left
    // to play.
    EXPECT_FLOAT_EQ(ani->state("open")->time, 2.0f);
    EXPECT_FLOAT_EQ(ani->state("open")->speed, -1.0f);
}

TEST_F(SharedToolsTest, FishLogAndShakeToken) {
    FishLogManager::Log("a");
    // The switch silences only plain messages; warnings and errors still come through. It is
    // static, so it is turned on again before the checks.
    FishLogManager::SetLogEnable(false);
    FishLogManager::Log("b");
    FishLogManager::LogWarning("c");
    FishLogManager::LogError("d");
    FishLogManager::SetLogEnable(true);
    EXPECT_EQ(log.count(Level::Info, "FishLog:a"), 1);
    EXPECT_EQ(log.count("FishLog:b"), 0);
    EXPECT_EQ(log.count(Level::Warning, "FishLogWarning:c"), 1);
    EXPECT_EQ(log.count(Level::Error, "FishLogError:d"), 1);

    FCameraShakeToken none;
    EXPECT_FALSE(none.IsValid());
    // Cancelling a token that holds no data must do nothing.
    none.CancelShake();
    // Only the identity of the data matters here, so a plain int sits behind the pointer. The
    // deleter casts back to int because delete has to match the type that was allocated.
    FCameraShakeToken token(std::shared_ptr<CameraShakeData>(reinterpret_cast<CameraShakeData*>(new int(1)),
                                                             [](CameraShakeData* p) { delete reinterpret_cast<int*>(p); }));
    EXPECT_TRUE(token.IsValid());
    token.CancelShake();  // no shake system: nothing
    int cancels = 0;
    // The hook is static and captures two locals by reference, so it is emptied right after the
    // call. It counts only a call that passes the token's own data, and the earlier cancel had no
    // hook to reach, which makes the total 1.
    FCameraShakeToken::s_doCancelShake = [&](const std::shared_ptr<CameraShakeData>& d) {
        cancels += d == token.m_CameraShakeData;
    };
    token.CancelShake();
    FCameraShakeToken::s_doCancelShake = {};
    EXPECT_EQ(cancels, 1);
}

// The performance's generator, from its definition: Marsaglia's xorshift128.
struct Xorshift {
    // The seed fills only x. The other three words are fixed and nonzero, so even a seed of 0, as
    // with wave 0, does not leave the generator stuck on zeros.
    uint32_t x, y = 842502087u, z = 3579807591u, w = 273326509u;
    int next(int n) {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        // The top bit is dropped and the rest scaled to a fraction from 0 up to but not including
        // 1, so the result lies between 0 and n - 1. A masked value of 1073741824 is exactly one
        // half and gives 50 for n = 100.
        return int((w & 0x7FFFFFFF) * (1.0 / 2147483648.0) * n);
    }
};

// A show whose kill record holds these numbers.
PlayableInstance& show(int32_t mainId, uint32_t totalBet, int64_t shotBet, const std::vector<int32_t>& golds,
                       int32_t extra) {
    // The scene object owns the returned component, so the reference is good only as long as that
    // object exists.
    auto* inst = engine::SceneObject::create("show")->add<PlayableInstance>();
    inst->m_iMainID = mainId;
    auto record = std::make_shared<PerformFishInfo>();
    record->notice.iTotalBet = totalBet;
    record->notice.iShotBet = shotBet;
    // The count is stored apart from the worths, which lets a later test raise it without adding
    // any worths.
    record->notice.iFishValues1 = {static_cast<int32_t>(golds.size())};
    record->notice.iFishValues2.assign(golds);
    record->notice.iFishValues3 = {0, 0, extra};
    inst->performFishInfo = record;
    return *inst;
}

// A wave of 3 with extra 5 gives Start, Loop, Loop, JueXingSuccess, JueXing, End. Waves 0 and 1
// both have no Loop. The random draw is made only when extra is below 1.
std::vector<std::string> expectedSegments(int wave, int extra, uint32_t seed) {
    std::vector<std::string> out{"Start"};
    for (int i = 1; i < wave; ++i) out.push_back("Loop");
    if (extra < 1) {
        Xorshift r{seed};
        // A single draw from a fresh generator decides: 0 to 49 gives XuLiFail and 50 to 99 gives
        // JueXingFail.
        out.push_back(r.next(100) < 50 ? "XuLiFail" : "JueXingFail");
    } else {
        out.push_back("JueXingSuccess");
        out.push_back("JueXing");
    }
    out.push_back("End");
    return out;
}

TEST_F(SharedToolsTest, Segments4059) {
    struct Case {
        int32_t mainId, totalBet;
        uint32_t shotBet;
        std::vector<int64_t> golds;
        int32_t extra;
    };
    // Besides ordinary values the cases cover a count of zero, a single worth, a negative worth
    // and a shot bet above the signed 32-bit range.
    const Case cases[] = {
        {200001, 5000, 300000, {123456, 654321, 999}, 0},  // products wrap past 32 bits
        {200002, 10, 1, {7, 8, 9}, 0},
        {200003, 10, 1, {7, 8, 9}, 5},
        {200004, 3, 2, {11}, 0},
        {200005, 3, 2, {}, 0},  // wave 0
        {200006, 77, 4000000000u, {-5, 3000000000LL}, 0},
    };
    bool sawBoth[2] = {false, false};
    for (const auto& c : cases) {
        std::vector<int32_t> golds;
        // A worth too large for 32 bits wraps: 3000000000 becomes -1294967296, and the seed is
        // built from that value.
        for (int64_t g : c.golds) golds.push_back(static_cast<int32_t>(g));  // the notice carries 32-bit worths
        PlayableInstance& inst = show(c.mainId, uint32_t(c.totalBet), c.shotBet, golds, c.extra);
        TimeLineJumpHandler jumps;
        SegmentListGenerator4059 gen;
        gen.jumpHandler = &jumps;
        gen.OnPrepareSegment(inst);

        // The seed is the product of id, count, both bets and at most the first two worths, kept
        // to 32 bits. Unsigned arithmetic makes the wrapping well defined. For 200004 it is 200004
        // * 1 * 3 * 2 * 11 = 13200264, and a count of 0 makes it 0.
        uint32_t seed = uint32_t(c.mainId) * uint32_t(c.golds.size()) * uint32_t(c.totalBet) * c.shotBet;
        if (!c.golds.empty()) seed *= uint32_t(int32_t(c.golds[0]));
        if (c.golds.size() > 1) seed *= uint32_t(int32_t(c.golds[1]));
        // Seed is given only the id and the bets; count and worths come from what OnPrepareSegment
        // has just stored.
        EXPECT_EQ(gen.Seed(c.mainId, c.totalBet, c.shotBet), seed);
        const auto expected = expectedSegments(int(c.golds.size()), c.extra, seed);
        EXPECT_EQ(jumps.JumpList(), expected) << c.mainId;
        // The second name from the end is the charge result, since End follows it. XuLiFail marks
        // index 1 and the other result index 0.
        if (c.extra < 1) sawBoth[expected[expected.size() - 2] == "XuLiFail"] = true;
    }
    EXPECT_TRUE(sawBoth[0] && sawBoth[1]);  // both charge results among the cases
}

// On a timeline object the order goes to the timeline's own jump handler,
// which plays it, as the other generators' orders do.
TEST_F(SharedToolsTest, Segments4059ProgramTheTimelinesJumpHandler) {
    // The timeline's handler takes clips only while the fishing game runs.
    const int32_t state = QARV_GlobalData::iFishGameState;
    QARV_GlobalData::iFishGameState = 1;
    // One pass for each ending: with three waves, extra 0 gives five names and extra 5 gives six.
    for (const int32_t extra : {0, 5}) {
        PlayableInstance& inst = show(200128, 600, 200, {200, 200, 200}, extra);
        // The handler is attached before the order is prepared, and jumpHandler is left unset, so
        // the generator has to find it on its own object.
        auto* timeline = inst.sceneObject()->add<Common::Util::Timeline::TimeLineJumpHandler>();
        auto* gen = inst.sceneObject()->add<SegmentListGenerator4059>();
        gen->OnPrepareSegment(inst);
        std::vector<std::string> order;
        for (int32_t i = 0; i < timeline->GetJumpDataNum(); ++i) order.push_back(timeline->GetJumpDataAtIndex(i)->JumpName);
        EXPECT_EQ(order, expectedSegments(3, extra, gen->Seed(200128, 600, 200))) << extra;
    }
    // The game state is static, so the saved value is put back for the tests that follow.
    QARV_GlobalData::iFishGameState = state;
}

TEST_F(SharedToolsTest, Segments4059WaveZeroAndHugeCounts) {
    PlayableInstance& inst = show(5, 0, 0, {}, 0);
    TimeLineJumpHandler jumps;
    SegmentListGenerator4059 gen;
    gen.jumpHandler = &jumps;
    gen.OnPrepareSegment(inst);
    // A count of 0 stores no worths and makes the seed 0, but the order still has Start, one
    // charge result and End.
    EXPECT_TRUE(gen.scores.empty());
    EXPECT_EQ(gen.Seed(5, 0, 0), 0u);
    EXPECT_EQ(jumps.JumpList(), expectedSegments(0, 0, 0));

    // The record now claims a billion bombs without any worths. The count is cut to kMaxWaves and
    // logged once, so the list cannot grow with whatever number the record carries.
    inst.performFishInfo->notice.iFishValues1 = {1000000000};
    gen.OnPrepareSegment(inst);
    EXPECT_EQ(gen.wave, SegmentListGenerator4059::kMaxWaves);
    // Start, kMaxWaves - 1 loops, one charge result and End add up to kMaxWaves + 2. The three
    // names of the first order are not among them, so preparing again replaces the list.
    EXPECT_EQ(jumps.JumpList().size(), size_t(SegmentListGenerator4059::kMaxWaves) + 2);
    EXPECT_EQ(log.count(Level::Error, "SegmentListGenerator4059: bomb count 1000000000"), 1);

    SegmentListGenerator4059 noHandler;
    noHandler.OnPrepareSegment(inst);  // nothing to fill
    // The handler still holds the long order at this point, so the empty list also shows that the
    // old order is removed before new clips are refused.
    jumps.gameStopped = [] { return true; };
    gen.OnPrepareSegment(inst);
    EXPECT_TRUE(jumps.JumpList().empty());  // no clip is added while the game is stopped
}

}  // namespace
