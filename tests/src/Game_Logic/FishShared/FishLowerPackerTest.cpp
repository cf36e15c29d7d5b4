// The barrel fishing games' lower packers at the ends of their receive ring:
// one set of cases for each game's packer.
#include <gtest/gtest.h>

#include "Game_Logic/By/Net/By_CUdpLowerPacker.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_CUdpLowerPacker.h"
#include "src/Game_Logic/FishShared/FishPackerFixture.h"

namespace {

using namespace fishtest;
using localop::concat;

// Each game's packer and the type it hands a plain frame on with: the first
// game gives the frame's plain flag, the second no type.
struct FirstGame {
    using Lower = By_CUdpLowerPacker;
    // The type each frame must come out with; the feeding helpers compare it on every frame handed
    // on.
    static constexpr int32_t kPlainType = 1;
};
struct SecondGame {
    using Lower = RiZoda1_CUdpLowerPacker;
    static constexpr int32_t kPlainType = 0;
};

template <class G>
class FishLowerPackerTest : public ::testing::Test {
protected:
    using Lower = typename G::Lower;
    static std::vector<Bytes> feed(Lower& packer, const std::vector<Bytes>& chunks) {
        return feedFrames(packer, chunks, G::kPlainType);
    }
    // Gives an empty text when nothing throws, so comparing with a message also fails on a missing
    // error.
    static std::string unpackError(Lower& packer, const Bytes& chunk) {
        return unpackErrorOf(packer, chunk, G::kPlainType);
    }
};

using Games = ::testing::Types<FirstGame, SecondGame>;
TYPED_TEST_SUITE(FishLowerPackerTest, Games);

TYPED_TEST(FishLowerPackerTest, EverySplitOfTwoFramesGivesBothInOrder) {
    const Bytes a = frameOf(24, 1);
    // Payloads of 1 and 9 bytes make a second frame of 5 or 13 bytes after the first one's 28.
    for (size_t second : {1, 9}) {
        const Bytes b = frameOf(second, 100);
        const Bytes stream = concat({a, b});
        // Covers cuts inside either header, inside either payload and, at k = 28, exactly between
        // the frames.
        for (size_t k = 1; k < stream.size(); ++k) {
            SCOPED_TRACE(std::to_string(second) + " / " + std::to_string(k));
            typename TestFixture::Lower packer;
            EXPECT_EQ(this->feed(packer, cut(stream, {k})), (std::vector<Bytes>{payloadOf(a), payloadOf(b)}));
            // Both frames are out, so no byte may stay buffered.
            EXPECT_EQ(packer.held(), 0);
        }
        typename TestFixture::Lower one;
        EXPECT_EQ(this->feed(one, {stream}).size(), 2u) << "two frames in one read, one per call";
    }
    typename TestFixture::Lower three;
    // Reads of 1, 2 and 25 bytes: the first two end inside the four-byte header, so the packer
    // must wait without losing them.
    EXPECT_EQ(this->feed(three, cut(a, {1, 3})), std::vector<Bytes>{payloadOf(a)}) << "one frame over three reads";
}

TYPED_TEST(FishLowerPackerTest, FramesAcrossTheRingsEnd) {
    struct Case {
        int32_t start;
        size_t payload;
        const char* what;
    } cases[] = {
        {40957, 10, "length in the ring's last byte and its first"},
        {40956, 10, "payload starts at 0"},
        {40958, 10, "length at 0-1"},
        {40959, 10, "mark alone at the end"},
        {40900, 200, "payload wraps"},
        {kRing - 204, 200, "ends exactly at the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each cut falls in the first frame, through its header or its first payload bytes, so
        // waiting for more data is tried at every start position too.
        for (size_t k = 1; k < 8; ++k) {
            typename TestFixture::Lower packer;
            packer.setOffsetForTest(c.start);
            const Bytes f = frameOf(c.payload, uint8_t(c.start));
            const Bytes next = frameOf(5, 7);
            EXPECT_EQ(this->feed(packer, cut(concat({f, next}), {k})), (std::vector<Bytes>{payloadOf(f), payloadOf(next)}));
            // The read position wraps with the ring: from 40957, frames of 14 and 9 bytes reach
            // 40980, which is 20.
            EXPECT_EQ(packer.offset(), (c.start + int32_t(f.size() + next.size())) % kRing);
        }
    }
}

TYPED_TEST(FishLowerPackerTest, HoldsExactlyTheRingAndNotAByteMore) {
    // 2,560 frames of 16 bytes fill the ring exactly, wherever it starts.
    Bytes full;
    for (int i = 0; i < 2560; ++i) {
        const Bytes f = frameOf(12, uint8_t(i));
        full.insert(full.end(), f.begin(), f.end());
    }
    ASSERT_EQ(full.size(), size_t(kRing));
    typename TestFixture::Lower ok;
    // From 777 the data fills 40,183 bytes up to the end and the other 777 from 0, so a full ring
    // must also work when wrapped.
    ok.setOffsetForTest(777);
    EXPECT_EQ(this->feed(ok, {full}).size(), 2560u) << "40,960 buffered";
    // One byte too many is refused although whole frames stand in front of it: the limit counts
    // the bytes buffered before any frame is taken out.
    for (int32_t start : {0, 777}) {
        SCOPED_TRACE(start);
        typename TestFixture::Lower over;
        over.setOffsetForTest(start);
        EXPECT_EQ(this->unpackError(over, concat({full, Bytes{3}})), "recv buffer overflow.")
            << "40,961, whole frames or not";
    }

    typename TestFixture::Lower holding;
    const Bytes half = frameOf(30, 1);
    // Ten bytes of a 34-byte frame stay held, as no frame is complete.
    this->feed(holding, {Bytes(half.begin(), half.begin() + 10)});
    // The chunk is 40,951 bytes and would fit alone; with the 10 held it makes 40,961, so the
    // check must count both.
    EXPECT_EQ(this->unpackError(holding, Bytes(kRing - 9, 3)), "recv buffer overflow.");
}

}  // namespace
