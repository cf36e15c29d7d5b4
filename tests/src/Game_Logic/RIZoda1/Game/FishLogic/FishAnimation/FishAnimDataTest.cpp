// The second game's packed fish frames: both packings by hand-made bit
// patterns, unpacking into frames, untrusted counts, the array conversions
// and the data-asset form.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimData.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "support/LogCapture.h"

namespace {

using D = RiZoda1_FishAnimData;
using V = engine::Vector3;

// Frames of `count` vertices whose x is the running vertex index / 100.
std::vector<std::vector<V>> frames(int32_t frameCount, int32_t count, int32_t& next) {
    // The counter is the caller's and keeps running between calls. After frames(3, 4, next) it
    // stands at 12, so the next action's vertices start at x = 0.12 and each vertex in a test has
    // its own x.
    std::vector<std::vector<V>> out(static_cast<size_t>(frameCount));
    for (auto& f : out)
        for (int32_t v = 0; v < count; ++v) f.push_back({static_cast<float>(next++) / 100.0f, 0.5f, -0.25f});
    return out;
}

// A position fits one 32-bit integer as hundredths with separate sign bits, not two's complement.
// For (1.0, -2.5, 0.3) the magnitudes are 100, 250 and 30, and only y sets its sign bit.
TEST(RiZoda1FishAnimData, ShortPackingBitByBit) {
    // x 100 at bit 21, y 250 at bit 10 with its sign at bit 20, z 30.
    const uint32_t want = (100u << 21) | (1u << 20) | (250u << 10) | 30u;
    EXPECT_EQ(static_cast<uint32_t>(D::PackShort({1.0f, -2.5f, 0.3f})), want);
    const V back = D::UnpackShort(static_cast<int32_t>(want));
    EXPECT_FLOAT_EQ(back.x, 1.0f);
    EXPECT_FLOAT_EQ(back.y, -2.5f);
    EXPECT_FLOAT_EQ(back.z, 0.3f);

    struct Case {
        float c;
        uint32_t magnitude;
    };
    // Magnitude drops the sign and rounds to the nearest hundredth, a half going up: 0.014 gives
    // 1, 0.004 gives 0, 0.005 gives 1. 10.23 gives 1023, the largest value ten bits hold.
    for (const Case& k : {Case{0.014f, 1}, Case{-0.014f, 1}, Case{-0.004f, 0}, Case{0.005f, 1}, Case{10.23f, 1023}})
        EXPECT_EQ(D::Magnitude(k.c), k.magnitude) << k.c;
    const uint32_t tiny = static_cast<uint32_t>(D::PackShort({-0.004f, 0, 0}));
    EXPECT_EQ(tiny, 1u << 31) << "magnitude 0 keeps its sign bit";
    // The sign bit with magnitude 0 may unpack as -0.0, which compares equal to 0.0, so either
    // zero passes.
    EXPECT_EQ(D::UnpackShort(static_cast<int32_t>(tiny)).x, 0.0f);
}

// 10.24 becomes 1024, one more than ten bits can hold. A single such coordinate moves all
// positions of the asset to 64 bits, including the second vertex, which would have fitted the
// short form.
TEST(RiZoda1FishAnimData, TenPointTwoFourSwitchesTheAssetToTheLongPacking) {
    D d;
    d.verties = {{{V{10.24f, 0, 0}, V{-1, 2, -3}}}};
    d.normals = {{{V{0, 1, 0}, V{1, 0, 0}}}};
    d.Compression();
    ASSERT_TRUE(d.useLongCompress);
    ASSERT_TRUE(d.allComVerties);
    ASSERT_EQ(d.allComVerties->size(), 4u) << "two integers a position";
    // x 1024 at bit 42: low half 0, high half 1024 << 10.
    EXPECT_EQ((*d.allComVerties)[0], 0);
    // Bit 42 of the 64-bit value is bit 10 of its high half, which is stored second.
    EXPECT_EQ((*d.allComVerties)[1], 1024 << 10);
    // Both halves go through uint32_t first. Widening a negative int32_t directly would fill the
    // upper 32 bits with ones and spoil the joined value.
    const uint64_t second = static_cast<uint32_t>((*d.allComVerties)[2]) |
                            static_cast<uint64_t>(static_cast<uint32_t>((*d.allComVerties)[3])) << 32;
    // (-1, 2, -3) in hundredths: sign at bit 63 and 100 at bit 42 for x, 200 at bit 20 for y, sign
    // at bit 19 and 300 at bit 0 for z.
    EXPECT_EQ(second, (uint64_t{1} << 63) | (uint64_t{100} << 42) | (uint64_t{200} << 20) | (uint64_t{1} << 19) | 300u);
    EXPECT_EQ(d.allComNormals->size(), 2u) << "normals stay short";
    // Packing moves the data: the unpacked positions are emptied, so frames can be read again only
    // after Decompression, which in turn drops the packed array.
    EXPECT_TRUE(d.verties.empty());
    EXPECT_TRUE(d.allVerties.empty());

    d.Decompression();
    ASSERT_EQ(d.verties.size(), 1u);
    EXPECT_FLOAT_EQ(d.verties[0][0][0].x, 10.24f);
    EXPECT_FLOAT_EQ(d.verties[0][0][1].z, -3.0f);
    EXPECT_FLOAT_EQ(d.normals[0][0][1].x, 1.0f);
    EXPECT_FALSE(d.allComVerties);
}

// Frames are stored end to end, and an action's start has to be the sum of the frames before it
// times the vertices per frame. Action 1 follows 3 frames of 4 vertices, so it begins at vertex
// 12. Unequal frame counts expose a start computed from the action's own count.
TEST(RiZoda1FishAnimData, ActionsOfThreeAndFiveFramesStartWhereTheirVerticesDo) {
    D d;
    int32_t next = 0;
    d.verties = {frames(3, 4, next), frames(5, 4, next)};
    d.normals = d.verties;
    d.Compression();
    EXPECT_EQ(d.eachAnimCount, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(d.eachFrameVertieCount, 4);
    EXPECT_FALSE(d.useLongCompress);
    d.Decompression();
    std::vector<int32_t> starts;
    for (const auto& action : d.verties)
        for (const auto& frame : action) starts.push_back(static_cast<int32_t>(std::lround(frame[0].x * 100)));
    EXPECT_EQ(starts, (std::vector<int32_t>{0, 4, 8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(d.normals[1].size(), 5u);
    // (3 + 5) frames of 4 vertices make 32 normals.
    EXPECT_EQ(d.allNormals.size(), 32u) << "the unpacked normals stay";
}

TEST(RiZoda1FishAnimData, UntrustedCountsAreLoggedAndCutNothingOutOfRange) {
    testsupport::LogCapture log;
    LogManager::getInst()->resetRates();
    // With no packed arrays at all, Decompression logs the line about absent data and stops.
    D empty;
    empty.iFishType = 9;
    empty.Decompression();
    EXPECT_EQ(log.count("鱼9缺少压缩数据 "), 1);

    struct Case {
        const char* what;
        int32_t perFrame;
        std::vector<int32_t> counts;
        size_t normals;
    };
    // Each row breaks one bound against 8 packed positions. The first asks for 3 * 4 = 12 of them;
    // the last needs 2 * 4 = 8, which the positions cover but the 5 normals do not.
    const std::vector<Case> cases{
        {"frames past the positions", 4, {3}, 8},
        {"negative frame count", 2, {-1}, 8},
        {"negative vertices a frame", -4, {1}, 8},
        {"normals shorter than the positions", 4, {2}, 5},
    };
    for (const Case& c : cases) {
        // The rows share fish type 7 and so the same log text; clearing makes the counts of one
        // belong to a single row.
        log.clear();
        D d;
        d.iFishType = 7;
        d.allComVerties = std::vector<int32_t>(8, D::PackShort({1, 1, 1}));
        d.allComNormals = std::vector<int32_t>(c.normals, D::PackShort({0, 1, 0}));
        d.eachFrameVertieCount = c.perFrame;
        d.eachAnimCount = c.counts;
        d.Decompression();
        EXPECT_EQ(log.count(engine::log::Level::Error, "鱼7异常错误="), 1) << c.what;
        // The packed positions are released on failure too, which sends the second call below down
        // the absent-data path instead of logging the same error again.
        EXPECT_FALSE(d.allComVerties) << c.what;
        d.Decompression();  // the packed arrays are gone: a second try stops at once
        EXPECT_EQ(log.count("鱼7缺少压缩数据 "), 1) << c.what;
    }
}

TEST(RiZoda1FishAnimData, ArrayConversions) {
    const auto longs = D::ConvertIntToLongArray(std::vector<int32_t>{-1, 2, 7});
    ASSERT_EQ(longs->size(), 1u) << "the odd integer is ignored";
    // The first integer is the low half and the second the high half. The -1 must stay 0xFFFFFFFF
    // in the low half without its sign spreading into the 2 above it.
    EXPECT_EQ((*longs)[0], (int64_t{2} << 32) | 0xFFFFFFFF);
    EXPECT_EQ(*D::ConvertLongToIntArray(*longs), (std::vector<int32_t>{-1, 2}));
    // Bytes run from the lowest to the highest, so 0x04030201 becomes 1, 2, 3, 4. In the other
    // direction a tail too short for a whole value is dropped: 7 bytes give one int and 9 bytes
    // one long.
    EXPECT_EQ(*D::ConvertIntToByteArray(std::vector<int32_t>{0x04030201}), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(*D::ConvertByteToIntArray(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}), (std::vector<int32_t>{0x04030201}));
    EXPECT_EQ(*D::ConvertLongToByteArray(std::vector<int64_t>{0x0807060504030201}),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(*D::ConvertByteToLongArray(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}),
              (std::vector<int64_t>{0x0807060504030201}));
    // No array in gives no array out, which stays distinct from an empty result.
    EXPECT_FALSE(D::ConvertByteToLongArray(std::nullopt));
    EXPECT_FALSE(D::ConvertIntToLongArray(std::nullopt));
}

TEST(RiZoda1FishAnimData, TheDataAssetFormRoundTripsAndRefusesBadFields) {
    D d;
    d.iFishType = 5;
    d.animNames = {"idle", "dead"};
    d.wrapModes = {engine::WrapMode::Loop, engine::WrapMode::Once};
    d.time = {1.0f, 0.5f};
    d.uv = {{0, 1}};
    d.triangles = {0, 0, 0};
    int32_t next = 0;
    d.verties = {frames(1, 1, next), frames(2, 1, next)};
    // The asset is packed before it is written, so the comparison below is on the packed integers,
    // not on floats.
    d.Compression();
    std::string error;
    auto back = D::FromDataAsset(engine::DataAsset("5_anim", D::kKind, d.ToJson(), {}), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->animNames, d.animNames);
    EXPECT_EQ(back->wrapModes, d.wrapModes);
    EXPECT_EQ(back->allComVerties, d.allComVerties);
    EXPECT_EQ(back->eachAnimCount, (std::vector<int32_t>{1, 2}));
    // Looping follows the wrap mode stored at the same index as the action's name.
    EXPECT_TRUE(back->IsLoop(0));
    EXPECT_FALSE(back->IsLoop(1));

    // Refusals come back as an empty result, not an exception: first for another kind of asset,
    // then for the right kind with text where a number belongs.
    EXPECT_FALSE(D::FromDataAsset(engine::DataAsset("x", "Other", "{}", {}), error));
    EXPECT_FALSE(D::FromDataAsset(engine::DataAsset("x", D::kKind, R"({"iFishType": "five"})", {}), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
